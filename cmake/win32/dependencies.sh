#!/usr/bin/env bash
# usage: dependencies.sh FOLDER
# Builds SQLite, expat and GoogleTest for 32-bit Windows from Debian's sources, and installs them in FOLDER
# beside a link to Boost's headers. Does nothing when that has been done.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
. "$here/private_apt.sh"
prefix=$(realpath -m "$1")
work=$prefix/work
recipe=$(cat "$0" "$here/toolchain.cmake" | sha256sum)

fetch_sources() {
    private_apt deb-src "$debian_release" source sqlite3 expat
}

# cmake_install SOURCE_FOLDER BUILD_FOLDER [OPTION...]
cmake_install() {
    cmake -S "$1" -B "$2" -G Ninja --toolchain "$here/toolchain.cmake" --install-prefix "$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_{C,CXX}_COMPILER_LAUNCHER=ccache "${@:3}"
    cmake --build "$2" --target install
}

build_sqlite() {
    cd sqlite3-*/
    ./configure --disable-tcl
    make sqlite3.c
    ccache i686-w64-mingw32-gcc-posix -O1 -msse2 -mfpmath=sse -c sqlite3.c
    i686-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h "$prefix/include"
}

build_expat() {
    cd expat-*/expat
    # Debian's patches test the value of XML_DTD, which the CMake template defines without one.
    sed -i 's/^#cmakedefine XML_DTD$/& 1/' expat_config.h.cmake
    cmake_install . "$work/expat" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_{DOCS,EXAMPLES,TESTS,TOOLS}=OFF
}

build_googletest() {
    cmake_install /usr/src/googletest googletest -DCMAKE_CXX_STANDARD=20 -DCMAKE_CXX_FLAGS_RELEASE=-O0
}

# start STEP runs the function in the background; finish STEP waits for it, and shows its output if it failed.
start() {
    ("$1") >"$1.log" 2>&1 &
    steps[$1]=$!
}

finish() {
    wait "${steps[$1]}" || { cat "$1.log" >&2 && wait && exit 1; }
}

if [ -f "$prefix/recipe" ] && [ "$(<"$prefix/recipe")" = "$recipe" ]; then
    exit 0
fi

echo "Building SQLite, expat and GoogleTest for Windows"
rm -rf "$prefix"/{include,lib,work}
mkdir -p "$prefix"/{include,lib,work}
cd "$work"
export CCACHE_BASEDIR=$prefix CCACHE_NOHASHDIR=1
declare -A steps

# The whole of /usr/include would bring this system's C library along.
ln -s /usr/include/boost "$prefix/include/boost"
start build_googletest
start fetch_sources
finish fetch_sources
start build_sqlite
start build_expat
for step in build_googletest build_expat build_sqlite; do
    finish "$step"
done

rm -rf "$work"
echo "$recipe" >"$prefix/recipe"
