#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
# The player's saves and settings live outside the build, so a clean build never touches them.
folder="${XDG_DATA_HOME:-$HOME/.local/share}/tidewrack2"
mkdir -p "$folder"
exec build/main/tidewrack2 "$folder"
