// The player's model of a search, in Node, against the program itself:
//
//     node steps_test.mjs SEARCH_PROBE PYTHON LABELED_EDGES_PY
//
// For random graphs of the oracle's kind and a few made to order, every
// search from every root: search_probe's events, each non-tree edge with
// the library's kind of it, go into the model, and at every step the stack
// or the queue, each vertex's state, its discovery and finish times, the
// program's fromVertex array, each vertex's distance and the kinds of the
// edges walked so far must be what an independent reading
// of the search's trace lines up to that line gives (the lines themselves
// naming the step's vertex), and the kinds and times, at the end, what
// NetworkX's dfs_labeled_edges and bfs_labeled_edges give.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { SearchSteps, LINE, EDGE_NAMES } from "../../web/search_steps.js";

const { readDepthFirst, readBreadthFirst } = createRequire(import.meta.url)("./TraceReading.cjs");
const LINE_NAMES = Object.fromEntries(Object.entries(LINE).map(([name, code]) => [code, name]));

const [probe, python, labeledEdges] = process.argv.slice(2);
const failures = [];
let checks = 0;

function expect(what, actual, expected) {
  ++checks;
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// ---- Graphs.

function generator(seed) {
  let x = seed >>> 0;
  return (n) => {
    x = (x + 0x6d2b79f5) >>> 0;
    let t = x;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n);
  };
}

// Self-loops, repeats and ids out of range mixed in, as the oracle's.
function randomPairs(seed) {
  const below = generator(seed);
  const n = 1 + below(12);
  const pairs = [];
  const count = below(3 * n + 1);
  for (let i = 0; i < count; ++i) {
    const kind = below(100), a = below(n);
    if (kind < 10) pairs.push([a, a]);
    else if (kind < 20 && pairs.length) pairs.push(pairs[below(pairs.length)]);
    else if (kind < 25) pairs.push([a, n + below(3)]);
    else pairs.push([a, below(n)]);
  }
  return { name: `random graph ${seed}`, n, pairs };
}

const graphs = [
  // From 0: 0 -> 1 -> 2 -> 0 back, 0 -> 2 forward, 3 -> 1 cross from 3.
  { name: "back, forward and cross edges", n: 4, pairs: [[0, 1], [1, 2], [2, 0], [0, 2], [3, 1], [3, 2]] },
  { name: "the example", n: 3, pairs: [[0, 1], [1, 2]] },
  { name: "one vertex", n: 1, pairs: [] },
  { name: "a diamond with a tail", n: 6, pairs: [[0, 1], [0, 2], [1, 3], [2, 3], [3, 4], [4, 1], [5, 0], [2, 5]] },
  // Past 16 vertices: 1 -> 0 and 0 -> 16, two edges that one number made
  // carelessly of their ends (16 a + b) would not tell apart.
  { name: "edges told apart past 16 vertices", n: 17, pairs: [[0, 1], [1, 0], [0, 16]] },
];
for (let seed = 1; seed <= 60; ++seed) graphs.push(randomPairs(seed));

// ---- The program's events and trace, and NetworkX's reading.

const inputOf = ({ n, pairs }) => `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;

// Each search's lines, by "dfs ROOT" or "bfs ROOT".
function blocks(text) {
  const found = new Map();
  let lines = null;
  for (const line of text.split("\n")) {
    const head = /^(dfs|bfs) (\d+)$/.exec(line);
    if (head) found.set(line, (lines = []));
    else if (lines && line !== "" && !line.startsWith("= ")) lines.push(line);
  }
  return found;
}

function modelOf(n, breadthFirst, eventLines) {
  const steps = new SearchSteps(n);
  for (const line of eventLines) {
    const [type, a, b] = line.split(" ");
    steps.event(type, Number(a), type === "start" ? (breadthFirst ? 1 : 0) : b === undefined ? -1 : Number(b));
  }
  steps.end();
  return steps;
}

// ---- The checks.

function checkSearch(name, n, model, readings, oracle, breadthFirst) {
  expect(`${name}: steps`, model.count, readings.length);
  readings.forEach((read, i) => {
    if (i >= model.count) return;
    const at = model.snapshot(i);
    const where = `${name}, step ${i + 1}`;
    expect(`${where}: the line`, [LINE_NAMES[at.line], at.vertex], [read.line, read.vertex]);
    expect(`${where}: the vertices`, at.vertices, read.state.vertices);
    expect(`${where}: the ${breadthFirst ? "queue" : "stack"}`, at.waiting, read.state.waiting);
    expect(`${where}: the edges' kinds`, at.kinds.map((k) => k.join(" ")).sort(), read.state.kinds);
  });
  // Backwards too: the state is the same, however the step is reached.
  if (model.count > 1) {
    const forwards = model.snapshot(1);
    model.goTo(model.count - 1);
    expect(`${name}: step 2 reached backwards`, model.snapshot(1), forwards);
  }
  const last = model.snapshot(model.count - 1);
  expect(`${name}: kinds against NetworkX`, last.kinds, oracle.kinds);
  const byVertex = (values) => Array.from({ length: n }, (_, v) => (String(v) in values ? values[v] : null));
  if (breadthFirst) {
    expect(`${name}: distances against NetworkX`, last.vertices.map((v) => v.distance), byVertex(oracle.distance));
  } else {
    expect(`${name}: discovery times against NetworkX`, last.vertices.map((v) => v.discovered),
           byVertex(oracle.discovered));
    expect(`${name}: finish times against NetworkX`, last.vertices.map((v) => v.finished), byVertex(oracle.finished));
  }
}

const kindsSeen = new Set();
for (const graph of graphs) {
  const input = inputOf(graph);
  const events = blocks(execFileSync(probe, ["steps"], { input }).toString());
  const traces = blocks(execFileSync(probe, ["trace"], { input }).toString());
  const oracles = execFileSync(python, [labeledEdges], { input }).toString().trim().split("\n").map(JSON.parse);
  for (const { root, dfs, bfs } of oracles) {
    for (const [kind, oracle] of [["dfs", dfs], ["bfs", bfs]]) {
      const breadthFirst = kind === "bfs";
      const head = `${kind} ${root}`;
      const model = modelOf(graph.n, breadthFirst, events.get(head));
      const lines = traces.get(head);
      const readings = breadthFirst ? readBreadthFirst(graph.n, lines, failures)
                                    : readDepthFirst(graph.n, lines, failures);
      checkSearch(`${graph.name}, ${head}`, graph.n, model, readings, oracle, breadthFirst);
      for (const [, , name] of model.snapshot(model.count - 1).kinds) kindsSeen.add(name);
    }
  }
}
// Every kind of edge turns up somewhere.
expect("the kinds met", [...kindsSeen].sort(), EDGE_NAMES.slice(1).sort());

console.log(`${graphs.length} graphs, ${checks} checks`);
if (failures.length) {
  console.log(failures.slice(0, 30).join("\n"));
  console.log(`${failures.length} failures`);
  process.exit(1);
}
