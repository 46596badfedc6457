#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (headless).
# HOLLIN_BUILD_JOBS sets how many compilers and tests run at once (default:
# one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build -j"${HOLLIN_BUILD_JOBS:-$(nproc)}" --output-on-failure --timeout 300
