#!/usr/bin/env bash
# The main job on the shipped example: kick expands the example scene and
# writes the expanded scene beside it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
"$build/bin/kick" -i "$here/scene.ass" -l "$build/plugins" -resave "$here/scene.expanded.ass"
