# Cross-builds for 64-bit ARM (the phones' arm64-v8a) on a Debian x86-64 machine: Debian's cross
# compiler, the arm64 multiarch libraries in /usr/lib/aarch64-linux-gnu, and qemu-user to run what
# was built (CTest, test discovery). tools/arm64.sh installs all of it.
#
# Use: cmake -B build-arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers are shared between the architectures in /usr/include and libraries sit in per-architecture
# folders, so the whole of / is the sysroot; only programs (javac, pkg-config's own binary) are the
# build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The arm64 dynamic loader and libraries are installed in their multiarch places, so qemu needs no
# separate sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# JNI: headers and libjvm from the arm64 JDK, which runs under qemu like the tests; javac and jar
# stay the build machine's, since a jar is the same on every CPU.
set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-arm64)
foreach(tool javac java jar)
  string(TOUPPER ${tool} upper)
  set(Java_${upper}_EXECUTABLE /usr/bin/${tool} CACHE FILEPATH "the build machine's ${tool}")
endforeach()
