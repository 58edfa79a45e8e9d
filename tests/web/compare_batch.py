#!/usr/bin/env python3
"""Runs the desktop program's batch command and the web build's batch driver
on the same lines and compares what they write, byte for byte.

The lines are those of every file of the fuzz corpus and the benchmark
texts, each with the Greek and the English marks, in full and rounded to
three decimals; then a table of option lists, for the usage errors and the
options' forms. Standard output, standard error and the exit status must be
the same, except for a value that an elementary function (sin, cos, tan,
atn, exp, log, or the power ^) brings out one unit apart in its last digit:
those lines are listed, and any other difference fails the comparison.

Usage: compare_batch.py --desktop PROGRAM --driver 'COMMAND ...'
                        --corpus DIR --bench-texts DIR
Exit status 0 when they agree, 1 when not, 77 when the driver is missing
(1 then too where DALVINO_REQUIRE_WEB_DRIVER is set, as the test command sets it).
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal, InvalidOperation
from pathlib import Path

SKIPPED = 77

# Functions whose last bit may differ between two mathematics libraries.
ELEMENTARY = ("sin", "cos", "tan", "atn", "exp", "log", "^")

# One unit in the 15th significant digit of a value near 1.
RELATIVE_TOLERANCE = Decimal("1e-14")

MODES = [
    ["--marks", "greek"],
    ["--marks", "english"],
    ["--marks", "greek", "--round3"],
    ["--marks", "english", "--round3"],
]

# Option lists run on a few fixed lines: the usage errors and the forms of
# the options, the constants rows, and the line endings.
EDGE_LINES = (b"2+3\n\n1/0\r\nk*2\r\r\n\xef\xbb\xbf1,5+k\n\xff\xfe+1\nx y\n"
              b"a\x00b\n\x01\x7f\xc2\x85\n\xe2\x82\n\xf0\x9f\x98\x80\n3(8+5)\nK")
OPTION_LISTS = [
    ["--batch"],
    ["--batch", "--marks", "greek"],
    ["--marks=english", "--batch"],
    ["--batch", "--const", "k=2,5", "--marks", "greek"],
    ["--batch", "--const=k=2.5", "--marks=english", "--round3"],
    ["--batch", "--const", " k = 7 ", "--const", "K=3", "--marks", "greek"],
    ["--batch", "--const", "=5", "--const", "k=", "--const", "a=1=2"],
    ["--batch", "--batch", "--const", "k", "--marks", "french"],
    ["--batch", "--marks", "french", "--const", "k"],
    ["--batch", "--marks", "greek", "--marks", "english"],
    ["--batch", "--marks", "english", "--marks", "dutch"],
    ["--batch", "--marks", ""],
    ["--batch", "--marks"],
    ["--batch", "--marks", "--round3"],
    ["--batch", "--round3=yes"],
    ["--batch=1"],
    ["--batch"] + ["--const", "a=1"] * 5,
    ["--batch"] + ["--const", "a=1"] * 6,
    ["--batch", "--unknown"],
    ["--batch", "--unknown=1", "--marks"],
    ["--batch", "--x"],
    ["--batch", "-x"],
    ["--batch", "-round3"],
    ["--batch", "-"],
    ["--batch", "extra", "words"],
    ["--batch", "--", "--round3"],
    ["--batch", "--marks", "greek", "--round3", "--const", "μ=1,5"],
    ["--marks", "greek"],
]


def run(command, arguments, stdin_bytes):
    environment = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_NUMERIC"):
        environment.pop(name, None)
    environment["LC_ALL"] = "C.UTF-8"
    done = subprocess.run(command + arguments, input=stdin_bytes, capture_output=True,
                          env=environment, timeout=600)
    return done.returncode, done.stdout, done.stderr


def shown(text, limit=100):
    """The text of a line for a report, cut short when it is long."""
    printable = text.decode("utf-8", "backslashreplace")
    if len(printable) <= limit:
        return repr(printable)
    return repr(printable[:limit]) + f"... ({len(text)} bytes)"


def as_value(text, decimal_mark):
    try:
        return Decimal(text.decode("ascii").replace(decimal_mark, "."))
    except (UnicodeDecodeError, InvalidOperation):
        return None


def last_digit_apart(expression, rows, desktop, driver, decimal_mark):
    """Whether two result texts may differ: both values, a tiny way apart,
    from an expression that calls an elementary function."""
    calls = b"".join([expression] + rows).replace(b" ", b"").lower()
    if not any(name.encode() in calls for name in ELEMENTARY):
        return False
    a = as_value(desktop, decimal_mark)
    b = as_value(driver, decimal_mark)
    if a is None or b is None or not a.is_finite() or not b.is_finite():
        return False
    return abs(a - b) <= RELATIVE_TOLERANCE * max(abs(a), abs(b))


class Comparison:
    def __init__(self, desktop, driver):
        self.desktop = desktop
        self.driver = driver
        self.faults = []
        self.allowed = []
        self.runs = 0
        self.lines = 0

    def compare(self, title, arguments, stdin_bytes, place_of_line, rows=()):
        """Runs both on the input and records every difference. `place_of_line`
        names input line N (from 1) for a report."""
        self.runs += 1
        desktop = run(self.desktop, arguments, stdin_bytes)
        driver = run(self.driver, arguments, stdin_bytes)
        where = f"{title} {' '.join(shlex.quote(a) for a in arguments)}"
        if desktop[0] != driver[0]:
            self.faults.append(f"{where}: exit status {desktop[0]} on the desktop, {driver[0]} from the driver")
        if desktop[2] != driver[2]:
            self.report_lines(where, "standard error", desktop[2], driver[2])
        if desktop[1] == driver[1]:
            self.lines += desktop[1].count(b"\n")
            return
        input_lines = stdin_bytes.split(b"\n")
        desktop_out = desktop[1].split(b"\n")
        driver_out = driver[1].split(b"\n")
        if len(desktop_out) != len(driver_out):
            self.faults.append(f"{where}: {len(desktop_out) - 1} output lines on the desktop, "
                               f"{len(driver_out) - 1} from the driver")
            return
        decimal_mark = "," if "greek" in arguments else "."
        for number, (a, b) in enumerate(zip(desktop_out, driver_out), start=1):
            self.lines += 1
            if a == b:
                continue
            expression = input_lines[number - 1].rstrip(b"\r")
            line = f"{where} {place_of_line(number)}: {shown(expression)}: desktop {shown(a)}, driver {shown(b)}"
            if last_digit_apart(expression, list(rows), a, b, decimal_mark):
                self.allowed.append(line)
            else:
                self.faults.append(line)

    def report_lines(self, where, stream, desktop, driver):
        a_lines = desktop.split(b"\n")
        b_lines = driver.split(b"\n")
        for number in range(max(len(a_lines), len(b_lines))):
            a = a_lines[number] if number < len(a_lines) else b"(none)"
            b = b_lines[number] if number < len(b_lines) else b"(none)"
            if a != b:
                self.faults.append(f"{where}: {stream} line {number + 1}: desktop {shown(a)}, driver {shown(b)}")


def corpus_input(corpus):
    """Every line of every corpus file, each file ended by a line feed, and
    where each line came from."""
    data = b""
    places = []
    for path in sorted(Path(corpus).iterdir()):
        content = path.read_bytes()
        if content and not content.endswith(b"\n"):
            content += b"\n"
        for number in range(1, content.count(b"\n") + 1):
            places.append(f"{path.name}:{number}")
        data += content
    return data, lambda n: places[n - 1] if n <= len(places) else f"line {n}"


def bench_inputs(directory):
    """The benchmark texts grouped by their constants rows: (rows, input, names)."""
    groups = {}
    for text in sorted(Path(directory).glob("*.txt")):
        rows = tuple(text.with_suffix(".rows").read_bytes().splitlines())
        lines, names = groups.setdefault(rows, ([], []))
        lines.append(text.read_bytes())
        names.append(f"case {text.stem}")
    return [(rows, b"".join(lines), names) for rows, (lines, names) in groups.items()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--desktop", required=True, help="the desktop program")
    parser.add_argument("--driver", required=True, help="the driver's command, e.g. 'node FILE.js'")
    parser.add_argument("--corpus", required=True, help="the fuzz corpus, one input a file")
    parser.add_argument("--bench-texts", required=True,
                        help="the program that writes the benchmark texts into a directory")
    options = parser.parse_args()

    driver = shlex.split(options.driver)
    script = next((word for word in driver if word.endswith(".js")), None)
    if not (os.path.exists(script) if script else shutil.which(driver[0])):
        script = script or driver[0]
        print(f"no driver at {script}: build it with the wasm preset first", file=sys.stderr)
        return 1 if os.environ.get("DALVINO_REQUIRE_WEB_DRIVER") else SKIPPED
    comparison = Comparison([options.desktop], driver)

    corpus, corpus_place = corpus_input(options.corpus)
    for mode in MODES:
        comparison.compare("fuzz corpus", ["--batch"] + mode, corpus, corpus_place)

    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([options.bench_texts, directory], check=True)
        for rows, text, names in bench_inputs(directory):
            constants = [word for row in rows for word in ("--const", row.decode("utf-8"))]
            for mode in MODES:
                comparison.compare("benchmark texts", ["--batch"] + mode + constants, text,
                                   lambda n, names=names: names[n - 1], rows)

    for arguments in OPTION_LISTS:
        comparison.compare("options", arguments, EDGE_LINES, lambda n: f"line {n}")

    for line in comparison.allowed:
        print(f"last digit apart: {line}")
    for line in comparison.faults:
        print(f"DIFFERENT: {line}")
    print(f"{comparison.runs} runs, {comparison.lines} output lines compared: "
          f"{len(comparison.allowed)} one digit apart through an elementary function, "
          f"{len(comparison.faults)} other differences")
    return 1 if comparison.faults else 0


if __name__ == "__main__":
    sys.exit(main())
