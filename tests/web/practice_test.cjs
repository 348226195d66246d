// Graphs made to practise on, and the learner's result, in headless Chromium
// (and Firefox):
//
//     node practice_test.cjs SITE PYTHON
//
// - The generator (practice/graph_generator.js), on a table of kinds, sizes
//   and seeds: the pairs and root the browser makes must be those Node makes
//   from the same file, the same seed must give them again and the next
//   seed others; no pair the dialogue would refuse; and every kind must show
//   in NetworkX's reading of the graph (labeled_edges.py --root): a tree
//   reaching every vertex by tree edges alone, a back edge, a forward and a
//   cross edge with no cycle at all, more than one part with the root's
//   search held to its own.
// - The page, opened on a practice link with no input: each line typed at
//   the prompt that asks for it (the count, every pair, the end, the root),
//   the input then ended, what the dialogue read exactly those lines, every
//   pair added in the program's own outcome, and the player's table of
//   edges the kinds NetworkX gives.
// - Links: Share's link keeps the practice beside the input and opens the
//   same session; "A new graph" with a seed typed, and with none, opens the
//   practice's link with the exercise running; a size refused is said and
//   nothing moves; a link without a seed is given one it keeps; a seed
//   changed in the tab makes that graph.
// - The result (summary.js): shown from answers made here (tried again,
//   answers of several vertices); on a phone every cell within the screen,
//   each under its column's name, and on a laptop the table as it was;
//   printed through the browser's PDF, its text read back, with a line for
//   the learner's name, blank and then with the name typed; saved as a file
//   through the browser's download, the name in it, then opened again from
//   the file field and dropped on its box in a new page: the same on screen
//   each time, the name too; a file saved without a name opens with none;
//   a file that is no result refused with why, the page as it stood.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { pathToFileURL } = require("url");
const { endOfSession, runPageTest, engine, longestWait, axeViolations, chromiumOnly } = require("./PageServer.cjs");

const [site, python] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// The generator as Node runs it: the site's own file.
const generatorSource = fs.readFileSync(path.join(site, "practice", "graph_generator.js"), "utf8");
const loadGenerator = () => import("data:text/javascript," + encodeURIComponent(generatorSource));

const KINDS = ["tree", "cycles", "forward-cross", "parts"];
const generatorCases = [];
for (const kind of KINDS) {
  for (const size of [4, 5, 7, 12, 30]) {
    for (const seed of [0, 1, 1234, 98765, 4294967295]) generatorCases.push({ kind, size, seed });
  }
}

// NetworkX's reading of a graph from its root.
function networkx(graph) {
  const input = [graph.size, graph.pairs.length, ...graph.pairs.flat()].join(" ");
  return JSON.parse(execFileSync(python, [path.join(__dirname, "labeled_edges.py"), "--root", String(graph.root)],
                                 { input }).toString());
}

// What each kind promises, on NetworkX's reading: "" when it holds.
function promiseBroken(graph, read) {
  const kinds = new Set(read.dfs.kinds.map(([, , kind]) => kind));
  const all = read.reached.length === graph.size;
  switch (graph.kind) {
    case "tree":
      return all && kinds.size === 1 && kinds.has("tree") && graph.pairs.length === graph.size - 1 ? ""
        : "not a tree that reaches every vertex";
    case "cycles": return all && kinds.has("back") ? "" : "no back edge, or a vertex not reached";
    case "forward-cross":
      return all && read.acyclic && kinds.has("forward") && kinds.has("cross") ? ""
        : "no forward or cross edge, a cycle, or a vertex not reached";
    case "parts": return read.parts >= 2 && !all ? "" : "one part, or the root reaches every vertex";
    default: return `a kind unknown: ${graph.kind}`;
  }
}

async function checkGenerator(browser, url, generator) {
  const page = await browser.newPage();
  await page.goto(url);
  const made = await page.evaluate(async (cases) => {
    const { makeGraph } = await import("/practice/graph_generator.js");
    return cases.map((c) => ({ again: makeGraph(c), next: makeGraph({ ...c, seed: (c.seed + 1) % 4294967296 }),
                              graph: makeGraph(c) }));
  }, generatorCases);
  await page.close();
  let kindsShown = 0;
  generatorCases.forEach((c, i) => {
    const at = `${c.kind}, ${c.size} vertices, seed ${c.seed}`;
    const graph = generator.makeGraph(c);
    expect(`${at}: the browser's graph, against Node's`, made[i].graph, graph);
    expect(`${at}: the same seed again`, made[i].again, graph);
    if (c.size >= 7 && JSON.stringify(made[i].next.pairs) === JSON.stringify(graph.pairs)) {
      failures.push(`${at}: the next seed gives the same pairs`);
    }
    const seen = new Set();
    for (const [a, b] of graph.pairs) {
      const key = `${a} ${b}`;
      if (a === b || seen.has(key) || a < 0 || b < 0 || a >= c.size || b >= c.size) {
        failures.push(`${at}: a pair the dialogue refuses, ${key}`);
      }
      seen.add(key);
    }
    const broken = promiseBroken(graph, networkx(graph));
    if (broken) failures.push(`${at}: ${broken}: ${JSON.stringify(graph)}`);
    else ++kindsShown;
  });
  // What is refused, at each bound.
  const refusals = [
    [{ kind: "tree", size: 3, seed: 0 }, "size"], [{ kind: "tree", size: 31, seed: 0 }, "size"],
    [{ kind: "tree", size: 4.5, seed: 0 }, "size"], [{ kind: "dag", size: 8, seed: 0 }, "kind"],
    [{ kind: "parts", size: 8, seed: -1 }, "seed"], [{ kind: "parts", size: 8, seed: 4294967296 }, "seed"],
    [{ kind: "parts", size: 4, seed: 0 }, ""], [{ kind: "cycles", size: 30, seed: 4294967295 }, ""],
  ];
  for (const [asked, what] of refusals) {
    const said = generator.refusal(asked);
    expect(`${JSON.stringify(asked)}: refused for its ${what || "nothing"}`,
           what === "" ? said : said.startsWith(`The ${what === "kind" ? "kind of graph" : what} is`), what === "" ? "" : true);
  }
  // Small graphs have few shapes, yet seeds mostly give different ones.
  for (const kind of KINDS) {
    const distinct = new Set(Array.from({ length: 20 }, (_, seed) =>
      JSON.stringify(generator.makeGraph({ kind, size: 4, seed }))));
    if (distinct.size < 10) failures.push(`${kind} of 4 vertices: 20 seeds make ${distinct.size} graphs`);
  }
  return kindsShown;
}

// ---- The page, on a practice link.

// The dialogue's waits and reads, in order, from the page's start: "W" a
// wait for a line, then each read's bytes.
const logDialogue = (page) => page.evaluateOnNewDocument(() => {
  document.addEventListener("DOMContentLoaded", () => {
    window.dialogueLog = [];
    const events = window.Module.varnel.page.events;
    events.addEventListener("waiting", () => window.dialogueLog.push("W"));
    events.addEventListener("read", ({ detail }) => window.dialogueLog.push(new TextDecoder().decode(detail.bytes)));
  });
});

async function openPractice(browser, url, fragment) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await logDialogue(page);
  await page.goto(url + fragment);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

// What the page shows of the session it typed: the bytes read, the
// terminal's lines, the pairs' outcomes and the edges' kinds at the end.
const sessionShown = (page) => page.evaluate(() => {
  const words = [];
  const count = Player.steps().length;
  for (let i = 0; i < count; ++i) {
    Player.show(i);
    const said = document.getElementById("player-words").textContent;
    if (said.startsWith("Pair ")) words.push(said);
  }
  Player.show(count - 1);
  return {
    read: new TextDecoder().decode(new Uint8Array(varnelPage.handedOver())),
    screen: varnelPage.screenText().split("\n"),
    pairWords: words,
    kinds: Array.from(document.querySelectorAll("#player-edges tbody tr:not([hidden])"),
                      (row) => `${row.cells[0].textContent} ${row.cells[1].textContent}`).sort(),
    log: window.dialogueLog,
    status: document.getElementById("practice-status").textContent,
    mode: document.documentElement.dataset.mode,
    exercise: !document.getElementById("exercise-panel").hidden,
  };
});

const KIND_WORDS = { tree: "a tree", cycles: "a graph with cycles", "forward-cross": "a graph with forward and cross edges",
                     parts: "a graph in parts" };

// The session typed for graph must be its lines, each at its prompt.
function expectTyped(at, shown, graph, generator) {
  const lines = generator.sessionLines(graph);
  expect(`${at}: what the dialogue read`, shown.read, lines.join("\n") + "\n");
  // A line typed each time the dialogue waits, none ahead of its prompt.
  if (shown.log !== undefined) {
    expect(`${at}: the dialogue's waits and reads`, shown.log, [...lines.flatMap((line) => ["W", `${line}\n`]), "W"]);
  }
  const prompts = [
    "How many nodes do you want in your graph(ex: 6)? ",
    ...graph.pairs.map(() => `Enter 2 vertex IDs (an edge pair), each between 0 and ${graph.size - 1} ` +
                             "(separated by a space, then return): "),
    `Enter 2 vertex IDs (an edge pair), each between 0 and ${graph.size - 1} (separated by a space, then return): `,
    `which vertex between 0 and ${graph.size - 1}(inclusive) would you like to study ? `,
  ];
  const promptLines = shown.screen.filter((line) => prompts.some((p) => line.includes(p.trimEnd())));
  expect(`${at}: each line at the prompt that asks for it`,
         promptLines.map((line) => line.slice(line.indexOf(prompts.find((p) => line.includes(p.trimEnd())).trimEnd()))),
         prompts.map((p, i) => `${p}${lines[i]}`.replace(/^ /, "")));
  expect(`${at}: every pair added, in the program's words`, shown.pairWords,
         graph.pairs.map(([a, b]) => `Pair ${a} ${b}: edge ${a} to ${b} added.`));
  const read = networkx(graph);
  expect(`${at}: the player's kinds, against NetworkX's`, shown.kinds,
         read.dfs.kinds.map(([a, b, kind]) => `${a} → ${b} ${kind}`).sort());
}

const pageCases = [
  { kind: "tree", size: 6, seed: 7 }, { kind: "cycles", size: 8, seed: 1234 },
  { kind: "forward-cross", size: 9, seed: 42 }, { kind: "parts", size: 10, seed: 3 },
  { kind: "cycles", size: 30, seed: 4294967295 },
];

const fragmentOf = ({ kind, size, seed }) => `#practice=${kind}&size=${size}&seed=${seed}`;

async function checkTyped(browser, url, generator) {
  for (const c of pageCases) {
    const at = `the page on ${fragmentOf(c)}`;
    const page = await openPractice(browser, url, fragmentOf(c));
    const graph = generator.makeGraph(c);
    const shown = await sessionShown(page);
    expectTyped(at, shown, graph, generator);
    expect(`${at}: its status`, shown.status, `Practising on ${KIND_WORDS[c.kind]} of ${c.size} vertices, ` +
           `seed ${c.seed}: typed into the dialogue. Share gives its link.`);
    await page.close();
  }
}

// ---- Links.

const shareLink = (page) => page.evaluate(() => {
  document.getElementById("share").click();
  return document.getElementById("share-link").value;
});

async function checkLinks(browser, url, generator) {
  const c = { kind: "forward-cross", size: 7, seed: 555 };
  const graph = generator.makeGraph(c);
  const first = await openPractice(browser, url, fragmentOf(c));
  const link = await shareLink(first);
  const firstRead = (await sessionShown(first)).read;
  await first.close();
  expect("Share's link: the practice kept beside the input", link.includes(`&practice=${c.kind}&size=${c.size}&seed=${c.seed}`),
         true);
  const again = await openPractice(browser, "", link);
  expect("Share's link opened: its link again", await shareLink(again), link);
  const shown = await sessionShown(again);
  expect("Share's link opened: the same session", shown.read, firstRead);
  expect("Share's link opened: its status", shown.status,
         `Practising on ${KIND_WORDS[c.kind]} of ${c.size} vertices, seed ${c.seed}.`);

  // A seed changed in the tab makes that graph.
  const changed = { ...c, seed: 556 };
  await Promise.all([again.waitForNavigation(), again.evaluate((f) => { location.hash = f; }, fragmentOf(changed))]);
  await endOfSession(again);
  await again.waitForSelector("#player[data-drawn]");
  expectTyped("the seed changed in the tab", await sessionShown(again), generator.makeGraph(changed), generator);
  await again.close();

  // A new graph from the form: with the seed typed, and with none.
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await logDialogue(page);
  await page.goto(url);
  for (const seed of ["31337", ""]) {
    const at = `A new graph, the seed ${seed ? "typed" : "left empty"}`;
    await page.select("#practice-kind", "parts");
    await page.$eval("#practice-size", (field) => { field.value = "11"; });
    await page.$eval("#practice-seed", (field, value) => { field.value = value; }, seed);
    await Promise.all([page.waitForNavigation(), page.click("#practice-new")]);
    await endOfSession(page);
    await page.waitForSelector("#player[data-drawn]");
    const address = await page.evaluate(() => location.hash);
    const match = /^#practice=parts&size=11&seed=(\d+)&exercise=1$/.exec(address);
    expect(`${at}: the address`, Boolean(match) && (seed === "" || match[1] === seed), true);
    if (!match) continue;
    const made = { kind: "parts", size: 11, seed: Number(match[1]) };
    const practising = await sessionShown(page);
    expect(`${at}: practising`, [practising.mode, practising.exercise], ["practise", true]);
    expect(`${at}: the seed shown`, practising.status.includes(`seed ${made.seed}:`), true);
    // The exercise holds the player; left, the player steps through the session.
    await page.click("#exercise-leave");
    expectTyped(at, await sessionShown(page), generator.makeGraph(made), generator);
  }
  // Breadth-first, asking of edges' kinds and times: a new graph keeps both.
  await page.click("input[name=player-kind][value=breadth]");
  await page.evaluate(() => {
    document.getElementById("exercise-kind-next").checked = false;
    for (const kind of ["edge-kind", "time"]) document.getElementById(`exercise-kind-${kind}`).checked = true;
  });
  await page.$eval("#practice-seed", (field) => { field.value = "8"; });
  await Promise.all([page.waitForNavigation(), page.click("#practice-new")]);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  expect("A new graph: the search and the kinds of question kept", await page.evaluate(() => [
    location.hash, document.querySelector("input[name=player-kind]:checked").value,
    [...document.querySelectorAll("input[name=exercise-kind]:checked")].map((box) => box.value),
    !document.getElementById("exercise-panel").hidden,
  ]), ["#practice=parts&size=11&seed=8&exercise=1&search=breadth&kinds=edge-kind,time", "breadth",
       ["edge-kind", "time"], true]);
  // A size refused: said, and nothing moves.
  const before = await page.evaluate(() => location.href);
  await page.$eval("#practice-size", (field) => { field.value = "99"; });
  await page.click("#practice-new");
  expect("a size refused: the status", await page.$eval("#practice-status", (s) => s.textContent),
         "The size is a whole number of vertices from 4 to 30.");
  expect("a size refused: the address", await page.evaluate(() => location.href), before);
  await page.close();

  // A link without a seed (or with one that is none) is given one, kept in
  // the address.
  const unseeded = await openPractice(browser, url, "#practice=tree&seed=x&size=5");
  const seedGiven = /^#practice=tree&size=5&seed=(\d+)$/.exec(await unseeded.evaluate(() => location.hash));
  expect("a link without a seed: one given in the address", Boolean(seedGiven), true);
  if (seedGiven) {
    expectTyped("a link without a seed", await sessionShown(unseeded),
                generator.makeGraph({ kind: "tree", size: 5, seed: Number(seedGiven[1]) }), generator);
  }
  await unseeded.close();
}

// ---- The result.

const ENTRIES = [
  { kind: "next", step: 2, prompt: "What comes next?", given: "1", answer: "1", right: true, firstTry: true },
  { kind: "edge", step: 5, prompt: "What kind is the edge 3 → 0?", given: "forward", answer: "back", right: false,
    firstTry: true },
  { kind: "edge", step: 5, prompt: "What kind is the edge 3 → 0?", given: "back", answer: "back", right: true,
    firstTry: false },
  { kind: "stack", step: 6, prompt: "What does the stack hold after this step?", given: [0, 1, 2], answer: [0, 1, 2],
    right: true, firstTry: true },
  // An exercise that does not tell the right answer.
  { kind: "time", step: 9, prompt: "When is vertex 2 finished?", given: 7, right: false, firstTry: true },
  // One that hands over a question's last try alone.
  { kind: "distance", step: 11, prompt: "How far is vertex 3 from the root?", given: "2", right: true,
    firstTry: false },
];
const TITLE = "Practice on a graph with cycles of 4 vertices, seed 9: the depth-first search";
const ROWS = [
  ["1", "2", "What comes next?", "1", "1", "Right at the first try"],
  ["2", "5", "What kind is the edge 3 → 0?", "forward, then back", "back", "Right, not at the first try"],
  ["3", "6", "What does the stack hold after this step?", "0 1 2", "0 1 2", "Right at the first try"],
  ["4", "9", "When is vertex 2 finished?", "7", "", "Not right"],
  ["5", "11", "How far is vertex 3 from the root?", "2", "", "Right, not at the first try"],
];
const SCORE = "2 of 5 questions right at the first try.";
const HEADERS = ["Question", "Step", "Asked", "Answer given", "Right answer", "At the first try"];
const NAME = "Ada Lovelace";

// Where the result's cells stand at the viewport's size: those with words
// that run past the screen's sides, whether the result or the table's box
// scrolls sideways or runs past the screen, the rows' words, the header row's as shown, the column
// each cell names, how many cells show their column's name before them of
// how many shown (and how many of those are empty), and how many rows
// stand side by side (every cell on its row's first line).
const resultLayout = (page) => page.evaluate(() => {
  const table = document.getElementById("summary-table");
  const rows = Array.from(table.tBodies[0].rows);
  const shownCells = (row) => Array.from(row.cells).filter((cell) => cell.getClientRects().length > 0);
  const before = (cell) => getComputedStyle(cell, "::before").content;
  const box = document.querySelector(".summary-table-box");
  const head = table.tHead.rows[0];
  return {
    // A cell, or its words, which may run out of it.
    outside: rows.flatMap((row) => shownCells(row)).filter((cell) => {
      const words = document.createRange();
      words.selectNodeContents(cell);
      return cell.textContent !== "" && [cell.getBoundingClientRect(), ...words.getClientRects()]
        .some((r) => r.left < 0 || r.right > window.innerWidth + 0.5);
    }).map((cell) => cell.textContent),
    resultScrolls: [document.getElementById("summary"), box].some((part) => part.scrollWidth > part.clientWidth ||
      part.getBoundingClientRect().right > window.innerWidth + 0.5),
    rows: rows.map((row) => Array.from(row.cells, (cell) => cell.textContent)),
    header: head.getBoundingClientRect().height > 1 ? Array.from(head.cells, (cell) => cell.textContent) : [],
    labels: Array.from(rows[0].cells, (cell) => cell.dataset.label),
    labelled: rows.flatMap(shownCells).filter((cell) => !["none", "normal"].includes(before(cell))).length,
    cells: rows.flatMap(shownCells).length,
    emptyShown: rows.flatMap(shownCells).filter((cell) => cell.textContent === "").length,
    sideBySide: rows.filter((row) => {
      const tops = shownCells(row).map((cell) => Math.round(cell.getBoundingClientRect().top));
      return tops.length > 1 && new Set(tops).size === 1;
    }).length,
  };
});

const resultShown = (page) => page.evaluate(() => ({
  hidden: document.getElementById("summary").hidden,
  name: document.getElementById("summary-name").value,
  what: document.getElementById("summary-what").textContent,
  score: document.getElementById("summary-score").textContent,
  rows: Array.from(document.querySelectorAll("#summary-table tbody tr"), (row) => Array.from(row.cells, (c) => c.textContent)),
}));

let pdfjs = null;
async function pdfText(pdf) {
  pdfjs = pdfjs || await import(pathToFileURL(require.resolve("pdfjs-dist/legacy/build/pdf.mjs")).href);
  const document = await pdfjs.getDocument({ data: new Uint8Array(pdf), verbosity: 0 }).promise;
  let text = "";
  for (let i = 1; i <= document.numPages; ++i) {
    const content = await (await document.getPage(i)).getTextContent();
    text += content.items.map((item) => item.str + (item.hasEOL ? " " : "")).join("") + " ";
  }
  return text.replace(/\s+/g, " ").trim();
}

// The file the link saves, by the keyboard: in Chromium the browser told to
// save it in folder; in Firefox, the context's own folder (Firefox writes a
// .part file, then renames it).
async function saved(browser, page, folder, selector) {
  let name = null;
  let session = null;
  let done = Promise.resolve();
  if (engine === "chromium") {
    session = await browser.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
    done = new Promise((resolve, reject) => {
      session.on("Browser.downloadWillBegin", (event) => { name = event.suggestedFilename; });
      session.on("Browser.downloadProgress", (event) => {
        if (event.state === "completed") resolve();
        else if (event.state === "canceled") reject(new Error("the download was canceled"));
      });
    });
  }
  await page.focus(selector);
  await page.keyboard.press("Enter");
  await done;
  if (session) await session.detach();
  const until = Date.now() + longestWait;
  for (;;) {
    const names = fs.readdirSync(folder);
    const whole = names.filter((n) => !n.endsWith(".part"));
    if (whole.length === 1 && whole.length === names.length && (name === null || whole[0] === name)) {
      const file = path.join(folder, whole[0]);
      const text = fs.readFileSync(file, "utf8");
      fs.unlinkSync(file);
      return { name: whole[0], text };
    }
    if (Date.now() > until) throw new Error(`no download in ${folder}: ${names.join(", ")}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function checkResult(browser, url) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "varnel-result-"));
  const opener = engine === "firefox"
    ? await browser.createBrowserContext({ downloadBehavior: { policy: "allow", downloadPath: folder } })
    : browser;
  const page = await opener.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + "#practice=cycles&size=4&seed=9");
  await endOfSession(page);
  await page.evaluate((entries, title) => Module.varnel.result.show(entries, title), ENTRIES, TITLE);
  const shown = await resultShown(page);
  expect("the result: its rows", shown.rows, ROWS);
  expect("the result: its score", shown.score, SCORE);
  expect("the result: what was practised, and when", /^Practice on .* search, ended \d{4}-\d\d-\d\d \d\d:\d\d\.$/
    .test(shown.what) && shown.what.startsWith(TITLE), true);
  expect("the result: shown, the focus left where it was, the status saying where it stands",
         [shown.hidden, await page.evaluate(() => [document.activeElement.id === "summary-title",
                                                  document.getElementById("summary-status").textContent])],
         [false, [false, "Your result stands under the player: print it, or save it to open again."]]);

  // On a phone, axe-core finds nothing, and the whole result reads within
  // the screen: each question a block, every cell inside the viewport under
  // its column's name, nothing to scroll to sideways.
  expect("the result on a phone: axe-core's violations", await axeViolations(page, { width: 390, height: 844 }), []);
  const phone = await resultLayout(page);
  expect("the result on a phone: cells outside the screen", phone.outside, []);
  expect("the result on a phone: scrolled sideways, or past the screen", phone.resultScrolls, false);
  expect("the result on a phone: its rows, as on a laptop", phone.rows, ROWS);
  expect("the result on a phone: each value under its column's name, a line each, none empty",
         [phone.labels, phone.labelled, phone.sideBySide, phone.emptyShown], [HEADERS, phone.cells, 0, 0]);
  // An answer typed with no space wraps within the screen too.
  const typed = Array.from({ length: 30 }, (_, i) => i).join(",");
  await page.evaluate((entries, title) => Module.varnel.result.show(entries, title),
                      [{ ...ENTRIES[3], given: typed, right: false }], TITLE);
  expect("the result on a phone: a long answer's cells outside the screen", (await resultLayout(page)).outside, []);
  await page.evaluate((entries, title) => Module.varnel.result.show(entries, title), ENTRIES, TITLE);
  shown.what = (await resultShown(page)).what;
  // A laptop's table as it stood: the header row shown, each row's cells
  // side by side, no column's name before a value.
  await page.setViewport({ width: 1280, height: 800 });
  const laptop = await resultLayout(page);
  expect("the result on a laptop: its rows, its header, no cell labelled", [laptop.rows, laptop.header, laptop.labelled],
         [ROWS, HEADERS, 0]);
  expect("the result on a laptop: rows whose cells stand side by side", laptop.sideBySide, ROWS.length);
  expect("the result on a laptop: cells outside the screen", laptop.outside, []);
  await page.setViewport({ width: 1280, height: 900 });

  // Printed: print called once; the PDF holds the result alone, with a
  // line for the learner's name; a name typed is written on it.
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  const printedText = (name) => ["Your result", name ? `Name: ${name}` : "Name:", shown.what, SCORE,
                                 "Each question, the answer given, and whether it was right at the first try",
                                 "Question Step Asked Answer given Right answer At the first try",
                                 ...ROWS.map((r) => r.filter((cell) => cell !== "").join(" "))].join(" ");
  await page.click("#summary-print");
  expect("the result printed: print called", await page.evaluate(() => window.printed), 1);
  if (chromiumOnly("print media emulated")) {
    await page.emulateMediaType("print");
    // 60 mm is 227 CSS px: room for a name written by hand.
    expect("the result printed: the name's line, 60 mm or longer, ruled", await page.$eval("#result-print .result-name-line",
      (line) => [line.getBoundingClientRect().width >= 227, getComputedStyle(line).borderBottomStyle]), [true, "solid"]);
    await page.emulateMediaType(null);
  }
  expect("the result printed: the PDF's text", await pdfText(await page.pdf({ format: "A4", printBackground: true })),
         printedText(""));
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  expect("the result printed: the print view gone after", await page.evaluate(() =>
    [document.getElementById("result-print") === null, document.documentElement.classList.contains("printing-result")]),
  [true, false]);
  await page.type("#summary-name", NAME);
  await page.click("#summary-print");
  expect("the result printed with a name: the PDF's text",
         await pdfText(await page.pdf({ format: "A4", printBackground: true })), printedText(NAME));
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  shown.name = NAME;

  // Saved, then opened again from the file field and dropped, in a new page.
  const file = await saved(browser, page, folder, "#summary-save");
  expect("the result saved: its name", file.name, "varnel-result.json");
  expect("the result saved: the learner's name in it", JSON.parse(file.text).name, NAME);
  await page.close();
  const fresh = await opener.newPage();
  await fresh.setViewport({ width: 1280, height: 900 });
  await fresh.goto(url);
  const filePath = path.join(folder, "opened-result.json");
  fs.writeFileSync(filePath, file.text);
  const field = await fresh.$("#result-open");
  await field.uploadFile(filePath);
  await fresh.waitForFunction(() => !document.getElementById("summary").hidden);
  expect("the result opened from the file field: as shown before", await resultShown(fresh), shown);
  expect("the result opened: its status and the focus", await fresh.evaluate(() =>
    [document.getElementById("summary-status").textContent, document.activeElement.id]),
  ["The result saved in opened-result.json, opened.", "summary-title"]);
  await fresh.click("#summary-close");
  const drop = (text, name) => fresh.evaluate((t, n) => {
    const data = new DataTransfer();
    data.items.add(new File([t], n, { type: "application/json" }));
    const box = document.getElementById("result-drop");
    box.dispatchEvent(new DragEvent("dragover", { bubbles: true, cancelable: true, dataTransfer: data }));
    box.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: data }));
  }, text, name);
  await drop(file.text, "dropped.json");
  await fresh.waitForFunction(() => !document.getElementById("summary").hidden);
  expect("the result dropped: as shown before", await resultShown(fresh), shown);
  // The next result shown keeps the name typed.
  await fresh.evaluate((entries, title) => Module.varnel.result.show(entries, title), ENTRIES, TITLE);
  expect("the next result: the name kept", (await resultShown(fresh)).name, NAME);
  // A file saved before names were kept opens with none.
  await fresh.click("#summary-close");
  const { name, ...unnamed } = JSON.parse(file.text);
  await drop(JSON.stringify(unnamed), "unnamed.json");
  await fresh.waitForFunction(() => !document.getElementById("summary").hidden);
  expect("a result saved without a name: opened, no name", await resultShown(fresh), { ...shown, name: "" });
  await fresh.click("#summary-close");
  await drop(file.text, "dropped.json");
  await fresh.waitForFunction(() => !document.getElementById("summary").hidden);

  // A file that is no result: refused, with why; the page as it stood.
  const refusedCases = [
    ["not-json.json", "{ not json", "not-json.json is not opened: The file is not a saved result: it is not JSON."],
    ["lesson.json", JSON.stringify({ format: "varnel-lesson" }),
     "lesson.json is not opened: The file is not a saved result of Varnel's page."],
    ["no-step.json", file.text.replace(/"step": 2/, '"step": "two"'),
     "no-step.json is not opened: Answer 1 of the result has no step."],
    ["odd-answer.json", file.text.replace(/"answer": "1"/, '"answer": {}'),
     "odd-answer.json is not opened: Answer 1 of the result has a right answer that is no answer."],
    ["odd-name.json", JSON.stringify({ ...JSON.parse(file.text), name: ["Ada"] }),
     "odd-name.json is not opened: The result's name is not a text of 2000 characters at most."],
  ];
  for (const [name, text, said] of refusedCases) {
    const before = await resultShown(fresh);
    await drop(text, name);
    await fresh.waitForFunction((n) => document.getElementById("result-open-status").textContent.startsWith(n), {}, name);
    expect(`${name}: refused with why`, await fresh.$eval("#result-open-status", (s) => s.textContent), said);
    expect(`${name}: the result shown as it stood`, await resultShown(fresh), before);
  }
  await fresh.close();
  if (opener !== browser) await opener.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// A practice answered through the exercise's buttons to its end, the
// first choice each time: its result a row per question, right or not as
// the exercise counted, named by the search and the graph.
async function checkPracticeResult(browser, url) {
  const c = { kind: "cycles", size: 8, seed: 1234 };
  const page = await openPractice(browser, url, `${fragmentOf(c)}&exercise=1`);
  const answered = await page.evaluate(() => {
    const given = [];
    for (let i = 0; i < 1000 && !document.getElementById("exercise-choices").hidden; ++i) {
      const choice = [...document.querySelectorAll("#exercise-choices button")].find((b) => !b.hidden);
      given.push(choice.textContent);
      choice.click();
    }
    return { given, score: document.getElementById("exercise-score").textContent };
  });
  const shown = await resultShown(page);
  const [right, count] = /^(\d+) of (\d+) right\.$/.exec(answered.score).slice(1).map(Number);
  expect("a practice's result: a row per question", [shown.hidden, shown.rows.length], [false, count]);
  expect("a practice's result: its answers, those given", shown.rows.map((row) => row[3]), answered.given);
  expect("a practice's result: right as the exercise counted", [
    shown.rows.filter((row) => row[5] === "Right at the first try").length, shown.score,
  ], [right, `${right} of ${count} questions right at the first try.`]);
  expect("a practice's result: what was practised", shown.what.startsWith(
    "Practice on the depth-first search of a graph with cycles of 8 vertices, seed 1234, ended "), true);
  expect("a practice's result: the focus on the exercise's score", await page.evaluate(() => document.activeElement.id),
         "exercise-score");
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  const generator = await loadGenerator();
  const shown = await checkGenerator(browser, server.url, generator);
  await checkTyped(browser, server.url, generator);
  await checkLinks(browser, server.url, generator);
  await checkResult(browser, server.url);
  await checkPracticeResult(browser, server.url);
  console.log(`${generatorCases.length} generated graphs (${shown} showing their kind), ${pageCases.length} typed ` +
              "sessions, the links and the result checked");
});
