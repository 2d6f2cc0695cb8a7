#!/usr/bin/env bash
# Installs the Debian packages that Orvanta needs, in two sets:
#   scripts/install-deps.sh run    what builds and runs the program ('make run', 'make')
#   scripts/install-deps.sh test   that, and what the tests, tools and benchmarks add
#                                  ('make test' and the other targets; the default)
# Quiet when everything is already there.
set -euo pipefail

set_name=${1:-test}

# What builds and runs the program. One package a line, each group with what it is for.
run_packages=(
    # the build
    cmake
    ninja-build
    g++
    make
    pkg-config
    qt6-base-dev
    qt6-base-dev-tools
    qt6-svg-dev
    # a second start's startup id handed to the running copy's window under X11
    libxcb1-dev
    # the Sun's place in the sky (ERFA, the IAU's standard routines)
    liberfa-dev
    # the lettering of the pictures, rendered at build time
    fonts-linuxlibertine
    # loaded at run time, not linked: the SVG icon engine, and the face the layout is measured for
    libqt6svg6
    fonts-dejavu-core
    # read at run time: the time zones of the hour and place of birth, and the towns of the
    # world (GeoNames data), loaded when the hour of birth is first asked for
    tzdata
    libgeonames0
)

# What the tests, the review tools, the benchmarks, the fuzz targets and the package add.
test_packages=(
    # an X server of the tests' own, and the program driven on it
    xvfb
    xauth
    xdotool
    x11-utils
    # a real window manager, for where windows and their title bars are placed
    openbox
    # a Wayland compositor and Qt's Wayland platform, for the windows maximized and full screen
    weston
    qt6-wayland
    # GNOME's styles for Qt 6, Adwaita and Adwaita-Dark, for the contrast of every window
    adwaita-qt6
    # one start held between two steps, in the single-instance race test
    strace
    # a headless Wayland compositor with xdg-activation, the program's Wayland back end, keys
    # typed into it, and what the test's own token client is built from
    sway
    wtype
    qt6-wayland
    libwayland-dev
    wayland-protocols
    # make bench
    libbenchmark-dev
    hyperfine
    valgrind
    # make fuzz, and the suite's short fuzz run
    clang
    libclang-rt-14-dev
    # the drawings against their generator, the install tree, the package and its metadata
    python3
    desktop-file-utils
    appstream
    dpkg-dev
    file
    lintian
    groff-base
    # the layout of the C++ files: make format, and the suite's check of it
    clang-format
    # the licences of every file, and the commit date the package is stamped with
    reuse
    git
    # the real program on the accessibility bus
    dbus
    at-spi2-core
    python3-pyatspi
)

case "$set_name" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: scripts/install-deps.sh [run|test]" >&2
        exit 2
        ;;
esac

# One query for all of them: each dpkg-query reads the whole package database, and this runs
# before every 'make run'. Packages dpkg has never heard of are simply absent from its answer.
declare -A installed=()
while IFS=$'\t' read -r name status; do
    [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package}\t${db:Status-Status}\n' "${packages[@]}" 2>/dev/null)

missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
# Given to apt-get through env: sudo clears the caller's environment.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
