#!/usr/bin/env bash
# Side-by-side measurements of two builds of the game on the same data/:
# screenshots compared byte for byte, headless play speed, start-up and
# resident memory in a real window (under Xvfb when there is no display), and
# frame_bench of both builds when they have it. Runs are interleaved (old, new,
# old, new, ...) and medians are reported, since timings on a shared machine
# vary from run to run.
#
# Usage: bench/compare.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS]
#   bench/build_base.sh REV DIR builds an older commit's game for OLD_BUILD_DIR.
# Run from anywhere; data/ is taken from this checkout.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OLD="$(cd "$1" && pwd)"
NEW="$(cd "$2" && pwd)"
RUNS="${3:-5}"

if [ -z "${DISPLAY:-}" ] && [ -z "${VORLIN_COMPARE_INNER:-}" ]; then
    export VORLIN_COMPARE_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

# Each run works in a scratch directory with data/ linked in, so no save file
# lands in the checkout and both builds start from the same (absent) save.
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
ln -s "$ROOT/data" "$WORK/data"
cd "$WORK"

# Stage 0 under the autopilot: its first minute, and the boss (its warning
# comes at frame 3410 of the practice run with seed 1; the boss is up by 3900).
STAGE0=(--stage 0 --autopilot --seed 1)
SHOT_FRAMES_STAGE=1200
SHOT_FRAMES_BOSS=4300
SPEED_FRAMES=6000

median() { sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
calc() { awk "BEGIN { print $* }"; }

# Runs the game; prints "seconds peak_KiB".
timed() {
    local bin="$1"; shift
    rm -f savedata.sav
    local t0 t1
    t0=$(date +%s.%N)
    /usr/bin/time -f "%M" -o rss.txt "$bin/vorlin2" "$@" >/dev/null 2>err.txt || {
        echo "run failed: $bin/vorlin2 $*" >&2; cat err.txt >&2; exit 1; }
    t1=$(date +%s.%N)
    echo "$(calc "$t1 - $t0") $(cat rss.txt)"
}

echo "== load: $(uptime)"
echo "== old: $OLD"
echo "== new: $NEW"

echo "== screenshots (headless, software renderer), byte for byte"
same=0
for what in title stage0 boss; do
    case $what in
    title) args=(--frames 60) ;;
    stage0) args=("${STAGE0[@]}" --frames $SHOT_FRAMES_STAGE) ;;
    boss) args=("${STAGE0[@]}" --frames $SHOT_FRAMES_BOSS) ;;
    esac
    for b in old new; do
        dir=$OLD; [ $b = new ] && dir=$NEW
        rm -f savedata.sav
        "$dir/vorlin2" --headless "${args[@]}" --screenshot "$WORK/$what-$b.png" >/dev/null 2>&1
    done
    if cmp -s "$what-old.png" "$what-new.png"; then
        echo "   $what: identical"
    else
        echo "   $what: DIFFERENT"; same=1
        mkdir -p "$ROOT/build/compare" && cp "$what-old.png" "$what-new.png" "$ROOT/build/compare/"
    fi
done

echo "== headless play speed: stage 0, autopilot, no pictures, $SPEED_FRAMES frames"
: > speed-old.txt; : > speed-new.txt
for ((i = 0; i < RUNS; i++)); do
    for b in old new; do
        dir=$OLD; [ $b = new ] && dir=$NEW
        read -r s _ < <(timed "$dir" --headless "${STAGE0[@]}" --frames $SPEED_FRAMES)
        calc "$SPEED_FRAMES / 60 / $s" >> speed-$b.txt
    done
done
so=$(median < speed-old.txt); sn=$(median < speed-new.txt)
printf "   old %.0fx real time, new %.0fx (median of %d), new/old %.2f\n" "$so" "$sn" "$RUNS" "$(calc "$sn / $so")"

echo "== window: start-up to the first title frame and exit (--frames 3), wall time and peak resident"
: > up-old.txt; : > up-new.txt; : > uprss-old.txt; : > uprss-new.txt
for ((i = 0; i < RUNS; i++)); do
    for b in old new; do
        dir=$OLD; [ $b = new ] && dir=$NEW
        read -r s k < <(timed "$dir" --frames 3)
        calc "$s * 1000" >> up-$b.txt
        calc "$k / 1024" >> uprss-$b.txt
    done
done
printf "   old %.0f ms %.0f MiB, new %.0f ms %.0f MiB (medians of %d)\n" "$(median < up-old.txt)" \
    "$(median < uprss-old.txt)" "$(median < up-new.txt)" "$(median < uprss-new.txt)" "$RUNS"

echo "== window: title, then stage 0 under the autopilot through the boss (4200 paced frames), peak resident"
for b in old new; do
    dir=$OLD; [ $b = new ] && dir=$NEW
    read -r s k < <(timed "$dir" --autopilot --seed 1 --frames 4200)
    printf "   %s: %.0f MiB peak, %.1f s\n" $b "$(calc "$k / 1024")" "$s"
done

for b in old new; do
    dir=$OLD; [ $b = new ] && dir=$NEW
    if [ -x "$dir/bench/frame_bench" ]; then
        echo "== frame_bench, $b build"
        (cd "$ROOT" && "$dir/bench/frame_bench" --benchmark_counters_tabular=true 2>/dev/null | grep -E "^BM_|^Benchmark|^-" || true)
    fi
done
exit $same
