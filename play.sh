#!/usr/bin/env bash
# Installs what is missing, builds the optimised game, makes the placeholder content and runs it.
set -euo pipefail
cd "$(dirname "$0")"
BUILD=build/release
GAME_DIR=build/game
# A first run compiles the whole game and draws every placeholder picture: say so before the
# compiler's lines fill the screen.
if [ ! -x "$BUILD/duskhollow" ] || [ ! -f "$GAME_DIR/.generated" ]; then
  echo "play.sh: the first run installs what is missing, builds the game and makes its placeholder" \
    "content: about ten minutes on two cores (less with more); later runs rebuild only what changed."
fi
bash tools/install-deps.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DDUSK_TESTS=OFF -DDUSK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
# The content is made again only when it is missing or older than the manifest or the generator;
# the generator keeps existing settings and save files.
STAMP="$GAME_DIR/.generated"
if [ ! -f "$STAMP" ] || [ "$BUILD/gen_content" -nt "$STAMP" ] ||
   [ -n "$(find tools/content -newer "$STAMP" -print -quit)" ]; then
  mkdir -p "$GAME_DIR"
  "$BUILD/gen_content" tools/content "$GAME_DIR"
  touch "$STAMP"
fi
cd "$GAME_DIR"
# The game says itself what went wrong; the status is shown too, and passed on.
status=0
"../release/duskhollow" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "play.sh: the game ended with status $status" >&2
fi
exit "$status"
