#!/usr/bin/env python3
"""Lines a second of `dalvino --batch` beside the floor of plain C++.

Writes LINES lines of `a*b+c/d-e^2` (five constants) and, of the same
length, lines that fail (a division by zero, an unknown name), then runs in
each round, in a new random order: the floor program (`dalvino_numberfloor`,
std::from_chars and std::to_chars of the same lines), `dalvino --batch` on
each file, and with --before another build's `dalvino --batch` on the same
files. Standard output and standard error go to files, as a script's would; the
floor's values are first checked to be the calculator's, byte for byte.
Ratios are taken round by round and their medians printed, with the median
lines a second. Every command runs on one core (--core, default 1).

Usage: bench/batchspeed.py DALVINO [--floor PROGRAM] [--before OTHER]
                           [--lines N] [--rounds N] [--core C]
"""

import argparse
import os
import random
import statistics
import subprocess
import tempfile
import time

CONSTANTS = [("a", "1.5"), ("b", "2.25"), ("c", "7"), ("d", "3"), ("e", "0.5")]
TEXTS = {
    "succeeds": "a*b+c/d-e^2",
    "fails: division by zero": "a*b+c/0-e^2",
    "fails: unknown name": "a*b+c/z-e^2",
}


def timed(command, stdin_path, directory, core):
    with open(stdin_path, "rb") as stdin, \
            open(os.path.join(directory, "out"), "wb") as stdout, \
            open(os.path.join(directory, "err"), "wb") as stderr:
        start = time.perf_counter()
        subprocess.run(["taskset", "-c", str(core)] + command, stdin=stdin, stdout=stdout,
                       stderr=stderr, check=False)
        return time.perf_counter() - start


def batch(program):
    command = [program, "--marks", "english", "--batch"]
    for name, value in CONSTANTS:
        command += ["--const", name + "=" + value]
    return command


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dalvino")
    parser.add_argument("--floor", default="build/bench/bench/dalvino_numberfloor")
    parser.add_argument("--before")
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--core", type=int, default=1)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as directory:
        inputs = {}
        for label, text in TEXTS.items():
            path = os.path.join(directory, str(len(inputs)) + ".txt")
            with open(path, "w", encoding="utf-8") as lines:
                lines.write((text + "\n") * args.lines)
            inputs[label] = path

        runs = {"floor": ([args.floor] + [value for _, value in CONSTANTS], inputs["succeeds"])}
        # The floor does the same work: its values are the calculator's.
        few = os.path.join(directory, "few.txt")
        with open(few, "w", encoding="utf-8") as lines:
            lines.write(TEXTS["succeeds"] + "\n" + TEXTS["succeeds"] + "\n")
        answers = [subprocess.run(command, stdin=open(few, "rb"), capture_output=True, check=False).stdout
                   for command in (runs["floor"][0], batch(args.dalvino))]
        if answers[0] != answers[1]:
            raise SystemExit(f"the floor writes {answers[0]!r}, the calculator {answers[1]!r}")
        builds = [("", args.dalvino)] + ([("before ", args.before)] if args.before else [])
        for prefix, program in builds:
            for label, path in inputs.items():
                runs[prefix + label] = (batch(program), path)

        times = {name: [] for name in runs}
        for _ in range(args.rounds):
            order = list(runs)
            random.shuffle(order)
            for name in order:
                command, path = runs[name]
                times[name].append(timed(command, path, directory, args.core))

    def ratio(a, b):
        return statistics.median(x / y for x, y in zip(times[a], times[b]))

    print(f"{'':34} {'median s':>9} {'lines/s':>10} {'÷ floor':>8}")
    for name in runs:
        median = statistics.median(times[name])
        print(f"{name:34} {median:9.3f} {args.lines / median:10.0f} {ratio(name, 'floor'):8.2f}")
    for prefix, _ in builds:
        for label in TEXTS:
            if label != "succeeds":
                print(f"{prefix}{label} ÷ {prefix}succeeds: {ratio(prefix + label, prefix + 'succeeds'):.2f}")
    if args.before:
        for label in TEXTS:
            print(f"{label}, after ÷ before: {ratio(label, 'before ' + label):.2f}")


if __name__ == "__main__":
    main()
