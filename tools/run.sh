#!/bin/sh
# Installs the dependencies, builds the calculator and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target dalvino
exec build/release/ui/dalvino
