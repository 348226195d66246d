// Worksheets and slides, in headless Chromium and Firefox:
//
//     node worksheet_test.cjs SITE [KEY_SCREENSHOT SLIDE_SCREENSHOT]
//
// For a table of sessions (6, 12, 20 and 40 vertices) and searches
// (depth-first, breadth-first, the whole graph's), printed As "a worksheet
// and its key" over ranges of steps, then Chromium's or Firefox's PDF of the
// page read back as text:
// - the blank copy's pages and the key's pair up, each with two to four
//   steps, the steps in order and every one asked for once;
// - each page begins with its heading and every vertex's list as the
//   player lists them, and ends with the legend: the key's the player's,
//   the blank copy's that of its plain drawing alone (a vertex, an edge, in
//   the drawing's own strokes), no mark of the player's anywhere on it;
// - each step of the key reads as the player shows it at that step: its
//   heading and trace line, the drawing's vertices, the stack or the queue,
//   the table of times, fromVertex and distance (each vertex's column as
//   the player's table has it), the edges it examines with their kinds (as
//   the player's table of edges marks them), and its words;
// - each step of the blank copy reads the same with every answer left out,
//   and its DOM has a boxed blank in every cell where the key has a value;
// - the other forms: the worksheet alone, the key alone, a page a step;
//   a session without a search, whose worksheet is refused;
// - a worksheet of 299 steps made a slice at a time, its steps counted;
// - a graph of 120 vertices, whose pages run on over more sheets: nothing
//   cut off, every step whole once in each copy.
// Chromium alone (print media is emulated through its DevTools protocol):
// on paper no vertex done is a filled disc, the legend's type is 11 pt or
// more, and the ink each page takes is measured and printed, a page a step
// and as worksheets.
// The step saved as a 16:9 slide, for a small graph, a large one and a
// step of long words: its viewBox 16:9 and its own size, its drawing and
// every text within it, no text over the drawing, the step's heading, trace
// line, words, stack or queue and legend in it, nothing from outside it.
// Screenshots, in Chromium: the key's first page of the small graph's
// depth-first search, and its step 6's slide.
"use strict";

const { pathToFileURL } = require("url");
const { replayFragment, endOfSession, runPageTest, chromiumOnly } = require("./PageServer.cjs");
const { inkPerPage } = require("./PrintedInk.cjs");

const [site, keyScreenshot, slideScreenshot] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const sessionOf = (vertices, pairs, root = 0) =>
  Buffer.from([String(vertices), ...pairs.map(([a, b]) => `${a} ${b}`), "-1 -1", String(root), "1"].join("\n") + "\n");

// From 0: a forward edge 0 -> 2, a cross edge 3 -> 2, 5 never reached.
const SMALL = sessionOf(6, [[0, 1], [1, 2], [0, 2], [0, 3], [3, 2], [3, 4]]);
// 12 vertices: a cycle, a second part the whole graph's search reaches.
const MIDDLE = sessionOf(12, [[0, 1], [1, 2], [2, 0], [1, 3], [3, 4], [0, 5], [5, 4], [6, 7], [7, 8], [8, 6],
  [9, 10], [10, 11], [11, 9], [4, 2]]);
// 20 vertices, a path with a back and a forward edge: the table in two parts.
const LARGE = sessionOf(20, [...Array.from({ length: 19 }, (_, i) => [i, i + 1]), [12, 4], [2, 9]]);
// 40 vertices, a path with chords: each step across the page, the table in
// wider parts.
const WIDE = sessionOf(40, [...Array.from({ length: 39 }, (_, i) => [i, i + 1]),
  ...Array.from({ length: 7 }, (_, i) => [5 * i, 5 * i + 7])]);

// Each session, search and range printed (From and To as typed).
const printCases = [
  { name: "6 vertices, depth-first", bytes: SMALL, search: "", from: "", to: "" },
  { name: "6 vertices, breadth-first", bytes: SMALL, search: "&search=breadth", from: "3", to: "14" },
  { name: "6 vertices, the whole graph", bytes: SMALL, search: "&search=whole", from: "2", to: "" },
  { name: "12 vertices, depth-first", bytes: MIDDLE, search: "", from: "4", to: "19" },
  { name: "12 vertices, the whole graph", bytes: MIDDLE, search: "&search=whole", from: "", to: "" },
  { name: "20 vertices, depth-first", bytes: LARGE, search: "", from: "9", to: "3" },
  { name: "20 vertices, breadth-first", bytes: LARGE, search: "&search=breadth", from: "30", to: "36" },
  { name: "40 vertices, depth-first", bytes: WIDE, search: "", from: "20", to: "25" },
];

async function openSession(browser, url, bytes, suffix) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(bytes) + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

// ---- What the player shows, read from its views alone.

// The graph's lists, the legend, the stack's name, and at every search's
// step (from 1) its heading's words, trace line, words, stack or queue, the
// vertices' table and the edges it examines with their kinds.
function readPlayer(page) {
  return page.evaluate(() => {
    const text = (element) => element.textContent;
    const all = Player.steps().length;
    const firstLine = Number(document.querySelector("#player-trace li").dataset.step) - 1;
    const steps = [];
    for (let i = firstLine; i < all; ++i) {
      Player.show(i);
      steps.push({
        live: text(document.getElementById("player-live")),
        line: text(document.querySelector("#player-trace li.current")),
        words: text(document.getElementById("player-words")),
        waiting: Array.from(document.querySelectorAll("#player-waiting li"), text),
        table: Array.from(document.querySelectorAll("#player-table tbody tr"), (row) => Array.from(row.cells, text)),
        examined: Array.from(document.querySelectorAll("#player-edges tbody tr.current:not([hidden])"),
                             (row) => `${text(row.cells[0])} ${text(row.cells[1])}`),
      });
    }
    return {
      pairs: firstLine, count: all - firstLine, steps,
      lists: Array.from(document.querySelectorAll("#player-lists-items li"), text),
      legend: Array.from(document.querySelectorAll(".player-legend li")).filter((li) => !li.hidden)
        .map((li) => li.textContent.replace(/\s+/g, " ").trim()),
      waitingTitle: `${text(document.getElementById("player-waiting-title"))}, ` +
                    `${text(document.getElementById("player-waiting-note"))}`,
    };
  });
}

// ---- The PDF, read back.

let pdfjs = null;
const squeezed = (text) => text.replace(/\s+/g, " ").trim();

// Each page's text, its pieces joined as they stand (a ligature is a piece
// of its own), a line's end a space.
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

// How many vertices a table's part holds, as the page prints them: more
// past 24 vertices, where a step stands across the page.
const columns = (vertices) => (vertices > 24 ? 20 : 12);
const NONE = "–";

// The table's text: a part per so many vertices, a row per quantity, each
// cell as the player's table has it (an empty one "–"), or none unanswered.
// The player's columns: vertex, state, discovered, finished, from,
// distance, tree.
function tableText(table, kind, answered) {
  const rows = kind === "breadth" ? [["Distance", 5], ["From", 4]] : [["Discovered", 2], ["Finished", 3], ["From", 4]];
  if (kind === "whole") rows.push(["Tree", 6]);
  const parts = [];
  for (let first = 0; first < table.length; first += columns(table.length)) {
    const shown = table.slice(first, first + columns(table.length));
    parts.push(`Vertex ${shown.map((row) => row[0]).join(" ")}`);
    for (const [name, cell] of rows) {
      parts.push(answered ? `${name} ${shown.map((row) => row[cell] || NONE).join(" ")}` : name);
    }
  }
  return parts.join(" ");
}

// A step's answers as the key prints them, or the blank copy its frame.
function answersText(step, player, kind, answered) {
  const waiting = answered ? ` ${step.waiting.length ? step.waiting.join(" ") : "(empty)"}` : "";
  const examined = step.examined.length === 0 ? "Edges examined: none"
    : `${step.examined.length === 1 ? "Edge" : "Edges"} examined: ` +
      step.examined.map((e) => (answered ? e : e.replace(/^(\d+ → \d+) .*$/, "$1"))).join(" ");
  return squeezed(`${player.waitingTitle}:${waiting} ${tableText(step.table, kind, answered)} ${examined}` +
                  (answered ? ` ${step.words}` : ""));
}

// The legend of the blank copy's plain drawing.
const PLAIN_LEGEND = ["a vertex, its id inside", "an edge, its arrow at the vertex it leads to"];

const SEARCH_NAMES = { depth: "depth-first search", breadth: "breadth-first search",
                       whole: "depth-first search of the whole graph" };

// One printed page of a copy against the player's steps (from 1) it holds.
function checkSheet(at, text, { player, kind, answered, first, last, page, pages, numbers }) {
  const from = kind === "whole" ? "" : " from vertex 0";
  const heading = squeezed(`${answered ? "Answer key" : "Worksheet"}: the ${SEARCH_NAMES[kind]}${from}, ` +
    `steps ${first} to ${last} Page ${page} of ${pages}${answered ? "" : ". Name: ____________________"} ` +
    `Each vertex's list, in the order the search walks it ${player.lists.join(" ")}`);
  expect(`${at}: begins with its heading and the lists`, text.slice(0, heading.length), heading);
  const legend = squeezed((answered ? player.legend : PLAIN_LEGEND).join(" "));
  expect(`${at}: ends with the legend`, text.slice(-legend.length), legend);
  if (!answered) {
    expect(`${at}: the player's marks on the blank copy`, player.legend.filter((mark) => text.includes(mark)), []);
  }
  let cursor = heading.length;
  for (const n of numbers) {
    const step = player.steps[n - 1];
    // The trace line, which tells the answers, on the key alone.
    const opening = squeezed(`Step ${n} of ${player.count}, the ${SEARCH_NAMES[kind]}${answered ? ` ${step.line}` : ""}`);
    // The pieces before may end with a space or not.
    const start = text.indexOf(opening, cursor);
    if (start !== cursor && start !== cursor + 1) {
      failures.push(`${at}: step ${n} does not follow at ${cursor}: ${JSON.stringify(text.slice(cursor, cursor + 120))}`);
      return;
    }
    const answers = answersText(step, player, kind, answered);
    const drawn = start + opening.length;
    const end = text.indexOf(`${player.waitingTitle}:`, drawn);
    // The labels, their digits (two labels side by side read as one piece).
    const digits = (ids) => Array.from(ids.join("").replace(/ /g, "")).sort().join("");
    expect(`${at}, step ${n}: the drawing's vertices' digits`, digits([text.slice(drawn, end)]),
           digits(step.table.map((row) => row[0])));
    expect(`${at}, step ${n}: its answers`, text.slice(end, end + answers.length), answers);
    cursor = end + answers.length;
  }
  expect(`${at}: nothing between its last step and the legend`,
         text.slice(cursor, text.length - legend.length).trim(), "");
}

// The print view's DOM: each copy's pages, their steps' numbers; in every
// step the blank copy's cells against the key's.
function readView(page) {
  return page.evaluate(() => {
    const pages = Array.from(document.querySelectorAll("#handouts .worksheet-page"), (sheet) => ({
      key: sheet.classList.contains("ws-key"),
      steps: Array.from(sheet.querySelectorAll(".ws-step h3"), (h) => Number(h.textContent.match(/^Step (\d+)/)[1])),
    }));
    const cells = (copy) => Array.from(document.querySelectorAll(`#handouts .${copy} .ws-step`), (step) =>
      Array.from(step.querySelectorAll(".ws-table td, .ws-kinds .ws-blank, .ws-kinds .ws-kind"), (cell) => ({
        text: cell.textContent, blank: cell.classList.contains("ws-blank"),
      })));
    // Each blank step's drawing: how many looks its vertices and its edges
    // take (the graph drawn plain: one each), and its rings.
    const plain = Array.from(document.querySelectorAll("#handouts .ws-blank-copy .ws-drawing svg"), (svg) => {
      const looks = (selector) => new Set(Array.from(svg.querySelectorAll(selector), (e) => e.getAttribute("style"))).size;
      return [looks("g.v circle"), looks("g.v text"), looks("g.e path"), svg.querySelectorAll("circle.ring").length];
    });
    // Each blank page's legend: its swatches' shapes whose strokes its
    // drawings do not use, and how many swatches.
    const shape = (s) => `${s.localName} ${s.getAttribute("style")}`;
    const plainLegend = Array.from(document.querySelectorAll("#handouts .ws-blank-copy"), (sheet) => {
      const drawn = new Set(Array.from(sheet.querySelectorAll(".ws-drawing svg g *"), shape));
      return [Array.from(sheet.querySelectorAll(".ws-legend svg *"), shape).filter((s) => !drawn.has(s)),
              sheet.querySelectorAll(".ws-legend svg").length];
    });
    return { pages, blank: cells("ws-blank-copy"), key: cells("ws-key"), plain, plainLegend };
  });
}

// Print with the form chosen and From and To typed, print watched: the
// status, and the PDF's pages' text.
async function printAs(page, form, from, to) {
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { ++window.printed; };
  });
  await page.select("#handouts-form", form);
  await page.$eval("#handouts-from", (field, value) => { field.value = value; }, from);
  await page.$eval("#handouts-to", (field, value) => { field.value = value; }, to);
  await page.focus("#handouts-print");
  await page.keyboard.press("Enter");
  return {
    printed: await page.evaluate(() => window.printed),
    status: await page.$eval("#lesson-status", (s) => s.textContent),
    fields: await page.$$eval("#handouts-from, #handouts-to", (fields) => fields.map((f) => Number(f.value))),
  };
}

async function checkWorksheets(browser, url) {
  for (const c of printCases) {
    const page = await openSession(browser, url, c.bytes, c.search);
    const player = await readPlayer(page);
    const kind = c.search ? c.search.replace("&search=", "") : "depth";
    const { printed, status, fields } = await printAs(page, "worksheet", c.from, c.to);
    const [first, last] = fields;
    const at = `${c.name}, steps ${first} to ${last}`;
    const view = await readView(page);
    const half = view.pages.length / 2;
    expect(`${at}: print called`, printed, 1);
    expect(`${at}: the status`, status, `Steps ${first} to ${last} sent to print as a worksheet and its key: ` +
           `${view.pages.length} pages.`);
    // The blank copy, then the key, page for page the same steps.
    expect(`${at}: the copies' pages`, view.pages.map((p) => p.key),
           [...Array(half).fill(false), ...Array(half).fill(true)]);
    expect(`${at}: the key's pages hold the blank's steps`, view.pages.slice(half).map((p) => p.steps),
           view.pages.slice(0, half).map((p) => p.steps));
    expect(`${at}: the steps, in order, each once`, view.pages.slice(0, half).flatMap((p) => p.steps),
           Array.from({ length: last - first + 1 }, (_, i) => first + i));
    const crowded = view.pages.filter((p) => p.steps.length < 2 || p.steps.length > 4);
    expect(`${at}: pages of fewer than 2 or more than 4 steps`, crowded.map((p) => p.steps), []);
    // A blank in the blank copy wherever the key has an answer, and no
    // answer in it.
    view.key.forEach((cells, s) => {
      const blank = view.blank[s] || [];
      expect(`${at}, the ${s + 1}th step: the blank copy's cells`, blank.map((cell) => [cell.blank, cell.text]),
             cells.map(() => [true, ""]));
      expect(`${at}, the ${s + 1}th step: the key's cells answered`, cells.every((cell) => !cell.blank && cell.text !== ""),
             true);
    });
    if (chromiumOnly("print media emulated")) {
      // On an A4 page, every step's answers within their box: none cut off.
      await page.setViewport({ width: 794, height: 1123 });
      await page.emulateMediaType("print");
      expect(`${at}: steps whose answers overflow their box`, await page.$$eval("#handouts .ws-answers", (boxes) =>
        boxes.filter((box) => box.scrollHeight > box.clientHeight + 1)
          .map((box) => box.closest(".ws-step").querySelector("h3").textContent)), []);
      if (keyScreenshot && c === printCases[0]) await (await page.$("#handouts .ws-key")).screenshot({ path: keyScreenshot });
      await page.emulateMediaType(null);
    }
    expect(`${at}: the blank copy's drawings, plain`, view.plain, view.key.map(() => [1, 1, 1, 0]));
    expect(`${at}: the blank copy's legend: its swatches, drawn as its drawings are`, view.plainLegend,
           view.pages.slice(0, half).map(() => [[], PLAIN_LEGEND.length]));
    const pages = await pdfPages(await page.pdf({ format: "A4", printBackground: true }));
    expect(`${at}: the PDF's pages`, pages.length, view.pages.length);
    pages.forEach((text, i) => checkSheet(`${at}, PDF page ${i + 1}`, text, {
      player, kind, answered: view.pages[i].key, first, last, page: (i % half) + 1, pages: half,
      numbers: view.pages[i].steps,
    }));
    await page.close();
  }
}

// The other forms, on the small graph: the worksheet alone, the key alone
// (the same pages as in both), a page a step; printing as the fields say.
async function checkForms(browser, url) {
  const page = await openSession(browser, url, SMALL, "");
  const both = await printAs(page, "worksheet", "2", "8");
  const view = await readView(page);
  const half = view.pages.length / 2;
  for (const [form, words, pages] of [["blank", "the worksheet alone", view.pages.slice(0, half)],
                                      ["key", "the answer key alone", view.pages.slice(half)]]) {
    const printed = await printAs(page, form, "2", "8");
    expect(`As ${words}: the status`, printed.status, `Steps 2 to 8 sent to print as ${words}: ${half} pages.`);
    expect(`As ${words}: its pages`, (await readView(page)).pages, pages);
  }
  const steps = await printAs(page, "steps", "2", "8");
  expect("As a page a step: the status", steps.status, "Steps 2 to 8 sent to print: 7 pages.");
  expect("As a page a step: its pages", await page.$$eval("#handouts .handout", (all) => all.length), 7);
  expect("a worksheet of steps 2 to 8 printed", both.printed, 1);
  await page.close();
  // A session whose input ends before its root has no search to make a
  // worksheet of: nothing printed, and the status says why; its pairs
  // still print a page a step.
  const pairsOnly = await openSession(browser, url, Buffer.from("3\n0 1\n-1 -1\n"), "");
  const refused = await printAs(pairsOnly, "worksheet", "", "");
  expect("no search, As a worksheet: printed, the status",
         [refused.printed, refused.status, await pairsOnly.$$eval("#handouts", (all) => all.length)],
         [0, "A worksheet is made of the search's steps, and this session has no search.", 0]);
  const pairs = await printAs(pairsOnly, "steps", "", "");
  expect("no search, As a page a step: printed, the status", [pairs.printed, pairs.status],
         [1, "Pairs 1 to 1 sent to print: 1 page."]);
  await pairsOnly.close();
}

// A worksheet of many steps is made a slice at a time, as a print a page
// a step is: the status and the words beside the bar count its steps.
async function checkALongWorksheet(browser, url) {
  const chain = sessionOf(150, Array.from({ length: 149 }, (_, i) => [i, i + 1]));
  const page = await openSession(browser, url, chain, "");
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { ++window.printed; };
    window.said = new Set();
    const note = () => {
      for (const id of ["lesson-status", "handouts-words"]) window.said.add(document.getElementById(id).textContent);
    };
    for (const id of ["lesson-status", "handouts-words"]) {
      new MutationObserver(note).observe(document.getElementById(id), { childList: true, characterData: true, subtree: true });
    }
  });
  await page.select("#handouts-form", "worksheet");
  await page.click("#handouts-print");
  await page.waitForFunction(() => window.printed > 0);
  const said = await page.evaluate(() => Array.from(window.said));
  expect("a long worksheet: the status while it is made",
         said.includes("Making 299 steps for print: the print opens once they are made."), true);
  expect("a long worksheet: the steps made, beside the bar",
         said.some((words) => /^\d+ of 299 steps made(, about \d+ seconds? left)?\.$/.test(words)), true);
  await page.close();
}

// A graph of 120 vertices, whose two steps' tables outgrow a sheet: in
// print media no page's content and no step's answers overflow their box
// (Chromium alone), and the PDF holds every step asked, whole, once in
// each copy, each copy's pages headed as the print view numbers them.
async function checkAGraphOutgrowingASheet(browser, url) {
  const pairs = [...Array.from({ length: 119 }, (_, i) => [i, i + 1]), ...Array.from({ length: 23 }, (_, i) => [5 * i, 5 * i + 7])];
  const page = await openSession(browser, url, sessionOf(120, pairs), "");
  const { fields } = await printAs(page, "worksheet", "10", "15");
  const view = await readView(page);
  if (chromiumOnly("print media emulated")) {
    await page.setViewport({ width: 794, height: 1123 });
    await page.emulateMediaType("print");
    expect("120 vertices: pages and answers overflowing their box", await page.$$eval(
      "#handouts .worksheet-page, #handouts .ws-answers", (boxes) => boxes.filter((box) => box.scrollHeight > box.clientHeight + 1)
        .map((box) => box.className)), []);
    await page.emulateMediaType(null);
  }
  const sheets = await pdfPages(await page.pdf({ format: "A4", printBackground: true }));
  const text = sheets.join(" ");
  const count = (words) => text.split(words).length - 1;
  // No step split over two sheets: each sheet ends every step it begins.
  expect("120 vertices: the sheets with a step split", sheets.map((sheet, i) => [i + 1, sheet.split(" of 239, the ").length,
    sheet.split(" examined: ").length]).filter(([, begun, ended]) => begun !== ended).map(([i]) => i), []);
  expect("120 vertices: the steps printed", [fields, view.pages.flatMap((p) => p.steps)],
         [[10, 15], [10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15]]);
  expect("120 vertices: each step's heading in the PDF, once a copy",
         Array.from({ length: 6 }, (_, i) => count(`Step ${10 + i} of 239, the depth-first search `)), Array(6).fill(2));
  expect("120 vertices: the pages' headings", ["Worksheet", "Answer key"].map((copy) =>
    Array.from({ length: 3 }, (_, i) => count(`${copy}: the depth-first search from vertex 0, steps 10 to 15 Page ${i + 1} of 3`))),
         [[1, 1, 1], [1, 1, 1]]);
  expect("120 vertices: the last vertex's column in every table", count("Vertex 100 101 102 103 104 105 106 107 108 109 110 " +
         "111 112 113 114 115 116 117 118 119 "), 12);
  await page.close();
}

// ---- On paper (Chromium alone): the vertices done in outline, the legend
// readable at arm's length, and the ink each page takes.

async function paperLook(page, selector) {
  await page.setViewport({ width: 794, height: 1123 });
  await page.emulateMediaType("print");
  const look = await page.evaluate((sel) => ({
    filledDone: Array.from(document.querySelectorAll(`${sel} g.v.done circle:not(.ring)`))
      .filter((c) => getComputedStyle(c).fill !== "rgb(255, 255, 255)" && getComputedStyle(c).fill !== "none").length,
    done: document.querySelectorAll(`${sel} g.v.done`).length,
    doneSwatches: Array.from(document.querySelectorAll(`${sel} li`)).filter((li) => /^\s*done$/.test(li.textContent))
      .map((li) => li.querySelector("circle").getAttribute("fill")),
    smallestLegend: Math.min(...Array.from(document.querySelectorAll(`${sel} .ws-legend li, ${sel} .handout-legend li`),
                                           (li) => parseFloat(getComputedStyle(li).fontSize))),
  }), selector);
  await page.emulateMediaType(null);
  return look;
}

async function checkPaper(browser, url) {
  const figures = [];
  for (const [search, name] of [["", "depth-first"], ["&search=breadth", "breadth-first"]]) {
    const page = await openSession(browser, url, SMALL, search);
    for (const [form, selector] of [["steps", ".handout"], ["worksheet", ".worksheet-page"]]) {
      await printAs(page, form, "", "");
      const look = await paperLook(page, selector);
      const at = `${name}, printed as ${form}`;
      expect(`${at}: vertices done drawn, some`, look.done > 0, true);
      expect(`${at}: vertices done filled with ink`, look.filledDone, 0);
      expect(`${at}: the legend's swatch of done, white`, look.doneSwatches.every((fill) => fill === "#fff") &&
             look.doneSwatches.length > 0, true);
      // 11 pt is 14.67 CSS px.
      expect(`${at}: the legend's type 11 pt or more`, look.smallestLegend >= 14.6, true);
      const inks = await inkPerPage(browser, page, selector);
      const mean = inks.reduce((a, b) => a + b, 0) / inks.length;
      figures.push(`${at}: ${inks.length} pages, ink ${(100 * Math.min(...inks)).toFixed(1)}% to ` +
                   `${(100 * Math.max(...inks)).toFixed(1)}% a page, ${(100 * mean).toFixed(1)}% on average`);
    }
    await page.close();
  }
  console.log(figures.join("\n"));
}

// ---- The step as a 16:9 slide.

// The slide behind the link once its menu opens: its name and text. The
// page's policy keeps its own scripts from reading the blob; a file of the
// same origin, which has no policy, reads it.
async function slideByMenu(page) {
  const link = await page.evaluate(() => {
    const save = document.getElementById("player-save-slide");
    save.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
    return { name: save.download, href: save.href };
  });
  const reader = await page.browser().newPage();
  try {
    await reader.goto(new URL("address/links.js", page.url()).href);
    return { name: link.name, text: await reader.evaluate(async (href) => (await fetch(href)).text(), link.href) };
  } finally {
    await reader.close();
  }
}

// The slide shown in a page with no style sheet: its size, viewBox, texts,
// where its drawing and texts stand, and anything from outside it.
async function readSlide(browser, text) {
  const page = await browser.newPage();
  try {
    return await page.evaluate((svgText) => {
      const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
      if (parsed.querySelector("parsererror")) return { error: parsed.querySelector("parsererror").textContent };
      const svg = document.importNode(parsed.documentElement, true);
      document.body.style.margin = "0";
      document.body.appendChild(svg);
      const whole = svg.getBoundingClientRect();
      const drawing = svg.querySelector("svg.drawing");
      const within = (r) => r.left >= whole.left - 0.5 && r.right <= whole.right + 0.5 &&
                            r.top >= whole.top - 0.5 && r.bottom <= whole.bottom + 0.5;
      const shapes = drawing ? Array.from(drawing.querySelectorAll("circle, path, polygon, text")) : [];
      const drawn = shapes.map((s) => s.getBoundingClientRect());
      const box = drawn.length ? { left: Math.min(...drawn.map((r) => r.left)), right: Math.max(...drawn.map((r) => r.right)),
                                   top: Math.min(...drawn.map((r) => r.top)), bottom: Math.max(...drawn.map((r) => r.bottom)) } : null;
      const texts = Array.from(svg.querySelectorAll("text")).filter((t) => !drawing || !drawing.contains(t));
      const all = Array.from(svg.querySelectorAll("*"));
      return {
        size: [svg.getAttribute("width"), svg.getAttribute("height")].map(Number),
        viewBox: [svg.viewBox.baseVal.x, svg.viewBox.baseVal.y, svg.viewBox.baseVal.width, svg.viewBox.baseVal.height],
        drawingWithin: box !== null && within(box),
        // The drawing fills its box's height or width (within a pixel).
        drawingFills: box !== null && drawing && (() => {
          const room = drawing.getBoundingClientRect();
          const circle = drawing.querySelector("g.v circle:not(.ring)");
          const scale = circle.getBoundingClientRect().width / (2 * Number(circle.getAttribute("r")));
          return scale * drawing.viewBox.baseVal.width >= room.width - 1 || scale * drawing.viewBox.baseVal.height >= room.height - 1;
        })(),
        vertices: drawing ? drawing.querySelectorAll("g.v").length : 0,
        textsOutside: texts.filter((t) => !within(t.getBoundingClientRect())).map((t) => t.textContent),
        textsOver: box === null ? [] : texts.filter((t) => {
          const r = t.getBoundingClientRect();
          return r.left < box.right - 0.5 && r.right > box.left + 0.5 && r.top < box.bottom - 0.5 && r.bottom > box.top + 0.5;
        }).map((t) => t.textContent),
        texts: texts.map((t) => t.textContent),
        traceLine: Array.from(svg.querySelectorAll("text.trace-line"), (t) => t.textContent),
        words: Array.from(svg.querySelectorAll("text.words"), (t) => t.textContent).join(" "),
        waiting: Array.from(svg.querySelectorAll("text.waiting"), (t) => t.textContent).join(" "),
        legendSwatches: svg.querySelectorAll("g.legend svg").length,
        outside: [
          ...all.filter((e) => ["style", "script", "image", "use", "foreignObject", "link", "a", "iframe"]
            .includes(e.localName)).map((e) => `<${e.localName}>`),
          ...all.concat(svg).flatMap((e) => Array.from(e.attributes)).filter((a) =>
            /href$/.test(a.name) || /url\(|@import/.test(a.value) || /^on/.test(a.name)).map((a) => `${a.name}=${a.value}`),
        ],
      };
    }, text);
  } finally {
    await page.close();
  }
}

// Sessions and steps (from 1; -1 the last) saved as slides: a small graph
// mid-search, a large one, and the whole graph's last step, whose words
// name a cycle.
const slideCases = [
  { name: "6 vertices, step 6", bytes: SMALL, search: "", step: 6 },
  { name: "6 vertices, breadth-first, step 9", bytes: SMALL, search: "&search=breadth", step: 9 },
  { name: "20 vertices, step 30", bytes: LARGE, search: "", step: 30 },
  { name: "12 vertices, the whole graph, the last step", bytes: MIDDLE, search: "&search=whole", step: -1 },
];

async function checkSlides(browser, url) {
  for (const c of slideCases) {
    const page = await openSession(browser, url, c.bytes, c.search);
    const player = await readPlayer(page);
    const n = c.step === -1 ? player.count : c.step;
    await page.evaluate((i) => Player.show(i), player.pairs + n - 1);
    const step = player.steps[n - 1];
    const { name, text } = await slideByMenu(page);
    // Followed, the link says what it saved (the download itself let go).
    expect(`the slide of ${c.name}: the status once followed`, await page.evaluate(() => {
      const save = document.getElementById("player-save-slide");
      save.addEventListener("click", (event) => event.preventDefault(), { once: true });
      save.click();
      return document.getElementById("lesson-status").textContent;
    }), `Step ${n} saved as a 16:9 slide, varnel-step-${n}-slide.svg.`);
    const slide = await readSlide(browser, text);
    if (slideScreenshot && c === slideCases[0] && chromiumOnly("the slide's screenshot")) {
      const shown = await browser.newPage();
      await shown.setViewport({ width: 1600, height: 900 });
      await shown.setContent(`<body style="margin:0">${text.replace(/^<\?xml[^>]*>/, "")}</body>`);
      await shown.screenshot({ path: slideScreenshot });
      await shown.close();
    }
    const at = `the slide of ${c.name}`;
    if (slide.error) {
      failures.push(`${at}: does not parse: ${slide.error}`);
      await page.close();
      continue;
    }
    expect(`${at}: its file`, name, `varnel-step-${n}-slide.svg`);
    expect(`${at}: its viewBox 16:9, its own size`, [slide.viewBox[2] * 9 === slide.viewBox[3] * 16,
                                                    slide.viewBox, slide.size],
           [true, [0, 0, ...slide.size], slide.size]);
    expect(`${at}: its drawing within it, filling its box`, [slide.drawingWithin, slide.drawingFills], [true, true]);
    expect(`${at}: the drawing's vertices`, slide.vertices, step.table.length);
    expect(`${at}: texts outside it`, slide.textsOutside, []);
    expect(`${at}: texts over the drawing`, slide.textsOver, []);
    expect(`${at}: references outside it`, slide.outside, []);
    expect(`${at}: its heading`, slide.texts[0].startsWith(`Step ${n} of ${player.count}, the `), true);
    expect(`${at}: its trace line`, slide.traceLine, [step.line]);
    expect(`${at}: its words`, slide.words, step.words);
    expect(`${at}: its stack or queue`, slide.waiting,
           `${player.waitingTitle}: ${step.waiting.length ? step.waiting.join(" ") : "(empty)"}`);
    const legendText = squeezed(slide.texts.join(" "));
    expect(`${at}: the legend's marks missing`, player.legend.filter((m) => !legendText.includes(m)), []);
    expect(`${at}: the legend's swatches`, slide.legendSwatches, player.legend.length);
    await page.close();
  }
}

runPageTest(site, failures, async (browser, server) => {
  await checkWorksheets(browser, server.url);
  await checkForms(browser, server.url);
  await checkALongWorksheet(browser, server.url);
  await checkAGraphOutgrowingASheet(browser, server.url);
  if (chromiumOnly("print media emulated")) await checkPaper(browser, server.url);
  await checkSlides(browser, server.url);
  console.log(`${printCases.length} worksheets and keys, ${slideCases.length} slides checked`);
});
