#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs; does nothing when they are
# all there. Installing needs root (or sudo).
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config
  libimath-dev libboost-regex-dev libboost-program-options-dev libboost-filesystem-dev
  libjsoncpp-dev libpystring-dev
  libgtest-dev libgmock-dev
  clang-14 libclang-rt-14-dev
  libegl-dev libgl-dev libgl1-mesa-dri libglu1-mesa-dev libegl-mesa0
  libpng-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  SUDO=sudo
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
