#!/usr/bin/env bash
# Installs what is missing, builds the optimised game, makes the placeholder content and runs it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DDUSK_TESTS=OFF -DDUSK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
GAME_DIR=build/game
mkdir -p "$GAME_DIR"
if [ -x "$BUILD/gen_content" ]; then
  "$BUILD/gen_content" tools/manifest "$GAME_DIR"
fi
cd "$GAME_DIR"
exec "../release/duskhollow" "$@"
