# ilo_add_area(<area> [DEPS <targets>...])
# Builds src/<area> as the static library ilo_<area> from every source file found in that folder
# (sub-folders included). New files are picked up on the next configure.
function(ilo_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(ilo_${area} STATIC ${_src})
  target_include_directories(ilo_${area} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(ilo_${area} PUBLIC ${ARG_DEPS})
  set_target_properties(ilo_${area} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
  ilo_precompile_headers(ilo_${area})
endfunction()

# ilo_precompile_headers(<target> [REUSE_FROM <owner>])
# Gives <target> the precompiled standard and Qt headers of cmake/pch/ilo_pch.h, built for the
# target itself or, with REUSE_FROM, taken from <owner>, which must have the same compile flags
# and definitions. The header is named by its include path, not by an absolute path, so the
# generated wrapper reads the same in every clone and the compiler cache can share its results.
# Off unless the build is configured with -DILO_PRECOMPILE_HEADERS=ON (see the top CMakeLists).
function(ilo_precompile_headers target)
  if(NOT ILO_PRECOMPILE_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "REUSE_FROM" "" ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch)
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE <ilo_pch.h>)
  endif()
endfunction()

# ilo_add_tests(<area> LIBS <targets>...)
# Every tests/<area>/test_*.cpp becomes one Qt Test executable registered with CTest.
# Files named test_gui_*.cpp run on the X display that the test command provides (Xvfb);
# the others run on the offscreen platform. Shared fixtures live in tests/common.
# The executables of one folder link the same libraries, so they share one precompiled header,
# built by the first of them.
function(ilo_add_tests area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(_pch_owner "")
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  # The sanitizer build runs the same tests three to four times slower.
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(_timeout 1500)
  else()
    set(_timeout 300)
  endif()
  file(GLOB _extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_file ${_tests})
    get_filename_component(_name ${_file} NAME_WE)
    set(_target ${area}_${_name})
    add_executable(${_target} ${_file} ${_extra})
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS} ilo_testsupport Qt6::Test)
    target_compile_definitions(${_target} PRIVATE
        ILO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        ILO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # A test includes its own moc output, so the generated collection file stays empty; it
    # compiles in a blink without the precompiled header and would only pay to load it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(_pch_owner)
      ilo_precompile_headers(${_target} REUSE_FROM ${_pch_owner})
    else()
      ilo_precompile_headers(${_target})
      set(_pch_owner ${_target})
    endif()
    # Each test program gets a network namespace of its own: the Art-Net port is bound by many.
    add_test(NAME ${_target}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/common/in-own-network.sh $<TARGET_FILE:${_target}>)
    if(_name MATCHES "^test_gui_")
      set_tests_properties(${_target} PROPERTIES LABELS "gui;${area}" TIMEOUT ${_timeout})
    else()
      set_tests_properties(${_target} PROPERTIES LABELS "${area}" TIMEOUT ${_timeout}
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()
