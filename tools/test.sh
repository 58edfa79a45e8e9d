#!/bin/sh
# Installs the dependencies, builds everything with the sanitizers and runs
# every test.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
