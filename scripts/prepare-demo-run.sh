#!/usr/bin/env bash
# What both run commands do before they start their program: checks for a
# desktop session, installs what is needed, builds only the program and the
# school database tool, and makes the demo school database on first run,
# preselected unless another one is chosen. Usage: prepare-demo-run.sh PROGRAM
set -euo pipefail
cd "$(dirname "$0")/.."
program="$1"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "$program is a desktop program and needs a desktop session (a display)." >&2
  echo "Run this command in a terminal of your desktop session." >&2
  exit 1
fi

bash scripts/install-deps.sh
if [ ! -x "build/bin/$program" ]; then
  echo "Building $program for the first time; this takes a few minutes."
fi
# Only what the run command needs; the tests and benchmarks are left out.
bash scripts/build.sh "$program" make_school_db

# The programs' own data folder: a relative XDG_DATA_HOME counts as unset.
data_home="${XDG_DATA_HOME:-}"
case "$data_home" in
  /*) ;;
  *) data_home="$HOME/.local/share" ;;
esac
demo_dir="$data_home/Hollin"
mkdir -p "$demo_dir"
# One demo school for both programs, made with the same options whichever
# starts first. The demo accounts and their passwords are listed in the
# README; OrvanMain has no sign-in.
build/bin/make_school_db "$demo_dir/DemoSchool.mdb" --preselect --demo-appraisal \
  --educators 300 --learners 3000 \
  --account "admin:Admin#2026:3" \
  --account "appraiser:Appraise#2026:5" \
  --account "educator:Educator#2026:6"
