// Sessions replayed with each line end, and a replay's progress:
//
//     node progress_test.cjs SITE
//
// Every change of the status, the replay's bar and its words is recorded
// from the page's start. A link that replays a chain of 2,000 vertices (a
// few seconds: its listing grows with every pair) must say that it replays,
// never invite typing, and show, several times while it runs, how many of
// its lines have been read (never fewer than before) with the bar in step,
// and, once it has run long enough to tell, about how long is left; then the
// session's end, the bar gone. A pair taken back replays the rest with the
// input left open: the status says that the prompt takes typing once the
// replay is over, then that the pair was taken back and that the prompt
// takes typing. A session typed never shows the bar. Print steps of all
// 299 steps of the search of a chain of 150 vertices (some seconds of pages made) must say
// the print opens once they are made and show, painted as they are made,
// the pages made (the bar in step) and the time left once it can be told;
// then print once, every page in the view, and the player as it stood. A
// print of a few steps opens at once, with no bar.
"use strict";

const { runPageTest, replayFragment, endOfSession } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// Runs in the page before its scripts: window.seen gets, at every change,
// { status, shown, words, value, max }; window.painted, the words shown
// when a task of the page's own came round (so that the page could paint
// them), every 20 ms. The parser may hand the page over a part at a time,
// the progress box standing before its bar and words do: nothing is read
// until all four stand, which the insertion of the last is a change to
// record, before any script of the page's can change them.
function recordProgress() {
  window.seen = [];
  window.painted = [];
  const shown = () => {
    const [status, box, bar, words] = ["status", "replay-progress", "replay-bar", "replay-words"]
      .map((id) => document.getElementById(id));
    return status && box && bar && words ? { status, box, bar, words } : null;
  };
  setInterval(() => {
    const now = shown();
    if (now && !now.box.hidden) window.painted.push(now.words.textContent);
  }, 20);
  let last = "";
  const record = () => {
    const parts = shown();
    if (!parts) return;
    const { status, box, bar, words } = parts;
    const now = { status: status.textContent, shown: !box.hidden, words: words.textContent, value: bar.value, max: bar.max };
    const text = JSON.stringify(now);
    if (text === last) return;
    last = text;
    const read = window.varnelPage ? window.varnelPage.input() : [];
    window.seen.push({ ...now, at: performance.now(), lineEnds: read.filter((b) => b === 10).length });
  };
  new MutationObserver(record).observe(document, { subtree: true, childList: true, characterData: true,
                                                   attributes: true });
}

const RUNNING = /^Running: type at the prompt/;
const WORDS = /^([\d,]+) of ([\d,]+) lines read(, about \d+ (seconds?|minutes?) left)?\.$/;

// A chain of n vertices, its first line longer than a read takes at once.
function chain(n) {
  let text = `${" ".repeat(100000)}${n}\n`;
  for (let i = 0; i + 1 < n; ++i) text += `${i} ${i + 1}\n`;
  return Buffer.from(text + "-1 -1\n0\n");
}

async function checkALongReplay(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(recordProgress);
  const bytes = chain(2000);
  await page.goto(url + replayFragment(bytes));
  await endOfSession(page);
  const seen = await page.evaluate(() => window.seen);
  const shown = seen.filter((s) => s.shown);
  expect("a long replay: its progress shown several times", shown.length >= 3, true);
  const painted = new Set(await page.evaluate(() => window.painted));
  expect("a long replay: its progress painted as it runs, words after words", painted.size >= 3, true);
  expect("a long replay: never an invitation to type", seen.filter((s) => RUNNING.test(s.status)).length, 0);
  expect("a long replay: the status while it runs", [...new Set(shown.map((s) => s.status))],
         ["Replaying the session, 2,002 lines."]);
  const read = shown.map((s) => WORDS.exec(s.words));
  expect("a long replay: its words", shown.filter((s, i) => !read[i] || read[i][2] !== "2,002").map((s) => s.words), []);
  const lines = read.map((r) => (r ? Number(r[1].replace(/,/g, "")) : -1));
  expect("a long replay: lines read, as many as the dialogue has read",
         shown.filter((s, i) => lines[i] !== s.lineEnds).map((s) => `${s.words} after ${s.lineEnds} lines`), []);
  expect("a long replay: lines read, from none to near all",
         [lines[0], lines[lines.length - 1] > 1000], [0, true]);
  expect("a long replay: the bar at the lines read, of all", shown.filter((s, i) => s.value !== lines[i] || s.max !== 2002)
    .map((s) => `${s.value} of ${s.max}: ${s.words}`), []);
  // Told from a second's half on: none in its first 400 ms.
  expect("a long replay: the time left, once it can be told",
         [read.some((r, i) => r && r[3] && shown[i].at - shown[0].at < 400), read.some((r) => r && r[3])], [false, true]);
  // The time left as the lines read so far, at the pace they came, tell it.
  expect("a long replay: the time left, at the pace so far", shown.filter((s, i) => {
    const told = read[i] && read[i][3] && /about (\d+) seconds? left/.exec(read[i][3]);
    if (!told) return false;
    // Rounded to a second, and a tenth for a loaded machine's lag in reading.
    const left = Math.max(1, ((s.at - shown[0].at) / lines[i]) * (2002 - lines[i]) / 1000);
    return Math.abs(Number(told[1]) - left) > 0.5 + 0.1 * left;
  }).map((s) => `${s.words} at ${(s.at - shown[0].at).toFixed(0)} ms`), []);
  const last = seen[seen.length - 1];
  expect("a long replay: at its end", [last.status, last.shown], ["The session has ended, with status 0.", false]);
  await page.close();
}

async function checkAPairTakenBack(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(recordProgress);
  await page.goto(url);
  await page.waitForFunction(() => /^Running/.test(document.getElementById("status").textContent));
  await page.click("#terminal");
  for (const line of ["3", "0 1", "1 2"]) {
    await page.waitForFunction(() => window.varnelPage.waitsForInput());
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  await page.waitForFunction(() => window.varnelPage.waitsForInput() && !document.getElementById("undo-pair").disabled);
  const typed = await page.evaluate(() => window.seen);
  expect("a session typed: no bar", typed.filter((s) => s.shown).length, 0);
  await Promise.all([page.waitForNavigation(), page.click("#undo-pair")]);
  await page.waitForFunction(() => window.varnelPage && window.varnelPage.waitsForInput() &&
                                   /taken back/.test(document.getElementById("status").textContent));
  const seen = await page.evaluate(() => window.seen);
  const statuses = [...new Set(seen.map((s) => s.status))];
  expect("a pair taken back: the replay said, then the pair and the prompt",
         [statuses.includes("Replaying the session, 2 lines: the prompt takes typing once the replay is over."),
          statuses[statuses.length - 1].replace(/ Running: type at the prompt\..*/, " Running: type at the prompt.")],
         [true, "Pair 1 2 taken back: the session has been replayed without it. Running: type at the prompt."]);
  expect("a pair taken back: the bar gone", seen[seen.length - 1].shown, false);
  await page.close();
}

// Runs in the page: window.printSeen gets { status, shown, words, value,
// max, at } at every change of the print's progress, window.printPainted
// the words shown every 20 ms.
function recordPrint() {
  window.printSeen = [];
  window.printPainted = [];
  let last = "";
  const state = () => ({
    status: document.getElementById("lesson-status").textContent,
    shown: !document.getElementById("handouts-progress").hidden,
    words: document.getElementById("handouts-words").textContent,
    value: document.getElementById("handouts-bar").value, max: document.getElementById("handouts-bar").max,
  });
  new MutationObserver(() => {
    const now = state();
    const text = JSON.stringify(now);
    if (text !== last) window.printSeen.push({ ...now, at: performance.now() });
    last = text;
  }).observe(document.getElementById("player"), { subtree: true, childList: true, characterData: true, attributes: true });
  window.printPainted = [];
  setInterval(() => { if (state().shown) window.printPainted.push(state().words); }, 20);
  window.printed = 0;
  window.print = () => { ++window.printed; };
}

const PAGES_MADE = /^(\d+) of (\d+) pages made(, about (\d+) seconds? left)?\.$/;

async function checkALongPrint(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(chain(150)));
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  await page.evaluate(() => Player.show(5));
  await page.evaluate(recordPrint);
  const before = await page.$eval("#player", (p) => p.dataset.step);
  // Pressed twice: the second press waits for the pages the first makes.
  const started = Date.now();
  await page.evaluate(() => {
    window.pressedAt = performance.now();
    document.getElementById("handouts-print").click();
    document.getElementById("handouts-print").click();
  });
  await page.waitForFunction(() => window.printed > 0);
  const took = Date.now() - started;
  const seen = await page.evaluate(() => window.printSeen);
  const pressedAt = await page.evaluate(() => window.pressedAt);
  // The search's 299 steps (the 149 pairs' are numbered apart).
  const steps = 299;
  const shown = seen.filter((s) => s.shown);
  const made = shown.map((s) => PAGES_MADE.exec(s.words));
  expect("a long print: its progress shown several times, painted", [shown.length >= 3,
         new Set(await page.evaluate(() => window.printPainted)).size >= 3], [true, true]);
  expect("a long print: the status while it is made", [...new Set(shown.map((s) => s.status))],
         [`Making ${steps} pages for print: the print opens once they are made.`]);
  expect("a long print: its words, and the bar at the pages made", shown.filter((s, i) => !made[i] ||
    made[i][2] !== String(steps) || Number(made[i][1]) !== s.value || s.max !== steps).map((s) => `${s.value}/${s.max}: ${s.words}`), []);
  const done = made.map((m) => (m ? Number(m[1]) : -1));
  expect("a long print: pages made, never fewer, never all", done.every((n, i) => n < steps && (i === 0 || n >= done[i - 1])),
         true);
  expect("a long print: the time left, told from half a second on, at the pace so far", [
    made.some((m, i) => m && m[4] && shown[i].at - pressedAt < 400),
    made.some((m) => m && m[4]),
    shown.filter((s, i) => {
      if (!made[i] || !made[i][4]) return false;
      const left = Math.max(1, ((s.at - pressedAt) / done[i]) * (steps - done[i]) / 1000);
      return Math.abs(Number(made[i][4]) - left) > 0.5 + 0.25 * left;
    }).length === 0], [false, true, true]);
  const after = await page.evaluate(() => ({
    printed: window.printed, status: document.getElementById("lesson-status").textContent,
    bar: !document.getElementById("handouts-progress").hidden, pages: document.querySelectorAll("#handouts .handout").length,
    step: document.getElementById("player").dataset.step,
  }));
  expect("a long print: printed once, every page, the bar gone, the player as it stood", after,
         { printed: 1, status: `Steps 1 to ${steps} sent to print: ${steps} pages.`, bar: false, pages: steps, step: before });
  await page.waitForFunction(() => window.printed > 1, { timeout: took + 2000 }).catch(() => {});
  expect("a long print pressed twice: printed once", await page.evaluate(() => window.printed), 1);
  await page.close();
}

// A print of a few steps of a small graph (two turns' worth) opens before
// any other task comes round, with no bar.
async function checkAShortPrint(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(Buffer.from("6\n0 1\n1 2\n2 3\n3 4\n4 5\n-1 -1\n0\n")));
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  await page.evaluate(recordPrint);
  const atOnce = await page.evaluate(() => new Promise((resolve) => {
    setTimeout(() => resolve([window.printed, window.printSeen.some((s) => s.shown),
                              document.querySelectorAll("#handouts .handout").length,
                              Number(document.getElementById("handouts-to").value)]), 0);
    document.getElementById("handouts-print").click();
  }));
  expect("a print of every step of a small graph: printed at once, no bar, more than a turn's steps",
         [atOnce[0], atOnce[1], atOnce[2] === atOnce[3], atOnce[2] > 8], [1, false, true, true]);
  await page.close();
}

// The terminal's text, a row wrapped onto the next joined to it.
const terminalText = (page) => page.evaluate(() => {
  const buffer = window.varnelPage.terminal.buffer.active;
  const lines = [];
  for (let i = 0; i < buffer.length; ++i) {
    const row = buffer.getLine(i);
    if (row.isWrapped && lines.length > 0) lines[lines.length - 1] += row.translateToString(true);
    else lines.push(row.translateToString(true));
  }
  return lines.join("\n").trimEnd();
});

// A session saved with CR LF or CR line ends replays as one with LF does:
// the same lines in the terminal, no ^M, each line counted, and the
// dialogue, which takes CR as a blank, writes the same bytes; a CR LF split
// between two reads is one line end.
async function checkLineEnds(browser, url) {
  // The first line as long as a read less its CR, so that a CR LF there
  // is split between two reads.
  const lines = [" ".repeat(65534) + "3", "0 1", "1 2", "-1", "0", "2"];
  const seenWith = {};
  for (const [name, end] of [["LF", "\n"], ["CR LF", "\r\n"], ["CR", "\r"]]) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(recordProgress);
    await page.goto(url + replayFragment(Buffer.from(lines.map((l) => l + end).join(""))));
    const { status, transcript } = await endOfSession(page);
    await page.waitForFunction(() => /status 0/.test(document.getElementById("status").textContent));
    const statuses = (await page.evaluate(() => window.seen)).map((s) => s.status);
    seenWith[name] = { status, transcript: transcript.toString("latin1"), text: await terminalText(page),
                       replaying: statuses.includes("Replaying the session, 6 lines.") };
    await page.close();
  }
  expect("line ends: the LF session's replay said, ^M nowhere",
         [seenWith.LF.replaying, seenWith.LF.text.includes("0 1\n") && !/\^M/.test(seenWith.LF.text)], [true, true]);
  for (const name of ["CR LF", "CR"]) expect(`line ends: ${name} replays as LF does`, seenWith[name], seenWith.LF);
}

runPageTest(site, failures, async (browser, server) => {
  await checkLineEnds(browser, server.url);
  await checkALongReplay(browser, server.url);
  await checkAPairTakenBack(browser, server.url);
  await checkALongPrint(browser, server.url);
  await checkAShortPrint(browser, server.url);
  console.log("sessions with each line end, a long replay's progress, a pair taken back and a long print's progress");
});
