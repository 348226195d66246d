// The page's player, in headless Chromium:
//
//     node player_test.cjs SITE EXAMPLE_INPUT SCREENSHOT
//
// For the example session and random sessions of up to 40 vertices, replayed
// through a link: at every pair step the edges drawn must be those of the
// listing printed after that pair, and at every search step the current
// vertex, the tree edges, the reached vertices, the walk from the root (in
// the drawing and in the table) and the marked line must be what a reading
// of the transcript's trace lines up to that line gives; within the search no
// vertex may move, and each edge walked that is not a tree edge is marked
// examined at one step. Then the keys, the bar, play and pause, the buttons'
// disabled states, a link to a step and a step changed in the link, Share,
// zoom, fit and pan, a vertex chosen and a line hovered, the live region's
// words for every outcome of a pair, and the page's drawing limit, which the
// player shares, as it shares the page's worker. A screenshot of the player mid-search is saved as SCREENSHOT.
"use strict";

const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { replayFragment, endOfSession, runPageTest, chromiumOnly } = require("./PageServer.cjs");
const { readDepthFirst, readBreadthFirst } = require("./TraceReading.cjs");

const [site, exampleInput, screenshot, python] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// The vertices whose places ([v, x, y], in px) differ from one reading to
// the next by more than a rounding of the layout's, "v from x,y to x,y".
function moved(before, after) {
  const at = (place) => `${place[1].toFixed(2)},${place[2].toFixed(2)}`;
  const found = [];
  after.forEach((place, i) => {
    const was = before[i];
    if (!was || was[0] !== place[0] || Math.hypot(was[1] - place[1], was[2] - place[2]) > 0.05) {
      found.push(`${place[0]} from ${was ? at(was) : "nowhere"} to ${at(place)}`);
    }
  });
  if (before.length !== after.length) found.push(`${before.length} vertices, then ${after.length}`);
  return found;
}

// ---- Sessions: the oracle's kind of random graph, from a seeded generator.

function generator(seed) {
  let x = seed >>> 0;
  const next = () => {
    x = (x + 0x6d2b79f5) >>> 0;
    let t = x;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { random: next, below: (n) => Math.floor(next() * n) };
}

// Pairs with self-loops, repeats and ids out of range mixed in, as the
// oracle makes them; the root is in range, and two queries follow.
function randomSession(seed) {
  const rng = generator(seed);
  const n = 1 + rng.below(40);
  const pairs = [];
  const count = rng.below(3 * n + 1);
  for (let i = 0; i < count; ++i) {
    const kind = rng.random(), a = rng.below(n);
    if (kind < 0.1) pairs.push([a, a]);
    else if (kind < 0.2 && pairs.length) pairs.push(pairs[rng.below(pairs.length)]);
    else if (kind < 0.25) pairs.push([a, n + rng.below(3)]);
    else pairs.push([a, rng.below(n)]);
  }
  const lines = [String(n), ...pairs.map(([a, b]) => `${a} ${b}`), "-1 -1", String(rng.below(n)),
                 String(rng.below(n)), String(rng.below(n))];
  return Buffer.from(lines.join("\n") + "\n");
}

// ---- The independent reading of a transcript.

// The edges of every listing, in order: one listing per pair entered.
function listings(text) {
  const result = [];
  const lines = text.split("\n");
  for (let i = 0; i < lines.length; ++i) {
    if (!lines[i].startsWith("Adjacencies: All Vertices")) continue;
    const edges = [];
    for (let j = i + 1; j < lines.length && /^\d+-> /.test(lines[j]); ++j) {
      const [from, rest] = lines[j].split("-> ");
      for (const to of rest.split(", ").filter((t) => t.trim() !== "")) edges.push(`${from} ${to.trim()}`);
    }
    result.push(edges.sort());
  }
  return result;
}

// What each trace line says of the search, read as a depth-first search is
// taught: a list line reaches its vertex from the one on top of the walk and
// puts it on the walk; a fromVertex line takes its vertex off the walk.
function traceReading(text) {
  const readings = [];
  const walk = [], tree = [], reached = new Map();
  let root = -1;
  for (const line of text.split("\n")) {
    let found = /^getAdjVertices\(\) find vertices adjacent to (\d+):/.exec(line);
    if (found) {
      const v = Number(found[1]);
      const top = walk.length ? walk[walk.length - 1] : -1;
      if (top === -1) root = v;
      reached.set(v, top);
      if (top !== -1) tree.push(`${top} ${v}`);
      walk.push(v);
    } else if ((found = /^dfs\(\) setting fromVertex for (\d+) to (\d+)$/.exec(line))) {
      const [w, v] = [Number(found[1]), Number(found[2])];
      if (walk.pop() !== w || walk[walk.length - 1] !== v) failures.push(`a trace line out of turn: ${line}`);
    } else {
      continue;
    }
    readings.push({
      line, root, current: walk[walk.length - 1], tree: [...tree].sort(),
      reached: [...reached.keys()].sort((a, b) => a - b),
      from: [...reached.entries()].sort((a, b) => a[0] - b[0]).map(([v, f]) => `${v}:${f === -1 ? "" : f}`),
      walk: [...walk],
    });
  }
  // The root's finish, which has no line, comes with the last: the walk is
  // over.
  if (readings.length) readings[readings.length - 1].walk = [];
  return readings;
}

const STATE_WORDS = ["not reached", "on the stack", "done"];

// A session's vertex count, the pairs entered up to the negative one, and
// the root, if any.
function sessionOf(bytes) {
  const numbers = bytes.toString().split(/\s+/).filter((t) => t !== "").map(Number);
  const n = numbers[0], pairs = [];
  let i = 1;
  for (; i + 1 < numbers.length && (numbers[i] >= 0 && numbers[i + 1] >= 0); i += 2) pairs.push([numbers[i], numbers[i + 1]]);
  return { n, pairs, root: i + 2 < numbers.length ? numbers[i + 2] : null };
}

// NetworkX's reading of every search of the graph, by root.
function networkx(n, pairs) {
  const input = `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;
  return execFileSync(python, [path.join(__dirname, "labeled_edges.py")], { input }).toString().trim()
    .split("\n").map(JSON.parse);
}

// ---- What the page shows, read from its drawing, table and trace alone.

async function everyStep(page) {
  return page.evaluate(() => {
    const shown = [];
    const count = Number(document.getElementById("player-bar").max);
    const sorted = (nodes, read) => Array.from(nodes, read).sort();
    for (let i = 0; i < count; ++i) {
      Player.show(i);
      const drawing = document.getElementById("player-drawing");
      const ids = (selector) => sorted(drawing.querySelectorAll(selector), (g) => Number(g.dataset.v))
        .sort((a, b) => a - b);
      const rows = Array.from(document.querySelectorAll("#player-table tbody tr"), (row) =>
        Array.from(row.cells, (cell) => cell.textContent));
      const kindOfClass = { tree: "tree", back: "back", forward: "forward", cross: "cross", queued: "to queued",
                            todone: "to done" };
      const kindOfWords = { tree: "tree", back: "back", forward: "forward", cross: "cross",
                            "to a vertex in the queue": "to queued", "to a vertex done": "to done" };
      shown.push({
        words: document.getElementById("player-live").textContent,
        edges: sorted(drawing.querySelectorAll("g.e:not(.absent)"), (g) => g.dataset.edge),
        current: ids("g.v.current"),
        root: ids("g.v.root"),
        tree: sorted(drawing.querySelectorAll("g.e.tree"), (g) => g.dataset.edge),
        walkEdges: sorted(drawing.querySelectorAll("g.e.walk"), (g) => g.dataset.edge),
        examined: sorted(drawing.querySelectorAll("g.e.examined"), (g) => g.dataset.edge),
        reached: ids("g.v.reached"),
        walkVertices: ids("g.v.walk"),
        tableReached: rows.filter((r) => r[1] !== "not reached").map((r) => Number(r[0])),
        tableVertices: rows.map((r) => r.slice(1, 6).join("|")),
        tableCurrent: Array.from(document.querySelectorAll("#player-table tbody tr.current"),
                                 (row) => Number(row.cells[0].textContent)),
        stackShown: Array.from(document.querySelectorAll("#player-waiting li"), (li) => Number(li.textContent)),
        stackTitle: document.getElementById("player-waiting-title").textContent,
        kindsDrawn: Array.from(drawing.querySelectorAll("g.e"), (g) => {
          const kind = Object.keys(kindOfClass).find((name) => g.classList.contains(name));
          return kind ? `${g.dataset.edge} ${kindOfClass[kind]}` : null;
        }).filter(Boolean).sort(),
        kindsTable: Array.from(document.querySelectorAll("#player-edges tbody tr:not([hidden])"), (row) =>
          `${row.cells[0].textContent.replace(" → ", " ")} ${kindOfWords[row.cells[1].textContent]}`).sort(),
        line: (document.querySelector("#player-trace li.current") || {}).textContent || null,
        // Its box's centre: Firefox's box takes in the strokes, which a
        // step's marks thicken.
        places: Array.from(drawing.querySelectorAll("g.v"), (g) => {
          const box = g.getBoundingClientRect();
          return [Number(g.dataset.v), box.x + box.width / 2, box.y + box.height / 2];
        }),
      });
    }
    return shown;
  });
}

async function openReplay(browser, url, bytes, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000 });
  await page.goto(url + replayFragment(bytes) + suffix);
  const { transcript } = await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return { page, text: transcript.toString("latin1") };
}

async function checkSession(browser, url, name, bytes) {
  const { page, text } = await openReplay(browser, url, bytes);
  const shown = await everyStep(page);
  const pairs = listings(text), trace = traceReading(text);
  expect(`${name}: edges drawn without a line or a head`, await page.$$eval("#player-drawing g.e", (groups) =>
    groups.filter((g) => !(g.querySelector("path") && g.querySelector("path").getTotalLength() > 1 &&
                           g.querySelector("polygon"))).map((g) => g.dataset.edge)), []);
  expect(`${name}: steps`, shown.length, pairs.length + trace.length);
  // Every ring, at its widest stroke (4), inside the drawing's box.
  expect(`${name}: rings outside the drawing`, await page.$$eval("#player-drawing circle.ring", (rings) => {
    const box = rings.length ? rings[0].ownerSVGElement.viewBox.baseVal : null;
    return rings.filter((c) => {
      const [x, y, r] = ["cx", "cy", "r"].map((a) => Number(c.getAttribute(a)));
      return x - r - 2 < box.x || y - r - 2 < box.y || x + r + 2 > box.x + box.width || y + r + 2 > box.y + box.height;
    }).map((c) => c.parentNode.dataset.v);
  }), []);
  // The same lines, read for the stack, the states, the times, fromVertex
  // and the kinds; and, at the end, NetworkX's reading of the same graph.
  const { n, pairs: entered, root } = sessionOf(bytes);
  const steps = readDepthFirst(n, trace.map((t) => t.line), failures);
  if (steps.length && root !== null) {
    const oracle = networkx(n, entered)[root].dfs;
    const last = steps[steps.length - 1].state;
    expect(`${name}: the kinds at the end, against NetworkX`, last.kinds,
           oracle.kinds.map(([a, b, kind]) => `${a} ${b} ${kind}`).sort());
    const times = (values) => Array.from({ length: n }, (_, v) => (String(v) in values ? values[v] : null));
    expect(`${name}: the times at the end, against NetworkX`,
           [last.vertices.map((v) => v.discovered), last.vertices.map((v) => v.finished)],
           [times(oracle.discovered), times(oracle.finished)]);
  }
  pairs.forEach((edges, i) => expect(`${name}: pair step ${i + 1}, edges drawn`, shown[i].edges, edges));
  const finalEdges = pairs.length ? pairs[pairs.length - 1] : [];
  trace.forEach((read, k) => {
    const got = shown[pairs.length + k];
    if (!got) return;
    const at = `${name}: search step ${k + 1} (${read.line})`;
    expect(`${at}, line marked`, got.line, read.line);
    expect(`${at}, current vertex`, got.current, [read.current]);
    expect(`${at}, the current row`, got.tableCurrent, [read.current]);
    expect(`${at}, root`, got.root, [read.root]);
    expect(`${at}, tree edges`, got.tree, read.tree);
    expect(`${at}, reached`, got.reached, read.reached);
    expect(`${at}, reached in the table`, got.tableReached, read.reached);
    expect(`${at}, the stack shown`, [got.stackTitle, got.stackShown], ["The stack", read.walk]);
    const state = steps[k].state;
    expect(`${at}, the table's states, times and fromVertex`, got.tableVertices, state.vertices.map((v) =>
      [STATE_WORDS[v.state], v.discovered, v.finished, v.from, v.distance]
        .map((x) => (x === null ? "" : String(x))).join("|")));
    expect(`${at}, the stack as the reading has it`, got.stackShown, state.waiting);
    expect(`${at}, the kinds drawn`, got.kindsDrawn, state.kinds);
    expect(`${at}, the kinds in the table`, got.kindsTable, state.kinds);
    expect(`${at}, the walk drawn`, got.walkVertices, [...read.walk].sort((a, b) => a - b));
    expect(`${at}, the walk's edges`, got.walkEdges,
           read.walk.slice(1).map((v, i) => `${read.walk[i]} ${v}`).sort());
    expect(`${at}, edges drawn`, got.edges, finalEdges);
    if (k > 0) expect(`${at}, vertices moved`, moved(shown[pairs.length + k - 1].places, got.places), []);
  });
  // The search walks every edge out of a vertex it reaches once: each that
  // is not a tree edge is marked examined at one step exactly.
  if (trace.length) {
    const final = trace[trace.length - 1];
    const walked = finalEdges.filter((e) => final.reached.includes(Number(e.split(" ")[0])) && !final.tree.includes(e));
    const marked = shown.slice(pairs.length).flatMap((s) => s.examined).sort();
    expect(`${name}: the edges marked examined, once each`, marked, walked.sort());
  }
  await page.close();
  return shown.length;
}

// The breadth-first search of the same session, opened by a link: at every
// step the queue, the vertices' states, times, fromVertex and distances, and
// the kinds of the edges, as a reading of its trace lines (as the player
// lists them) gives; at the end, the kinds and distances NetworkX gives.
async function checkBreadthFirst(browser, url, name, bytes) {
  const { page } = await openReplay(browser, url, bytes, "&search=breadth");
  const { n, pairs, root } = sessionOf(bytes);
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const shown = await everyStep(page);
  const first = Number(await page.$eval("#player-search", (b) => { b.click(); return document.getElementById("player").dataset.step; })) - 1;
  const steps = readBreadthFirst(n, lines, failures);
  expect(`${name}, breadth-first: steps`, shown.length - first, steps.length);
  expect(`${name}, breadth-first: the first line`, lines[0], `Enqueue ${root}`);
  const words = ["not reached", "in the queue", "done"];
  steps.forEach((read, k) => {
    const got = shown[first + k];
    if (!got) return;
    const at = `${name}, breadth-first step ${k + 1} (${lines[k]})`;
    expect(`${at}: the line marked`, got.line, lines[k]);
    // The search stands at the vertex whose list it walks: at a distance's
    // line, the one the vertex was reached from.
    const current = read.line === "distance" ? read.state.vertices[read.vertex].from : read.vertex;
    expect(`${at}: the current vertex, drawn and in the table`, [got.current, got.tableCurrent], [[current], [current]]);
    expect(`${at}: the queue`, [got.stackTitle, got.stackShown], ["The queue", read.state.waiting]);
    expect(`${at}: the table`, got.tableVertices, read.state.vertices.map((v) =>
      [words[v.state], v.discovered, v.finished, v.from, v.distance].map((x) => (x === null ? "" : String(x))).join("|")));
    expect(`${at}: the kinds drawn`, got.kindsDrawn, read.state.kinds);
    expect(`${at}: the kinds in the table`, got.kindsTable, read.state.kinds);
  });
  if (steps.length && root !== null) {
    const oracle = networkx(n, pairs)[root].bfs;
    const last = steps[steps.length - 1].state;
    expect(`${name}, breadth-first: kinds against NetworkX`, last.kinds,
           oracle.kinds.map(([a, b, kind]) => `${a} ${b} ${kind}`).sort());
    expect(`${name}, breadth-first: distances against NetworkX`, last.vertices.map((v) => v.distance),
           Array.from({ length: n }, (_, v) => (String(v) in oracle.distance ? oracle.distance[v] : null)));
  }
  await page.close();
  return steps.length;
}

// ---- Controls.

const stepShown = (page) => page.evaluate(() => Number(document.getElementById("player").dataset.step));
const live = (page) => page.evaluate(() => document.getElementById("player-live").textContent);

// At every step, in turn: whether the current trace line, the current row
// and the current vertex (where drawn) lie inside their scrolled boxes.
// Returns the steps where one does not, each with what is out of sight.
function outOfSight(page) {
  return page.evaluate(() => {
    const inside = (item, box) => {
      if (!item) return true;
      const i = item.getBoundingClientRect(), b = box.getBoundingClientRect();
      return i.top >= b.top - 0.5 && i.bottom <= b.bottom + 0.5 && i.left >= b.left - 0.5 && i.right <= b.right + 0.5;
    };
    const out = [];
    const count = Number(document.getElementById("player-bar").max);
    // The trace and the tables share a place beside the drawing: each is
    // shown in turn, by its button.
    const panel = (name) => document.querySelector(`.player-panels [data-panel="${name}"]`).click();
    const lost = Array.from({ length: count }, () => []);
    for (const [name, box, item] of [["trace", "#player-trace", "#player-trace li.current"],
                                     ["tables", ".player-table-box", "#player-table tbody tr.current"]]) {
      panel(name);
      for (let i = 0; i < count; ++i) {
        Player.show(i);
        if (!inside(document.querySelector(item), document.querySelector(box))) lost[i].push(name === "trace" ? "line" : "row");
        if (name === "trace" && !inside(document.querySelector("#player-drawing g.v.current circle:not(.ring)"),
                                        document.getElementById("player-drawing"))) lost[i].push("vertex");
      }
    }
    panel("trace");
    lost.forEach((what, i) => { if (what.length) out.push(`${i + 1}: ${what.join(", ")}`); });
    return out;
  });
}

// The player opens in front of the learner once the input ends: in view,
// with the focus, saying so and how many steps it holds, at its first step,
// or at the step a link names; and the page has said that it would.
async function checkOpening(browser, url) {
  const bytes = fs.readFileSync(exampleInput);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
  expect("before the end: the page says what ending the input does",
         /Ending the input .* opens a player/.test(await page.$eval("#status", (p) => p.textContent)), true);
  await page.click("#terminal");
  await page.keyboard.type(bytes.toString().replace(/\n/g, "\r"));
  await page.click("#end-input");
  await page.waitForSelector("#player[data-drawn]", { timeout: 30000 });
  const opened = () => page.evaluate(() => {
    const box = document.getElementById("player").getBoundingClientRect();
    return { focus: document.activeElement.id, top: box.top > -1 && box.top < innerHeight / 4,
             step: Number(document.getElementById("player").dataset.step),
             live: document.getElementById("player-live").textContent };
  });
  // At the search's first step, numbered on its own; the pairs one step back.
  expect("the player opened by End input", await opened(), {
    focus: "player-title", top: true, step: 3,
    live: "The player has opened, with 3 steps of the depth-first search, and before them 2 pairs entered. " +
          "Step 1. Vertex 1 is the root: the search starts there, on the stack." });
  expect("the player opened by End input: its position", await page.$eval("#player-position", (p) => p.textContent),
         "Step 1 of 3");
  await page.click("#player-back");
  expect("one step back from the search's start: the last pair, told apart",
         await page.evaluate(() => [document.getElementById("player-position").textContent,
                                    document.getElementById("player-bar").getAttribute("aria-valuetext")]),
         ["Pair 2 of 2, before the search", "Pair 2 of 2, before the search"]);
  await page.close();
  const linked = await openReplay(browser, url, bytes, "&step=4");
  await linked.page.setViewport({ width: 1280, height: 800 });
  await linked.page.reload();
  await linked.page.waitForSelector("#player[data-drawn]", { timeout: 30000 });
  const seen = await linked.page.evaluate(() => ({
    step: Number(document.getElementById("player").dataset.step),
    inView: ["#player-words", "#player-drawing g.v.current"].map((selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight;
    }),
    focus: document.activeElement.id }));
  expect("a link to step 4: there, its words and vertex in view, the focus on the player", seen,
         { step: 4, inView: [true, true], focus: "player-title" });
  await linked.page.close();
}

// A path 0 -> 1 -> ... -> 29, searched from 0: its trace and table outgrow
// their boxes, and at every step the line and the row stay in sight, and the
// vertex in the drawing; so, stepping on from a list scrolled away.
async function checkInSight(browser, url) {
  const lines = ["30", ...Array.from({ length: 29 }, (_, v) => `${v} ${v + 1}`), "-1 -1", "0", "29"];
  const { page } = await openReplay(browser, url, Buffer.from(lines.join("\n") + "\n"));
  expect("a path of 30: out of sight", await outOfSight(page), []);
  await page.evaluate(() => { Player.show(79); document.getElementById("player-trace").scrollTop = 700; });
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  await page.keyboard.press("ArrowRight");
  expect("a path of 30: the line in sight after a step from a list scrolled away",
         await page.evaluate(() => {
           const l = document.querySelector("#player-trace li.current").getBoundingClientRect();
           const b = document.getElementById("player-trace").getBoundingClientRect();
           return l.top >= b.top && l.bottom <= b.bottom;
         }), true);
  await page.close();
}

async function checkControls(browser, url) {
  const bytes = fs.readFileSync(exampleInput);
  // The example: pairs 0 1 and 1 2, then the search from 1 (3 lines): 5 steps.
  const { page } = await openReplay(browser, url, bytes);
  expect("opens at the search's first step", await stepShown(page), 3);
  await page.evaluate(() => Player.show(4));
  expect("the last step's words", await live(page),
         "Step 3. Vertex 2 done: it has no edges; back to 1. Vertex 1 done. The stack is empty: the search is over.");
  const drawnWidth = () => page.$eval("#player-drawing svg", (svg) => parseFloat(svg.style.width));
  const fitted = await drawnWidth();
  await page.click("#player-zoom-in");
  const zoomedIn = await drawnWidth();
  await page.click("#player-zoom-out");
  await page.click("#player-zoom-out");
  expect("zoom in, then out twice", [zoomedIn > fitted, (await drawnWidth()) < fitted], [true, true]);
  await page.click("#player-fit");
  expect("fit again", await drawnWidth(), fitted);
  await page.focus("#player-title").catch(() => {});
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  const keys = [["Home", 1, "Pair 1. Pair 0 1: edge 0 to 1 added."],
                ["ArrowRight", 2, "Pair 2. Pair 1 2: edge 1 to 2 added."],
                ["ArrowRight", 3, "Step 1. Vertex 1 is the root: the search starts there, on the stack."],
                ["ArrowRight", 4, "Step 2. 1 → 2 leads to 2, not reached: a tree edge. Vertex 2 reached from 1, and put on the stack."],
                ["ArrowLeft", 3, null], ["End", 5, null], ["ArrowRight", 5, null], ["^ArrowLeft", 5, null]];
  for (const [name, step, words] of keys) {
    if (name.startsWith("^")) await page.keyboard.down("Control");
    await page.keyboard.press(name.replace(/^\^/, ""));
    if (name.startsWith("^")) await page.keyboard.up("Control");
    expect(`key ${name}: step`, await stepShown(page), step);
    expect(`key ${name}: the bar`, await page.$eval("#player-bar", (b) => Number(b.value)), step);
    if (words) expect(`key ${name}: words`, await live(page), words);
  }
  const disabled = () => page.evaluate(() => ["player-first", "player-back", "player-forward", "player-last"]
    .map((id) => document.getElementById(id).disabled));
  expect("at the last step: the buttons disabled", await disabled(), [false, false, true, true]);
  await page.click("#player-search");
  expect("Search's start", await stepShown(page), 3);
  expect("mid-way: the buttons disabled", await disabled(), [false, false, false, false]);
  await page.click("#player-first");
  expect("to the first step", await stepShown(page), 1);
  expect("at the first step: the buttons disabled", await disabled(), [true, true, false, false]);
  await page.click("#player-forward");
  expect("one step forward", await stepShown(page), 2);
  await page.click("#player-back");
  expect("one step back", await stepShown(page), 1);

  // The bar, moved by its own keys, and dragged.
  await page.focus("#player-bar");
  await page.keyboard.press("ArrowRight");
  expect("the bar's key", await stepShown(page), 2);
  const bar = await page.$eval("#player-bar", (b) => { const r = b.getBoundingClientRect();
    return { x: r.x, y: r.y + r.height / 2, width: r.width }; });
  if (chromiumOnly("a click at the step bar's very end (Firefox's lands a step short)")) {
    await page.mouse.click(bar.x + bar.width - 2, bar.y);
    expect("the bar clicked at its end", await stepShown(page), 5);
  } else {
    await page.keyboard.press("End");
  }

  // Keys never reach the player while the terminal has the focus.
  await page.click("#terminal");
  await page.keyboard.press("Home");
  expect("Home in the terminal", await stepShown(page), 5);

  // Space plays from the start and pauses: at a step a second, a loaded
  // machine has three seconds to pause before the end, and a second and a
  // half after the pause is longer than a step.
  await page.evaluate(() => { document.getElementById("player-speed").value = "1"; Player.show(0); });
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press(" ");
  await page.waitForFunction(() => Number(document.getElementById("player").dataset.step) >= 2).catch(() => {});
  await page.keyboard.press(" ");
  const paused = await stepShown(page);
  expect("Space plays", paused >= 2 && paused < 5, true);
  await new Promise((r) => setTimeout(r, 1500));
  expect("Space pauses", await stepShown(page), paused);
  expect("the play button says so", await page.$eval("#player-play", (b) => b.getAttribute("aria-pressed")),
         "false");
  await page.evaluate(() => { document.getElementById("player-speed").value = "10"; });
  await page.click("#player-play");
  await page.waitForFunction(() => document.getElementById("player").dataset.step === "5").catch(() => {});
  expect("Play runs to the end", await stepShown(page), 5);
  expect("and stops there", await page.$eval("#player-play", (b) => b.textContent), "Play");
  // Play at the last step plays from the first; Space on a focused button
  // presses that button.
  await page.evaluate(() => { document.getElementById("player-speed").value = "0.5"; });
  await page.click("#player-play");
  expect("Play at the last step: from the first", await stepShown(page), 1);
  await page.click("#player-play");
  const before = await stepShown(page);
  await page.focus("#player-forward");
  await page.keyboard.press(" ");
  expect("Space on Forward: one step forward", await stepShown(page), before + 1);
  expect("Space on Forward: not playing", await page.$eval("#player-play", (b) => b.getAttribute("aria-pressed")),
         "false");
  await page.click("#player-last");

  // Share links to the step shown, but for the search's first, where a
  // link opens anyway: the search's step numbered on its own, a pair's as
  // the pair's; the link opens there.
  await page.click("#player-search");
  await page.click("#share");
  expect("Share's link at the search's first step", await page.$eval("#share-link", (f) => /&(step|at|pair)=/.test(f.value)),
         false);
  await page.click("#player-first");
  await page.click("#share");
  expect("Share's link at the first pair", await page.$eval("#share-link", (f) => f.value.slice(f.value.indexOf("&"))),
         "&pair=1");
  await page.evaluate(() => Player.show(3));
  await page.click("#share");
  const link = await page.$eval("#share-link", (f) => f.value);
  expect("Share's link ends with the search's step", link.slice(link.indexOf("&")), "&at=2");
  // Keys in a text field are the field's.
  await page.focus("#share-link");
  for (const name of ["End", "Home"]) await page.keyboard.press(name);
  expect("keys in the link's field", await stepShown(page), 4);

  // A link changed in the tab to another step of the same session moves the
  // player there, and neither reloads nor replays.
  await page.evaluate(() => { window.notReloaded = true; });
  const screenBefore = await page.evaluate(() => window.varnelPage.screenText());
  await page.evaluate((to) => { location.hash = to; }, link.slice(link.indexOf("#")).replace(/&at=2$/, "&step=2"));
  await page.waitForFunction(() => document.getElementById("player").dataset.step === "2")
    .catch(() => {});
  // A link made before the search's steps were numbered on their own: its
  // step counts the pairs' and the search's together.
  expect("a new step in the link: the step", await stepShown(page), 2);
  expect("a new step in the link: its words", await live(page), "Pair 2. Pair 1 2: edge 1 to 2 added.");
  expect("a new step in the link: not reloaded", await page.evaluate(() => window.notReloaded === true), true);
  expect("a new step in the link: not replayed", await page.evaluate(() => window.varnelPage.screenText()),
         screenBefore);
  // A step changed in the link while the player plays stops it at that
  // step; a step past the last goes to the last, and a part that only
  // begins with step=N asks for no step.
  const session = link.slice(link.indexOf("#")).replace(/&at=2$/, "");
  const toLink = (tail) => page.evaluate((to) => { location.hash = to; }, session + tail);
  await page.evaluate(() => { document.getElementById("player-speed").value = "1"; Player.show(0); });
  await page.click("#player-play");
  await page.waitForFunction(() => document.getElementById("player").dataset.step === "2").catch(() => {});
  await toLink("&step=4");
  await page.waitForFunction(() => document.getElementById("player").dataset.step === "4").catch(() => {});
  expect("a new step in the link while playing: not playing",
         await page.$eval("#player-play", (b) => [b.textContent, b.getAttribute("aria-pressed")]), ["Play", "false"]);
  await new Promise((r) => setTimeout(r, 1500));
  expect("a new step in the link while playing: the step, a while later", await stepShown(page), 4);
  // Old links' steps, then the search's and the pairs' numbered on their own.
  for (const [tail, step] of [["&step=2&x=1", 2], ["&step=3x", 2], ["&step=99", 5], ["&x=1&step=1", 1],
                              ["&at=2", 4], ["&pair=1", 1], ["&at=1", 3], ["&at=99", 5], ["&pair=9", 2],
                              ["&at=0", 3], ["&step=4", 4]]) {
    await toLink(tail);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(`a link ending ${tail}: the step`, await stepShown(page), step);
  }
  await page.close();
  // A link made before opens where it did; the same step by its new number.
  for (const tail of ["&at=2", "&pair=2"]) {
    const opened = await openReplay(browser, url, bytes, tail);
    expect(`a link ending ${tail}: the step it opens at`, await stepShown(opened.page), tail === "&at=2" ? 4 : 2);
    await opened.page.close();
  }
  const linked = await openReplay(browser, url, bytes, "&step=4");
  expect("a link to step 4", await stepShown(linked.page), 4);
  expect("its words", await live(linked.page), "The player has opened, with 3 steps of the depth-first search, " +
         "and before them 2 pairs entered. Step 2. 1 → 2 leads to 2, not reached: a tree edge. Vertex 2 reached " +
         "from 1, and put on the stack.");
  expect("its transcript", linked.text, fs.readFileSync(exampleInput.replace(/\.in$/, ".out")).toString("latin1"));

  // Choosing a vertex marks its lines; hovering a line marks its vertex.
  // The tables and the trace share their place beside the drawing, a click
  // apart.
  const panel = (name) => linked.page.click(`.player-panels [data-panel="${name}"]`);
  await panel("tables");
  await linked.page.click('#player-table tbody tr:nth-child(3) button');
  expect("vertex 2's lines", await linked.page.$$eval("#player-trace li.about", (l) => l.map((i) => i.textContent)),
         ["getAdjVertices() find vertices adjacent to 2: ", "dfs() setting fromVertex for 2 to 1"]);
  // The data-KEY of each element marked, or its text.
  const marked = (selector, key) => linked.page.$$eval(selector, (all, k) => all.map((e) => (k ? e.dataset[k] : e.textContent)), key);
  expect("vertex 2 chosen", await marked("#player-drawing g.v.chosen", "v"), ["2"]);
  // The other search chosen, and chosen back: its trace's lines about 2.
  await linked.page.click('input[name=player-kind][value=breadth]');
  expect("vertex 2 chosen, the breadth-first search: its lines", await marked("#player-trace li.about", ""),
         ["bfs(): Distance to 2 = 1", "Dequeue  2", "getAdjVertices() find vertices adjacent to 2: "]);
  await linked.page.click('input[name=player-kind][value=depth]');
  expect("vertex 2 chosen, back to the depth-first search: its lines", await marked("#player-trace li.about", ""),
         ["getAdjVertices() find vertices adjacent to 2: ", "dfs() setting fromVertex for 2 to 1"]);
  expect("vertex 2 chosen, back to the depth-first search: chosen", await marked("#player-drawing g.v.chosen", "v"), ["2"]);
  await linked.page.click('#player-table tbody tr:nth-child(3) button');
  expect("vertex 2 chosen again: its lines", await marked("#player-trace li.about", ""), []);
  expect("vertex 2 chosen again: not chosen", await marked("#player-drawing g.v.chosen", "v"), []);
  await panel("trace");
  await linked.page.hover("#player-trace li:first-child");
  expect("a hovered line's vertex", await linked.page.$$eval("#player-drawing g.v.hover", (g) => g.map((v) => v.dataset.v)),
         ["1"]);
  await linked.page.hover("#player-trace li:nth-child(2)");
  expect("a hovered line's edge", await marked("#player-drawing g.e.hover", "edge"), ["1 2"]);
  // A line clicked shows its step; a vertex clicked in the drawing is
  // chosen, and clicked again is not.
  for (const [line, step] of [[3, 5], [1, 3]]) {
    await linked.page.click(`#player-trace li:nth-child(${line})`);
    expect(`trace line ${line} clicked: its step`, await stepShown(linked.page), step);
  }
  await linked.page.click('#player-drawing g.v[data-v="0"]');
  expect("vertex 0 clicked in the drawing: chosen", await marked("#player-drawing g.v.chosen", "v"), ["0"]);
  await linked.page.click('#player-drawing g.v[data-v="0"]');
  expect("vertex 0 clicked again: not chosen", await marked("#player-drawing g.v.chosen", "v"), []);
  // Up and Down move the focus along the trace.
  await linked.page.focus("#player-trace li:first-child");
  const focusedLine = () => linked.page.evaluate(() => document.activeElement.dataset.step);
  await linked.page.keyboard.press("ArrowDown");
  expect("Down in the trace", await focusedLine(), "4");
  await linked.page.keyboard.press("ArrowUp");
  expect("Up in the trace", await focusedLine(), "3");
  // Enter on a line shows its step, as a click; the drawing's name says it.
  await linked.page.keyboard.press("Enter");
  expect("Enter on a trace line", await stepShown(linked.page), 3);
  expect("the drawing's name at step 3", await linked.page.$eval("#player-drawing svg", (svg) =>
    svg.getAttribute("aria-label")), "The graph of 3 vertices and 2 edges, at step 1 of 3: Vertex 1 is the root: " +
    "the search starts there, on the stack.");
  // One trace line at a time is in the tab order: the marked one, the first
  // at a pair's step, the one Up and Down moved to; Tab from Fit comes to it
  // and goes on to the table.
  const tabbable = () => linked.page.$$eval("#player-trace li", (lines) =>
    lines.filter((line) => line.tabIndex >= 0).map((line) => line.dataset.step));
  expect("the trace's tab order, after Up", await tabbable(), ["3"]);
  const tabOrder = [[3, ["4"]], [4, ["5"]], [0, ["3"]], [4, ["5"]], [1, ["3"]], [3, ["4"]]];
  for (const [index, lines] of tabOrder) {
    await linked.page.evaluate((i) => Player.show(i), index);
    expect(`the trace's tab order at step ${index + 1}`, await tabbable(), lines);
  }
  await linked.page.focus("#player-trace li:first-child");
  await linked.page.keyboard.press("ArrowDown");
  expect("the trace's tab order, after Down", await tabbable(), ["4"]);
  await linked.page.evaluate(() => Player.show(4));
  expect("the trace's tab order, a step after Down", await tabbable(), ["5"]);
  // From the bar: the drawing, one stop; the exercise, the panels' buttons,
  // then the trace, one stop; the tables, shown, after the panels' buttons.
  const walkFrom = async (selector, count) => {
    await linked.page.focus(selector);
    const walk = [];
    for (let i = 0; i < count; ++i) {
      await linked.page.keyboard.press("Tab");
      walk.push(await linked.page.evaluate(() => {
        const active = document.activeElement;
        if (active.tagName === "LI") return `line ${active.dataset.step}`;
        if (active.dataset.panel) return active.dataset.panel;
        return active.id === "player-drawing" ? active.id : active.getAttribute("aria-label") || active.id;
      }));
    }
    return walk;
  };
  expect("Tab from the bar", await walkFrom("#player-bar", 10),
         ["player-drawing", "exercise-start", "trace", "pseudocode", "tables", "edges", "lists", "legend", "line 5", "player-zoom-in"]);
  await panel("tables");
  expect("Tab from the panels' last button, the tables shown", await walkFrom('.player-panels [data-panel="legend"]', 1),
         ["Vertex 0: mark its lines"]);
  await linked.page.close();

  // A session without a search: nothing for Search to go to.
  const pairsOnly = await openReplay(browser, url, Buffer.from("3\n0 1\n-1 -1\n"));
  expect("no search: Search disabled", await pairsOnly.page.$eval("#player-search", (b) => b.disabled), true);
  expect("no search: no search to choose", await pairsOnly.page.$$eval("input[name=player-kind]",
    (choices) => choices.map((c) => c.disabled)), [true, true, true, true]);
  await pairsOnly.page.close();
}

// A session whose search from 0 meets a back, a forward and a cross edge:
// each step's words say why it moves on.
const kindsSession = Buffer.from("4\n0 1\n1 3\n3 0\n0 2\n2 1\n0 3\n-1 -1\n0\n3\n");
const reasons = [
  "Step 1. Vertex 0 is the root: the search starts there, on the stack.",
  "Step 2. 0 → 1 leads to 1, not reached: a tree edge. Vertex 1 reached from 0, and put on the stack.",
  "Step 3. 1 → 3 leads to 3, not reached: a tree edge. Vertex 3 reached from 1, and put on the stack.",
  "Step 4. 3 → 0 leads back to 0, on the stack: a back edge. Vertex 3 done: all its edges lead to reached " +
    "vertices; back to 1.",
  "Step 5. Vertex 1 done: all its edges lead to reached vertices; back to 0.",
  "Step 6. 0 → 2 leads to 2, not reached: a tree edge. Vertex 2 reached from 0, and put on the stack.",
  "Step 7. 2 → 1 leads to 1, done, reached before 2: a cross edge. Vertex 2 done: all its edges lead to " +
    "reached vertices; back to 0. 0 → 3 leads to 3, done, reached after 0: a forward edge. Vertex 0 done. " +
    "The stack is empty: the search is over.",
];

async function checkReasons(browser, url) {
  const { page } = await openReplay(browser, url, kindsSession);
  const said = await page.evaluate((first) => {
    const words = [];
    for (let i = first; i < Number(document.getElementById("player-bar").max); ++i) {
      Player.show(i);
      const [live, line] = ["player-live", "player-words"].map((id) => document.getElementById(id).textContent);
      words.push(live === `Step ${i + 1 - first}. ${line}` ? live : `${live} | under the player: ${line}`);
    }
    return words;
  }, 6);
  expect("back, forward and cross: the words at each step", said, reasons);
  await page.close();
}

// Breadth-first search chosen once the session has ended: its words at
// every step, and a link to one of its steps.
const breadthWords = [
  "The breadth-first search, in 6 steps. Step 1. The search starts at vertex 1: it goes into the queue, at distance 0.",
  "Step 2. Vertex 1 taken from the front of the queue.",
  "Step 3. The search walks the edges of vertex 1.",
  "Step 4. 1 → 2 leads to 2, not reached: a tree edge. Vertex 2 reached from 1: it goes into the queue, at distance 1.",
  "Step 5. Vertex 1 done: all its edges walked. Vertex 2 taken from the front of the queue.",
  "Step 6. The search walks the edges of vertex 2. Vertex 2 done: all its edges walked. The queue is empty: the " +
    "search is over.",
];

// The legend's marks shown, their words: those of the search chosen.
const legendShown = (page) => page.$$eval(".player-legend li", (items) => items.filter((li) => !li.hidden)
  .map((li) => li.textContent.replace(/\s+/g, " ").trim()));
// The words of the legend's first mark and of its grey vertex, by search:
// breadth-first, nothing walks back, and grey is also the vertex whose list
// is walked, out of the queue.
const legendWords = {
  depth: ["the pair entered, or the tree edge the step walks along, or back along", "on the stack"],
  breadth: ["the pair entered, or the tree edge the step walks along", "in the queue, or its list walked"],
};
const legendOf = async (page) => {
  const shown = await legendShown(page);
  return [shown[0], shown[shown.length - 2]];
};

async function checkChoosing(browser, url) {
  const bytes = fs.readFileSync(exampleInput);
  const { page } = await openReplay(browser, url, bytes);
  expect("depth-first: the legend's words", await legendOf(page), legendWords.depth);
  await page.click("input[name=player-kind][value=breadth]");
  expect("breadth-first chosen: the legend's words", await legendOf(page), legendWords.breadth);
  const said = [await live(page)];
  for (let i = 1; i < breadthWords.length; ++i) {
    await page.click("#player-forward");
    said.push(await live(page));
  }
  expect("breadth-first chosen: the words at each step", said, breadthWords);
  await page.evaluate(() => Player.show(5));
  await page.click("#share");
  const link = await page.$eval("#share-link", (f) => f.value);
  expect("breadth-first: Share's link", link.slice(link.indexOf("&")), "&search=breadth&at=4");
  await page.close();
  const linked = await openReplay(browser, url, bytes, "&search=breadth&step=6");
  expect("a link to a breadth-first step", [await stepShown(linked.page), await linked.page.$eval(
    "input[name=player-kind][value=breadth]", (r) => r.checked)], [6, true]);
  // Back to depth-first, by the link changed in the tab.
  await linked.page.evaluate(() => { location.hash = location.hash.replace("&search=breadth", ""); });
  await linked.page.waitForFunction(() => document.getElementById("player-waiting-title").textContent === "The stack",
                                    { timeout: 5000 }).catch(() => {});
  expect("the link changed back to depth-first", [await stepShown(linked.page),
    await linked.page.$eval("#player-waiting-title", (h) => h.textContent)], [5, "The stack"]);
  // To breadth-first by a link that names no step: the search's first
  // step, where such a link opens, not the step shown before.
  await linked.page.evaluate(() => { location.hash = location.hash.replace(/&step=\d+/, "&search=breadth"); });
  await linked.page.waitForFunction(() => document.getElementById("player-waiting-title").textContent === "The queue",
                                    { timeout: 5000 }).catch(() => {});
  expect("the link changed to breadth-first, without a step", [await stepShown(linked.page),
    await linked.page.$eval("#player-waiting-title", (h) => h.textContent)], [3, "The queue"]);
  await linked.page.close();
}

// The keys that step the player are the player's alone: on a page that
// scrolls both ways, scrolled to the middle, none of them may scroll it.
async function checkKeysKeepTheScroll(browser, url) {
  const { page } = await openReplay(browser, url, fs.readFileSync(exampleInput));
  await page.setViewport({ width: 800, height: 400 });
  await page.evaluate(() => {
    document.body.style.minWidth = "3000px";
    const middle = () => [(document.documentElement.scrollWidth - innerWidth) / 2,
                          (document.documentElement.scrollHeight - innerHeight) / 2].map(Math.round);
    scrollTo(...middle());
    document.activeElement.blur();
    window.scrolls = 0;
    addEventListener("scroll", () => { ++window.scrolls; });
  });
  const where = () => page.evaluate(() => new Promise((resolve) =>
    // A scroll by a key starts within a frame or two, smooth or not.
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() =>
      resolve({ x: scrollX, y: scrollY, scrolls: window.scrolls }), 100)))));
  const start = await where();
  expect("a page scrolled both ways", [start.x > 100, start.y > 100], [true, true]);
  await page.evaluate(() => { document.getElementById("player-speed").value = "0.5"; });
  // Space plays and pauses, and an arrow pauses where it steps to.
  const keys = [["Home", 1, "false"], ["ArrowRight", 2, "false"], ["End", 5, "false"], ["ArrowLeft", 4, "false"],
                [" ", 4, "true"], ["ArrowLeft", 3, "false"], [" ", 3, "true"], [" ", 3, "false"]];
  for (const [key, step, playing] of keys) {
    await page.keyboard.press(key);
    expect(`key ${JSON.stringify(key)} on a scrolled page: the step`, await stepShown(page), step);
    expect(`key ${JSON.stringify(key)} on a scrolled page: playing`,
           await page.$eval("#player-play", (b) => b.getAttribute("aria-pressed")), playing);
    expect(`key ${JSON.stringify(key)} on a scrolled page: the scroll`, await where(), start);
  }
  // Up and Down along the trace move the focus, not the page, the trace in
  // the middle of the window.
  await page.evaluate(() => {
    const first = document.querySelector("#player-trace li");
    first.scrollIntoView({ block: "center", inline: "center" });
    first.focus({ preventScroll: true });
  });
  const scrolled = await where();
  for (const [key, step] of [["ArrowDown", "4"], ["ArrowUp", "3"]]) {
    await page.keyboard.press(key);
    expect(`key ${key} in the trace on a scrolled page: the line`,
           await page.evaluate(() => document.activeElement.dataset.step), step);
    expect(`key ${key} in the trace on a scrolled page: the scroll`, await where(), scrolled);
  }
  await page.close();
}

// Each pair's outcome: its words, and the edge marked current.
const pairCases = [
  { step: 1, words: "Pair 1. Pair 0 5 refused: an id is out of range.", current: [], ends: ["0"] },
  { step: 2, words: "Pair 2. Pair 1 1 refused: a self-loop.", current: [], ends: ["1"] },
  { step: 3, words: "Pair 3. Pair 0 1: edge 0 to 1 added.", current: ["0 1"], ends: ["0", "1"] },
  { step: 4, words: "Pair 4. Pair 0 1 refused: the edge is already there.", current: ["0 1"], ends: ["0", "1"] },
];

async function checkPairs(browser, url) {
  const { page } = await openReplay(browser, url, Buffer.from("3\n0 5\n1 1\n0 1\n0 1\n-1 -1\n0\n"));
  for (const c of pairCases) {
    const seen = await page.evaluate((index) => {
      Player.show(index);
      return { words: document.getElementById("player-live").textContent,
               current: Array.from(document.querySelectorAll("#player-drawing g.e.current"), (g) => g.dataset.edge),
               ends: Array.from(document.querySelectorAll("#player-drawing g.v.end"), (g) => g.dataset.v) };
    }, c.step - 1);
    expect(`pair step ${c.step}: words`, seen.words, c.words);
    expect(`pair step ${c.step}: the edge marked`, seen.current, c.current);
    expect(`pair step ${c.step}: its vertices marked`, seen.ends, c.ends);
  }
  await page.close();
}

// ---- The page's drawing limit, which the player shares.

const mostVerticesDrawn = 200;
const mostEdgesDrawn = 200;

// Distinct pairs among the vertices, no self-loop, from a fixed seed.
function distinctPairs(vertices, edges) {
  const rng = generator(99);
  const pairs = new Set();
  while (pairs.size < edges) {
    const a = rng.below(vertices), b = rng.below(vertices);
    if (a !== b) pairs.add(`${a} ${b}`);
  }
  return [...pairs];
}

const limitCases = [
  { name: "the most vertices and edges", vertices: mostVerticesDrawn,
    pairs: distinctPairs(mostVerticesDrawn, mostEdgesDrawn), drawn: [mostVerticesDrawn, mostEdgesDrawn] },
  { name: "one edge past it", vertices: mostVerticesDrawn,
    pairs: distinctPairs(mostVerticesDrawn, mostEdgesDrawn + 1), drawn: null },
  { name: "one vertex past it", vertices: mostVerticesDrawn + 1,
    pairs: distinctPairs(mostVerticesDrawn + 1, 1), drawn: null },
  { name: "one edge typed past the limit's count", vertices: 3,
    pairs: Array(mostEdgesDrawn + 2).fill("0 1"), drawn: [3, 1] },
];

async function checkLimit(browser, url) {
  for (const c of limitCases) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1600, height: 1000 });
    // Every worker the page starts: one, the drawing's, lays out the
    // page's drawings and the player's, so that Graphviz loads once.
    await page.evaluateOnNewDocument(() => {
      const Original = window.Worker;
      window.startedWorkers = [];
      window.Worker = class extends Original {
        constructor(script, options) {
          super(script, options);
          window.startedWorkers.push(String(script));
        }
      };
    });
    const session = `${c.vertices}\n${c.pairs.join("\n")}\n-1 -1\n0\n`;
    await page.goto(url + replayFragment(Buffer.from(session)));
    await endOfSession(page);
    await page.waitForFunction(() => document.getElementById("player").dataset.drawn !== undefined ||
                               /too large/.test(document.getElementById("player-drawing").textContent));
    // At the search's start, the root is reached whether or not it is drawn.
    await page.click("#player-search");
    const seen = await page.evaluate(() => ({
      vertices: document.querySelectorAll("#player-drawing g.v").length,
      edges: document.querySelectorAll("#player-drawing g.e").length,
      tooLarge: document.getElementById("player-drawing").textContent.includes("too large to draw"),
      steps: Number(document.getElementById("player-bar").max),
      root: document.querySelector("#player-table tbody tr").cells[1].textContent,
      workers: window.startedWorkers,
      scale: (() => {
        const svg = document.querySelector("#player-drawing svg");
        return svg ? parseFloat(svg.style.width) / Number(svg.dataset.width) : null;
      })(),
      rows: new Set(Array.from(document.querySelectorAll("#player-drawing g.v circle.ring"), (c) => c.getAttribute("cy"))).size,
    }));
    expect(`limit, ${c.name}: steps`, seen.steps > c.pairs.length, true);
    expect(`limit, ${c.name}: the root reached in the table`, seen.root !== "not reached", true);
    if (c.drawn === null) {
      expect(`limit, ${c.name}: too large`, seen.tooLarge, true);
      expect(`limit, ${c.name}: vertices drawn`, seen.vertices, 0);
      // The page's drawings before the pair past the limit used the worker.
      expect(`limit, ${c.name}: workers`, seen.workers, c.vertices > mostVerticesDrawn ? [] : ["drawing/draw_worker.js"]);
    } else {
      expect(`limit, ${c.name}: too large`, seen.tooLarge, false);
      expect(`limit, ${c.name}: vertices and edges drawn`, [seen.vertices, seen.edges], c.drawn);
      expect(`limit, ${c.name}: workers`, seen.workers, ["drawing/draw_worker.js"]);
      expect(`limit, ${c.name}: out of sight`, await outOfSight(page), []);
      await page.click("#player-fit");
      expect(`limit, ${c.name}: Fit fits`, await page.$eval("#player-drawing", (b) =>
        [b.scrollWidth <= b.clientWidth, b.scrollHeight <= b.clientHeight]), [true, true]);
      // Labels of 14 points at 12 px or more, however large the graph.
      // (A style's lengths keep some six digits.)
      expect(`limit, ${c.name}: labels 12 px tall or more`, seen.scale >= 12 / 14 - 1e-5, true);
      // neato lays the graph out, as the page's drawing, not dot in its ranks.
      if (c.drawn[1] > 160) expect(`limit, ${c.name}: vertices off dot's ranks`, seen.rows > c.vertices / 2, true);
    }
    await page.close();
  }
}

// A screenshot mid-search, on a graph of some size.
async function takeScreenshot(browser, url) {
  const lines = ["12", "0 1", "0 2", "1 3", "1 4", "2 5", "3 6", "4 6", "5 7", "6 8", "7 8", "8 9",
                 "9 10", "10 11", "11 4", "2 9", "5 0", "-1 -1", "0", "11"];
  const { page } = await openReplay(browser, url, Buffer.from(lines.join("\n") + "\n"), "&step=25");
  expect("a link to step 25", await stepShown(page), 25);
  // The marked line is scrolled into the trace's box, down to the last and
  // back up to the first.
  for (const at of ["last", "first"]) {
    const inView = await page.evaluate((where) => {
      if (where === "last") Player.show(Player.steps().length - 1);
      else document.getElementById("player-search").click();
      const box = document.getElementById("player-trace").getBoundingClientRect();
      const line = document.querySelector("#player-trace li.current").getBoundingClientRect();
      return line.top >= box.top - 0.5 && line.bottom <= box.bottom + 0.5;
    }, at);
    expect(`the ${at} trace line marked: in view`, inView, true);
  }
  const section = await page.$("#player");
  await section.screenshot({ path: screenshot });

  // Dragging the drawing's background pans it, zoomed past its box; the
  // drag stays inside the window, where WebDriver moves the mouse.
  await page.setViewport({ width: 400, height: 800 });
  for (let i = 0; i < 8; ++i) await page.click("#player-zoom-in");
  const box = await page.$eval("#player-drawing", (b) => {
    b.scrollLeft = 60;
    b.scrollTop = 40;
    b.scrollIntoView();
    const r = b.getBoundingClientRect();
    return { x: r.x + 5, y: r.y + 5, larger: [b.scrollWidth - b.clientWidth > 60, b.scrollHeight - b.clientHeight > 40],
             onVertex: document.elementFromPoint(r.x + 5, r.y + 5).closest(".v") !== null };
  });
  expect("pan: the drawing larger than its box, and a corner of background", [...box.larger, box.onVertex],
         [true, true, false]);
  await page.mouse.move(box.x, box.y);
  await page.mouse.down();
  await page.mouse.move(box.x + 40, box.y + 30);
  await page.mouse.up();
  expect("pan: scrolled", await page.$eval("#player-drawing", (b) => [b.scrollLeft, b.scrollTop]), [20, 10]);
  // The focused drawing pans by its arrows and zooms by + and -, and the
  // arrows do not step.
  const stepBefore = await stepShown(page);
  await page.focus("#player-drawing");
  const scrolled = () => page.$eval("#player-drawing", (b) => [b.scrollLeft, b.scrollTop]);
  const [left, top] = await scrolled();
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowDown");
  const [left2, top2] = await scrolled();
  expect("keys pan: right and down", [left2 > left, top2 > top], [true, true]);
  // Right alone, for Left after it would step back.
  expect("keys pan: right and down, no step", await stepShown(page), stepBefore);
  await page.keyboard.press("ArrowLeft");
  expect("keys pan: left", (await scrolled())[0] < left2, true);
  expect("keys pan: no step", await stepShown(page), stepBefore);
  const width = () => page.$eval("#player-drawing svg", (svg) => parseFloat(svg.style.width));
  const w0 = await width();
  await page.keyboard.press("-");
  const w1 = await width();
  expect("key -: zoomed out", w1 < w0, true);
  await page.keyboard.press("+");
  expect("key +: zoomed in", (await width()) > w1, true);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  let sessions = 0, steps = 0;
  steps += await checkSession(browser, server.url, "example", fs.readFileSync(exampleInput));
  ++sessions;
  steps += await checkBreadthFirst(browser, server.url, "example", fs.readFileSync(exampleInput));
  steps += await checkSession(browser, server.url, "back, forward and cross", kindsSession);
  steps += await checkBreadthFirst(browser, server.url, "back, forward and cross", kindsSession);
  ++sessions;
  await checkReasons(browser, server.url);
  await checkChoosing(browser, server.url);
  for (let seed = 1; seed <= 16; ++seed) {
    steps += await checkSession(browser, server.url, `random session ${seed}`, randomSession(seed));
    steps += await checkBreadthFirst(browser, server.url, `random session ${seed}`, randomSession(seed));
    ++sessions;
  }
  await checkControls(browser, server.url);
  await checkKeysKeepTheScroll(browser, server.url);
  await checkPairs(browser, server.url);
  await checkLimit(browser, server.url);
  await checkInSight(browser, server.url);
  await checkOpening(browser, server.url);
  await takeScreenshot(browser, server.url);
  console.log(`${sessions} sessions, ${steps} steps checked; controls, keys, links and words checked; ` +
              `${limitCases.length} drawing limits`);
}, { shown: 40 });
