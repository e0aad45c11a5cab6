# A 64-bit twin of the library and its test programs, built from the same sources. It runs under
# Wine on machines whose kernel cannot start 32-bit processes (see README, "Testing").
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
