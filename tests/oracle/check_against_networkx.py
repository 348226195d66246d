#!/usr/bin/env python3
"""Checks varnel's answers against NetworkX on random directed graphs.

    check_against_networkx.py VARNEL BFS_PROBE VARNEL_DOT SEARCH_PROBE [GRAPHS]

Depth-first: a scripted session runs the real varnel binary; every query's
answer (reachable or not, and the predecessor) must match dfs_predecessors and
descendants. Breadth-first: bfs_probe searches the same graph through the API;
predecessors must match bfs_predecessors and distances
single_source_shortest_path_length. Drawing: varnel-dot reads the same
session; its document's edges must be the graph's, list after list in
insertion order, and its bold edges the depth-first tree. Steps:
search_probe builds the graph through the quiet calls and reports every
event of a search from each root; depth-first, they must read as
dfs_labeled_edges, breadth-first as bfs_labeled_edges with the distances of
single_source_shortest_path_length; and so on a chain of 1,000,000
vertices, deeper than any call stack. NetworkX keeps
neighbours in insertion order, as varnel's lists do, so the predecessors and
the order of the edges must agree exactly.
"""
import random
import re
import subprocess
import sys

import networkx as nx

ANSWER = re.compile(
    rb"Yes there is a path from (-?\d+) to (-?\d+)\.\n"
    rb"Vertex (-?\d+) is reached most directly from vertex (-?\d+)\n"
    rb"|NO\.  There is NO path from (-?\d+) to (-?\d+)\.\n")


def random_pairs(rng, n):
    """Edges with self-loops, duplicates and ids out of range mixed in."""
    pairs = []
    for _ in range(rng.randint(0, 3 * n)):
        kind = rng.random()
        a = rng.randrange(n)
        if kind < 0.1:
            pairs.append((a, a))
        elif kind < 0.2 and pairs:
            pairs.append(rng.choice(pairs))
        elif kind < 0.25:
            pairs.append((a, n + rng.randrange(3)))
        else:
            pairs.append((a, rng.randrange(n)))
    return pairs


def networkx_graph(n, pairs):
    g = nx.DiGraph()
    g.add_nodes_from(range(n))
    for a, b in pairs:
        if a != b and a < n and b < n:
            g.add_edge(a, b)
    return g


def typed_session(n, pairs, root, queries):
    """The session as typed: the count, the pairs, a negative pair, the root
    and the queries, one to a line."""
    lines = [str(n)] + [f"{a} {b}" for a, b in pairs] + ["-1 -1", str(root)]
    return ("\n".join(lines + [str(q) for q in queries]) + "\n").encode()


def check_depth_first(varnel, n, pairs, root, queries):
    session = typed_session(n, pairs, root, queries)
    run = subprocess.run([varnel], input=session, capture_output=True, timeout=60)
    if run.returncode != 0:
        return f"exit status {run.returncode}"
    answers = ANSWER.findall(run.stdout)
    if len(answers) != len(queries):
        return f"{len(answers)} answers to {len(queries)} queries"

    g = networkx_graph(n, pairs)
    reachable = nx.descendants(g, root) | {root}
    predecessor = nx.dfs_predecessors(g, source=root)
    for query, answer in zip(queries, answers):
        if answer[0]:
            got = (True, int(answer[1]), int(answer[3]))
        else:
            got = (False, int(answer[5]), None)
        expected = (query in reachable, query,
                    predecessor.get(query, -1) if query in reachable else None)
        if got != expected:
            return f"query {query}: varnel {got}, NetworkX {expected}"
    return None


# An edge statement: one edge, bold or not, or a list's run of plain edges.
DOT_EDGES = re.compile(rb"  (\d+) -> (?:(\d+)( \[style=bold\])?|\{([\d ]+)\});\n")


def drawn_edges(document):
    """(from, to, bold) for every edge, in the document's order."""
    edges = []
    for a, b, bold, run in DOT_EDGES.findall(document):
        targets = run.split() if run else [b]
        edges.extend((int(a), int(t), bool(bold)) for t in targets)
    return edges


def check_drawing(varnel_dot, n, pairs, root, queries):
    session = typed_session(n, pairs, root, queries)
    run = subprocess.run([varnel_dot], input=session, capture_output=True, timeout=60)
    if run.returncode != 0:
        return f"varnel-dot exit status {run.returncode}"
    drawn = drawn_edges(run.stdout)
    if len(DOT_EDGES.findall(run.stdout)) != run.stdout.count(b" -> "):
        return "varnel-dot wrote an edge statement of another form"

    g = networkx_graph(n, pairs)
    edges = [(a, b) for a in range(n) for b in g.adj[a]]
    if [(a, b) for a, b, _ in drawn] != edges:
        return f"drawn edges {drawn}, NetworkX {edges}"
    tree = {(p, w) for w, p in nx.dfs_predecessors(g, source=root).items()}
    bold = {(a, b) for a, b, is_bold in drawn if is_bold}
    if bold != tree:
        return f"bold edges {sorted(bold)}, NetworkX's tree {sorted(tree)}"
    return None


def check_breadth_first(probe, n, pairs, root):
    flat = " ".join(f"{a} {b}" for a, b in pairs)
    session = f"{n} {len(pairs)}\n{flat}\n{root}\n".encode()
    run = subprocess.run([probe], input=session, capture_output=True, timeout=60)
    if run.returncode != 0:
        return f"bfs_probe exit status {run.returncode}"

    g = networkx_graph(n, pairs)
    predecessor = dict(nx.bfs_predecessors(g, root))
    distance = nx.single_source_shortest_path_length(g, root)
    for line in run.stdout.decode().splitlines():
        v, reached, from_vertex, dist = map(int, line.split())
        expected = (int(v in distance), predecessor.get(v, -1), distance.get(v, -1))
        if (reached, from_vertex, dist) != expected:
            return f"vertex {v}: API {(reached, from_vertex, dist)}, NetworkX {expected}"
    return None


def searches(output):
    """{(kind, root): (events, answers)} from search_probe's output, each event
    a tuple of its name and numbers, each answer (reached, predecessor, distance)."""
    found = {}
    events = answers = None
    for line in output.decode().splitlines():
        name, *numbers = line.split()
        numbers = tuple(map(int, numbers))
        if name in ("dfs", "bfs"):
            events, answers = [], {}
            found[(name, numbers[0])] = (events, answers)
        elif name == "=":
            answers[numbers[0]] = numbers[1:]
        else:
            events.append((name,) + numbers)
    return found


def depth_first_events(g, root):
    """The events a depth-first search must report, read off dfs_labeled_edges."""
    events = []
    for a, b, label in nx.dfs_labeled_edges(g, source=root):
        if (a, b, label) == (root, root, "forward"):
            events += [("start", root), ("discover", root, -1), ("examine", root)]
        elif (a, b, label) == (root, root, "reverse"):
            events.append(("finish", root, -1))
        elif label == "forward":
            events += [("tree", a, b), ("discover", b, a), ("examine", b)]
        elif label == "nontree":
            events.append(("nontree", a, b))
        elif label == "reverse":
            events.append(("finish", b, a))
        else:
            raise ValueError(f"unexpected label {label}")
    return events


def check_depth_first_events(g, root, events, answers):
    expected = depth_first_events(g, root)
    if events != expected:
        return f"depth-first events from {root}: {events}, NetworkX {expected}"
    reachable = nx.descendants(g, root) | {root}
    predecessor = nx.dfs_predecessors(g, source=root)
    for v, answer in answers.items():
        if answer != (int(v in reachable), predecessor.get(v, -1), -1):
            return f"depth-first answers for {v} from {root}: {answer}"
    return None


def check_breadth_first_events(g, root, events, answers):
    distance = nx.single_source_shortest_path_length(g, root)
    edges = [(name, a, b) for name, *rest in events if name in ("tree", "nontree")
             for a, b in [rest]]
    expected = [("tree" if label == "tree" else "nontree", a, b)
                for a, b, label in nx.bfs_labeled_edges(g, root)]
    if edges != expected:
        return f"breadth-first edges from {root}: {edges}, NetworkX {expected}"
    tree = [(a, b) for name, a, b in edges if name == "tree"]
    order = [root] + [b for _, b in tree]
    steps = [
        (events[:3], [("start", root), ("discover", root, -1), ("distance", root, 0)]),
        ([e[1] for e in events if e[0] == "dequeue"], order),
        ([e[1] for e in events if e[0] == "examine"], order),
        ([e[1:] for e in events if e[0] == "discover"], [(root, -1)] + [(b, a) for a, b in tree]),
        (dict(e[1:] for e in events if e[0] == "distance"), distance),
        ([e[1:] for e in events if e[0] == "finish"],
         [(v, dict((b, a) for a, b in tree).get(v, -1)) for v in order]),
    ]
    for got, want in steps:
        if got != want:
            return f"breadth-first events from {root}: {got}, NetworkX {want}"
    predecessor = dict(nx.bfs_predecessors(g, root))
    for v, answer in answers.items():
        want = (int(v in distance), predecessor.get(v, -1), distance.get(v, -1))
        if answer != want:
            return f"breadth-first answers for {v} from {root}: {answer}, NetworkX {want}"
    return None


def check_events(search_probe, n, pairs):
    flat = " ".join(f"{a} {b}" for a, b in pairs)
    run = subprocess.run([search_probe], input=f"{n} {len(pairs)}\n{flat}\n".encode(),
                         capture_output=True, timeout=60)
    if run.returncode != 0 or run.stderr:
        return f"search_probe exit status {run.returncode}, {run.stderr!r}"
    g = networkx_graph(n, pairs)
    found = searches(run.stdout)
    if sorted(found) != sorted((kind, root) for kind in ("dfs", "bfs") for root in range(n)):
        return f"search_probe searched {sorted(found)}"
    for (kind, root), (events, answers) in found.items():
        check = check_depth_first_events if kind == "dfs" else check_breadth_first_events
        problem = check(g, root, events, answers)
        if problem:
            return problem
    return None


def check_long_chain(search_probe, n):
    run = subprocess.run([search_probe, "chain", str(n)], capture_output=True, timeout=300)
    if run.returncode != 0:
        return f"search_probe chain exit status {run.returncode}"
    g = nx.DiGraph()
    g.add_nodes_from(range(n))
    g.add_edges_from((v, v + 1) for v in range(n - 1))
    (events, answers), = searches(run.stdout).values()
    return check_depth_first_events(g, 0, events, answers)


def main():
    varnel, probe, varnel_dot, search_probe = sys.argv[1:5]
    graphs = int(sys.argv[5]) if len(sys.argv) > 5 else 300
    rng = random.Random(20261220)
    failures = 0
    for number in range(graphs):
        n = rng.randint(1, 40)
        pairs = random_pairs(rng, n)
        root = rng.randrange(n)
        queries = list(range(n))
        rng.shuffle(queries)
        for problem in (check_depth_first(varnel, n, pairs, root, queries),
                        check_breadth_first(probe, n, pairs, root),
                        check_drawing(varnel_dot, n, pairs, root, queries),
                        check_events(search_probe, n, pairs)):
            if problem:
                failures += 1
                print(f"graph {number}: n={n} root={root} pairs={pairs}\n  {problem}")
    problem = check_long_chain(search_probe, 1000000)
    if problem:
        failures += 1
        print(f"chain of 1,000,000 vertices:\n  {problem[:2000]}")
    print(f"{graphs} graphs and a chain checked, {failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
