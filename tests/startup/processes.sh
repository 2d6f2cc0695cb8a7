#!/usr/bin/env bash
# The real program as separate processes on the X display this script is given
# (run it under xvfb-run): a second copy is refused with a message and leaves
# the first alone, a killed copy's lock does not block the next start, ten
# copies started at once leave exactly one running, and leaving the exit
# screen ends the program with status 0 and no window left.
set -u
program=${1:?usage: processes.sh /path/to/orvanta}

scratch=$(mktemp -d)
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
settings=$XDG_CONFIG_HOME/Orvanta/Orvanta.conf

started=()
passed=0
failed=0

cleanup() {
    for pid in "${started[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

check() { # description, then the command that must succeed
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok - $what"
    else
        failed=$((failed + 1))
        echo "not ok - $what"
    fi
}

launch() {
    "$program" >>"$scratch/output.log" 2>&1 &
    last_pid=$!
    started+=("$last_pid")
}

# Windows by exact title: the main window and exit screen say "Orvanta v1.0",
# message boxes "Orvanta".
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
count_windows() { windows "$1" | wc -l; }

wait_for() { # seconds, then a command that must come true
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

has_windows() { [ "$(count_windows "$1")" -eq "$2" ]; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
is_alive() { kill -0 "$1" 2>/dev/null; }

press() { # window id, key
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.2
    xdotool key --clearmodifiers "$2"
}

exit_status() { # pid: waits for it and prints its status
    wait "$1" 2>/dev/null
    echo $?
}

# A first start: the main window, today's date stored, no question.
launch
first=$last_pid
check "the first copy opens its main window" wait_for 20 has_windows "Orvanta v1.0" 1
check "the first copy asks nothing on its first start" has_windows "Orvanta" 0
check "the first start stores today's date" wait_for 5 grep -q "^Duration=$(date +%Y-%m-%d)$" "$settings"
before=$(cat "$settings" 2>/dev/null)

# A second copy while the first runs.
launch
second=$last_pid
check "a second copy says the application is already running" wait_for 20 has_windows "Orvanta" 1
check "the second copy opens no main window" has_windows "Orvanta v1.0" 1
message=$(windows "Orvanta" | head -n 1)
[ -n "$message" ] && press "$message" Return
check "the second copy ends after OK" wait_for 10 is_gone "$second"
check "the second copy ends with status 0" [ "$(exit_status "$second")" -eq 0 ]
check "the first copy keeps running" is_alive "$first"
check "the first copy keeps its window" has_windows "Orvanta v1.0" 1
check "the refused copy wrote nothing" [ "$(cat "$settings")" = "$before" ]

# A copy killed outright leaves its lock behind; the next start takes it over.
kill -9 "$first"
wait "$first" 2>/dev/null
check "the killed copy's window is gone" wait_for 10 has_windows "Orvanta v1.0" 0
launch
third=$last_pid
check "a start after a killed copy opens its main window" wait_for 20 has_windows "Orvanta v1.0" 1
check "a start after a killed copy shows no message" has_windows "Orvanta" 0

# Leaving: File > Exit puts the exit screen in the main window's place, and
# its Exit button ends the program.
main=$(windows "Orvanta v1.0" | head -n 1)
if [ -n "$main" ]; then
    press "$main" alt+f
    sleep 0.3
    xdotool key x
fi
check "E&xit shows the exit screen" wait_for 10 bash -c "
    for id in \$(xdotool search --onlyvisible --name '^Orvanta v1\\.0\$'); do
        [ \"\$id\" != \"$main\" ] && exit 0
    done
    exit 1"
check "the main window is gone once the exit screen shows" \
    bash -c "! xdotool search --onlyvisible --name '^Orvanta v1\\.0\$' | grep -qx '$main'"
exitscreen=$(windows "Orvanta v1.0" | head -n 1)
[ -n "$exitscreen" ] && press "$exitscreen" alt+x
check "leaving the exit screen ends the program" wait_for 10 is_gone "$third"
check "the program ends with status 0" [ "$(exit_status "$third")" -eq 0 ]
check "no window of the program is left" has_windows "Orvanta v1.0" 0

# Ten copies at once: exactly one runs, nine say so and end.
crowd=()
for i in $(seq 10); do
    launch
    crowd+=("$last_pid")
done
check "ten copies at once open exactly one main window" wait_for 30 has_windows "Orvanta v1.0" 1
check "the nine others each say the application is already running" wait_for 30 has_windows "Orvanta" 9
for ((round = 0; round < 20; ++round)); do
    message=$(windows "Orvanta" | head -n 1)
    [ -z "$message" ] && break
    press "$message" Return
    sleep 0.2
done
alive=0
for pid in "${crowd[@]}"; do
    wait_for 10 is_gone "$pid" || alive=$((alive + 1))
done
check "exactly one of the ten copies is still running" [ "$alive" -eq 1 ]
check "the last copy still has its main window" has_windows "Orvanta v1.0" 1

echo "$passed passed, $failed failed"
if [ "$failed" -ne 0 ]; then
    echo "--- program output ---"
    cat "$scratch/output.log"
fi
[ "$failed" -eq 0 ]
