// The player's depth-first search of the whole graph, in headless Chromium:
//
//     node whole_graph_test.cjs SITE PYTHON
//
// For a table of sessions and random ones, opened by a link with
// &search=whole: at every step the stack, each vertex's state, times,
// fromVertex and tree (drawn and in the table), the roots reached, each
// tree edge in its tree's colour, the kinds of the edges, the row of the
// vertices by decreasing finish time and the cycle each back edge closes
// (said and drawn) must be what an independent reading of the trace lines
// gives; at the end, the kinds, the discovery and finish times and the
// finish order what NetworkX's dfs_labeled_edges with no source gives, a
// cycle said exactly when find_cycle finds one, every cycle said a cycle
// of the graph, and every order said a topological order, edge by edge.
// Then the links: a step and the search named, Share, and the choice.
"use strict";

const path = require("path");
const { execFileSync } = require("child_process");
const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");
const { readWholeGraph } = require("./TraceReading.cjs");

const [site, python] = process.argv.slice(2);
const failures = [];
const seen = { cycles: 0, orders: 0, backEdges: 0, trees: 0 };

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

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

// Sparse, so that many graphs fall in parts; some with no cycle at all
// (every edge from a lower id to a higher), refused pairs mixed in.
function randomSession(seed) {
  const below = generator(seed);
  const n = 1 + below(16);
  const acyclic = seed % 2 === 0;
  const pairs = [];
  const count = below((acyclic ? 2 : 3) * n + 1);
  for (let i = 0; i < count; ++i) {
    const a = below(n), b = below(n);
    if (below(10) === 0) pairs.push([a, a]);
    else if (acyclic) pairs.push(a < b ? [a, b] : [b, a]);
    else pairs.push([a, b]);
  }
  return { name: `random session ${seed}`, n, pairs, root: below(n) };
}

const table = [
  // 0 -> 1 -> 2 -> 0 and 3 -> 1: two trees, a back edge and a cross edge
  // between the trees.
  { name: "a cycle and a tree beside it", n: 4, pairs: [[0, 1], [1, 2], [2, 0], [3, 1]], root: 3 },
  // A DAG in two parts, searched from its last vertex.
  { name: "a DAG in parts", n: 6, pairs: [[0, 2], [1, 2], [2, 3], [0, 3], [4, 5]], root: 5 },
  { name: "no edges", n: 3, pairs: [], root: 1 },
  // Back, forward and cross edges in one tree, a second cycle in another.
  { name: "two cycles in two trees", n: 7, pairs: [[0, 1], [1, 3], [3, 0], [0, 2], [2, 1], [0, 3], [4, 5], [5, 6], [6, 4]],
    root: 0 },
  // A tree whose root has a higher id than vertices it reaches.
  { name: "roots by id, not by reach", n: 5, pairs: [[3, 0], [3, 1], [1, 4], [2, 4]], root: 2 },
];

const bytesOf = ({ n, pairs, root }) =>
  Buffer.from([String(n), ...pairs.map(([a, b]) => `${a} ${b}`), "-1 -1", String(root), String(root)].join("\n") + "\n");

// The stored edges: the pairs in range, no self-loop, the first of each repeat.
function storedEdges({ n, pairs }) {
  const seen = new Set();
  return pairs.filter(([a, b]) => {
    const key = `${a} ${b}`;
    if (a === b || a < 0 || b < 0 || a >= n || b >= n || seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

function networkx(session) {
  const { n, pairs } = session;
  const input = `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;
  return JSON.parse(execFileSync(python, [path.join(__dirname, "labeled_edges.py"), "--whole"], { input }).toString());
}

// Whether vertices, "a → b → … → a", are a cycle of the graph's edges.
function isCycle(vertices, edges) {
  const has = new Set(edges.map(([a, b]) => `${a} ${b}`));
  const inner = vertices.slice(0, -1);
  return vertices.length >= 3 && vertices[0] === vertices[vertices.length - 1] &&
         new Set(inner).size === inner.length && vertices.slice(1).every((v, i) => has.has(`${vertices[i]} ${v}`));
}

// Whether order holds every vertex once and puts each edge's tail first.
function isTopological(order, n, edges) {
  const place = new Map(order.map((v, i) => [v, i]));
  return order.length === n && place.size === n && edges.every(([a, b]) => place.get(a) < place.get(b));
}

const numbersOf = (text) => text.split(" → ").map(Number);

// What the page shows at every search step, read from its drawing, table,
// stack, row and words alone.
function everyStep(page) {
  return page.evaluate(() => {
    const shown = [];
    const count = Number(document.getElementById("player-bar").max);
    const drawing = document.getElementById("player-drawing");
    const ids = (selector) => Array.from(drawing.querySelectorAll(selector), (g) => Number(g.dataset.v)).sort((a, b) => a - b);
    const edges = (selector) => Array.from(drawing.querySelectorAll(selector), (g) => g.dataset.edge).sort();
    const kinds = ["tree", "back", "forward", "cross"];
    for (let i = 0; i < count; ++i) {
      Player.show(i);
      if (document.getElementById("player-position").dataset.kind !== "search") continue;
      shown.push({
        position: document.getElementById("player-position").textContent,
        words: document.getElementById("player-words").textContent,
        line: (document.querySelector("#player-trace li.current") || {}).textContent || null,
        table: Array.from(document.querySelectorAll("#player-table tbody tr"), (row) =>
          Array.from(row.cells, (cell) => cell.textContent).slice(1, 7).join("|")),
        current: ids("g.v.current"),
        roots: ids("g.v.root"),
        stack: Array.from(document.querySelectorAll("#player-waiting li"), (li) => Number(li.textContent)),
        kindsDrawn: Array.from(drawing.querySelectorAll("g.e"), (g) => {
          const kind = kinds.find((name) => g.classList.contains(name));
          return kind ? `${g.dataset.edge} ${kind}` : null;
        }).filter(Boolean).sort(),
        treeColours: Array.from(drawing.querySelectorAll("g.e.tree"), (g) =>
          `${g.dataset.edge} ${[...g.classList].find((c) => /^t\d$/.test(c))}`).sort(),
        cycleDrawn: edges("g.e.cycle"),
        row: Array.from(document.querySelectorAll("#player-found-order li:not([hidden])"), (li) => Number(li.textContent)),
        found: document.getElementById("player-found-words").textContent,
        rowShown: !document.getElementById("player-found").hidden,
        treeColumn: getComputedStyle(document.querySelector("#player-table thead .tree-column")).display !== "none",
      });
    }
    return shown;
  });
}

async function openWhole(browser, url, bytes, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000 });
  await page.goto(url + replayFragment(bytes) + "&search=whole" + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

const STATES = ["not reached", "on the stack", "done"];
const cell = (x) => (x === null ? "" : String(x));

async function checkSession(browser, url, session) {
  const { name, n } = session;
  const page = await openWhole(browser, url, bytesOf(session));
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const shown = await everyStep(page);
  const edges = storedEdges(session);
  const steps = readWholeGraph(n, lines, failures);
  const oracle = networkx(session);
  expect(`${name}: the whole graph's choice`, await page.$eval("input[name=player-kind][value=whole]", (r) => r.checked), true);
  expect(`${name}: steps`, shown.length, steps.length);
  steps.forEach((read, k) => {
    const got = shown[k];
    if (!got) return;
    const at = `${name}: step ${k + 1} (${lines[k]})`;
    const state = read.state;
    expect(`${at}, the line marked`, got.line, lines[k]);
    expect(`${at}, the position`, got.position, `Step ${k + 1} of ${steps.length}`);
    expect(`${at}, the current vertex`, got.current, [read.line === "finish" ? read.back : read.vertex]);
    expect(`${at}, the table`, got.table, state.vertices.map((v, u) =>
      [STATES[v.state], v.discovered, v.finished, v.from, v.distance, state.tree[u]].map(cell).join("|")));
    expect(`${at}, the stack`, got.stack, state.waiting);
    expect(`${at}, the roots reached`, got.roots,
           state.tree.map((t, v) => (t !== null && state.vertices[v].discovered !== null &&
                                     state.tree.indexOf(t) === v ? v : -1)).filter((v) => v >= 0));
    expect(`${at}, the kinds drawn`, got.kindsDrawn, state.kinds);
    expect(`${at}, each tree edge in its tree's colour`, got.treeColours, state.kinds.filter((e) => e.endsWith(" tree"))
      .map((e) => { const [, b] = e.split(" ").map(Number); return `${e.replace(/ tree$/, "")} t${(state.tree[b] - 1) % 4}`; }).sort());
    expect(`${at}, the row by decreasing finish time`, got.row, [...state.finishOrder].reverse());
    expect(`${at}, the row and the tree column shown`, [got.rowShown, got.treeColumn], [true, true]);
    // Each back edge walked at this step: the cycle it closes, said and drawn.
    const before = k === 0 ? new Set() : new Set(steps[k - 1].state.kinds);
    const newBacks = state.kinds.filter((e) => e.endsWith(" back") && !before.has(e)).map((e) => e.split(" ").map(Number));
    const said = [...got.words.matchAll(/(\d+) → (\d+) closes the cycle ((?:\d+ → )+\d+)\./g)];
    expect(`${at}, the back edges whose cycles are said`, said.map((m) => `${m[1]} ${m[2]}`),
           newBacks.map(([a, b]) => `${a} ${b}`));
    seen.backEdges += said.length;
    const cycleEdges = new Set();
    for (const m of said) {
      const cycle = numbersOf(m[3]);
      if (!isCycle(cycle, edges) || !m[3].endsWith(`${m[1]} → ${m[2]}`)) failures.push(`${at}: not the cycle ${m[1]} → ${m[2]} closes: ${m[3]}`);
      cycle.slice(1).forEach((v, i) => cycleEdges.add(`${cycle[i]} ${v}`));
    }
    expect(`${at}, the cycles drawn`, got.cycleDrawn, [...cycleEdges].sort());
    // Once a back edge has been met, the row is no order, and the words say so.
    const met = state.kinds.some((e) => e.endsWith(" back"));
    if (k < steps.length - 1) {
      expect(`${at}, what the row is`, got.found.startsWith(met ? "No topological order: " : "No back edge so far"), true);
    }
  });
  // At the end: NetworkX's kinds, times and finish order; the cycle or the order.
  const last = steps.length ? steps[steps.length - 1].state : null;
  if (last) {
    expect(`${name}: the kinds, against NetworkX`, last.kinds, oracle.dfs.kinds.map((e) => e.join(" ")).sort());
    const times = (values) => Array.from({ length: n }, (_, v) => (String(v) in values ? values[v] : null));
    expect(`${name}: the times, against NetworkX`, [last.vertices.map((v) => v.discovered), last.vertices.map((v) => v.finished)],
           [times(oracle.dfs.discovered), times(oracle.dfs.finished)]);
    expect(`${name}: the trees, against NetworkX`, last.tree, times(oracle.dfs.tree));
    expect(`${name}: the finish order, against NetworkX`, last.finishOrder, oracle.dfs.finishOrder);
    const end = shown[shown.length - 1];
    const cycle = /The graph has a cycle: ((?:\d+ → )+\d+); so it has no topological order\./.exec(end.words);
    const order = /the vertices by decreasing finish time, ([\d, ]+), are a topological order\./.exec(end.words);
    expect(`${name}: a cycle said at the end exactly when NetworkX finds one`, [Boolean(cycle), Boolean(order)],
           [oracle.hasCycle, !oracle.hasCycle]);
    seen.cycles += cycle ? 1 : 0;
    seen.orders += order ? 1 : 0;
    seen.trees += Math.max(...last.tree);
    if (cycle && !isCycle(numbersOf(cycle[1]), edges)) failures.push(`${name}: not a cycle of the graph: ${cycle[1]}`);
    if (order) {
      const vertices = order[1].split(", ").map(Number);
      if (!isTopological(vertices, n, edges)) failures.push(`${name}: not a topological order: ${order[1]}`);
      expect(`${name}: the order said, the row`, vertices, end.row);
    }
    expect(`${name}: the row's words at the end, which the step's say`, end.found, "");
  }
  await page.close();
  return steps.length;
}

// The whole graph's steps, linked as the others: &search=whole&at=N, and
// &step=N over the pairs and the search; Share's link; the choice made by
// its button, and the other searches' choices still offered.
async function checkLinks(browser, url) {
  const session = table[0];
  const page = await openWhole(browser, url, bytesOf(session), "&at=3");
  const where = () => page.evaluate(() => [document.getElementById("player-position").textContent,
                                           document.querySelector("input[name=player-kind]:checked").value]);
  expect("&search=whole&at=3", await where(), ["Step 3 of 6", "whole"]);
  await page.click("#share");
  expect("Share at the whole graph's step 3", await page.$eval("#share-link", (f) => f.value.slice(f.value.indexOf("&"))),
         "&search=whole&at=3");
  await page.evaluate(() => { location.hash = location.hash.replace("&at=3", "&at=5"); });
  await page.waitForFunction(() => document.getElementById("player-position").textContent === "Step 5 of 6");
  // On a laptop, at the step before the last, the row filling, the trace
  // still has room under it.
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluate(() => Player.show(Number(document.getElementById("player-bar").max) - 2));
  expect("the whole graph's step before the last at 1280 × 800: the trace two lines tall, inside the column",
         await page.evaluate(() => {
           const r = document.getElementById("player-trace").getBoundingClientRect();
           const side = document.querySelector(".player-side").getBoundingClientRect();
           return r.height >= 40 && r.bottom <= side.bottom + 0.5;
         }), true);
  await page.setViewport({ width: 1600, height: 1000 });
  await page.evaluate(() => Player.show(Number(document.getElementById("player-bar").max) - 6));
  await page.click("input[name=player-kind][value=depth]");
  expect("the depth-first search from the root chosen", await where(), ["Step 1 of 7", "depth"]);
  expect("from the root, no row by finish time and no tree column",
         await page.evaluate(() => [document.getElementById("player-found").hidden,
                                    getComputedStyle(document.querySelector("#player-table thead .tree-column")).display]),
         [true, "none"]);
  await page.click("input[name=player-kind][value=whole]");
  expect("the whole graph chosen again", await where(), ["Step 1 of 6", "whole"]);
  expect("its first words", await page.$eval("#player-live", (p) => p.textContent),
         "The depth-first search of the whole graph, in 6 steps. Step 1. Vertex 0 is the root of tree 1: the search " +
         "starts there, on the stack.");
  await page.close();
  // Four pairs, then the search: &step=6 is its second step.
  const counted = await openWhole(browser, url, bytesOf(session), "&step=6");
  expect("&search=whole&step=6", await counted.evaluate(() => document.getElementById("player-position").textContent),
         "Step 2 of 6");
  await counted.close();
}

// "What comes next?" on the whole graph: a question before every step but
// the first and the trees' roots (each the next vertex in id order, which
// the lists do not decide), each answered right by what the step shows.
async function checkExercise(browser, url, session) {
  const page = await openWhole(browser, url, bytesOf(session), "&exercise=1");
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const steps = readWholeGraph(session.n, lines, failures);
  const asked = steps.map((read, k) => k).filter((k) => k > 0 && !steps[k].root);
  const question = () => page.$eval("#exercise-question", (p) => p.textContent);
  expect(`${session.name}, the exercise: its questions`, /^Question 1 of (\d+)\./.exec(await question())?.[1],
         String(asked.length));
  for (const [i, k] of asked.entries()) {
    const read = steps[k];
    const label = read.line === "finish" ? `Back to ${read.back}` : String(read.vertex);
    await page.evaluate((text) => [...document.querySelectorAll("#exercise-choices button")]
      .find((b) => !b.hidden && b.textContent === text).click(), label);
    expect(`${session.name}, the exercise: question ${i + 1}, ${label}`,
           (await page.$eval("#exercise-verdict", (p) => p.textContent)).startsWith("Right"), true);
  }
  expect(`${session.name}, the exercise: errors`, errors, []);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  const url = server.url;
  let steps = 0;
  const sessions = [...table, ...Array.from({ length: 16 }, (_, i) => randomSession(i + 1))];
  for (const session of sessions) steps += await checkSession(browser, url, session);
  await checkLinks(browser, url);
  for (const session of [table[0], table[1], table[4]]) await checkExercise(browser, url, session);
  console.log(`${sessions.length} sessions, ${steps} steps of the whole graph's search checked: ${seen.trees} trees, ` +
              `${seen.backEdges} back edges' cycles, ${seen.cycles} graphs with a cycle, ${seen.orders} with an order`);
}, { shown: 40 });
