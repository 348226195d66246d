// The page's modes, each at a laptop's 1280 × 800 and a phone's 390 × 844
// (presenting, a projector's 1920 × 1080): what the learner does stands in
// the window with no scroll (the drawing, the task, the step's words),
// nothing is wider than its box, no table header is broken inside a word
// and no trace line runs past its box. Practising, nothing on the page
// tells the answer to the question asked, at every question of a table of
// sessions, both searches.
"use strict";

const fs = require("fs");
const { replayFragment, endOfSession, runPageTest, chromiumOnly } = require("./PageServer.cjs");

const [site, exampleInput] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// The phone's size where its whole width is the page's, as a phone's
// overlay scrollbars leave it: Chromium, as puppeteer starts it, hides its
// scrollbars; Firefox's take 15 px of the window.
const SIZES = [{ width: 1280, height: 800 }, { width: 390, height: 844 }]
  .filter((size) => size.width > 400 || chromiumOnly("a phone's whole width, scrollbars hidden"));
// A session whose lists are long enough to wrap on a phone.
const wideSession = Buffer.from(["12", "0 1", "0 2", "0 3", "0 4", "0 5", "0 6", "0 7", "0 8", "0 9", "0 10", "0 11",
                                 "1 2", "2 3", "3 4", "4 5", "5 6", "6 7", "7 8", "8 9", "9 10", "10 11", "11 0",
                                 "-1 -1", "0", "5", ""].join("\n"));

async function open(browser, url, size, bytes, tail = "") {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.goto(url + replayFragment(bytes) + tail);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

// Which of the selectors' elements stand wholly inside the window (each
// must be rendered), which boxes are wider than their room, and which
// table headers and trace lines are cut.
function layout(page, selectors) {
  return page.evaluate((wanted) => {
    const inWindow = (element) => {
      if (!element || element.getClientRects().length === 0) return "not shown";
      const r = element.getBoundingClientRect();
      return r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5
        ? "in" : `out (${r.left.toFixed(0)},${r.top.toFixed(0)} to ${r.right.toFixed(0)},${r.bottom.toFixed(0)})`;
    };
    const outside = wanted.filter((s) => inWindow(document.querySelector(s)) !== "in")
      .map((s) => `${s}: ${inWindow(document.querySelector(s))}`);
    const shown = (element) => element.getClientRects().length > 0;
    const wider = [];
    if (document.documentElement.scrollWidth > innerWidth + 1) wider.push("the page");
    for (const box of document.querySelectorAll("#player, .player-side, #player-trace, #exercise-panel, " +
                                                "#player > .player-controls, header, #page-modes, #dialogue")) {
      if (shown(box) && box.scrollWidth > box.clientWidth + 1) wider.push(box.id || box.className);
    }
    // A header's word on one line: each word's characters in one rectangle.
    const broken = [];
    for (const th of document.querySelectorAll("#player-table th, #player-edges th")) {
      if (!shown(th)) continue;
      const text = th.firstChild;
      let at = 0;
      for (const word of text.textContent.split(" ")) {
        const range = document.createRange();
        range.setStart(text, at);
        range.setEnd(text, at + word.length);
        const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
        if (tops.size > 1) broken.push(word);
        at += word.length + 1;
      }
      if (th.scrollWidth > th.clientWidth + 1) broken.push(`${th.textContent} (wider)`);
    }
    const cut = [...document.querySelectorAll("#player-trace li")].filter((li) => shown(li) && li.scrollWidth > li.clientWidth + 1)
      .map((li) => li.textContent);
    // A panel beside the drawing wholly inside its column, two lines tall
    // at least: none squeezed out of sight under the words and the stack.
    const side = document.querySelector(".player-side");
    const squeezed = [...document.querySelectorAll("#player-trace, .player-table-box, .player-edges-box, .panel-lists, .panel-legend, .panel-pseudocode")]
      .filter(shown).filter((box) => {
        const r = box.getBoundingClientRect(), s = side.getBoundingClientRect();
        return r.bottom > s.bottom + 0.5 || r.height < 40;
      }).map((box) => box.id || box.className);
    return { outside, wider, broken, cut, squeezed };
  }, selectors);
}

function expectLaidOut(at, seen) {
  expect(`${at}: outside the window`, seen.outside, []);
  expect(`${at}: wider than their room`, seen.wider, []);
  expect(`${at}: table headers broken`, seen.broken, []);
  expect(`${at}: trace lines cut`, seen.cut, []);
  expect(`${at}: panels squeezed out of sight`, seen.squeezed, []);
}

const panel = (page, name) => page.click(`.player-panels [data-panel="${name}"]`);

async function checkModes(browser, url) {
  for (const size of SIZES) {
    const at = (mode) => `${mode} at ${size.width} × ${size.height}`;
    // Building: the terminal, the live drawing, the modes; on a laptop the
    // sessions to start from too.
    const build = await browser.newPage();
    await build.setViewport(size);
    await build.goto(url);
    await build.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
    expect(`${at("build")}: the mode`, await build.evaluate(() => document.documentElement.dataset.mode), "build");
    expectLaidOut(at("build"), await layout(build, ["#terminal", "#drawing", "#modes", "#keys summary",
      ...(size.width > 1000 ? ["#gallery-title"] : [])]));
    await build.close();

    // Watching: the drawing, the step's words, the stack, the controls; a
    // panel beside them a click away.
    const watch = await open(browser, url, size, wideSession);
    expect(`${at("watch")}: the mode`, await watch.evaluate(() => document.documentElement.dataset.mode), "watch");
    const watched = ["#player-drawing", "#player-words", "#player-waiting-title", "#player-forward", "#player-position"];
    expectLaidOut(at("watch"), await layout(watch, [...watched, "#player-trace li.current"]));
    expect(`${at("watch")}: the live drawing off screen`, (await layout(watch, ["#drawing"])).outside.length, 1);
    for (const name of ["tables", "edges", "lists", "legend", "pseudocode"]) {
      await panel(watch, name);
      const inside = { tables: ".player-table-box", edges: ".player-edges-box", lists: "#player-lists-items li.current",
                       legend: "#player-legend li", pseudocode: "#player-pseudocode-lines li.current" }[name];
      expectLaidOut(`${at("watch")}, ${name}`, await layout(watch, [...watched, inside]));
    }
    // The lists are the graph's, in the order the trace walks them.
    const lists = await watch.$$eval("#player-lists-items li", (items) => items.map((li) => li.textContent));
    expect(`${at("watch")}: vertex 0's list`, lists[0], "0: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    expect(`${at("watch")}: vertex 11's list`, lists[11], "11: 0");
    await watch.close();

    // Practising: the question, its choices, the drawing and the stack.
    const practise = await open(browser, url, size, wideSession, "&exercise=1");
    expect(`${at("practise")}: the mode`, await practise.evaluate(() => document.documentElement.dataset.mode), "practise");
    expectLaidOut(at("practise"), await layout(practise, ["#exercise-question", "#exercise-choices button",
                                                          "#player-drawing", "#player-waiting-title", "#player-waiting"]));
    // After a wrong answer, its reason and the steps played through beside
    // the question: the stack still in the window and in its column.
    await practise.$eval("#exercise-choices button:not([hidden])", (b) => b.click());
    const answered = await layout(practise, ["#exercise-question", "#exercise-verdict", "#exercise-choices button",
                                             "#player-drawing", "#player-waiting-title", "#player-waiting"]);
    expectLaidOut(`${at("practise")}, answered`, answered);
    expect(`${at("practise")}, answered: the stack in its column`, await practise.evaluate(() => {
      const r = document.getElementById("player-waiting").getBoundingClientRect();
      return r.bottom <= document.querySelector(".player-side").getBoundingClientRect().bottom + 0.5;
    }), true);
    await practise.click("#exercise-leave");
    expect(`${at("practise")}: left, watching`, await practise.evaluate(() => document.documentElement.dataset.mode), "watch");
    await practise.close();
  }

  // Presenting, on a projector: the drawing, the stack and the words in
  // large type; Page Down and Page Up step.
  const present = await open(browser, url, { width: 1920, height: 1080 }, wideSession);
  await present.click('#modes [data-mode="present"]');
  expectLaidOut("present at 1920 × 1080", await layout(present, ["#player-drawing", "#player-words", "#player-waiting"]));
  const type = await present.evaluate(() => ["player-words", "player-waiting-title"].map((id) =>
    parseFloat(getComputedStyle(document.getElementById(id)).fontSize)));
  expect("present: type of 28 px or more", type.every((px) => px >= 28), true);
  expect("present: the controls gone", await present.$eval("#player-forward", (b) => b.getClientRects().length), 0);
  const step = () => present.evaluate(() => Number(document.getElementById("player").dataset.step));
  const first = await step();
  await present.evaluate(() => document.activeElement && document.activeElement.blur());
  await present.keyboard.press("PageDown");
  await present.keyboard.press("PageDown");
  await present.keyboard.press("PageUp");
  expect("present: Page Down twice, Page Up once", await step(), first + 1);
  await present.click('#modes [data-mode="watch"]');
  await present.keyboard.press("PageDown");
  expect("watching, Page Down is the page's", await step(), first + 1);
  await present.close();
}

// ---- Practising gives nothing away.

// At every question: the terminal and the live drawing not shown; no text
// shown, and no name of a shown element, holds a trace line past the step
// held or the words of the step asked about; every vertex a choice.
async function checkNoAnswerShown(browser, url, name, bytes, tail) {
  const page = await open(browser, url, { width: 1280, height: 800 }, bytes, tail);
  // The steps' words, read from the player before the exercise holds it.
  const steps = await page.evaluate(() => {
    const words = [];
    for (let i = 0; i < Player.steps().length; ++i) {
      Player.show(i);
      words.push(document.getElementById("player-words").textContent);
    }
    return words;
  });
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => [Number(li.dataset.step), li.textContent]));
  const vertices = await page.$$eval("#player-table tbody tr", (rows) => rows.map((_, v) => String(v)));
  await page.click("#exercise-start");
  for (let question = 1; ; ++question) {
    const seen = await page.evaluate(() => {
      const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
      const named = [...document.querySelectorAll("[aria-label], [alt], title, desc")]
        .filter((e) => (e.closest("svg") ? shown(e.closest("svg")) : shown(e)))
        .map((e) => e.getAttribute("aria-label") || e.getAttribute("alt") || e.textContent);
      return {
        over: document.getElementById("exercise-choices").hidden,
        step: Number(document.getElementById("player").dataset.step),
        text: document.body.innerText, named,
        terminal: shown(document.getElementById("terminal")), live: shown(document.getElementById("drawing")),
        choices: [...document.querySelectorAll("#exercise-choices button")].filter((b) => !b.hidden)
          .map((b) => b.dataset.vertex).filter((v) => v !== undefined),
      };
    });
    if (seen.over) break;
    const at = `${name}, question ${question}`;
    expect(`${at}: the terminal and the live drawing shown`, [seen.terminal, seen.live], [false, false]);
    expect(`${at}: every vertex a choice`, seen.choices, vertices);
    const told = [...lines.filter(([step]) => step > seen.step).map(([, line]) => line.trim()), steps[seen.step]]
      .filter((t) => t !== "" && (seen.text.includes(t) || seen.named.some((n) => n.includes(t))));
    expect(`${at}: what tells the answer`, told, []);
    // On to the next question: the first choice, right or wrong.
    await page.$eval("#exercise-choices button:not([hidden])", (b) => b.click());
  }
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  await checkModes(browser, server.url);
  const page = await browser.newPage();
  await page.goto(server.url);
  const sessions = await page.evaluate(async () =>
    (await import("./lesson/gallery.js")).SESSIONS.map((s) => [s.title, s.lines.join("\n") + "\n"]));
  await page.close();
  sessions.push(["the example", fs.readFileSync(exampleInput).toString("latin1")], ["twelve vertices", wideSession.toString()]);
  for (const [name, text] of sessions) {
    for (const tail of ["", "&search=breadth"]) {
      await checkNoAnswerShown(browser, server.url, `${name}${tail}`, Buffer.from(text, "latin1"), tail);
    }
  }
  console.log(`4 modes at 2 sizes, ${sessions.length} sessions practised both ways`);
});
