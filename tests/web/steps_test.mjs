// The player's model of a search, in Node, against the program itself:
//
//     node steps_test.mjs SEARCH_PROBE PYTHON LABELED_EDGES_PY
//
// For random graphs of the oracle's kind and a few made to order, every
// search from every root: search_probe's events go into the model, and at
// every step the stack or the queue, each vertex's state, its discovery and
// finish times, the program's fromVertex array, each vertex's distance and
// the kinds of the edges walked so far must be what an independent reading
// of the search's trace lines up to that line gives (the lines themselves
// naming the step's vertex), and the kinds and times, at the end, what
// NetworkX's dfs_labeled_edges and bfs_labeled_edges give.
import { execFileSync } from "node:child_process";
import { SearchSteps, NOT_REACHED, WAITING, DONE, LINE, EDGE_NAMES } from "../../web/search_steps.js";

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

// ---- The independent reading: what the trace says, line by line.

const ADJACENT = /^getAdjVertices\(\) find vertices adjacent to (\d+): (.*)$/;

function listOf(text) {
  return text.split(",").map((s) => s.trim()).filter((s) => s !== "").map(Number);
}

// A reading's state, the kinds of the edges walked so far judged by the
// reading's own states and times.
function newReading(n) {
  return { state: Array(n).fill(NOT_REACHED), discovered: Array(n).fill(null), finished: Array(n).fill(null),
           from: Array(n).fill(null), distance: Array(n).fill(null), waiting: [], clock: 0,
           lists: new Map(), walked: new Map(), kinds: new Map() };
}

// Edges of v's list walked up to (not including) the cell that leads to
// stop, or all of them.
function walk(r, v, stop, breadthFirst) {
  const list = r.lists.get(v) || [];
  let i = r.walked.get(v) || 0;
  for (; i < list.length && list[i] !== stop; ++i) {
    const w = list[i];
    const key = `${v} ${w}`;
    let kind;
    if (breadthFirst) kind = r.state[w] === DONE ? "to done" : "to queued";
    else if (r.state[w] === WAITING) kind = "back";
    else kind = r.discovered[w] > r.discovered[v] ? "forward" : "cross";
    r.kinds.set(key, kind);
  }
  if (i < list.length) r.kinds.set(`${v} ${list[i]}`, "tree"), ++i;
  r.walked.set(v, i);
}

function readDepthFirst(n, lines) {
  const r = newReading(n), readings = [];
  for (const line of lines) {
    let found;
    if ((found = ADJACENT.exec(line))) {
      const v = Number(found[1]);
      const top = r.waiting[r.waiting.length - 1];
      if (top !== undefined) walk(r, top, v, false);
      r.lists.set(v, listOf(found[2]));
      r.state[v] = WAITING;
      r.discovered[v] = ++r.clock;
      r.waiting.push(v);
      readings.push({ line: LINE.examine, vertex: v });
    } else if ((found = /^dfs\(\) setting fromVertex for (\d+) to (\d+)$/.exec(line))) {
      const [w, v] = [Number(found[1]), Number(found[2])];
      walk(r, w, undefined, false);
      r.waiting.pop();
      r.state[w] = DONE;
      r.finished[w] = ++r.clock;
      r.from[w] = v;
      readings.push({ line: LINE.finish, vertex: w });
    } else {
      failures.push(`a depth-first trace line not read: ${line}`);
      continue;
    }
    readings[readings.length - 1].state = snapshotOf(r);
  }
  // The root's last edges and its finish come with the last line.
  const root = r.waiting.pop();
  walk(r, root, undefined, false);
  r.state[root] = DONE;
  r.finished[root] = ++r.clock;
  readings[readings.length - 1].state = snapshotOf(r);
  return readings;
}

function readBreadthFirst(n, lines) {
  const r = newReading(n), readings = [];
  let current = -1;
  const finishCurrent = () => {
    if (current === -1) return;
    walk(r, current, undefined, true);
    r.state[current] = DONE;
    r.finished[current] = ++r.clock;
  };
  for (const line of lines) {
    let found;
    if ((found = /^Enqueue (\d+)$/.exec(line))) {
      const v = Number(found[1]);
      r.waiting.push(v);
      r.state[v] = WAITING;
      r.discovered[v] = ++r.clock;
      r.distance[v] = 0;
      readings.push({ line: LINE.enqueue, vertex: v });
    } else if ((found = /^Dequeue {2}(\d+)$/.exec(line))) {
      finishCurrent();
      current = Number(found[1]);
      if (r.waiting.shift() !== current) failures.push(`dequeued out of turn: ${line}`);
      readings.push({ line: LINE.dequeue, vertex: current });
    } else if ((found = ADJACENT.exec(line))) {
      r.lists.set(Number(found[1]), listOf(found[2]));
      readings.push({ line: LINE.examine, vertex: Number(found[1]) });
    } else if ((found = /^bfs\(\): Distance to (\d+) = (\d+)$/.exec(line))) {
      const w = Number(found[1]);
      walk(r, current, w, true);
      r.waiting.push(w);
      r.state[w] = WAITING;
      r.discovered[w] = ++r.clock;
      r.from[w] = current;
      r.distance[w] = Number(found[2]);
      readings.push({ line: LINE.distance, vertex: w });
    } else {
      failures.push(`a breadth-first trace line not read: ${line}`);
      continue;
    }
    readings[readings.length - 1].state = snapshotOf(r);
  }
  finishCurrent();
  readings[readings.length - 1].state = snapshotOf(r);
  return readings;
}

function snapshotOf(r) {
  return {
    vertices: r.state.map((state, v) => ({
      state, discovered: r.discovered[v], finished: r.finished[v], from: r.from[v], distance: r.distance[v],
    })),
    kinds: [...r.kinds.entries()].map(([key, kind]) => `${key} ${kind}`).sort(),
    waiting: [...r.waiting],
  };
}

// ---- The checks.

function checkSearch(name, n, model, readings, oracle, breadthFirst) {
  expect(`${name}: steps`, model.count, readings.length);
  readings.forEach((read, i) => {
    if (i >= model.count) return;
    const at = model.snapshot(i);
    const where = `${name}, step ${i + 1}`;
    expect(`${where}: the line`, [at.line, at.vertex], [read.line, read.vertex]);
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
  const events = blocks(execFileSync(probe, [], { input }).toString());
  const traces = blocks(execFileSync(probe, ["trace"], { input }).toString());
  const oracles = execFileSync(python, [labeledEdges], { input }).toString().trim().split("\n").map(JSON.parse);
  for (const { root, dfs, bfs } of oracles) {
    for (const [kind, oracle] of [["dfs", dfs], ["bfs", bfs]]) {
      const breadthFirst = kind === "bfs";
      const head = `${kind} ${root}`;
      const model = modelOf(graph.n, breadthFirst, events.get(head));
      const lines = traces.get(head);
      const readings = breadthFirst ? readBreadthFirst(graph.n, lines) : readDepthFirst(graph.n, lines);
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
