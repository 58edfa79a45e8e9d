#!/usr/bin/env python3
"""S(0) and R(0) as ratios to the bare arithmetic of S(0).

Runs the three benchmarks together several times, pinned to one core, their
repetitions interleaved at random so that a change of the machine's speed
touches all three alike; prints the median ratio over the runs.

Usage: bench/floorratio.py [BENCHMARK] [RUNS] [CORE]
   (defaults: build/bench/bench/dalvino_bench, 9 runs, core 1)
"""

import json
import statistics
import subprocess
import sys


def medians(benchmark, core):
    output = subprocess.run(
        ["taskset", "-c", str(core), benchmark, r"--benchmark_filter=floor|^S\(0\)|^R\(0\)",
         "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.05", "--benchmark_format=json"],
        capture_output=True, text=True, check=True).stdout
    times = {}
    for run in json.loads(output)["benchmarks"]:
        if run.get("run_type") == "iteration":
            times.setdefault(run["run_name"].split("/")[0], []).append(run["real_time"])
    return {name: statistics.median(values) for name, values in times.items()}


def main():
    benchmark = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench/dalvino_bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    core = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    ratios = {"S(0)": [], "R(0)": []}
    floors = []
    for _ in range(runs):
        m = medians(benchmark, core)
        floor = m["floor: arithmetic of S(0)"]
        floors.append(floor)
        for name in ratios:
            ratios[name].append(m[name] / floor)
    print(f"floor: median {statistics.median(floors):.1f} us over {runs} runs")
    for name, values in ratios.items():
        print(f"{name} / floor: median {statistics.median(values):.2f} (min {min(values):.2f}, max {max(values):.2f})")


if __name__ == "__main__":
    main()
