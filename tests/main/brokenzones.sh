#!/bin/sh
# Runs the hour dialog's test of broken zone files in a mount namespace of its own, where
# Europe/London is cut short and Europe/Paris and zone.tab are named pipes that never answer.
# Needs root (or a user namespace that may mount); skipped (77) where neither is to be had.
set -eu
test_program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 100 /usr/share/zoneinfo/Europe/London > "$work/London"
mkfifo "$work/Paris" "$work/zone.tab"
exec unshare --mount --map-root-user --propagation private sh -c '
    mount --bind "$1/London" /usr/share/zoneinfo/Europe/London &&
    mount --bind "$1/Paris" /usr/share/zoneinfo/Europe/Paris &&
    mount --bind "$1/zone.tab" /usr/share/zoneinfo/zone.tab || exit 77
    ORVANTA_BROKEN_ZONES=1 exec "$2" anUnreadableZoneIsRefused
' sh "$work" "$test_program" || exit $?
