#!/usr/bin/env bash
# Builds the archive reader's libFuzzer target with clang and, when asked,
# runs it seeded from the shared archives.
#   bash alembic/fuzz/build-fuzzer.sh [seconds]
# The binary lands in build-fuzz/abc_reader_fuzzer (under the project root),
# or in $FUZZ_BUILD_DIR when set.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${FUZZ_BUILD_DIR:-${root}/build-fuzz}"
cxx="${CXX_FUZZ:-clang++-14}"
mkdir -p "${out}/obj"
flags=(-std=c++17 -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
       -I"${root}/alembic" -I"${root}/alembic/tools" -I/usr/include/Imath)
# The newest header: objects older than it are rebuilt.
newest_header="$(find "${root}/alembic" -name '*.h' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2-)"
objs=()
for src in $(find "${root}/alembic/Alembic" -name '*.cpp' | sort) \
           "${root}/alembic/tools/ArchiveWalk.cpp" "${root}/alembic/fuzz/ReaderFuzzer.cpp"; do
  obj="${out}/obj/$(echo "${src#${root}/}" | tr '/' '_').o"
  if [ ! -f "${obj}" ] || [ "${src}" -nt "${obj}" ] || [ "${newest_header}" -nt "${obj}" ]; then
    "${cxx}" "${flags[@]}" -c "${src}" -o "${obj}" &
  fi
  objs+=("${obj}")
  while [ "$(jobs -r | wc -l)" -ge 6 ]; do wait -n; done
done
wait
"${cxx}" -fsanitize=fuzzer,address,undefined "${objs[@]}" -lImath-3_1 -lpthread -o "${out}/abc_reader_fuzzer"
echo "built ${out}/abc_reader_fuzzer"

if [ "${1:-}" != "" ]; then
  corpus="${out}/corpus"
  mkdir -p "${corpus}"
  "${out}/abc_reader_fuzzer" -max_total_time="$1" -max_len=65536 -rss_limit_mb=2048 \
    "${corpus}" "${root}/../shared/data/abc"
fi
