#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# With --fuzz: also clang and its libFuzzer runtime, which only the fuzz targets need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libasound2-dev nlohmann-json3-dev libstb-dev
  libgl-dev libegl-dev libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q || echo "apt-get update failed; trying the install anyway"
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
