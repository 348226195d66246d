// The player's pseudocode, in headless Chromium:
//
//     node pseudocode_test.cjs SITE
//
// For a table of sessions, each of the four searches: at every step of the
// search exactly one pseudocode line is lit (a class and aria-current), the
// one that the step's trace line, read on its own, belongs to; at a pair's
// step none is.
"use strict";

const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const session = (lines) => Buffer.from(lines.join("\n") + "\n");
// A branching graph with back, forward and cross edges and a vertex
// unreached from the root; a chain; a vertex with no edge at all.
const SESSIONS = [
  ["branching", session(["6", "0 1", "0 2", "1 3", "3 0", "0 3", "2 3", "4 2", "-1 -1", "0", "3", "5"])],
  ["chain", session(["3", "0 1", "1 2", "-1 -1", "0", "2", "1"])],
  ["alone", session(["1", "-1 -1", "0", "0", "0"])],
];

// The pseudocode line a trace line belongs to, by the words it starts
// with; a depth-first search's list taken at "for each w", a breadth-first
// one's likewise.
const LINE_OF = [
  [/^getAdjVertices\(\) /, /^\s*for each w in getAdjVertices\(v\):$/],
  [/^dfs\(\) setting fromVertex /, /fromVertex\[w\] = v\s+\(the parent\)$/],
  [/^Enqueue /, /^\s*enqueue root/],
  [/^Dequeue {2}/, /^\s*v = dequeue$/],
  [/^bfs\(\): Distance to /, /^\s*distanceTo\[w\] = distanceTo\[v\] \+ 1$/],
];

function expectedLine(trace, code) {
  const found = LINE_OF.find(([line]) => line.test(trace));
  if (!found) return `no pseudocode for "${trace}"`;
  const lines = code.filter((words) => found[1].test(words));
  return lines.length === 1 ? lines[0] : `${lines.length} lines for "${trace}"`;
}

async function checkSearch(browser, url, name, bytes, search) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url + replayFragment(bytes) + `&search=${search}`);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  const count = await page.evaluate(() => Module.varnel.player.steps().length);
  const code = await page.$$eval("#player-pseudocode-lines li", (items) => items.map((li) => li.textContent));
  if (search !== "breadth") {
    const outer = { depth: 0, whole: 1, parts: 1 }[search];
    expect(`${name}, ${search}: the outer loop over the roots`, code.filter((l) => /^for each vertex r/.test(l)).length, outer);
  }
  let searchSteps = 0;
  for (let i = 0; i < count; ++i) {
    const seen = await page.evaluate((index) => {
      Module.varnel.player.show(index);
      const lit = (selector) => Array.from(document.querySelectorAll(selector), (li) => li.textContent);
      return {
        trace: (document.querySelector("#player-trace li.current") || {}).textContent || null,
        byClass: lit("#player-pseudocode-lines li.current"),
        byAria: lit('#player-pseudocode-lines li[aria-current="step"]'),
        anyAria: document.querySelectorAll('#player-pseudocode [aria-current]').length,
      };
    }, i);
    const at = `${name}, ${search}, step ${i + 1} (${seen.trace})`;
    if (seen.trace === null) {
      expect(`${at}: a pair's step lights no line`, [seen.byClass, seen.anyAria], [[], 0]);
      continue;
    }
    ++searchSteps;
    const wanted = expectedLine(seen.trace, code);
    expect(`${at}: the lit line`, seen.byClass, [wanted]);
    expect(`${at}: the line marked current for a reader`, [seen.byAria, seen.anyAria], [[wanted], 1]);
  }
  if (searchSteps === 0) failures.push(`${name}, ${search}: no search step seen`);
  // Shown, the panel scrolls to its lit line, the search's last.
  await page.click('.player-panels [data-panel="pseudocode"]');
  const shown = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
    const item = document.querySelector("#player-pseudocode-lines li.current");
    if (!item || item.getClientRects().length === 0) return resolve("not shown");
    const box = document.getElementById("player-pseudocode").getBoundingClientRect(), r = item.getBoundingClientRect();
    // Within a pixel: Firefox scrolls by whole pixels.
    resolve(r.top >= box.top - 1 && r.bottom <= box.bottom + 1 ? "inside" : `outside: line ${r.top}-${r.bottom}, box ${box.top}-${box.bottom}`);
  }))));
  expect(`${name}, ${search}: the lit line shown in the panel`, shown, "inside");
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  for (const [name, bytes] of SESSIONS) {
    for (const search of ["depth", "breadth", "whole", "parts"]) await checkSearch(browser, server.url, name, bytes, search);
  }
});
