// The sessions the whole graph's searches are tested on, a table and random
// ones, and what the tests of those searches share: a session's bytes, its
// stored edges, NetworkX's reading of it (labeled_edges.py --whole), a page
// opened at one of the searches, and the exercise answered on it.
"use strict";

const path = require("path");
const { execFileSync } = require("child_process");
const { replayFragment, endOfSession } = require("./PageServer.cjs");
const { readWholeGraph } = require("./TraceReading.cjs");

const { generator } = require("./SeededNumbers.cjs");

// Sparse, so that many graphs fall in parts; some with no cycle at all
// (every edge from a lower id to a higher), refused pairs mixed in.
function randomSession(seed) {
  const below = generator(seed);
  const n = 1 + below(16);
  const acyclic = seed % 2 === 0;
  const pairs = [];
  const count = below((acyclic ? 2 : 3) * n + 1);
  for (let i = 0; i < count; ++i) {
    const a = below(n), b = below(n);
    if (below(10) === 0) pairs.push([a, a]);
    else if (acyclic) pairs.push(a < b ? [a, b] : [b, a]);
    else pairs.push([a, b]);
  }
  return { name: `random session ${seed}`, n, pairs, root: below(n) };
}

const table = [
  // 0 -> 1 -> 2 -> 0 and 3 -> 1: two trees, a back edge and a cross edge
  // between the trees.
  { name: "a cycle and a tree beside it", n: 4, pairs: [[0, 1], [1, 2], [2, 0], [3, 1]], root: 3 },
  // A DAG in two parts, searched from its last vertex.
  { name: "a DAG in parts", n: 6, pairs: [[0, 2], [1, 2], [2, 3], [0, 3], [4, 5]], root: 5 },
  { name: "no edges", n: 3, pairs: [], root: 1 },
  // Back, forward and cross edges in one tree, a second cycle in another.
  { name: "two cycles in two trees", n: 7, pairs: [[0, 1], [1, 3], [3, 0], [0, 2], [2, 1], [0, 3], [4, 5], [5, 6], [6, 4]],
    root: 0 },
  // A tree whose root has a higher id than vertices it reaches.
  { name: "roots by id, not by reach", n: 5, pairs: [[3, 0], [3, 1], [1, 4], [2, 4]], root: 2 },
  // Two cycles joined one way, 0 -> 1 -> 2 -> 0 on to 3 -> 4 -> 5 -> 3, and
  // a vertex 6 on a cycle of its own with 5 (5 -> 6 -> 5), refused pairs
  // between: parts {0, 1, 2} and {3, 4, 5, 6}, the second reached from the
  // first in both searches.
  { name: "parts joined one way", n: 7,
    pairs: [[0, 1], [1, 2], [2, 0], [2, 3], [3, 4], [4, 5], [5, 3], [5, 6], [6, 5], [6, 6], [0, 1], [9, 1]], root: 4 },
];

const sessions = (randomCount) => [...table, ...Array.from({ length: randomCount }, (_, i) => randomSession(i + 1))];

const bytesOf = ({ n, pairs, root }) =>
  Buffer.from([String(n), ...pairs.map(([a, b]) => `${a} ${b}`), "-1 -1", String(root), String(root)].join("\n") + "\n");

// The stored edges: the pairs in range, no self-loop, the first of each repeat.
function storedEdges({ n, pairs }) {
  const seen = new Set();
  return pairs.filter(([a, b]) => {
    const key = `${a} ${b}`;
    if (a === b || a < 0 || b < 0 || a >= n || b >= n || seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

function networkx(python, session) {
  const { n, pairs } = session;
  const input = `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;
  return JSON.parse(execFileSync(python, [path.join(__dirname, "labeled_edges.py"), "--whole"], { input }).toString());
}

// The page, at its end, with the search named ("whole" or "parts") played.
async function openSearch(browser, url, bytes, search, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000 });
  await page.goto(url + replayFragment(bytes) + `&search=${search}` + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

// "What comes next?" on a forest's search: a question before every step
// but the first and the trees' roots (each the next vertex in rootOrder,
// which the lists do not decide), each answered right by what the step
// shows.
async function checkExercise(browser, url, session, { search, rootOrder, expect, failures }) {
  const page = await openSearch(browser, url, bytesOf(session), search, "&exercise=1");
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  const lines = await page.$$eval("#player-trace li", (items) => items.map((li) => li.textContent));
  const steps = readWholeGraph(session.n, lines, failures, rootOrder);
  const asked = steps.map((read, k) => k).filter((k) => k > 0 && !steps[k].root);
  const question = () => page.$eval("#exercise-question", (p) => p.textContent);
  const what = `${session.name}, the exercise on the ${search} search`;
  expect(`${what}: its questions`, /^Question 1 of (\d+)\./.exec(await question())?.[1], String(asked.length));
  for (const [i, k] of asked.entries()) {
    const read = steps[k];
    const label = read.line === "finish" ? `Back to ${read.back}` : String(read.vertex);
    await page.evaluate((text) => [...document.querySelectorAll("#exercise-choices button")]
      .find((b) => !b.hidden && b.textContent === text).click(), label);
    expect(`${what}: question ${i + 1}, ${label}`,
           (await page.$eval("#exercise-verdict", (p) => p.textContent)).startsWith("Right"), true);
  }
  expect(`${what}: errors`, errors, []);
  await page.close();
}

module.exports = { table, sessions, bytesOf, storedEdges, networkx, openSearch, checkExercise };
