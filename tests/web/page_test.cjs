// The page, in headless Chromium:
//
//     node page_test.cjs SITE TRANSCRIPTS STATUS_1_NAMES SCREENSHOT
//
// Every transcript's replay link must write its .out byte for byte and end
// with its status (1 for the comma-separated STATUS_1_NAMES, 0 otherwise),
// and links of control bytes must be shown, never obeyed; a replay must read
// on the screen as the same session typed; keys, the drawing's limit, the
// layout on four screens, links made and read, a screen reader's view and
// axe-core's rules are checked in tables below. The example session, typed
// key by key, must write the example transcript and draw its 3 vertices and
// 2 edges, and is saved as SCREENSHOT; a link whose bytes are HTML and
// script must be shown as input and run nothing.
"use strict";

const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { replayFragment, endOfSession, runPageTest, axeViolations, chromiumOnly } = require("./PageServer.cjs");
const { distinctPairs } = require("./DistinctPairs.cjs");

const [site, transcripts, statusOneNames, screenshot] = process.argv.slice(2);
const endsWithStatusOne = new Set(statusOneNames.split(",").filter(Boolean));
const failures = [];

// The drawing's limit, as web/varnel_web.cpp sets it.
const mostVerticesDrawn = 200;
const mostEdgesDrawn = 200;

function expect(what, actual, expected) {
  const same = Buffer.isBuffer(expected) ? Buffer.compare(actual, expected) === 0
                                         : actual === expected;
  if (!same) failures.push(`${what}:\n  expected ${excerpt(expected, actual)}\n` +
                           `  actual   ${excerpt(actual, expected)}`);
}

// Long texts are shown from a little before where they first differ.
function excerpt(text, other) {
  const a = String(text), b = String(other);
  let at = 0;
  while (at < a.length && a[at] === b[at]) ++at;
  const from = Math.max(0, at - 80);
  return (from > 0 ? "..." : "") + JSON.stringify(a.slice(from, from + 240)) + (a.length > from + 240 ? "..." : "");
}

const transcript = (name, ext) => fs.readFileSync(path.join(transcripts, name + ext));

async function openPage(browser, url, { width = 1280, height = 800, touch = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.goto(url);
  await page.waitForFunction(() => /^Running|ended/.test(document.getElementById("status").textContent));
  return page;
}

// Once the terminal has taken in everything written to it.
const screenText = (page) => page.evaluate(() => new Promise((resolve) =>
  window.varnelPage.terminal.write("", () => resolve(window.varnelPage.screenText()))));
const handedOver = (page) => page.evaluate(() => window.varnelPage.handedOver()).then(Buffer.from);
const waitForInput = (page) => page.waitForFunction(
  () => window.varnelPage.waitsForInput() || document.getElementById("status").dataset.ended !== undefined);
const settled = (page) => page.waitForFunction(() => window.varnelPage.drawingSettled());

async function ctrl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// Each line typed at the prompt that reads it, then Ctrl-D.
async function typeSession(page, text) {
  await page.click("#terminal");
  const lines = text.split("\n");
  if (lines[lines.length - 1] === "") lines.pop();
  for (const line of lines) {
    await waitForInput(page);
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  await waitForInput(page);
  await ctrl(page, "KeyD");
}

// ---- Replays of every transcript, and links of control bytes.

// Each a transcript too: the saved transcript must be its .out, and the
// terminal must show the control bytes, not obey them.
const hostileLinks = [
  { name: "control_escape_clears_screen", shown: "^[[2J^[[31mred" },
  { name: "control_osc8_hyperlink", shown: "^[]8;;https://example.com/^[\\click^[]8;;^[\\" },
  { name: "control_bell", shown: "0 1^G" },
  { name: "control_nul", shown: "then return): ^@" },
  { name: "control_lone_escape_at_end", shown: "(enter a space, then return): ^[" },
];

async function replayEveryTranscript(browser, url) {
  const names = fs.readdirSync(transcripts).filter((f) => f.endsWith(".in")).sort();
  const hostile = new Map(hostileLinks.map((c) => [c.name, c]));
  for (const file of names) {
    const name = file.slice(0, -3);
    const page = await browser.newPage();
    await page.goto(url + replayFragment(transcript(name, ".in")));
    const { status, transcript: written } = await endOfSession(page);
    expect(`${name}: transcript`, written, transcript(name, ".out"));
    expect(`${name}: status`, status, endsWithStatusOne.has(name) ? 1 : 0);
    if (hostile.has(name)) {
      const text = await screenText(page);
      const links = await page.evaluate(() => document.querySelectorAll("#terminal a, .xterm-underline-1").length);
      expect(`${name}: the bytes shown`, text.includes(hostile.get(name).shown), true);
      expect(`${name}: the screen not cleared`, text.startsWith("Varnel\n How many nodes"), true);
      expect(`${name}: links made`, links, 0);
    }
    await page.close();
  }
  return names.length;
}

// ---- A replay reads as the session typed.

// The first sessions of tests/oracle/check_against_networkx.py.
function oracleSessions(count) {
  const script = `
import random, sys
sys.path.insert(0, sys.argv[1])
from check_against_networkx import random_pairs, typed_session
rng = random.Random(20261220)
for _ in range(int(sys.argv[2])):
    n = rng.randint(1, 40)
    pairs = random_pairs(rng, n)
    root = rng.randrange(n)
    queries = list(range(n))
    rng.shuffle(queries)
    sys.stdout.write(typed_session(n, pairs, root, queries).decode() + "\\0")
`;
  const run = spawnSync("python3", ["-c", script, path.join(transcripts, "..", "oracle"), String(count)]);
  if (run.status !== 0) throw new Error("the oracle's sessions: " + run.stderr);
  return String(run.stdout).split("\0").filter(Boolean);
}

async function replayAgainstTyping(browser, url) {
  const sessions = [String(transcript("example_session", ".in")), ...oracleSessions(3)];
  for (const [number, session] of sessions.entries()) {
    let page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url + replayFragment(Buffer.from(session)));
    await endOfSession(page);
    const replayed = await screenText(page);
    await page.close();

    page = await openPage(browser, url);
    await typeSession(page, session);
    await endOfSession(page);
    expect(`session ${number}: typed reads as replayed`, await screenText(page), replayed);
    await page.close();

    page = await openPage(browser, url);
    await page.evaluate((text) => window.varnelPage.terminal.paste(text), session);
    await waitForInput(page);
    await ctrl(page, "KeyD");
    await endOfSession(page);
    expect(`session ${number}: pasted reads as replayed`, await screenText(page), replayed);
    await page.close();
  }
}

// ---- Keys: what each hands over, what it shows, and where the focus goes.

const keyCases = [
  { name: "arrows, Up, Home, Delete mid-line", steps: ["12", "ArrowLeft", "ArrowLeft", "ArrowUp", "Home", "Delete", "Enter"], handed: "2\n" },
  { name: "arrows on an empty line", steps: ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Delete", "Home", "End", "Enter"], handed: "\n" },
  { name: "Home and End", steps: ["12", "Home", "3", "End", "4", "Enter"], handed: "3124\n" },
  { name: "Left, Right and Delete", steps: ["1234", "ArrowLeft", "ArrowLeft", "ArrowLeft", "Delete", "ArrowRight", "Delete", "Enter"], handed: "13\n" },
  { name: "Backspace (DEL) mid-line", steps: ["123", "ArrowLeft", "Backspace", "Enter"], handed: "13\n" },
  { name: "Left over a character past the BMP", steps: ["paste:\u{1F600}", "ArrowLeft", "x", "Enter"], handed: "x\xf0\x9f\x98\x80\n" },
  { name: "Backspace on an empty line", steps: ["Backspace", "1", "Enter"], handed: "1\n" },
  { name: "Backspace at the line's start", steps: ["12", "Home", "Backspace", "Enter"], handed: "12\n" },
  { name: "Ctrl-H (^H)", steps: ["123", "ArrowLeft", "^KeyH", "Enter"], handed: "13\n" },
  { name: "ignored keys", steps: ["1", "Insert", "PageUp", "PageDown", "F1", "F5", "F10", "F12", "2", "Enter"], handed: "12\n" },
  { name: "Escape is a byte", steps: ["1", "Escape", "2", "Enter"], handed: "1\x1b2\n", shown: "1^[2" },
  { name: "Up recalls", steps: ["3", "Enter", "0 1", "Enter", "ArrowUp", "Enter"], handed: "3\n0 1\n0 1\n" },
  { name: "Up, then Down to an empty line", steps: ["3", "Enter", "1", "ArrowUp", "ArrowDown", "Enter"], handed: "3\n\n" },
  { name: "Up past an empty line", steps: ["3", "Enter", "Enter", "ArrowUp", "Enter"], handed: "3\n\n3\n" },
  { name: "Up to a shorter line", steps: ["3", "Enter", "12345", "ArrowUp"], handed: "3\n", lastShown: "then return): 3" },
  { name: "Up to a longer line", steps: ["12345", "Enter", "1", "ArrowUp"], handed: "12345\n", lastShown: "then return): 12345" },
  // A control byte takes two columns (^A): the keys that edit around one
  // must leave nothing of it on the screen, and a Tab byte is shown, not obeyed.
  { name: "Backspace over a control byte", steps: ["paste:1\x01", "Backspace"], handed: "", lastShown: "(ex: 6)? 1" },
  { name: "Backspace over a control byte mid-line", steps: ["paste:1\x012", "ArrowLeft", "Backspace", "Enter"],
    handed: "12\n", shownLine: "(ex: 6)? 12" },
  { name: "Delete over a control byte", steps: ["paste:1\x012", "Home", "ArrowRight", "Delete", "Enter"],
    handed: "12\n", shownLine: "(ex: 6)? 12" },
  { name: "Left over a control byte", steps: ["paste:1\x012", "ArrowLeft", "ArrowLeft", "x", "Enter"],
    handed: "1x\x012\n", shownLine: "(ex: 6)? 1x^A2" },
  { name: "Up from control bytes to a line shown shorter", steps: ["12345", "Enter", "paste:\x01\x01\x01", "ArrowUp"],
    handed: "12345\n", lastShown: "then return): 12345" },
  { name: "a Tab byte pasted", steps: ["paste:1\t2", "Enter"], handed: "1\t2\n", shownLine: "(ex: 6)? 1^I2" },
  { name: "Tab", steps: ["1", "Tab"], handed: "", focus: "end-input" },
  { name: "Shift+Tab", steps: ["1", "+Tab"], handed: "", focus: "body" },
  { name: "Ctrl-D mid-line", steps: ["12", "^KeyD", "3", "Enter"], handed: "123\n", ended: false },
  { name: "Ctrl-D at the line's start", steps: ["12", "Home", "^KeyD", "3", "Enter"], handed: "123\n", ended: false },
  { name: "Ctrl-D on an empty line", steps: ["^KeyD"], handed: "", ended: true },
  { name: "typing after the end", steps: ["5", "Enter", "^KeyD", "6", "Enter"], handed: "5\n", ended: true, notShown: "6" },
];

async function pressStep(page, step) {
  // The keyboard types no character past the BMP; a paste does.
  if (step.startsWith("paste:")) return page.evaluate((text) => window.varnelPage.terminal.paste(text), step.slice(6));
  if (step.startsWith("^")) return ctrl(page, step.slice(1));
  if (step.startsWith("+")) {
    await page.keyboard.down("Shift");
    await page.keyboard.press(step.slice(1));
    return page.keyboard.up("Shift");
  }
  if (/^[A-Z][A-Za-z0-9]+$/.test(step)) return page.keyboard.press(step);
  return page.keyboard.type(step);
}

async function pressEveryKey(browser, url) {
  for (const c of keyCases) {
    const page = await openPage(browser, url);
    await page.click("#terminal");
    for (const step of c.steps) {
      await pressStep(page, step);
      await waitForInput(page);
    }
    expect(`keys, ${c.name}: handed over`, await handedOver(page), Buffer.from(c.handed, "binary"));
    const focus = await page.evaluate(() => {
      const active = document.activeElement;
      if (active.closest("#terminal")) return "terminal";
      return active.id || active.tagName.toLowerCase();
    });
    expect(`keys, ${c.name}: focus`, focus, c.focus || "terminal");
    if (c.ended !== undefined) {
      const ended = await page.evaluate(() => document.getElementById("end-input").disabled);
      expect(`keys, ${c.name}: input ended`, ended, c.ended);
    }
    const last = (await screenText(page)).split("\n").pop();
    if (c.shown) expect(`keys, ${c.name}: shown`, (await screenText(page)).includes(c.shown), true);
    // The line as it stood when Enter handed it over, on the row above the next prompt.
    if (c.shownLine) {
      const rows = (await screenText(page)).split("\n");
      const row = rows.find((r) => r.endsWith(c.shownLine)) || rows.slice(-3).join(" | ");
      expect(`keys, ${c.name}: the line shown`, row.endsWith(c.shownLine) ? c.shownLine : row, c.shownLine);
    }
    if (c.lastShown) expect(`keys, ${c.name}: the line shown`, last.endsWith(c.lastShown) ? c.lastShown : last, c.lastShown);
    if (c.notShown) expect(`keys, ${c.name}: not shown`, last.includes(c.notShown), false);
    expect(`keys, ${c.name}: no escape sequence shown`, /\[[A-D~]|\[\d+~/.test(last), false);
    await page.close();
  }
}

// The keys the line editor takes, or ignores, are its alone: in the
// terminal, on a page scrolled to its middle, none may scroll the page.
async function keysKeepTheScroll(browser, url) {
  const page = await openPage(browser, url, { width: 800, height: 400 });
  await page.click("#terminal");
  await page.keyboard.type("12");
  await page.evaluate(() => {
    document.body.style.paddingTop = "1500px";
    document.body.style.minHeight = "4000px";
    document.getElementById("terminal").scrollIntoView({ block: "center" });
  });
  const where = () => page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => resolve(scrollY), 100)))));
  const start = await where();
  expect("a scrolled page", start > 100, true);
  for (const key of ["PageDown", "PageUp", "End", "Home", "ArrowDown", "ArrowUp", "ArrowRight", "ArrowLeft",
                     "Delete", "Insert", "F5"]) {
    await page.keyboard.press(key);
    expect(`key ${key} in the terminal: the page's scroll`, await where(), start);
  }
  await page.keyboard.press("Enter");
  await waitForInput(page);
  expect("keys in the terminal on a scrolled page: handed over", await handedOver(page), Buffer.from("2\n"));
  await page.close();
}

// A line typed before the dialogue has started, the cursor left before a
// control byte, stands on the screen as typed once the dialogue waits.
// Up from a line that reaches the terminal's last column to a line of
// control bytes, each shown in two columns: the blanks that erase the rest
// of the longer line must stop at that column, not wrap past it.
async function recallAtTheEdge(browser, url) {
  const page = await openPage(browser, url);
  await page.click("#terminal");
  await waitForInput(page);
  await page.evaluate(() => window.varnelPage.terminal.paste("3\r"));
  await waitForInput(page);
  await page.evaluate(() => window.varnelPage.terminal.paste("\x01\x01\x01\r"));
  await waitForInput(page);
  await screenText(page);
  const room = await page.evaluate(() => window.varnelPage.terminal.cols - window.varnelPage.terminal.buffer.active.cursorX);
  await page.keyboard.type("a".repeat(room - 1));
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("Enter");
  await waitForInput(page);
  const lines = (await screenText(page)).split("\n");
  expect("Up at the terminal's edge: the line handed over", lines[lines.length - 2].endsWith("again: ^A^A^A") ?
         "as recalled" : lines.slice(-3).join(" | "), "as recalled");
  await page.close();
}

async function typeBeforeTheStart(browser, url) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  let held = null;
  const wasmAsked = new Promise((resolve) => page.on("request", (request) => {
    if (!request.url().endsWith(".wasm")) return request.continue();
    held = request;
    return resolve();
  }));
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await wasmAsked;
  await page.click("#terminal");
  await page.evaluate(() => window.varnelPage.terminal.paste("1\x012"));
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  await held.continue();
  await waitForInput(page);
  await page.keyboard.type("x");
  const shown = (await screenText(page)).split("\n").pop();
  expect("typed before the start: the line shown", shown.endsWith("(ex: 6)? 1x^A2") ? "as typed" : shown, "as typed");
  await page.keyboard.press("Enter");
  await waitForInput(page);
  expect("typed before the start: handed over", await handedOver(page), Buffer.from("1x\x012\n", "binary"));
  await page.close();
}

// A document Graphviz cannot lay out is said to have failed, in Graphviz's
// words; a layout asked for is refused with them.
async function drawingThatFails(browser, url) {
  const page = await openPage(browser, url);
  const refused = await page.evaluate(() => window.varnelPage.layout("digraph { 0 -> }", "dot")
    .then(() => "laid out", (error) => error.message));
  expect("a layout Graphviz refuses: its words", refused.length > 10 ? "words" : refused, "words");
  await page.evaluate(() => Module.varnelDraw("digraph { 0 -> }", "a graph"));
  await settled(page);
  const said = await page.evaluate(() => document.getElementById("drawing-status").textContent);
  expect("a drawing Graphviz refuses: said so", said.startsWith("The drawing failed: ") &&
         said.length > "The drawing failed: ".length + 10 ? "said so" : said, "said so");
  await page.close();
}

// ---- The drawing's limit.

// Distinct pairs among the vertices, no self-loop, the same on every run.
const pairsAmong = (vertices, edges) => distinctPairs(vertices, edges, 2463534242);

const sessionOf = (vertices, pairs) => `${vertices}\n${pairs.join("\n")}\n-1 -1\n0\n`;

const limitCases = [
  { name: "the most vertices", vertices: mostVerticesDrawn, pairs: pairsAmong(mostVerticesDrawn, 1), drawn: [mostVerticesDrawn, 1] },
  { name: "one vertex past it", vertices: mostVerticesDrawn + 1, pairs: pairsAmong(mostVerticesDrawn + 1, 1), drawn: null },
  { name: "the most edges", vertices: mostVerticesDrawn, pairs: pairsAmong(mostVerticesDrawn, mostEdgesDrawn), drawn: [mostVerticesDrawn, mostEdgesDrawn] },
  { name: "one edge past it", vertices: mostVerticesDrawn, pairs: pairsAmong(mostVerticesDrawn, mostEdgesDrawn + 1), drawn: null },
  { name: "the edge past it from the last vertex", vertices: mostVerticesDrawn,
    pairs: ["0 1", ...Array.from({ length: mostVerticesDrawn - 1 }, (_, v) => `${v} ${v + 1}`).slice(1), "0 2", `${mostVerticesDrawn - 1} 0`],
    drawn: null },
  { name: "one edge typed past the limit's count", vertices: 3, pairs: Array(mostEdgesDrawn + 2).fill("0 1"), drawn: [3, 1] },
];

const drawingSeen = (page) => page.evaluate(() => ({
  nodes: document.querySelectorAll("#drawing svg g.node").length,
  edges: document.querySelectorAll("#drawing svg g.edge").length,
  tooLarge: document.getElementById("drawing").textContent.includes("too large to draw"),
  save: [document.getElementById("save-drawing").getAttribute("aria-disabled"),
         document.getElementById("save-drawing").hasAttribute("href")],
}));

async function drawAtTheLimit(browser, url) {
  for (const c of limitCases) {
    const page = await browser.newPage();
    await page.goto(url + replayFragment(Buffer.from(sessionOf(c.vertices, c.pairs))));
    await endOfSession(page);
    await settled(page);
    const seen = await drawingSeen(page);
    if (c.drawn === null) {
      expect(`limit, ${c.name}: too large`, seen.tooLarge, true);
      expect(`limit, ${c.name}: Save drawing disabled, without a link`, seen.save.join(), "true,false");
    } else {
      expect(`limit, ${c.name}: Save drawing enabled, with a link`, seen.save.join(), ",true");
      expect(`limit, ${c.name}: vertices drawn`, seen.nodes, c.drawn[0]);
      expect(`limit, ${c.name}: edges drawn`, seen.edges, c.drawn[1]);
    }
    await page.close();
  }

  // The largest drawing, still under way when the next pair takes the graph
  // past the limit, is dropped when it comes: the note stays.
  {
    const page = await openPage(browser, url);
    const pairs = pairsAmong(mostVerticesDrawn, mostEdgesDrawn + 1);
    const paste = (lines) => page.evaluate((text) => window.varnelPage.terminal.paste(text), lines.join("\n") + "\n");
    await paste([String(mostVerticesDrawn), ...pairs.slice(0, -2)]);
    await waitForInput(page);
    await settled(page);
    await paste(pairs.slice(-2));
    await waitForInput(page);
    await settled(page);
    const seen = await drawingSeen(page);
    expect("limit, past it while the largest is drawn: too large", seen.tooLarge, true);
    expect("limit, past it while the largest is drawn: Save drawing disabled", seen.save.join(), "true,false");
    await page.close();
  }

  // A key right after the pair that makes the largest drawing is echoed
  // within a frame or two: the layout does not hold the page. At 4 edges
  // a vertex, the most edges take Graphviz the longest.
  const page = await openPage(browser, url);
  const pairs = pairsAmong(mostEdgesDrawn / 4, mostEdgesDrawn);
  await page.evaluate((text) => window.varnelPage.terminal.paste(text), `${mostEdgesDrawn / 4}\n${pairs.slice(0, -1).join("\n")}\n`);
  await waitForInput(page);
  await settled(page);
  expect("limit: Save drawing enabled while the dialogue goes on",
         await page.evaluate(() => document.getElementById("save-drawing").getAttribute("aria-disabled")), null);
  await page.evaluate(() => new Promise((resolve) => window.varnelPage.terminal.write("", resolve)));
  await page.click("#terminal");
  // Frames are counted in the page, from the key's keydown to the frame
  // whose check finds it on the cursor's row; the count holds up to two
  // frames of its own (the frame the key comes in, and xterm.js taking in
  // writes a task later), so 4 is a frame or two of delay; a layout on the
  // page's own thread (0.8 s at this size) would hold it some 50 frames.
  await page.evaluate(() => {
    const seen = { frame: 0, key: null, echo: null, drawing: null };
    window.echoSeen = seen;
    const terminal = window.varnelPage.terminal;
    const watch = () => {
      ++seen.frame;
      const buffer = terminal.buffer.active;
      const row = buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
      if (seen.key !== null && seen.echo === null && row.endsWith("return): 7")) seen.echo = seen.frame;
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
    document.addEventListener("keydown", (event) => {
      if (event.key !== "7") return;
      seen.key = seen.frame;
      seen.drawing = !window.varnelPage.drawingSettled();
    }, true);
  });
  await page.keyboard.type(pairs[pairs.length - 1]);
  await page.keyboard.press("Enter");
  await page.keyboard.type("7");
  await page.waitForFunction(() => window.echoSeen.echo !== null);
  const frames = await page.evaluate(() => window.echoSeen.drawing ? window.echoSeen.echo - window.echoSeen.key
                                                                   : "no drawing under way");
  expect("limit: frames from a key after the largest drawing's pair to its echo", frames <= 4 ? "4 or fewer" : frames,
         "4 or fewer");
  await page.close();
}

// ---- The layout on four screens.

const screens = [
  { width: 1920, height: 1080 },
  { width: 1280, height: 800, promptOnOneRow: true },
  { width: 768, height: 1024 },
  { width: 390, height: 844, touch: true },
];

async function layOutOnEveryScreen(browser, url) {
  const session = transcript("example_session", ".in");
  for (const s of screens) {
    const page = await browser.newPage();
    const touch = Boolean(s.touch) && chromiumOnly("a touch screen emulated");
    await page.setViewport({ width: s.width, height: s.height, hasTouch: touch, isMobile: touch });
    await page.goto(url + replayFragment(session));
    await endOfSession(page);
    await settled(page);
    const seen = await page.evaluate(() => {
      const pageWidth = document.documentElement.clientWidth;
      const wider = [...document.querySelectorAll("body *")].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && r.right > pageWidth + 0.5 && !e.classList.contains("xterm-helper-textarea");
      }).map((e) => e.id || e.className || e.tagName);
      const box = document.getElementById("terminal").getBoundingClientRect();
      const outside = [...document.querySelectorAll("#terminal .xterm-rows span")].filter((e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && (r.left < box.left - 0.5 || r.right > box.right + 0.5);
      }).length;
      const buffer = window.varnelPage.terminal.buffer.active;
      let promptRow = "";
      for (let row = 0; row < buffer.length; ++row) {
        const text = buffer.getLine(row).translateToString(true);
        if (text.startsWith("Which vertex would you like to test against") && !promptRow) promptRow = text;
      }
      return {
        scrollWidth: document.documentElement.scrollWidth, pageWidth, wider, outside, promptRow,
        lineField: !document.getElementById("line-form").hidden,
      };
    });
    const at = `${s.width} px`;
    expect(`${at}: page width`, seen.scrollWidth <= seen.pageWidth, true);
    expect(`${at}: elements wider than the page`, seen.wider.join(" "), "");
    expect(`${at}: terminal text outside its box`, seen.outside, 0);
    if (s.promptOnOneRow) expect(`${at}: query prompt on one row`, seen.promptRow.endsWith("then return): 0"), true);
    expect(`${at}: line field shown`, seen.lineField, touch);
    await page.close();
  }

  // On a touch screen the line field and End input run a session.
  if (!chromiumOnly("a touch screen emulated")) return;
  const page = await openPage(browser, url, { width: 390, height: 844, touch: true });
  for (const lineTyped of ["3", "0 1", "-1 -1", "0"]) {
    await page.type("#line-field", lineTyped);
    await page.click("#line-form button");
    await waitForInput(page);
  }
  await page.type("#line-field", "1");
  await page.click("#end-input");
  const { status } = await endOfSession(page);
  expect("touch: handed over", await handedOver(page), Buffer.from("3\n0 1\n-1 -1\n0\n1"));
  expect("touch: status", status, 0);
  await page.close();
}

// ---- Links made by Share and read from the address.

// Letters, digits and -._~ as they are, every other byte %XX.
const shortLink = (bytes) => "#input=" + Array.from(bytes, (b) =>
  /[A-Za-z0-9\-._~]/.test(String.fromCharCode(b)) ? String.fromCharCode(b)
                                                  : "%" + b.toString(16).toUpperCase().padStart(2, "0")).join("");

const linksRead = [
  { name: "lower-case hex", fragment: "#input=3%0a0%201%0a", handed: "3\n0 1\n" },
  { name: "a space as it is", fragment: "#input=3%0A0 1%0A", handed: "3\n0 1\n" },
  { name: "% that escapes nothing", fragment: "#input=%zz%4", handed: "%zz%4" },
  { name: "+ and ~ stand for themselves", fragment: "#input=+~%0A", handed: "+~\n" },
  { name: "a part after input", fragment: "#input=3%0A&step=4", handed: "3\n" },
  { name: "a part before input", fragment: "#step=2&input=3%0A", handed: "3\n" },
  { name: "a part whose name ends in input", fragment: "#xinput=5%0A&input=3%0A", handed: "3\n" },
  { name: "a character beyond ASCII", fragment: "#input=\u00e9%0A", handed: "\xc3\xa9\n" },
  { name: "a C1 control and a vertical tab, shown", fragment: "#input=%C2%9B2J%C2%9B31mred%0Bx%0A",
    handed: "\xc2\x9b2J\xc2\x9b31mred\x0bx\n", shown: "^[[2J^[[31mred^Kx" },
  { name: "a Tab byte, shown", fragment: "#input=1%092%0A", handed: "1\t2\n", shown: "(ex: 6)? 1^I2\n" },
  { name: "the last C1 control, shown", fragment: "#input=%C2%9Fx%0A", handed: "\xc2\x9fx\n", shown: "^[_x" },
  { name: "a line as long as a read", fragment: `#input=${"x".repeat(65535)}%0A3%0A`, handed: "x".repeat(65535) + "\n3\n" },
  { name: "a line longer than a read", fragment: `#input=${"x".repeat(70000)}%0A3%0A`, handed: "x".repeat(70000) + "\n3\n" },
];

const linksMade = [
  transcript("example_session", ".in"),
  Buffer.from("a&b=c#d%e+f~g._-/?\n"),
  Buffer.from([0xc3, 0xa9, 0xff, 0x00, 0x1b, 0x0a]),
  // Every printable ASCII byte: only the 66 left as they are stand so.
  Buffer.from(Array.from({ length: 95 }, (_, i) => 0x20 + i).concat(0x0a)),
];

async function shareLink(page) {
  await settled(page);
  await page.click("#share");
  return page.evaluate(() => document.getElementById("share-link").value.replace(/^[^#]*/, ""));
}

async function makeAndReadLinks(browser, url) {
  for (const c of linksRead) {
    const page = await browser.newPage();
    await page.goto(url + c.fragment);
    await endOfSession(page);
    expect(`link read, ${c.name}`, await handedOver(page), Buffer.from(c.handed, "binary"));
    if (c.shown) expect(`link read, ${c.name}: shown`, (await screenText(page)).includes(c.shown), true);
    await page.close();
  }
  for (const [number, bytes] of linksMade.entries()) {
    let page = await browser.newPage();
    await page.goto(url + replayFragment(bytes));
    const first = await endOfSession(page);
    const link = await shareLink(page);
    expect(`link made ${number}`, link, shortLink(bytes));
    await page.close();
    page = await browser.newPage();
    await page.goto(url + link);
    const again = await endOfSession(page);
    expect(`link made ${number}, replayed: transcript`, again.transcript, first.transcript);
    expect(`link made ${number}, replayed: its link`, await shareLink(page), link);
    await page.close();
  }

  // Nothing to share or save before there is something; a link past 2 MiB
  // is refused with a word.
  let page = await openPage(browser, url);
  const before = await page.evaluate(() => ({
    share: document.getElementById("share").disabled,
    drawing: document.getElementById("save-drawing").getAttribute("aria-disabled"),
    href: document.getElementById("save-drawing").hasAttribute("href"),
    tabIndex: document.getElementById("save-drawing").tabIndex,
  }));
  expect("before input: Share disabled", before.share, true);
  expect("before a drawing: Save drawing disabled", before.drawing, "true");
  expect("before a drawing: Save drawing out of the tab order", before.tabIndex, -1);
  expect("before a drawing: Save drawing's link", before.href, false);
  // The saved transcript keeps up with the dialogue, not only at its end.
  await waitForInput(page);
  const savedSoFar = () => page.evaluate(() => [
    atob((document.getElementById("save-transcript").getAttribute("href") || ",").split(",")[1]),
    window.varnelPage.writtenText()]);
  await page.waitForFunction(() => (document.getElementById("save-transcript").getAttribute("href") || "").length > 40)
    .catch(() => {});
  const [saved, written] = await savedSoFar();
  expect("before input: the saved transcript", saved, written);
  expect("before input: written", written.startsWith("Varnel \n How many nodes"), true);
  await page.close();
  for (const [over, refused] of [[0, false], [1, true]]) {
    page = await openPage(browser, url);
    // A line of ^A (%01) and letters whose link is 2 MiB and `over` long.
    await page.evaluate((extra) => {
      const room = 2 * 1024 * 1024 + extra - (location.href.split("#")[0] + "#input=%0A").length;
      window.varnelPage.terminal.paste("\x01".repeat(Math.floor(room / 3)) + "a".repeat(room % 3) + "\r");
    }, over);
    await waitForInput(page);
    await page.click("#share");
    const seen = await page.evaluate(() => ({
      note: document.getElementById("share-note").textContent.includes("too long to share"),
      field: document.getElementById("share-link").hidden,
      length: document.getElementById("share-link").value.length,
    }));
    const at = `a link of 2 MiB and ${over} byte${over === 1 ? "" : "s"}`;
    expect(`${at}: refused`, seen.note, refused);
    expect(`${at}: no link`, seen.field, refused);
    if (!refused) expect(`${at}: its length`, seen.length, 2 * 1024 * 1024 + over);
    await page.close();
  }

  // A new link in the same tab replays; New session starts again.
  page = await browser.newPage();
  await page.goto(url + replayFragment(transcript("example_session", ".in")));
  await endOfSession(page);
  await Promise.all([page.waitForNavigation(),
                     page.evaluate((f) => { location.hash = f; }, replayFragment(transcript("unreachable_vertex", ".in")))]);
  const replayed = await endOfSession(page);
  expect("a new link in the tab: replayed", replayed.transcript, transcript("unreachable_vertex", ".out"));
  // A link to the start of the same session is a new session too.
  const start = transcript("unreachable_vertex", ".in").subarray(0, 4);
  await Promise.all([page.waitForNavigation().catch(() => {}),
                     page.evaluate((f) => { location.hash = f; }, replayFragment(start))]);
  await endOfSession(page);
  expect("a shorter link in the tab: replayed", await handedOver(page), start);
  await Promise.all([page.waitForNavigation(), page.click("#new-session")]);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
  await page.keyboard.type("3");
  await page.keyboard.press("Enter");
  await waitForInput(page);
  expect("New session: no link", await page.evaluate(() => location.hash), "");
  expect("New session: typed", await handedOver(page), Buffer.from("3\n"));
  // Back is the session left, replayed.
  await page.goBack();
  await endOfSession(page, 30000);
  expect("New session, then Back: the session left", await handedOver(page), start);
  await page.close();
}

// ---- The example typed key by key; a screen reader's view; axe-core.

async function typeTheExampleSession(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
  await page.click("#terminal");
  for (const line of ["3", "0 1", "1 2", "-1 -1", "1", "0", "2"]) {
    await page.keyboard.type(line, { delay: 5 });
    await page.keyboard.press("Enter");
  }
  await ctrl(page, "KeyD");
  const { status, transcript: written } = await endOfSession(page);
  expect("typed session: transcript", written, transcript("example_session", ".out"));
  expect("typed session: status", status, 0);
  await settled(page);
  const drawn = await page.evaluate(() => ({
    nodes: document.querySelectorAll("#drawing svg g.node").length,
    edges: document.querySelectorAll("#drawing svg g.edge").length,
    label: document.querySelector("#drawing svg[role=img]").getAttribute("aria-label"),
    titles: document.querySelectorAll("#drawing svg title").length,
  }));
  expect("typed session: vertices drawn", drawn.nodes, 3);
  expect("typed session: edges drawn", drawn.edges, 2);
  // Graphviz's titles would be read and shown as tooltips beside the text.
  expect("typed session: titles", drawn.titles, 0);
  expect("typed session: the drawing's text", drawn.label,
         "A directed graph of 3 vertices, 0 to 2, and 2 edges. Edges: 0 to 1, 1 to 2. " +
         "Searched depth-first from vertex 1, which reaches 2 (from 1); the tree edges are drawn bold.");
  await page.waitForFunction(() => document.querySelector(".xterm-accessibility-tree").textContent.includes("2 is reached"))
    .catch(() => {});
  if (chromiumOnly("the accessibility tree")) {
    const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
    expect("screen reader: the prompt", tree.includes("would you like to test against 1"), true);
  }
  await page.screenshot({ path: screenshot, fullPage: true });
  for (const width of [1200, 390]) {
    const violations = await axeViolations(page, { width, height: 800 });
    expect(`axe-core at ${width} px`, violations.join("; "), "");
  }
  await page.close();
}

// The drawing after the search: its text alternative, and its tree edges
// drawn bold.
const drawingTexts = [
  { name: "one vertex, no edge", session: "1\n-1 -1\n0\n", bold: 0,
    text: "A directed graph of 1 vertex, 0 to 0, and 0 edges. No edges. " +
          "Searched depth-first from vertex 0, which reaches no other vertex." },
  { name: "one edge", session: "2\n0 1\n-1 -1\n0\n", bold: 1,
    text: "A directed graph of 2 vertices, 0 to 1, and 1 edge. Edges: 0 to 1. " +
          "Searched depth-first from vertex 0, which reaches 1 (from 0); the tree edges are drawn bold." },
  // The pair is refused, and the root out of range: the drawing is the pair's.
  { name: "no vertices", session: "0\n0 0\n-1 -1\n0\n", bold: 0,
    text: "A directed graph of no vertices and no edges." },
  { name: "a pair typed twice, a vertex unreached", session: "3\n0 1\n0 1\n2 0\n-1 -1\n0\n", bold: 1,
    text: "A directed graph of 3 vertices, 0 to 2, and 2 edges. Edges: 0 to 1, 2 to 0. " +
          "Searched depth-first from vertex 0, which reaches 1 (from 0); the tree edges are drawn bold." },
];

async function readDrawingTexts(browser, url) {
  for (const c of drawingTexts) {
    const page = await browser.newPage();
    await page.goto(url + replayFragment(Buffer.from(c.session)));
    await endOfSession(page);
    await settled(page);
    expect(`the drawing's text, ${c.name}`,
           await page.evaluate(() => document.querySelector("#drawing svg[role=img]").getAttribute("aria-label")), c.text);
    expect(`the drawing's bold edges, ${c.name}`,
           await page.evaluate(() => document.querySelectorAll('#drawing svg g.edge path[stroke-width="2"]').length), c.bold);
    await page.close();
  }
}

async function replayHtmlAndScript(browser, url) {
  const page = await browser.newPage();
  const text = '<img src=x onerror="window.__ran=1"><script>window.__ran=2</script>\n';
  await page.goto(url + replayFragment(Buffer.from(text)));
  const { status, transcript: written } = await endOfSession(page);
  // The terminal draws what it was given a moment after the session ends.
  await page.waitForFunction(
    () => document.getElementById("terminal").textContent.includes("<img src=x onerror=")).catch(() => {});
  const seen = await page.evaluate(() => ({
    ran: window.__ran === undefined ? 0 : window.__ran,
    images: document.querySelectorAll("img").length,
    shown: document.getElementById("terminal").textContent,
  }));
  expect("HTML in a link: scripts run", seen.ran, 0);
  expect("HTML in a link: images made", seen.images, 0);
  expect("HTML in a link: shown as input", seen.shown.includes("<img src=x onerror="), true);
  expect("HTML in a link: answered as input", written.includes("That's not an integer"), true);
  expect("HTML in a link: status", status, 0);
  await page.close();
}

// A session's end is no error of the page's: replayed or typed, ending with
// status 0 or 1, it raises no uncaught error, and the status says how it
// ended. A replay is not read out by the terminal's live region.
const endings = [
  { name: "a replay ending with status 0", link: "3\n0 1\n1 2\n-1 -1\n0\n", status: 0 },
  { name: "a replay ending with status 1", link: "0\n0 0\n-1 -1\n0\n", status: 1 },
  { name: "a typed session ending with status 0", typed: "2\n0 1\n-1 -1\n0\n", status: 0 },
  { name: "a typed session ending with status 1", typed: "2\n-1 -1\n5\n", status: 1 },
];

async function endWithoutErrors(browser, url) {
  for (const c of endings) {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message || String(error)));
    await page.goto(c.link === undefined ? url : url + replayFragment(Buffer.from(c.link)));
    await page.waitForFunction(() => /^Running|ended/.test(document.getElementById("status").textContent));
    if (c.typed !== undefined) await typeSession(page, c.typed);
    const { status } = await endOfSession(page);
    // An error thrown as the program exits is reported a task or two later.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
    expect(`${c.name}: the status`, status, c.status);
    expect(`${c.name}: the words`, await page.$eval("#status", (p) => p.textContent),
           `The session has ended, with status ${c.status}.`);
    expect(`${c.name}: page errors`, errors.join("; "), "");
    if (c.link !== undefined) {
      await page.waitForSelector("#terminal .live-region");
      await page.evaluate(() => new Promise((resolve) =>
        window.varnelPage.terminal.write("", () => setTimeout(resolve, 300))));
      expect(`${c.name}: the terminal's voice, and its own live region hidden`,
             await page.evaluate(() => JSON.stringify([document.getElementById("terminal-voice").textContent,
                                                       document.querySelector("#terminal .live-region")
                                                         .getAttribute("aria-hidden")])),
             JSON.stringify(["", "true"]));
    }
    await page.close();
  }
}

runPageTest(site, failures, async (browser, server) => {
  const count = await replayEveryTranscript(browser, server.url);
  await replayAgainstTyping(browser, server.url);
  await pressEveryKey(browser, server.url);
  await keysKeepTheScroll(browser, server.url);
  await typeBeforeTheStart(browser, server.url);
  await recallAtTheEdge(browser, server.url);
  await drawingThatFails(browser, server.url);
  await drawAtTheLimit(browser, server.url);
  await layOutOnEveryScreen(browser, server.url);
  await makeAndReadLinks(browser, server.url);
  await typeTheExampleSession(browser, server.url);
  await readDrawingTexts(browser, server.url);
  await replayHtmlAndScript(browser, server.url);
  await endWithoutErrors(browser, server.url);
  console.log(`${count} transcripts replayed; replays against typing, ${keyCases.length} key cases, ` +
              `${limitCases.length} drawing limits, ${screens.length} screens, ` +
              `${linksRead.length + linksMade.length} links, the example typed, a link of HTML replayed, ` +
              `${endings.length} endings`);
});
