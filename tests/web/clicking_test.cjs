// Pairs chosen in the live drawing, in headless Chromium:
//
//     node clicking_test.cjs SITE
//
// Each session of the table is typed key by key, then run again with its
// pairs chosen in the drawing beside the terminal, by mouse, by touch and by
// keyboard alone: the dialogue must have read the same bytes and written the
// same transcript, and the terminal must show the same text, refusals of the
// dialogue's own (a vertex chosen twice, a pair entered before) included, and
// a vertex with no edge chosen before any pair. Then what a screen reader
// finds (each vertex a button named by its id, the first vertex's state, the
// live words, one Tab stop, axe-core's rules), the choices the page refuses
// and why, letting go of a first vertex by Escape and by Backspace on the
// line, and a graph past the drawing's limit, which has nothing to choose.
"use strict";

const { endOfSession, runPageTest, axeViolations, longestWait, chromiumOnly } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// A line is typed; a pair [a, b] is chosen in the drawing (typed, in the
// session typed key by key); answers: the dialogue's answer to each pair
// chosen, as the words say it once read.
const sessions = [
  { name: "the example", steps: ["3", [0, 1], [1, 2], "-1 -1", "1", "0", "2"],
    answers: ["edge 0 to 1 added", "edge 1 to 2 added"] },
  { name: "a vertex chosen twice, a pair entered before", steps: ["4", [0, 1], [2, 2], [0, 1], [3, 0], "-1 -1", "0", "3"],
    answers: ["edge 0 to 1 added", "refused, a self-loop", "refused, the edge is already there", "edge 3 to 0 added"] },
  { name: "vertices with no edge yet", steps: ["6", [5, 3], [4, 4], [3, 5], "-1 -1", "5", "0", "3"],
    answers: ["edge 5 to 3 added", "refused, a self-loop", "edge 3 to 5 added"] },
  { name: "a pair after one typed", steps: ["5", "1 2", [2, 4], "-1 -1", "1", "4"], answers: ["edge 2 to 4 added"] },
];

const modes = {
  mouse: { width: 1280, height: 800 },
  touch: { width: 390, height: 844, touch: true },
  keyboard: { width: 1280, height: 800 },
};

async function openPage(browser, url, { width, height, touch = false }) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.goto(url);
  await page.waitForFunction(() => /^Running/.test(document.getElementById("status").textContent));
  return page;
}

const waitForInput = (page) => page.waitForFunction(
  () => window.varnelPage.waitsForInput() || document.getElementById("status").dataset.ended !== undefined);
// The dialogue waits, and its drawing is shown with vertices to choose.
const readyToChoose = (page) => page.waitForFunction(() => window.varnelPage.waitsForInput() &&
  window.varnelPage.drawingSettled() && document.querySelector("#drawing svg[data-choosable]") !== null);
const screenText = (page) => page.evaluate(() => new Promise((resolve) =>
  window.varnelPage.terminal.write("", () => resolve(window.varnelPage.screenText()))));
const handedOver = (page) => page.evaluate(() => String.fromCharCode(...window.varnelPage.handedOver()));
const words = (page) => page.$eval("#pick-words", (p) => p.textContent);
const focusIn = (page, selector) => page.evaluate((s) => document.activeElement.closest(s) !== null, selector);
const focusedVertex = (page) => page.evaluate(() => {
  const node = document.activeElement.closest("#drawing g.node");
  return node ? Number(node.dataset.vertex) : null;
});

async function ctrl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

async function shiftTab(page) {
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
}

// A point inside vertex v's ellipse, away from its label: the whole of it
// must take a click or a tap.
async function pointIn(page, v) {
  return page.$eval(`#drawing g.node[data-vertex="${v}"] ellipse`, (ellipse) => {
    ellipse.scrollIntoView({ block: "center" });
    const box = ellipse.getBoundingClientRect();
    return { x: box.left + box.width * 0.8, y: box.top + box.height * 0.5 };
  });
}

// Vertex v chosen by mouse, by touch, or by keyboard: Tab to the drawing if
// the focus is elsewhere, the arrows to v, then Enter for a pair's first
// vertex and Space for its second.
async function choose(page, mode, v, second) {
  await readyToChoose(page);
  if (mode === "mouse" || mode === "touch") {
    const { x, y } = await pointIn(page, v);
    if (mode === "mouse") await page.mouse.click(x, y);
    else await page.touchscreen.tap(x, y);
    return;
  }
  for (let tabs = 0; tabs < 12 && !(await focusIn(page, "#drawing")); ++tabs) await page.keyboard.press("Tab");
  const at = await focusedVertex(page);
  const key = v > at ? "ArrowRight" : "ArrowLeft";
  for (let i = 0; i < Math.abs(v - at); ++i) await page.keyboard.press(key);
  await page.keyboard.press(second ? " " : "Enter");
}

// A line typed where each mode types: at the terminal, reached by a click
// or by Shift+Tab, or in the line field of a touch screen.
async function typeLine(page, mode, line) {
  await waitForInput(page);
  if (mode === "touch") {
    await page.type("#line-field", line);
    await page.tap("#line-form button");
    return;
  }
  if (mode === "keyboard") {
    for (let tabs = 0; tabs < 12 && !(await focusIn(page, "#terminal")); ++tabs) await shiftTab(page);
  } else if (!(await focusIn(page, "#terminal"))) {
    await page.click("#terminal");
  }
  await page.keyboard.type(line);
  await page.keyboard.press("Enter");
}

async function endInput(page, mode) {
  await waitForInput(page);
  if (mode === "touch") return page.tap("#end-input");
  if (mode === "mouse") return page.click("#end-input");
  if (mode === "keyboard") {
    for (let tabs = 0; tabs < 12 && !(await focusIn(page, "#terminal")); ++tabs) await shiftTab(page);
  }
  return ctrl(page, "KeyD");
}

// What a session leaves: the bytes read, the transcript, the screen.
async function outcome(page) {
  await endOfSession(page);
  return { handed: await handedOver(page), written: await page.evaluate(() => window.varnelPage.writtenText()),
           screen: await screenText(page) };
}

async function typedSession(browser, url, session) {
  const page = await openPage(browser, url, modes.mouse);
  await page.click("#terminal");
  for (const step of session.steps) await typeLine(page, "typed", Array.isArray(step) ? step.join(" ") : step);
  await endInput(page, "typed");
  const result = await outcome(page);
  await page.close();
  return result;
}

// The session with its pairs chosen; at each pair, the first vertex must
// stand on the line and be marked, and the words must say what happened.
async function chosenSession(browser, url, session, mode) {
  const page = await openPage(browser, url, modes[mode]);
  const at = `${session.name}, by ${mode}`;
  const answers = [...session.answers];
  for (const step of session.steps) {
    if (!Array.isArray(step)) {
      await typeLine(page, mode, step);
      continue;
    }
    const [a, b] = step;
    await choose(page, mode, a, false);
    const half = await page.evaluate(() => ({
      line: window.varnelPage.line.text(),
      chosen: [...document.querySelectorAll("#drawing g.node.chosen")].map((node) => Number(node.dataset.vertex)),
    }));
    expect(`${at}, pair ${a} ${b}: the line after the first vertex`, half.line, `${a} `);
    expect(`${at}, pair ${a} ${b}: marked as chosen`, half.chosen, [a]);
    expect(`${at}, pair ${a} ${b}: the words after the first vertex`, await words(page),
           `Vertex ${a} chosen; choose the pair's second vertex.`);
    await choose(page, mode, b, true);
    // Typed, then read: the words say how the dialogue answered.
    expect(`${at}, pair ${a} ${b}: the words after the second vertex`,
           (await words(page)).startsWith(`Pair ${a} ${b} typed`), true);
    await waitForInput(page);
    expect(`${at}, pair ${a} ${b}: the words once read`, await words(page), `Pair ${a} ${b} typed: ${answers.shift()}.`);
    if (mode === "keyboard") {
      // The pair redraws the graph: the focus stays on the vertex it was on.
      await readyToChoose(page);
      expect(`${at}, pair ${a} ${b}: the focus after the drawing that follows`, await focusedVertex(page), b);
    }
  }
  await endInput(page, mode);
  const result = await outcome(page);
  await page.close();
  return result;
}

async function chooseEverySession(browser, url) {
  for (const session of sessions) {
    const typed = await typedSession(browser, url, session);
    for (const mode of Object.keys(modes)) {
      if (mode === "touch" && !chromiumOnly("a touch screen emulated")) continue;
      const chosen = await chosenSession(browser, url, session, mode);
      for (const part of ["handed", "written", "screen"]) {
        expect(`${session.name}, by ${mode}: ${part} as typed`, chosen[part], typed[part]);
      }
    }
  }
}

// ---- What a screen reader finds, and the Tab order.

async function readTheDrawing(browser, url) {
  const page = await openPage(browser, url, modes.mouse);
  await page.waitForFunction(() => /^Running/.test(document.getElementById("status").textContent));
  await page.click("#terminal");
  await typeLine(page, "typed", "4");
  await choose(page, "mouse", 2, false);
  const buttons = async () => {
    const tree = await page.accessibility.snapshot({ root: await page.$("#drawing"), interestingOnly: false });
    const found = [];
    const walk = (node) => {
      if (node.role === "button") found.push(node.name);
      for (const child of node.children || []) walk(child);
    };
    walk(tree);
    return found.sort();
  };
  const readable = chromiumOnly("the accessibility tree");
  if (readable) {
    expect("screen reader: the vertices, the first chosen", await buttons(),
           ["vertex 0", "vertex 1", "vertex 2, chosen as the pair's first vertex", "vertex 3"]);
  }
  expect("screen reader: the words' region", await page.$eval("#pick-words", (p) => p.getAttribute("role")), "status");
  const violations = await axeViolations(page);
  expect("axe-core, a vertex chosen", violations.join("; "), "");
  await choose(page, "mouse", 0, true);
  await readyToChoose(page);
  if (readable) {
    expect("screen reader: the vertices after the pair", await buttons(), ["vertex 0", "vertex 1", "vertex 2", "vertex 3"]);
  }
  // One Tab stop, kept through a drawing made while the focus is elsewhere:
  // Tab reaches a vertex, and the next Tab leaves the drawing.
  await page.click("#terminal");
  await typeLine(page, "typed", "1 3");
  await readyToChoose(page);
  expect("the drawing's Tab stops", await page.$$eval("#drawing [tabindex]", (all) => all.map((e) => e.tabIndex)),
         [0, -1, -1, -1]);
  let tabs = 0;
  for (; tabs < 12 && !(await focusIn(page, "#drawing")); ++tabs) await page.keyboard.press("Tab");
  expect("Tab reaches the drawing", await focusIn(page, "#drawing"), true);
  expect("the drawing's Tab stop: the vertex last chosen", await focusedVertex(page), 0);
  await page.keyboard.press("Tab");
  expect("the drawing is one Tab stop", await focusIn(page, "#drawing"), false);
  // Once the pairs are over, the drawing is a picture again.
  await typeLine(page, "typed", "-1 -1");
  await waitForInput(page);
  expect("after the pairs: no vertex to choose",
         await page.evaluate(() => [document.querySelector("#drawing svg").getAttribute("role"),
                                    document.querySelectorAll("#drawing [role=button], #drawing [tabindex]").length]),
         ["img", 0]);
  await page.close();
}

// ---- Choices refused, and letting go of a first vertex.

// Lines typed first (a line without "\n" stays on the line), then vertices
// clicked: the words after the last, and what the dialogue has read; and,
// where ended is given, the words once the input ends and the session with it.
const refusals = [
  { name: "text on the line", typed: ["3\n", "1"], chosen: [2], handed: "3\n", line: "1",
    words: "The line at the prompt holds text: hand it over with Enter, or erase it, before choosing." },
  { name: "the rest of a pair typed", typed: ["3\n", "0\n"], chosen: [2], handed: "3\n0\n", line: "",
    words: "The dialogue is reading a pair typed at the prompt: finish it there first." },
  { name: "a pair's first id asked again", typed: ["3\n", "x\n"], chosen: [2], handed: "3\nx\n", line: "",
    words: "The dialogue is reading a pair typed at the prompt: finish it there first." },
  { name: "a third id after a pair, unread", typed: ["3\n", "0 1 2\n"], chosen: [1], handed: "3\n0 1 2\n", line: "",
    words: "The dialogue is reading a pair typed at the prompt: finish it there first." },
  { name: "the pairs over", typed: ["3\n", "0 1\n", "-1 -1\n"], chosen: [1], handed: "3\n0 1\n-1 -1\n", line: "",
    words: "The dialogue reads no more pairs: vertices are chosen only while it asks for them.", ended: "" },
  // Blanks after a pair are skipped: the next pair is a new one.
  { name: "blanks after a pair", typed: ["3\n", "0 1 \t \n"], chosen: [1, 2], handed: "3\n0 1 \t \n1 2\n", line: "",
    words: "Pair 1 2 typed: edge 1 to 2 added.", ended: "" },
  // Pairs the dialogue refuses: the words say why, as the program told the page.
  { name: "a self-loop", typed: ["3\n"], chosen: [2, 2], handed: "3\n2 2\n", line: "",
    words: "Pair 2 2 typed: refused, a self-loop." },
  { name: "a pair entered before", typed: ["3\n", "0 1\n"], chosen: [0, 1], handed: "3\n0 1\n0 1\n", line: "",
    words: "Pair 0 1 typed: refused, the edge is already there." },
  // A word glued to the pair is no blank, however short; CR, VT and FF are.
  { name: "a word glued to a pair", typed: ["3\n", "0 1x\n"], chosen: [2], handed: "3\n0 1x\n", line: "",
    words: "The dialogue is reading a pair typed at the prompt: finish it there first." },
  { name: "VT and FF after a pair", typed: ["3\n", "0 1 \x0b\x0c\n"], chosen: [1, 2], handed: "3\n0 1 \x0b\x0c\n1 2\n",
    line: "", words: "Pair 1 2 typed: edge 1 to 2 added." },
];

async function refuseChoices(browser, url) {
  for (const c of refusals) {
    const page = await openPage(browser, url, modes.mouse);
    await page.click("#terminal");
    for (const text of c.typed) {
      await waitForInput(page);
      await page.evaluate((t) => window.varnelPage.terminal.paste(t.replace(/\n/g, "\r")), text);
    }
    await waitForInput(page);
    await page.waitForFunction(() => window.varnelPage.drawingSettled());
    for (const v of c.chosen) {
      await page.waitForFunction(() => window.varnelPage.drawingSettled() && window.varnelPage.waitsForInput());
      const { x, y } = await pointIn(page, v);
      await page.mouse.click(x, y);
    }
    await waitForInput(page);
    expect(`refused, ${c.name}: the words`, await words(page), c.words);
    expect(`refused, ${c.name}: read`, await handedOver(page), c.handed);
    expect(`refused, ${c.name}: the line`, await page.evaluate(() => window.varnelPage.line.text()), c.line);
    if (c.ended !== undefined) {
      await page.click("#end-input");
      await endOfSession(page);
      expect(`refused, ${c.name}: the words once the session has ended`, await words(page), c.ended);
    }
    await page.close();
  }
}

// A first vertex let go of, by Escape on it or by Backspace on the line,
// then a pair chosen: the dialogue reads that pair alone, and the terminal
// shows what typing it would have.
const lettingGo = [
  { name: "Escape", keys: ["Escape"], words: "Vertex 2 is no longer chosen." },
  { name: "Backspace on the line", terminal: true, keys: ["Backspace"],
    words: "Vertex 2 is no longer chosen: the line was edited.", then: ["Backspace"] },
];

async function letGo(browser, url) {
  const typed = await typedSession(browser, url, { steps: ["3", [0, 1]] });
  for (const c of lettingGo) {
    const page = await openPage(browser, url, modes.mouse);
    await page.click("#terminal");
    await typeLine(page, "typed", "3");
    await choose(page, "mouse", 2, false);
    if (c.terminal) await page.click("#terminal");
    for (const key of c.keys) await page.keyboard.press(key);
    const seen = await page.evaluate(() => document.querySelectorAll("#drawing g.node.chosen").length);
    expect(`let go, ${c.name}: marked as chosen`, seen, 0);
    expect(`let go, ${c.name}: the words`, await words(page), c.words);
    for (const key of c.then || []) await page.keyboard.press(key);
    expect(`let go, ${c.name}: the line`, await page.evaluate(() => window.varnelPage.line.text()), "");
    await choose(page, "mouse", 0, false);
    await choose(page, "mouse", 1, true);
    await endInput(page, "mouse");
    const result = await outcome(page);
    for (const part of ["handed", "written", "screen"]) expect(`let go, ${c.name}: ${part}`, result[part], typed[part]);
    await page.close();
  }
}

// Past the drawing's limit there is no drawing, so nothing to choose: the
// dialogue goes on as typed.
async function pastTheLimit(browser, url) {
  const page = await openPage(browser, url, modes.mouse);
  await page.click("#terminal");
  await typeLine(page, "typed", "201");
  await waitForInput(page);
  await page.waitForFunction(() => window.varnelPage.drawingSettled());
  const seen = await page.evaluate(() => ({
    note: document.getElementById("drawing").textContent.includes("too large to draw"),
    choices: document.querySelectorAll("#drawing svg, #drawing [role=button]").length,
  }));
  expect("past the limit: said too large", seen.note, true);
  expect("past the limit: nothing to choose", seen.choices, 0);
  await typeLine(page, "typed", "0 200");
  await waitForInput(page);
  expect("past the limit: typed", await handedOver(page), "201\n0 200\n");
  await page.close();
}

// ---- The keys on a vertex, the drawing's name, and the focus by mouse.

// Keys pressed on vertex `from` of a drawing of four vertices, after text
// typed on the line, a first vertex clicked, or keys pressed in the
// terminal: where the focus goes, the line, and whether the page kept the
// key from the browser (which would scroll the page). A key with Control
// is the browser's. Run last, the last case last: a line erased from its
// start may hang the page.
const vertexKeys = [
  { name: "ArrowUp", from: 2, key: "ArrowUp", focus: 1, line: "", kept: true },
  { name: "ArrowDown", from: 1, key: "ArrowDown", focus: 2, line: "", kept: true },
  { name: "Home", from: 2, key: "Home", focus: 0, line: "", kept: true },
  { name: "End", from: 1, key: "End", focus: 3, line: "", kept: true },
  { name: "Space", from: 1, key: " ", focus: 1, line: "1 ", kept: true },
  { name: "Control+Enter", from: 1, key: "Enter", ctrl: true, focus: 1, line: "", kept: false },
  { name: "Control+ArrowRight", from: 1, key: "ArrowRight", ctrl: true, focus: 1, line: "", kept: false },
  { name: "Escape, nothing chosen", typed: "1", from: 0, key: "Escape", focus: 0, line: "1", kept: true },
  { name: "Escape after Home in the terminal", chosen: 2, terminal: ["Home"], from: 2, key: "Escape", focus: 2,
    line: "", kept: true },
];

async function pressOnVertices(browser, url) {
  for (const c of vertexKeys) {
    const page = await openPage(browser, url, modes.mouse);
    await page.click("#terminal");
    await typeLine(page, "typed", "4");
    await readyToChoose(page);
    if (c.typed) await page.keyboard.type(c.typed);
    if (c.chosen !== undefined) await choose(page, "mouse", c.chosen, false);
    if (c.terminal) {
      await page.click("#terminal");
      for (const key of c.terminal) await page.keyboard.press(key);
    }
    await page.$eval(`#drawing g.node[data-vertex="${c.from}"]`, (node) => {
      node.focus();
      window.addEventListener("keydown", (event) => { window.keptKey = event.defaultPrevented; });
    });
    const pressed = (async () => {
      if (c.ctrl) await ctrl(page, c.key);
      else await page.keyboard.press(c.key);
      return true;
    })().catch(() => false);
    const hung = new Promise((resolve) => setTimeout(() => resolve(false), longestWait).unref());
    if (!(await Promise.race([pressed, hung]))) {
      failures.push(`key on a vertex, ${c.name}: the page no longer answers`);
      return;
    }
    const seen = await page.evaluate(() => ({ line: window.varnelPage.line.text(), kept: window.keptKey }));
    expect(`key on a vertex, ${c.name}: the focus`, await focusedVertex(page), c.focus);
    expect(`key on a vertex, ${c.name}: the line`, seen.line, c.line);
    expect(`key on a vertex, ${c.name}: kept from the browser`, seen.kept, c.kept);
    await page.close();
  }
}

// The drawing's name says how to choose while vertices are choosable, and
// is the drawing's text alone once the pairs are over, however they ended;
// then no vertex has a name of its own, nor stays chosen: not even until
// the dialogue reads the line that End input hands over.
const HINT = " Its vertices make a pair when chosen one after the other: the arrows move between them, " +
  "Enter or Space chooses one, and Escape lets go of the first.";
const endings = [
  { name: "a negative pair", end: (page) => typeLine(page, "typed", "-1 -1") },
  { name: "End input, a first vertex chosen", end: async (page) => {
    await choose(page, "mouse", 2, false);
    const chosen = await page.evaluate(() => {
      document.getElementById("end-input").click();
      return document.querySelectorAll("#drawing g.node.chosen").length;
    });
    expect("End input, a first vertex chosen: chosen as the input ends", chosen, 0);
    await endOfSession(page);
  } },
];

async function pictureAgain(browser, url) {
  for (const c of endings) {
    const page = await openPage(browser, url, modes.mouse);
    await page.evaluate(() => window.varnelPage.events.addEventListener("drawn", ({ detail }) => {
      window.drawnText = detail.text;
    }));
    await page.click("#terminal");
    await typeLine(page, "typed", "3");
    await readyToChoose(page);
    const name = () => page.evaluate(() => [document.querySelector("#drawing svg").getAttribute("aria-label"),
                                           window.drawnText]);
    const [choosable, drawn] = await name();
    expect(`${c.name}: the drawing's name while choosable`, choosable, drawn + HINT);
    await c.end(page);
    await waitForInput(page);
    await page.waitForFunction(() => window.varnelPage.drawingSettled());
    const [picture, text] = await name();
    expect(`${c.name}: the drawing's name once a picture`, picture, text);
    expect(`${c.name}: what has a name once a picture`,
           await page.$$eval("#drawing [aria-label]", (all) => all.map((e) => e.tagName)), ["svg"]);
    expect(`${c.name}: chosen once a picture`, await page.$$eval("#drawing g.node.chosen", (all) => all.length), 0);
    await page.close();
  }
}

// A vertex clicked takes the focus, and the drawing's Tab stop with it; a
// click off the drawing takes the focus away, and the drawing that follows
// leaves it there.
async function focusByMouse(browser, url) {
  const page = await openPage(browser, url, modes.mouse);
  await page.click("#terminal");
  await typeLine(page, "typed", "4");
  await choose(page, "mouse", 2, false);
  await page.keyboard.press("Tab");
  await shiftTab(page);
  expect("by mouse: the Tab stop, the vertex clicked", await focusedVertex(page), 2);
  await page.click("h1");
  await page.evaluate(() => window.varnelPage.line.type("0\r"));
  await readyToChoose(page);
  expect("by mouse: the pair", await handedOver(page), "4\n2 0\n");
  expect("by mouse: the focus after a click off the drawing, and the drawing that follows",
         await page.evaluate(() => document.activeElement === document.body), true);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  await chooseEverySession(browser, server.url);
  await readTheDrawing(browser, server.url);
  await refuseChoices(browser, server.url);
  await letGo(browser, server.url);
  await pastTheLimit(browser, server.url);
  await pictureAgain(browser, server.url);
  await focusByMouse(browser, server.url);
  await pressOnVertices(browser, server.url);
  console.log(`${sessions.length} sessions by ${Object.keys(modes).join(", ")}; ${refusals.length} refusals, ` +
              `${lettingGo.length} ways to let go, a graph past the limit`);
});
