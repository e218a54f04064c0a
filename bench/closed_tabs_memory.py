#!/usr/bin/env python3
"""Memory the program keeps for tabs it has closed: the real program under
Xvfb opens a group of loopback pages in tabs and closes them all with Ctrl+W,
a few rounds, with close undo off and on. Prints the resident memory of the
browser process (VmRSS; the renderers are processes of their own) at the
start, with the tabs open and after they closed. Figures only; nothing is
asserted. CLOSED_TABS (30) tabs per round, CLOSED_ROUNDS (3) rounds;
BRIVANE_BIN_DIR the programs (build/bin)."""

import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
os.environ.setdefault("BRIVANE_BIN_DIR", os.path.join(HERE, "..", "build", "bin"))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from e2e_harness import BrivaneTestCase, RecordingServer, wait_for  # noqa: E402

TABS = int(os.environ.get("CLOSED_TABS", "30"))
ROUNDS = int(os.environ.get("CLOSED_ROUNDS", "3"))


def rss_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
    return 0


class ClosedTabsMemory(BrivaneTestCase):
    def measure(self, close_undo):
        server = RecordingServer()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0, DragTool=0,
                        AlwaysOpenNewTab=1, CloseUndo=close_undo)
        proc = self.start_and_wait()
        time.sleep(3)
        print("\nclose undo %d: at start %d MiB" % (close_undo, rss_mib(proc.pid)))
        for round_number in range(ROUNDS):
            paths = ["/round%d/page%d" % (round_number, n) for n in range(TABS)]
            group = os.path.join(self.tmp, "round%d.nrp" % round_number)
            with open(group, "wb") as out:
                out.write(("[URL]\r\n" + "".join("U%d=%s\r\n" % (n, server.url(path))
                                                 for n, path in enumerate(paths))).encode())
            self.start_brivane(group).wait(30)
            wait_for(lambda: all(server.count(path) for path in paths), 60)
            time.sleep(3)
            opened = rss_mib(proc.pid)
            title = self.wait_for_window("Brivane 2001 - ")[0]
            self.press_keys(title, *(["ctrl+w"] * (TABS + 1)))
            time.sleep(5)
            print("  round %d: %d tabs open %d MiB, all closed %d MiB"
                  % (round_number + 1, TABS, opened, rss_mib(proc.pid)))
        server.stop()

    def test_without_close_undo(self):
        self.measure(0)

    def test_with_close_undo(self):
        self.measure(1)


if __name__ == "__main__":
    unittest.main(verbosity=0)
