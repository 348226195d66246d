#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for the tests (with sudo unless
# run as root), checks that every program the workflows look for is there,
# then builds and runs every test: the dev workflow, the sanitize one, the
# build with libc++, the Windows build under Wine and the web page in
# headless Chromium and Firefox.
set -euo pipefail
cd "$(dirname "$0")/.."
me=tests/setup_and_test.sh

# Each program a workflow finds, beside the Debian package that brings it.
# tests/SetupListsEveryProgram.cmake fails when a build file finds a
# program this table lacks.
programs=(
  cmake:cmake make:make g++:g++ clang++:clang git:git gzip:gzip file:file python3:python3
  pkg-config:pkg-config groff:groff-base dpkg-shlibdeps:dpkg-dev lintian:lintian
  hardening-check:devscripts valgrind:valgrind clang-format:clang-format
  clang-tidy-14:clang-tidy-14 doxygen:doxygen dot:graphviz
  x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix wine:wine wine64:wine64 wineserver:wine
  emcc:emscripten node:nodejs npm:npm chromium:chromium firefox-esr:firefox-esr
)
# Headers, libraries and sources the builds use.
libraries=(libclang-rt-14-dev libgtest-dev googletest libbenchmark-dev libboost-graph-dev
           liblemon-dev libc++-14-dev libc++abi-14-dev node-acorn)

# A package removed but not purged still answers dpkg -s; only an installed
# one counts.
installed() {
  [ "$(dpkg-query -W -f '${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

has_program() {
  # wine64 and wineserver live outside PATH on Debian.
  command -v "$1" >/dev/null 2>&1 || [ -x "/usr/lib/wine/$1" ]
}

missing=()
for package in "${libraries[@]}"; do
  installed "$package" || missing+=("$package")
done
for entry in "${programs[@]}"; do
  # Some builds of Node.js bring npm along, so a program counts as well as its package.
  package=${entry#*:}
  has_program "${entry%%:*}" || installed "$package" ||
    [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
done
# The oracle test needs NetworkX in the interpreter it runs.
if ! python3 -c 'import networkx' >/dev/null 2>&1; then
  installed python3-networkx || missing+=(python3-networkx)
  export VARNEL_PYTHON=/usr/bin/python3
fi
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "$me: installing ${missing[*]}"
  # A failed install is reported below, program by program.
  $sudo apt-get update || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
    echo "$me: apt-get install failed" >&2
fi

absent=0
for entry in "${programs[@]}"; do
  if ! has_program "${entry%%:*}"; then
    echo "$me: ${entry%%:*} is missing: install the package ${entry#*:}" >&2
    absent=1
  fi
done
for package in "${libraries[@]}"; do
  if ! installed "$package"; then
    echo "$me: the package $package is missing: install it" >&2
    absent=1
  fi
done
if ! "${VARNEL_PYTHON:-python3}" -c 'import networkx' >/dev/null 2>&1; then
  echo "$me: NetworkX is missing from ${VARNEL_PYTHON:-python3}: install the package python3-networkx" >&2
  absent=1
fi
((absent == 0)) || exit 1

# A CMake warning fails the run, naming its workflow; the install tests fail
# on one in the builds and packages they make themselves.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for workflow in dev sanitize libcxx windows web; do
  cmake --workflow --preset "$workflow" 2>&1 | tee "$log"
  if grep -Eq 'CMake (Deprecation )?Warning' "$log"; then
    echo "$me: the $workflow workflow printed a CMake warning" >&2
    exit 1
  fi
done
