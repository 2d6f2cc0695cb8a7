#!/usr/bin/env bash
# The real program started into a broken world, on the X display this script
# is given (run it under tests/faults/xvfb.sh): settings that are missing, read-only or
# garbage, a runtime folder that is missing or cannot be written, a lock file
# left over empty or garbled, and a desktop without xdg-open. Each time the
# program must open its main window, ask nothing, keep the single-instance
# guard, and print nothing on stderr but Qt's own notes.
#   faults.sh /path/to/orvanta
set -u
program=${1:?usage: faults.sh /path/to/orvanta}
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d)
started=()
passed=0
failed=0
skipped=0

cleanup() {
    for pid in "${started[@]}"; do
        kill -9 "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    chmod -R u+rwx "$scratch" 2>/dev/null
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
        [ -s "$case_dir/stderr" ] && sed 's/^/    stderr: /' "$case_dir/stderr"
    fi
}

skip() {
    skipped=$((skipped + 1))
    echo "skip - $1"
}

# A fresh world for one case: private HOME, settings and runtime folders.
new_case() {
    for pid in "${started[@]}"; do
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    started=()
    chmod -R u+rwx "$scratch" 2>/dev/null
    case_dir=$scratch/$1
    mkdir -p "$case_dir/home"
    export HOME=$case_dir/home XDG_CONFIG_HOME=$case_dir/config XDG_RUNTIME_DIR=$case_dir/runtime
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    settings_dir=$XDG_CONFIG_HOME/Orvanta
    settings=$settings_dir/Orvanta.conf
    : >"$case_dir/stderr"
}

launch() { # [wrapper...]: starts the program, its pid in last_pid
    "$@" "$program" >>"$case_dir/stdout" 2>>"$case_dir/stderr" &
    last_pid=$!
    started+=("$last_pid")
}

# Windows by exact title: the main window says "Orvanta v1.0", message boxes "Orvanta".
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
has_windows() { [ "$(count_windows "$1")" -eq "$2" ]; }
is_gone() { ! kill -0 "$1" 2>/dev/null; }
is_alive() { kill -0 "$1" 2>/dev/null; }

wait_for() { # seconds, then a command that must come true
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Nothing on stderr but notes from Qt itself: QStandardPaths on the runtime
# folder, logging categories, and Qt's desktop services finding no browser.
quiet_stderr() {
    ! grep -Ev "^(QStandardPaths: |qt\.|This plugin does not support|Unable to detect a web browser to launch )" \
        "$case_dir/stderr" | grep -q .
}

only_settings_file() { [ "$(ls -A "$settings_dir")" = "Orvanta.conf" ]; }
holds_today() { grep -qx "Duration=$(date +%Y-%m-%d)" "$settings"; }

# File modes bind this user (root needs a user namespace of its own for that).
modes_bind() {
    local probe=$scratch/probe
    local refused=1
    mkdir -p "$probe" && chmod 500 "$probe"
    "$here/asuser.sh" sh -c ": >'$probe/file'" 2>/dev/null || refused=0
    chmod 700 "$probe"
    rm -rf "$probe"
    return $refused
}

starts_normally() { # description
    check "$1: the main window opens" wait_for 20 has_windows "Orvanta v1.0" 1
    check "$1: no message comes up" has_windows "Orvanta" 0
    check "$1: the program is running" is_alive "$last_pid"
}

guard_holds() { # description: a second copy is refused
    launch "${@:2}"
    local second=$last_pid
    check "$1: a second copy says the application is already running" \
        wait_for 20 has_windows "Orvanta" 1
    check "$1: the second copy opens no main window" has_windows "Orvanta v1.0" 1
    kill -9 "$second" 2>/dev/null
    wait "$second" 2>/dev/null
    wait_for 5 has_windows "Orvanta" 0
}

# --- Settings ---------------------------------------------------------------

new_case settings-missing
launch
starts_normally "no settings folder at all"
check "no settings folder at all: it is made and holds today's date" wait_for 5 holds_today
check "no settings folder at all: no stray files" only_settings_file
check "no settings folder at all: stderr holds only Qt's notes" quiet_stderr

new_case settings-garbage
mkdir -p "$settings_dir"
head -c 4096 /dev/urandom >"$settings"
cp "$settings" "$case_dir/before"
launch
starts_normally "a settings file of garbage"
check "a settings file of garbage: no stray files" only_settings_file
check "a settings file of garbage: the file is its old self or a whole new one" \
    bash -c "cmp -s '$settings' '$case_dir/before' || grep -qx 'Duration=$(date +%Y-%m-%d)' '$settings'"

new_case settings-unreadable-date
mkdir -p "$settings_dir"
printf '[Settings]\nDuration=31.02.2020\n' >"$settings"
launch
starts_normally "an unreadable date"
check "an unreadable date: today's date replaces it" wait_for 5 holds_today
check "an unreadable date: no stray files" only_settings_file

if modes_bind; then
    new_case settings-read-only
    mkdir -p "$settings_dir"
    printf '[Settings]\nDuration=garbage\n' >"$settings"
    cp "$settings" "$case_dir/before"
    chmod 500 "$settings_dir"
    launch "$here/asuser.sh"
    starts_normally "a read-only settings folder"
    check "a read-only settings folder: the file is untouched" cmp -s "$settings" "$case_dir/before"
    check "a read-only settings folder: no stray files" only_settings_file
    check "a read-only settings folder: stderr holds only Qt's notes" quiet_stderr
else
    skip "a read-only settings folder: file modes do not bind this user here"
fi

# --- The runtime folder and the lock -----------------------------------------

new_case runtime-missing
launch
starts_normally "no runtime folder"
check "no runtime folder: stderr holds only Qt's notes" quiet_stderr
guard_holds "no runtime folder"

new_case runtime-is-a-file
mkdir -p "$(dirname "$XDG_RUNTIME_DIR")"
echo "not a folder" >"$XDG_RUNTIME_DIR"
launch
starts_normally "a runtime folder that is a file"
check "a runtime folder that is a file: stderr holds only Qt's notes" quiet_stderr
guard_holds "a runtime folder that is a file"

if modes_bind; then
    new_case runtime-read-only
    mkdir -m 500 "$XDG_RUNTIME_DIR"
    launch "$here/asuser.sh"
    starts_normally "a read-only runtime folder"
    check "a read-only runtime folder: stderr holds only Qt's notes" quiet_stderr
    guard_holds "a read-only runtime folder" "$here/asuser.sh"
else
    skip "a read-only runtime folder: file modes do not bind this user here"
fi

for leftover in empty garbled; do
    new_case "lock-$leftover"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    if [ "$leftover" = empty ]; then
        : >"$XDG_RUNTIME_DIR/orvanta.lock"
    else
        printf 'garbage\n\001\002\n' >"$XDG_RUNTIME_DIR/orvanta.lock"
    fi
    # Left over by a copy killed while writing its lock, a while ago.
    touch -d '1 minute ago' "$XDG_RUNTIME_DIR/orvanta.lock"
    launch
    starts_normally "a leftover $leftover lock file"
    guard_holds "a leftover $leftover lock file"
done

# --- No browser ---------------------------------------------------------------

new_case no-xdg-open
mkdir -p "$case_dir/bin"
launch env -u BROWSER PATH="$case_dir/bin"
starts_normally "no xdg-open"
main=$(xdotool search --onlyvisible --name '^Orvanta v1\.0$' | head -n 1)
if [ -n "$main" ]; then
    xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
    sleep 0.2
    # Help > Online Help, then at once Help > About: the link must not hold the program up.
    xdotool key --clearmodifiers alt+h
    sleep 0.3
    xdotool key o
    sleep 0.3
    xdotool key --clearmodifiers alt+h
    sleep 0.3
    xdotool key a
fi
check "no xdg-open: the program answers the next command at once" wait_for 5 has_windows "Orvanta v1.0" 2
check "no xdg-open: no message comes up" has_windows "Orvanta" 0
check "no xdg-open: the program keeps running" is_alive "$last_pid"
check "no xdg-open: the link was followed" grep -q "orvanta-help.html" "$case_dir/stderr"
check "no xdg-open: stderr holds only Qt's notes" quiet_stderr

echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
