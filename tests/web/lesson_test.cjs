// The lesson to take away, in headless Chromium:
//
//     node lesson_test.cjs SITE SCREENSHOT
//
// A session of refused pairs and a search with tree, forward and cross
// edges, replayed through a link, depth-first and breadth-first:
// - Save step as SVG, followed by the keyboard at a table of steps: the file
//   saved must parse, hold nothing from outside it (no style sheet, script,
//   image, link or url()), hold the step's heading, trace line, words and
//   stack or queue and every mark of the player's legend, and its drawing
//   must be the player's at that step: the same vertices and edges, each
//   with the player's classes and geometry and, shown in a page with no
//   style sheet, the player's styles;
// - Print steps, by the keyboard, for all the steps and for ranges
//   (reversed, past the end): window.print called once, then Chromium's PDF
//   of the page must hold a page per step asked, in order, each with its
//   heading, trace line and words, the drawing's vertices, the stack or the
//   queue as the player shows them at that step and the legend; the print
//   view must go after printing, and the player stand exactly as before. A
//   printed page's screenshot is saved as SCREENSHOT;
// - every session of the gallery, replayed by its link, must show what its
//   line says: the kinds in the player's table of edges, the vertices
//   reached and the dialogue's own lines;
// - axe-core, with the player open, and the new controls' names and sizes.
// - the picture made when the link's menu opens: the step's, described by
//   its words, its trace line laid out with every space, its drawing no
//   longer a control; a graph too large to draw, said so in the picture and
//   on each printed page.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { replayFragment, endOfSession, runPageTest, axeViolations, engine, chromiumOnly,
        longestWait } = require("./PageServer.cjs");

const [site, screenshot] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// Refused pairs among the added ones; from 0, 0 -> 2 is a forward edge and
// 3 -> 2 a cross edge; vertex 5 is never reached.
const session = Buffer.from(["6", "0 1", "1 2", "0 2", "2 2", "0 3", "3 2", "0 9", "3 4", "-1 -1", "0", "4"]
  .join("\n") + "\n");
const PAIRS = 8;

// How the player numbers its step i (from 0) of count: the search's steps
// on their own, the pairs' apart, before them. pairs: how many are the
// pairs'.
function numbered(i, count, pairs = PAIRS) {
  if (i < pairs) return { label: `Pair ${i + 1}`, position: `Pair ${i + 1} of ${pairs}, before the search`,
                          file: `varnel-pair-${i + 1}.svg` };
  const n = i - pairs + 1;
  return { label: `Step ${n}`, position: `Step ${n} of ${count - pairs}`, file: `varnel-step-${n}.svg` };
}

async function openReplay(browser, url, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(session) + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  await page.evaluate(`window.readDrawing = ${readDrawing}`);
  return page;
}

// ---- What the player shows at a step, read from the page alone.

const STYLES = ["display", "visibility", "opacity", "fill", "fill-opacity", "stroke", "stroke-opacity", "stroke-width",
                "stroke-dasharray", "stroke-linecap", "font-family", "font-size", "font-weight", "font-style"];

// Each vertex's and edge's group in a drawing: its classes, and each shape's
// geometry and computed style; hidden groups are named apart.
function readDrawing(root, styles) {
  const groups = Array.from(root.querySelectorAll("g.v, g.e"));
  const hidden = (g) => getComputedStyle(g).display === "none";
  const name = (g) => (g.dataset.v !== undefined ? `v ${g.dataset.v}` : `e ${g.dataset.edge}`);
  return {
    hidden: groups.filter(hidden).map(name).sort(),
    shown: groups.filter((g) => !hidden(g)).map((g) => ({
      name: name(g), classes: g.getAttribute("class"),
      shapes: Array.from(g.children, (shape) => ({
        tag: shape.localName,
        geometry: ["cx", "cy", "r", "d", "points", "x", "y"].map((a) => shape.getAttribute(a)).join("|"),
        text: shape.textContent,
        style: styles.map((s) => `${s}:${getComputedStyle(shape).getPropertyValue(s)}`).join(";"),
      })),
    })).sort((a, b) => (a.name < b.name ? -1 : 1)),
  };
}

function playerAt(page, index) {
  return page.evaluate((i, styles) => {
    Player.show(i);
    const current = document.querySelector("#player-trace li.current");
    return {
      words: document.getElementById("player-live").textContent.replace(/^(Step|Pair) \d+\. /, ""),
      line: current ? current.textContent : null,
      waiting: Array.from(document.querySelectorAll("#player-waiting li"), (li) => li.textContent),
      waitingTitle: `${document.getElementById("player-waiting-title").textContent}, ` +
                    `${document.getElementById("player-waiting-note").textContent}`,
      legend: Array.from(document.querySelectorAll(".player-legend li"))
        .filter((li) => !li.hidden).map((li) => li.textContent.replace(/\s+/g, " ").trim()),
      drawing: readDrawing(document.getElementById("player-drawing").querySelector("svg"), styles),
      vertices: document.querySelectorAll("#player-drawing g.v").length,
    };
  }, index, STYLES);
}

// Everything of the player a print could disturb.
function playerState(page) {
  return page.evaluate(() => ({
    step: document.getElementById("player").dataset.step,
    bar: document.getElementById("player-bar").value,
    live: document.getElementById("player-live").textContent,
    words: document.getElementById("player-words").textContent,
    line: (document.querySelector("#player-trace li.current") || {}).textContent,
    marks: Array.from(document.querySelectorAll("#player-drawing g"), (g) => g.getAttribute("class")),
    waiting: document.getElementById("player-waiting").textContent,
    table: document.querySelector("#player-table tbody").textContent,
    edges: Array.from(document.querySelectorAll("#player-edges tbody tr"), (r) => `${r.hidden}${r.textContent}`),
    scrolls: ["player-drawing", "player-trace"].map((id) => [document.getElementById(id).scrollLeft,
                                                            document.getElementById(id).scrollTop]),
    focus: document.activeElement && document.activeElement.id,
    view: document.getElementById("handouts") !== null,
  }));
}

// ---- Save step as SVG.

// What opens the pages whose downloads go to folder: in Chromium the
// browser, told so for each download; in Firefox a context of its own.
const downloader = (browser, folder) => (engine === "firefox"
  ? browser.createBrowserContext({ downloadBehavior: { policy: "allow", downloadPath: folder } })
  : browser);

// The file the link saves, followed by the keyboard: its name and text.
async function saveStep(browser, page, folder) {
  if (engine === "firefox") return savedByFirefox(page, folder);
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
  let name = null;
  const done = new Promise((resolve, reject) => {
    session.on("Browser.downloadWillBegin", (event) => { name = event.suggestedFilename; });
    session.on("Browser.downloadProgress", (event) => {
      if (event.state === "completed") resolve();
      else if (event.state === "canceled") reject(new Error("the download was canceled"));
    });
  });
  await page.focus("#player-save-step");
  await page.keyboard.press("Enter");
  await done;
  await session.detach();
  const file = path.join(folder, name);
  const text = fs.readFileSync(file, "utf8");
  fs.unlinkSync(file);
  return { name, text };
}

// Firefox says nothing of a download through WebDriver BiDi that puppeteer
// hands on: the file is the one that appears in folder, once it is whole
// (Firefox writes it under a name of its own, then renames it).
async function savedByFirefox(page, folder) {
  await page.focus("#player-save-step");
  await page.keyboard.press("Enter");
  const until = Date.now() + longestWait;
  for (;;) {
    const names = fs.readdirSync(folder).filter((name) => !name.endsWith(".part"));
    const partial = fs.readdirSync(folder).some((name) => name.endsWith(".part"));
    if (names.length === 1 && !partial) {
      const file = path.join(folder, names[0]);
      const text = fs.readFileSync(file, "utf8");
      fs.unlinkSync(file);
      return { name: names[0], text };
    }
    if (Date.now() > until) throw new Error(`no download in ${folder}: ${names.join(", ")}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// How a picture's drawing stands in it: the width of its text block (the
// picture's less its margins, 16 px a side), how many times its own size
// it is drawn (a vertex's circle against its radius), and so how wide;
// whether it lies within the picture, and the texts drawn over it.
function sizeOf(svg, drawing) {
  const circle = drawing.querySelector("g.v circle:not(.ring)");
  const scale = circle.getBoundingClientRect().width / (2 * Number(circle.getAttribute("r")));
  const box = drawing.getBoundingClientRect(), whole = svg.getBoundingClientRect();
  return {
    block: Number(svg.getAttribute("width")) - 2 * 16,
    scale,
    width: scale * drawing.viewBox.baseVal.width,
    within: box.left >= whole.left && box.right <= whole.right + 0.5 && box.bottom <= whole.bottom + 0.5,
    over: Array.from(svg.querySelectorAll("text")).filter((t) => !drawing.contains(t)).filter((t) => {
      const r = t.getBoundingClientRect();
      return r.bottom > box.top + 0.5 && r.top < box.bottom - 0.5;
    }).map((t) => t.textContent),
  };
}

// The saved picture, read in a page of its own with no style sheet.
async function readPicture(browser, text) {
  const page = await browser.newPage();
  try {
    await page.evaluate(`window.readDrawing = ${readDrawing}`);
    await page.evaluate(`window.sizeOf = ${sizeOf}`);
    return await page.evaluate((svgText, styles) => {
      const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
      if (parsed.querySelector("parsererror")) return { error: parsed.querySelector("parsererror").textContent };
      const svg = document.importNode(parsed.documentElement, true);
      document.body.appendChild(svg);
      const all = Array.from(svg.querySelectorAll("*"));
      const drawing = svg.querySelector("svg.drawing");
      return {
        root: [svg.localName, svg.namespaceURI],
        outside: [
          ...all.filter((e) => ["style", "script", "image", "use", "foreignObject", "link", "a", "iframe"]
            .includes(e.localName)).map((e) => `<${e.localName}>`),
          ...all.concat(svg).flatMap((e) => Array.from(e.attributes)).filter((a) =>
            /href$/.test(a.name) || /url\(|@import/.test(a.value) || /^on/.test(a.name)).map((a) => `${a.name}=${a.value}`),
        ],
        texts: Array.from(svg.querySelectorAll("text"), (t) => t.textContent),
        traceLine: Array.from(svg.querySelectorAll("text.trace-line"), (t) => t.textContent),
        words: Array.from(svg.querySelectorAll("text.words"), (t) => t.textContent).join(" "),
        waiting: Array.from(svg.querySelectorAll("text.waiting"), (t) => t.textContent),
        drawing: drawing ? readDrawing(drawing, styles) : null,
        legendSwatches: svg.querySelectorAll("g.legend svg").length,
        size: drawing && sizeOf(svg, drawing),
      };
    }, text, STYLES);
  } finally {
    await page.close();
  }
}

// Steps of the table, counted from 1: a pair added, a pair refused, the
// root, a vertex done, the forward edge examined, the cross edge, the last;
// breadth-first a step mid-queue.
const pictureCases = [
  { search: "", step: 2 }, { search: "", step: 4 }, { search: "", step: PAIRS + 1 },
  { search: "", step: PAIRS + 4 }, { search: "", step: PAIRS + 6 }, { search: "", step: PAIRS + 7 },
  { search: "", step: -1 },
  { search: "&search=breadth", step: PAIRS + 4 },
];

async function checkPictures(browser, url) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "varnel-lesson-"));
  const opener = await downloader(browser, folder);
  for (const search of new Set(pictureCases.map((c) => c.search))) {
    const page = await openReplay(opener, url, search);
    const count = await page.evaluate(() => Player.steps().length);
    for (const c of pictureCases.filter((p) => p.search === search)) {
      const step = c.step === -1 ? count : c.step;
      const at = `the picture of step ${step}${search}`;
      const shown = await playerAt(page, step - 1);
      const { name, text } = await saveStep(browser, page, folder);
      const number = numbered(step - 1, count);
      expect(`${at}: its file's name`, name, number.file);
      expect(`${at}: the status`, await page.$eval("#lesson-status", (s) => s.textContent),
             `${number.label} saved as an SVG picture, ${number.file}.`);
      const picture = await readPicture(browser, text);
      if (picture.error) {
        failures.push(`${at}: does not parse: ${picture.error}`);
        continue;
      }
      expect(`${at}: an SVG document`, picture.root, ["svg", "http://www.w3.org/2000/svg"]);
      expect(`${at}: references outside it`, picture.outside, []);
      expect(`${at}: its heading`, picture.texts[0],
             `${number.position}, ${shown.line === null ? "a pair entered"
               : `the ${search ? "breadth" : "depth"}-first search`}`);
      expect(`${at}: its trace line`, picture.traceLine, shown.line === null ? [] : [shown.line]);
      expect(`${at}: its words`, picture.words, shown.words);
      expect(`${at}: its stack or queue`, picture.waiting, shown.line === null ? []
        : [`${shown.waitingTitle}: ${shown.waiting.length ? shown.waiting.join(" ") : "(empty)"}`]);
      expect(`${at}: the legend's marks missing`, shown.legend.filter((m) => !picture.texts.includes(m)), []);
      expect(`${at}: the legend's swatches`, picture.legendSwatches, shown.legend.length);
      expect(`${at}: the vertices and edges left out (not yet entered)`, picture.drawing.hidden, []);
      expect(`${at}: the drawing, against the player's`, picture.drawing.shown, shown.drawing.shown);
      // The player hides the edges not yet entered; the picture has none of them.
      expect(`${at}: the groups drawn, against the player's`, picture.drawing.shown.map((g) => g.name),
             shown.drawing.shown.map((g) => g.name));
      // The drawing scaled to the text block's width, not only placed there.
      const size = picture.size;
      if (!(size.width >= size.block - 0.5 && size.scale > 1)) {
        failures.push(`${at}: the drawing ${size.width.toFixed(1)} px wide (${size.scale.toFixed(2)} times its own ` +
                      `size), the text ${size.block} px`);
      }
      expect(`${at}: the drawing within the picture`, size.within, true);
      expect(`${at}: texts over the drawing`, size.over, []);
    }
    await page.close();
  }
  if (opener !== browser) await opener.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// ---- Print steps, through the browser's PDF.

let pdfjs = null;
const squeezed = (text) => text.replace(/\s+/g, " ").trim();

// Each page's text, its pieces joined by single spaces.
async function pdfPages(pdf) {
  pdfjs = pdfjs || await import(pathToFileURL(require.resolve("pdfjs-dist/legacy/build/pdf.mjs")).href);
  const document = await pdfjs.getDocument({ data: new Uint8Array(pdf), verbosity: 0 }).promise;
  const pages = [];
  for (let i = 1; i <= document.numPages; ++i) {
    const content = await (await document.getPage(i)).getTextContent();
    pages.push(squeezed(content.items.map((item) => item.str + (item.hasEOL ? " " : "")).join("")));
  }
  return pages;
}

// What page of the player's step (counted from 1) must read: its heading,
// trace line and words first; its stack or queue, then the legend, last;
// the drawing's labels between.
function expectPage(at, text, step, count, shown, search) {
  const heading = `${numbered(step - 1, count).position}, ${shown.line === null ? "a pair entered" : `the ${search} search`}`;
  const start = squeezed([heading, shown.line || "", shown.words].join(" "));
  expect(`${at}: begins with its heading, trace line and words`, text.slice(0, start.length), start);
  const waiting = shown.line === null ? ""
    : `${shown.waitingTitle} ${shown.waiting.length ? shown.waiting.join(" ") : "(empty)"}`;
  const end = squeezed(`${waiting} ${shown.legend.join(" ")}`);
  expect(`${at}: ends with the stack or the queue, then the legend`, text.slice(-end.length), end);
  const middle = text.slice(start.length, text.length - end.length).trim().split(" ").filter((t) => t !== "");
  expect(`${at}: the drawing's vertices`, middle.map(Number).sort((a, b) => a - b),
         Array.from({ length: shown.vertices }, (_, v) => v));
}

// From and To as typed; the search's steps printed, numbered on their own
// from 1 (0: the last); no pair's step is printed.
const rangeCases = [
  { search: "", from: "", to: "", steps: [1, 0] },
  { search: "", from: "3", to: "7", steps: [3, 7] },
  { search: "", from: "7", to: "4", steps: [4, 7] },
  { search: "", from: "99", to: "", steps: [0, 0] },
  { search: "", from: "0", to: "2", steps: [1, 2] },
  { search: "", from: "-4", to: "-1", steps: [1, 1] },
  { search: "", from: "3.7", to: "1e3", steps: [3, 0] },
  { search: "&search=breadth", from: "2", to: "", steps: [2, 0] },
];

async function checkPrint(browser, url) {
  for (const search of new Set(rangeCases.map((c) => c.search))) {
    const page = await openReplay(browser, url, search);
    const count = await page.evaluate(() => Player.steps().length);
    const shown = [];
    for (let i = 0; i < count; ++i) shown.push(await playerAt(page, i));
    const name = search ? "breadth-first" : "depth-first";
    for (const c of rangeCases.filter((r) => r.search === search)) {
      const [from, to] = c.steps.map((s) => (s === 0 ? count - PAIRS : s));
      const at = `print, ${name}, From ${JSON.stringify(c.from)} To ${JSON.stringify(c.to)}`;
      // The player stands mid-session, its trace scrolled; print is watched.
      await page.evaluate((step) => {
        Player.show(step);
        window.printed = 0;
        window.print = () => { ++window.printed; };
        document.getElementById("player-trace").scrollTop = 20;
      }, PAIRS + 2);
      await page.$eval("#handouts-from", (field, value) => { field.value = value; }, c.from);
      await page.$eval("#handouts-to", (field, value) => { field.value = value; }, c.to);
      await page.focus("#handouts-print");
      const before = await playerState(page);
      await page.keyboard.press("Enter");
      expect(`${at}: print called`, await page.evaluate(() => window.printed), 1);
      expect(`${at}: the fields show the steps printed`,
             await page.$$eval("#handouts-from, #handouts-to", (fields) => fields.map((f) => f.value)),
             [String(from), String(to)]);
      expect(`${at}: the status`, await page.$eval("#lesson-status", (s) => s.textContent),
             `Steps ${from} to ${to} sent to print: ${to - from + 1} ${from === to ? "page" : "pages"}.`);
      const pages = await pdfPages(await page.pdf({ format: "A4", printBackground: true }));
      expect(`${at}: pages`, pages.length, to - from + 1);
      pages.slice(0, to - from + 1).forEach((text, i) =>
        expectPage(`${at}, page ${i + 1}`, text, PAIRS + from + i, count, shown[PAIRS + from + i - 1], name));
      const after = await playerState(page);
      expect(`${at}: the print view gone once printed`, after.view, false);
      expect(`${at}: the player as it stood`, after, before);
    }
    await page.close();
  }
}

// Every step printed on an A4 page, in print media: its drawing as large
// as its page leaves room for, so that the page's last line (the legend's)
// ends at the page's foot and the drawing fills its box's width or height
// (drawn scale times its own size, a vertex's circle against its radius).
async function checkPrintedSize(browser, url) {
  const page = await openReplay(browser, url);
  await page.setViewport({ width: 794, height: 1123 });
  await page.evaluate(() => { window.print = () => {}; });
  await page.click("#handouts-print");
  await page.emulateMediaType("print");
  const sizes = await page.$$eval(".handout", (handouts) => handouts.map((handout) => {
    const box = handout.querySelector(".handout-drawing svg"), circle = box.querySelector("g.v circle:not(.ring)");
    const scale = circle.getBoundingClientRect().width / (2 * Number(circle.getAttribute("r")));
    const room = box.getBoundingClientRect();
    return {
      foot: handout.lastElementChild.getBoundingClientRect().bottom - handout.getBoundingClientRect().top,
      fills: scale * box.viewBox.baseVal.width >= room.width - 1 || scale * box.viewBox.baseVal.height >= room.height - 1,
      drawn: `${(scale * box.viewBox.baseVal.width).toFixed(0)} by ${(scale * box.viewBox.baseVal.height).toFixed(0)} ` +
             `px in ${room.width.toFixed(0)} by ${room.height.toFixed(0)}`,
    };
  }));
  const pageHeight = 1123;
  sizes.forEach(({ foot, fills, drawn }, i) => {
    if (!(foot <= pageHeight && foot >= pageHeight - 16 && fills)) {
      failures.push(`print size, step ${i + 1}: the page's last line ends ${foot.toFixed(0)} px down a ` +
                    `${pageHeight} px page; the drawing ${drawn}`);
    }
  });
  await page.emulateMediaType("screen");
  await page.close();
}

// A printed page, as print shows it: the cross edge's step.
async function takeScreenshot(browser, url) {
  const page = await openReplay(browser, url);
  await page.setViewport({ width: 794, height: 1123 });
  await page.evaluate(() => { window.print = () => {}; });
  const step = "7";
  await page.$eval("#handouts-from", (field, value) => { field.value = value; }, step);
  await page.$eval("#handouts-to", (field, value) => { field.value = value; }, step);
  await page.click("#handouts-print");
  await page.emulateMediaType("print");
  const handout = await page.$(".handout");
  await handout.screenshot({ path: screenshot });
  await page.emulateMediaType("screen");
  await page.close();
}

// ---- The gallery: each session does what its line says.

// The player's last step: the edges' kinds, the vertices' states.
async function lastStep(page) {
  return page.evaluate(() => {
    Player.show(Player.steps().length - 1);
    return {
      kinds: Array.from(document.querySelectorAll("#player-edges tbody tr:not([hidden])"),
                        (row) => `${row.cells[0].textContent} ${row.cells[1].textContent}`).sort(),
      states: Array.from(document.querySelectorAll("#player-table tbody tr"), (row) => row.cells[1].textContent),
      pairWords: Array.from({ length: Player.steps().length }, (_, i) => {
        Player.show(i);
        return document.getElementById("player-words").textContent;
      }).filter((words) => words.startsWith("Pair ")),
    };
  });
}

const galleryCases = {
  "A cycle": (shown, transcript) => {
    expect("A cycle: the kinds", shown.kinds, ["0 → 1 tree", "1 → 2 tree", "2 → 3 tree", "3 → 0 back"]);
    expect("A cycle: reached", shown.states, Array(4).fill("done"));
    expect("A cycle: the path to 3", transcript.includes("Yes there is a path from 0 to 3."), true);
  },
  "A tree": (shown) => {
    expect("A tree: the kinds", shown.kinds,
           ["0 → 1 tree", "0 → 2 tree", "1 → 3 tree", "1 → 4 tree", "2 → 5 tree", "2 → 6 tree"]);
    expect("A tree: reached", shown.states, Array(7).fill("done"));
  },
  "A DAG with forward and cross edges": (shown) => {
    expect("the DAG: the kinds", shown.kinds, ["0 → 1 tree", "0 → 2 forward", "0 → 3 tree", "1 → 2 tree", "3 → 2 cross"]);
    // Every vertex reached and no back edge: no cycle.
    expect("the DAG: reached", shown.states, Array(4).fill("done"));
  },
  "A graph in parts": (shown, transcript) => {
    expect("in parts: reached", shown.states, ["done", "done", "done", "not reached", "not reached", "not reached"]);
    expect("in parts: the kinds", shown.kinds, ["0 → 1 tree", "1 → 2 tree"]);
    expect("in parts: no path to 4", transcript.includes("NO.  There is NO path from 0 to 4."), true);
  },
  "Refused pairs": (shown, transcript) => {
    for (const line of ["AddEdge: edge 1, 1is a self-referencing loop. Abort.",
                        "addAdj(): duplicate adjacency 1 already exists for 0.",
                        "AddEdge: edge 0, 3is out of bounds 0, 2. Abort."]) {
      expect(`refused pairs: the line ${JSON.stringify(line)}`, transcript.includes(line), true);
    }
    expect("refused pairs: the player's pairs", shown.pairWords, [
      "Pair 0 1: edge 0 to 1 added.", "Pair 1 1 refused: a self-loop.",
      "Pair 0 1 refused: the edge is already there.", "Pair 0 3 refused: an id is out of range.",
      "Pair 1 2: edge 1 to 2 added."]);
  },
};

async function checkGallery(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  const links = await page.$$eval("#gallery-sessions li", (items) => items.map((item) => ({
    title: item.querySelector("a").textContent, href: item.querySelector("a").getAttribute("href"),
    says: item.textContent.slice(item.querySelector("a").textContent.length),
  })));
  await page.close();
  expect("the gallery's sessions", links.map((l) => l.title), Object.keys(galleryCases));
  for (const link of links) {
    expect(`${link.title}: a line that says what it shows`, /^: \S.{20,}$/.test(link.says), true);
    const replay = await browser.newPage();
    await replay.goto(url + link.href);
    const { status, transcript } = await endOfSession(replay);
    await replay.waitForSelector("#player[data-drawn]");
    // The link carries the session's bytes, as the codec reads them.
    const read = await replay.evaluate(() => varnelPage.handedOver());
    expect(`${link.title}: ends as a replay`, status, 0);
    expect(`${link.title}: the link Share gives back`, await replay.evaluate(() => {
      document.getElementById("share").click();
      return document.getElementById("share-link").value.replace(/^[^#]*/, "");
    }), link.href);
    expect(`${link.title}: the bytes read end with a line`, read[read.length - 1], 10);
    if (galleryCases[link.title]) galleryCases[link.title](await lastStep(replay), transcript.toString());
    await replay.close();
  }
}

// ---- The new controls and the gallery, for everyone: axe-core finds no
// violation with the player open, each control is named with its visible
// text and every target is 24 px or more, at a desktop's width and a
// phone's.

async function checkAccess(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(session));
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  for (const width of [1200, 390]) {
    const violations = await axeViolations(page, { width, height: 800 });
    expect(`axe-core at ${width} px, the player open`, violations.join("; "), "");
    if (chromiumOnly("the accessibility tree")) {
      const names = [];
      // A phone leaves the slide out.
      const slide = width > 800 ? ["player-save-slide"] : [];
      for (const id of ["player-save-step", ...slide, "handouts-from", "handouts-to", "handouts-form",
                        "handouts-print"]) {
        const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
        names.push(`${node.role} ${node.name}`);
      }
      expect(`the controls' names at ${width} px, their visible texts`, names,
             ["link Save step as SVG", ...(width > 800 ? ["link Save as a 16:9 slide"] : []), "spinbutton From",
              "spinbutton To", "combobox As", "button Print steps"]);
    }
    expect(`targets under 24 px at ${width} px`, await page.$$eval(
      "#player-save-step, #player-save-slide, #handouts-from, #handouts-to, #handouts-form, #handouts-print, " +
      "#gallery-sessions a", (targets) =>
        targets.filter((t) => getComputedStyle(t).display !== "none")
          .filter((t) => { const r = t.getBoundingClientRect(); return r.width < 24 || r.height < 24; })
          .map((t) => t.id || t.textContent)), []);
  }
  await page.close();
}

// ---- The picture made when the link's menu opens, read as a browser shows it.

// A session replayed, its player open, drawn if it can be.
async function openReadable(browser, url, bytes, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(bytes) + suffix);
  await endOfSession(page);
  await page.waitForFunction(() => document.getElementById("player").dataset.drawn ||
                                   /too large/.test(document.getElementById("player-drawing").textContent));
  return page;
}

// The step shown's picture behind the link once its menu opens: its name
// and text, or null if the link leads elsewhere. The page's policy keeps
// its own scripts from reading the blob; a file of the same origin, which
// has no policy, reads it.
async function pictureByMenu(page) {
  const link = await page.evaluate(() => {
    const save = document.getElementById("player-save-step");
    save.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
    return { name: save.download, href: save.href };
  });
  if (!link.href.startsWith("blob:")) return null;
  const reader = await page.browser().newPage();
  try {
    await reader.goto(new URL("address/links.js", page.url()).href);
    return { name: link.name, text: await reader.evaluate(async (href) => (await fetch(href)).text(), link.href) };
  } finally {
    await reader.close();
  }
}

// The picture's description, its trace line's characters as laid out, the
// accessibility attributes left on its drawing and its texts.
async function readShown(browser, text) {
  const page = await browser.newPage();
  try {
    return await page.evaluate((svgText) => {
      const svg = document.importNode(new DOMParser().parseFromString(svgText, "image/svg+xml").documentElement, true);
      document.body.appendChild(svg);
      const line = svg.querySelector("text.trace-line");
      const drawing = svg.querySelector("svg.drawing");
      return {
        desc: Array.from(svg.children).filter((e) => e.localName === "desc").map((e) => e.textContent),
        lineLaidOut: line && [line.textContent, line.getNumberOfChars()],
        drawingLabels: drawing && ["role", "aria-label", "tabindex"].filter((a) => drawing.hasAttribute(a)),
        texts: Array.from(svg.querySelectorAll("text"), (t) => t.textContent),
      };
    }, text);
  } finally {
    await page.close();
  }
}

// A breadth-first step whose trace line has two spaces in a row, its
// picture made by the link's menu: the step's own, described by its words,
// the line laid out with every space, the drawing no longer a control.
async function checkPictureByMenu(browser, url) {
  const page = await openReadable(browser, url, session, "&search=breadth");
  const step = await page.$$eval("#player-trace li", (items) =>
    Number(items.find((l) => l.textContent.includes("  ")).dataset.step));
  const shown = await page.evaluate((i) => {
    Player.show(i);
    return { words: document.getElementById("player-words").textContent,
             line: document.querySelector("#player-trace li.current").textContent };
  }, step - 1);
  const picture = await pictureByMenu(page);
  const pairs = await page.$eval("#player-trace li", (first) => Number(first.dataset.step) - 1);
  const number = numbered(step - 1, 0, pairs);
  expect(`the link's menu at step ${step}: a picture behind it`, picture && picture.name, number.file);
  if (picture) {
    const read = await readShown(browser, picture.text);
    expect(`the picture of step ${step}, by the menu`, [read.texts[0].startsWith(`${number.label} of `), read.desc,
                                                       read.lineLaidOut, read.drawingLabels],
           [true, [shown.words], [shown.line, shown.line.length], []]);
  }
  await page.close();
}

// A graph of 201 vertices, too large to draw: the picture and the printed
// pages say it is not drawn.
async function checkUndrawn(browser, url) {
  const page = await openReadable(browser, url, Buffer.from("201\n0 1\n-1 -1\n0\n1\n"));
  const picture = await pictureByMenu(page);
  expect("201 vertices: the picture says the graph is not drawn",
         picture && (await readShown(browser, picture.text)).texts.includes("The graph is not drawn here."), true);
  await page.evaluate(() => { window.print = () => {}; });
  await page.click("#handouts-print");
  const count = await page.$$eval("#player-trace li", (lines) => lines.length);
  expect("201 vertices: each printed page, a step of the search's, says the graph is not drawn",
         await page.$$eval("#handouts .handout-drawing", (all) => all.map((d) => d.textContent)),
         Array(count).fill("The graph is not drawn here."));
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  await checkPictures(browser, server.url);
  await checkPrint(browser, server.url);
  if (chromiumOnly("print media emulated")) {
    await takeScreenshot(browser, server.url);
    await checkPrintedSize(browser, server.url);
  }
  await checkGallery(browser, server.url);
  await checkAccess(browser, server.url);
  await checkPictureByMenu(browser, server.url);
  await checkUndrawn(browser, server.url);
  console.log(`${pictureCases.length} pictures, ${rangeCases.length} prints and ` +
              `${Object.keys(galleryCases).length} gallery sessions checked`);
});
