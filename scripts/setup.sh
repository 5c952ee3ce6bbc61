#!/usr/bin/env bash
# Installs the Debian packages that building and testing PLEXA need, and only
# those that are missing (the package lists are refreshed only then).
set -euo pipefail

PACKAGES=(
  # build tools
  g++ cmake ninja-build pkg-config
  # libraries the interpreter links
  libgc-dev zlib1g-dev libedit-dev
  # test framework
  libgtest-dev
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
