# Helpers shared by every folder of the build.

# Compiles go through ccache when it is installed (./run installs it): the four builds of
# ./run test start from empty folders in a fresh clone, and the cache outside the checkout
# (~/.cache/ccache) serves every object whose source and flags it has seen before. Paths below
# the source folder are hashed relative to the build folder (base_dir), so that a clone in
# another folder finds the objects of this one.
option(ORVO_CCACHE "Compile through ccache when it is installed" ON)
if(ORVO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ORVO_CCACHE_PROGRAM ccache)
  if(ORVO_CCACHE_PROGRAM)
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${ORVO_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  endif()
endif()

# Folders (relative to the source root) that the Windows build does not build: Google Benchmark
# and libFuzzer exist only in the Linux build.
set(ORVO_WINDOWS_PENDING bench fuzz)

# GCC 12 of mingw-w64 reports a bogus overlap (-Wrestrict) inside libstdc++'s string
# concatenation at -O3; there the warning stays visible but does not stop the build.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-error=restrict)
endif()

# Adds each named folder that has a CMakeLists.txt of its own (on Windows, unless it is listed
# in ORVO_WINDOWS_PENDING).
function(orvo_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      if(WIN32 AND rel IN_LIST ORVO_WINDOWS_PENDING)
        continue()
      endif()
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# GoogleTest and gmock: the system's packages on Linux; in the cross build, the sources that
# Debian's libgtest-dev ships, compiled with the cross compiler inside the build folder.
macro(orvo_find_gtest)
  if(CMAKE_CROSSCOMPILING)
    set(ORVO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${ORVO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(lib gtest gtest_main gmock gmock_main)
      if(NOT TARGET GTest::${lib})
        add_library(GTest::${lib} ALIAS ${lib})
      endif()
    endforeach()
  else()
    find_package(GTest REQUIRED)
  endif()
endmacro()

# How the tests see this build's two folders. A test of the Windows build runs under Wine and
# sees every path as a Windows path on the drive that Wine maps to the root of the file
# system (Z:), so the macros give that form, with backslashes, as the program's own paths have.
# Each backslash is written as the C escape "\\", since the macros are string literals.
function(orvo_test_path out path)
  if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
    string(REPLACE "/" "\\\\" path "${path}")
    set(path "Z:${path}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The tests of the Windows build run under Wine, all of them under one Wine server that lives
# from the first test to the last (the fixture wine_server): a server per program, ending a few
# seconds after it, kills programs that start while it shuts down. The fixture's first step makes
# the prefix and starts the server, its last step stops the server and empties the prefix's Temp
# folder; CTest runs that step also when tests fail. Called once, at the top of the build.
function(orvo_add_wine_server_fixture)
  if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    return()
  endif()
  add_test(NAME wine_server_start COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh --start-server)
  add_test(NAME wine_server_stop COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh --stop-server)
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine_server TIMEOUT 300
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix")
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine_server TIMEOUT 120
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix")
endfunction()

# A test that starts Windows programs: it runs in the build's Wine prefix, under the fixture's
# server.
function(orvo_runs_under_wine test)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix"
    FIXTURES_REQUIRED wine_server)
endfunction()

# orvo_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l])
# One GoogleTest executable; CTest sees each test case. The executable runs in the build
# folder and knows ORVO_SOURCE_DIR and ORVO_BUILD_DIR as macros. In the Windows build CTest
# sees one test per executable, run once under Wine: each Wine start costs time, and listing
# the cases first would double it.
function(orvo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests find golden files and built libraries through these two paths.
  orvo_test_path(source_dir "${PROJECT_SOURCE_DIR}")
  orvo_test_path(build_dir "${CMAKE_BINARY_DIR}")
  target_compile_definitions(${name} PRIVATE
    ORVO_SOURCE_DIR="${source_dir}" ORVO_BUILD_DIR="${build_dir}")
  if(WIN32)
    # The tests set and clear environment variables with setenv and unsetenv on both systems.
    target_compile_options(${name} PRIVATE
      "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/windows/PosixEnvironment.h")
    # Tests keep whole applet objects on the stack (the SDK's start-up puts them on the heap); the
    # main thread gets the 8 MiB it has on Linux instead of the 2 MiB a PE program gets by default.
    target_link_options(${name} PRIVATE "LINKER:--stack,8388608")
  endif()
  set(props TIMEOUT 300)
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if("threads" IN_LIST T_LABELS)
    # The ThreadSanitizer leg builds only these (target threads_tests) and runs only them.
    if(NOT TARGET threads_tests)
      add_custom_target(threads_tests)
    endif()
    add_dependencies(threads_tests ${name})
  elseif(ORVO_TSAN)
    return()
  endif()
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    # The emulator (cmake/wine-run.sh) is put in front of the program by CTest.
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ${props})
    orvo_runs_under_wine(${name})
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ${props})
endfunction()

# A static framework or model library whose code ends up inside the applet shared objects.
function(orvo_add_static_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
endfunction()

# orvo_add_applet(): the applet libraries lib<Name>.so.
include(${CMAKE_CURRENT_LIST_DIR}/OrvoApplet.cmake)

# Where the DLLs of the Windows build go. A DLL is a RUNTIME output there and would land in bin/
# with a "lib" prefix; instead each one goes where its Linux shared object goes
# (LIBRARY_OUTPUT_DIRECTORY, <build>/lib unless the target says otherwise) under its plain name:
# the SDK loads "<Applet>.dll", the applets import "gdxrt.dll" and "orvo_hw.dll", and a test
# finds a library at the same place on both systems. Programs in <build>/bin find the DLLs of
# <build>/lib through the search path that cmake/wine-run.sh gives them.
function(orvo_place_windows_dlls dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
      get_target_property(library_dir ${target} LIBRARY_OUTPUT_DIRECTORY)
      set_target_properties(${target} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${library_dir})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    orvo_place_windows_dlls(${subdir})
  endforeach()
endfunction()
if(WIN32 AND NOT ORVO_DLL_PLACEMENT_DEFERRED)
  set(ORVO_DLL_PLACEMENT_DEFERRED ON)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvo_place_windows_dlls ${CMAKE_SOURCE_DIR})
endif()
