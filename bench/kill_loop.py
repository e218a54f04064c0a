#!/usr/bin/env python3
"""Kills the real program at random moments and checks what the next start
finds: the settings store passes SQLite's integrity check, and the stored
page list is one whole list as the program writes it (every entry a complete
address the program was given, each ended by ';'), never a torn one.

Each run starts the program on the store the previous run left, with an
address on its command line (after an unclean end the stored pages reopen
first); at a random moment a second start hands it another address; at
another random moment within KILL_WITHIN seconds (8) every process of the
run gets SIGKILL. When the list has grown past a dozen pages it is set back
to the first ten, so runs stay alike.
Prints the counts. Figures only; nothing is asserted, and it is not part of
the tests. KILL_LOOP_RUNS changes the count (100)."""

import http.server
import os
import random
import shutil
import signal
import socketserver
import sqlite3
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
BASE_PAGES = 10
MAX_PAGES = 12


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        # Some pages answer at once, some after a while: kills land in both.
        if "slow" in self.path:
            time.sleep(2)
        body = b"<html><head><title>page</title></head><body>page</body></html>"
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


def reg(env, *args):
    return subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), *args], env=env,
                          capture_output=True, text=True, check=False).stdout.rstrip("\n")


def stored_list(env):
    """The stored page list, read whole (a plain get stops at 254 bytes)."""
    for line in reg(env, "export", LIST_KEY).splitlines():
        if line.startswith('value "Url" text '):
            text = line[len('value "Url" text '):]
            return text[1:-1].encode().decode("unicode_escape")
    return ""


def whole(page_list, known):
    """True when the list is entries ended by ';', each a known address."""
    if page_list == "":
        return True
    if not page_list.endswith(";"):
        return False
    return all(entry in known for entry in page_list[:-1].split(";"))


def integrity(store):
    if not os.path.exists(store):
        return "missing"
    connection = sqlite3.connect(store, timeout=30)
    try:
        return connection.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        connection.close()


def main():
    runs = int(os.environ.get("KILL_LOOP_RUNS", "100"))
    within = float(os.environ.get("KILL_WITHIN", "8"))
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = lambda path: "http://127.0.0.1:%d/%s" % (server.server_address[1], path)
    base = [url("page%d%s.html" % (i, "-slow" if i % 3 == 0 else "")) for i in range(BASE_PAGES)]
    known = set(base)
    xvfb = Xvfb()
    xvfb.start()
    tmp = tempfile.mkdtemp(prefix="brivane-kill-")
    shutil.copytree(BIN_DIR, os.path.join(tmp, "home"), ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
    store = os.path.join(tmp, "store", "settings.sqlite")
    env = dict(os.environ, DISPLAY=xvfb.display, BRIVANE_HOME=os.path.join(tmp, "home"),
               BRIVANE_STORE=store, HOME=tmp, XDG_CONFIG_HOME=os.path.join(tmp, "c"),
               XDG_DATA_HOME=os.path.join(tmp, "d"), XDG_CACHE_HOME=os.path.join(tmp, "k"),
               QTWEBENGINE_DISABLE_SANDBOX="1")
    env.pop("QT_QPA_PLATFORM", None)
    reg(env, "mkkey", ROOT)
    for name in ("OpenHomePageList", "DefauleBrowser", "FlashWindow"):
        reg(env, "set", ROOT, name, "--number", "0")
    # A handed-over address gets a tab of its own rather than replacing a
    # reopened page, so every page of a list is still there after a run.
    reg(env, "set", ROOT, "AlwaysOpenNewTab", "--number", "1")
    reg(env, "mkkey", LIST_KEY)
    reg(env, "set", LIST_KEY, "Url", "--text", "".join(p + ";" for p in base))
    reg(env, "set", LIST_KEY, "Close", "--number", "1")
    counts = dict(damaged=0, torn=0, losing=0, lost=0, handed=0, handed_kept=0, opened_kept=0)
    started = time.monotonic()
    try:
        for run in range(runs):
            before = stored_list(env)
            if before.count(";") > MAX_PAGES:
                reg(env, "set", LIST_KEY, "Url", "--text", "".join(p + ";" for p in base))
                reg(env, "set", LIST_KEY, "Close", "--number", "1")
                before = stored_list(env)
            opened, handed = url("opened%d.html" % run), url("handed%d.html" % run)
            known.update((opened, handed))
            procs = [subprocess.Popen([os.path.join(BIN_DIR, "brivane"), opened], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
            kill_at = random.uniform(0.0, within)
            hand_at = random.uniform(0.0, within)
            start = time.monotonic()
            if hand_at < kill_at:
                time.sleep(hand_at)
                procs.append(subprocess.Popen([os.path.join(BIN_DIR, "brivane"), handed], env=env,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
                counts["handed"] += 1
            time.sleep(max(0.0, kill_at - (time.monotonic() - start)))
            for proc in procs:
                if proc.poll() is None:
                    proc.send_signal(signal.SIGKILL)
            for proc in procs:
                proc.wait(10)
            check = integrity(store)
            if check != "ok":
                counts["damaged"] += 1
                print("run %d: integrity check says %r" % (run, check), flush=True)
            after = stored_list(env)
            if not whole(after, known):
                counts["torn"] += 1
                print("run %d: page list not whole: %r" % (run, after), flush=True)
            # The pages of the list the run started with are still there
            # (the list is the old one until the reopened one replaces it).
            lost = [p for p in before[:-1].split(";") if before and p + ";" not in after]
            counts["losing"] += 1 if lost else 0
            counts["lost"] += len(lost)
            counts["handed_kept"] += 1 if handed + ";" in after else 0
            counts["opened_kept"] += 1 if opened + ";" in after else 0
    finally:
        xvfb.stop()
        server.shutdown()
        shutil.rmtree(tmp, ignore_errors=True)
    print("kill loop: %d runs in %.0f s, each killed within %.0f s of its start, %d with a "
          "hand-over before the kill" % (runs, time.monotonic() - started, within, counts["handed"]))
    print("  store failed its integrity check: %d runs" % counts["damaged"])
    print("  page list not one whole list: %d runs" % counts["torn"])
    print("  runs that lost pages of the list they started with: %d (%d pages in all)"
          % (counts["losing"], counts["lost"]))
    print("  addresses from the command line already in the list at the kill: %d of %d"
          % (counts["opened_kept"], runs))
    print("  handed-over addresses already in the list at the kill: %d of %d"
          % (counts["handed_kept"], counts["handed"]))


if __name__ == "__main__":
    main()
