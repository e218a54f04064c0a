"""The standard toolbar of the real program: what a first start shows,
read from a picture of the screen over a plain magenta skin, and its
buttons clicked with the mouse."""

import struct
import subprocess
import time
import unittest

from e2e_harness import PAGE_LIST_KEY, ROOT_KEY, BrivaneTestCase, RecordingServer, wait_for

# A one-pixel GIF of pure magenta: the rebar's skin, so that everything the
# toolbar draws stands out from it.
MAGENTA_GIF = (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\xff\x00\x00\x00"
               b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;")
MAGENTA = (255, 0, 255)


class Screen:
    """The pixels of an X server's screen, from an xwd dump (ZPixmap of 24 or
    32 bits a pixel, eight bits a colour)."""

    def __init__(self, dump):
        fields = struct.unpack(">25I", dump[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        colours = fields[19]
        if bits_per_pixel not in (24, 32):
            raise ValueError("expected 24 or 32 bits per pixel, got %d" % bits_per_pixel)
        self.bytes = bits_per_pixel // 8
        self.width, self.height, self.stride = width, height, bytes_per_line
        self.little = byte_order == 0
        self.data = dump[header_size + 12 * colours:]

    def pixel(self, x, y):
        offset = y * self.stride + self.bytes * x
        value = int.from_bytes(self.data[offset:offset + self.bytes], "little" if self.little else "big")
        return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


class Toolbar(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        skin = self.tmp + "/magenta.gif"
        with open(skin, "wb") as out:
            out.write(MAGENTA_GIF)
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0)
        self.reg("set", ROOT_KEY, "ToolbarSkin", "--text", skin)

    def screen(self):
        dump = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              check=True, timeout=30).stdout
        return Screen(dump)

    def window_geometry(self):
        window = wait_for(lambda: [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")], 40)
        self.assertTrue(window)
        out = self.search_windows("^Brivane 2001 - ", "getwindowgeometry", "--shell")
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def toolbar_runs(self):
        """The rebar's first row, column by column: runs of columns where
        something else than the skin shows, as (left, width), and the rows
        of that first band."""
        x0, y0, width, height = self.window_geometry()
        screen = self.screen()
        # The rebar's top: the first row of the window with a wide magenta stretch.
        top = None
        for y in range(y0, y0 + height // 2):
            if sum(screen.pixel(x, y) == MAGENTA for x in range(x0, x0 + width, 4)) > width // 16:
                top = y
                break
        self.assertIsNotNone(top, "no skin shows in the window")
        # The rebar ends where its skin does, left of the close bar.
        limit = max(x for x in range(x0, x0 + width) if screen.pixel(x, top + 1) == MAGENTA)
        # The first band ends where the skin stops at the rebar's right end,
        # which the toolbar's buttons do not reach.
        bottom = top
        while bottom < y0 + height and screen.pixel(limit - 2, bottom) == MAGENTA:
            bottom += 1
        # Past the band's gripper.
        columns = []
        for x in range(x0 + 16, limit):
            columns.append(any(screen.pixel(x, y) != MAGENTA for y in range(top + 2, bottom - 2)))
        runs, start = [], None
        for i, ink in enumerate(columns + [False]):
            if ink and start is None:
                start = i
            elif not ink and start is not None:
                runs.append((x0 + 16 + start, i - start))
                start = None
        # A picture or a caption may have a gap of a column or two inside;
        # buttons and separators stand further apart.
        merged = []
        for left, width_ in runs:
            if merged and left - sum(merged[-1]) <= 2:
                merged[-1] = (merged[-1][0], left + width_ - merged[-1][0])
            else:
                merged.append((left, width_))
        return merged, (top, bottom)

    def test_first_start_toolbar_new_and_home_list(self):
        server = RecordingServer()
        self.addCleanup(server.stop)
        home = ROOT_KEY + "\\Home"
        self.reg("mkkey", home)
        self.reg("set", home, "Home0", "--text", server.url("/one"))
        self.reg("set", home, "Home1", "--text", server.url("/two"))
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        self.assertTrue(wait_for(lambda: self.get("Close", PAGE_LIST_KEY) == "1", 30))
        time.sleep(1)
        # Park the pointer away from the toolbar: nothing is drawn hovered.
        subprocess.run(["xdotool", "mousemove", "1270", "1010"], env=self.env, check=True)
        time.sleep(0.5)

        runs, band = self.toolbar_runs()
        # Icons and captions are wide, the drop-down arrows of New and Home
        # narrow, separators a line or two.
        buttons = [run for run in runs if run[1] >= 14]
        arrows = [run for run in runs if 3 <= run[1] < 14]
        separators = [run for run in runs if run[1] < 3]
        self.assertEqual(len(buttons), 16, runs)
        self.assertEqual(len(separators), 5, runs)
        self.assertEqual(len(arrows), 2, runs)
        # Separators after New, Home, History, Image and Full Screen.
        order = sorted(runs)
        kinds = "".join("B" if r in buttons else "|" if r in separators else "v" for r in order)
        self.assertEqual(kinds, "Bv|BBBBBv|BBB|BB|BB|BBB")

        # "New" opens a tab.
        tabs = lambda: self.page_list().count(";")
        before = tabs()
        new_x, new_width = buttons[0]
        centre_y = (band[0] + band[1]) // 2
        subprocess.run(["xdotool", "mousemove", str(new_x + new_width // 2), str(centre_y), "click", "1"],
                       env=self.env, check=True)
        self.assertTrue(wait_for(lambda: tabs() == before + 1, 15), (before, self.page_list()))

        # Home's list: "&Open All", a separator, the two home pages; the
        # second page is the fourth entry.
        arrow_x, arrow_width = arrows[1]
        subprocess.run(["xdotool", "mousemove", str(arrow_x + arrow_width // 2), str(centre_y), "click", "1"],
                       env=self.env, check=True)
        time.sleep(1)
        subprocess.run(["xdotool", "key", "--delay", "200", "Down", "Down", "Down", "Return"], env=self.env,
                       check=True)
        self.assertTrue(wait_for(lambda: server.count("/two") == 1, 20), server.requests)
        self.assertEqual(server.count("/one"), 0)


if __name__ == "__main__":
    unittest.main()
