# Third-party libraries of the Windows build: Debian's MinGW zlib, and libjpeg-turbo, giflib and
# GoogleTest cross-built by scripts/setup.sh into VUDO_DEPS_PREFIX. All are linked statically.

if(NOT VUDO_DEPS_PREFIX)
  set(VUDO_DEPS_PREFIX ${CMAKE_SOURCE_DIR}/build/deps/${CMAKE_SYSTEM_PROCESSOR})
endif()

foreach(lib jpeg gif gtest gtest_main gmock)
  if(NOT EXISTS ${VUDO_DEPS_PREFIX}/lib/lib${lib}.a)
    message(FATAL_ERROR "lib${lib}.a is missing from ${VUDO_DEPS_PREFIX}: run scripts/setup.sh")
  endif()
  add_library(dep_${lib} STATIC IMPORTED)
  set_target_properties(dep_${lib} PROPERTIES
    IMPORTED_LOCATION ${VUDO_DEPS_PREFIX}/lib/lib${lib}.a
    INTERFACE_INCLUDE_DIRECTORIES ${VUDO_DEPS_PREFIX}/include)
endforeach()

find_library(MINGW_ZLIB NAMES libz.a z REQUIRED)
add_library(dep_zlib INTERFACE)
target_link_libraries(dep_zlib INTERFACE ${MINGW_ZLIB})

# GoogleTest for the Windows test programs.
add_library(win_gtest INTERFACE)
target_link_libraries(win_gtest INTERFACE dep_gmock dep_gtest)

# Windows system libraries the library itself uses.
set(VUDO_SYSTEM_LIBS user32 gdi32 comctl32 comdlg32 winmm shell32 advapi32 version msimg32 ole32)

# The i386 entry points realign the stack: a host may call with only 4-byte alignment.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
  set(VUDO_WIN_FLAGS -mstackrealign)
endif()
