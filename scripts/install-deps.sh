#!/usr/bin/env bash
# Installs what building, testing and running the programs needs, from
# Debian's packages. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  binutils  # nm and c++filt: the layering checks read the libraries' symbols
  qt6-base-dev libqt6printsupport6 libcups2-dev
  libsqlite3-dev sqlite3 libsodium-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 python3-xlrd poppler-utils
  fonts-liberation
  xvfb xauth qt6-qpa-plugins
  cups cups-client  # the print tests run a print service of their own
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
