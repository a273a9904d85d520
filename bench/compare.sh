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
# Run from anywhere; data/ is taken from this checkout. VORLIN_COMPARE_WINDOW_FRAMES
# shortens the window run through stage 0 (11700 frames, over 3 minutes).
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

# Window runs open an audio device (the dummy one where there is no sound
# card), so that music is decoded as in a real game.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Stage 0 under the autopilot, practice run with seed 1: its warning comes at
# frame 10653, the boss is up at 10982 and the stage is over by 12300.
STAGE0=(--stage 0 --autopilot --seed 1)
SHOT_FRAMES_STAGE=1200
SHOT_FRAMES_BOSS=11400
SPEED_FRAMES=12000
# From the title through stage 0's boss fight in a window.
WINDOW_FRAMES="${VORLIN_COMPARE_WINDOW_FRAMES:-11700}"

median() { sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
calc() { awk "BEGIN { print $* }"; }

# Runs the game; prints "wall_seconds peak_KiB cpu_seconds".
timed() {
    local bin="$1"; shift
    rm -f savedata.sav
    /usr/bin/time -f "%e %M %U %S" -o rss.txt "$bin/vorlin2" "$@" >/dev/null 2>err.txt || {
        echo "run failed: $bin/vorlin2 $*" >&2; cat err.txt >&2; exit 1; }
    read -r e m u s < rss.txt
    echo "$e $m $(calc "$u + $s")"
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

echo "== headless play speed: stage 0, autopilot, no pictures, $SPEED_FRAMES frames (start-up included)"
echo "   times real time by wall clock and by CPU time (user + system: steadier on a busy machine)"
: > speed-old.txt; : > speed-new.txt; : > cpu-old.txt; : > cpu-new.txt
for ((i = 0; i < RUNS; i++)); do
    for b in old new; do
        dir=$OLD; [ $b = new ] && dir=$NEW
        read -r s _ c < <(timed "$dir" --headless "${STAGE0[@]}" --frames $SPEED_FRAMES)
        calc "$SPEED_FRAMES / 60 / $s" >> speed-$b.txt
        calc "$SPEED_FRAMES / 60 / ($c > 0.005 ? $c : 0.005)" >> cpu-$b.txt
    done
done
so=$(median < speed-old.txt); sn=$(median < speed-new.txt)
co=$(median < cpu-old.txt); cn=$(median < cpu-new.txt)
printf "   wall: old %.0fx, new %.0fx, new/old %.2f; cpu: old %.0fx, new %.0fx, new/old %.2f (medians of %d)\n" \
    "$so" "$sn" "$(calc "$sn / $so")" "$co" "$cn" "$(calc "$cn / $co")" "$RUNS"

echo "== window: start-up to the first title frame and exit (--frames 3), wall time and peak resident"
: > up-old.txt; : > up-new.txt; : > uprss-old.txt; : > uprss-new.txt
for ((i = 0; i < RUNS; i++)); do
    for b in old new; do
        dir=$OLD; [ $b = new ] && dir=$NEW
        read -r s k _ < <(timed "$dir" --frames 3)
        calc "$s * 1000" >> up-$b.txt
        calc "$k / 1024" >> uprss-$b.txt
    done
done
printf "   old %.0f ms %.0f MiB, new %.0f ms %.0f MiB (medians of %d)\n" "$(median < up-old.txt)" \
    "$(median < uprss-old.txt)" "$(median < up-new.txt)" "$(median < uprss-new.txt)" "$RUNS"

echo "== window: title, then stage 0 under the autopilot through the boss ($WINDOW_FRAMES paced frames), peak resident"
for b in old new; do
    dir=$OLD; [ $b = new ] && dir=$NEW
    read -r s k _ < <(timed "$dir" --autopilot --seed 1 --frames $WINDOW_FRAMES)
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
