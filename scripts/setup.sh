#!/usr/bin/env bash
# Installs the Debian packages that a command needs, when any is missing:
#   setup.sh run    building and starting the program
#   setup.sh test   building and running the tests and benchmarks too (the default)
# Installing needs root; without it the script names what is missing and stops.
set -euo pipefail
mode="${1:-test}"
packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core fonts-liberation2)
case "$mode" in
    run) ;;
    # The format check runs the clang-format that Debian 12 ships, 14, by its own name (clang-format-14), and
    # reads the list of source files from git. The window tests run under two window managers (openbox, xfwm4),
    # each with a session bus of its own (dbus-daemon); they wait for a manager with xprop (x11-utils) and ask the
    # display what it did through libxcb, found with pkg-config. Two monitors are set on the virtual display with
    # xrandr (x11-xserver-utils).
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xfwm4 dbus-daemon x11-utils x11-xserver-utils
                     xdotool imagemagick libx11-dev libxcb1-dev pkgconf libxdamage-dev libxtst-dev clang-format clang-format-14 git) ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root: run this command as root, or install them with apt-get first." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
