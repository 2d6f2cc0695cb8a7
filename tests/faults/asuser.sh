#!/usr/bin/env bash
# Runs a command so that file modes bind it. Root ignores them; in a user
# namespace of its own the same process keeps its files but loses that
# privilege. Where no such namespace can be made, the command runs as it is
# and its read-only cases say they were skipped.
if [ "$(id -u)" -eq 0 ] && unshare -U true 2>/dev/null; then
    exec unshare -U "$@"
fi
exec "$@"
