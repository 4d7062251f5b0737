#!/usr/bin/env bash
# usage: with_wine.sh FOLDER COMMAND [ARGUMENT...]
# Runs the command where `wine` starts 32-bit Windows programs quickly and without a display. All that Wine
# stores goes into FOLDER, and nothing of it is left running afterwards.
set -euo pipefail

. "$(dirname "$0")/private_apt.sh"
mkdir -p "$1"
folder=$(realpath "$1")
emulation=$folder/emulation

announce() {
    printf '%s\n' "" "$(printf '!%.0s' {1..100})" "$@" "$(printf '!%.0s' {1..100})" "" >&2
}

# write_launcher FILE [PROGRAM]
write_launcher() {
    printf '#!/bin/sh\nexec "%s" %s "$@"\n' "$emulation/usr/bin/qemu-i386" "${2:+\"$2\"}" >"$1"
    chmod +x "$1"
}

# Wine needs MAP_FIXED_NOREPLACE, which the QEMU of Debian 12 lacks and that of its backports has.
fetch_emulator() (
    mkdir -p "$emulation" && cd "$emulation" &&
        private_apt deb "$debian_release-backports" download qemu-user &&
        dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x ./usr/bin/qemu-i386 &&
        rm -rf apt qemu-user_*.deb
)

# Wine starts each process through a "wine-preloader" beside its loader if there is one. So a copy of the
# loader, laid out as in /usr, gets one that calls the emulator, and the system needs no change.
use_emulator() {
    mkdir -p "$emulation"/{bin,lib/wine}
    cp -f /usr/lib/wine/wine "$emulation/lib/wine"
    ln -sfn /usr/lib/i386-linux-gnu "$emulation/lib/i386-linux-gnu"
    ln -sfn /usr/share "$emulation/share"
    write_launcher "$emulation/lib/wine/wine-preloader"
    write_launcher "$emulation/bin/wine" "$emulation/lib/wine/wine"
    write_launcher "$emulation/bin/wineserver" /usr/lib/wine/wineserver32
    export PATH=$emulation/bin:$PATH
}

runtime_folder_of() {
    dirname "$(realpath "$(i686-w64-mingw32-g++-posix -print-file-name="$1")")"
}

if ! wine --version &>/dev/null; then
    if [ ! -x "$emulation/usr/bin/qemu-i386" ] && ! fetch_emulator 2>"$folder/emulation.log"; then
        cat "$folder/emulation.log" >&2
        announce "Wine does not start, and no emulator could be fetched. The Windows build cannot be run."
        exit 1
    fi
    announce "This kernel cannot run 32-bit programs, so Wine runs under QEMU."
    use_emulator
fi

unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX=$folder/prefix WINEARCH=win32 WINEDEBUG=-all
export WINEPATH="$(runtime_folder_of libstdc++-6.dll);$(runtime_folder_of libwinpthread-1.dll)"
# No offers to install anything, no menu entries, and no debugger that waits after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
# Wine's recycle bin is the trash of the XDG data folder, and its file names follow the locale.
export XDG_DATA_HOME=$folder/data LC_ALL=C.UTF-8
# Away from UTC, a time that was not converted shows.
export TZ=CET-1CEST,M3.5.0,M10.5.0/3

# Wine's services start here, once, and so never hold on to the output of a test.
mkdir -p "$WINEPREFIX" "$XDG_DATA_HOME"
trap 'wineserver --kill; wineserver --wait' EXIT
{ wineserver --persistent && wine wineboot; } </dev/null &>"$folder/boot.log" ||
    { cat "$folder/boot.log" >&2 && exit 1; }

"${@:2}"
