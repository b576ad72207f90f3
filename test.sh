#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal build and in an
# address+undefined sanitizer build. Tests are headless (dummy SDL drivers). Then the fuzz
# targets of the saved-game and settings readers run for about a minute each (clang).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON
echo "== fuzz targets =="
cmake -S savekeep/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "$jobs"
fuzz() {
  local target=$1
  shift
  # New finds go to the first folder; the seeds are saves the game wrote.
  mkdir -p "build-fuzz/found-$target"
  "build-fuzz/${target}_fuzz" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "build-fuzz/found-$target" "$@"
}
fuzz load_game savekeep/fuzz/corpus/load_game savekeep/testdata/revisions
fuzz load_settings savekeep/fuzz/corpus/load_settings
