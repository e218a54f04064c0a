"""Tavlo in a fresh program folder: the real program finds it through its
descriptor in PlugIn/, lists it in the Tools menu, opening it there opens the
plug-in bar for it, the bar and the side bar are drawn on the screen, and a
search made in it opens in the program."""

import os
import shutil
import subprocess
import unittest
import urllib.parse

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for
from test_toolbar import Screen

# The empty plug-in bar's face.
BAR_BLUE = (57, 108, 166)
WHITE = (255, 255, 255)


class PlugIns(BrivaneTestCase):
    def open_bar_from_tools_menu(self):
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        title = [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")][0]
        self.assertEqual(self.get("PlugInBar"), "-2760")
        # Tools, then the plug-in's item "Brivane &ExBar". "&E-Mail" shares its
        # access key, so the item is reached from the menu's end: the external
        # tools' "(Empty)" below it cannot be chosen.
        self.press_keys(title, "alt+t", "Up", "Return")
        self.assertTrue(wait_for(lambda: self.get("PlugInBar") == "2760", 15), self.get("PlugInBar"))
        return title

    def screen(self):
        dump = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              check=True, timeout=30).stdout
        return Screen(dump)

    def window_place(self):
        out = self.search_windows("^Brivane 2001 - ", "getwindowgeometry", "--shell")
        place = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(place["X"]), int(place["Y"]), int(place["WIDTH"]), int(place["HEIGHT"])

    def blue_bar(self):
        """The bounding box (left, top, right, bottom, exclusive) of the bar's
        blue in the window, with the rows of the blank page beside it, or None
        while no blue shows."""
        x0, y0, width, height = self.window_place()
        screen = self.screen()
        blue = [(x, y) for x in range(x0, x0 + width // 2) for y in range(y0, y0 + height)
                if screen.pixel(x, y) == BAR_BLUE]
        if len(blue) < 100:
            return None
        left, right = min(x for x, _ in blue), max(x for x, _ in blue) + 1
        top, bottom = min(y for _, y in blue), max(y for _, y in blue) + 1
        # The blank page right of the bar and its splitter: the white rows
        # around the bar's middle.
        page_top = page_bottom = (top + bottom) // 2
        if screen.pixel(right + 30, page_top) != WHITE:
            return (left, top, right, bottom), None
        while page_top > y0 and screen.pixel(right + 30, page_top - 1) == WHITE:
            page_top -= 1
        while page_bottom < y0 + height and screen.pixel(right + 30, page_bottom) == WHITE:
            page_bottom += 1
        return (left, top, right, bottom), (page_top, page_bottom)

    def open_empty_bar(self):
        """Opens the plug-in bar with no plug-in in it (View, "Plug-In Bar",
        Ctrl+I), as the first tab's only page is blank, and gives the bar's
        place on the screen once its blue shows."""
        # Tabs on top: the bar must keep to the page area below them.
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0, Tabposition=1)
        self.start_and_wait()
        title = self.wait_for_window("Brivane 2001 - ")[0]
        self.press_keys(title, "ctrl+i")
        self.assertTrue(wait_for(lambda: self.get("PlugInBar") == "2760", 15), self.get("PlugInBar"))
        found = wait_for(self.blue_bar, 10)
        self.assertTrue(found, "the open plug-in bar shows none of its blue: not drawn")
        (left, top, right, bottom), page = found
        # 2760 twips at 15 twips a pixel, at the window's left edge (inside
        # the page area's frame), and exactly as high as the page beside it:
        # not over the tabs above it.
        self.assertEqual(right - left, 184)
        self.assertLess(left - self.window_place()[0], 8)
        self.assertEqual((top, bottom), page)
        return title, (left, top, right, bottom)

    def assert_side_bar_drawn(self, bar):
        """Tavlo fills the bar's place: many colours and little of the bar's blue."""
        left, top, right, bottom = bar

        def drawn():
            screen = self.screen()
            seen = [screen.pixel(x, y) for x in range(left, right, 3) for y in range(top, bottom, 3)]
            blue = sum(colour == BAR_BLUE for colour in seen)
            return len(set(seen)) > 20 and blue < len(seen) // 10

        self.assertTrue(wait_for(drawn, 10), "the side bar is not drawn in the plug-in bar")

    def bar_and_side_bar_are_drawn(self):
        """Opens the empty bar, then Tavlo in it from the Tools menu; gives the bar's place."""
        title, bar = self.open_empty_bar()
        self.press_keys(title, "alt+t", "Up", "Return")
        self.assert_side_bar_drawn(bar)
        return bar

    def test_the_bar_and_the_side_bar_in_it_are_drawn(self):
        self.bar_and_side_bar_are_drawn()

    @unittest.skipUnless(shutil.which("openbox") and shutil.which("xcompmgr"),
                         "no window manager to test with (scripts/install-deps installs one)")
    def test_the_bar_and_the_side_bar_are_drawn_under_a_compositing_window_manager(self):
        self.start_window_manager()
        self.bar_and_side_bar_are_drawn()

    def test_tavlo_is_found_listed_and_opens_the_bar(self):
        plugin_dir = os.path.join(self.home, "PlugIn")
        self.assertTrue(os.path.isfile(os.path.join(plugin_dir, "ExBrivane.ini")))
        self.assertTrue(os.path.isfile(os.path.join(plugin_dir, "ExBrivane.so")))
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.open_bar_from_tools_menu()

    def test_a_search_in_the_side_bar_opens_in_the_program(self):
        # Every request goes to a proxy of the test's own, chosen as the
        # program's proxy: the search engines' addresses are opened for real,
        # and nothing leaves the machine.
        proxy = RecordingServer()
        self.addCleanup(proxy.stop)
        internet = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"
        self.reg("mkkey", internet)
        self.reg("set", internet, "ProxyServer", "--text",
                 "127.0.0.1:%d" % proxy.server.server_address[1])
        self.reg("set", internet, "ProxyEnable", "--number", "1")
        os.makedirs(os.path.dirname(self.store), exist_ok=True)
        # A language chosen before, so the engine tree is filled at once.
        with open(os.path.join(os.path.dirname(self.store), "Brivane2001PlugIn.ini"), "w") as ini:
            ini.write("[ExBrivane]\nSetting=1\n")
        left, top = self.bar_and_side_bar_are_drawn()[:2]
        # The query field is at the top of the side bar's search page.
        subprocess.run(["xdotool", "mousemove", str(left + 60), str(top + 45), "click", "1"],
                       env=self.env, check=True, timeout=30)
        # The query, then the first engine of the first category checked, and
        # back to the query to search.
        subprocess.run(["xdotool", "type", "--delay", "100", "R&D"], env=self.env, check=True,
                       timeout=30)
        subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "Tab", "Down", "Right",
                        "Down", "space", "shift+Tab", "shift+Tab", "Return"],
                       env=self.env, check=True, timeout=30)
        searched = lambda: [page for page in self.page_list().split(";") if "R%26D" in page]
        self.assertTrue(wait_for(searched, 20), self.page_list())
        self.assertEqual(len(searched()), 1, self.page_list())
        host = urllib.parse.urlsplit(searched()[0]).hostname
        self.assertTrue(wait_for(lambda: any(host in request for request in proxy.requests), 10),
                        (host, proxy.requests))


if __name__ == "__main__":
    unittest.main()
