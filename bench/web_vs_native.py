#!/usr/bin/env python3
"""Sets the time of one calculation request under node beside the native
one for every benchmark text: both builds of dalvino_request_times, pinned to
the same core, one after the other.

Usage: web_vs_native.py NATIVE_PROGRAM NODE_SCRIPT.js [CORE]
"""

import subprocess
import sys


def times(command):
    done = subprocess.run(command, capture_output=True, text=True, check=True)
    return [(name, float(microseconds))
            for microseconds, name in (line.split("\t", 1) for line in done.stdout.splitlines())]


def shown(microseconds):
    return f"{microseconds / 1000:.2f} ms" if microseconds >= 1000 else f"{microseconds:.1f} µs"


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    native, script = sys.argv[1:3]
    pinned = ["taskset", "-c", sys.argv[3] if len(sys.argv) == 4 else "1"]
    native_times = times(pinned + [native])
    node_times = dict(times(pinned + ["node", "--no-experimental-fetch", script]))
    print("| Text | Native | Node | Node / native |")
    print("|---|---:|---:|---:|")
    ratios = []
    for name, native_us in native_times:
        node_us = node_times[name]
        ratios.append(node_us / native_us)
        print(f"| {name} | {shown(native_us)} | {shown(node_us)} | {ratios[-1]:.2f} |")
    print(f"\nratios from {min(ratios):.2f} to {max(ratios):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
