#!/usr/bin/env bash
# Runs a command on a private virtual X display. The display number is drawn
# at random from 200-999, away from the numbers "xvfb-run -a" (99 up) and
# "Xvfb -displayfd" (0 up) try first, and a display counts as ready only once
# a client has connected to it, so runs started at the same moment never
# end up on one display.
#   xvfb.sh command [arguments...]
set -u
log=$(mktemp)
xvfb=
for ((attempt = 0; attempt < 10; ++attempt)); do
    display=:$((200 + RANDOM % 800))
    # -noreset: with its last client gone the server would start over, and
    # refuse the next program for that moment.
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb=$!
    for ((i = 0; i < 50; ++i)); do
        kill -0 "$xvfb" 2>/dev/null || break
        DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break 2
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
done
if [ -z "$xvfb" ]; then
    echo "xvfb.sh: no virtual X display could be started" >&2
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
DISPLAY=$display "$@"
status=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -f "$log"
exit "$status"
