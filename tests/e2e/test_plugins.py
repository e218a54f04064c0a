"""Tavlo in a fresh program folder: the real program finds it through its
descriptor in PlugIn/, lists it in the Tools menu, opening it there opens the
plug-in bar for it, and a search made in it opens in the program."""

import os
import subprocess
import unittest
import urllib.parse

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for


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
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.open_bar_from_tools_menu()

        # The bar is the program window's one native child of its width; the
        # query field is at the top of its search page.
        tree = self.window_tree()
        bar = [line.split()[0] for line in tree.splitlines() if " 184x" in line]
        self.assertTrue(bar, tree)
        subprocess.run(["xdotool", "mousemove", "--window", bar[-1], "60", "45", "click", "1"],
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
