#!/usr/bin/env bash
# The tests read real archives and scenes from ../shared/data beside the
# checkout. Says what to do when that folder is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f ../shared/data/README.md ] || [ ! -d ../shared/data/abc ] || [ ! -d ../shared/data/ass ]; then
  echo "check-shared-data: the shared test data is missing: expected $(cd .. && pwd)/shared/data" >&2
  echo "  (README.md, abc/, ass/, gen/: archives and scenes written by other applications)." >&2
  echo "  Place the project's shared/ folder beside this checkout, so that ../shared/data exists," >&2
  echo "  then run the tests again." >&2
  exit 1
fi
