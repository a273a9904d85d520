#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
# Further arguments go to the game (see README.md).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
vorlin_need_packages "${VORLIN_BUILD_PACKAGES[@]}"
vorlin_build "$VORLIN_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DVORLIN_TESTS=OFF
cd "$VORLIN_ROOT"
exec "$VORLIN_ROOT/build/release/vorlin2" "$@"
