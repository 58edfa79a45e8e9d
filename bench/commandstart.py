#!/usr/bin/env python3
"""Whole-process time of `dalvino --eval 2+3` beside its yardsticks.

Each round starts every command once, in a new random order, and times it
from just before it is started to just after it is reaped: `dalvino --eval
2+3`; bc given "2+3" on its standard input (what `echo 2+3 | bc` runs,
without the shell); a program that makes a Qt Core application object and
prints one line; one that prints it through Qt Core with no application
object; the same line from plain C++; and with --before, another build's
`dalvino --eval 2+3`. The ratios are taken round by round, so a
change of the machine's speed touches both sides alike, and their median is
printed. Output goes to /dev/null. The script and every command run on one
core (--core, default 1).

Usage: bench/commandstart.py DALVINO [--yardsticks DIR] [--before OTHER]
                             [--rounds N] [--core C]
   DIR holds dalvino_hello_qtcore, dalvino_hello_qtcore_loaded and
   dalvino_hello_plain (default build/bench/bench, from the bench preset).
"""

import argparse
import os
import random
import statistics
import time


def one_run(command, stdin_text):
    read_end, write_end = os.pipe()
    os.write(write_end, stdin_text)
    os.close(write_end)
    null = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, read_end, 0), (os.POSIX_SPAWN_DUP2, null, 1),
               (os.POSIX_SPAWN_DUP2, null, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(read_end)
    os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{' '.join(command)} failed with status {status}")
    return elapsed * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dalvino")
    parser.add_argument("--yardsticks", default="build/bench/bench")
    parser.add_argument("--before")
    parser.add_argument("--rounds", type=int, default=31)
    parser.add_argument("--core", type=int, default=1)
    args = parser.parse_args()
    os.sched_setaffinity(0, {args.core})

    bc = next(os.path.join(d, "bc") for d in os.environ.get("PATH", "/usr/bin").split(":")
              if os.access(os.path.join(d, "bc"), os.X_OK))
    commands = {
        "dalvino --eval 2+3": ([os.path.abspath(args.dalvino), "--eval", "2+3"], b""),
        "bc, 2+3 on stdin": ([bc], b"2+3\n"),
        "Qt Core: application object, one line": ([os.path.join(args.yardsticks, "dalvino_hello_qtcore")], b""),
        "Qt Core loaded, no application object": (
            [os.path.join(args.yardsticks, "dalvino_hello_qtcore_loaded")], b""),
        "plain C++: one line": ([os.path.join(args.yardsticks, "dalvino_hello_plain")], b""),
    }
    if args.before:
        commands["before: dalvino --eval 2+3"] = ([os.path.abspath(args.before), "--eval", "2+3"], b"")

    names = list(commands)
    for name in names:  # warm the file cache
        one_run(*commands[name])
    times = {name: [] for name in names}
    for _ in range(args.rounds):
        random.shuffle(names)
        for name in names:
            times[name].append(one_run(*commands[name]))

    width = max(len(name) for name in times)
    print(f"rounds: {args.rounds}, on core {args.core} of {os.cpu_count()}")
    for name, values in times.items():
        print(f"{name:{width}}  median {statistics.median(values):6.2f} ms "
              f"(min {min(values):.2f}, max {max(values):.2f})")
    dalvino = times["dalvino --eval 2+3"]
    for name, values in times.items():
        if name != "dalvino --eval 2+3":
            ratio = statistics.median(a / b for a, b in zip(dalvino, values))
            print(f"dalvino --eval 2+3 / {name:{width}}  {ratio:5.2f}")


if __name__ == "__main__":
    main()
