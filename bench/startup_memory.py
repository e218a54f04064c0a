#!/usr/bin/env python3
"""Start-up time and memory of the real program under Xvfb.

Prints:
  - seconds from process start to the first page's load event (the page sets
    its title in its onload handler, and the window caption shows it);
  - total memory (PSS, the whole process tree) with 1 tab and with 20 tabs
    of a local page.
Figures only; nothing is asserted."""

import functools
import http.server
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from e2e_harness import Xvfb, wait_for  # noqa: E402
from processtree import descendants, pss_mib  # noqa: E402

BIN_DIR = os.path.join(os.environ.get("BRIVANE_BUILD_DIR", os.path.join(HERE, "..", "build")), "bin")
PAGE = (b"<!DOCTYPE html><html><head><title>loading</title></head><body>"
        b"<h1>Benchmark page</h1>" + b"<p>Some text to lay out.</p>" * 200 +
        b"<script>onload = () => { document.title = 'loaded'; };</script></body></html>")


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(PAGE)))
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, *args):
        pass


def titles(env):
    out = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True, text=True).stdout
    return out


def run(env, args, expect_tabs):
    start = time.monotonic()
    proc = subprocess.Popen([os.path.join(BIN_DIR, "brivane"), *args], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        loaded = wait_for(lambda: "Brivane 2001 - loaded" in titles(env), 60, 0.02)
        first_load = time.monotonic() - start if loaded else None
        # Let every tab finish and the engine settle before measuring memory.
        wait_for(lambda: False, 3 + expect_tabs * 0.3, 0.5)
        return first_load, pss_mib(descendants(proc.pid))
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def main():
    server = socketserver.TCPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/page" % server.server_address[1]
    xvfb = Xvfb()
    xvfb.start()
    tmp = tempfile.mkdtemp(prefix="brivane-bench-")
    try:
        for scenario, tabs in (("one page", 1), ("group of 20", 20), ("reopen 20", 20)):
            home = os.path.join(tmp, scenario.replace(" ", "-"))
            shutil.copytree(BIN_DIR, home, ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
            env = dict(os.environ, DISPLAY=xvfb.display, BRIVANE_HOME=home,
                       BRIVANE_STORE=os.path.join(home, "store", "settings.sqlite"),
                       BRIVANE_FAVORITES=os.path.join(home, "Favorites"),
                       QTWEBENGINE_DISABLE_SANDBOX="1", HOME=home)
            env.pop("QT_QPA_PLATFORM", None)
            # No home pages: only the benchmark's own pages load.
            subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), "mkkey",
                            "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"], env=env, check=True)
            root = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
            for name in ("OpenHomePageList", "DefauleBrowser", "FlashWindow"):
                subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), "set", root, name, "--number", "0"],
                               env=env, check=True)
            if scenario == "one page":
                args = [url]
            elif scenario == "reopen 20":
                # The page list of a run that ended without a clean exit.
                reg = os.path.join(BIN_DIR, "brivane-reg")
                subprocess.run([reg, "mkkey", root + "\\BeforCloseUrl"], env=env, check=True)
                subprocess.run([reg, "set", root + "\\BeforCloseUrl", "Url", "--text", (url + ";") * tabs],
                               env=env, check=True)
                subprocess.run([reg, "set", root + "\\BeforCloseUrl", "Close", "--number", "1"],
                               env=env, check=True)
                args = []
            else:
                group = os.path.join(home, "bench.nrp")
                with open(group, "wb") as out:
                    out.write(b"[URL]\r\n" + b"".join(b"U%d=%s\r\n" % (i, url.encode()) for i in range(tabs)))
                args = [group]
            first_load, pss = run(env, args, tabs)
            print("%-12s start to first load event: %s s; memory (PSS, process tree): %.0f MiB"
                  % (scenario + ":", "%.2f" % first_load if first_load else "not seen", pss))
    finally:
        xvfb.stop()
        server.shutdown()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
