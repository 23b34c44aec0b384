# cmake -DOUTPUT=<file> -DAREA=<area> -DFILES=<a|b|...> -P IloTestBatch.cmake
# Writes one translation unit that compiles several Qt Test files of a folder together (see
# ilo_add_tests in IloHelpers.cmake). Each file is compiled inside a namespace of its own, so
# helpers with the same name in two files never meet; the headers the files include are
# included first, at file scope, so their include guards keep them out of those namespaces.
# The file is rewritten only when its text changes.
string(REPLACE "|" ";" FILES "${FILES}")
set(_includes "")
set(_body "")
foreach(_file IN LISTS FILES)
  get_filename_component(_name ${_file} NAME_WE)
  file(STRINGS ${_file} _lines ENCODING UTF-8)
  # The includes at the top of the file, up to the first line of code or conditional block.
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]+[>\"])")
      set(_header "${CMAKE_MATCH_1}")
      if(NOT _header MATCHES "\\.moc\"$")
        list(FIND _includes "${_header}" _seen)
        if(_seen EQUAL -1)
          list(APPEND _includes "${_header}")
        endif()
      endif()
    elseif(_line MATCHES "^[ \t]*$" OR _line MATCHES "^[ \t]*//" OR _line MATCHES "^[ \t]*/?\\*")
      # blank or comment
    else()
      break()
    endif()
  endforeach()
  # Macros the file defines are dropped after it, so the next file may define its own.
  set(_undefs "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      string(APPEND _undefs "#undef ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND _body
         "namespace ilo_unit_${_name} {\n"
         "#include \"${_file}\"\n"
         "} // namespace ilo_unit_${_name}\n"
         "${_undefs}"
         "static const bool ilo_registered_${_name} =\n"
         "    ilo::test::registerTest(\"${AREA}_${_name}\", &ilo_unit_${_name}::ilo_test_entry);\n\n")
endforeach()
string(CONCAT _text "// Generated at build time: several test files of tests/${AREA} in one translation unit.\n"
          "#include \"ilocombinedtest.h\"\n")
foreach(_header IN LISTS _includes)
  string(APPEND _text "#include ${_header}\n")
endforeach()
string(APPEND _text "\n// A file with a main() of its own gets it renamed to its entry point.\n"
                    "#define main ilo_test_entry\n\n" "${_body}" "#undef main\n")
file(WRITE "${OUTPUT}.new" "${_text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${OUTPUT}.new")
