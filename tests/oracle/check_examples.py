#!/usr/bin/env python3
"""The examples the README and the reference manual show, held to what they say.

    check_examples.py docs SOURCE          every C++ block of README.md and
                                           doc/api.md is an examples/ file, whole
    check_examples.py run EXAMPLES [GRAPHS]  each example, built in EXAMPLES,
                                           answers as NetworkX does

Run on a table of graphs and on random ones (loops, repeats and ids out of
range mixed in, as check_against_networkx.py makes them): distances must be
single_source_shortest_path_length's, each path the bfs_predecessors tree's;
cycle_or_order's cycle must close at the first back edge of
dfs_labeled_edges with no source, and be a cycle of the graph, and its order
exist exactly when find_cycle finds none and topological_sort has one, and be
the reverse finishing order; parts must be the connected_components, each in
the order the depth-first search discovers it; strong_parts must be the
strongly_connected_components, each in increasing id, in decreasing finish
time of each part's first vertex reached, every edge between two leading to
a later one; connected_parts must be the connected_components, each in
increasing id, by their lowest vertex, and say whether 0 and the last vertex
share one as has_path does; lists must refuse what the graph refuses and
list each vertex's neighbours in the graph's order; names must answer as
distances does, by name, over the vertices its names make; undirected_cycle's
cycle must be the walk's first edge back to a vertex on it other than the
one it came from, a cycle of the graph, and there exactly when find_cycle
finds one.
"""
import pathlib
import random
import re
import subprocess
import sys

import networkx as nx

# The oracle's helpers, imported without leaving compiled files in the sources.
sys.dont_write_bytecode = True
from check_against_networkx import graph_of, labelled_depth_first, random_pairs  # noqa: E402

CPP_BLOCK = re.compile(r"```cpp\n(.*?)```", re.S)


def check_docs(source):
    root = pathlib.Path(source)
    examples = {p.read_text(): p.name for p in sorted((root / "examples").glob("*.cpp"))}
    problems = []
    for doc in ("README.md", "doc/api.md"):
        blocks = CPP_BLOCK.findall((root / doc).read_text())
        if not blocks:
            problems.append(f"{doc} shows no C++ example")
        for block in blocks:
            if block not in examples:
                problems.append(f"{doc}: a C++ block that is no examples/ file:\n{block[:300]}")
    return problems


def run(program, text):
    done = subprocess.run([program], input=text.encode(), capture_output=True, timeout=60)
    if done.returncode != 0 or done.stderr:
        raise RuntimeError(f"{program} exit status {done.returncode}, {done.stderr!r}")
    return done.stdout.decode()


def typed(n, pairs, *first):
    return " ".join(map(str, (n,) + first)) + "\n" + "\n".join(f"{a} {b}" for a, b in pairs) + "\n"


def expect_distances(n, pairs, root):
    g = graph_of(n, True, pairs)
    distance = nx.single_source_shortest_path_length(g, root)
    predecessor = dict(nx.bfs_predecessors(g, root))
    lines = []
    for v in range(n):
        if v not in distance:
            lines.append(f"{v}: not reached")
            continue
        path = [v]
        while path[-1] != root:
            path.append(predecessor[path[-1]])
        path.reverse()
        assert len(path) - 1 == distance[v] and all(g.has_edge(a, b) for a, b in zip(path, path[1:]))
        lines.append(f"{v}: distance {distance[v]}, path " + " ".join(map(str, path)))
    return "\n".join(lines) + "\n"


def expect_cycle_or_order(n, pairs):
    g = graph_of(n, True, pairs)
    events = labelled_depth_first(g)
    walk = []
    for event in events:
        if event[0] == "discover":
            walk.append(event[1])
        elif event[0] == "finish":
            walk.pop()
        elif event[0] == "back":
            _, a, b = event
            cycle = walk[walk.index(b):]
            assert cycle[-1] == a and nx.find_cycle(g)
            assert all(g.has_edge(x, y) for x, y in zip(cycle, cycle[1:] + cycle[:1]))
            return "cycle " + " ".join(map(str, cycle)) + "\n"
    try:
        nx.find_cycle(g)
        raise AssertionError("find_cycle finds a cycle with no back edge")
    except nx.NetworkXNoCycle:
        pass
    order = [e[1] for e in events if e[0] == "finish"][::-1]
    position = {v: i for i, v in enumerate(order)}
    assert sorted(order) == sorted(nx.topological_sort(g))
    assert all(position[a] < position[b] for a, b in g.edges)
    return "order " + " ".join(map(str, order)) + "\n"


def expect_parts(n, pairs):
    g = graph_of(n, False, pairs)
    parts = []
    for event in labelled_depth_first(g):
        if event[0] == "start":
            parts.append([])
        if event[0] == "discover":
            parts[-1].append(event[1])
    assert sorted(map(sorted, parts)) == sorted(map(sorted, nx.connected_components(g)))
    return "".join(" ".join(map(str, part)) + " \n" for part in parts)


def expect_undirected_cycle(n, pairs):
    g = graph_of(n, False, pairs)
    # The first edge of dfs_labeled_edges to a vertex on the walk other than
    # the one the walk came from closes the cycle.
    walk = []
    for a, b, label in nx.dfs_labeled_edges(g):
        if label == "forward":
            walk.append(b)
        elif label == "reverse":
            walk.pop()
        elif label == "nontree" and b in walk and not (len(walk) > 1 and walk[-2] == b):
            cycle = walk[walk.index(b):]
            assert cycle[-1] == a and len(cycle) >= 3 and nx.find_cycle(g, orientation="ignore")
            assert all(g.has_edge(x, y) for x, y in zip(cycle, cycle[1:] + cycle[:1]))
            return "cycle " + " ".join(map(str, cycle)) + "\n"
    try:
        nx.find_cycle(g, orientation="ignore")
        raise AssertionError("find_cycle finds a cycle that the walk does not close")
    except nx.NetworkXNoCycle:
        pass
    assert nx.is_forest(g)
    return "forest\n"


NAMES = ["home", "shop", "park", "a", "b-c", "x1", "long_name"]


def name_of(v):
    """A name for id v, not in the order of ids, so that ids must come from names."""
    return NAMES[v] if v < len(NAMES) else f"v{v * 7919 % 10007}"


def typed_names(n, pairs, root):
    text = name_of(root) + "\n"
    return text + "\n".join(f"{name_of(a)} {name_of(b)}" for a, b in pairs) + "\n"


def expect_names(n, pairs, root):
    # Ids in order of each name's first appearance, the root's last if new.
    ids = {}
    for a, b in pairs:
        for v in (a, b):
            ids.setdefault(name_of(v), len(ids))
    ids.setdefault(name_of(root), len(ids))
    g = nx.DiGraph()
    g.add_nodes_from(range(len(ids)))
    for a, b in pairs:
        if a != b:
            g.add_edge(ids[name_of(a)], ids[name_of(b)])
    name = {i: text for text, i in ids.items()}
    start = ids[name_of(root)]
    distance = nx.single_source_shortest_path_length(g, start)
    predecessor = dict(nx.bfs_predecessors(g, start))
    lines = []
    for v in range(len(ids)):
        if v not in distance:
            lines.append(f"{name[v]}: not reached")
            continue
        path = [v]
        while path[-1] != start:
            path.append(predecessor[path[-1]])
        path.reverse()
        lines.append(f"{name[v]}: distance {distance[v]}, path " + " ".join(name[w] for w in path))
    return "\n".join(lines) + "\n"


def expect_strong_parts(n, pairs):
    g = graph_of(n, True, pairs)
    events = labelled_depth_first(g)
    discovered = [e[1] for e in events if e[0] == "discover"]
    finished = [e[1] for e in events if e[0] == "finish"]
    parts = list(nx.strongly_connected_components(g))
    first = {min(part, key=discovered.index): sorted(part) for part in parts}
    order = [first[v] for v in sorted(first, key=finished.index, reverse=True)]
    line = {v: i for i, part in enumerate(order) for v in part}
    assert all(line[a] <= line[b] for a, b in g.edges)
    return "".join(" ".join(map(str, part)) + " \n" for part in order)


def expect_connected_parts(n, pairs):
    g = graph_of(n, False, pairs)
    parts = sorted((sorted(part) for part in nx.connected_components(g)), key=min)
    text = "".join(" ".join(map(str, part)) + " \n" for part in parts)
    if n > 1:
        text += f"0 and {n - 1} {'are' if nx.has_path(g, 0, n - 1) else 'are not'} joined\n"
    return text


def expect_lists(n, pairs):
    g = nx.DiGraph()
    g.add_nodes_from(range(n))
    lines = []
    for a, b in pairs:
        why = ("out of range" if not (0 <= a < n and 0 <= b < n) else "a loop" if a == b
               else "already there" if g.has_edge(a, b) else None)
        if why:
            lines.append(f"refused {a} {b}: {why}")
        else:
            g.add_edge(a, b)
    for v in range(n):
        lines.append(f"{v} ({len(g.adj[v])}):" + "".join(f" {w}" for w in g.adj[v]))
    return "\n".join(lines) + "\n"


TABLE = [
    # A cycle, a DAG with forward and cross edges, parts, vertices no root reaches.
    (4, [(0, 1), (1, 2), (2, 3), (3, 1)]),
    (6, [(0, 1), (1, 2), (0, 2), (3, 2), (3, 4), (0, 4), (4, 5), (2, 5)]),
    (8, [(0, 1), (1, 2), (2, 0), (3, 4), (5, 6), (6, 7), (7, 5), (5, 7), (1, 1), (0, 9)]),
    (6, [(1, 0), (0, 2), (4, 3)]),
    (1, []),
    # Undirected: one edge, a path, a tree, a triangle beside a tree.
    (2, [(0, 1)]),
    (4, [(0, 1), (1, 2), (2, 3)]),
    (6, [(0, 1), (0, 2), (1, 3), (1, 4), (2, 5)]),
    (7, [(0, 1), (3, 4), (4, 5), (5, 3), (1, 2), (6, 6)]),
]


def check_run(examples, graphs):
    rng = random.Random(20261221)
    cases = TABLE + [(n, random_pairs(rng, n)) for n in (rng.randint(1, 30) for _ in range(graphs))]
    folder = pathlib.Path(examples)
    failures = []
    for number, (n, pairs) in enumerate(cases):
        root = number % n
        checks = [
            ("distances", typed(n, pairs, root), lambda: expect_distances(n, pairs, root)),
            ("cycle_or_order", typed(n, pairs), lambda: expect_cycle_or_order(n, pairs)),
            ("parts", typed(n, pairs), lambda: expect_parts(n, pairs)),
            ("strong_parts", typed(n, pairs), lambda: expect_strong_parts(n, pairs)),
            ("connected_parts", typed(n, pairs), lambda: expect_connected_parts(n, pairs)),
            ("lists", typed(n, pairs), lambda: expect_lists(n, pairs)),
            ("names", typed_names(n, pairs, root),
             lambda: expect_names(n, pairs, root)),
            ("undirected_cycle", typed(n, pairs), lambda: expect_undirected_cycle(n, pairs)),
        ]
        for name, text, expect in checks:
            got = run(folder / f"example_{name}", text)
            want = expect()
            if got != want:
                failures.append(f"{name}, n={n} pairs={pairs}:\n{got}NetworkX:\n{want}")
    return failures, len(cases)


def main():
    if sys.argv[1] == "docs":
        problems = check_docs(sys.argv[2])
        print("\n".join(problems) or "every C++ block is an examples/ file")
        return 1 if problems else 0
    failures, count = check_run(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 200)
    for failure in failures:
        print(failure)
    print(f"{count} graphs, 8 examples each, {len(failures)} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
