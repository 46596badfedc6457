#!/usr/bin/env bash
# Installs what is needed, builds, makes a demo school database on first run
# and starts TelvoMain with it preselected (unless another one is chosen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

demo_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Hollin"
mkdir -p "$demo_dir"
# The demo accounts and their passwords are listed in the README.
build/bin/make_school_db "$demo_dir/DemoSchool.mdb" --preselect --demo-appraisal \
  --educators 300 --learners 3000 \
  --account "admin:Admin#2026:3" \
  --account "appraiser:Appraise#2026:5" \
  --account "educator:Educator#2026:6"

exec build/bin/TelvoMain
