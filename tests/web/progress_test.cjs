// A replay's progress:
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
// takes typing. A session typed never shows the bar.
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
// them), every 20 ms.
function recordProgress() {
  window.seen = [];
  window.painted = [];
  setInterval(() => {
    const box = document.getElementById("replay-progress");
    if (box && !box.hidden) window.painted.push(document.getElementById("replay-words").textContent);
  }, 20);
  let last = "";
  const record = () => {
    const status = document.getElementById("status");
    const box = document.getElementById("replay-progress");
    if (!status || !box) return;
    const bar = document.getElementById("replay-bar");
    const now = { status: status.textContent, shown: !box.hidden, words: document.getElementById("replay-words").textContent,
                  value: bar.value, max: bar.max };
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

runPageTest(site, failures, async (browser, server) => {
  await checkALongReplay(browser, server.url);
  await checkAPairTakenBack(browser, server.url);
  console.log("a long replay's progress and a pair taken back");
});
