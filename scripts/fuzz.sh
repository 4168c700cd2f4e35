#!/usr/bin/env bash
# Builds a libFuzzer target (clang-14, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz-clang/ and runs it for the given
# seconds (default 600), seeded from the shared archives of at most 256 KiB:
#   read     any bytes opened as an archive and read whole by the archive library
#   expand   any bytes expanded as an archive by the procedural plug-in
#   overrides  any bytes as a holder's override document and texts over the
#            shared reference archive, seeded from override documents
#   draw     any bytes opened as a holder's scene and drawn offscreen
#   network  any bytes read as a material library by Tindral nodes and shaded
# The corpus each grows stays in build-fuzz-clang/<name>-corpus/ (read-corpus, ...); a
# crashing input lands in build-fuzz-clang/ as crash-*.
#   bash scripts/fuzz.sh read|expand|overrides|draw|network [seconds [libFuzzer options...]]   (-fork=N runs N at once)
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  read) target=AbcReaderFuzzer ;;
  expand) target=PelloranExpandFuzzer ;;
  overrides) target=PelloranOverridesFuzzer ;;
  draw) target=VantrelDrawFuzzer ;;
  network) target=TindralNetworkFuzzer ;;
  *) echo "usage: bash scripts/fuzz.sh read|expand|overrides|draw|network [seconds [libFuzzer options...]]" >&2; exit 2 ;;
esac
name=$1
shift
seconds=${1:-600}
shift || true
bash scripts/install-deps.sh
bash scripts/check-shared-data.sh
dir=build-fuzz-clang
mkdir -p "$dir"
# Runs of several targets may start together. They share the plug-ins of
# one build, so one builds at a time: a second build then finds them up to
# date, where two at once would link a plug-in under a running fuzzer.
exec 9>"$dir/.build-lock"
flock 9
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPELINE_TESTS=OFF -DPIPELINE_SANITIZE=ON \
  -DPIPELINE_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "$target"
flock -u 9
exec 9>&-
mkdir -p "$dir/$name-corpus"
if [ "$name" = overrides ]; then
  seeds="$dir/override-seeds"
  mkdir -p "$seeds"
  cp -f examples/example_looks.json "$seeds/"
  # Every part of a document, aimed at the reference archive's objects.
  cat > "$seeds/every-part.json" <<'JSON'
{
  // comments are allowed
  "namespace": "look",
  "shadersAttribute": "look",
  "shaders": {"metal": ["/root/geo"], "cloth": ["*Shape*"], "chrome": ["hero"]},
  "displacement": {"metal": ["/root/subdShape"]},
  "attributes": {
    "/root/geo/cubeShape": {"subdiv_iterations": 2, "matte": true, "opaque": false},
    "/root/deform": {"visibility": 0},
    "*hair*": {"min_pixel_width": 0.5, "mode": "thick"},
    "/root/particleShape": {"radius_multiplier": 2, "velocity_multiplier": 0.5}
  },
  "layers": {
    "beauty": {
      "removeShaders": true,
      "removeDisplacements": false,
      "removeProperties": false,
      "shaders": {"chrome": ["/root/geo/cubeShape/top"]},
      "displacements": {"cloth": ["/root"]},
      "properties": {"/root": {"matte": false}}
    }
  }
}
JSON
else
  seeds="$dir/seeds"
  mkdir -p "$seeds"
  find ../shared/data/abc -name '*.abc' -size -257k -exec cp -f {} "$seeds/" \;
fi
# Each run's files go to a folder of its own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$dir"
TMPDIR="$scratch" ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
  "./bin/$target" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 -timeout=20 \
  "$@" "$name-corpus" "${seeds#$dir/}"
