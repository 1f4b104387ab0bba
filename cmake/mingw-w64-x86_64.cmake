# Cross build for 64-bit Windows with mingw-w64 (Debian:
# g++-mingw-w64-x86-64-posix mingw-w64). Tests run under Wine when it is
# installed (Debian: wine wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CHECK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CHECK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CHECK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CHECK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CHECK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A judge's host has no mingw runtime: every program carries its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
