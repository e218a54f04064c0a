#!/usr/bin/env python3
"""The whole program against the bare web engine programs of bench/ (one view;
a plain tab widget), on the same loopback pages under Xvfb.

Each page's onload handler calls back to this script's own HTTP server, so a
load event is timed the same way for every program, from just before the
process starts. Every run gets fresh folders: profile, cache, settings store.
Rounds alternate the programs (which goes first alternates too), and only a
ratio taken within one round counts: the machine is shared and its load
changes from minute to minute.

Prints medians and same-round ratios for:
  - start to the first page's load event (one address);
  - 20 addresses to all 20 loaded (the browser opens them from a group file);
  - memory (PSS summed over the process and all its descendants) with 1 and
    20 tabs, and per extra tab; the number of processes;
  - the same 20 with one renderer per site;
  - a start that reopens a page list of 20 after an unclean end: the current
    tab's load event, and all 20;
  - the browser's start-up steps (BRIVANE_TRACE_STARTUP), median ms after
    process start.
Figures only; nothing is asserted. COMPARE_ROUNDS changes the rounds (5);
COMPARE_ONLY=first runs the first comparison alone; COMPARE_BARE_SOFTWARE=1
has the bare programs compose in software too, as the browser does where
OpenGL is a software rasterizer."""

import http.server
import os
import shutil
import signal
import socketserver
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from e2e_harness import Xvfb, wait_for  # noqa: E402
from processtree import descendants, pss_mib  # noqa: E402

BUILD = os.environ.get("BRIVANE_BUILD_DIR", os.path.join(HERE, "..", "build"))
BIN_DIR = os.path.join(BUILD, "bin")
BENCH_DIR = os.path.join(BUILD, "bench")
ROOT = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
TABS = 20
# After the last load event: the engine finishes painting and settles before
# memory is read.
SETTLE_S = 3.0
LOAD_TIMEOUT_S = 90.0
# COMPARE_BARE_SOFTWARE=1: the bare programs compose in software as well.
BARE_SOFTWARE = os.environ.get("COMPARE_BARE_SOFTWARE") == "1"


class Callbacks:
    """A loopback server for the pages and the load events they report."""

    def __init__(self):
        self.loaded = {}
        self.lock = threading.Lock()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if self.path.startswith("/loaded/"):
                    with owner.lock:
                        owner.loaded.setdefault(self.path[len("/loaded"):], time.monotonic())
                    body = b""
                    kind = "text/plain"
                else:
                    body = owner.page(self.path)
                    kind = "text/html"
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    @staticmethod
    def page(path):
        return (("<!DOCTYPE html><html><head><title>%s</title></head><body><h1>Benchmark page</h1>"
                 % path).encode() + b"<p>Some text to lay out.</p>" * 200 +
                ("<script>onload = () => { fetch('/loaded%s'); };</script></body></html>"
                 % path).encode())

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server.server_address[1], path)

    def times(self, paths):
        with self.lock:
            return [self.loaded.get(p) for p in paths]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Runner:
    def __init__(self, xvfb, server, tmp):
        self.xvfb = xvfb
        self.server = server
        self.tmp = tmp
        self.count = 0
        self.traces = []

    def fresh_env(self):
        self.count += 1
        home = os.path.join(self.tmp, "run%d" % self.count)
        os.makedirs(home)
        env = dict(os.environ, DISPLAY=self.xvfb.display, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "xdg-config"),
                   XDG_DATA_HOME=os.path.join(home, "xdg-data"),
                   XDG_CACHE_HOME=os.path.join(home, "xdg-cache"),
                   QTWEBENGINE_DISABLE_SANDBOX="1")
        env.pop("QT_QPA_PLATFORM", None)
        return home, env

    def brivane_env(self, per_site=False):
        home, env = self.fresh_env()
        program = os.path.join(home, "program")
        shutil.copytree(BIN_DIR, program, ignore=shutil.ignore_patterns("brivane", "brivane-reg"))
        env.update(BRIVANE_HOME=program, BRIVANE_STORE=os.path.join(home, "store", "settings.sqlite"),
                   BRIVANE_FAVORITES=os.path.join(home, "Favorites"), BRIVANE_TRACE_STARTUP="1")
        # Only the benchmark's pages: no home pages, no first-start questions.
        self.reg(env, "mkkey", ROOT)
        for name, value in (("OpenHomePageList", 0), ("DefauleBrowser", 0), ("FlashWindow", 0),
                            ("OneRendererPerSite", 1 if per_site else 0)):
            self.reg(env, "set", ROOT, name, "--number", str(value))
        return home, env

    @staticmethod
    def reg(env, *args):
        subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), *args], env=env, check=True,
                       stdout=subprocess.DEVNULL)

    def paths(self, label, n):
        return ["/%s/r%d/p%02d" % (label, self.count + 1, i) for i in range(n)]

    def measure(self, argv, env, paths, first=None, during=None):
        """Starts a program, waits for the load events of `paths`, and returns
        seconds to the `first` path's event (default: the first to come), to
        the last, memory, the process count, and what `during(pid)` gives
        when it is run once the program has settled."""
        log = open(os.path.join(env["HOME"], "output.log"), "wb")
        start = time.monotonic()
        proc = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            done = wait_for(lambda: proc.poll() is not None or None not in self.server.times(paths),
                            LOAD_TIMEOUT_S, 0.01)
            times = self.server.times(paths)
            if not done or None in times:
                raise RuntimeError("%s: %d of %d pages loaded (exit %s)"
                                   % (os.path.basename(argv[0]), len([t for t in times if t]),
                                      len(paths), proc.poll()))
            time.sleep(SETTLE_S)
            tree = descendants(proc.pid)
            first_time = times[paths.index(first)] if first else min(times)
            return {"first": first_time - start, "all": max(times) - start,
                    "pss": pss_mib(tree), "procs": len(tree),
                    "during": during(proc.pid) if during else None}
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(15)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait(10)
            log.close()
            if "BRIVANE_TRACE_STARTUP" in env:
                self.traces.append(read_trace(log.name))

    def bare(self, n, per_site=False, during=None):
        _, env = self.fresh_env()
        if BARE_SOFTWARE:
            # The browser's own choice on a software rasterizer, for the bare
            # programs too: what is left is the browser's own.
            env["QT_QUICK_BACKEND"] = "software"
        paths = self.paths("bare", n)
        program = os.path.join(BENCH_DIR, "bare_view" if n == 1 else "bare_tabs")
        if per_site:
            # As the browser passes it: through the engine's flags variable.
            env["QTWEBENGINE_CHROMIUM_FLAGS"] = (env.get("QTWEBENGINE_CHROMIUM_FLAGS", "") +
                                                 " --process-per-site").strip()
        return self.measure([program, *[self.server.url(p) for p in paths]], env, paths,
                            during=during)

    def brivane(self, n, per_site=False, during=None):
        home, env = self.brivane_env(per_site)
        paths = self.paths("brivane", n)
        if n == 1:
            args = [self.server.url(paths[0])]
        else:
            group = os.path.join(home, "bench.nrp")
            with open(group, "wb") as out:
                out.write(b"[URL]\r\n" + b"".join(
                    b"U%d=%s\r\n" % (i, self.server.url(p).encode()) for i, p in enumerate(paths)))
            args = [group]
        return self.measure([os.path.join(BIN_DIR, "brivane"), *args], env, paths, during=during)

    def brivane_reopen(self, n):
        _, env = self.brivane_env()
        paths = self.paths("reopen", n)
        # The page list of a run that ended without closing in order.
        key = ROOT + "\\BeforCloseUrl"
        self.reg(env, "mkkey", key)
        self.reg(env, "set", key, "Url", "--text", "".join(self.server.url(p) + ";" for p in paths))
        self.reg(env, "set", key, "Close", "--number", "1")
        # The current tab after reopening is the first of the list.
        return self.measure([os.path.join(BIN_DIR, "brivane")], env, paths, first=paths[0])


def read_trace(path):
    steps = []
    with open(path, "rb") as log:
        for line in log.read().decode(errors="replace").splitlines():
            if line.startswith("start-up: "):
                name, _, ms = line[len("start-up: "):].rpartition(", ")
                try:
                    steps.append((name, float(ms.split()[0])))
                except (ValueError, IndexError):
                    pass
    return steps


def median(values):
    return statistics.median(values) if values else float("nan")


def report(rounds, traces, only_first=False):
    def row(label, unit, bare_of, brivane_of, scale=1.0):
        bare = [bare_of(r) * scale for r in rounds]
        ours = [brivane_of(r) * scale for r in rounds]
        ratios = [o / b for o, b in zip(ours, bare) if b]
        print("%-40s bare %8.1f %-4s Brivane %8.1f %-4s ratio %.2fx  (rounds: %s)"
              % (label, median(bare), unit, median(ours), unit, median(ratios),
                 " ".join("%.2f" % r for r in ratios)))

    print("\n-- medians over %d rounds; ratio = median of the same-round ratios (Brivane / bare)"
          % len(rounds))
    row("start -> first load event", "ms", lambda r: r["bare1"]["first"],
        lambda r: r["briv1"]["first"], 1000)
    if not only_first:
        report_tabs(rounds, row)
    report_trace(traces)


def report_tabs(rounds, row):
    row("20 addresses -> all loaded", "ms", lambda r: r["bare20"]["all"],
        lambda r: r["briv20"]["all"], 1000)
    row("memory, 1 tab", "MiB", lambda r: r["bare1"]["pss"], lambda r: r["briv1"]["pss"])
    row("memory, 20 tabs", "MiB", lambda r: r["bare20"]["pss"], lambda r: r["briv20"]["pss"])
    per_tab = lambda key1, key20: lambda r: (r[key20]["pss"] - r[key1]["pss"]) / (TABS - 1)
    row("memory per extra tab", "MiB", per_tab("bare1", "bare20"), per_tab("briv1", "briv20"))
    row("processes, 20 tabs", "", lambda r: r["bare20"]["procs"], lambda r: r["briv20"]["procs"])
    row("one renderer per site: 20 -> all loaded", "ms", lambda r: r["bare20s"]["all"],
        lambda r: r["briv20s"]["all"], 1000)
    row("one renderer per site: memory, 20 tabs", "MiB", lambda r: r["bare20s"]["pss"],
        lambda r: r["briv20s"]["pss"])
    row("one renderer per site: per extra tab", "MiB", per_tab("bare1", "bare20s"),
        per_tab("briv1", "briv20s"))
    row("one renderer per site: processes", "", lambda r: r["bare20s"]["procs"],
        lambda r: r["briv20s"]["procs"])
    row("reopen 20: current tab's load event", "ms", lambda r: r["bare1"]["first"],
        lambda r: r["reopen"]["first"], 1000)
    row("reopen 20: all loaded (vs bare 20)", "ms", lambda r: r["bare20"]["all"],
        lambda r: r["reopen"]["all"], 1000)
    # The reopening's own measure: its current tab against the one-page start.
    ratios = [r["reopen"]["first"] / r["briv1"]["first"] for r in rounds]
    print("%-40s %.2fx of Brivane's one-page start (rounds: %s)"
          % ("reopen 20: current tab's load event", median(ratios),
             " ".join("%.2f" % x for x in ratios)))


def report_trace(traces):
    """Start-up steps, from the one-page starts."""
    one_page = [t for t in traces if t]
    if one_page:
        print("\n-- Brivane start-up steps (ms after process start, median of %d one-page starts)"
              % len(one_page))
        names = [name for name, _ in one_page[0]]
        previous = 0.0
        for name in names:
            at = median([dict(t).get(name) for t in one_page if name in dict(t)])
            print("  %-32s %8.1f  (+%.1f)" % (name, at, at - previous))
            previous = at


def main():
    rounds_wanted = int(os.environ.get("COMPARE_ROUNDS", "5"))
    only_first = os.environ.get("COMPARE_ONLY") == "first"
    for program in (os.path.join(BENCH_DIR, "bare_view"), os.path.join(BENCH_DIR, "bare_tabs"),
                    os.path.join(BIN_DIR, "brivane")):
        if not os.access(program, os.X_OK):
            sys.exit("compare_bare: %s is not built" % program)
    server = Callbacks()
    xvfb = Xvfb()
    xvfb.start()
    tmp = tempfile.mkdtemp(prefix="brivane-compare-")
    runner = Runner(xvfb, server, tmp)
    rounds = []
    one_page_traces = []
    print("load average at start: %.2f %.2f %.2f (%d cores)" % (*os.getloadavg(), os.cpu_count()))
    try:
        for number in range(rounds_wanted):
            measured = {}
            pairs = [("bare1", lambda: runner.bare(1)), ("briv1", lambda: runner.brivane(1))]
            if only_first:
                for key, run in pairs if number % 2 == 0 else pairs[::-1]:
                    measured[key] = run()
                one_page_traces.append(runner.traces[-1])
                rounds.append(measured)
                print("round %d: first load bare %.0f ms, Brivane %.0f ms; load %.2f"
                      % (number + 1, measured["bare1"]["first"] * 1000,
                         measured["briv1"]["first"] * 1000, os.getloadavg()[0]), flush=True)
                continue
            pairs += [
                     ("bare20", lambda: runner.bare(TABS)), ("briv20", lambda: runner.brivane(TABS)),
                     ("bare20s", lambda: runner.bare(TABS, True)),
                     ("briv20s", lambda: runner.brivane(TABS, True))]
            for i in range(0, len(pairs), 2):
                # Who goes first alternates from round to round.
                order = pairs[i:i + 2] if number % 2 == 0 else pairs[i:i + 2][::-1]
                for key, run in order:
                    measured[key] = run()
                    if key == "briv1":
                        one_page_traces.append(runner.traces[-1])
            measured["reopen"] = runner.brivane_reopen(TABS)
            rounds.append(measured)
            print("round %d: first load bare %.0f ms, Brivane %.0f ms; 20 tabs bare %.0f ms, "
                  "Brivane %.0f ms; reopen current %.0f ms; load %.2f"
                  % (number + 1, measured["bare1"]["first"] * 1000, measured["briv1"]["first"] * 1000,
                     measured["bare20"]["all"] * 1000, measured["briv20"]["all"] * 1000,
                     measured["reopen"]["first"] * 1000, os.getloadavg()[0]), flush=True)
            shutil.rmtree(tmp, ignore_errors=True)
            os.makedirs(tmp)
    finally:
        xvfb.stop()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)
    report(rounds, one_page_traces, only_first)
    print("load average at end: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
