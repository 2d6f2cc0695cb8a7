#!/usr/bin/env bash
# Runs a Qt test program on an X server of its own (Xvfb) under a real window manager (openbox),
# at the given screen size and scale factor, with a panel of the given height (in the screen's
# pixels) kept free at the foot of the screen as a taskbar would, and ends both by their process
# ids. Skipped (status 77), with the reason on a line of its own, where openbox is missing.
#   underopenbox.sh <test program> <width>x<height> <scale> <panel> [arguments...]
set -u
program=${1:?usage: underopenbox.sh <test program> <width>x<height> <scale> <panel> [arguments...]}
screen=${2:?}
scale=${3:?}
panel=${4:?}
shift 4
source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"

command -v openbox >/dev/null || { echo "skip - openbox is not installed (scripts/install-deps.sh installs it)"; exit 77; }

harness_begin
start_x "$screen"
private_world "$scratch/world"
cat >"$scratch/rc.xml" <<RC
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
RC
launch openbox --sm-disable --config-file "$scratch/rc.xml"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_running || { echo "openbox did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" "$@"
