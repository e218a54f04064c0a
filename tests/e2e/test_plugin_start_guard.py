"""A plug-in that ends or freezes the program while it starts: the next start
leaves it out, says so naming it, and runs; the plug-in stays turned off
until the user turns it on again."""

import os
import shutil
import signal
import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for

TEST_LIBRARY = os.environ.get("BVTEST_PLUGIN_LIBRARY", "")
OFF_KEY = ROOT_KEY + "\\PlugInOff"


class PlugInStartGuard(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_accessibility()

    def install(self, class_name):
        """The tests' library with one descriptor naming the class."""
        folder = os.path.join(self.home, "PlugIn")
        shutil.copy(TEST_LIBRARY, os.path.join(folder, "BvTest.so"))
        with open(os.path.join(folder, "Saboteur.ini"), "w") as ini:
            ini.write("[Info]\r\nName=Saboteur %s\r\nMenuName=&Saboteur\r\n"
                      "RegistreName=BvTest.%s\r\n" % (class_name, class_name))

    def mark_names(self):
        try:
            with open(os.path.join(os.path.dirname(self.store), "PlugInStart.mark")) as mark:
                return mark.read().split()
        except OSError:
            return []

    def test_the_next_start_leaves_out_the_plug_in_a_start_ended_or_froze_in(self):
        # A crash while the plug-in is made and started, while it is polled,
        # and a call that never returns (the user ends the frozen program).
        for class_name, freezes in (("CrashStart", False), ("CrashPoll", False),
                                    ("HangPage", True)):
            with self.subTest(class_name):
                self.reg("delete", OFF_KEY)
                self.install(class_name)
                first = self.start_brivane()
                if freezes:
                    self.assertTrue(wait_for(lambda: "Saboteur.ini" in self.mark_names(), 60),
                                    "the program never called the plug-in")
                    self.assertIsNone(first.poll())
                    first.send_signal(signal.SIGKILL)
                first.wait(60)
                self.assertNotEqual(first.returncode, 0)

                second = self.start_brivane()
                told = lambda: [box for box in self.probe(second.pid, "alerts") or []
                                if any("Saboteur %s" % class_name in text for text in box)]
                self.assertTrue(wait_for(told, 60, 1), "no message names the plug-in")
                self.assertIn("Plug-In", " ".join(told()[0]))
                self.press_keys("Brivane 2001", "Return")
                self.assertTrue(wait_for(lambda: self.get("Close", ROOT_KEY + "\\BeforCloseUrl")
                                         == "1", 60), "the second start did not run")
                self.assertIsNone(second.poll())
                self.assertEqual(self.get("Saboteur.ini", OFF_KEY), "1")
                second.send_signal(signal.SIGTERM)
                second.wait(60)


if __name__ == "__main__":
    unittest.main()
