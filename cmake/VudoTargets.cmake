# Helpers shared by the CMake files of both builds.

set(VUDO_ROOT ${CMAKE_SOURCE_DIR})
set(VUDO_WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
# One Wine prefix for both Windows builds, made before the tests run (scripts/wine-run.sh --prepare).
get_filename_component(default_prefix ${CMAKE_BINARY_DIR}/../wineprefix ABSOLUTE)
set(VUDO_WINEPREFIX ${default_prefix} CACHE PATH "Wine prefix of the tests")

# Every source file of a folder tree; a unit is added by adding its file.
function(vudo_glob out)
  set(found)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE part CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND found ${part})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Where the kernel cannot run 32-bit programs, the product's programs run under a user-mode
# emulator and take a few times as long: their time limits grow by this factor.
set(VUDO_TIME_SCALE 1)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/can-run-32bit.sh -v
    OUTPUT_VARIABLE how_32bit_runs OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(how_32bit_runs STREQUAL "emulated")
    set(VUDO_TIME_SCALE 3)
  endif()
  message(STATUS "32-bit programs run here: ${how_32bit_runs}")
endif()

function(vudo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A Windows program run under Wine by ctest:
#   vudo_wine_test(TARGET [NAME test] [GUI] [TIMEOUT s] [TEST_LIMIT s] [COST n] [LABELS ...] [ARGS ...])
# Each program runs in a Wine session and on an X display of its own (wine-run.sh --isolated), so
# ctest runs them side by side: no program can find, focus or cover another one's windows. TIMEOUT
# is a few times the program's usual time (120 s unless given); wine-run.sh stops the program at
# that limit and ctest a little later, so that the output of a program that ran out is kept. GUI
# (a program that drives windows) only labels the test. TEST_LIMIT raises the bound of each single
# test (120 s, tests/win/support/TestWatchdog.h) for a program whose tests are long by design.
# Both grow by VUDO_TIME_SCALE. COST puts a long program early in ctest's first run (later runs
# order by the times measured).
function(vudo_wine_test target)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;TEST_LIMIT;COST" "ARGS;LABELS" ${ARGN})
  if(NOT T_NAME)
    set(T_NAME ${target})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  math(EXPR T_TIMEOUT "${T_TIMEOUT} * ${VUDO_TIME_SCALE}")
  if(NOT T_TEST_LIMIT AND VUDO_TIME_SCALE GREATER 1)
    set(T_TEST_LIMIT 120)
  endif()
  if(T_TEST_LIMIT)
    math(EXPR T_TEST_LIMIT "${T_TEST_LIMIT} * ${VUDO_TIME_SCALE}")
  endif()
  set(labels windows ${T_LABELS})
  if(T_GUI)
    list(APPEND labels gui)
  endif()
  add_test(NAME ${T_NAME}
    COMMAND ${VUDO_WINE_RUN} --isolated --timeout ${T_TIMEOUT} $<TARGET_FILE:${target}> ${T_ARGS})
  math(EXPR limit "${T_TIMEOUT} + 30")
  set(environment "VUDO_WINEPREFIX=${VUDO_WINEPREFIX}")
  if(T_TEST_LIMIT)
    list(APPEND environment "VUDO_TEST_LIMIT_SECONDS=${T_TEST_LIMIT}")
  endif()
  if(VUDO_TIME_SCALE GREATER 1)
    # The tests' own waits for windows grow too (testwatch::TimeScale).
    list(APPEND environment "VUDO_TIME_SCALE=${VUDO_TIME_SCALE}")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT ${limit}
    LABELS "${labels}")
  if(T_COST)
    set_tests_properties(${T_NAME} PROPERTIES COST ${T_COST})
  endif()
endfunction()
