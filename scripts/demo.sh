#!/usr/bin/env bash
# Installs what is missing, builds a Release tree into build/ with only what
# the main job needs (no tests, no sanitizers), and runs the main job on the
# shipped example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
JOBS=${JOBS:-$(nproc)}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPIPELINE_TESTS=OFF -DPIPELINE_SANITIZE=OFF \
  -DPIPELINE_THREAD_SANITIZE=OFF >/dev/null
cmake --build build -j "$JOBS"
bash examples/run.sh build
