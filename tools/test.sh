#!/bin/sh
# Installs the dependencies, builds the core in WebAssembly and everything
# else with the sanitizers and runs every test (the batch driver under node
# against the desktop program among them); then the Debian package, a
# bounded fuzz run and a quick run of the benchmarks.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset wasm
cmake --build --preset wasm
cmake --preset sanitize
cmake --build --preset sanitize
# The comparison of the node driver with the desktop runs here, never skipped.
DALVINO_REQUIRE_WEB_DRIVER=1 ctest --preset sanitize
tests=$(ctest --preset sanitize -N | sed -n 's/^Total Tests: //p')

# The web page in headless Chromium, against the desktop's answers and log.
# npm fetches puppeteer-core from the lock file and runs no install scripts,
# so no browser is ever downloaded; Debian's Chromium is driven.
sh tools/web.sh build
(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
node --test tests/web/

# The Debian package, from a Release build of its own, and its contents.
sh tests/package/check-package.sh

# About a minute of fuzzing from a fixed seed, from the seeds in fuzz/corpus.
# New inputs go to build/fuzz/corpus, a crashing one to build/fuzz/findings.
cmake --preset fuzz
cmake --build --preset fuzz
rm -rf build/fuzz/corpus build/fuzz/findings
mkdir -p build/fuzz/corpus build/fuzz/findings
build/fuzz/fuzz/dalvino_fuzz_calculate -seed=1 -max_total_time=60 -max_len=4096 -timeout=20 \
  -dict=fuzz/dalvino.dict -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 \
  build/fuzz/corpus fuzz/corpus

# Every benchmark once, as a smoke test, and the memory allowance of every
# benchmark text.
cmake --preset bench
cmake --build --preset bench
build/bench/bench/dalvino_bench --benchmark_min_time=0.001
build/bench/bench/dalvino_peakmem --check
python3 bench/batchspeed.py build/bench/bin/dalvino --lines 1000 --rounds 1

# Reached only when no stage above failed (set -e).
echo "test.sh: every stage passed: $tests tests (sanitizers, the node driver against the desktop among them), the web page in Chromium, the package check, 60 s of fuzzing, the benchmarks and their memory allowance"
