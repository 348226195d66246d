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

const { readWholeGraph } = require("./TraceReading.cjs");
const { runPageTest } = require("./PageServer.cjs");
const { table, sessions, bytesOf, storedEdges, networkx, openSearch, checkExercise } = require("./ForestSessions.cjs");

const [site, python] = process.argv.slice(2);
const failures = [];
const seen = { cycles: 0, orders: 0, backEdges: 0, trees: 0 };

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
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

const openWhole = (browser, url, bytes, suffix = "") => openSearch(browser, url, bytes, "whole", suffix);

const STATES = ["not reached", "on the stack", "done"];
const cell = (x) => (x === null ? "" : String(x));

async function checkSession(browser, url, session) {
  const { name, n } = session;
  const page = await openWhole(browser, url, bytesOf(session));
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const shown = await everyStep(page);
  const edges = storedEdges(session);
  const steps = readWholeGraph(n, lines, failures);
  const oracle = networkx(python, session);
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

runPageTest(site, failures, async (browser, server) => {
  const url = server.url;
  let steps = 0;
  const all = sessions(16);
  for (const session of all) steps += await checkSession(browser, url, session);
  await checkLinks(browser, url);
  for (const session of [table[0], table[1], table[4]]) {
    await checkExercise(browser, url, session, { search: "whole", expect, failures });
  }
  console.log(`${all.length} sessions, ${steps} steps of the whole graph's search checked: ${seen.trees} trees, ` +
              `${seen.backEdges} back edges' cycles, ${seen.cycles} graphs with a cycle, ${seen.orders} with an order`);
}, { shown: 40 });
