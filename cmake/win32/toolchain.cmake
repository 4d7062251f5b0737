# 32-bit Windows with MinGW-w64, in the flavour whose run-time has std::thread and std::mutex.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# The x87 unit keeps extra digits in its registers, so doubles would compare differently than elsewhere.
set(flags "-msse2 -mfpmath=sse")

# GCC 12 gives an empty cold section an unwind entry at the next function's address, and an exception that
# passes through that function aborts the program.
string(APPEND flags " -fno-reorder-blocks-and-partition")

set(CMAKE_C_FLAGS_INIT ${flags})
set(CMAKE_CXX_FLAGS_INIT ${flags})

# Nothing of the building system will do but its programs; the preset names the root of the rest.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
