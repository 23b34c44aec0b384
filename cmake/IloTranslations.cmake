# The program's translation catalogues, compiled strictly.
#
#   ilo_add_translations(<target> TS_FILES <file.ts>... QM_FILES_OUTPUT_VARIABLE <var>)
#
# Like qt_add_lrelease, but the build fails when lrelease says anything beyond its usual summary
# (a warning, a dropped or unfinished entry, an untranslated text), so a catalogue ships only
# complete. The check runs cmake/IloLreleaseStrict.cmake around lrelease.
set(_ilo_lrelease_strict_script "${CMAKE_CURRENT_LIST_DIR}/IloLreleaseStrict.cmake")

function(ilo_add_translations target)
  cmake_parse_arguments(arg "" "QM_FILES_OUTPUT_VARIABLE" "TS_FILES" ${ARGN})
  set(qm_files)
  foreach(ts ${arg_TS_FILES})
    get_filename_component(name ${ts} NAME_WLE)
    set(qm "${CMAKE_CURRENT_BINARY_DIR}/${name}.qm")
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DLRELEASE=$<TARGET_FILE:Qt6::lrelease> -DTS=${ts} -DQM=${qm}
              -P ${_ilo_lrelease_strict_script}
      DEPENDS Qt6::lrelease ${ts} ${_ilo_lrelease_strict_script}
      COMMENT "Compiling ${name}.ts (warnings are errors)"
      VERBATIM)
    # As qt_add_lrelease does: a resource that lists the .qm waits for its compilation.
    set_source_files_properties(${qm} TARGET_DIRECTORY ${target}
                                PROPERTIES _qt_resource_target_dependency "${target}_lrelease")
    list(APPEND qm_files ${qm})
  endforeach()
  add_custom_target(${target}_lrelease DEPENDS ${qm_files})
  add_dependencies(${target} ${target}_lrelease)
  if(arg_QM_FILES_OUTPUT_VARIABLE)
    set(${arg_QM_FILES_OUTPUT_VARIABLE} ${qm_files} PARENT_SCOPE)
  endif()
endfunction()
