#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
BUILD=build/test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DDUSK_SANITIZE=ON -DDUSK_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The tests read their settings from the environment that CTest passes down.
export DUSK_SOURCE_DIR="$PWD"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
