#!/usr/bin/env python3
"""Kills the real program at random moments of its first seconds and counts
the pages the next start would lose.

Each run starts on a store whose previous run ended uncleanly with ten pages
of a slow loopback server (it answers after 3 s), kills the program with
SIGKILL at a random moment within 5 s, and reads the stored page list.
Prints how many runs lost pages and how many pages were lost in all.
Figures only; nothing is asserted. KILL_LOOP_RUNS changes the count (30)."""

import http.server
import os
import random
import shutil
import signal
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from e2e_harness import Xvfb  # noqa: E402

BIN_DIR = os.path.join(os.environ.get("BRIVANE_BUILD_DIR", os.path.join(HERE, "..", "build")), "bin")
ROOT = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
LIST_KEY = ROOT + "\\BeforCloseUrl"
PAGES = 10


class SlowHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        time.sleep(3)
        body = b"<html><head><title>slow</title></head><body>slow</body></html>"
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        except OSError:
            pass

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True


def stored_list(env):
    """The stored page list, read whole (a plain get stops at 254 bytes)."""
    out = reg(env, "export", LIST_KEY)
    for line in out.splitlines():
        if line.startswith('value "Url" text '):
            text = line[len('value "Url" text '):]
            return text[1:-1].encode().decode("unicode_escape")
    return ""


def reg(env, *args):
    return subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), *args], env=env,
                          capture_output=True, text=True, check=False).stdout.rstrip("\n")


def main():
    runs = int(os.environ.get("KILL_LOOP_RUNS", "30"))
    server = Server(("127.0.0.1", 0), SlowHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    pages = ["http://127.0.0.1:%d/page%d.html" % (server.server_address[1], i) for i in range(PAGES)]
    xvfb = Xvfb()
    xvfb.start()
    tmp = tempfile.mkdtemp(prefix="brivane-kill-")
    shutil.copytree(BIN_DIR, os.path.join(tmp, "home"), ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
    env = dict(os.environ, DISPLAY=xvfb.display, BRIVANE_HOME=os.path.join(tmp, "home"),
               BRIVANE_STORE=os.path.join(tmp, "store", "settings.sqlite"), HOME=tmp,
               QTWEBENGINE_DISABLE_SANDBOX="1")
    env.pop("QT_QPA_PLATFORM", None)
    reg(env, "mkkey", ROOT)
    for name in ("OpenHomePageList", "DefauleBrowser", "FlashWindow"):
        reg(env, "set", ROOT, name, "--number", "0")
    reg(env, "mkkey", LIST_KEY)
    runs_losing = pages_lost = 0
    try:
        for _ in range(runs):
            reg(env, "set", LIST_KEY, "Url", "--text", "".join(p + ";" for p in pages))
            reg(env, "set", LIST_KEY, "Close", "--number", "1")
            proc = subprocess.Popen([os.path.join(BIN_DIR, "brivane")], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0.0, 5.0))
            proc.send_signal(signal.SIGKILL)
            proc.wait(10)
            kept = stored_list(env)
            lost = sum(1 for p in pages if p + ";" not in kept)
            runs_losing += 1 if lost else 0
            pages_lost += lost
    finally:
        xvfb.stop()
        server.shutdown()
        shutil.rmtree(tmp, ignore_errors=True)
    print("kill loop: %d runs killed within 5 s of start, %d lost pages, %d of %d pages lost in all"
          % (runs, runs_losing, pages_lost, runs * PAGES))


if __name__ == "__main__":
    main()
