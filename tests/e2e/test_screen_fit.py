"""At twice the scale (QT_SCALE_FACTOR=2, as on a HiDPI screen) under a
window manager, the first start's window and the Options dialog fit the
screen with their frames, so the title bar and OK and Cancel can be reached."""

import re
import subprocess
import unittest

from e2e_harness import BrivaneTestCase, wait_for

SCREEN = (1280, 1024)  # the harness's X server
OPTIONS = "Brivane Options"


class ScreenFit(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.env["QT_SCALE_FACTOR"] = "2"
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0, DragTool=0)

    def framed(self, title):
        """(left, top, right, bottom) of the window with this title, its
        window manager's frame included, or None while it is not framed."""
        window = self.window_id(title)
        if window is None:
            return None
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True).stdout
        extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], env=self.env,
                                 capture_output=True, text=True).stdout
        numbers = dict(re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", info))
        frame = [int(n) for n in re.findall(r"-?\d+", extents.partition("=")[2])]
        if len(numbers) < 4 or len(frame) != 4:
            return None
        left, right, top, bottom = frame
        x, y = int(numbers["Absolute upper-left X"]), int(numbers["Absolute upper-left Y"])
        return (x - left, y - top, x + int(numbers["Width"]) + right,
                y + int(numbers["Height"]) + bottom)

    def on_screen(self, title):
        edges = self.framed(title)
        return edges is not None and edges[0] >= 0 and edges[1] >= 0 and \
            edges[2] <= SCREEN[0] and edges[3] <= SCREEN[1]

    def test_first_window_and_options_dialog_fit_the_screen(self):
        self.start_window_manager()
        self.start_and_wait()
        title = self.wait_for_window("Brivane 2001 - ")[0]
        self.assertTrue(wait_for(lambda: self.on_screen(title), 10),
                        "main window: %r" % (self.framed(title),))

        # "B" marks Organize Blacklist first, then Brivane Options.
        self.press_keys(title, "alt+o", "b", "b", "Return")
        self.assertTrue(self.wait_for_window(OPTIONS, 20), self.window_titles())
        self.assertTrue(wait_for(lambda: self.on_screen(OPTIONS), 10),
                        "options dialog: %r" % (self.framed(OPTIONS),))


if __name__ == "__main__":
    unittest.main()
