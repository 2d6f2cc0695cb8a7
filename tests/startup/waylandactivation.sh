#!/usr/bin/env bash
# Under Wayland a window may take the focus only with an activation token. A launcher asks the
# compositor for one and starts the program with it in XDG_ACTIVATION_TOKEN; when a copy is
# already running, the second start hands it over, and the running copy comes forward with it.
# On a headless sway (which offers xdg-activation, and refuses to run as root: it runs as an
# unprivileged id here), with a token asked for by the test's own small client: the running
# copy's protocol trace shows xdg_activation_v1.activate with that token, the second start's
# message comes up on top, and once it is answered the running copy has the focus. Without a
# token: no crash, no warning, the message shown.
#   waylandactivation.sh /path/to/orvanta /path/to/activation_token
set -u
program=${1:?usage: waylandactivation.sh /path/to/orvanta /path/to/activation_token}
token_client=${2:-}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
source "$(cd "$(dirname "$0")" && pwd)/../support/harness.sh"

harness_begin
missing=()
for tool in sway swaymsg wtype python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -n "$token_client" ] && [ -x "$token_client" ] \
    || missing+=("the token client (libwayland-dev, wayland-protocols)")
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
    || missing+=("Qt's Wayland back end (qt6-wayland)")
if [ ${#missing[@]} -gt 0 ]; then
    skip "Wayland activation: missing ${missing[*]}"
    harness_end
    exit 77
fi

# sway refuses root: as root, everything here runs as an id of its own.
user=$(id -u)
if [ "$user" -eq 0 ]; then
    if ! command -v setpriv >/dev/null; then
        skip "Wayland activation: running sway as another user needs setpriv"
        harness_end
        exit 77
    fi
    user=54324
fi
chmod 711 "$scratch"
home=$scratch/home
runtime=$scratch/runtime
decoy_runtime=$scratch/decoy-runtime
mkdir -p "$home/config" "$home/tmp"
mkdir -m 700 "$runtime" "$decoy_runtime"
chown -R "$user:$user" "$home" "$runtime" "$decoy_runtime"
# A script, not a function, so that a launched program keeps the id launch recorded.
runas=$scratch/run-as
cat >"$runas" <<SCRIPT
#!/bin/sh
# [VAR=value...] command...: as the test's user, in its own world
set -- env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID \\
    HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp" \\
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "\$@"
if [ "\$(id -u)" -eq 0 ]; then
    exec setpriv --reuid="$user" --regid="$user" --clear-groups "\$@"
fi
exec "\$@"
SCRIPT
chmod 755 "$runas"

cat >"$home/sway.conf" <<'CONFIG'
output HEADLESS-1 resolution 1280x800
# Grant a request that carries a valid token; the default only marks the window urgent.
focus_on_window_activation focus
CONFIG
chown "$user:$user" "$home/sway.conf"
launch "$runas" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$home/sway.conf"
sway_pid=$last_pid
wayland_socket() { compgen -G "$runtime/wayland-*[0-9]" | head -n 1; }
ipc_socket() { compgen -G "$runtime/sway-ipc.*.sock" | head -n 1; }
if ! wait_for 20 bash -c "[ -S \"\$(compgen -G '$runtime/sway-ipc.*.sock' | head -n 1)\" ]"; then
    echo "sway did not come up" >&2
    exit 1
fi
display=$(basename "$(wayland_socket)")
swaysock=$(ipc_socket)
wayland_world=(WAYLAND_DISPLAY="$display" SWAYSOCK="$swaysock" QT_QPA_PLATFORM=wayland
    XDG_SESSION_TYPE=wayland)
on_wayland() { "$runas" "${wayland_world[@]}" "$@"; }

# The process whose window sway has focused, and whether a process has a window at all.
focused_pid() {
    on_wayland swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("pid", ""))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
has_window() {
    on_wayland swaymsg -t get_tree 2>/dev/null | grep -q "\"pid\": $1,"
}
is_focused() { [ "$(focused_pid)" = "$1" ]; }

launch_stderr=$scratch/first.log
launch "$runas" "${wayland_world[@]}" WAYLAND_DEBUG=1 "$program"
first=$last_pid
check "the first copy's window comes up under sway" wait_for 20 has_window "$first"

# Another program's window takes the focus (a copy with a lock folder of its own).
launch_stderr=$scratch/decoy.log
launch "$runas" "${wayland_world[@]}" XDG_RUNTIME_DIR="$decoy_runtime" \
    WAYLAND_DISPLAY="$runtime/$display" "$program"
decoy=$last_pid
check "another window comes up and takes the focus" wait_for 20 is_focused "$decoy"

second_start() { # description, token (may be empty)
    local what=$1 token=$2 second
    launch_stderr=$scratch/second-$3.log
    if [ -n "$token" ]; then
        launch "$runas" "${wayland_world[@]}" XDG_ACTIVATION_TOKEN="$token" "$program"
    else
        launch "$runas" "${wayland_world[@]}" "$program"
    fi
    second=$last_pid
    check "$what: the second start's message comes up" wait_for 20 has_window "$second"
    check "$what: the message has the focus, on top" wait_for 10 is_focused "$second"
    on_wayland wtype -s 800 -k Return
    check "$what: OK ends the second start" wait_for 10 is_gone "$second"
    check "$what: with status 0" [ "$(exit_status "$second")" -eq 0 ]
    check "$what: the first copy keeps running" is_alive "$first"
}

# A launcher's token: the running copy spends it on its window, and ends up with the focus.
token=$(on_wayland "$token_client" net.zelkworks.Orvanta)
check "the compositor gives the launcher a token" [ -n "$token" ]
second_start "with the launcher's token" "$token" token
check "with the launcher's token: the running copy activates its window with it" \
    grep -qF "xdg_activation_v1@" "$scratch/first.log"
check "with the launcher's token: the request carries that very token" \
    grep -qF ".activate(\"$token\"" "$scratch/first.log"
check "with the launcher's token: the running copy has the focus afterwards" \
    wait_for 10 is_focused "$first"
check "with the launcher's token: the second start spent none of it itself" \
    bash -c "! grep -qi 'activation\|warning' '$scratch/second-token.log'"

# Without one: the message, and nothing else to say.
on_wayland swaymsg "[pid=$decoy] focus" >/dev/null 2>&1
wait_for 10 is_focused "$decoy"
second_start "without a token" "" none
check "without a token: no warning" bash -c "! grep -qi 'warning\|critical' '$scratch/second-none.log'"

[ "$failed" -ne 0 ] && sed 's/^/    sway: /' "$scratch/sway.log" | tail -n 20
kill "$sway_pid" 2>/dev/null
harness_end
