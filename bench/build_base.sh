#!/usr/bin/env bash
# Builds the game and frame_bench of an older commit, for bench/compare.sh:
# the commit's sources are unpacked into DIR (git archive, no worktree), its
# data/ is replaced by a link to this checkout's data/ so both builds show the
# same pictures, and frame_bench.cpp is this checkout's, so both builds are
# measured by the same code. The build lands in DIR/build/rel.
# Usage: bench/build_base.sh REV DIR
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
REV="$1"
DIR="$2"
mkdir -p "$DIR"
if [ ! -f "$DIR/CMakeLists.txt" ]; then
    git -C "$ROOT" archive "$REV" | tar -x -C "$DIR"
fi
rm -rf "$DIR/data"
ln -s "$ROOT/data" "$DIR/data"
cp "$ROOT/bench/frame_bench.cpp" "$DIR/bench/frame_bench.cpp"
cmake -S "$DIR" -B "$DIR/build/rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLIN_ASSETS=OFF \
    -DVORLIN_TESTS=OFF -DVORLIN_BENCH=ON >/dev/null
cmake --build "$DIR/build/rel" --target vorlin2 frame_bench play_frame_bench
