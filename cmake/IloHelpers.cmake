# ilo_configure_form_uic()
# The uic that AUTOUIC runs for the project's targets (ILO_FORM_UIC): Qt's own, followed by
# cmake/IloFormTabPages.cmake, which makes the pages of every tab widget in place.
function(ilo_configure_form_uic)
  set(ILO_REAL_UIC "")
  foreach(_property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO
                    IMPORTED_LOCATION_NONE IMPORTED_LOCATION_NOCONFIG)
    if(NOT ILO_REAL_UIC)
      get_target_property(_location Qt6::uic ${_property})
      if(_location)
        set(ILO_REAL_UIC "${_location}")
      endif()
    endif()
  endforeach()
  if(NOT ILO_REAL_UIC)
    message(FATAL_ERROR "Qt's uic was not found (Qt6::uic)")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/ilo-uic.sh.in ${CMAKE_BINARY_DIR}/ilo-uic.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(ILO_FORM_UIC ${CMAKE_BINARY_DIR}/ilo-uic.sh CACHE INTERNAL "uic with tab pages made in place")
endfunction()

# ilo_add_area(<area> [DEPS <targets>...])
# Builds src/<area> as the static library ilo_<area> from every source file found in that folder
# (sub-folders included). New files are picked up on the next configure.
# A file whose header declares a Q_OBJECT class ends with `#include "moc_<header name>.cpp"`: the
# moc output then compiles in the file's unity batch, where its headers are parsed already,
# instead of in the library's moc collection, which would parse them all once more.
function(ilo_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(ilo_${area} STATIC ${_src})
  target_include_directories(ilo_${area} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(ilo_${area} PUBLIC ${ARG_DEPS})
  set_target_properties(ilo_${area} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}
                        AUTOUIC_EXECUTABLE ${ILO_FORM_UIC})
  ilo_share_forms(ilo_${area})
  ilo_precompile_headers(ilo_${area})
  if(area IN_LIST ILO_UNITY_SMALL_BATCH_AREAS)
    set_target_properties(ilo_${area} PROPERTIES ILO_UNITY_BATCH_SIZE ${ILO_UNITY_SMALL_BATCH_SIZE})
  endif()
  if(area IN_LIST ILO_UNITY_FOLDER_BATCH_AREAS)
    set_target_properties(ilo_${area} PROPERTIES ILO_UNITY_BY_FOLDER ON)
  endif()
  ilo_unity_build(ilo_${area})
endfunction()

# ilo_share_forms(<library>)
# The forms a library generates from its .ui files (ui_*.h) become visible to every target that
# links it, so a test drives the window's own form without running uic on it again.
function(ilo_share_forms target)
  target_include_directories(${target} INTERFACE
      $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include>)
endfunction()

# ilo_unity_build(<target>)
# Compiles the target's sources in batches of up to ILO_UNITY_BATCH_SIZE files, one translation
# unit per batch, so the Qt and standard headers are parsed once a batch instead of once a file.
# A batch takes files from every folder of the library, so a library's small subfolders do not
# each parse the Qt headers once more: file-scope names (anonymous-namespace helpers and
# constants) are unique within a library. A library whose files bring their folder's namespace in
# with a using-directive (ILO_UNITY_FOLDER_BATCH_AREAS, or the target property
# ILO_UNITY_BY_FOLDER) keeps batches of one folder each, where those directives mean the same in
# every file. Files with compile options of their own (the vectorised pixel loops) stay units of
# their own. Off with -DILO_UNITY_BUILD=OFF.
# A folder whose files share helper names at file scope (two files' anonymous-namespace constants
# of the same name) keeps smaller batches: the areas of ILO_UNITY_SMALL_BATCH_AREAS, or any target
# with the property ILO_UNITY_BATCH_SIZE (read when the batches are formed, at the end of the
# folder's CMakeLists.txt).
function(ilo_unity_build target)
  if(ILO_UNITY_BUILD)
    # Deferred to the end of the folder's CMakeLists.txt, after its per-file options are set.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _ilo_unity_groups [[${target}]])")
  endif()
endfunction()

function(_ilo_unity_groups target)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_by_folder ${target} ILO_UNITY_BY_FOLDER)
  set(_folders)
  foreach(_file ${_sources})
    if(NOT _file MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(_options ${_file} COMPILE_OPTIONS)
    get_source_file_property(_skip ${_file} SKIP_UNITY_BUILD_INCLUSION)
    if(_options OR _skip)
      continue()
    endif()
    if(_by_folder)
      get_filename_component(_folder ${_file} DIRECTORY)
      file(RELATIVE_PATH _folder ${CMAKE_CURRENT_SOURCE_DIR} ${_folder})
      string(MAKE_C_IDENTIFIER "top/${_folder}" _key)
    else()
      set(_key top)
    endif()
    list(APPEND _folders ${_key})
    list(APPEND _files_${_key} ${_file})
  endforeach()
  list(REMOVE_DUPLICATES _folders)
  get_target_property(_size ${target} ILO_UNITY_BATCH_SIZE)
  if(NOT _size)
    set(_size ${ILO_UNITY_BATCH_SIZE})
  endif()
  foreach(_key ${_folders})
    # The folder's (or library's) files in evenly filled batches.
    list(LENGTH _files_${_key} _count)
    math(EXPR _batches "(${_count} + ${_size} - 1) / ${_size}")
    set(_index 0)
    foreach(_file ${_files_${_key}})
      math(EXPR _batch "${_index} * ${_batches} / ${_count}")
      set_source_files_properties(${_file} PROPERTIES UNITY_GROUP "${_key}_${_batch}")
      math(EXPR _index "${_index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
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

# ilo_test_timeout(<variable> [<seconds>])
# How long CTest lets a test run before it stops it as hung (default 900 s): a test that is only
# slow must not fail. On a busy machine (builds and other suites beside it) the walks run four to
# five times longer than on a quiet one, so the limit stays several times above that; the
# sanitizer build runs three to four times slower again and gets four times the limit. Qt Test's
# own per-function watchdog gets the same limit (QTEST_FUNCTION_TIMEOUT, see
# ilo_set_test_timeout).
function(ilo_test_timeout out)
  set(_seconds 900)
  if(ARGC GREATER 1)
    set(_seconds ${ARGV1})
  endif()
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    math(EXPR _seconds "${_seconds} * 4")
  endif()
  set(${out} ${_seconds} PARENT_SCOPE)
endfunction()

# ilo_test_arguments(<test> <arguments>...)
# Command-line arguments for a test that ilo_add_tests registers (call it before ilo_add_tests),
# e.g. the test functions to run when a long test is split over several CTest tests.
function(ilo_test_arguments test)
  set_property(GLOBAL PROPERTY ILO_TEST_ARGUMENTS_${test} ${ARGN})
endfunction()

# ilo_set_test_timeout(<test> <seconds>)
# Gives one test the time-out ilo_test_timeout makes of <seconds>, for CTest and Qt Test alike.
function(ilo_set_test_timeout test seconds)
  ilo_test_timeout(_timeout ${seconds})
  get_test_property(${test} ENVIRONMENT _environment)
  if(NOT _environment)
    set(_environment "")
  endif()
  list(FILTER _environment EXCLUDE REGEX "^QTEST_FUNCTION_TIMEOUT=")
  math(EXPR _ms "${_timeout} * 1000")
  list(APPEND _environment "QTEST_FUNCTION_TIMEOUT=${_ms}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${_timeout} ENVIRONMENT "${_environment}")
endfunction()

# ilo_add_tests(<area> LIBS <targets>... [DEFINITIONS <defs>...] [DEPENDS <targets>...]
#               [ALONE <test names>...])
# Registers every tests/<area>/test_*.cpp as a CTest test named <area>_<file name>.
# Most files of a folder build into one program, <area>_tests, compiled in batches of
# ILO_TEST_BATCH_SIZE files per translation unit (cmake/IloTestBatch.cmake), so Qt's headers are
# parsed once a batch and the folder links once; each test still runs as a process of its own
# through a link named like the test. A file stays a program of its own when it is named in ALONE
# or declares what cannot live inside a namespace (Q_DECLARE_METATYPE, Q_IMPORT_PLUGIN,
# specialisations in QTest or std and the like; Qt 6 knows a test's data types without
# Q_DECLARE_METATYPE); ILO_COMBINE_TESTS=OFF gives every file its own program. Tests use the
# forms of the windows they drive (ui_*.h) as the libraries generated them (ilo_share_forms).
# Files named test_gui_*.cpp run on the X display that the test command provides (Xvfb); the
# others run on the offscreen platform. Shared fixtures live in tests/common.
# ilo_test_program(<variable> <test>) and ilo_test_command(<variable> <test>) give the program
# target a test is compiled into and the file that runs it, for options of a single test.
function(ilo_add_tests area)
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINITIONS;DEPENDS;ALONE" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  ilo_test_timeout(_timeout)
  file(GLOB _extra CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)

  set(_alone)
  set(_combined)
  foreach(_file ${_tests})
    get_filename_component(_name ${_file} NAME_WE)
    file(STRINGS ${_file} _blockers REGEX "#include \"[^\"]*\\.cpp\"|Q_DECLARE_METATYPE|Q_IMPORT_PLUGIN|Q_INIT_RESOURCE|namespace (QTest|std)|template ?<>|extern ")
    if(NOT ILO_COMBINE_TESTS OR _blockers OR _name IN_LIST ARG_ALONE)
      list(APPEND _alone ${_file})
    else()
      list(APPEND _combined ${_file})
    endif()
  endforeach()

  set(_pch_owner "")
  foreach(_file ${_alone})
    get_filename_component(_name ${_file} NAME_WE)
    set(_target ${area}_${_name})
    add_executable(${_target} ${_file} ${_extra})
    _ilo_test_target_options(${_target})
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
    _ilo_register_test(${_target} ${_target} $<TARGET_FILE:${_target}>)
  endforeach()

  if(_combined)
    set(_target ${area}_tests)
    set(_gen ${CMAKE_CURRENT_BINARY_DIR}/${_target}_batches)
    list(LENGTH _combined _count)
    math(EXPR _batches "(${_count} + ${ILO_TEST_BATCH_SIZE} - 1) / ${ILO_TEST_BATCH_SIZE}")
    set(_sources)
    set(_index 0)
    foreach(_file ${_combined})
      math(EXPR _batch "${_index} * ${_batches} / ${_count}")
      list(APPEND _batch_${_batch} ${_file})
      math(EXPR _index "${_index} + 1")
      # The test file includes its moc output by name; it is made here because the file itself
      # is compiled through its batch.
      get_filename_component(_name ${_file} NAME_WE)
      add_custom_command(OUTPUT ${_gen}/${_name}.moc
                         COMMAND Qt6::moc ${_file} -o ${_gen}/${_name}.moc
                         DEPENDS ${_file} Qt6::moc VERBATIM)
      list(APPEND _sources ${_gen}/${_name}.moc)
    endforeach()
    math(EXPR _last "${_batches} - 1")
    foreach(_batch RANGE ${_last})
      set(_unit ${_gen}/${_target}_${_batch}.cpp)
      string(REPLACE ";" "|" _files "${_batch_${_batch}}")
      add_custom_command(OUTPUT ${_unit}
                         COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_unit} -DAREA=${area} "-DFILES=${_files}"
                                 -P ${CMAKE_SOURCE_DIR}/cmake/IloTestBatch.cmake
                         DEPENDS ${_batch_${_batch}} ${CMAKE_SOURCE_DIR}/cmake/IloTestBatch.cmake
                         VERBATIM)
      set_source_files_properties(${_unit} PROPERTIES SKIP_AUTOGEN ON)
      list(APPEND _sources ${_unit})
    endforeach()
    add_executable(${_target} ${_sources} ${_extra})
    target_link_libraries(${_target} PRIVATE ilo_testmain)
    # The moc outputs are made above; nothing is left for AUTOMOC or AUTOUIC to scan.
    set_target_properties(${_target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_include_directories(${_target} PRIVATE ${_gen} ${CMAKE_CURRENT_SOURCE_DIR})
    # A test class whose members use its file's anonymous namespace is fine here: each file's
    # namespace lives in one translation unit only, which is what g++ cannot see through the
    # include.
    target_compile_options(${_target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    _ilo_test_target_options(${_target})
    foreach(_file ${_combined})
      get_filename_component(_name ${_file} NAME_WE)
      add_custom_command(TARGET ${_target} POST_BUILD
                         COMMAND ${CMAKE_COMMAND} -E create_symlink ${_target} ${area}_${_name}
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
      _ilo_register_test(${area}_${_name} ${_target} ${CMAKE_CURRENT_BINARY_DIR}/${area}_${_name})
      # `--target <area>_<file name>` builds the test, as for a program of its own.
      add_custom_target(${area}_${_name} DEPENDS ${_target})
    endforeach()
  endif()
endfunction()

# The options every test program of a folder shares (a macro: it reads ilo_add_tests' variables).
macro(_ilo_test_target_options target)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} ilo_testsupport Qt6::Test)
  ilo_test_optimization(${target} AREA ${area})
  target_compile_definitions(${target} PRIVATE
      ILO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      ILO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ${ARG_DEFINITIONS})
  # The forms come from the libraries (ilo_share_forms); tests have none of their own.
  set_target_properties(${target} PROPERTIES AUTOUIC OFF)
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  # Many test programs link at once: lld's own threads would only add processor time.
  if(ILO_USE_LLD AND ILO_HAVE_LLD)
    target_link_options(${target} PRIVATE -Wl,--threads=1)
  endif()
endmacro()

# ilo_test_optimization(<target> [AREA <area>])
# The test code's optimisation, after the build type's flag so it wins: ILO_WINDOW_TEST_OPTIMIZATION
# for the folders of ILO_WINDOW_TEST_AREAS, ILO_TEST_OPTIMIZATION for the others.
function(ilo_test_optimization target)
  cmake_parse_arguments(ARG "" "AREA" "" ${ARGN})
  set(_flag "${ILO_TEST_OPTIMIZATION}")
  if(ARG_AREA AND ILO_WINDOW_TEST_OPTIMIZATION AND ARG_AREA IN_LIST ILO_WINDOW_TEST_AREAS)
    set(_flag "${ILO_WINDOW_TEST_OPTIMIZATION}")
  endif()
  if(_flag)
    target_compile_options(${target} PRIVATE ${_flag})
  endif()
endfunction()

# Each test program gets a network namespace of its own (the Art-Net port is bound by many), and
# each GUI test an X display of its own.
macro(_ilo_register_test name target program)
  set_property(GLOBAL PROPERTY ILO_TEST_PROGRAM_${name} ${target})
  set_property(GLOBAL PROPERTY ILO_TEST_COMMAND_${name} ${program})
  get_property(_arguments GLOBAL PROPERTY ILO_TEST_ARGUMENTS_${name})
  # GUI tests also get an X display of their own: windows of tests beside them would cover and
  # expose theirs.
  set(_display "")
  if(_name MATCHES "^test_gui_")
    set(_display ${CMAKE_SOURCE_DIR}/tests/common/with-own-display.sh)
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/common/in-own-network.sh ${_display}
                                ${program} ${_arguments})
  math(EXPR _timeout_ms "${_timeout} * 1000")
  if(_name MATCHES "^test_gui_")
    set_tests_properties(${name} PROPERTIES LABELS "gui;${area}" TIMEOUT ${_timeout}
                         ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${_timeout_ms}")
  else()
    set_tests_properties(${name} PROPERTIES LABELS "${area}" TIMEOUT ${_timeout}
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${_timeout_ms}")
  endif()
endmacro()

function(ilo_test_program variable test)
  get_property(_target GLOBAL PROPERTY ILO_TEST_PROGRAM_${test})
  if(NOT _target)
    message(FATAL_ERROR "ilo_test_program: no test named ${test}")
  endif()
  set(${variable} ${_target} PARENT_SCOPE)
endfunction()

function(ilo_test_command variable test)
  get_property(_command GLOBAL PROPERTY ILO_TEST_COMMAND_${test})
  if(NOT _command)
    message(FATAL_ERROR "ilo_test_command: no test named ${test}")
  endif()
  set(${variable} ${_command} PARENT_SCOPE)
endfunction()
