#!/usr/bin/env bash
# The main job on the shipped example: writes example.abc and
# example_instancer.abc with the project's own writer, expands scene.ass
# through kick and the Pelloran procedural (at info level, so that each
# holder prints what it did), prints the nodes by type, the source nodes that
# instances share and the time taken, and writes the expanded scene beside
# the example; then the viewport pictures of a Vantrel holder over
# example.abc (viewport_frame1.png to viewport_frame3.png) beside it.
#
# usage: run.sh [build folder]   (default: ../build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
cd "$here"

"$build/bin/WriteExampleArchive" example.abc example_instancer.abc
echo "wrote $here/example.abc: the example's geometry (crates, flag, rock, lamp, grass, sparks)"
echo "wrote $here/example_instancer.abc: the points where the crowd holder places copies of the rock"
echo

# -v 2: warnings, errors and the info lines, among them one summary line per
# holder ("[ABC] <holder>: walked ..." or "re-instanced ...").
start=$(date +%s%N)
"$build/bin/kick" -i scene.ass -l "$build/plugins" -v 2 -resave scene.expanded.ass
end=$(date +%s%N)
echo

# Every "ginstance" names its source node; a source named by several
# instances holds geometry written once and shared.
awk '
  $0 == "ginstance" { inInstance = 1; next }
  $0 == "}"         { inInstance = 0; next }
  inInstance && $1 == "node" { gsub(/"/, "", $2); uses[$2]++ }
  END {
    shared = 0
    for (s in uses) if (uses[s] > 1) shared++
    printf "shared source nodes: %d\n", shared
    for (s in uses) if (uses[s] > 1) printf "  %s: %d instances\n", s, uses[s]
  }' scene.expanded.ass

awk -v ns=$((end - start)) 'BEGIN { printf "time taken: %.3f s (kick from start to exit: loading the plug-ins and scene.ass, expanding every holder, writing the expanded scene; not the archives written before)\n", ns / 1e9 }'
echo "expanded scene: $here/scene.expanded.ass"

# What a Maya user sees of a holder over the same archive: the Vantrel
# plug-in draws it through its Viewport 2.0 override at frames 1 to 3.
"$build/bin/ViewportPictures" "$build/plugins/Vantrel.so" example.abc "$here" 1 2 3
