#!/usr/bin/env bash
# Installs what is needed, builds the program and the school database tool,
# makes the demo school database on first run and starts OrvanMain with it
# preselected (unless another one is chosen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/prepare-demo-run.sh OrvanMain
exec build/bin/OrvanMain
