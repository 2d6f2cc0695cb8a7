#!/usr/bin/env bash
# The real program's command line: --help and --version answer on standard output and end,
# with no display, no lock, no setting and no question; an answer that cannot be written says so
# and fails; an option nobody knows gets the short usage and status 2; Qt's own options and other
# words are left to Qt and the program starts as ever. Without a window system (no display, one
# that cannot be reached, a platform that does not exist) one sentence and status 1, no abort.
set -u
program=${1:?usage: commandline.sh /path/to/orvanta version}
version=${2:?usage: commandline.sh /path/to/orvanta version}
source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"

harness_begin
world=$scratch/world
private_world "$world"
# A reminder that would be due: a start that asked would rewrite it.
mkdir -p "$XDG_CONFIG_HOME/Orvanta"
printf '[Settings]\nDuration=2020-01-01\n' >"$XDG_CONFIG_HOME/Orvanta/Orvanta.conf"
settings_before=$(cat "$XDG_CONFIG_HOME/Orvanta/Orvanta.conf")

# What the world holds besides the settings: nothing, before and after.
files_made() { find "$world" -mindepth 1 ! -path "$XDG_CONFIG_HOME*" | sort; }
made_before=$(files_made)

for argument in --version -v --help -h; do
    # No display of any kind, and the platform a desktop session would ask for.
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        timeout 20 "$program" "$argument" >"$scratch/out" 2>"$scratch/err"
    status=$?
    check "$argument ends with status 0 without a display" [ "$status" -eq 0 ]
    check "$argument prints nothing on standard error" [ ! -s "$scratch/err" ]
    case $argument in
    --version | -v)
        check "$argument prints the name and version alone" \
            [ "$(cat "$scratch/out")" = "Orvanta $version" ]
        ;;
    *)
        check "$argument prints a usage naming both options and Qt's" bash -c "
            head -n 1 '$scratch/out' | grep -q '^Usage: .*orvanta \[options\]\$' &&
            grep -q -- '--version' '$scratch/out' && grep -q -- '-style <name>' '$scratch/out' &&
            grep -q -- '-platform <name>' '$scratch/out'"
        ;;
    esac
    check "$argument takes no lock and leaves no file" [ "$(files_made)" = "$made_before" ]
    check "$argument asks nothing and leaves the setting alone" \
        [ "$(cat "$XDG_CONFIG_HOME/Orvanta/Orvanta.conf")" = "$settings_before" ]
done

# An answer that cannot be written (a full disk) is no answer.
for argument in --version --help; do
    env -u DISPLAY timeout 20 "$program" "$argument" >/dev/full 2>"$scratch/err"
    status=$?
    check "$argument into a full disk ends with a status other than 0" [ "$status" -ne 0 ]
    check "$argument into a full disk says so in one line on stderr" bash -c "
        [ \$(wc -l <'$scratch/err') -eq 1 ] && grep -q 'could not write' '$scratch/err'"
done

# An answer asked for on a standard output that was closed went nowhere: no answer either,
# said on stderr, and never a success.
for argument in --version --help; do
    env -u DISPLAY timeout 20 "$program" "$argument" >&- 2>"$scratch/err"
    status=$?
    check "$argument with standard output closed ends with status 1" [ "$status" -eq 1 ]
    check "$argument with standard output closed says so in one line on stderr" bash -c "
        [ \$(wc -l <'$scratch/err') -eq 1 ] && grep -q 'could not write' '$scratch/err'"
done

# Qt's options written as Qt does not read them ("-platform=bogus" was passed over in silence,
# and the program started as if nothing had been asked): the usage and status 2, at once. The
# spellings Qt reads, with one dash or two, with "=" where Qt takes it, do what Qt says.
for argument in --platform=bogus -platform=bogus --platform= --display=:99 -display=:99 \
    --qwindowgeometry=10x10 -platformtheme=none --reverse=1; do
    env QT_QPA_PLATFORM=offscreen timeout 20 "$program" "$argument" >"$scratch/out" 2>"$scratch/err"
    status=$?
    check "$argument ends with status 2 (not a start)" [ "$status" -eq 2 ]
    check "$argument says how Qt reads it, with the short usage" bash -c "
        grep -q '^Usage: .*orvanta \[options\]\$' '$scratch/err' &&
        { grep -q \"takes its value as the next argument\" '$scratch/err' ||
          grep -q \"Unexpected value after '--reverse'\" '$scratch/err'; }"
done
for spelling in "--platform bogus" "-platform bogus"; do
    no_window_system_args=($spelling)
    env -u QT_QPA_PLATFORM timeout 20 "$program" "${no_window_system_args[@]}" >"$scratch/out" 2>"$scratch/err"
    status=$?
    check "$spelling: status 1 with one sentence" bash -c "
        [ $status -eq 1 ] && [ \$(wc -l <'$scratch/err') -eq 1 ] &&
        grep -qF 'no window system platform called \"bogus\"' '$scratch/err'"
done

# An option nobody knows: the short usage on stderr, status 2, nothing started.
for argument in --bogus -fullscreen --verison; do
    env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" -style Fusion "$argument" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    check "$argument ends with status 2" [ "$status" -eq 2 ]
    check "$argument prints nothing on standard output" [ ! -s "$scratch/out" ]
    check "$argument names the option and prints the short usage on stderr" bash -c "
        grep -q \"Unknown option '\${1#-}'\|Unknown option '\${1#--}'\" '$scratch/err' &&
        grep -q '^Usage: .*orvanta \[options\]\$' '$scratch/err' && grep -q -- '--help' '$scratch/err'" \
        _ "$argument"
    check "$argument takes no lock and leaves no file" [ "$(files_made)" = "$made_before" ]
done

# Without a window system: one sentence naming what is missing, status 1, no abort (134) and no
# core file. A display that cannot be reached: an X server of this test's own, stopped.
start_x
closed_display=$DISPLAY
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
no_window_system() { # description, what the sentence names, then env arguments and the program's
    local what=$1 names=$2
    shift 2
    mkdir -p "$scratch/cores" && rm -f "$scratch/cores"/*
    (cd "$scratch/cores" && ulimit -c unlimited && env "$@" >"$scratch/out" 2>"$scratch/err")
    local status=$?
    check "$what: status 1 (not an abort)" [ "$status" -eq 1 ]
    check "$what: one line on stderr" [ "$(wc -l <"$scratch/err")" -eq 1 ]
    check "$what: it names what is missing" grep -qF "$names" "$scratch/err"
    check "$what: no core file" [ -z "$(ls -A "$scratch/cores")" ]
    check "$what: no lock is left behind" [ ! -e "$XDG_RUNTIME_DIR/orvanta.lock" ]
}
no_window_system "no display" "DISPLAY is not set" \
    -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program"
no_window_system "-display :999" "\":999\" cannot be reached" \
    -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" -display :999
no_window_system "the display of a server that has ended" "\"$closed_display\" cannot be reached" \
    -u WAYLAND_DISPLAY DISPLAY="$closed_display" QT_QPA_PLATFORM=xcb timeout 20 "$program"
no_window_system "-platform bogus" "no window system platform called \"bogus\"" \
    -u QT_QPA_PLATFORM timeout 20 "$program" -platform bogus

# Anything else is Qt's (its options, written with one dash or two, with = or apart) or a word
# that is not an option: the program starts as ever. Offscreen, a start that got as
# far as its main window holds the single-instance lock, has stored the reminder's date on a
# first start (in a build that asks), and keeps running.
rm -rf "$XDG_CONFIG_HOME/Orvanta"
export QT_QPA_PLATFORM=offscreen
launch_stderr=$scratch/started.err
launch "$program" -style Fusion --reverse -qwindowtitle -v reading.txt
check "Qt's options and a file name: the program starts" \
    wait_for 20 bash -c "[ -e '$XDG_RUNTIME_DIR/orvanta.lock' ] || [ -s '$XDG_CONFIG_HOME/Orvanta/Orvanta.conf' ]"
sleep 1
check "and keeps running" is_alive "$last_pid"
check "and says nothing of its arguments" bash -c "! grep -qi 'option' '$scratch/started.err'"
stop_started

harness_end
