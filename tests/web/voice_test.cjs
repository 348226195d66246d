// What a screen reader hears, region by region:
//
//     node voice_test.cjs SITE
//
// Every change of every live region the page exposes (a role of status, log
// or alert, or aria-live, and neither hidden nor aria-hidden) is recorded
// from the page's start. A session is typed and chosen: each event must be
// said once, by one region, in the page's words where the page has them. A
// pair chosen in the drawing is said by the drawing's words alone, never
// with the listing the dialogue writes for it; a pair begun in the drawing
// and typed on at the keys, and lines pasted (the second echoed as it is
// read), are read out by the terminal's voice; so is a pair typed on graphs
// whose listing runs to 20 lines and past (cut short, with a word of the
// rest, and the prompt); the search typed is said by the page's words for it
// and then the prompt, none of its trace lines (which stay in the terminal's
// rows, to be read line by line); a query left on the line as the input
// ends is answered aloud; the player's opening, a step and its last step by
// the player's region alone. xterm.js's own live region, which would read all
// of it again, must be hidden from screen readers.
"use strict";

const { runPageTest } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// Runs in the page before its scripts: window.heard gets { region, text }
// for every live region whose text changes to something.
function recordLiveRegions() {
  window.heard = [];
  const last = new WeakMap();
  const regions = "[aria-live], [role=status], [role=log], [role=alert]";
  const exposed = (e) => e.getAttribute("aria-live") !== "off" && !e.closest("[aria-hidden=true], [hidden]");
  const record = () => {
    for (const region of document.querySelectorAll(regions)) {
      if (!exposed(region)) continue;
      const text = region.textContent.trim();
      if (last.get(region) === text) continue;
      last.set(region, text);
      if (text !== "") window.heard.push({ region: region.id || region.className, text });
    }
  };
  new MutationObserver(record).observe(document, { subtree: true, childList: true, characterData: true,
                                                   attributes: true });
}

// What was heard since the last call.
async function heardSince(page) {
  return page.evaluate(() => window.heard.splice(0));
}

const waitForInput = (page) => page.waitForFunction(() => window.varnelPage.waitsForInput() &&
                                                          window.varnelPage.drawingSettled());

// A line typed at the terminal's keys; then a moment for the regions.
async function typeLine(page, text) {
  await waitForInput(page);
  await focusTerminal(page);
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
  await waitForInput(page);
  await settle(page);
}

async function focusTerminal(page) {
  if (!(await page.evaluate(() => document.activeElement.closest("#terminal") !== null))) await page.click("#terminal");
}

// Two frames and a task: whatever a region is to say has been said.
const settle = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 50)))));

// Vertices a, b chosen in the drawing by the mouse, the dialogue's answer
// awaited.
async function choosePair(page, a, b) {
  for (const v of [a, b]) {
    await page.waitForFunction(() => window.varnelPage.waitsForInput() && window.varnelPage.drawingSettled() &&
                               document.querySelector("#drawing svg[data-choosable]") !== null);
    await page.click(`#drawing g.node[data-vertex="${v}"] ellipse`);
  }
  await page.waitForFunction((words) => document.getElementById("pick-words").textContent.startsWith(words),
                             {}, `Pair ${a} ${b} typed: `);
  await waitForInput(page);
  await settle(page);
}

// The lines that no row of the terminal's accessibility tree holds.
function rowsMissing(lines) {
  const rows = Array.from(document.querySelectorAll("#terminal .xterm-accessibility-tree > *"),
                          (row) => row.textContent.trim());
  return lines.filter((line) => !rows.includes(line));
}

const regionsOf = (heard) => [...new Set(heard.map((h) => h.region))];
const saying = (heard, pattern) => heard.filter((h) => pattern.test(h.text));
const LISTING = /Adjacencies|\d-> /;
const TRACE = /getAdjVertices|dfs\(\)|Building Path Object/;

async function checkTheExample(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(recordLiveRegions);
  await page.goto(url);
  await page.waitForFunction(() => /^Running/.test(document.getElementById("status").textContent));
  await page.click("#terminal");
  await heardSince(page);

  await typeLine(page, "3");
  let heard = await heardSince(page);
  expect("the count typed: the terminal's voice alone", regionsOf(heard), ["terminal-voice"]);
  expect("the count typed: the first pair's prompt said", saying(heard, /Enter 2 vertex IDs/).length, 1);

  await choosePair(page, 0, 1);
  heard = await heardSince(page);
  expect("a pair chosen: the drawing's words alone", regionsOf(heard), ["pick-words"]);
  expect("a pair chosen: its answer said once", saying(heard, /^Pair 0 1 typed: edge 0 to 1 added\.$/).length, 1);
  expect("a pair chosen: nothing of the listing", saying(heard, LISTING), []);
  expect("a pair chosen: the terminal's voice silent",
         await page.$eval("#terminal-voice", (p) => p.textContent), "");

  // A first vertex chosen, then the pair typed on at the keys: the drawing
  // lets go of it, and the terminal reads the answer out.
  await page.click('#drawing g.node[data-vertex="1"] ellipse');
  await focusTerminal(page);
  await page.keyboard.type("2");
  expect("a vertex chosen, then a key typed: let go of at once", await page.$eval("#pick-words", (p) => p.textContent),
         "Vertex 1 is no longer chosen: the line was edited.");
  await page.keyboard.press("Enter");
  await waitForInput(page);
  await settle(page);
  heard = await heardSince(page);
  expect("a vertex chosen, then the pair typed: the drawing lets go, and the terminal reads on",
         heard.map((h) => h.region), ["pick-words", "pick-words", "terminal-voice"]);
  expect("a vertex chosen, then the pair typed: the drawing's words",
         heard.slice(0, 2).map((h) => h.text), ["Vertex 1 chosen; choose the pair's second vertex.",
                                                "Vertex 1 is no longer chosen: the line was edited."]);
  heard = heard.slice(2);
  expect("a pair typed: its listing and the next prompt, once",
         heard.length === 1 && heard[0].text.split("\n").map((l) => l.trimEnd()),
         ["Adjacencies: All Vertices and their respective adj lists:", "0-> 1,", "1-> 2,", "2->", "",
          "Enter 2 vertex IDs (an edge pair), each between 0 and 2 (separated by a space, then return):"]);

  // Two lines pasted: the second is echoed as the dialogue reads it, and
  // said with the turn.
  await page.evaluate(() => window.varnelPage.terminal.paste("2 2\r-1 -1\r"));
  await waitForInput(page);
  await settle(page);
  heard = await heardSince(page);
  const pasted = heard.length === 1 ? heard[0].text.split("\n").map((l) => l.trimEnd()) : [];
  expect("two lines pasted: said once, by the terminal", regionsOf(heard), ["terminal-voice"]);
  expect("two lines pasted: the second's echo and the root's prompt",
         [pasted.some((l) => l.endsWith("then return): -1 -1")), /would you like to study \?$/.test(pasted.pop())],
         [true, true]);

  await typeLine(page, "1");
  heard = await heardSince(page);
  expect("the search typed: said once, by the terminal's voice in the page's words, then the prompt",
         heard, [{ region: "terminal-voice",
                   text: "The depth-first search from vertex 1 is over: it reached 2 of the graph's 3 vertices. " +
                         "Its trace stands in the terminal, to be read line by line. Which vertex would you like " +
                         "to test against 1,  between 0 and 2 (enter a space, then return):" }]);
  expect("the search typed: no trace line said", saying(heard, TRACE), []);
  // The rows follow the screen within a second.
  const traceLines = ["getAdjVertices() find vertices adjacent to 1: 2,", "getAdjVertices() find vertices adjacent to 2:",
                      "dfs() setting fromVertex for 2 to 1"];
  await page.evaluate(`window.rowsMissing = ${rowsMissing}`);
  await page.waitForFunction((lines) => window.rowsMissing(lines).length === 0, { timeout: 5000 }, traceLines)
    .catch(() => {});
  expect("the search's trace in the terminal's rows, a line each",
         await page.evaluate((lines) => window.rowsMissing(lines), traceLines), []);
  expect("xterm.js's own live region hidden from screen readers",
         await page.$eval("#terminal .live-region", (r) => [r.getAttribute("aria-hidden"), r.getAttribute("aria-live")]),
         ["true", "off"]);

  await typeLine(page, "2");
  heard = await heardSince(page);
  expect("a query: its answer and the prompt, by the terminal",
         heard.map((h) => [h.region, h.text.split("\n")[0], h.text.split("\n").pop()]),
         [["terminal-voice", "Yes there is a path from 1 to 2.",
           "Which vertex would you like to test against 1,  between 0 and 2 (enter a space, then return):"]]);

  // The last query on the line as the input ends: its answer is said at
  // the session's end.
  await focusTerminal(page);
  await page.keyboard.type("0");
  await page.click("#end-input");
  await page.waitForSelector("#player:not([hidden])");
  await settle(page);
  heard = await heardSince(page);
  expect("the input ended with a query on the line: its answer said, by the terminal",
         saying(heard, /NO path from 1 to 0/).map((h) => h.region), ["terminal-voice"]);
  expect("the player opened: said once", saying(heard, /The player has opened/).map((h) => h.region), ["player-live"]);

  await page.keyboard.press("ArrowRight");
  await settle(page);
  heard = await heardSince(page);
  expect("a step: said once, by the player", heard.map((h) => [h.region, h.text.slice(0, 8)]),
         [["player-live", "Step 2. "]]);
  await page.keyboard.press("End");
  await settle(page);
  heard = await heardSince(page);
  expect("the search's last step: said once, by the player",
         heard.map((h) => [h.region, /the search is over\.$/.test(h.text)]), [["player-live", true]]);
  await page.close();
}

// Graphs whose listing, with the prompt, runs to what is said at once and
// past it: the lines said, a word of those left, and the prompt; a pair
// chosen there still says none.
const listings = [
  { vertices: 18, lines: 21, last: "Enter 2 vertex IDs (an edge pair), each between 0 and 17 (separated by a space, " +
                                   "then return):" },
  { vertices: 19, lines: 21, last: "(1 line more, and the prompt: the terminal holds them, to be read line by line.) " +
                                   "Enter 2 vertex IDs (an edge pair), each between 0 and 18 (separated by a space, " +
                                   "then return):" },
  { vertices: 25, lines: 21, last: "(7 lines more, and the prompt: the terminal holds them, to be read line by line.) " +
                                   "Enter 2 vertex IDs (an edge pair), each between 0 and 24 (separated by a space, " +
                                   "then return):" },
];

async function checkLongListings(browser, url) {
  for (const c of listings) {
    const at = `a listing of ${c.vertices} vertices`;
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(recordLiveRegions);
    await page.goto(url);
    await page.waitForFunction(() => /^Running/.test(document.getElementById("status").textContent));
    await page.click("#terminal");
    await typeLine(page, String(c.vertices));
    await heardSince(page);
    await typeLine(page, "3 4");
    let heard = await heardSince(page);
    const lines = heard.length === 1 ? heard[0].text.split("\n").map((l) => l.trimEnd()) : [];
    expect(`${at}: said once, by the terminal`, regionsOf(heard), ["terminal-voice"]);
    expect(`${at}: the lines said, and the last`, [lines.length, lines[0], lines[4], lines[lines.length - 1]],
           [c.lines, "Adjacencies: All Vertices and their respective adj lists:", "3-> 4,", c.last]);
    await choosePair(page, 7, 2);
    heard = await heardSince(page);
    expect(`${at}: a pair chosen, the drawing's words alone, nothing of the listing`,
           [regionsOf(heard), saying(heard, LISTING).length], [["pick-words"], 0]);
    await page.close();
  }
}

runPageTest(site, failures, async (browser, server) => {
  await checkTheExample(browser, server.url);
  await checkLongListings(browser, server.url);
  console.log(`live regions heard through the example and ${listings.length} long listings`);
});
