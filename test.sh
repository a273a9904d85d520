#!/usr/bin/env bash
# Builds everything and runs every test: the Release build (which also
# generates data/), the sanitizer build (ASan + UBSan), and short fuzz runs.
# Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
vorlin_need_packages "${VORLIN_BUILD_PACKAGES[@]}" "${VORLIN_TEST_PACKAGES[@]}"
cd "$VORLIN_ROOT"
jobs=$(nproc)
# The compiler cache sees paths relative to this checkout (debug info too), so
# a fresh clone in another folder reuses what an earlier clone compiled.
export CCACHE_BASEDIR="$VORLIN_ROOT"
prefix_map="-fdebug-prefix-map=$VORLIN_ROOT=."

echo "== Release build and tests"
vorlin_build build/test-release -DCMAKE_BUILD_TYPE=Release -DVORLIN_BENCH=ON
ctest --test-dir build/test-release --output-on-failure -j "$jobs"

echo "== Sanitizer build (ASan + UBSan) and tests"
vorlin_build build/test-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1 $prefix_map" \
    -DVORLIN_SANITIZE=ON -DVORLIN_ASSETS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/test-asan --output-on-failure -j "$jobs"

echo "== Fuzz targets (short runs)"
if [ -n "$(ls fuzz/*_fuzz.cpp 2>/dev/null)" ]; then
    CC=clang CXX=clang++ vorlin_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIN_FUZZ=ON \
        "-DCMAKE_CXX_FLAGS=$prefix_map" \
        -DVORLIN_TESTS=OFF -DVORLIN_ASSETS=OFF
    for src in fuzz/*_fuzz.cpp; do
        name=$(basename "$src" .cpp)
        corpus="build/fuzz/corpus-$name"
        mkdir -p "$corpus"
        # Seeds: the kept corpus of earlier long runs, the test fixtures and
        # the game's own stage files.
        args=("$corpus")
        [ -d "fuzz/corpus/$name" ] && args+=("fuzz/corpus/$name")
        args+=(tests/fixtures data/map)
        echo "-- $name"
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "build/fuzz/fuzz/$name" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=1 "${args[@]}" 2>&1 | tail -n 3
        [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
    done
fi
echo "All tests passed."
