#!/usr/bin/env bash
# Builds a libFuzzer target (clang-14, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz-clang/ and runs it for the given
# seconds (default 600), seeded from the shared archives of at most 256 KiB:
#   read     any bytes opened as an archive and read whole by the archive library
#   expand   any bytes expanded as an archive by the procedural plug-in
#   draw     any bytes opened as a holder's scene and drawn offscreen
#   network  any bytes read as a material library by Tindral nodes and shaded
# The corpus each grows stays in build-fuzz-clang/<name>-corpus/ (read-corpus, ...); a
# crashing input lands in build-fuzz-clang/ as crash-*.
#   bash scripts/fuzz.sh read|expand|draw|network [seconds [libFuzzer options...]]   (-fork=N runs N at once)
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  read) target=AbcReaderFuzzer ;;
  expand) target=PelloranExpandFuzzer ;;
  draw) target=VantrelDrawFuzzer ;;
  network) target=TindralNetworkFuzzer ;;
  *) echo "usage: bash scripts/fuzz.sh read|expand|draw|network [seconds [libFuzzer options...]]" >&2; exit 2 ;;
esac
name=$1
shift
seconds=${1:-600}
shift || true
bash scripts/install-deps.sh
bash scripts/check-shared-data.sh
dir=build-fuzz-clang
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPELINE_TESTS=OFF -DPIPELINE_SANITIZE=ON \
  -DPIPELINE_FUZZ=ON -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "$target"
seeds="$dir/seeds"
mkdir -p "$dir/$name-corpus" "$seeds"
find ../shared/data/abc -name '*.abc' -size -257k -exec cp -f {} "$seeds/" \;
# Each run's files go to a folder of its own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$dir"
TMPDIR="$scratch" ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
  "./bin/$target" -max_total_time="$seconds" -max_len=262144 -rss_limit_mb=2048 -timeout=20 \
  "$@" "$name-corpus" seeds
