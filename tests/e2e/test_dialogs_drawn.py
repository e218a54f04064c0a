"""Windows the running program opens over its main window are drawn: the
About box, opened from the Help menu, shows its texts on a bare X server and
under a compositing window manager alike; the downloads window comes by its
key before any download started it."""

import shutil
import subprocess
import time
import unittest

from e2e_harness import BrivaneTestCase, wait_for
from test_toolbar import Screen


class DialogsDrawn(BrivaneTestCase):
    def about_box_colours(self):
        """The distinct colours of the About box on the screen."""
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_and_wait()
        self.press_keys(self.wait_for_window("Brivane 2001 - ")[0], "alt+h")
        time.sleep(1)
        subprocess.run(["xdotool", "key", "a"], env=self.env, check=True, timeout=30)
        self.assertTrue(self.wait_for_window("About Brivane"), self.window_titles())

        def colours():
            out = self.search_windows("^About Brivane", "getwindowgeometry", "--shell")
            place = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
            if not place:
                return set()
            dump = subprocess.run(["xwd", "-root", "-silent"], env=self.env,
                                  capture_output=True, check=True, timeout=30).stdout
            screen = Screen(dump)
            left, top = int(place["X"]), int(place["Y"])
            width, height = int(place["WIDTH"]), int(place["HEIGHT"])
            return {screen.pixel(x, y) for x in range(left, left + width, 3)
                    for y in range(top, top + height, 3)}

        # Text on a light face: many colours once it is drawn.
        return wait_for(lambda: (lambda seen: seen if len(seen) > 20 else None)(colours()), 10)

    def test_the_about_box_is_drawn(self):
        self.assertTrue(self.about_box_colours(), "the About box shows one colour: not drawn")

    @unittest.skipUnless(shutil.which("openbox") and shutil.which("xcompmgr"),
                         "no window manager to test with (scripts/install-deps installs one)")
    def test_the_about_box_is_drawn_under_a_compositing_window_manager(self):
        self.start_window_manager()
        self.assertTrue(self.about_box_colours(), "the About box shows one colour: not drawn")

    def test_the_downloads_window_comes_by_its_key(self):
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_and_wait()
        self.assertFalse([t for t in self.window_titles() if t == "Downloads"])
        self.press_keys(self.wait_for_window("Brivane 2001 - ")[0], "ctrl+shift+y")
        self.assertTrue(wait_for(lambda: "Downloads" in self.window_titles(), 10),
                        self.window_titles())


if __name__ == "__main__":
    unittest.main()
