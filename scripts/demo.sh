#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the shipped example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build >/dev/null
cmake --build build -j "$JOBS"
bash examples/run.sh build
