#!/usr/bin/env python3
"""Processor time of a window with 20 loaded, idle tabs (loopback pages that
do nothing after their load), against the bare tab-widget program on the
same pages. Prints the share of one core over the measured time (user +
system time from /proc/PID/stat), of the main process and of the whole
process tree. Figures only; nothing is asserted.
IDLE_SECONDS changes the measured time (20), IDLE_SETTLE the wait before (5)."""

import os
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The comparison's runner, imported without leaving compiled files in bench/.
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import compare_bare  # noqa: E402
from e2e_harness import Xvfb  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
MEASURE_S = float(os.environ.get("IDLE_SECONDS", "20"))
SETTLE_S = float(os.environ.get("IDLE_SETTLE", "5"))


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except (OSError, IndexError, ValueError):
        return None


def idle_share(pid):
    """Percent of one core used by the main process and by the tree."""
    time.sleep(SETTLE_S)
    tree = compare_bare.descendants(pid)
    before = {each: cpu_ticks(each) for each in tree}
    start = time.monotonic()
    time.sleep(MEASURE_S)
    elapsed = time.monotonic() - start
    used = {}
    for each, ticks in before.items():
        after = cpu_ticks(each)
        if ticks is not None and after is not None:
            used[each] = after - ticks
    share = lambda ticks: 100.0 * ticks / TICKS / elapsed
    return share(used.get(pid, 0)), share(sum(used.values())), len(tree)


def main():
    server = compare_bare.Callbacks()
    xvfb = Xvfb()
    xvfb.start()
    tmp = tempfile.mkdtemp(prefix="brivane-idle-")
    runner = compare_bare.Runner(xvfb, server, tmp)
    print("load average at start: %.2f %.2f %.2f (%d cores)" % (*os.getloadavg(), os.cpu_count()))
    print("Idle processor use with %d loaded tabs over %.0f s (%% of one core):"
          % (compare_bare.TABS, MEASURE_S))
    try:
        for name, run in (("bare tab widget", runner.bare), ("Brivane", runner.brivane)):
            main_share, tree_share, procs = run(compare_bare.TABS, during=idle_share)["during"]
            print("  %-16s main process %6.2f %%   process tree %6.2f %% (%d processes)"
                  % (name, main_share, tree_share, procs), flush=True)
    finally:
        xvfb.stop()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)
    print("load average at end: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
