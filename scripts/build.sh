#!/usr/bin/env bash
# Configures and builds into build/ (programs in build/bin): every target, or
# only those named. Usage: build.sh [TARGET...]
# HOLLIN_BUILD_JOBS sets how many compilers run at once (default: one per
# processor); fewer leave room on a busy machine and need less memory.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${HOLLIN_BUILD_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "HOLLIN_BUILD_JOBS must be a whole number from 1 up, not \"$jobs\"." >&2
  exit 2
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLIN_WARNINGS_AS_ERRORS=ON >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"$jobs" --target "$@"
else
  cmake --build build -j"$jobs"
fi
