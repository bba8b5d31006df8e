# What the Linux cross toolchains share (cmake/aarch64-linux-gnu.cmake,
# cmake/s390x-linux-gnu.cmake, which set CMAKE_SYSTEM_PROCESSOR and include
# this): Debian's cross compilers for <processor>-linux-gnu, the target's
# libraries from /usr/<processor>-linux-gnu, and what is built run under
# qemu-user (qemu-<processor>, Debian's qemu-user) where it is installed, so
# that ctest works as on the machine itself. Without qemu the program builds
# all the same, and no test is registered.

set(CMAKE_SYSTEM_NAME Linux)
set(nezok_cross_triple ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(nezok_cross_root /usr/${nezok_cross_triple})

set(CMAKE_C_COMPILER ${nezok_cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${nezok_cross_triple}-g++)

set(CMAKE_FIND_ROOT_PATH ${nezok_cross_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user runs the target's programs with the target's dynamic loader and
# libraries from the cross root (-L), the rest of the file system as it is.
find_program(NEZOK_QEMU qemu-${CMAKE_SYSTEM_PROCESSOR})
if(NEZOK_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NEZOK_QEMU} -L ${nezok_cross_root})
endif()
