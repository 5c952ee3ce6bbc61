#!/usr/bin/env bash
# Installs the Debian packages that building and testing PLEXA need, and only
# those that are missing (the package lists are refreshed only then).
set -euo pipefail

PACKAGES=(
  # build tools
  g++ cmake ninja-build pkg-config
  # libraries the interpreter links
  libgc-dev zlib1g-dev libedit-dev
  libcurl4-openssl-dev libssl-dev        # network schemes, TLS for mail
  libffi-dev                             # foreign functions
  libstb-dev                             # image decoding
  libgtk-3-dev libsdl2-dev               # View windows, sound
  # test framework and test peers
  libgtest-dev
  xvfb xauth xdotool                     # GUI tests under a virtual display
  tmux                                   # console tests on a terminal
  man-db                                 # checking the man page
  imagemagick pngcheck python3-cairo python3-tk fonts-liberation2
  vsftpd python3-pyftpdlib dovecot-pop3d dovecot-imapd python3-aiosmtpd openssl
  # benchmarks and fuzzing
  lua5.4 hyperfine clang libclang-rt-14-dev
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
