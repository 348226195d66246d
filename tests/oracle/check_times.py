#!/usr/bin/env python3
"""Forward and cross edges, and each vertex's times, against NetworkX.

    check_times.py TIMES_PROBE

The whole-graph depth-first search of times_probe, on a table of graphs and
random ones, directed and undirected: its back, forward and cross edges, in
order, and each vertex's discovery and finish times must be those read off
NetworkX's dfs_labeled_edges with no source, a clock ticking at each
discovery and each finish from 1, a non-tree edge back when its target is
still on the walk, forward when its target was discovered after its source,
cross otherwise.
"""
import random
import subprocess
import sys

import networkx as nx

sys.dont_write_bytecode = True
from check_against_networkx import graph_of, random_pairs  # noqa: E402


def expected(g):
    clock = 0
    discovered, finished = {}, {}
    walk = set()
    lines = []
    for a, b, label in nx.dfs_labeled_edges(g):
        if label == "forward":
            clock += 1
            discovered[b] = clock
            walk.add(b)
        elif label == "reverse":
            clock += 1
            finished[b] = clock
            walk.discard(b)
        elif label == "nontree":
            kind = "back" if b in walk else "forward" if discovered[a] < discovered[b] else "cross"
            lines.append(f"{kind} {a} {b}")
    lines += [f"= {v} {discovered[v]} {finished[v]}" for v in sorted(g)]
    return "\n".join(lines) + "\n"


TABLE = [
    # Forward 0->2 and cross 3->2 and 4->3, a back edge 2->0, a tree of its own.
    (5, True, [(0, 1), (1, 2), (0, 2), (0, 3), (3, 2), (2, 0), (4, 3)]),
    (4, True, [(0, 1), (1, 2), (2, 3), (0, 3), (3, 1)]),
    (4, False, [(0, 1), (1, 2), (2, 0), (2, 3)]),
    (1, True, []),
]


def main():
    probe = sys.argv[1]
    rng = random.Random(20270103)
    cases = TABLE + [(n, rng.random() < 0.7, random_pairs(rng, n))
                     for n in (rng.randint(1, 25) for _ in range(300))]
    failures = 0
    for n, directed, pairs in cases:
        flat = " ".join(f"{a} {b}" for a, b in pairs)
        run = subprocess.run([probe], input=f"{n} {len(pairs)} {int(directed)}\n{flat}\n".encode(),
                             capture_output=True, timeout=60)
        want = expected(graph_of(n, directed, pairs))
        got = run.stdout.decode()
        if run.returncode != 0 or got != want:
            failures += 1
            print(f"n={n} directed={directed} pairs={pairs}:\n{got}NetworkX:\n{want}")
    print(f"{len(cases)} graphs, {failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
