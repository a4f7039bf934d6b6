# Cross-build for 64-bit Arm Linux with the desktop's clang, against Debian's
# arm64 libraries installed beside the host's through multiarch
# (`scripts/setup arm64`). Test programs run under qemu-user; binfmt_misc is
# not mounted here, so ctest and test discovery call the emulator directly.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# No -L: with libc6:arm64 installed the host's /lib holds the arm64 loader,
# and qemu's own prefix lookup hangs threaded programs.
find_program(GLIMO_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GLIMO_QEMU_AARCH64})

# pkg-config must see the arm64 .pc files only (cpp-httplib is found that way).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
