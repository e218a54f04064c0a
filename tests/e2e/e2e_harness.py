"""Runs the real brivane binary under Xvfb with its own temporary program
folder, settings store and favorites, and reads the store with brivane-reg.

Every process a test starts is ended when the test ends."""

import http.server
import json
import os
import random
import re
import shutil
import signal
import socketserver
import subprocess
import tempfile
import threading
import time
import unittest

BIN_DIR = os.environ.get("BRIVANE_BIN_DIR", "")
PROBE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_probe.py")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The accessibility client library comes with the system's Python (python3-gi).
SYSTEM_PYTHON = "/usr/bin/python3"
ROOT_KEY = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
PAGE_LIST_KEY = ROOT_KEY + "\\BeforCloseUrl"


def wait_for(predicate, timeout=30.0, interval=0.1):
    """Polls predicate until it returns a true value or the time runs out."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(interval)


class LoopbackServer:
    """An HTTP server on a free loopback port, answering through `handler`
    (a BaseHTTPRequestHandler class) on threads of its own until stopped."""

    def __init__(self, handler):
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server.server_address[1], path)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class RecordingServer(LoopbackServer):
    """A loopback HTTP server that answers every GET with a small page titled
    after its path, and counts the requests per path."""

    def __init__(self):
        self.requests = {}
        lock = threading.Lock()
        requests = self.requests

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                with lock:
                    requests[self.path] = requests.get(self.path, 0) + 1
                body = ("<html><head><title>%s</title></head><body>page</body></html>"
                        % self.path.strip("/")).encode()
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_CONNECT(self):
                # As a proxy: a secure address is counted by its host and
                # refused, so nothing goes further.
                with lock:
                    requests[self.path] = requests.get(self.path, 0) + 1
                self.send_error(502)

            def log_message(self, *args):
                pass

        super().__init__(Handler)

    def count(self, path):
        return self.requests.get(path, 0)


class Xvfb:
    """A private X server on a free display number."""

    def __init__(self):
        self.display = None
        self.proc = None

    def start(self):
        # A display number of its own, far from the ones just given up: a
        # server that has only just ended may still hold its number's socket
        # for a moment, and a program started then cannot connect.
        for _ in range(20):
            number = random.randint(200, 999)
            if os.path.exists("/tmp/.X%d-lock" % number):
                continue
            self.display = ":%d" % number
            # No reset when the last client leaves: a program started while
            # the server resets (after a killed run, or after the readiness
            # probe below) cannot connect.
            self.proc = subprocess.Popen(
                ["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 "-noreset"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            env = dict(os.environ, DISPLAY=self.display)
            if wait_for(lambda: self.proc.poll() is not None or subprocess.run(
                    ["xwininfo", "-root"], env=env, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL).returncode == 0, 10, 0.05) and self.proc.poll() is None:
                return
            self.stop()
        raise RuntimeError("no X server could be started")

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class BrivaneTestCase(unittest.TestCase):
    """Gives each test an X server and temporary folders for the program."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="brivane-e2e-")
        self.home = os.path.join(self.tmp, "home")
        shutil.copytree(BIN_DIR, self.home, ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
        self.store = os.path.join(self.tmp, "config", "settings.sqlite")
        self.favorites = os.path.join(self.tmp, "Favorites")
        self.xvfb = Xvfb()
        self.xvfb.start()
        self.procs = []
        self.logs = []
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.xvfb.display,
            "BRIVANE_HOME": self.home,
            "BRIVANE_STORE": self.store,
            "BRIVANE_FAVORITES": self.favorites,
            "QTWEBENGINE_DISABLE_SANDBOX": "1",
            "HOME": self.tmp,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "xdg-config"),
            "XDG_DATA_HOME": os.path.join(self.tmp, "xdg-data"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "xdg-cache"),
        })
        self.env.pop("QT_QPA_PLATFORM", None)

    def tearDown(self):
        # A failed test shows what the programs it started said and how they
        # ended: a start-up that never showed a window is otherwise a mystery.
        result = getattr(self._outcome, "result", None)
        if result is not None and any(test is self for test, _ in result.failures + result.errors):
            for proc, log in zip(self.procs, self.logs):
                log.flush()
                with open(log.name, "rb") as text:
                    tail = text.read()[-2000:].decode(errors="replace")
                print("--- %s (pid %d, exit %s):\n%s" % (os.path.basename(log.name), proc.pid,
                                                      proc.poll(), tail))
        for proc in self.procs:
            if proc.poll() is None:
                proc.send_signal(signal.SIGKILL)
                proc.wait(10)
        for log in self.logs:
            log.close()
        self.xvfb.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def start_brivane(self, *args, cwd=None):
        log = open(os.path.join(self.tmp, "brivane-%d.log" % len(self.procs)), "wb")
        proc = subprocess.Popen([os.path.join(BIN_DIR, "brivane"), *args], env=self.env,
                                stdout=log, stderr=subprocess.STDOUT, cwd=cwd)
        self.procs.append(proc)
        self.logs.append(log)
        return proc

    def reg(self, *args):
        return subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), *args], env=self.env,
                              capture_output=True, text=True, timeout=30)

    def get(self, name, key=ROOT_KEY):
        result = self.reg("get", key, name)
        return result.stdout.rstrip("\n") if result.returncode == 0 else None

    def window_tree(self):
        """The X server's window tree as xwininfo prints it."""
        # A window that goes away while xwininfo walks the tree (the splash
        # closing, a tooltip) ends it with an X error and half a listing:
        # such a walk is made again.
        for _ in range(20):
            walk = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env,
                                  capture_output=True, text=True)
            if walk.returncode == 0:
                break
            time.sleep(0.05)
        return walk.stdout

    def window_titles(self):
        """Titles of the X server's top-level windows that have a name."""
        out = self.window_tree()
        titles = []
        for line in out.splitlines():
            start = line.find('"')
            end = line.find('"', start + 1)
            if start >= 0 and end > start:
                titles.append(line[start + 1:end])
        return titles

    def stacked_titles(self):
        """Titles of the root's child windows, the top of the stack first (as
        stacked on a display without a window manager)."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                             capture_output=True, text=True).stdout
        return [line.split('"')[1] for line in out.splitlines() if line.count('"') >= 2]

    def start_window_manager(self):
        """Starts a window manager with a compositor on the test's display."""
        for command in (["openbox", "--sm-disable"], ["xcompmgr"]):
            self.procs.append(subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.assertTrue(wait_for(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout, 10), "the window manager did not start")

    def managed_stacking(self):
        """Client window ids from the bottom to the top, as the window manager stacks them."""
        out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], env=self.env,
                             capture_output=True, text=True).stdout
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def stacked_above(self, upper, lower):
        """Whether a window whose title begins with upper is stacked above one
        whose title begins with lower."""
        titles = self.stacked_titles()
        place = [next((i for i, t in enumerate(titles) if t.startswith(prefix)), None)
                 for prefix in (upper, lower)]
        return None not in place and place[0] < place[1]

    def search_windows(self, pattern, *then):
        """What `xdotool search --name pattern [then...]` prints. Like a tree
        walk, a search that meets a window going away ends with an X error,
        and is made again."""
        for _ in range(20):
            search = subprocess.run(["xdotool", "search", "--name", pattern, *then], env=self.env,
                                    capture_output=True, text=True, timeout=30)
            if "X Error" not in search.stderr:
                break
            time.sleep(0.05)
        return search.stdout

    def window_id(self, title):
        """The id of the first window with exactly this title, or None."""
        out = self.search_windows("^%s$" % title).split()
        return out[0] if out else None

    def press_keys(self, title, *keys):
        """Gives the window with this title the keyboard focus and types keys into it.
        The toolkit may make a window's native window anew while it starts (when
        the web engine's drawing surface joins it), so a window id that went
        stale before the keys were sent is looked up again."""
        for attempt in range(3):
            window = wait_for(lambda: self.window_id(title), 30)
            self.assertIsNotNone(window, "no window titled %r: %r" % (title, self.window_titles()))
            focus = subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env,
                                   capture_output=True, timeout=30)
            if focus.returncode == 0:
                break
            time.sleep(0.5)
        else:
            self.fail("could not focus the window titled %r" % title)
        subprocess.run(["xdotool", "key", "--delay", "150", *keys], env=self.env, check=True,
                       timeout=30)

    def hold_key(self, modifier, key):
        """Presses and releases key while modifier is held down, as a person does."""
        for step in (["keydown", modifier], ["key", key], ["keyup", modifier]):
            subprocess.run(["xdotool", *step], env=self.env, check=True, timeout=30)
            time.sleep(0.2)

    def seed_store(self, **numbers):
        """Numbers written under the settings root before the program starts."""
        self.reg("mkkey", ROOT_KEY)
        for name, value in numbers.items():
            self.reg("set", ROOT_KEY, name, "--number", str(value))

    def page_list(self):
        """The stored list of open pages (read through export: a list of many
        pages is longer than a plain read gives)."""
        out = self.reg("export", PAGE_LIST_KEY).stdout
        for line in out.splitlines():
            if line.startswith('value "Url" text "'):
                return line[len('value "Url" text "'):-1]
        return ""

    def start_and_wait(self, *args, cwd=None):
        """Starts the program and waits until its window runs and has marked
        the session as running."""
        proc = self.start_brivane(*args, cwd=cwd)
        self.assertTrue(self.wait_for_window("Brivane 2001"), "no main window")
        self.assertTrue(wait_for(lambda: self.get("Close", PAGE_LIST_KEY) == "1", 30))
        return proc

    def start_accessibility(self):
        """A session bus of the test's own with the accessibility bus on it,
        for the programs started from now on."""
        bus = self.start_service(["dbus-daemon", "--session", "--nofork", "--print-address=1"])
        address = bus.stdout.readline().decode().strip()
        self.assertTrue(address, "no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.start_service([BUS_LAUNCHER, "--launch-immediately"])

    def start_service(self, command):
        """A process in a process group of its own, ended with whatever it
        started when the test ends."""
        proc = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, start_new_session=True)

        def stop():
            if proc.poll() is None:
                os.killpg(proc.pid, signal.SIGTERM)
                try:
                    proc.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait(10)
            if proc.stdout:
                proc.stdout.close()

        self.addCleanup(stop)
        return proc

    def probe(self, pid, *args):
        """What atspi_probe.py says of the program with this process id."""
        result = subprocess.run([SYSTEM_PYTHON, PROBE, str(pid), *args], env=self.env,
                                capture_output=True, text=True, timeout=60)
        try:
            return json.loads(result.stdout)
        except ValueError:
            return None

    def wait_for_window(self, prefix, timeout=40.0):
        return wait_for(lambda: [t for t in self.window_titles() if t.startswith(prefix)], timeout)
