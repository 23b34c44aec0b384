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
endfunction()

# ilo_add_tests(<area> LIBS <targets>...)
# Every tests/<area>/test_*.cpp becomes one Qt Test executable registered with CTest.
# Files named test_gui_*.cpp run on the X display that the test command provides (Xvfb);
# the others run on the offscreen platform. Shared fixtures live in tests/common.
function(ilo_add_tests area)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB _extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(_file ${_tests})
    get_filename_component(_name ${_file} NAME_WE)
    set(_target ${area}_${_name})
    add_executable(${_target} ${_file} ${_extra})
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS} ilo_testsupport Qt6::Test)
    target_compile_definitions(${_target} PRIVATE
        ILO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        ILO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    add_test(NAME ${_target} COMMAND ${_target})
    if(_name MATCHES "^test_gui_")
      set_tests_properties(${_target} PROPERTIES LABELS "gui;${area}" TIMEOUT 300)
    else()
      set_tests_properties(${_target} PROPERTIES LABELS "${area}" TIMEOUT 300
                           ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()
