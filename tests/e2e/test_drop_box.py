"""The floating drop box of the real program: shown at its stored place when
"DragTool" is 1, still there after a restart, and gone after its own "&Exit",
which writes "DragTool" 0."""

import re
import subprocess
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

    def start_with_box(self):
        proc = self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        # Folded at its place: 3000 x 1500 twips is 200 x 100 pixels.
        self.assertEqual(wait_for(self.box_geometry, 20), (200, 100, 34, 32),
                         "the box is not at its stored place: %r" % self.window_titles())
        return proc

    def test_shown_at_its_place_across_a_restart_and_hidden_by_its_exit(self):
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0, DragTool=1)
        self.reg("set", ROOT_KEY, "QkLeft", "--text", "3000")
        self.reg("set", ROOT_KEY, "QkTop", "--text", "1500")

        proc = self.start_with_box()
        title = self.wait_for_window("Brivane 2001 - ")[0]
        self.press_keys(title, "alt+f", "e")
        proc.wait(30)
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


if __name__ == "__main__":
    unittest.main()
