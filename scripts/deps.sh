#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need.
# Idempotent: asks apt only for what is missing, and updates the package lists
# only then.
set -euo pipefail

packages=(
  cmake make g++ clang libclang-rt-14-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth fonts-wine fonts-liberation imagemagick zip nsis
  libcli11-dev nlohmann-json3-dev
  librsvg2-bin libxml2-utils fonts-liberation weasyprint poppler-utils
  dpkg-dev lintian bash-completion p7zip-full python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
