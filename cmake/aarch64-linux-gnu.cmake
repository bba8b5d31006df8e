# Cross-compiles for 64-bit ARM Linux (arm64, little-endian) with Debian's
# g++-aarch64-linux-gnu and runs what it builds under qemu-user:
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake

set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
