# Cross-compiles for 32-bit Windows with Debian's g++-mingw-w64-i686 and runs
# what it builds under Wine, where Wine is installed, so that ctest works as
# on Linux.
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The POSIX thread model: GoogleTest needs std::mutex, which GCC 12's win32
# model lacks.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2, which every processor that runs today's 32-bit Windows has, for the
# reader's scans of many bytes at a time: the index of a block's words, its
# last line feed, white space, and the Ctrl-Z that ends an 8-bit survey.
set(CMAKE_CXX_FLAGS_INIT "-msse2")

# The C and C++ runtimes (and winpthread) linked in, so that nezok.exe needs
# no DLL of MinGW's; and no time stamp in its PE header (whose checksum
# would change with it), so that two builds of one commit are the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# The tests run under Wine where it is installed, unless NEZOK_USE_WINE is
# OFF; without it the program builds all the same, and the tests are not
# registered. wine-run starts the one Wine server that the whole test run
# shares (and makes the Wine prefix if it is new), and keeps Wine's own
# diagnostics off standard error, which the tests check.
set(NEZOK_USE_WINE ON CACHE BOOL "Run the tests under Wine, where it is installed")
if(NEZOK_USE_WINE)
  find_program(NEZOK_WINE wine)
endif()
if(NEZOK_USE_WINE AND NEZOK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${NEZOK_WINE})
endif()
