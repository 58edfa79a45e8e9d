#!/bin/sh
# Installs the dependencies, builds the calculator (the command program and
# the window program it starts) and starts its window.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target dalvino
exec build/release/bin/dalvino
