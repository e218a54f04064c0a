#!/usr/bin/env python3
"""Processor time of the real program at rest under Xvfb, with the drop box
hidden, shown folded and shown unfolded (the pointer on its corner).

Prints, for each case, the main process's share of one core over the
measured time (from /proc/PID/stat: user + system time), after the start-up
has settled. Figures only; nothing is asserted."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from e2e_harness import Xvfb, wait_for  # noqa: E402

BIN_DIR = os.path.join(os.environ.get("BRIVANE_BUILD_DIR", os.path.join(HERE, "..", "build")), "bin")
ROOT_KEY = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
SETTLE_SECONDS = float(os.environ.get("BRIVANE_BENCH_SETTLE", "15"))
MEASURE_SECONDS = float(os.environ.get("BRIVANE_BENCH_SECONDS", "30"))
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def measure(drag_tool, pointer):
    tmp = tempfile.mkdtemp(prefix="brivane-bench-")
    xvfb = Xvfb()
    xvfb.start()
    home = os.path.join(tmp, "home")
    shutil.copytree(BIN_DIR, home, ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
    env = dict(os.environ, DISPLAY=xvfb.display, BRIVANE_HOME=home,
               BRIVANE_STORE=os.path.join(tmp, "settings.sqlite"),
               BRIVANE_FAVORITES=os.path.join(tmp, "Favorites"), QTWEBENGINE_DISABLE_SANDBOX="1",
               HOME=tmp, XDG_CONFIG_HOME=os.path.join(tmp, "c"), XDG_DATA_HOME=os.path.join(tmp, "d"),
               XDG_CACHE_HOME=os.path.join(tmp, "k"))
    env.pop("QT_QPA_PLATFORM", None)

    def reg(*args):
        subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), *args], env=env, check=True,
                       capture_output=True)

    reg("mkkey", ROOT_KEY)
    for name, value in (("DefauleBrowser", 0), ("FlashWindow", 0), ("OpenHomePageList", 0),
                        ("DragTool", drag_tool)):
        reg("set", ROOT_KEY, name, "--number", str(value))
    reg("set", ROOT_KEY, "QkLeft", "--text", "3000")
    reg("set", ROOT_KEY, "QkTop", "--text", "1500")
    proc = subprocess.Popen([os.path.join(BIN_DIR, "brivane")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(lambda: b"Brivane 2001 - " in subprocess.run(
            ["xwininfo", "-root", "-tree"], env=env, capture_output=True).stdout, 60)
        subprocess.run(["xdotool", "mousemove", *pointer], env=env, check=True)
        time.sleep(SETTLE_SECONDS)
        start_ticks, start = cpu_ticks(proc.pid), time.monotonic()
        time.sleep(MEASURE_SECONDS)
        used = (cpu_ticks(proc.pid) - start_ticks) / TICKS
        if proc.poll() is not None:
            return None  # a figure of a process that ended says nothing
        return 100.0 * used / (time.monotonic() - start)
    finally:
        proc.kill()
        proc.wait(10)
        xvfb.stop()
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    if not os.path.exists(os.path.join(BIN_DIR, "brivane")):
        sys.exit("build the program first (scripts/build)")
    only = sys.argv[1:]
    cases = [
        ("box hidden", 0, ("700", "700")),
        ("box shown, folded", 1, ("700", "700")),
        ("box shown, unfolded (pointer on its corner)", 1, ("215", "115")),
    ]
    cases = [case for case in cases if not only or any(word in case[0] for word in only)]
    print("Idle processor use of the main process over %.0f s (%% of one core):" % MEASURE_SECONDS)
    for name, drag_tool, pointer in cases:
        figure = measure(drag_tool, pointer)
        print("  %-46s %s" % (name, "ended early" if figure is None else "%6.2f %%" % figure))


if __name__ == "__main__":
    main()
