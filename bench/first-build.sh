#!/bin/bash
# The first build of a fresh clone, as 'make run' does it (a plain configure, then the program
# alone), with the program's sources compiled in batches (ORVANTA_UNITY_BUILD=ON, the default)
# and one by one (OFF), side by side in one run, each in a clone of its own and without ccache.
#   bench/first-build.sh [rounds]     (from the top of a git checkout; clones its HEAD)
set -euo pipefail

rounds=${1:-1}
source=$(git rev-parse --show-toplevel)
work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-first-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# seconds, steps and warnings of one first build
first_build() {
    local unity=$1 clone="$work/clone-$1"
    rm -rf "$clone"
    git clone --quiet "$source" "$clone"
    local start end
    start=$(date +%s.%N)
    CCACHE_DISABLE=1 cmake -S "$clone" -B "$clone/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER= \
        -DORVANTA_UNITY_BUILD="$unity" >/dev/null
    local steps
    steps=$(ninja -C "$clone/build" -n orvanta | tail -n 1 | sed 's|^\[[0-9]*/\([0-9]*\)\].*|\1|')
    CCACHE_DISABLE=1 cmake --build "$clone/build" --target orvanta >"$work/log-$unity" 2>&1
    end=$(date +%s.%N)
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }') $steps $(grep -c 'warning:' "$work/log-$unity" || true)"
    rm -rf "$clone"
}

echo "== First build of a fresh clone (configure + the program alone, no ccache, load $(cut -d' ' -f1 /proc/loadavg))"
printf '%-8s %-12s %-8s %-8s %s\n' round batches seconds steps warnings
on_total=0; off_total=0
for round in $(seq "$rounds"); do
    # Interleaved, so that both see the same machine.
    for unity in OFF ON; do
        read -r seconds steps warnings < <(first_build "$unity")
        printf '%-8s %-12s %-8s %-8s %s\n' "$round" "$unity" "$seconds" "$steps" "$warnings"
        if [ "$unity" = ON ]; then
            on_total=$(awk -v a="$on_total" -v b="$seconds" 'BEGIN { print a + b }')
        else
            off_total=$(awk -v a="$off_total" -v b="$seconds" 'BEGIN { print a + b }')
        fi
    done
done
echo "batched / one by one: $(awk -v a="$on_total" -v b="$off_total" 'BEGIN { printf "%.2f", a / b }') (kept while it is 0.67 or less)"
