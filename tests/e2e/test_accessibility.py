"""The real program as assistive technology meets it: on a private session bus
with the desktop's accessibility service, the tab strip lists its tabs by
caption, the selected one marked, and a tab's default action chooses it."""

import json
import os
import signal
import subprocess
import unittest

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for

PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The accessibility client library comes with the system's Python (python3-gi).
SYSTEM_PYTHON = "/usr/bin/python3"


class Accessibility(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.server = RecordingServer()
        self.services = []
        # A session bus of the test's own, and the accessibility bus on it.
        bus = self.start_service(["dbus-daemon", "--session", "--nofork", "--print-address=1"])
        address = bus.stdout.readline().decode().strip()
        self.assertTrue(address, "no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.start_service([BUS_LAUNCHER, "--launch-immediately"])

    def tearDown(self):
        super().tearDown()
        # Each service runs in a process group of its own, with whatever it started.
        for proc in reversed(self.services):
            if proc.poll() is None:
                os.killpg(proc.pid, signal.SIGTERM)
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait(10)
            if proc.stdout:
                proc.stdout.close()
        self.server.stop()

    def start_service(self, command):
        proc = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        self.services.append(proc)
        return proc

    def probe(self, pid, *args):
        result = subprocess.run([SYSTEM_PYTHON, PROBE, str(pid), *args], env=self.env,
                                capture_output=True, text=True, timeout=60)
        try:
            return json.loads(result.stdout)
        except ValueError:
            return None

    def test_tab_strip_lists_its_tabs_and_a_tab_is_chosen_by_its_default_action(self):
        proc = self.start_and_wait()
        group = os.path.join(self.tmp, "three.nrp")
        with open(group, "wb") as out:
            out.write(("[URL]\r\nU0=%s\r\nU1=%s\r\nU2=%s\r\n" % tuple(
                self.server.url(path) for path in ("/alpha", "/beta", "/gamma"))).encode())
        subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"), group],
                       env=self.env, timeout=30)

        def captions():
            listed = self.probe(proc.pid, "tabs")
            return listed if listed and {"alpha", "beta", "gamma"} <= {n for n, _ in listed} else None

        listed = wait_for(captions, 60, 1)
        self.assertTrue(listed, "tabs seen: %r" % self.probe(proc.pid, "tabs"))
        self.assertEqual(sum(1 for _, selected in listed if selected), 1, listed)

        target = next(name for name, selected in listed
                      if name in ("alpha", "beta", "gamma") and not selected)
        self.assertEqual(self.probe(proc.pid, "press", target), "Press")
        chosen = wait_for(lambda: [n for n, s in self.probe(proc.pid, "tabs") or [] if s] == [target],
                          20, 0.5)
        self.assertTrue(chosen, self.probe(proc.pid, "tabs"))
        # The window shows the chosen page.
        self.assertTrue(self.wait_for_window("Brivane 2001 - " + target, 20), self.window_titles())


if __name__ == "__main__":
    unittest.main()
