#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for the tests (with sudo unless
# run as root), then builds and runs every test: the dev workflow, the
# sanitize one, the build with libc++, the Windows build under Wine and the
# web page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake make g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev libboost-graph-dev
          liblemon-dev valgrind python3 clang-format clang-tidy-14 groff-base dpkg-dev lintian
          pkg-config git devscripts graphviz googletest libc++-14-dev libc++abi-14-dev
          g++-mingw-w64-x86-64-posix wine wine64 emscripten node-acorn chromium nodejs)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
# Some builds of Node.js bring npm along; Debian's is a package of its own.
command -v npm >/dev/null 2>&1 || missing+=(npm)
# The oracle test needs NetworkX in the interpreter it runs.
if ! python3 -c 'import networkx' >/dev/null 2>&1; then
  dpkg -s python3-networkx >/dev/null 2>&1 || missing+=(python3-networkx)
  export VARNEL_PYTHON=/usr/bin/python3
fi
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

for workflow in dev sanitize libcxx windows web; do
  cmake --workflow --preset "$workflow"
done
