#!/usr/bin/env python3
"""NetworkX's reading of every search the player plays, for steps_test.mjs.

    labeled_edges.py < "N E a1 b1 ... aE bE"
    labeled_edges.py --whole < "N E a1 b1 ... aE bE"
    labeled_edges.py --root R < "N E a1 b1 ... aE bE"

Prints one JSON line per root: depth-first, every edge in the order
dfs_labeled_edges walks it, with its kind read off the discovery and finish
times that the same walk gives (back: to a vertex still open; forward: to
one closed and discovered after the edge's source; cross: otherwise), and
the times; breadth-first, every edge of bfs_labeled_edges, its target still
in the queue or done by the order in which the vertices are taken from it,
single_source_shortest_path_length's distances, and the discovery and
finish times on one clock that the same walk gives (a vertex discovered as
its tree edge is walked, finished once its edges are). With --whole, one JSON
line: the depth-first search of the whole graph, dfs_labeled_edges with no
source, read the same way, with each vertex's tree (from 1, in the order
the walk starts them), the vertices in the order they finish, and whether
find_cycle finds a cycle; and the second search of the strongly connected
parts, dfs_labeled_edges with no source over the reversed graph whose
vertices stand by decreasing finish time in the first (each list holding
the edges into its vertex, by increasing tail, as the program builds it),
read the same way, with those roots in order, the reversed graph's lists
and strongly_connected_components' parts, each in increasing id. With
--root R, one JSON line for root R alone,
its depth-first search as above, with the vertices it reaches
(descendants), how many weakly connected parts the graph has, and whether
it has no cycle at all (is_directed_acyclic_graph), for practice_test.cjs.
"""
import json
import sys

import networkx as nx


def depth_first(g, root):
    clock, discovered, finished, open_, edges = 0, {}, {}, set(), []
    tree, trees, finish_order = {}, 0, []
    for a, b, label in nx.dfs_labeled_edges(g, source=root):
        if label == "forward":
            clock += 1
            discovered[b] = clock
            open_.add(b)
            if a != b:
                edges.append([a, b, "tree"])
                tree[b] = tree[a]
            else:
                trees += 1
                tree[b] = trees
        elif label == "reverse":
            clock += 1
            finished[b] = clock
            finish_order.append(b)
            open_.discard(b)
        elif b in open_:
            edges.append([a, b, "back"])
        elif discovered[b] > discovered[a]:
            edges.append([a, b, "forward"])
        else:
            edges.append([a, b, "cross"])
    return {"kinds": edges, "discovered": discovered, "finished": finished, "tree": tree,
            "finishOrder": finish_order}


def strong_parts(g, whole):
    roots = list(reversed(whole["finishOrder"]))
    reverse = nx.DiGraph()
    reverse.add_nodes_from(roots)
    for a in sorted(g.nodes):
        for b in g.adj[a]:
            reverse.add_edge(b, a)
    return {"rootOrder": roots, "dfs": depth_first(reverse, None),
            "lists": {v: list(reverse.adj[v]) for v in reverse.nodes},
            "components": sorted(sorted(part) for part in nx.strongly_connected_components(g))}


def breadth_first(g, root):
    labeled = list(nx.bfs_labeled_edges(g, root))
    order = [root] + [b for _, b, label in labeled if label == "tree"]
    place = {v: i for i, v in enumerate(order)}
    edges = []
    for a, b, label in labeled:
        if label == "tree":
            edges.append([a, b, "tree"])
        else:
            edges.append([a, b, "to done" if place[b] < place[a] else "to queued"])
    distance = nx.single_source_shortest_path_length(g, root)
    clock, discovered, finished = 1, {root: 1}, {}
    for u in order:
        for a, b, label in labeled:
            if a == u and label == "tree":
                clock += 1
                discovered[b] = clock
        clock += 1
        finished[u] = clock
    return {"kinds": edges, "distance": distance, "discovered": discovered, "finished": finished}


def main():
    numbers = [int(x) for x in sys.stdin.read().split()]
    n, e = numbers[0], numbers[1]
    g = nx.DiGraph()
    g.add_nodes_from(range(n))
    for i in range(e):
        a, b = numbers[2 + 2 * i], numbers[3 + 2 * i]
        if a != b and 0 <= a < n and 0 <= b < n:
            g.add_edge(a, b)
    if "--whole" in sys.argv[1:]:
        try:
            nx.find_cycle(g)
            has_cycle = True
        except nx.NetworkXNoCycle:
            has_cycle = False
        whole = depth_first(g, None)
        print(json.dumps({"dfs": whole, "hasCycle": has_cycle, "parts": strong_parts(g, whole)}))
        return
    if "--root" in sys.argv[1:]:
        root = int(sys.argv[sys.argv.index("--root") + 1])
        print(json.dumps({"root": root, "dfs": depth_first(g, root),
                          "reached": sorted(nx.descendants(g, root) | {root}),
                          "parts": nx.number_weakly_connected_components(g),
                          "acyclic": nx.is_directed_acyclic_graph(g)}))
        return
    for root in range(n):
        print(json.dumps({"root": root, "dfs": depth_first(g, root), "bfs": breadth_first(g, root)}))


if __name__ == "__main__":
    main()
