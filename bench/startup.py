#!/usr/bin/env python3
"""Start-up time and idle resident memory of the dalvino program.

Starts a private Xvfb server, then runs the program several times. Each run
is timed from just before the program is started to the moment the X server
reports its first top-level window mapped (MapNotify on the root window, seen
through libX11); one second later the resident set of the idle program is
read from /proc. The program itself is not changed and gets no arguments.

Usage: bench/startup.py PROGRAM [RUNS [HISTORY]] [--vs OTHER ...]
   (RUNS defaults to 9; one more run before them warms the file and font
   caches and is not counted; HISTORY, default 0, is the number of
   calculations in a history file put in the program's data folder first;
   STARTUP_DISPLAY chooses the display, default :93). Each --vs names another
   program, such as a bare Qt window or another build: the programs then run
   in turn, round after round on the same server, and the median of the
   round-by-round ratios of PROGRAM's time to each other's is printed too.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DISPLAY = os.environ.get("STARTUP_DISPLAY", ":93")

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def is_a_real_window(display, window):
    """Whether the window has more than the 1x1 pixel of a toolkit's helper window."""
    root = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    xlib.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(width),
                      ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
    return width.value > 1 and height.value > 1


def open_display():
    for _ in range(100):
        display = xlib.XOpenDisplay(DISPLAY.encode())
        if display:
            return display
        time.sleep(0.05)
    sys.exit("Xvfb did not start")


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def one_run(program, workdir):
    display = open_display()
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XSync(display, 0)
    env = {"DISPLAY": DISPLAY, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": workdir}
    start = time.perf_counter()
    child = subprocess.Popen([program], cwd=workdir, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    event = XEvent()
    while True:
        xlib.XNextEvent(display, ctypes.byref(event))
        if (event.type == MAP_NOTIFY and not event.xmap.override_redirect
                and is_a_real_window(display, event.xmap.window)):
            break
    shown = time.perf_counter() - start
    time.sleep(1.0)
    rss = status_kib(child.pid, "VmRSS")
    child.terminate()
    child.wait()
    xlib.XCloseDisplay(display)
    return shown, rss


def write_history(workdir, count):
    """A history of COUNT calculations where the program looks for it."""
    folder = os.path.join(workdir, ".local", "share", "dalvino")
    os.makedirs(folder, exist_ok=True)
    entries = [{"expression": f"2000*(M(23)-M(45))/D(23)+{i}", "constants": [["k", "2,5"]],
                "result": "68,1249404737114"} for i in range(count)]
    with open(os.path.join(folder, "history.json"), "w", encoding="utf-8") as file:
        json.dump({"format": "dalvino-history", "version": 1, "entries": entries}, file)


def report(name, results):
    times = sorted(r[0] * 1000 for r in results)
    rss = sorted(r[1] for r in results)
    print(name)
    print(f"  start to window shown: median {statistics.median(times):.1f} ms "
          f"(min {times[0]:.1f}, max {times[-1]:.1f})")
    print(f"  idle resident memory:  median {statistics.median(rss) / 1024:.1f} MiB "
          f"(min {rss[0] / 1024:.1f}, max {rss[-1] / 1024:.1f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("runs", nargs="?", type=int, default=9)
    parser.add_argument("history", nargs="?", type=int, default=0)
    parser.add_argument("--vs", action="append", default=[])
    args = parser.parse_args()
    programs = [os.path.abspath(p) for p in [args.program] + args.vs]
    server = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        with tempfile.TemporaryDirectory() as workdir:
            if args.history:
                write_history(workdir, args.history)
            for program in programs:
                one_run(program, workdir)
            results = {program: [] for program in programs}
            for _ in range(args.runs):
                for program in programs:
                    results[program].append(one_run(program, workdir))
    finally:
        server.terminate()
        server.wait()
    print(f"runs: {args.runs}, cores: {os.cpu_count()}, history: {args.history} calculations")
    for program in programs:
        report(program, results[program])
    first = results[programs[0]]
    for other in programs[1:]:
        ratio = statistics.median(a[0] / b[0] for a, b in zip(first, results[other]))
        print(f"{programs[0]} / {other}: {ratio:.2f}")


if __name__ == "__main__":
    main()
