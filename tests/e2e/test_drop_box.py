"""The floating drop box of the real program: shown at its stored place when
"DragTool" is 1, still there after a restart, and gone after its own "&Exit",
which writes "DragTool" 0. With or without a (compositing) window manager it
stays above the main window when that comes to the front; under one it stays
out of the taskbar and keeps its place too."""

import re
import shutil
import subprocess
import time
import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for

BOX = "Brivane DragTool"


class DropBox(BrivaneTestCase):
    def box_geometry(self):
        """(left, top, width, height) of the shown box, or None."""
        out = subprocess.run(["xwininfo", "-name", BOX], env=self.env,
                             capture_output=True, text=True).stdout
        if "IsViewable" not in out:
            return None
        numbers = {key: int(value) for key, value in
                   re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out)}
        return (numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"],
                numbers["Width"], numbers["Height"])

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=30)

    def seed_place(self):
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0, DragTool=1)
        self.reg("set", ROOT_KEY, "QkLeft", "--text", "3000")
        self.reg("set", ROOT_KEY, "QkTop", "--text", "1500")

    def exit_program(self, proc):
        title = self.wait_for_window("Brivane 2001 - ")[0]
        self.press_keys(title, "alt+f", "e")
        proc.wait(30)

    def window_ids(self, pattern):
        return [int(w) for w in self.search_windows(pattern).split()]

    def top_viewable(self):
        """What xwininfo says of the top shown window on the display."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                             capture_output=True, text=True).stdout
        for window in re.findall(r"^\s+(0x[0-9a-f]+)", out, re.M):
            info = subprocess.run(["xwininfo", "-id", window], env=self.env,
                                  capture_output=True, text=True).stdout
            if "IsViewable" in info:
                return info
        return ""

    def start_with_box(self):
        proc = self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        # Folded at its place: 3000 x 1500 twips is 200 x 100 pixels.
        self.assertEqual(wait_for(self.box_geometry, 20), (200, 100, 34, 32),
                         "the box is not at its stored place: %r" % self.window_titles())
        return proc

    def test_shown_at_its_place_across_a_restart_and_hidden_by_its_exit(self):
        self.seed_place()
        proc = self.start_with_box()
        self.exit_program(proc)
        self.assertEqual(self.get("DragTool"), "1")
        self.assertEqual(self.get("QkLeft"), "3000")
        self.assertEqual(self.get("QkTop"), "1500")

        proc = self.start_with_box()
        # The pointer on the corner's hot square unfolds the box; away, it folds.
        self.xdotool("mousemove", "215", "115")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0, 0, 0))[2:] == (120, 155), 10),
                        "the box did not unfold: %r" % (self.box_geometry(),))
        self.xdotool("mousemove", "700", "700")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0, 0, 0))[2:] == (34, 32), 10),
                        "the box did not fold: %r" % (self.box_geometry(),))

        # Its own menu's "&Exit" hides it and remembers that.
        self.xdotool("mousemove", "215", "115")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0, 0, 0))[2:] == (120, 155), 10))
        self.xdotool("click", "3")
        subprocess.run(["sleep", "1"])
        self.xdotool("key", "e")
        self.assertTrue(wait_for(lambda: self.get("DragTool") == "0", 20))
        self.assertTrue(wait_for(lambda: self.box_geometry() is None, 10))
        self.assertIsNone(proc.poll(), "the program ended with the box")

    def test_dragged_by_its_title_it_moves_and_keeps_the_new_place(self):
        self.seed_place()
        proc = self.start_with_box()
        self.xdotool("mousemove", "215", "115")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0, 0, 0))[2:] == (120, 155), 10))
        # The title strip, 70 pixels in and 15 down: its disabled face covers it.
        self.xdotool("mousemove", "270", "115")
        self.xdotool("mousedown", "1")
        for x in range(275, 301, 5):
            time.sleep(0.1)
            self.xdotool("mousemove", str(x), str(115 + (x - 270) * 2 // 3))
        self.xdotool("mouseup", "1")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0))[:2] == (230, 120), 10),
                        "the box did not follow: %r" % (self.box_geometry(),))
        self.exit_program(proc)
        self.assertEqual((self.get("QkLeft"), self.get("QkTop")), ("3450", "1800"))

    def test_stays_on_top_without_a_window_manager(self):
        self.seed_place()
        self.start_with_box()
        main = wait_for(lambda: self.window_ids("^Brivane 2001 - "), 20)
        self.assertTrue(main)
        # The main window brought to the front, then another program's window
        # opened over everything: the box comes back above both.
        self.xdotool("windowraise", str(main[0]))
        other = subprocess.Popen(["xmessage", "-title", "Other program", "other"], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(other)
        self.assertTrue(self.wait_for_window("Other program"))
        for below in ("Brivane 2001 - ", "Other program"):
            self.assertTrue(wait_for(lambda: self.stacked_above(BOX, below), 10),
                            "the box stayed below %r: %r" % (below, self.stacked_titles()))
        # The box's own menu is a popup: it opens above the box.
        self.xdotool("mousemove", "215", "115")
        self.assertTrue(wait_for(lambda: (self.box_geometry() or (0, 0, 0, 0))[2:] == (120, 155), 10))
        self.xdotool("click", "3")
        self.assertTrue(wait_for(lambda: "Override Redirect State: yes" in self.top_viewable(), 10),
                        "the box went above its own menu: %s" % self.top_viewable())
        # And its own input box ("&Add") above it too.
        self.xdotool("key", "a")
        self.assertTrue(self.wait_for_window("Add"))
        time.sleep(1)
        self.assertTrue(self.stacked_above("Add", BOX), self.stacked_titles())

    @unittest.skipUnless(shutil.which("openbox") and shutil.which("xcompmgr"),
                         "no window manager to test with (scripts/install-deps installs one)")
    def test_stays_on_top_under_a_compositing_window_manager(self):
        self.start_window_manager()
        self.seed_place()

        for start in range(2):
            proc = self.start_with_box()
            main = wait_for(lambda: self.window_ids("^Brivane 2001 - "), 20)
            box = self.window_ids("^%s$" % BOX)
            self.assertTrue(main and box)
            self.assertTrue(wait_for(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in subprocess.run(
                ["xprop", "-id", str(box[0]), "_NET_WM_STATE"], env=self.env,
                capture_output=True, text=True).stdout, 10), "the box asks for a taskbar entry")
            # The user brings the main window to the front: the box stays above it.
            self.xdotool("windowactivate", "--sync", str(main[0]))
            time.sleep(1)
            order = self.managed_stacking()
            self.assertIn(box[0], order, "the box is not a managed window")
            self.assertIn(main[0], order)
            self.assertGreater(order.index(box[0]), order.index(main[0]),
                               "start %d: the box went below the main window" % start)
            self.exit_program(proc)
            self.assertEqual((self.get("QkLeft"), self.get("QkTop")), ("3000", "1500"))


if __name__ == "__main__":
    unittest.main()
