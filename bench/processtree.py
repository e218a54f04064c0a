"""A program's whole process tree as the benchmarks measure it: the process
and all its descendants (the web engine's helpers among them), and the
proportional memory they hold between them."""

import subprocess


def descendants(pid):
    """The process and every process below it, by parent links."""
    out = subprocess.run(["ps", "-e", "-o", "pid=,ppid="], capture_output=True, text=True).stdout
    children = {}
    for line in out.split("\n"):
        if line.strip():
            child, parent = map(int, line.split())
            children.setdefault(parent, []).append(child)
    found, todo = [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(children.get(current, []))
    return found


def pss_mib(pids):
    """The summed PSS of these processes in MiB; one gone meanwhile counts nothing."""
    total = 0
    for each in pids:
        try:
            with open("/proc/%d/smaps_rollup" % each) as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024.0
