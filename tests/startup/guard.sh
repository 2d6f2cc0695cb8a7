#!/usr/bin/env bash
# The single-instance guard against what another user, a crowd of silent callers or a stuck
# copy can do, on an X server of this test's own: another user's lock never keeps the owner
# out, idle callers on the raise socket neither freeze the window nor starve a genuine second
# start, a copy stuck on a file that never answers is named within seconds instead of waited
# on, a second start's startup id reaches the running copy, and a link whose opener fails says
# so while the window keeps answering.
#   guard.sh /path/to/orvanta
set -u
program=${1:?usage: guard.sh /path/to/orvanta}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"

harness_begin
# Another user's processes must reach the case folders.
chmod 711 "$scratch"
start_x
export QT_QPA_PLATFORM=xcb
stranger=54322

show_stderr() { [ -s "$case_dir/stderr" ] && sed 's/^/    stderr: /' "$case_dir/stderr"; }
harness_on_failure=show_stderr

new_case() {
    stop_started
    case_dir=$scratch/$1
    mkdir -p "$case_dir"
    chmod 711 "$case_dir"
    private_world "$case_dir"
    launch_stdout=$case_dir/stdout
    launch_stderr=$case_dir/stderr
    : >"$case_dir/stderr"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
main_window() { windows "Orvanta v1\\.0" | head -n 1; }

# A second start while the first runs: refused with the message, the first comes forward.
second_start_is_refused() { # description
    local first_window second box
    first_window=$(main_window)
    xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')" 2>/dev/null
    launch "$program"
    second=$last_pid
    check "$1: a second start says the application is already running" wait_window "Orvanta" 20
    box=$(windows "Orvanta" | head -n 1)
    [ -n "$box" ] && press "$box" Return
    check "$1: the second start ends" wait_for 10 is_gone "$second"
    check "$1: and the first copy's window has the focus" wait_for 10 has_focus "$first_window"
}

# --- Another user holds a lock ---------------------------------------------------------------

# The owner's runtime folder may be entered by others (0711) or read by them (0755), as some
# systems and containers make it. A copy was killed and left its lock file; another user opens
# it and locks it, and, where it may read the folder, locks the folder too. The owner still
# gets a window at once, and the guard still keeps the owner's own second copy out.
case_lock_of_another_user() {
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
        skip "another user's lock: running as another user needs root and setpriv"
        return
    fi
    local mode
    for mode in 711 755; do
        new_case "lock-of-another-user-$mode"
        chmod "$mode" "$XDG_RUNTIME_DIR"
        launch "$program"
        wait_window "Orvanta v1\\.0" 20
        kill -9 "$last_pid"
        wait "$last_pid" 2>/dev/null
        wait_for 10 has_windows "Orvanta v1.0" 0
        local target
        for target in "$XDG_RUNTIME_DIR/orvanta.lock" "$XDG_RUNTIME_DIR"; do
            # One process that opens it, locks it and keeps it (where it may open it at all).
            setpriv --reuid=$stranger --regid=$stranger --clear-groups \
                sh -c 'exec 9<"$1" && flock --nonblock 9 && exec sleep 300' _ "$target" \
                >/dev/null 2>&1 &
            started+=("$!")
        done
        sleep 0.5
        local began=$SECONDS
        launch "$program"
        check "another user's locks in a $mode runtime folder: the owner's window opens at once" \
            wait_window "Orvanta v1\\.0" 10
        echo "# another user's locks in a $mode runtime folder: window after $((SECONDS - began)) s"
        check "another user's locks in a $mode runtime folder: no message" has_windows "Orvanta" 0
        second_start_is_refused "another user's locks in a $mode runtime folder"
    done
}

# --- Silent callers on the raise socket --------------------------------------------------------

processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# 400 callers of the same user connect and never write, while the program may hold no more
# than 256 descriptors. The window answers a menu key within a second throughout, the program
# stays off the processor, and once the crowd is gone a genuine second start raises the window.
case_silent_callers() {
    if ! command -v prlimit >/dev/null || [ ! -x /usr/bin/python3 ]; then
        skip "silent callers: needs prlimit and python3"
        return
    fi
    new_case silent-callers
    launch prlimit --nofile=256 "$program"
    local pid=$last_pid
    check "silent callers: the main window opens" wait_window "Orvanta v1\\.0" 20
    /usr/bin/python3 -c '
import socket, sys, time
crowd = []
for i in range(400):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(sys.argv[1])
        crowd.append(s)
    except OSError:
        s.close()
    time.sleep(0.005)
time.sleep(300)
' "$XDG_RUNTIME_DIR/orvanta.socket" &
    local crowd=$!
    started+=("$crowd")
    sleep 3
    local main before after hz
    main=$(main_window)
    local round answered=0
    for round in 1 2 3; do
        local windows_before
        windows_before=$(count_process_windows "$pid")
        press "$main" alt+h
        wait_for 1 process_has_more_windows "$pid" "$windows_before" && answered=$((answered + 1))
        xdotool key --clearmodifiers Escape
        sleep 0.5
    done
    check "silent callers: the window answers a menu key within a second, three times out of three" \
        [ "$answered" -eq 3 ]
    hz=$(getconf CLK_TCK)
    before=$(processor_ticks "$pid")
    sleep 3
    after=$(processor_ticks "$pid")
    echo "# silent callers: $(((after - before) * 100 / hz)) ms of processor in 3 s"
    check "silent callers: under a tenth of a core" [ $(((after - before) * 100 / hz)) -lt 300 ]
    kill "$crowd"
    wait "$crowd" 2>/dev/null
    second_start_is_refused "silent callers, once gone"
    check "silent callers: the program keeps running" is_alive "$pid"
}

# --- A copy stuck on a file that never answers ---------------------------------------------------

# A named pipe where the font or cursor libraries read at start-up: the first copy blocks before
# its window, holding its lock, and so does any window a later start shows. The second start
# says within three seconds, on stderr, that the running copy does not respond, with its process
# id, and ends.
case_stuck_copy() {
    local kind place
    for kind in fontconfig dot-fonts-conf local-font old-font cursor-theme; do
        new_case "stuck-copy-$kind"
        case $kind in
        fontconfig) place=$XDG_CONFIG_HOME/fontconfig/fonts.conf ;;
        dot-fonts-conf) place=$HOME/.fonts.conf ;;
        local-font) place=$HOME/.local/share/fonts/Stuck.ttf ;;
        old-font) place=$HOME/.fonts/Stuck.ttf ;;
        cursor-theme) place=$HOME/.icons/default/index.theme ;;
        esac
        mkdir -p "$(dirname "$place")"
        mkfifo "$place"
        launch "$program"
        local first=$last_pid
        wait_for 10 test -e "$XDG_RUNTIME_DIR/orvanta.lock"
        # Well past a start's time: the running copy has had every chance to answer.
        sleep 3
        local began
        began=$(date +%s%N)
        launch "$program"
        local second=$last_pid
        local said=
        wait_for 10 grep -q "does not respond" "$case_dir/stderr" && said=$((($(date +%s%N) - began) / 1000000))
        echo "# a pipe at the $kind: the second start said so after ${said:-(never)} ms"
        check "a pipe at the $kind: the second start says within 3 s that the running copy does not respond" \
            [ -n "$said" ] && [ "${said:-99999}" -le 3000 ]
        check "a pipe at the $kind: naming its process id" \
            grep -q "a copy is already running (process $first) but does not respond" "$case_dir/stderr"
        if [ "$kind" = fontconfig ]; then
            check "a pipe at the $kind: the second start ends, with status 1" \
                wait_for 20 is_gone "$second"
            check "a pipe at the $kind: status 1" [ "$(exit_status "$second")" -eq 1 ]
        fi
    done
}

# --- The launcher's startup id reaches the running copy (X11) -----------------------------------

case_startup_id() {
    new_case startup-id
    launch "$program"
    check "a startup id: the first copy opens its window" wait_window "Orvanta v1\\.0" 20
    local main
    main=$(main_window)
    DESKTOP_STARTUP_ID="launcher-4242-test_TIME1234567" launch "$program"
    local second=$last_pid
    check "a startup id: the second start says the application is already running" wait_window "Orvanta" 20
    check "a startup id: it reaches the running copy's window" wait_for 5 bash -c \
        "xprop -id '$main' _NET_STARTUP_ID 2>/dev/null | grep -qF '\"launcher-4242-test_TIME1234567\"'"
    local box
    box=$(windows "Orvanta" | head -n 1)
    [ -n "$box" ] && press "$box" Return
    wait_for 10 is_gone "$second"
}

# --- An opener that fails -----------------------------------------------------------------------

# xdg-open finds no browser (exit 3) or the browser cannot start (exit 4), or it crashes: the
# link says so with the page's address. An opener that exits 0 or stays open says nothing, and
# the window answers keys while it runs.
case_opener_outcomes() {
    local outcome
    # The failing ones take a second, as xdg-open does when it looks for a browser.
    for outcome in "sleep 1; exit 3:message" "sleep 1; exit 4:message" \
        "sleep 1; kill -SEGV \$\$:message" "exit 0:none" "exec sleep 60:none"; do
        local body=${outcome%%:*} expected=${outcome##*:}
        new_case "opener-${body//[^a-z0-9]/-}"
        mkdir -p "$case_dir/bin"
        printf '#!/bin/sh\necho "$$" >>"%s"\n%s\n' "$case_dir/opener-pids" "$body" >"$case_dir/bin/xdg-open"
        chmod 755 "$case_dir/bin/xdg-open"
        PATH="$case_dir/bin:$PATH" launch "$program"
        local pid=$last_pid
        wait_window "Orvanta v1\\.0" 20
        local main
        main=$(main_window)
        # Help > Online Help, then at once Help again: the menu opens while the opener runs.
        menu "$pid" "$main" alt+h o
        local before
        wait_for 5 test -s "$case_dir/opener-pids"
        before=$(count_process_windows "$pid")
        press "$main" alt+h
        check "an opener that does '$body': the window answers a key meanwhile" \
            wait_for 1 process_has_more_windows "$pid" "$before"
        xdotool key --clearmodifiers Escape
        if [ "$expected" = message ]; then
            check "an opener that does '$body': a message says no browser could be started" wait_window "Orvanta" 10
        else
            sleep 6 # past the grace period
            check "an opener that does '$body': nothing is said" has_windows "Orvanta" 0
        fi
        local opener
        opener=$(head -n 1 "$case_dir/opener-pids")
        [ "$body" = "exec sleep 60" ] && kill "$opener" 2>/dev/null
        check "an opener that does '$body': no zombie is left" wait_for 5 bash -c \
            "! grep -q '^State:.*Z' /proc/$opener/status 2>/dev/null"
    done
}

all_cases=(case_lock_of_another_user case_silent_callers case_stuck_copy case_startup_id
    case_opener_outcomes)
# GUARD_CASES="case_stuck_copy ..." runs only those.
for name in ${GUARD_CASES:-${all_cases[@]}}; do
    "$name"
done
stop_started
harness_end
