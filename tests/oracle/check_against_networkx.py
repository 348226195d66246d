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
vertices, deeper than any call stack. Edge kinds and forests: on a table of
graphs (a cycle, a DAG with forward and cross edges, an undirected graph in
parts, a graph with vertices no root reaches) and on random directed and
undirected ones, search_probe searches the whole graph and from a list of
roots; depth-first, the events must read as dfs_labeled_edges with no source
(or from the roots in turn), each non-tree edge a back edge exactly when its
target is on NetworkX's walk, a back edge must close a cycle of the graph
exactly when find_cycle finds one, the reverse finishing order must be a
topological order exactly when topological_sort has one, and an undirected
graph's trees must be its connected_components; breadth-first, the edges
must read as bfs_labeled_edges from the roots, a target gray exactly when it
stands after the edge's source in NetworkX's queue, with NetworkX's
multi-source distances. What a search finds: on the same table and random
graphs, and a few more (parts leading one into another, an undirected tree,
a square with a chord), search_probe found calls findCycle, topologicalOrder,
stronglyConnectedParts and connectedParts; a cycle must be given exactly
when find_cycle finds one, be a cycle of the graph (three vertices or more,
undirected) and be the one the first back edge of dfs_labeled_edges with no
source closes, the tree edge seen from its other end passed over; an order
must be given exactly when there is no cycle, take every edge forward,
checked edge by edge, and be the reverse finishing order; the strongly
connected parts must be strongly_connected_components, each edge between
two leading to a higher number, numbered by decreasing finish time of each
part's first vertex reached; the connected parts must be
connected_components, numbered by their lowest vertex; and each call must
refuse the kind of graph it is not for. NetworkX keeps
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


# Named graphs for the edge kinds: (name, vertex count, directed, pairs, roots).
KIND_GRAPHS = [
    ("a cycle", 4, True, [(0, 1), (1, 2), (2, 3), (3, 0)], [2]),
    ("a DAG with forward and cross edges", 6, True,
     [(0, 1), (1, 2), (0, 2), (3, 2), (3, 4), (0, 4), (4, 5), (2, 5)], [3, 0]),
    ("an undirected graph in parts", 8, False,
     [(0, 1), (1, 2), (2, 0), (3, 4), (5, 6), (6, 7), (7, 5), (5, 7)], [5, 3]),
    ("vertices no root reaches", 6, True, [(1, 0), (0, 2), (4, 3), (5, 5)], [0]),
]


def graph_of(n, directed, pairs):
    """The graph Varnel's lists hold: loops, repeats and ids out of range dropped."""
    g = nx.DiGraph() if directed else nx.Graph()
    g.add_nodes_from(range(n))
    for a, b in pairs:
        if a != b and 0 <= a < n and 0 <= b < n:
            g.add_edge(a, b)
    return g


def reordered(g, first):
    """g with the vertices of first leading its node order, its lists unchanged,
    so that dfs_labeled_edges(G) with no source starts its trees from them;
    directed, so that adding an undirected edge's second end cannot move it
    in the first end's list."""
    h = nx.DiGraph()
    h.add_nodes_from(first)
    h.add_nodes_from(g)
    for a in g:
        for b in g.adj[a]:
            h.add_edge(a, b)
    return h


def labelled_depth_first(g, roots=None):
    """The events of a depth-first search with the edge kinds, read off
    dfs_labeled_edges with no source: every tree, or, given roots, the trees
    of the roots in turn."""
    order = g if roots is None else reordered(g, roots)
    events = []
    on_walk = set()
    for a, b, label in nx.dfs_labeled_edges(order):
        if a == b and label == "forward":
            if roots is not None and a not in roots:
                break
            events += [("start", a), ("discover", a, -1), ("examine", a)]
            on_walk.add(a)
        elif a == b and label == "reverse":
            events.append(("finish", a, -1))
            on_walk.discard(a)
        elif label == "forward":
            events += [("tree", a, b), ("discover", b, a), ("examine", b)]
            on_walk.add(b)
        elif label == "nontree":
            events += [("nontree", a, b), ("back" if b in on_walk else "fwdcross", a, b)]
        elif label == "reverse":
            events.append(("finish", b, a))
            on_walk.discard(b)
        else:
            raise ValueError(f"unexpected label {label}")
    return events


def check_depth_first_kinds(g, roots, events, answers):
    expected = labelled_depth_first(g, roots)
    if events != expected:
        return f"depth-first events: {events}, NetworkX {expected}"
    if roots is None and not g.is_directed():
        trees = []
        for event in events:
            if event[0] == "start":
                trees.append(set())
            if event[0] == "discover":
                trees[-1].add(event[1])
        parts = list(nx.connected_components(g))
        if sorted(map(sorted, trees)) != sorted(map(sorted, parts)):
            return f"trees {trees}, connected_components {parts}"
    if not g.is_directed():
        return None
    # A back edge v -> w closes the cycle w ... v -> w along the tree.
    predecessor = {v: a[1] for v, a in answers.items()}
    backs = [(a, b) for name, *rest in events if name == "back" for a, b in [rest]]
    for v, w in backs:
        cycle = [v]
        while cycle[-1] != w:
            cycle.append(predecessor[cycle[-1]])
        cycle.reverse()
        if not all(g.has_edge(x, y) for x, y in zip(cycle, cycle[1:] + cycle[:1])):
            return f"back edge {v} -> {w}: {cycle} is no cycle of the graph"
    try:
        nx.find_cycle(g)
        has_cycle = True
    except nx.NetworkXNoCycle:
        has_cycle = False
    if roots is None and bool(backs) != has_cycle:
        return f"back edges {backs}, but find_cycle finds a cycle: {has_cycle}"
    if roots is None and not backs:
        finished = [e[1] for e in events if e[0] == "finish"]
        order = finished[::-1]
        position = {v: i for i, v in enumerate(order)}
        if not all(position[a] < position[b] for a, b in g.edges):
            return f"reverse finishing order {order} is not topological"
        try:
            list(nx.topological_sort(g))
        except nx.NetworkXUnfeasible:
            return "no back edge, but topological_sort finds the graph cyclic"
    return None


def check_breadth_first_kinds(g, roots, events, answers):
    """From the roots at once: the edges as bfs_labeled_edges labels them,
    gray for a target after the edge's source in the queue, black for one
    before it; an undirected graph's black edges NetworkX leaves out."""
    queue = list(dict.fromkeys(roots))
    labelled = list(nx.bfs_labeled_edges(g, queue)) if queue else []
    queue += [b for a, b, label in labelled if label == "tree"]
    place = {v: i for i, v in enumerate(queue)}
    edges = [e for e in events if e[0] in ("tree", "gray", "black")]
    kinds = [e for e in events if e[0] in ("tree", "nontree", "gray", "black")]
    if any(e[0] == "nontree" and (i + 1 >= len(kinds) or kinds[i + 1][0] not in ("gray", "black")
                                  or kinds[i + 1][1:] != e[1:]) for i, e in enumerate(kinds)):
        return f"a non-tree edge without its kind: {kinds}"
    if [e[1:] for e in edges] != [(a, b) for a in queue for b in g.adj[a]]:
        return f"edges {edges} are not every cell in the queue's order"
    expected = [("tree" if label == "tree" else "gray" if place[b] > place[a] else "black", a, b)
                for a, b, label in labelled]
    got = edges if g.is_directed() else [e for e in edges if e[0] != "black"]
    if got != expected:
        return f"breadth-first edges {got}, NetworkX {expected}"
    distance = nx.multi_source_dijkstra_path_length(g, set(roots)) if roots else {}
    for v, (reached, _, dist) in answers.items():
        if (reached, dist) != (int(v in distance), distance.get(v, -1)):
            return f"vertex {v}: {(reached, dist)}, NetworkX distance {distance.get(v)}"
    return None


def check_kinds(search_probe, n, directed, pairs, roots):
    flat = " ".join(f"{a} {b}" for a, b in pairs)
    given = " ".join(map(str, roots))
    run = subprocess.run([search_probe, "kinds"],
                         input=f"{n} {len(pairs)} {int(directed)} {len(roots)}\n{flat}\n{given}\n"
                         .encode(), capture_output=True, timeout=60)
    if run.returncode != 0 or run.stderr:
        return f"search_probe kinds exit status {run.returncode}, {run.stderr!r}"
    g = graph_of(n, directed, pairs)
    found = {}
    events = answers = None
    for line in run.stdout.decode().splitlines():
        name, *rest = line.split()
        if name in ("dfs", "bfs"):
            events, answers = [], {}
            found[(name, rest[0])] = (events, answers)
        elif name == "=":
            v, *answer = map(int, rest)
            answers[v] = tuple(answer)
        else:
            events.append((name,) + tuple(map(int, rest)))
    checks = [
        (("dfs", "all"), lambda e, a: check_depth_first_kinds(g, None, e, a)),
        (("dfs", "roots"), lambda e, a: check_depth_first_kinds(g, roots, e, a)),
        (("bfs", "roots"), lambda e, a: check_breadth_first_kinds(g, roots, e, a)),
        # The whole graph breadth-first: a tree from each vertex not yet
        # reached, as from the vertices in turn.
        (("bfs", "all"), lambda e, a: check_whole_breadth_first(g, e, a)),
    ]
    for key, check in checks:
        if key not in found:
            return f"search_probe kinds wrote no {key}"
        problem = check(*found[key])
        if problem:
            return f"{' '.join(key)}: {problem}"
    return None


def check_whole_breadth_first(g, events, answers):
    """A tree from each vertex in id order that no earlier tree reached, each
    a search of the vertices the earlier trees left: an edge into an earlier
    tree has a black target."""
    left = set(g)
    starts = [i for i, e in enumerate(events) if e[0] == "start"] + [len(events)]
    for begin, end in zip(starts, starts[1:]):
        root = events[begin][1]
        if root != min(left):
            return f"a tree from {root}, but {min(left)} is the first vertex not reached"
        tree = events[begin:end]
        outside = [e for e in tree if e[0] in ("nontree", "gray", "black") and e[2] not in left]
        if any(e[0] == "gray" for e in outside):
            return f"a gray target in an earlier tree: {outside}"
        within = [e for e in tree if e[0] not in ("nontree", "gray", "black") or e[2] in left]
        sub = g.subgraph(left)
        members = nx.descendants(sub, root) | {root} if g.is_directed() else \
            nx.node_connected_component(sub, root)
        problem = check_breadth_first_kinds(sub, [root], within,
                                            {v: answers[v] for v in members})
        if problem:
            return f"the tree from {root}: {problem}"
        left -= members
    if left or any(reached != 1 for reached, _, _ in answers.values()):
        return f"vertices {sorted(left)} in no tree"
    return None

# More graphs for what a search finds: (name, vertex count, directed, pairs).
FOUND_GRAPHS = [
    ("parts leading one into another", 9, True,
     [(0, 1), (1, 0), (1, 2), (2, 3), (3, 4), (4, 2), (5, 4), (5, 6), (6, 7), (7, 5), (8, 8)]),
    ("an undirected tree", 7, False, [(0, 1), (0, 2), (2, 3), (2, 4), (5, 6)]),
    ("an undirected square with a chord", 5, False, [(0, 1), (1, 2), (2, 3), (3, 0), (0, 2)]),
    ("a lone edge each way", 2, True, [(0, 1), (1, 0)]),
    ("no vertices", 0, True, []),
    ("no vertices, undirected", 0, False, []),
]


def first_cycle(g):
    """The cycle the first back edge of the whole-graph search closes, the
    walk from its end to its start; undirected, the edge back to the vertex
    a vertex was reached from passed over. None when there is none."""
    walk = []
    for event in labelled_depth_first(g):
        if event[0] == "discover":
            walk.append(event[1])
        elif event[0] == "finish":
            walk.pop()
        elif event[0] == "back":
            _, a, b = event
            if not g.is_directed() and len(walk) >= 2 and walk[-2] == b:
                continue
            return walk[walk.index(b):]
    return None


def finishing_order(g):
    return [e[1] for e in labelled_depth_first(g) if e[0] == "finish"]


def check_cycle(g, cycle):
    try:
        nx.find_cycle(g)
        has_cycle = True
    except nx.NetworkXNoCycle:
        has_cycle = False
    if (cycle is not None) != has_cycle:
        return f"cycle {cycle}, but find_cycle finds one: {has_cycle}"
    if cycle is None:
        return None
    closes = all(g.has_edge(a, b) for a, b in zip(cycle, cycle[1:] + cycle[:1]))
    if not closes or len(set(cycle)) != len(cycle) or len(cycle) < (2 if g.is_directed() else 3):
        return f"cycle {cycle} is no cycle of the graph"
    if cycle != first_cycle(g):
        return f"cycle {cycle}, the first back edge closes {first_cycle(g)}"
    return None


def check_order(g, order):
    if (order is None) != (first_cycle(g) is not None):
        return f"order {order}, with a cycle {first_cycle(g)}"
    if order is None:
        try:
            list(nx.topological_sort(g))
            return "no order, but topological_sort has one"
        except nx.NetworkXUnfeasible:
            return None
    position = {v: i for i, v in enumerate(order)}
    if sorted(order) != list(g):
        return f"order {order} is not every vertex once"
    backward = [(a, b) for a, b in g.edges if position[a] >= position[b]]
    if backward:
        return f"order {order} takes edges {backward} backward"
    if order != finishing_order(g)[::-1]:
        return f"order {order}, not the reverse finishing order {finishing_order(g)[::-1]}"
    return None


def check_numbered_parts(g, numbers, parts, numbering):
    """numbers, each vertex's part, must split g as parts do, each part's
    number its place in numbering (the parts as lists, in order)."""
    if len(numbers) != g.number_of_nodes():
        return f"parts {numbers} for {g.number_of_nodes()} vertices"
    got = {}
    for v, number in enumerate(numbers):
        got.setdefault(number, set()).add(v)
    if sorted(map(sorted, got.values())) != sorted(map(sorted, parts)):
        return f"parts {sorted(map(sorted, got.values()))}, NetworkX {sorted(map(sorted, parts))}"
    want = [numbering.index(next(p for p in numbering if v in p)) for v in range(len(numbers))]
    if numbers != want:
        return f"parts numbered {numbers}, not {want}"
    return None


def check_strong_parts(g, numbers):
    parts = list(nx.strongly_connected_components(g))
    finished = {v: i for i, v in enumerate(finishing_order(g))}
    discovered = [e[1] for e in labelled_depth_first(g) if e[0] == "discover"]
    first = {min(part, key=discovered.index): part for part in parts}
    numbering = [first[v] for v in sorted(first, key=finished.get, reverse=True)]
    problem = check_numbered_parts(g, numbers, parts, numbering)
    if problem:
        return problem
    upward = [(a, b) for a, b in g.edges if numbers[a] > numbers[b]]
    return f"edges {upward} lead to a lower part" if upward else None


def check_connected_parts(g, numbers):
    parts = list(nx.connected_components(g))
    return check_numbered_parts(g, numbers, parts, sorted(parts, key=min))


def check_found(search_probe, n, directed, pairs):
    flat = " ".join(f"{a} {b}" for a, b in pairs)
    run = subprocess.run([search_probe, "found"],
                         input=f"{n} {len(pairs)} {int(directed)}\n{flat}\n".encode(),
                         capture_output=True, timeout=60)
    if run.returncode != 0 or run.stderr:
        return f"search_probe found exit status {run.returncode}, {run.stderr!r}"
    g = graph_of(n, directed, pairs)
    found = {}
    for line in run.stdout.decode().splitlines():
        name, *rest = line.split()
        found[name] = (None if rest == ["none"] else "refused" if rest == ["refused"]
                       else list(map(int, rest)))
    if sorted(found) != ["cycle", "order", "parts", "strong"]:
        return f"search_probe found wrote {sorted(found)}"
    refused = {name for name, answer in found.items() if answer == "refused"}
    if refused != ({"parts"} if directed else {"order", "strong"}):
        return f"refused {sorted(refused)} of a {'directed' if directed else 'undirected'} graph"
    checks = [("cycle", check_cycle)]
    if directed:
        checks += [("order", check_order), ("strong", check_strong_parts)]
    else:
        checks += [("parts", check_connected_parts)]
    for name, check in checks:
        problem = check(g, found[name])
        if problem:
            return f"{name}: {problem}"
    return None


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
    for name, n, directed, pairs, roots in KIND_GRAPHS:
        for problem in (check_kinds(search_probe, n, directed, pairs, roots),
                        check_found(search_probe, n, directed, pairs)):
            if problem:
                failures += 1
                print(f"{name}: {problem}")
    for name, n, directed, pairs in FOUND_GRAPHS:
        problem = check_found(search_probe, n, directed, pairs)
        if problem:
            failures += 1
            print(f"{name}: {problem}")
    for number in range(graphs):
        n = rng.randint(1, 30)
        directed = number % 2 == 0
        pairs = random_pairs(rng, n)
        roots = [rng.randrange(n) for _ in range(rng.randint(0, 3))]
        for problem in (check_kinds(search_probe, n, directed, pairs, roots),
                        check_found(search_probe, n, directed, pairs)):
            if problem:
                failures += 1
                print(f"kinds, graph {number}: n={n} directed={directed} pairs={pairs} "
                      f"roots={roots}\n  {problem}")
    # Random graphs with no cycle, or few: each pair led from the lower to the
    # higher of random ranks, and sparse undirected ones.
    for number in range(graphs):
        n = rng.randint(1, 30)
        pairs = random_pairs(rng, n)
        if number % 2 == 0:
            rank = list(range(n + 3))
            rng.shuffle(rank)
            graph = (True, [(a, b) if rank[a] < rank[b] else (b, a) for a, b in pairs])
        else:
            graph = (False, pairs[:rng.randint(0, n)])
        problem = check_found(search_probe, n, *graph)
        if problem:
            failures += 1
            print(f"found, graph {number}: n={n} directed={graph[0]} pairs={graph[1]}\n"
                  f"  {problem}")
    problem = check_long_chain(search_probe, 1000000)
    if problem:
        failures += 1
        print(f"chain of 1,000,000 vertices:\n  {problem[:2000]}")
    print(f"{graphs} graphs and a chain checked, {failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
