#!/usr/bin/env bash
# The real program started into a broken world on an X server of this test's
# own: settings that are missing, read-only, garbage or huge, a runtime folder
# that is missing, shared or cannot be written, things that are not lock files
# at the lock's place, another user on the same machine, and a desktop without
# xdg-open. Each time the program must open its main window, ask nothing, keep
# the single-instance guard, and print nothing on stderr but Qt's own notes and
# the one line that says why it worked around something.
#   faults.sh /path/to/orvanta
set -u
program=${1:?usage: faults.sh /path/to/orvanta}
# Some cases start it from another folder.
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/harness.sh"

harness_begin
# Other users' copies must be able to reach their own case folders.
chmod 711 "$scratch"
start_x
export QT_QPA_PLATFORM=xcb

show_stderr() { [ -s "$case_dir/stderr" ] && sed 's/^/    stderr: /' "$case_dir/stderr"; }
harness_on_failure=show_stderr

# A fresh world for one case: private home, temporary, settings and runtime
# folders (the runtime folder made only where a case asks for it).
new_case() {
    stop_started
    chmod -R u+rwx "$scratch" 2>/dev/null
    case_dir=$scratch/$1
    mkdir -p "$case_dir"
    chmod 711 "$case_dir"
    private_world "$case_dir"
    rmdir "$XDG_RUNTIME_DIR"
    settings_dir=$XDG_CONFIG_HOME/Orvanta
    settings=$settings_dir/Orvanta.conf
    launch_stdout=$case_dir/stdout
    launch_stderr=$case_dir/stderr
    : >"$case_dir/stderr"
}

run_program() { # [wrapper...]: starts the program, its pid in last_pid
    launch "$@" "$program"
}

is_gone() { ! kill -0 "$1" 2>/dev/null; }

# Nothing on stderr but notes from Qt itself: QStandardPaths on the runtime
# folder, logging categories, and Qt's desktop services finding no browser.
quiet_stderr() {
    ! grep -Ev "^(QStandardPaths: |qt\.|This plugin does not support|Unable to detect a web browser to launch )" \
        "$case_dir/stderr" | grep -q .
}
# Qt's notes and exactly one line of ours, saying what it says.
one_line_saying() { # text
    [ "$(grep -c '^Orvanta: ' "$case_dir/stderr")" -eq 1 ] && grep '^Orvanta: ' "$case_dir/stderr" | grep -qF "$1" \
        && ! grep -Ev "^(Orvanta: |QStandardPaths: |qt\.|This plugin does not support)" "$case_dir/stderr" | grep -q .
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
    check "$1: the main window opens" wait_window "Orvanta v1\.0" 20
    check "$1: just one main window" has_windows "Orvanta v1.0" 1
    check "$1: no message comes up" has_windows "Orvanta" 0
    check "$1: the program is running" is_alive "$last_pid"
}

guard_holds() { # description [wrapper...]: a second copy is refused
    run_program "${@:2}"
    local second=$last_pid
    check "$1: a second copy says the application is already running" wait_window "Orvanta" 20
    check "$1: the second copy opens no main window" has_windows "Orvanta v1.0" 1
    kill -9 "$second" 2>/dev/null
    wait "$second" 2>/dev/null
    wait_for 5 has_windows "Orvanta" 0
}

# --- Settings ---------------------------------------------------------------

case_settings_missing() {
    new_case settings-missing
    run_program
    starts_normally "no settings folder at all"
    check "no settings folder at all: it is made and holds today's date" wait_for 5 holds_today
    check "no settings folder at all: no stray files" only_settings_file
    check "no settings folder at all: stderr holds only Qt's notes" quiet_stderr
}

# A file that is not the program's own is moved aside once, whole, to the
# first free name beside it (an older one already at Orvanta.conf.broken is
# kept), and a fresh one starts the count from today without a question.
settings_set_aside() { # description, case name, then the command that fills the file
    local what=$1
    new_case "$2"
    shift 2
    mkdir -p "$settings_dir"
    "$@" >"$settings"
    cp "$settings" "$case_dir/before"
    printf 'an older broken file\n' >"$settings.broken"
    cp "$settings.broken" "$case_dir/older"
    run_program
    starts_normally "$what"
    check "$what: a fresh file holds today's date" wait_for 5 holds_today
    check "$what: the fresh file is small" [ "$(stat -c %s "$settings")" -lt 1024 ]
    check "$what: the old file is kept whole as Orvanta.conf.broken.1" cmp -s "$settings.broken.1" "$case_dir/before"
    check "$what: the older broken file is kept as it was" cmp -s "$settings.broken" "$case_dir/older"
    check "$what: nothing else is left" \
        [ "$(ls -A "$settings_dir" | tr '\n' ' ')" = "Orvanta.conf Orvanta.conf.broken Orvanta.conf.broken.1 " ]
    check "$what: one line on stderr says where it went" \
        one_line_saying "did not read as a settings file; moved it aside to $settings.broken.1"
    # Set aside once: the next start leaves the files alone.
    stop_started
    cp "$settings" "$case_dir/fresh"
    run_program
    starts_normally "$what, started again"
    check "$what, started again: the files stay as they are" \
        bash -c "cmp -s '$settings' '$case_dir/fresh' && cmp -s '$settings.broken.1' '$case_dir/before'"
}
case_settings_garbage() {
    settings_set_aside "a settings file of garbage" settings-garbage head -c 4096 /dev/urandom
}
case_settings_huge() {
    settings_set_aside "a 50 MB settings file of garbage" settings-huge head -c 50M /dev/urandom
}
case_settings_too_large() {
    # Readable, but far more than the program ever writes.
    settings_set_aside "a settings file over 64 KiB" settings-too-large \
        bash -c 'printf "[Settings]\nDuration=2020-01-01\n[Padding]\n"; for i in $(seq 3000); do echo "key$i=some value of padding"; done'
}

# The set-aside name taken by a folder with something in it: the file goes to
# the next free name, and the store starts afresh (the reminder's date stored,
# so the question comes again when it is due).
case_settings_aside_name_taken() {
    new_case settings-aside-name-taken
    mkdir -p "$settings_dir/Orvanta.conf.broken/inside"
    head -c 4096 /dev/urandom >"$settings"
    cp "$settings" "$case_dir/before"
    run_program
    starts_normally "the set-aside name taken by a folder"
    check "the set-aside name taken by a folder: a fresh file holds today's date" wait_for 5 holds_today
    check "the set-aside name taken by a folder: the file goes to Orvanta.conf.broken.1" \
        cmp -s "$settings.broken.1" "$case_dir/before"
    check "the set-aside name taken by a folder: the folder stays as it was" \
        [ -d "$settings.broken/inside" ]
    check "the set-aside name taken by a folder: one line on stderr says where it went" \
        one_line_saying "moved it aside to $settings.broken.1"
}

# The organisation-wide files a settings store made for a name would read
# besides ours: ~/.config/Orvanta.conf and, for each folder in XDG_CONFIG_DIRS,
# Orvanta/Orvanta.conf and Orvanta.conf. The program reads its own file only,
# so a named pipe there (which blocked every start) or a file of a gigabyte
# (read whole, seconds and a gigabyte of memory) changes nothing. The folders
# in XDG_CONFIG_DIRS stand in for /etc/xdg, which is the machine's own.
case_settings_fallbacks() {
    local kind
    for kind in pipe "sparse file"; do
        new_case "settings-fallbacks-${kind// /-}"
        export XDG_CONFIG_DIRS=$case_dir/xdg-one:$case_dir/xdg-two
        local place
        for place in "$XDG_CONFIG_HOME/Orvanta.conf" \
            "$case_dir/xdg-one/Orvanta/Orvanta.conf" "$case_dir/xdg-one/Orvanta.conf" \
            "$case_dir/xdg-two/Orvanta/Orvanta.conf" "$case_dir/xdg-two/Orvanta.conf"; do
            mkdir -p "$(dirname "$place")"
            if [ "$kind" = pipe ]; then
                mkfifo "$place"
            else
                # 1 GiB that reads as one long settings line: no disk space, all of it to read.
                printf '[Settings]\nPadding=' >"$place"
                truncate -s 1G "$place"
            fi
        done
        local began=$SECONDS
        run_program
        starts_normally "a $kind at every organisation-wide settings file"
        echo "# a $kind at every organisation-wide settings file: window after $((SECONDS - began)) s"
        check "a $kind at every organisation-wide settings file: the window comes within 5 s" \
            [ $((SECONDS - began)) -le 5 ]
        check "a $kind at every organisation-wide settings file: today's date is stored" \
            wait_for 5 holds_today
        local peak
        peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$last_pid/status" 2>/dev/null)
        echo "# a $kind at every organisation-wide settings file: peak memory ${peak:-?} kB"
        check "a $kind at every organisation-wide settings file: memory as usual (under 200 MB)" \
            [ "${peak:-999999999}" -lt 200000 ]
        check "a $kind at every organisation-wide settings file: stderr holds only Qt's notes" quiet_stderr
        unset XDG_CONFIG_DIRS
    done
}

# A value of a serialized Qt type is no value of ours, and Qt would build it
# as it reads the file: here a list that says it holds 2^31 texts.
case_settings_serialized_value() {
    settings_set_aside "a Duration that is a list of 2^31 texts" settings-serialized-value \
        printf '[Settings]\nDuration=@Variant(\\0\\0\\0\\v\\x80\\0\\0\\0)\n'
}

case_settings_other_groups() {
    new_case settings-other-groups
    mkdir -p "$settings_dir"
    printf '[General]\ntheme=dark\n\n[Settings]\nDuration=%s\nWindow=left\n' "$(date -d '3 days ago' +%Y-%m-%d)" >"$settings"
    cp "$settings" "$case_dir/before"
    run_program
    starts_normally "a settings file with other groups and keys"
    check "a settings file with other groups and keys: it is kept as it was" cmp -s "$settings" "$case_dir/before"
    check "a settings file with other groups and keys: no stray files" only_settings_file
}

case_settings_unreadable_date() {
    new_case settings-unreadable-date
    mkdir -p "$settings_dir"
    printf '[Settings]\nDuration=31.02.2020\n' >"$settings"
    run_program
    starts_normally "an unreadable date"
    check "an unreadable date: today's date replaces it" wait_for 5 holds_today
    check "an unreadable date: no stray files" only_settings_file
}

case_settings_read_only() {
    if ! modes_bind; then
        skip "a read-only settings folder: file modes do not bind this user here"
        return
    fi
    new_case settings-read-only
    mkdir -p "$settings_dir"
    printf '[Settings]\nDuration=garbage\n' >"$settings"
    cp "$settings" "$case_dir/before"
    chmod 500 "$settings_dir"
    run_program "$here/asuser.sh"
    starts_normally "a read-only settings folder"
    check "a read-only settings folder: the file is untouched" cmp -s "$settings" "$case_dir/before"
    check "a read-only settings folder: no stray files" only_settings_file
    check "a read-only settings folder: stderr holds only Qt's notes" quiet_stderr
}

# --- The settings store's own lock -------------------------------------------

# The store takes Orvanta.conf.lock for every write, and Qt waits for it
# without a limit. Whatever stands there, the window opens as usual, the
# settings file keeps what it held, and one line says what was done: set
# aside what is no lock file of ours, or give up the date for this run.
case_settings_lock() {
    local kind
    for kind in folder link stranger held; do
        new_case "settings-lock-$kind"
        local home=$HOME wrapper=() what keep
        if [ "$kind" = stranger ]; then
            # Left by one 'sudo orvanta': root's file, in the user's own folder.
            if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
                skip "a file of root at the settings lock's place: running as another user needs root and setpriv"
                continue
            fi
            home=$case_dir/user-$first_user
            mkdir -p "$home/config/Orvanta" "$case_dir/shared-tmp"
            chmod 1777 "$case_dir/shared-tmp"
            chown -R "$first_user:$first_user" "$home"
            settings_dir=$home/config/Orvanta
            settings=$settings_dir/Orvanta.conf
            wrapper=("$scratch/as-user" "$case_dir" "$first_user" "$case_dir/shared-tmp")
        fi
        mkdir -p "$settings_dir"
        printf '[Display]\ntheme=dark\n' >"$settings"
        [ "$kind" = stranger ] && chown "$first_user:$first_user" "$settings"
        cp "$settings" "$case_dir/before"
        local lock=$settings.lock
        case $kind in
        folder) mkdir -p "$lock/inside"; what="a folder"; keep=moved ;;
        link) ln -s "$settings_dir/nowhere" "$lock"; what="a dangling symbolic link"; keep=moved ;;
        stranger)
            printf '%s\norvanta\n%s\n' 999999 "$(hostname)" >"$lock"
            what="a file of root"; keep=moved ;;
        held)
            : >"$lock"
            touch -d '1 minute ago' "$lock"
            # One process that takes the file's lock and keeps it.
            bash -c 'exec 9<>"$1" && flock 9 && exec sleep 300' _ "$lock" &
            started+=("$!")
            wait_for 5 bash -c "! flock -n '$lock' true"
            what="a lock file another process holds"; keep=skipped ;;
        esac
        run_program "${wrapper[@]}"
        starts_normally "$what at the settings lock's place"
        if [ "$keep" = moved ]; then
            check "$what at the settings lock's place: today's date is stored" wait_for 5 holds_today
            check "$what at the settings lock's place: the other settings are kept" grep -qx "theme=dark" "$settings"
            check "$what at the settings lock's place: it is kept beside the settings" \
                bash -c "[ -e '$lock.broken' ] || [ -L '$lock.broken' ]"
            check "$what at the settings lock's place: one line on stderr says it was set aside" \
                one_line_saying "not a lock file; moved it aside to $lock.broken"
        else
            check "$what at the settings lock's place: one line on stderr says the date is not stored" \
                wait_for 5 one_line_saying "is held by another process; today's date is not stored this time"
            check "$what at the settings lock's place: the settings file is untouched" \
                cmp -s "$settings" "$case_dir/before"
        fi
        guard_holds "$what at the settings lock's place" "${wrapper[@]}"
    done
}

# --- The runtime folder and the lock -----------------------------------------

case_runtime_missing() {
    new_case runtime-missing
    run_program
    starts_normally "no runtime folder"
    check "no runtime folder: stderr holds only Qt's notes" quiet_stderr
    guard_holds "no runtime folder"
}

case_runtime_is_a_file() {
    new_case runtime-is-a-file
    echo "not a folder" >"$XDG_RUNTIME_DIR"
    run_program
    starts_normally "a runtime folder that is a file"
    check "a runtime folder that is a file: stderr holds only Qt's notes" quiet_stderr
    guard_holds "a runtime folder that is a file"
}

case_runtime_read_only() {
    if ! modes_bind; then
        skip "a read-only runtime folder: file modes do not bind this user here"
        return
    fi
    new_case runtime-read-only
    mkdir -m 500 "$XDG_RUNTIME_DIR"
    run_program "$here/asuser.sh"
    starts_normally "a read-only runtime folder"
    check "a read-only runtime folder: stderr holds only Qt's notes" quiet_stderr
    guard_holds "a read-only runtime folder" "$here/asuser.sh"
}

case_leftover_locks() {
    local leftover
    for leftover in empty garbled; do
        new_case "lock-$leftover"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        local lock=$XDG_RUNTIME_DIR/orvanta.lock
        if [ "$leftover" = empty ]; then
            : >"$lock"
        else
            printf 'garbage\n\001\002\n' >"$lock"
            cp "$lock" "$case_dir/before"
        fi
        # Left over by a copy killed while writing its lock, a while ago.
        touch -d '1 minute ago' "$lock"
        run_program
        starts_normally "a leftover $leftover lock file"
        if [ "$leftover" = garbled ]; then
            # Not a lock file: kept, not deleted.
            check "a leftover garbled lock file: one line on stderr says it was set aside" \
                one_line_saying "was a plain file, not a lock file; moved it aside to $lock.broken"
            check "a leftover garbled lock file: it is kept whole beside the lock" cmp -s "$lock.broken" "$case_dir/before"
        else
            check "a leftover empty lock file: stderr holds only Qt's notes" quiet_stderr
        fi
        guard_holds "a leftover $leftover lock file"
    done
}

# Something that is not a lock file where the lock belongs: set aside, said
# in one line, and the guard works again at once.
case_not_a_lock_file() {
    local kind what
    for kind in folder pipe link stranger; do
        new_case "lock-is-a-$kind"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        local lock=$XDG_RUNTIME_DIR/orvanta.lock
        case $kind in
        folder) mkdir -p "$lock/inside"; what="a folder" ;;
        pipe) mkfifo "$lock"; what="a named pipe" ;;
        link) ln -s "$XDG_RUNTIME_DIR/nowhere" "$lock"; what="a symbolic link" ;;
        stranger)
            if [ "$(id -u)" -ne 0 ]; then
                skip "a file of another user at the lock's place: giving a file away needs root"
                continue
            fi
            # As one 'sudo orvanta' that kept the user's runtime folder leaves it.
            printf '%s\norvanta\n%s\n' 999999 "$(hostname)" >"$lock"
            chown "$first_user:$first_user" "$lock"
            what="a file of another user" ;;
        esac
        run_program
        starts_normally "$what at the lock's place"
        check "$what at the lock's place: one line on stderr says it was set aside" \
            one_line_saying "was $what, not a lock file; moved it aside"
        check "$what at the lock's place: it is kept beside the lock" \
            bash -c "[ -e '$lock.broken' ] || [ -L '$lock.broken' ]"
        guard_holds "$what at the lock's place"
    done
}

# A folder at the lock's place while a folder with something in it already
# lies at orvanta.lock.broken: the folder goes to the next free name, and the
# guard works at once (it was off for every start while the name was taken).
case_lock_aside_name_taken() {
    new_case lock-aside-name-taken
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local lock=$XDG_RUNTIME_DIR/orvanta.lock
    mkdir -p "$lock/inside" "$lock.broken/older"
    run_program
    starts_normally "the lock's set-aside name taken"
    check "the lock's set-aside name taken: one line on stderr says where it went" \
        one_line_saying "was a folder, not a lock file; moved it aside to $lock.broken.1"
    check "the lock's set-aside name taken: both folders are kept" \
        bash -c "[ -d '$lock.broken/older' ] && [ -d '$lock.broken.1/inside' ]"
    guard_holds "the lock's set-aside name taken"
}

# A second start asks the running copy to come to the front through the
# socket beside the lock, and only a process of the same user may be asked:
# a socket there that another user's process listens on hears nothing,
# whether the file is the stranger's or was handed to us.
case_raise_socket_of_another_user() {
    # The system's Python: one of root's own may be out of the stranger's reach.
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null || [ ! -x /usr/bin/python3 ]; then
        skip "a stranger's socket beside the lock: needs root, setpriv and python3"
        return
    fi
    new_case raise-socket-of-another-user
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    run_program
    starts_normally "a stranger's socket beside the lock, the first copy"
    local socket=$XDG_RUNTIME_DIR/orvanta.socket
    check "the first copy listens beside its lock" wait_for 5 test -S "$socket"
    local handed
    for handed in no yes; do
        local den=$case_dir/stranger-$handed
        mkdir -m 777 "$den"
        # Listens as another user and writes down whatever it is told.
        setpriv --reuid="$second_user" --regid="$second_user" --clear-groups /usr/bin/python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1] + "/socket")
s.listen(8)
while True:
    c, _ = s.accept()
    with open(sys.argv[1] + "/heard", "ab") as heard:
        heard.write(b"connected\n" + c.recv(100) + b"\n")
    c.close()
' "$den" &
        started+=("$!")
        local what="a stranger's socket beside the lock (file handed to us: $handed)"
        check "$what: the stranger listens" wait_for 5 test -S "$den/socket"
        mv -f "$den/socket" "$socket"
        [ "$handed" = yes ] && chown 0:0 "$socket"
        run_program
        local second=$last_pid
        check "$what: the second start is refused" wait_window "Orvanta" 20
        local box
        box=$(windows "Orvanta" | head -n 1)
        [ -n "$box" ] && press "$box" Return
        check "$what: the second start ends" wait_for 10 is_gone "$second"
        check "$what: the stranger hears no request" bash -c "! grep -q raise '$den/heard' 2>/dev/null"
    done
}

# A relative entry in PATH names wherever the program was started from: the
# web opener is never looked up there.
case_relative_path_entry() {
    new_case relative-path-entry
    mkdir -p "$case_dir/started-here/rel/bin" "$case_dir/bin"
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$case_dir/relative-opened" \
        >"$case_dir/started-here/rel/bin/xdg-open"
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$case_dir/opened" >"$case_dir/bin/xdg-open"
    chmod 755 "$case_dir/started-here/rel/bin/xdg-open" "$case_dir/bin/xdg-open"
    (cd "$case_dir/started-here" && PATH="rel/bin:$case_dir/bin" exec "$program") \
        >>"$launch_stdout" 2>>"$launch_stderr" &
    last_pid=$!
    started+=("$last_pid")
    local pid=$last_pid
    starts_normally "a relative PATH entry"
    local main
    main=$(windows "Orvanta v1\\.0" | head -n 1)
    # Help > Online Help.
    [ -n "$main" ] && menu "$pid" "$main" alt+h o
    check "a relative PATH entry: the opener found by its full path opens the page" \
        wait_for 10 grep -q "orvanta-help.html" "$case_dir/opened"
    check "a relative PATH entry: nothing in the working folder runs" [ ! -e "$case_dir/relative-opened" ]
    check "a relative PATH entry: one line on stderr says it was ignored" \
        one_line_saying "PATH names folders that are not full paths; ignored them"
}

case_lock_of_another_program() {
    new_case lock-of-another-program
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    sleep 300 &
    started+=("$!")
    printf '%s\norvanta\n%s\n' "$!" "$(hostname)" >"$XDG_RUNTIME_DIR/orvanta.lock"
    touch -d '1 minute ago' "$XDG_RUNTIME_DIR/orvanta.lock"
    run_program
    starts_normally "a lock naming a running program that is not Orvanta"
    guard_holds "a lock naming a running program that is not Orvanta"
}

# Base folders named relative to wherever the program was started mean
# nothing fixed: the base-directory rules say to ignore them, and nothing may
# be made below the folder the program was started from.
case_relative_base_folders() {
    new_case relative-base-folders
    mkdir -p "$case_dir/started-here/config" "$case_dir/started-here/runtime"
    chmod 700 "$case_dir/started-here/runtime"
    (cd "$case_dir/started-here" && XDG_CONFIG_HOME=config XDG_RUNTIME_DIR=runtime exec "$program") \
        >>"$launch_stdout" 2>>"$launch_stderr" &
    last_pid=$!
    started+=("$last_pid")
    starts_normally "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR"
    check "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR: the settings go to ~/.config" \
        wait_for 5 grep -sqx "Duration=$(date +%Y-%m-%d)" "$HOME/.config/Orvanta/Orvanta.conf"
    check "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR: nothing is made where the program started" \
        [ -z "$(find "$case_dir/started-here" -mindepth 2)" ]
    check "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR: the lock lives in the user's own temporary folder" \
        [ -f "$TMPDIR/orvanta-$(id -u)/orvanta.lock" ]
    check "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR: one line on stderr for each" bash -c "
        [ \$(grep -c '^Orvanta: ' '$case_dir/stderr') -eq 2 ] &&
        grep -qx 'Orvanta: XDG_CONFIG_HOME is not a full path; ignored' '$case_dir/stderr' &&
        grep -qx 'Orvanta: XDG_RUNTIME_DIR is not a full path; ignored' '$case_dir/stderr'"
    local second
    (cd "$case_dir/started-here" && XDG_CONFIG_HOME=config XDG_RUNTIME_DIR=runtime exec "$program") \
        >/dev/null 2>&1 &
    second=$!
    started+=("$second")
    check "relative XDG_CONFIG_HOME and XDG_RUNTIME_DIR: a second copy is refused" wait_window "Orvanta" 20
}

# A HOME named relative to wherever the program was started: ignored like a relative
# XDG_CONFIG_HOME, with the account's own home folder in its place, and nothing is made where
# the program started. Run as an id without an account, whose home is then none at all.
case_relative_home() {
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
        skip "a relative HOME: running as another user needs root and setpriv"
        return
    fi
    new_case relative-home
    local here=$case_dir/started-here shared=$case_dir/shared-tmp
    mkdir -p "$here"
    mkdir -m 1777 "$shared"
    chown "$first_user:$first_user" "$here"
    (cd "$here" && exec setpriv --reuid="$first_user" --regid="$first_user" --clear-groups \
        env -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR HOME=relhome TMPDIR="$shared" "$program") \
        >>"$launch_stdout" 2>>"$launch_stderr" &
    last_pid=$!
    started+=("$last_pid")
    starts_normally "a relative HOME"
    sleep 1
    check "a relative HOME: nothing is made where the program started" [ -z "$(find "$here" -mindepth 1)" ]
    check "a relative HOME: one line on stderr says it was ignored" \
        one_line_saying "HOME is not a full path; ignored"
}

# A temporary folder that is not there: the user's own folder goes into
# /tmp, never to the root of the file system. Run as an id of its own, so
# that its folder in the real /tmp is the test's alone.
case_missing_temp_folder() {
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
        skip "a temporary folder that is not there: running as another user needs root and setpriv"
        return
    fi
    new_case missing-temp-folder
    local home=$case_dir/user-$third_user own=/tmp/orvanta-$third_user
    rm -rf "$own"
    mkdir -p "$home/config"
    chown -R "$third_user:$third_user" "$home"
    local wrapper=("$scratch/as-user" "$case_dir" "$third_user" "$case_dir/no-such-folder")
    run_program "${wrapper[@]}"
    starts_normally "a temporary folder that is not there"
    check "a temporary folder that is not there: the lock lives in /tmp/orvanta-<uid>" \
        bash -c "[ \"\$(stat -c '%u %a' '$own')\" = '$third_user 700' ] && [ -f '$own/orvanta.lock' ]"
    check "a temporary folder that is not there: nothing at the root" [ ! -e "/orvanta-$third_user" ]
    guard_holds "a temporary folder that is not there" "${wrapper[@]}"
    stop_started
    rm -rf "$own"
}

# --- Two users on one machine -------------------------------------------------

# Ids no account uses: the copies run as two users that exist only as numbers.
first_user=54321
second_user=54322
third_user=54323

# A script, not a function, so that the program keeps the id launch recorded.
as_user() { # uid, shared temporary folder, then the command
    "$scratch/as-user" "$case_dir" "$@"
}
cat >"$scratch/as-user" <<'SCRIPT'
#!/bin/sh
case_dir=$1 uid=$2 shared=$3
shift 3
home=$case_dir/user-$uid
exec setpriv --reuid="$uid" --regid="$uid" --clear-groups \
    env -u XDG_RUNTIME_DIR HOME="$home" XDG_CONFIG_HOME="$home/config" TMPDIR="$shared" "$@"
SCRIPT
chmod 755 "$scratch/as-user"

two_users_world() { # case name: a shared temporary folder like /tmp, a home for each user
    new_case "$1"
    shared=$case_dir/shared-tmp
    mkdir -m 1777 "$shared"
    # Where Qt would have put a runtime folder for either: taken by a third user.
    mkdir -m 700 "$shared/runtime-"
    chown "$third_user:$third_user" "$shared/runtime-"
    local uid
    for uid in "$first_user" "$second_user"; do
        mkdir -p "$case_dir/user-$uid/config"
        chown -R "$uid:$uid" "$case_dir/user-$uid"
    done
}

case_two_users() {
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
        skip "two users without a runtime folder: running as two users needs root and setpriv"
        return
    fi
    two_users_world two-users
    run_program "$scratch/as-user" "$case_dir" "$first_user" "$shared"
    local first=$last_pid
    starts_normally "two users without a runtime folder, the first"
    run_program "$scratch/as-user" "$case_dir" "$second_user" "$shared"
    local second=$last_pid
    check "two users without a runtime folder: the second user's copy opens its main window" \
        wait_for 20 has_windows "Orvanta v1.0" 2
    check "two users without a runtime folder: the second user is not refused" has_windows "Orvanta" 0
    check "two users without a runtime folder: both copies run" bash -c "kill -0 $first && kill -0 $second"
    check "two users without a runtime folder: each lock lies in a folder of its user's own" bash -c "
        [ \"\$(stat -c '%u %a %F' '$shared/orvanta-$first_user')\" = '$first_user 700 directory' ] &&
        [ \"\$(stat -c '%u %a %F' '$shared/orvanta-$second_user')\" = '$second_user 700 directory' ] &&
        [ -z \"\$(find '$shared' -maxdepth 1 -type f)\" ]"
    check "two users without a runtime folder: stderr holds only Qt's notes" quiet_stderr
    run_program "$scratch/as-user" "$case_dir" "$first_user" "$shared"
    check "two users without a runtime folder: a second copy of the first user is refused" \
        wait_window "Orvanta" 20
}

case_planted_by_another_user() {
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
        skip "a lock planted by another user: running as two users needs root and setpriv"
        return
    fi
    two_users_world planted-lock
    # The second user plants a lock in the shared folder and takes the name of
    # the first user's own folder there, open to all.
    as_user "$second_user" "$shared" sh -c "
        printf 'garbage\n' >'$shared/orvanta.lock' && touch -d '1 minute ago' '$shared/orvanta.lock' &&
        mkdir -m 777 '$shared/orvanta-$first_user' &&
        printf 'garbage\n' >'$shared/orvanta-$first_user/orvanta.lock'"
    run_program "$scratch/as-user" "$case_dir" "$first_user" "$shared"
    starts_normally "a lock planted by another user"
    check "a lock planted by another user: one line on stderr says why there is no lock" \
        one_line_saying "orvanta-$first_user belongs to another user"
    check "a lock planted by another user: the planted files are left alone" \
        bash -c "[ \"\$(stat -c %u '$shared/orvanta.lock' '$shared/orvanta-$first_user/orvanta.lock' | sort -u)\" = '$second_user' ]"
}

# --- No browser ---------------------------------------------------------------

# No xdg-open and no other way to a browser: every link says so in a message
# box with the page's address, and nothing the user typed reaches stderr.
case_no_xdg_open() {
    new_case no-xdg-open
    mkdir -p "$case_dir/bin"
    run_program env -u BROWSER PATH="$case_dir/bin"
    local pid=$last_pid
    starts_normally "no xdg-open"
    local main
    main=$(windows "Orvanta v1\\.0" | head -n 1)
    # Help > Online Help.
    [ -n "$main" ] && menu "$pid" "$main" alt+h o
    check "no xdg-open: a link says no web browser could be started" wait_window "Orvanta" 5
    check "no xdg-open: one message box" has_windows "Orvanta" 1
    local box
    box=$(windows "Orvanta" | head -n 1)
    [ -n "$box" ] && press "$box" Return
    check "no xdg-open: OK closes the message" wait_for 5 has_windows "Orvanta" 0
    # The program goes on answering: Help > About.
    [ -n "$main" ] && menu "$pid" "$main" alt+h a
    check "no xdg-open: the program answers the next command" wait_for 5 has_windows "Orvanta v1.0" 2
    check "no xdg-open: the program keeps running" is_alive "$pid"
    check "no xdg-open: the failed opening names the page" grep -q "orvanta-help.html" "$case_dir/stderr"
    check "no xdg-open: stderr holds only Qt's notes" quiet_stderr
}

# From the main window to the exit screen (File > Exit), then the referral
# form filled in by hand with what must never reach a log, and sent.
send_referral() { # pid
    local pid=$1 main exitscreen
    main=$(windows "Orvanta v1\\.0" | head -n 1)
    [ -n "$main" ] && menu "$pid" "$main" alt+f x
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Orvanta v1\\.0\$' | grep -qx '$main'"
    wait_window "Orvanta v1\\.0" 10
    exitscreen=$(windows "Orvanta v1\\.0" | head -n 1)
    [ -n "$exitscreen" ] || return 1
    focus "$exitscreen"
    # The four boxes by their place in the form (pixels at 96 dpi), then Refer A Friend Now.
    local field
    for field in "40 249 Ann Secretname" "280 249 ann.secret@example.com" \
                 "40 273 Bob Hiddenfriend" "280 273 bob.hidden@example.org"; do
        set -- $field
        xdotool mousemove --window "$exitscreen" "$1" "$2" click 1
        shift 2
        xdotool type --delay 20 "$*"
    done
    xdotool key --clearmodifiers alt+n
}

names_nothing_typed() { # file
    ! grep -Eqi 'Secretname|Hiddenfriend|secret%40|hidden%40|secret@|hidden@|taf[1-6]' "$1"
}

case_no_xdg_open_referral() {
    new_case no-xdg-open-referral
    mkdir -p "$case_dir/bin"
    run_program env -u BROWSER PATH="$case_dir/bin"
    local pid=$last_pid box
    starts_normally "a referral without xdg-open"
    send_referral "$pid"
    check "a referral without xdg-open: a message says no web browser could be started" wait_window "Orvanta" 10
    check "a referral without xdg-open: the program keeps running" is_alive "$pid"
    check "a referral without xdg-open: nothing typed reaches stderr" names_nothing_typed "$case_dir/stderr"
    check "a referral without xdg-open: the failed opening names the page" \
        grep -q "zelk-refer-a-friend.php" "$case_dir/stderr"
    check "a referral without xdg-open: stderr holds only Qt's notes" quiet_stderr
    box=$(windows "Orvanta" | head -n 1)
    [ -n "$box" ] && press "$box" Return
    check "a referral without xdg-open: OK closes the message and the exit screen stays" \
        wait_for 5 bash -c "[ \$(xdotool search --onlyvisible --name '^Orvanta\$' | wc -l) -eq 0 ] && xdotool search --onlyvisible --name '^Orvanta v1\\.0\$' >/dev/null"
}

# An opener that prints the address it is given, as xdg-open and browsers
# do, and a browser that stays on: none of it reaches the program's output,
# and the opener holds no descriptor of the program's but three on /dev/null
# (a pipe of ours held by the browser would keep whoever reads our output
# waiting until the browser ends).
case_opener_shares_no_output() {
    new_case opener-shares-no-output
    mkdir -p "$case_dir/bin"
    cat >"$case_dir/bin/xdg-open" <<SCRIPT
#!/usr/bin/env python3
import os, sys, time
found = []
for fd in sorted(os.listdir("/proc/self/fd"), key=int):
    try:
        found.append(fd + " " + os.readlink("/proc/self/fd/" + fd))
    except OSError:
        pass  # the listing's own, gone by now
open("$case_dir/opener-fds", "w").write(" ".join(found))
open("$case_dir/opener-pid", "w").write(str(os.getpid()))
open("$case_dir/opened", "a").write(" ".join(sys.argv[1:]) + "\\n")
print("opening", *sys.argv[1:], flush=True)
print("xdg-open: opening", *sys.argv[1:], file=sys.stderr, flush=True)
time.sleep(300)  # the browser, still open when the program has ended
SCRIPT
    chmod 755 "$case_dir/bin/xdg-open"
    # The program's output goes to a pipe, as under a desktop's session log.
    mkfifo "$case_dir/output"
    cat "$case_dir/output" >"$case_dir/read-output" &
    local reader=$!
    PATH="$case_dir/bin:$PATH" "$program" >"$case_dir/output" 2>&1 &
    last_pid=$!
    started+=("$last_pid")
    local pid=$last_pid
    starts_normally "an opener that prints the address"
    send_referral "$pid"
    check "an opener that prints the address: the referral reaches the opener" \
        wait_for 10 grep -sq "Secretname" "$case_dir/opened"
    wait_for 10 test -s "$case_dir/opener-pid" && started+=("$(cat "$case_dir/opener-pid")")
    check "an opener that prints the address: it has stdin, stdout and stderr on /dev/null, nothing else" \
        [ "$(cat "$case_dir/opener-fds" 2>/dev/null)" = "0 /dev/null 1 /dev/null 2 /dev/null" ]
    # Leaving ends the program; the browser stays, and our output ends with us.
    local main
    main=$(windows "Orvanta v1\\.0" | head -n 1)
    [ -n "$main" ] && press "$main" Escape
    check "an opener that prints the address: the program ends" wait_for 10 is_gone "$pid"
    check "an opener that prints the address: the program's output ends with it" wait_for 10 is_gone "$reader"
    check "an opener that prints the address: nothing it printed reaches the program's output" \
        names_nothing_typed "$case_dir/read-output"
    kill "$reader" 2>/dev/null
}

# A key held on a link: the keyboard repeats it twenty-odd times a second,
# and X11 does not always mark the repeats as such. The page opens once;
# separate presses still open it each time.
case_held_key_on_a_link() {
    new_case held-key-on-a-link
    mkdir -p "$case_dir/bin"
    printf '#!/bin/sh\necho "$*" >>"%s"\n' "$case_dir/opened" >"$case_dir/bin/xdg-open"
    chmod 755 "$case_dir/bin/xdg-open"
    PATH="$case_dir/bin:$PATH" "$program" >>"$launch_stdout" 2>>"$launch_stderr" &
    last_pid=$!
    started+=("$last_pid")
    local pid=$last_pid main exitscreen
    starts_normally "a key held on a link"
    main=$(windows "Orvanta v1\\.0" | head -n 1)
    [ -n "$main" ] && menu "$pid" "$main" alt+f x
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Orvanta v1\\.0\$' | grep -qx '$main'"
    exitscreen=$(windows "Orvanta v1\\.0" | head -n 1)
    [ -n "$exitscreen" ] && focus "$exitscreen"
    opened_times() { [ "$(cat "$case_dir/opened" 2>/dev/null | wc -l)" -eq "$1" ]; }
    local link key
    # E&xit has the keyboard: Tab goes on to the collection link, Shift+Tab
    # back to the forum check box.
    for link in "collection link:Tab:Return" "forum check box:shift+Tab:space"; do
        IFS=: read -r what move key <<<"$link"
        rm -f "$case_dir/opened"
        focus "$exitscreen"
        xdotool key --clearmodifiers "$move"
        sleep 0.3
        xdotool keydown "$key"
        sleep 2
        xdotool keyup "$key"
        sleep 1
        check "a key held on the $what: the page opens once" opened_times 1
        rm -f "$case_dir/opened"
        local i
        for i in 1 2 3; do
            xdotool key "$key"
            sleep 0.3
        done
        check "a key held on the $what: three presses open it three times" wait_for 5 opened_times 3
        # Back to E&xit for the next link.
        xdotool key --clearmodifiers "$( [ "$move" = Tab ] && echo shift+Tab || echo Tab )"
    done
}

all_cases=(
    case_settings_missing case_settings_garbage case_settings_huge case_settings_too_large
    case_settings_serialized_value case_settings_aside_name_taken case_settings_fallbacks
    case_settings_other_groups case_settings_unreadable_date case_settings_read_only case_settings_lock
    case_runtime_missing case_runtime_is_a_file case_runtime_read_only case_leftover_locks
    case_not_a_lock_file case_lock_aside_name_taken case_raise_socket_of_another_user
    case_relative_path_entry case_lock_of_another_program case_relative_base_folders case_relative_home
    case_missing_temp_folder
    case_two_users case_planted_by_another_user
    case_no_xdg_open case_no_xdg_open_referral case_opener_shares_no_output case_held_key_on_a_link
)
# FAULTS_CASES="case_two_users ..." runs only those.
for name in ${FAULTS_CASES:-${all_cases[@]}}; do
    "$name"
done
stop_started
harness_end
