#!/usr/bin/env python3
"""Sets the time of one calculation request under node beside the native
one, for every benchmark text: both builds of dalvino_request_times on the
texts that dalvino_write_bench_texts writes, pinned to the same core.

Usage: web_vs_native.py NATIVE_PROGRAM NODE_SCRIPT.js WRITE_BENCH_TEXTS [CORE]
"""

import subprocess
import sys
import tempfile


def times(command):
    done = subprocess.run(command, capture_output=True, text=True, check=True)
    table = {}
    for line in done.stdout.splitlines():
        number, microseconds, name = line.split("\t", 2)
        table[number] = (float(microseconds), name)
    return table


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    native, script, writer = sys.argv[1:4]
    core = sys.argv[4] if len(sys.argv) == 5 else "1"
    pinned = ["taskset", "-c", core]
    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([writer, directory], check=True)
        native_times = times(pinned + [native, directory])
        node_times = times(pinned + ["node", "--no-experimental-fetch", script, directory])
    print("| Text | Native | Node | Node / native |")
    print("|---|---:|---:|---:|")
    worst = 0.0
    for number, (native_us, name) in native_times.items():
        node_us = node_times[number][0]
        ratio = node_us / native_us
        worst = max(worst, ratio)
        print(f"| {name} | {native_us:.1f} µs | {node_us:.1f} µs | {ratio:.2f} |")
    print(f"\nlargest ratio: {worst:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
