#!/usr/bin/env bash
# Installs what is needed, builds, makes the demo school database on first run
# and starts OrvanMain with it preselected (unless another one is chosen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

demo_dir="${XDG_DATA_HOME:-$HOME/.local/share}/Hollin"
mkdir -p "$demo_dir"
# The same demo school as TelvoMain's, made with the same options whichever
# program starts first; its Grade 1 classes hold learners of
# several languages. The demo accounts are TelvoMain's only: OrvanMain has no
# sign-in.
build/bin/make_school_db "$demo_dir/DemoSchool.mdb" --preselect --demo-appraisal \
  --educators 300 --learners 3000 \
  --account "admin:Admin#2026:3" \
  --account "appraiser:Appraise#2026:5" \
  --account "educator:Educator#2026:6"

exec build/bin/OrvanMain
