#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three ways, each
# in a folder of its own (never build/, which holds the Release build of the
# main job):
#   build-test/        g++ with AddressSanitizer and UndefinedBehaviorSanitizer: every test
#   build-test-clang/  clang-14: every test, so no code rests on one compiler's reading of the standard
#   build-test-tsan/   g++ with ThreadSanitizer: the tests of parallel expansion and of the stand-ins' threads
# Set TEST_BUILDS to a subset ("asan clang tsan") to run fewer. A test that
# failed only because LeakSanitizer's tracer died at exit runs once more.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-shared-data.sh
JOBS=${JOBS:-$(nproc)}
TEST_BUILDS=${TEST_BUILDS:-"asan clang tsan"}
# Tests run under ThreadSanitizer: names carrying one of these words.
TSAN_TESTS='Parallel|Concurren|Thread'

configure_and_build() {   # folder, then cmake options
  local dir=$1; shift
  echo "== configure and build $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPELINE_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# True when tests failed and every one of them failed only because
# LeakSanitizer's own tracer died at the exit check ("Tracer caught signal"):
# the sanitizer's fault, seen now and then in processes that loaded the GL
# driver, after the test itself had passed.
only_tracer_faults() {   # a ctest LastTest.log
  awk '
    /^[0-9]+\/[0-9]+ Test: / { tracer = 0 }
    /Tracer caught signal/ { tracer = 1 }
    /^Test Failed\./ { failed++; if (!tracer) other = 1 }
    END { exit (failed > 0 && !other) ? 0 : 1 }' "$1"
}

run_ctest() {   # folder, then ctest options
  local dir=$1; shift
  echo "== run the tests of $dir"
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 900 "$@" || status=$?
  # A skipped test says why.
  local log="$dir/Testing/Temporary/LastTest.log"
  if [ -f "$log" ] && grep -q ": Skipped$" "$log"; then
    echo "-- skipped tests and their reasons:"
    awk '/: Skipped$/ { where = $1; getline reason; printf "   %s %s\n", where, reason }' "$log" | sort -u
  fi
  # Tests that failed through the sanitizer's tracer alone run once more;
  # any other failure, or the same fault again, fails the build.
  if [ $status -ne 0 ] && [ -f "$log" ] && only_tracer_faults "$log"; then
    echo "-- these tests failed only because LeakSanitizer's tracer died at exit; running them once more:"
    sed 's/^[0-9]*:/   /' "$dir/Testing/Temporary/LastTestsFailed.log"
    status=0
    ctest --test-dir "$dir" --output-on-failure --timeout 900 --rerun-failed || status=$?
  fi
  return $status
}

for build in $TEST_BUILDS; do
  case $build in
    asan)
      configure_and_build build-test -DPIPELINE_SANITIZE=ON -DPIPELINE_THREAD_SANITIZE=OFF \
        -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
      ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0} \
      UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
        run_ctest build-test
      ;;
    clang)
      configure_and_build build-test-clang -DPIPELINE_SANITIZE=OFF -DPIPELINE_THREAD_SANITIZE=OFF \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
      run_ctest build-test-clang
      ;;
    tsan)
      configure_and_build build-test-tsan -DPIPELINE_SANITIZE=OFF -DPIPELINE_THREAD_SANITIZE=ON \
        -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
      TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1} suppressions=$PWD/scripts/tsan.supp" \
        run_ctest build-test-tsan -R "$TSAN_TESTS"
      ;;
    *) echo "test.sh: unknown build '$build' in TEST_BUILDS (asan, clang, tsan)" >&2; exit 2 ;;
  esac
done
echo "== all test builds passed: $TEST_BUILDS"
