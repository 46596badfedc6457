#!/usr/bin/env bash
# Installs what is needed, builds the program and the school database tool,
# makes a demo school database on first run and starts TelvoMain with it
# preselected (unless another one is chosen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/prepare-demo-run.sh TelvoMain
exec build/bin/TelvoMain
