#!/usr/bin/env bash
# run-benchmarks.sh <build-dir>: start-up, peak memory, reading and picture
# benchmarks of an already built tree (`make bench` builds first). Every figure
# is a ratio against a baseline measured side by side in the same run, so the
# load of the machine cancels out. Starts its own Xvfb and removes it again;
# the program runs with private settings, runtime folder and no session bus.
set -euo pipefail

build=${1:?usage: bench/run-benchmarks.sh <build-dir>}
bin=$build/bench

fail() { echo "run-benchmarks: $*" >&2; exit 1; }

for tool in hyperfine valgrind Xvfb awk; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing: run scripts/install-deps.sh"
done
for program in bench_startup bare_window bench_pictures bench_reading bench_catalogue bench_places peak_rss; do
    [ -x "$bin/$program" ] || fail "$bin/$program is not built: run 'make bench', which builds them"
done

runs=30
warmups=3
memory_runs=5

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private world: settings saying the update question was asked today, a
# runtime folder of our own for the single-instance lock, no session bus.
export XDG_RUNTIME_DIR=$work/runtime
export XDG_CONFIG_HOME=$work/config
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/Orvanta"
printf '[Settings]\nDuration=%s\n' "$(date +%Y-%m-%d)" >"$XDG_CONFIG_HOME/Orvanta/Orvanta.conf"

# Our own X server on a free display; -displayfd lets it pick the number.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
display=":$(tr -dc 0-9 <"$work/display")"

offscreen="env QT_QPA_PLATFORM=offscreen"
x11="env QT_QPA_PLATFORM=xcb DISPLAY=$display"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g ? "met" : "MISSED") }'; }

echo "== Machine"
echo "cores: $(nproc); CPU: $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "memory: $(free -h | awk '/^Mem:/ { print $2 }'); Qt: $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)"

echo
echo "== Pictures"
$offscreen "$bin/bench_pictures" || fail "the picture check failed"

echo
echo "== Start-up to the first painted frame ($runs runs after $warmups warm-ups)"
for side in bench_startup bare_window; do
    for platform in "$offscreen" "$x11"; do
        $platform "$bin/$side" || fail "$side did not start cleanly ($platform)"
    done
done
hyperfine -N --style basic --warmup "$warmups" --runs "$runs" --export-csv "$work/startup.csv" \
    -n orvanta-offscreen "$offscreen $bin/bench_startup" \
    -n bare-offscreen "$offscreen $bin/bare_window" \
    -n orvanta-xvfb "$x11 $bin/bench_startup" \
    -n bare-xvfb "$x11 $bin/bare_window" >"$work/hyperfine.log" 2>&1 \
    || { cat "$work/hyperfine.log" >&2; fail "hyperfine failed"; }
startup_median() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$work/startup.csv"; }
# User plus system time: steadier than wall time when other work shares the cores.
startup_cpu() { awk -F, -v n="$1" '$1 == n { printf "%.1f", ($5 + $6) * 1000 }' "$work/startup.csv"; }

echo "== Start-up with a 50 MB settings file of garbage, against a normal start ($runs runs)"
# Each run finds the garbage in place again (a hard link, so putting it back
# costs nothing); the program moves it aside and starts afresh. The normal side
# finds its usual file with today's date.
garbage_home=$work/config-garbage
mkdir -p "$garbage_home/Orvanta"
head -c 50M /dev/urandom >"$work/garbage.conf"
sync "$work/garbage.conf" # on disk before timing starts: no run waits for its write-back
normal_settings=$XDG_CONFIG_HOME/Orvanta/Orvanta.conf
cp "$normal_settings" "$work/normal.conf"
hyperfine -N --style basic --warmup "$warmups" --runs "$runs" --export-csv "$work/garbage.csv" \
    --prepare "cp $work/normal.conf $normal_settings" \
    --prepare "sh -c 'rm -f $garbage_home/Orvanta/Orvanta.conf.broken && ln -f $work/garbage.conf $garbage_home/Orvanta/Orvanta.conf'" \
    -n normal-settings "$x11 $bin/bench_startup" \
    -n garbage-settings "$x11 XDG_CONFIG_HOME=$garbage_home $bin/bench_startup" >"$work/hyperfine-garbage.log" 2>&1 \
    || { cat "$work/hyperfine-garbage.log" >&2; fail "hyperfine failed (garbage settings)"; }
cmp -s "$work/garbage.conf" "$garbage_home/Orvanta/Orvanta.conf.broken" \
    || fail "the garbage settings file was not kept aside whole"
garbage_median() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$work/garbage.csv"; }

echo "== Peak memory (median of $memory_runs)"
for _ in $(seq "$memory_runs"); do
    for platform in offscreen xvfb; do
        env_cmd=$offscreen; [ $platform = xvfb ] && env_cmd=$x11
        $env_cmd "$bin/peak_rss" "$bin/bench_startup" >>"$work/rss-orvanta-$platform"
        $env_cmd "$bin/peak_rss" "$bin/bare_window" >>"$work/rss-bare-$platform"
    done
done

echo "== Instruction counts (callgrind)"
# The environment goes first: valgrind does not follow env's exec.
instructions() {
    "$@" 2>&1 | awk '/Collected :/ { print $NF }'
}
callgrind="valgrind --tool=callgrind --callgrind-out-file=/dev/null"
for platform in offscreen xvfb; do
    env_cmd=$offscreen; [ $platform = xvfb ] && env_cmd=$x11
    instructions $env_cmd $callgrind "$bin/bench_startup" >"$work/ir-orvanta-$platform"
    instructions $env_cmd $callgrind "$bin/bare_window" >"$work/ir-bare-$platform"
    [ -s "$work/ir-orvanta-$platform" ] && [ -s "$work/ir-bare-$platform" ] \
        || fail "callgrind gave no instruction count ($platform)"
done

echo "== Reading instructions (callgrind, 120 readings against filling the same pages)"
for what in reading floor cusp-reading cusp-floor; do
    instructions $offscreen $callgrind --collect-atstart=no "$bin/bench_reading" --instructions=$what \
        >"$work/ir-$what"
    [ -s "$work/ir-$what" ] || fail "callgrind gave no instruction count ($what)"
done

echo "== Reading and deity browsing (Google Benchmark, median of 10 interleaved repetitions)"
$offscreen "$bin/bench_reading" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$work/reading.csv" 2>"$work/reading.log" || { cat "$work/reading.log" >&2; fail "bench_reading failed"; }
grep -q '"error' "$work/reading.csv" && fail "bench_reading reported an error: $(grep '"error' "$work/reading.csv")"
reading_median() { awk -F, -v n="\"$1_median\"" '$1 == n { printf "%.2f", $4 / 1000 }' "$work/reading.csv"; }

echo
echo "== Results (each ratio = Orvanta / baseline, measured in the same run)"
row() { printf '%-34s %12s %12s %8s %6s  %s\n' "$@"; }
row "figure" "Orvanta" "baseline" "ratio" "goal" "verdict"
for platform in offscreen xvfb; do
    ours=$(startup_median "orvanta-$platform"); bare=$(startup_median "bare-$platform")
    r=$(ratio "$ours" "$bare")
    row "start-up, $platform (median ms)" "$ours" "$bare" "$r" "1.10" "$(verdict "$r" 1.10)"
done
ours=$(garbage_median garbage-settings); bare=$(garbage_median normal-settings)
r=$(ratio "$ours" "$bare")
row "50 MB garbage settings, xvfb (ms)" "$ours" "$bare" "$r" "1.20" "$(verdict "$r" 1.20)"
for platform in offscreen xvfb; do
    ours=$(startup_cpu "orvanta-$platform"); bare=$(startup_cpu "bare-$platform")
    r=$(ratio "$ours" "$bare")
    row "start-up CPU, $platform (mean ms)" "$ours" "$bare" "$r" "-" "(user+system)"
done
for platform in offscreen xvfb; do
    ours=$(median <"$work/rss-orvanta-$platform"); bare=$(median <"$work/rss-bare-$platform")
    r=$(ratio "$ours" "$bare")
    row "peak RSS, $platform (KiB)" "$ours" "$bare" "$r" "1.10" "$(verdict "$r" 1.10)"
done
for platform in offscreen xvfb; do
    ours=$(cat "$work/ir-orvanta-$platform"); bare=$(cat "$work/ir-bare-$platform")
    r=$(ratio "$ours" "$bare")
    # The steady start-up figure: instruction counts do not change with the machine's load.
    row "start-up instructions, $platform" "$ours" "$bare" "$r" "1.12" "$(verdict "$r" 1.12)"
done
ours=$(reading_median BM_Reading); bare=$(reading_median BM_ReadingBaseline)
r=$(ratio "$ours" "$bare")
row "reading (us CPU)" "$ours" "$bare" "$r" "1.5" "$(verdict "$r" 1.5)"
# On the few dates a year when the Sun changed sign, the moment is worked out exactly.
ours=$(reading_median BM_CuspReading); bare=$(reading_median BM_CuspReadingBaseline)
r=$(ratio "$ours" "$bare")
row "reading, sign-change date (us CPU)" "$ours" "$bare" "$r" "-" "(twelve dates)"
# The steady figures: a reading's instructions against filling its labels, one date per sign.
ours=$(cat "$work/ir-reading"); bare=$(cat "$work/ir-floor")
r=$(ratio "$ours" "$bare")
row "reading instructions" "$ours" "$bare" "$r" "1.05" "$(verdict "$r" 1.05)"
ours=$(cat "$work/ir-cusp-reading"); bare=$(cat "$work/ir-cusp-floor")
r=$(ratio "$ours" "$bare")
row "reading instructions, sign change" "$ours" "$bare" "$r" "-" "(twelve dates)"
ours=$(reading_median BM_NextBack); bare=$(reading_median BM_NextBackBaseline)
r=$(ratio "$ours" "$bare")
row "Next,Next,Back,Back (us CPU)" "$ours" "$bare" "$r" "1.5" "$(verdict "$r" 1.5)"

echo
echo "== Catalogue look-ups (bench_catalogue)"
"$bin/bench_catalogue" --benchmark_min_time=0.1 2>/dev/null

echo
echo "== The place box's completions (bench_places): every keystroke of eight towns typed, side by side"
"$bin/bench_places" --benchmark_min_time=0.2 --benchmark_format=csv >"$work/places.csv" 2>/dev/null \
    || fail "bench_places failed"
# CPU time of one pass over every keystroke, in microseconds, whatever unit the row is in.
places_cpu() {
    awk -F, -v n="\"$1" 'index($1, n) == 1 {
        f = ($5 == "ms") ? 1000 : ($5 == "ns") ? 0.001 : ($5 == "s") ? 1000000 : 1
        printf "%.1f", $4 * f }' "$work/places.csv"
}
ours=$(places_cpu BM_AtlasCompletionPerKeystroke)
row "figure" "Orvanta" "baseline" "ratio" "goal" "verdict"
bare=$(places_cpu BM_LibraryQueryPerKeystroke); r=$(ratio "$ours" "$bare")
row "completions vs libgeonames (us)" "$ours" "$bare" "$r" "0.05" "$(verdict "$r" 0.05)"
bare=$(places_cpu BM_ContainsFilterPerKeystroke); r=$(ratio "$ours" "$bare")
row "completions vs old filter (us)" "$ours" "$bare" "$r" "0.5" "$(verdict "$r" 0.5)"
row "atlas built once, off-thread (us)" "$(places_cpu BM_BuildAtlas)" "-" "-" "-" "(its own thread)"
