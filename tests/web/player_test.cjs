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
const { serve, launch, replayFragment, endOfSession } = require("./PageServer.cjs");

const [site, exampleInput, screenshot] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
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
  return readings;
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
      const depth = rows.filter((r) => r[3] !== "").sort((a, b) => Number(a[3]) - Number(b[3]));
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
        tableReached: rows.filter((r) => r[1] === "yes").map((r) => Number(r[0])),
        tableFrom: rows.filter((r) => r[1] === "yes").map((r) => `${r[0]}:${r[2]}`),
        tableCurrent: Array.from(document.querySelectorAll("#player-table tbody tr.current"),
                                 (row) => Number(row.cells[0].textContent)),
        tableWalk: depth.map((r) => Number(r[0])),
        line: (document.querySelector("#player-trace li.current") || {}).textContent || null,
        places: Array.from(drawing.querySelectorAll("g.v"), (g) => {
          const box = g.getBoundingClientRect();
          return `${g.dataset.v}@${box.x.toFixed(2)},${box.y.toFixed(2)}`;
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
    expect(`${at}, reached from`, got.tableFrom, read.from);
    expect(`${at}, the walk in the table`, got.tableWalk, read.walk);
    expect(`${at}, the walk drawn`, got.walkVertices, [...read.walk].sort((a, b) => a - b));
    expect(`${at}, the walk's edges`, got.walkEdges,
           read.walk.slice(1).map((v, i) => `${read.walk[i]} ${v}`).sort());
    expect(`${at}, edges drawn`, got.edges, finalEdges);
    if (k > 0) expect(`${at}, places of the vertices`, got.places, shown[pairs.length + k - 1].places);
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

// ---- Controls.

const stepShown = (page) => page.evaluate(() => Number(document.getElementById("player").dataset.step));
const live = (page) => page.evaluate(() => document.getElementById("player-live").textContent);

async function checkControls(browser, url) {
  const bytes = fs.readFileSync(exampleInput);
  // The example: pairs 0 1 and 1 2, then the search from 1 (3 lines): 5 steps.
  const { page } = await openReplay(browser, url, bytes);
  expect("opens at the last step", await stepShown(page), 5);
  expect("the last step's words", await live(page), "Step 5. Vertex 2 done: back to 1.");
  // dot ranks the edges 0 -> 1 -> 2 downwards.
  expect("the vertices from the top", await page.$$eval("#player-drawing g.v", (groups) => groups
    .map((g) => [g.dataset.v, g.getBoundingClientRect().y]).sort((a, b) => a[1] - b[1]).map(([v]) => v)),
         ["0", "1", "2"]);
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
  const keys = [["Home", 1, "Step 1. Pair 0 1: edge 0 to 1 added."],
                ["ArrowRight", 2, "Step 2. Pair 1 2: edge 1 to 2 added."],
                ["ArrowRight", 3, "Step 3. Vertex 1 is the root: the search starts there."],
                ["ArrowRight", 4, "Step 4. Vertex 2 reached from 1."],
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
  await page.mouse.click(bar.x + bar.width - 2, bar.y);
  expect("the bar clicked at its end", await stepShown(page), 5);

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

  // Share links to the step shown, but for the last, where a link opens
  // anyway; the link opens there.
  await page.click("#share");
  expect("Share's link at the last step", await page.$eval("#share-link", (f) => f.value.includes("&step")),
         false);
  await page.evaluate(() => Player.show(3));
  await page.click("#share");
  const link = await page.$eval("#share-link", (f) => f.value);
  expect("Share's link ends with the step", link.endsWith("&step=4"), true);
  // Keys in a text field are the field's.
  await page.focus("#share-link");
  for (const name of ["End", "Home"]) await page.keyboard.press(name);
  expect("keys in the link's field", await stepShown(page), 4);

  // A link changed in the tab to another step of the same session moves the
  // player there, and neither reloads nor replays.
  await page.evaluate(() => { window.notReloaded = true; });
  const screenBefore = await page.evaluate(() => window.varnelPage.screenText());
  await page.evaluate((to) => { location.hash = to; }, link.slice(link.indexOf("#")).replace(/&step=4$/, "&step=2"));
  await page.waitForFunction(() => document.getElementById("player").dataset.step === "2")
    .catch(() => {});
  expect("a new step in the link: the step", await stepShown(page), 2);
  expect("a new step in the link: its words", await live(page), "Step 2. Pair 1 2: edge 1 to 2 added.");
  expect("a new step in the link: not reloaded", await page.evaluate(() => window.notReloaded === true), true);
  expect("a new step in the link: not replayed", await page.evaluate(() => window.varnelPage.screenText()),
         screenBefore);
  // A step changed in the link while the player plays stops it at that
  // step; a step past the last goes to the last, and a part that only
  // begins with step=N asks for no step.
  const session = link.slice(link.indexOf("#")).replace(/&step=4$/, "");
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
  for (const [tail, step] of [["&step=2&x=1", 2], ["&step=3x", 2], ["&step=99", 5], ["&x=1&step=1", 1]]) {
    await toLink(tail);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    expect(`a link ending ${tail}: the step`, await stepShown(page), step);
  }
  await page.close();
  const linked = await openReplay(browser, url, bytes, "&step=4");
  expect("a link to step 4", await stepShown(linked.page), 4);
  expect("its words", await live(linked.page), "Step 4. Vertex 2 reached from 1.");
  expect("its transcript", linked.text, fs.readFileSync(exampleInput.replace(/\.in$/, ".out")).toString("latin1"));

  // Choosing a vertex marks its lines; hovering a line marks its vertex.
  await linked.page.click('#player-table tbody tr:nth-child(3) button');
  expect("vertex 2's lines", await linked.page.$$eval("#player-trace li.about", (l) => l.map((i) => i.textContent)),
         ["getAdjVertices() find vertices adjacent to 2: ", "dfs() setting fromVertex for 2 to 1"]);
  // The data-KEY of each element marked, or its text.
  const marked = (selector, key) => linked.page.$$eval(selector, (all, k) => all.map((e) => (k ? e.dataset[k] : e.textContent)), key);
  expect("vertex 2 chosen", await marked("#player-drawing g.v.chosen", "v"), ["2"]);
  await linked.page.click('#player-table tbody tr:nth-child(3) button');
  expect("vertex 2 chosen again: its lines", await marked("#player-trace li.about", ""), []);
  expect("vertex 2 chosen again: not chosen", await marked("#player-drawing g.v.chosen", "v"), []);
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
  await linked.page.focus("#player-fit");
  const walk = [];
  for (let i = 0; i < 3; ++i) {
    await linked.page.keyboard.press("Tab");
    walk.push(await linked.page.evaluate(() => {
      const active = document.activeElement;
      return active.tagName === "LI" ? `line ${active.dataset.step}` : active.getAttribute("aria-label") || active.id;
    }));
  }
  expect("Tab from Fit", walk, ["line 5", "Vertex 0: mark its lines", "Vertex 1: mark its lines"]);
  await linked.page.close();

  // A session without a search: nothing for Search to go to.
  const pairsOnly = await openReplay(browser, url, Buffer.from("3\n0 1\n-1 -1\n"));
  expect("no search: Search disabled", await pairsOnly.page.$eval("#player-search", (b) => b.disabled), true);
  await pairsOnly.page.close();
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
  { step: 1, words: "Step 1. Pair 0 5 refused: an id is out of range.", current: [], ends: ["0"] },
  { step: 2, words: "Step 2. Pair 1 1 refused: a self-loop.", current: [], ends: ["1"] },
  { step: 3, words: "Step 3. Pair 0 1: edge 0 to 1 added.", current: ["0 1"], ends: ["0", "1"] },
  { step: 4, words: "Step 4. Pair 0 1 refused: the edge is already there.", current: ["0 1"], ends: ["0", "1"] },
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
    expect(`limit, ${c.name}: the root reached in the table`, seen.root, "yes");
    if (c.drawn === null) {
      expect(`limit, ${c.name}: too large`, seen.tooLarge, true);
      expect(`limit, ${c.name}: vertices drawn`, seen.vertices, 0);
      // The page's drawings before the pair past the limit used the worker.
      expect(`limit, ${c.name}: workers`, seen.workers, c.vertices > mostVerticesDrawn ? [] : ["draw_worker.js"]);
    } else {
      expect(`limit, ${c.name}: too large`, seen.tooLarge, false);
      expect(`limit, ${c.name}: vertices and edges drawn`, [seen.vertices, seen.edges], c.drawn);
      expect(`limit, ${c.name}: workers`, seen.workers, ["draw_worker.js"]);
      // Labels of 14 points at 12 px or more, however large the graph.
      expect(`limit, ${c.name}: labels 12 px tall or more`, seen.scale >= 12 / 14 - 1e-9, true);
      // Past 160 edges neato lays the graph out, not dot in its ranks.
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
      Player.show(where === "last" ? Player.steps().length - 1 : Player.steps().findIndex((s) => s.kind === "search"));
      const box = document.getElementById("player-trace").getBoundingClientRect();
      const line = document.querySelector("#player-trace li.current").getBoundingClientRect();
      return line.top >= box.top - 0.5 && line.bottom <= box.bottom + 0.5;
    }, at);
    expect(`the ${at} trace line marked: in view`, inView, true);
  }
  const section = await page.$("#player");
  await section.screenshot({ path: screenshot });

  // Dragging the drawing's background pans it, zoomed past its box.
  await page.setViewport({ width: 400, height: 800 });
  for (let i = 0; i < 8; ++i) await page.click("#player-zoom-in");
  const box = await page.$eval("#player-drawing", (b) => {
    b.scrollLeft = 0;
    b.scrollTop = 0;
    b.scrollIntoView();
    const r = b.getBoundingClientRect();
    return { x: r.x + 5, y: r.y + 5, larger: [b.scrollWidth - b.clientWidth > 40, b.scrollHeight - b.clientHeight > 30],
             onVertex: document.elementFromPoint(r.x + 5, r.y + 5).closest(".v") !== null };
  });
  expect("pan: the drawing larger than its box, and a corner of background", [...box.larger, box.onVertex],
         [true, true, false]);
  await page.mouse.move(box.x, box.y);
  await page.mouse.down();
  await page.mouse.move(box.x - 40, box.y - 30);
  await page.mouse.up();
  expect("pan: scrolled", await page.$eval("#player-drawing", (b) => [b.scrollLeft, b.scrollTop]), [40, 30]);
  await page.close();
}

(async () => {
  const server = await serve(site);
  const browser = await launch();
  let sessions = 0, steps = 0;
  try {
    steps += await checkSession(browser, server.url, "example", fs.readFileSync(exampleInput));
    ++sessions;
    for (let seed = 1; seed <= 16; ++seed) {
      steps += await checkSession(browser, server.url, `random session ${seed}`, randomSession(seed));
      ++sessions;
    }
    await checkControls(browser, server.url);
    await checkKeysKeepTheScroll(browser, server.url);
    await checkPairs(browser, server.url);
    await checkLimit(browser, server.url);
    await takeScreenshot(browser, server.url);
    console.log(`${sessions} sessions, ${steps} steps checked; controls, keys, links and words checked; ` +
                `${limitCases.length} drawing limits`);
  } finally {
    await browser.close();
    await server.close();
  }
  if (failures.length) {
    console.log(failures.slice(0, 40).join("\n"));
    console.log(`${failures.length} failures`);
    process.exit(1);
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
