#!/usr/bin/env bash
# Installs what is needed, builds the program and the school database tool,
# makes a demo school database on first run and starts TelvoMain with it
# preselected (unless another one is chosen).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "TelvoMain is a desktop program and needs a desktop session (a display)." >&2
  echo "Run this command in a terminal of your desktop session." >&2
  exit 1
fi

bash scripts/install-deps.sh
if [ ! -x build/bin/TelvoMain ]; then
  echo "Building TelvoMain for the first time; this takes a few minutes."
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what this command runs: the program (with its template database) and
# the school database tool; the tests and benchmarks are left out.
cmake --build build -j"$(nproc)" --target TelvoMain make_school_db

demo_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Hollin"
mkdir -p "$demo_dir"
# The demo accounts and their passwords are listed in the README.
build/bin/make_school_db "$demo_dir/DemoSchool.mdb" --preselect --demo-appraisal \
  --educators 300 --learners 3000 \
  --account "admin:Admin#2026:3" \
  --account "appraiser:Appraise#2026:5" \
  --account "educator:Educator#2026:6"

exec build/bin/TelvoMain
