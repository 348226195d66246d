// The player's second search, of the strongly connected parts, in a
// headless browser:
//
//     node strong_parts_test.cjs SITE PYTHON
//
// For a table of sessions and random ones, opened by a link with
// &search=parts: every list the trace walks must be the reversed graph's
// (the edges into the vertex, by increasing tail), and at every step the
// stack, each vertex's state, times, fromVertex and part (in the table),
// the roots reached, the kinds of the edges drawn on the graph's own edges
// (each walked against its arrow), each tree edge in its part's colour,
// each vertex of a part found filled in that colour, the row of roots
// crossed out as they are reached, the parts listed as they are found and
// each part said as its root finishes must be what an independent reading
// of the trace lines gives, roots taken by decreasing finish time in
// NetworkX's whole-graph search; at the end, the kinds, times and trees
// what NetworkX's dfs_labeled_edges gives on the reversed graph, the parts
// listed and said NetworkX's strongly_connected_components, in an order in
// which every edge between two parts leads from an earlier to a later, and
// the lists and edges panels in the reversed graph's words. Then the way
// there from the whole graph's end, the links, the room the parts leave
// the trace on a laptop, the choices on a phone, the tab order and the
// exercise.
"use strict";

const { readWholeGraph } = require("./TraceReading.cjs");
const { runPageTest } = require("./PageServer.cjs");
const { table, sessions, bytesOf, storedEdges, networkx, openSearch, checkExercise } = require("./ForestSessions.cjs");

const [site, python] = process.argv.slice(2);
const failures = [];
const seen = { parts: 0, steps: 0, multiple: 0 };

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const COLOURS = 4;
const STATES = ["not reached", "on the stack", "done"];
const cell = (x) => (x === null ? "" : String(x));
const setOf = (vertices) => `{${vertices.join(", ")}}`;
// A reading's edge "a b kind" of the reversed graph, as the graph's own edge "b a".
const turned = (entry) => { const [a, b, kind] = entry.split(" "); return { a, b, kind, drawn: `${b} ${a}` }; };

// The reversed graph's lists: each vertex's, the tails of the edges into
// it, by increasing tail.
function reversedLists(n, edges) {
  const lists = Array.from({ length: n }, () => []);
  for (const [a, b] of edges) lists[b].push(a);
  for (const list of lists) list.sort((x, y) => x - y);
  return lists;
}

// What the page shows at every search step, read from its drawing, table,
// stack, rows and words alone.
function everyStep(page) {
  return page.evaluate(() => {
    const shown = [];
    const count = Number(document.getElementById("player-bar").max);
    const drawing = document.getElementById("player-drawing");
    const ids = (selector) => Array.from(drawing.querySelectorAll(selector), (g) => Number(g.dataset.v)).sort((a, b) => a - b);
    const kinds = ["tree", "back", "forward", "cross"];
    const texts = (selector) => Array.from(document.querySelectorAll(selector), (item) => item.textContent);
    for (let i = 0; i < count; ++i) {
      Player.show(i);
      if (document.getElementById("player-position").dataset.kind !== "search") continue;
      shown.push({
        position: document.getElementById("player-position").textContent,
        words: document.getElementById("player-words").textContent,
        line: (document.querySelector("#player-trace li.current") || {}).textContent || null,
        table: Array.from(document.querySelectorAll("#player-table tbody tr"), (row) =>
          Array.from(row.cells, (c) => c.textContent).slice(1, 8).join("|")),
        partColumn: [document.querySelector("#player-table thead .tree-column").textContent,
                     getComputedStyle(document.querySelector("#player-table thead .tree-column")).display !== "none"],
        current: ids("g.v.current"),
        roots: ids("g.v.root"),
        stack: Array.from(document.querySelectorAll("#player-waiting li"), (li) => Number(li.textContent)),
        kindsDrawn: Array.from(drawing.querySelectorAll("g.e"), (g) => {
          const kind = kinds.find((name) => g.classList.contains(name));
          return kind ? `${g.dataset.edge} ${kind}` : null;
        }).filter(Boolean).sort(),
        treeColours: Array.from(drawing.querySelectorAll("g.e.tree"), (g) =>
          `${g.dataset.edge} ${[...g.classList].find((c) => /^t\d$/.test(c))}`).sort(),
        filled: Array.from(drawing.querySelectorAll("g.v.found"), (g) =>
          `${g.dataset.v} ${[...g.classList].find((c) => /^p\d$/.test(c))}`).sort(),
        rootRow: texts("#player-parts-roots li").map(Number),
        crossed: texts("#player-parts-roots li.reached").map(Number),
        parts: Array.from(document.querySelectorAll("#player-parts-found li:not([hidden])"),
                          (li) => `${li.textContent} ${li.className}`),
        partsShown: !document.getElementById("player-parts").hidden && document.getElementById("player-found").hidden,
      });
    }
    return shown;
  });
}

// Whether each edge between two parts leads from an earlier to a later.
function forwardBetweenParts(parts, edges) {
  const partOf = new Map();
  parts.forEach((vertices, i) => vertices.forEach((v) => partOf.set(v, i)));
  return edges.every(([a, b]) => partOf.get(a) <= partOf.get(b));
}

async function checkSession(browser, url, session) {
  const { name, n } = session;
  const page = await openSearch(browser, url, bytesOf(session), "parts");
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const shown = await everyStep(page);
  const edges = storedEdges(session);
  const oracle = networkx(python, session).parts;
  const steps = readWholeGraph(n, lines, failures, oracle.rootOrder);
  const reversed = reversedLists(n, edges);
  expect(`${name}: the parts' choice`, await page.$eval("input[name=player-kind][value=parts]", (r) => r.checked), true);
  expect(`${name}: the reversed graph's lists, as NetworkX reverses the graph`, reversed,
         Array.from({ length: n }, (_, v) => oracle.lists[v]));
  for (const line of lines) {
    const list = /adjacent to (\d+): (.*)$/.exec(line);
    if (!list) continue;
    const walked = list[2].split(",").map((s) => s.trim()).filter(Boolean).map(Number);
    expect(`${name}: the list the trace walks, ${line}`, walked, reversed[Number(list[1])]);
  }
  expect(`${name}: steps`, shown.length, steps.length);
  const finalTree = steps.length ? steps[steps.length - 1].state.tree : [];
  const members = (t) => finalTree.map((u, v) => (u === t ? v : -1)).filter((v) => v >= 0);
  const roots = [];
  let partsBefore = 0;
  steps.forEach((read, k) => {
    const got = shown[k];
    if (!got) return;
    const at = `${name}: step ${k + 1} (${lines[k]})`;
    const { state } = read;
    if (read.root) roots.push(read.vertex);
    // Parts found: the trees whose root has finished, in turn.
    const found = roots.filter((root) => state.finishOrder.includes(root)).map((root) => state.tree[root]);
    expect(`${at}, the line marked`, got.line, lines[k]);
    expect(`${at}, the position`, got.position, `Step ${k + 1} of ${steps.length}`);
    expect(`${at}, the current vertex`, got.current, [read.line === "finish" ? read.back : read.vertex]);
    // The tree parent, the tail of the tree edge into the vertex, known from its discovery on.
    const parent = new Map(state.kinds.map(turned).filter((e) => e.kind === "tree").map((e) => [Number(e.b), e.a]));
    expect(`${at}, the table`, got.table, state.vertices.map((v, u) =>
      [STATES[v.state], v.discovered, v.finished, v.from, v.distance, state.tree[u], parent.get(u) ?? null].map(cell).join("|")));
    expect(`${at}, the part column`, got.partColumn, ["Part", true]);
    expect(`${at}, the stack`, got.stack, state.waiting);
    expect(`${at}, the roots reached`, got.roots, [...roots].sort((a, b) => a - b));
    expect(`${at}, the kinds drawn on the graph's edges`, got.kindsDrawn,
           state.kinds.map(turned).map((e) => `${e.drawn} ${e.kind}`).sort());
    expect(`${at}, each tree edge in its part's colour`, got.treeColours, state.kinds.map(turned)
      .filter((e) => e.kind === "tree").map((e) => `${e.drawn} t${(state.tree[Number(e.b)] - 1) % COLOURS}`).sort());
    expect(`${at}, the vertices filled by part, once found`, got.filled,
           found.flatMap((t) => members(t).map((v) => `${v} p${(t - 1) % COLOURS}`)).sort());
    expect(`${at}, the roots in turn`, got.rootRow, oracle.rootOrder);
    expect(`${at}, the roots crossed out`, got.crossed, oracle.rootOrder.filter((v) => state.vertices[v].discovered !== null));
    expect(`${at}, the parts listed`, got.parts, found.map((t) => `${setOf(members(t))} p${(t - 1) % COLOURS}`));
    expect(`${at}, the parts shown, the whole graph's row not`, got.partsShown, true);
    const said = [...got.words.matchAll(/part (\d+) is found, (\{[\d, ]*\}): each reaches (\d+), and \3 reaches each\./g)];
    expect(`${at}, the parts said as found`, said.map((m) => `${m[1]} ${m[2]}`),
           found.slice(partsBefore).map((t) => `${t} ${setOf(members(t))}`));
    partsBefore = found.length;
    // Back from a vertex done, its list walked: the edges into it.
    if (read.line === "finish") {
      expect(`${at}, the words on the edges into ${read.vertex}`, got.words.includes(
        `Vertex ${read.vertex} done: every edge into it comes from a reached vertex; back to ${read.back}.`), true);
    }
  });
  seen.steps += steps.length;
  const last = steps.length ? steps[steps.length - 1].state : null;
  if (last) {
    const times = (values) => Array.from({ length: n }, (_, v) => (String(v) in values ? values[v] : null));
    expect(`${name}: the kinds, against NetworkX on the reversed graph`, last.kinds, oracle.dfs.kinds.map((e) => e.join(" ")).sort());
    expect(`${name}: the times, against NetworkX`, [last.vertices.map((v) => v.discovered), last.vertices.map((v) => v.finished)],
           [times(oracle.dfs.discovered), times(oracle.dfs.finished)]);
    expect(`${name}: the parts by vertex, against NetworkX's trees`, last.tree, times(oracle.dfs.tree));
    const end = shown[shown.length - 1];
    const listed = /the search is over\. The (\d+) strongly connected parts?, in an order every edge between two follows: (.*)\.$/
      .exec(end.words);
    expect(`${name}: the parts said at the end`, Boolean(listed), true);
    if (listed) {
      const parts = [...listed[2].matchAll(/\{([\d, ]*)\}/g)].map((m) => m[1].split(", ").map(Number));
      expect(`${name}: the parts counted`, Number(listed[1]), parts.length);
      expect(`${name}: the parts, against strongly_connected_components`,
             parts.map((p) => [...p].sort((a, b) => a - b)).sort((p, q) => p[0] - q[0]), oracle.components.sort((p, q) => p[0] - q[0]));
      expect(`${name}: every edge between two parts from an earlier to a later`, forwardBetweenParts(parts, edges), true);
      expect(`${name}: the parts listed at the end, as said`, end.parts.map((p) => p.replace(/ p\d$/, "")), parts.map(setOf));
      seen.parts += parts.length;
      if (parts.some((p) => p.length > 1)) ++seen.multiple;
    }
    await checkPanels(page, name, n, reversed, last);
  }
  await page.close();
}

// At the end, the lists panel holds the reversed graph's lists and the
// edges panel each edge walked, a ← b for the edge b → a walked from a.
async function checkPanels(page, name, n, reversed, last) {
  const WORDS = { tree: "tree", back: "back", forward: "forward", cross: "cross" };
  await page.click('.player-panels [data-panel="lists"]');
  expect(`${name}: the lists panel`, await page.$$eval("#player-lists-items li", (items) => items.map((li) => li.textContent)),
         reversed.map((list, v) => `${v}: ${list.length ? list.join(", ") : "(empty)"}`));
  expect(`${name}: the lists panel's title`, await page.$eval("#player-lists-title", (h) => h.textContent),
         "Each vertex's list in the reversed graph");
  await page.click('.player-panels [data-panel="edges"]');
  expect(`${name}: the edges panel`, (await page.$$eval("#player-edges tbody tr:not([hidden]):not(.row-spacer)", (rows) =>
    rows.map((row) => `${row.cells[0].textContent}|${row.cells[1].textContent}`))).sort(),
         last.kinds.map(turned).map((e) => `${e.a} ← ${e.b}|${WORDS[e.kind]}`).sort());
}

// The way from the whole graph's end, the choice, and the links:
// &search=parts&at=N, &step=N over the pairs and the search, Share's link.
async function checkLinks(browser, url) {
  const session = table[0];
  const page = await openSearch(browser, url, bytesOf(session), "whole");
  const where = () => page.evaluate(() => [document.getElementById("player-position").textContent,
                                           document.querySelector("input[name=player-kind]:checked").value]);
  const offered = () => page.$eval("#player-to-parts", (b) => !b.hidden && b.getBoundingClientRect().height > 0);
  await page.evaluate(() => Player.show(Number(document.getElementById("player-bar").max) - 2));
  expect("the whole graph's step before the last: no way on to the parts yet", await offered(), false);
  await page.evaluate(() => Player.show(Number(document.getElementById("player-bar").max) - 1));
  expect("the whole graph's last step: the way on to the parts", await offered(), true);
  await page.click("#player-to-parts");
  expect("the parts' search, from the whole graph's end", await where(), ["Step 1 of 6", "parts"]);
  expect("its first words", await page.$eval("#player-live", (p) => p.textContent),
         "The second search, of the reversed graph, for the strongly connected parts, in 6 steps. Step 1. The second " +
         "search walks the reversed graph, each edge against its arrow, from the vertices by decreasing finish time: " +
         "vertex 3, which finished last, is the root of part 1, on the stack.");
  await page.click("#share");
  const shared = () => page.$eval("#share-link", (f) => f.value.slice(f.value.indexOf("&")));
  expect("Share at the parts' first step", await shared(), "&search=parts");
  // Four pairs, then the search: the player's step 7 is the search's third.
  await page.evaluate(() => Player.show(6));
  await page.click("#share");
  expect("Share at the parts' step 3", await shared(), "&search=parts&at=3");
  const legend = () => page.$$eval("#player-legend li", (items) => items.filter((li) => !li.hidden).map((li) => li.textContent.trim()));
  const partsLegend = await legend();
  await page.click("input[name=player-kind][value=depth]");
  const depthLegend = await legend();
  expect("the legend of the parts: the parts' marks and the trees' colours, no cycle, no queue",
         partsLegend.filter((item) => !depthLegend.includes(item)).map((item) => item.split(/[;:,]/)[0]),
         ["a tree edge of the second tree", "a vertex of the second part found", "each edge walked against its arrow"]);
  await page.click("input[name=player-kind][value=parts]");
  expect("the parts chosen again", await where(), ["Step 1 of 6", "parts"]);
  await page.close();
  const linked = await openSearch(browser, url, bytesOf(session), "parts", "&at=3");
  const whereLinked = () => linked.evaluate(() => [document.getElementById("player-position").textContent,
                                                   document.querySelector("input[name=player-kind]:checked").value]);
  expect("&search=parts&at=3", await whereLinked(), ["Step 3 of 6", "parts"]);
  // A link changed in the tab: the player moves, to the step or search it names.
  const follow = async (from, to) => {
    const before = await whereLinked();
    await linked.evaluate((a, b) => { location.hash = location.hash.replace(a, b); }, from, to);
    // Not moving at all is a failure to report, not to wait on for long.
    await linked.waitForFunction((shown) => document.getElementById("player-position").textContent !== shown,
                                 { timeout: 20000 }, before[0]).catch(() => {});
    return whereLinked();
  };
  expect("a link changed to step 5", await follow("&at=3", "&at=5"), ["Step 5 of 6", "parts"]);
  expect("a link changed to the whole graph", await follow("&search=parts&at=5", "&search=whole&at=2"), ["Step 2 of 6", "whole"]);
  await linked.close();
  // Four pairs, then the search: &step=6 is its second step.
  const counted = await openSearch(browser, url, bytesOf(session), "parts", "&step=6");
  expect("&search=parts&step=6", await counted.evaluate(() => document.getElementById("player-position").textContent),
         "Step 2 of 6");
  await counted.close();
}

// On a laptop, at the end of either search of the whole graph and at the
// step before, the trace keeps two lines inside the column, under the
// parts or the row and its button, which stand whole inside it; on a
// phone, the four choices stand on one line, none wrapped, inside the
// controls. The tab order: the checked choice after Search's
// start, the way on to the parts after the exercise, then the panels.
async function checkLayout(browser, url) {
  await checkTable(browser, url);
  const session = table[3];
  for (const search of ["parts", "whole"]) {
    const page = await openSearch(browser, url, bytesOf(session), search);
    await page.setViewport({ width: 1280, height: 800 });
    for (const back of [1, 0]) {
      await page.evaluate((b) => Player.show(Number(document.getElementById("player-bar").max) - 1 - b), back);
      const room = await page.evaluate((id) => {
        const side = document.querySelector(".player-side").getBoundingClientRect();
        const trace = document.getElementById("player-trace").getBoundingClientRect();
        const found = document.getElementById(id).getBoundingClientRect();
        return { trace: trace.height >= 40 && trace.bottom <= side.bottom + 0.5, found: found.bottom <= trace.top };
      }, search === "parts" ? "player-parts" : "player-found");
      expect(`${search} at 1280 × 800, ${back} step${back === 1 ? "" : "s"} from the end: the trace two lines tall ` +
             `inside the column, under what the search found`, room, { trace: true, found: true });
    }
    const walk = async (from, count) => {
      await page.focus(from);
      const walked = [];
      for (let i = 0; i < count; ++i) {
        await page.keyboard.press("Tab");
        walked.push(await page.evaluate(() => {
          const active = document.activeElement;
          if (active.name === "player-kind") return `choice ${active.value}`;
          return active.dataset.panel || active.id;
        }));
      }
      return walked;
    };
    expect(`${search}: Tab from Search's start`, await walk("#player-search", 2), [`choice ${search}`, "player-speed"]);
    expect(`${search}'s end: Tab from the exercise`, await walk("#exercise-start", search === "whole" ? 2 : 1),
           search === "whole" ? ["player-to-parts", "trace"] : ["trace"]);
    await page.setViewport({ width: 390, height: 844 });
    expect(`${search} at 390 × 844: the choices on one line, none wrapped, inside the controls`,
           await page.evaluate(() => {
             const labels = Array.from(document.querySelectorAll(".player-kind label"), (l) => l.getBoundingClientRect());
             const group = document.querySelector(".player-kind").getBoundingClientRect();
             const controls = document.querySelector("#player > .player-controls");
             return { line: labels.every((r) => Math.abs(r.top - labels[0].top) < 2 && r.height < 30),
                      inside: group.right <= innerWidth && controls.scrollWidth <= controls.clientWidth };
           }), { line: true, inside: true });
    await page.close();
  }
}

// The vertices' table, at both sizes and in every search: depth-first the
// tree parent in the distance's place, each header's words whole on a
// line, no header nor the table wider than its room, and Tab from the
// panels' last button to the first vertex's.
async function checkTable(browser, url) {
  for (const search of ["depth", "breadth", "whole", "parts"]) {
    const page = await openSearch(browser, url, bytesOf(table[3]), search);
    await page.click('.player-panels [data-panel="tables"]');
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewport(size);
      expect(`${search} at ${size.width} × ${size.height}: the vertices' table`, await page.evaluate(() => {
        const table = document.getElementById("player-table"), box = table.closest(".player-table-box");
        const shown = [...table.tHead.rows[0].cells].filter((th) => getComputedStyle(th).display !== "none");
        const broken = shown.filter((th) => {
          const tops = new Set();
          const range = document.createRange();
          range.selectNodeContents(th.firstChild);
          for (const r of range.getClientRects()) tops.add(Math.round(r.top));
          return tops.size > 1 || th.scrollWidth > th.clientWidth + 1;
        });
        return { headers: shown.map((th) => th.textContent), broken: broken.map((th) => th.textContent),
                 wider: table.getBoundingClientRect().width > box.clientWidth + 1 };
      }), { headers: ["Vertex", "State", "Discovered", "Finished", "From",
                      ...{ breadth: ["Distance"], depth: ["Parent"], whole: ["Tree", "Parent"], parts: ["Part", "Parent"] }[search]],
            broken: [], wider: false });
    }
    await page.setViewport({ width: 1280, height: 800 });
    // Firefox stops first at the table's box, which scrolls.
    await page.focus('.player-panels [data-panel="legend"]');
    const stops = [];
    for (let i = 0; i < 2 && !/^Vertex/.test(stops[stops.length - 1] || ""); ++i) {
      await page.keyboard.press("Tab");
      stops.push(await page.evaluate(() => document.activeElement.getAttribute("aria-label") ||
                                           document.activeElement.className));
    }
    expect(`${search}: Tab from the panels' last button, the table shown`,
           stops.filter((stop) => stop !== "player-table-box"), ["Vertex 0: mark its lines"]);
    await page.close();
  }
}

// The words a first-year student knows, a click away under the legend:
// each term the player uses, and the legend's forward and cross edges said
// against the edge's source; the player's own words say vertex, never
// node (the trace and the dialogue keep theirs).
async function checkGlossary(browser, url) {
  const page = await openSearch(browser, url, bytesOf(table[3]), "whole");
  await page.setViewport({ width: 1280, height: 800 });
  await page.click('.player-panels [data-panel="legend"]');
  const opened = () => page.$eval("#player-glossary", (d) => d.open);
  expect("the glossary, closed at first", await opened(), false);
  await page.click("#player-glossary summary");
  expect("the glossary, opened by a click", await opened(), true);
  expect("the glossary's terms", await page.$$eval("#player-glossary dt", (terms) => terms.map((t) => t.textContent)),
         ["root", "list", "cell", "stack", "queue", "tree", "tree edge", "back edge", "forward edge", "cross edge",
          "discovery", "finish"]);
  expect("the glossary in view, inside the legend's panel", await page.evaluate(() => {
    const panel = document.querySelector(".panel-legend").getBoundingClientRect();
    const summary = document.querySelector("#player-glossary summary").getBoundingClientRect();
    return summary.height > 0 && summary.top >= panel.top && summary.bottom <= panel.bottom + 0.5;
  }), true);
  expect("the legend's forward and cross edges, said against the edge's source",
         await page.$$eval("#player-legend li", (items) => items.map((li) => li.textContent.trim())
           .filter((words) => /^a (forward|cross) edge/.test(words))),
         ["a forward edge, to a vertex done that was reached after the edge's source",
          "a cross edge, to a vertex done that was reached before the edge's source"]);
  const nodes = await page.evaluate(() => {
    const found = [];
    for (let i = 0; i < Number(document.getElementById("player-bar").max); ++i) {
      Player.show(i);
      const side = document.querySelector(".player-side").cloneNode(true);
      for (const line of side.querySelectorAll("#player-trace li")) line.remove();
      if (/\bnodes?\b/i.test(side.textContent)) found.push(i + 1);
    }
    return found;
  });
  expect("the steps whose words beside the drawing say node", nodes, []);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  const url = server.url;
  const all = sessions(16);
  for (const session of all) await checkSession(browser, url, session);
  await checkLinks(browser, url);
  await checkLayout(browser, url);
  await checkGlossary(browser, url);
  for (const session of [table[0], table[3], table[5]]) {
    const rootOrder = networkx(python, session).parts.rootOrder;
    await checkExercise(browser, url, session, { search: "parts", rootOrder, expect, failures });
  }
  console.log(`${all.length} sessions, ${seen.steps} steps of the parts' search checked: ${seen.parts} parts, ` +
              `${seen.multiple} sessions with a part of more than one vertex`);
}, { shown: 40 });
