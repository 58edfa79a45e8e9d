#!/usr/bin/env python3
"""Benchmarks as ratios to another benchmark of the same run.

Runs the floor and the other benchmarks together several times, pinned to
one core, their repetitions interleaved at random so that a change of the
machine's speed touches all of them alike; prints the median ratio of each
to the floor over the runs. With --before BENCHMARK, each run also times the
same cases with that other build of the benchmark, right after, and prints
the ratio of this build's time to the other's.

Usage: bench/ratios.py [--before OTHER] [--runs N] [--core C] FLOOR [CASE ...]
   FLOOR and CASE are benchmark names, such as "chain 1+1+...+1 (32765)".
"""

import argparse
import json
import re
import statistics
import subprocess


def medians(benchmark, names, core):
    # Google Benchmark's regular expressions know no escaped blank.
    escaped = [re.sub(r"([.^$|?*+()\[\]{}\\])", r"\\\1", name) for name in names]
    pattern = "|".join("^" + name + "(/|$)" for name in escaped)
    output = subprocess.run(
        ["taskset", "-c", str(core), benchmark, "--benchmark_filter=" + pattern,
         "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
         "--benchmark_min_time=0.05", "--benchmark_format=json"],
        capture_output=True, text=True, check=True).stdout
    times = {}
    for run in json.loads(output)["benchmarks"]:
        if run.get("run_type") == "iteration":
            times.setdefault(run["run_name"].removesuffix("/real_time"), []).append(run["real_time"])
    return {name: statistics.median(values) for name, values in times.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--benchmark", default="build/bench/bench/dalvino_bench")
    parser.add_argument("--before")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--core", type=int, default=1)
    parser.add_argument("floor")
    parser.add_argument("cases", nargs="*")
    args = parser.parse_args()
    names = [args.floor] + args.cases
    to_floor = {name: [] for name in args.cases}
    to_before = {name: [] for name in names}
    for _ in range(args.runs):
        now = medians(args.benchmark, names, args.core)
        for name in args.cases:
            to_floor[name].append(now[name] / now[args.floor])
        if args.before:
            before = medians(args.before, names, args.core)
            for name in names:
                to_before[name].append(now[name] / before[name])
    for name, values in to_floor.items():
        print(f"{name} / {args.floor}: median {statistics.median(values):.2f} "
              f"(min {min(values):.2f}, max {max(values):.2f})")
    if args.before:
        for name, values in to_before.items():
            print(f"{name}, this build / the other: median {statistics.median(values):.2f} "
                  f"(min {min(values):.2f}, max {max(values):.2f})")


if __name__ == "__main__":
    main()
