#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvanta need.
# Quiet when everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
    fonts-dejavu-core fonts-linuxlibertine
    xvfb xauth xdotool
    libbenchmark-dev
    hyperfine valgrind
    clang libclang-rt-14-dev
    python3 desktop-file-utils appstream dpkg-dev file lintian x11-utils groff-base
    dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
