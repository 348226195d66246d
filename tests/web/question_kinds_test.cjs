// The exercise's questions of every kind, in the page:
//
//     node question_kinds_test.cjs SITE EXAMPLE_INPUT PYTHON
//
// The gallery's sessions, the example and a session of 12 vertices, each
// searched depth-first and breadth-first from its root and depth-first over
// the whole graph, opened from a link that asks for every kind: every
// question answered through the page's buttons or its field (some by the
// keyboard), right or wrong on a pattern. The right answer comes from the
// search's trace lines, which the page lists (the next step, as the line
// after the one held names it; the stack or the queue, as an independent
// reading of the lines gives it) and from NetworkX (an edge's kind, a
// time, a distance, the cycle or the order at the end); a right answer must
// be called right, a wrong one wrong with the right answer named in its
// reason. Each answer is told to a listener as given, and the end with them
// all. Then the link: the kinds and the count it names chosen, Share
// giving them back, vertices clicked in the drawing typed into the field,
// and the count and kinds changed and asked again; and an exercise started
// away from the search's start begins at its start. Each question is headed
// by what it asks; chosen together, the questions stand at a step each,
// and a count past the search's room is met as far as it goes, and said.
"use strict";

const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");
const { readDepthFirst, readBreadthFirst, readWholeGraph } = require("./TraceReading.cjs");

const [site, exampleInput, python] = process.argv.slice(2);
const failures = [];
const kindsAnswered = new Map();

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const EVERY_KIND = "next,edge-kind,time,waiting,distance,order";
const twelve = ["12", "0 1", "0 2", "1 3", "1 4", "2 5", "3 6", "4 6", "5 7", "6 8", "7 8", "8 9",
                "9 10", "10 11", "11 4", "2 9", "5 0", "-1 -1", "0", "11"];

// A session's graph and root, as the dialogue reads its lines.
function graphOf(lines) {
  const n = Number(lines[0]);
  const pairs = [];
  let i = 1;
  for (; i < lines.length; ++i) {
    const [a, b] = lines[i].trim().split(/\s+/).map(Number);
    if (a < 0 || b < 0) break;
    pairs.push([a, b]);
  }
  return { n, pairs, root: Number(lines[i + 1]) };
}

function networkx({ n, pairs, root }) {
  const input = `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;
  const script = path.join(__dirname, "labeled_edges.py");
  const byRoot = execFileSync(python, [script], { input }).toString().trim().split("\n").map(JSON.parse)
    .find((r) => r.root === root);
  return { depth: byRoot.dfs, breadth: byRoot.bfs, whole: JSON.parse(execFileSync(python, [script, "--whole"], { input }).toString()).dfs };
}

async function open(browser, url, bytes, suffix) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000 });
  await page.goto(url + replayFragment(bytes) + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  await page.evaluate(() => {
    window.answered = [];
    window.finished = null;
    Module.varnel.exercise.events.addEventListener("answered", (e) => window.answered.push(e.detail));
    Module.varnel.exercise.events.addEventListener("finished", (e) => { window.finished = e.detail; });
  });
  return page;
}

const seen = (page) => page.evaluate(() => {
  const text = (id) => document.getElementById(id).textContent;
  return {
    question: text("exercise-question"), verdict: text("exercise-verdict"), score: text("exercise-score"),
    heading: text("exercise-title"),
    room: document.getElementById("exercise-room")?.hidden === false ? text("exercise-room") : null,
    choices: [...document.querySelectorAll("#exercise-choices button")].map((b) => b.textContent),
    typed: !document.getElementById("exercise-typed").hidden,
    over: document.getElementById("exercise-choices").hidden && document.getElementById("exercise-typed").hidden,
    step: Number(document.getElementById("player").dataset.step),
  };
});

// The right answer to the question standing, and the words a wrong
// answer's reason must hold: from the trace line of the step asked about,
// the reading of the lines up to it, and NetworkX.
function expected(prompt, line, reading, oracle, search) {
  let found;
  if ((found = /What kind of edge is (\d+) → (\d+)\?$/.exec(prompt))) {
    const kind = oracle.kinds.find(([a, b]) => a === Number(found[1]) && b === Number(found[2]))[2];
    const label = { tree: "Tree edge", back: "Back edge", forward: "Forward edge", cross: "Cross edge",
                    "to queued": "To a vertex in the queue", "to done": "To a vertex done" }[kind];
    return { kind: "edge-kind", label, named: `: ${kind === "to queued" ? "an edge to a vertex in the queue" : kind === "to done" ? "an edge to a vertex done" : `a ${kind} edge`}.` };
  }
  if (/ time\?$/.test(prompt)) {
    const v = /^Next, (\d+) is done\./.exec(prompt)?.[1] ?? /^Next the search (?:reaches|starts at) (\d+)/.exec(prompt)[1];
    const time = /finish time\?$/.test(prompt) ? oracle.finished[v] : oracle.discovered[v];
    return { kind: "time", typed: String(time), named: `is at ${time}.` };
  }
  if ((found = /^Next the search reaches (\d+)\. What is its distance/.exec(prompt))) {
    const d = oracle.distance[found[1]];
    return { kind: "distance", typed: String(d), named: `one edge more: ${d}.` };
  }
  if (/^What does the (stack|queue) hold after the next step\?/.test(prompt)) {
    const after = reading.state.waiting;
    return { kind: "waiting", typed: after.length ? after.join(" ") : "empty",
             named: `so it holds ${after.length ? after.join(" ") : "nothing"}.` };
  }
  if (/^The search of the whole graph ends at the next step/.test(prompt)) {
    const back = oracle.kinds.find(([, , kind]) => kind === "back");
    if (!back) {
      const order = oracle.finishOrder.slice().reverse().join(" ");
      return { kind: "order", typed: order, named: `, ${order}, are a topological order.` };
    }
    const parent = new Map(oracle.kinds.filter(([, , kind]) => kind === "tree").map(([a, b]) => [b, a]));
    const cycle = [back[1]];
    for (let v = back[0]; v !== back[1]; v = parent.get(v)) cycle.splice(1, 0, v);
    cycle.push(back[1]);
    return { kind: "order", typed: cycle.join(" "), named: `closes the cycle ${cycle.join(" → ")}` };
  }
  // Where the search goes next, as the step's line names it.
  if ((found = /^getAdjVertices\(\) find vertices adjacent to (\d+):/.exec(line)) && search !== "breadth") {
    return { kind: "next", label: found[1], named: `so the search goes to ${found[1]}.` };
  }
  if ((found = /^dfs\(\) setting fromVertex for \d+ to (\d+)$/.exec(line))) {
    return { kind: "next", label: `Back to ${found[1]}`, named: `the search goes back to ${found[1]}.` };
  }
  if ((found = /^Dequeue {2}(\d+)$/.exec(line))) {
    return { kind: "next", label: `Take ${found[1]} from the queue`, named: `the queue's front is ${found[1]}` };
  }
  if ((found = /^bfs\(\): Distance to (\d+) = \d+$/.exec(line))) {
    return { kind: "next", label: `Reach ${found[1]}`, named: `so the search reaches ${found[1]}` };
  }
  throw new Error(`no answer known to "${prompt}" at "${line}"`);
}

// The heading of a question of the kind: what it asks, in a few words.
function headingOf(kind, prompt, search) {
  return {
    next: "What comes next?", "edge-kind": "What kind of edge?", distance: "How far from the root?",
    time: /finish time\?$/.test(prompt) ? "When is it done?" : "When is it reached?",
    waiting: search === "breadth" ? "What does the queue hold?" : "What does the stack hold?",
    order: "A topological order, or a cycle?",
  }[kind];
}

async function give(page, question, text, byKeys) {
  if (question.typed) {
    if (byKeys) {
      await page.$eval("#exercise-answer", (f) => { f.value = ""; f.focus(); });
      await page.keyboard.type(text);
      await page.keyboard.press("Enter");
    } else {
      await page.$eval("#exercise-answer", (f, t) => { f.value = t; f.form.requestSubmit(); }, text);
    }
    return;
  }
  const clicked = await page.$$eval("#exercise-choices button", (buttons, label) => {
    const button = buttons.find((b) => b.textContent === label);
    if (button) { button.focus(); button.click(); }
    return Boolean(button);
  }, text);
  if (!clicked) throw new Error(`no choice ${text}`);
}

const READERS = { depth: readDepthFirst, breadth: readBreadthFirst, whole: readWholeGraph };

async function checkEveryKind(browser, url, name, lines, search) {
  const graph = graphOf(lines);
  const oracle = networkx(graph)[search];
  const tail = `${search === "depth" ? "" : `&search=${search}`}&exercise=1&kinds=${EVERY_KIND}`;
  const page = await open(browser, url, Buffer.from(lines.join("\n") + "\n"), tail);
  const trace = await page.$$eval("#player-trace li", (items) => items.map((l) => [Number(l.dataset.step), l.textContent]));
  const pairs = trace[0][0] - 1;
  const readings = READERS[search](graph.n, trace.map(([, t]) => t), failures);
  const first = await seen(page);
  const counted = /^Question 1 of (\d+)\./.exec(first.question);
  if (!counted) {
    failures.push(`${name}: no question asked: "${first.question}"`);
    return page.close();
  }
  const count = Number(counted[1]);
  const given = [];
  const steps = [];
  let rights = 0;
  for (let i = 0; i < count; ++i) {
    const before = await seen(page);
    const where = `${name}, question ${i + 1}`;
    const prompt = before.question.replace(/^Question \d+ of \d+\. /, "");
    // The step asked about: the one after the step held.
    const k = before.step - pairs;
    const answer = expected(prompt, trace[k][1], readings[k], oracle, search);
    kindsAnswered.set(answer.kind, (kindsAnswered.get(answer.kind) || 0) + 1);
    expect(`${where}: headed by what it asks`, before.heading, headingOf(answer.kind, prompt, search));
    const held = before.step - pairs;
    if (i > 0) expect(`${where}: a step of its own, after the one before's`, held > steps[i - 1], true);
    steps.push(held);
    expect(`${where}: answered by typing or by choosing`, before.typed, answer.typed !== undefined);
    // The order the finish times give, and the cycle, stand in the row by
    // finish time: hidden while the end's question stands.
    const foundShown = () => page.$eval("#player-found", (e) => e.getClientRects().length > 0);
    if (answer.kind === "order") expect(`${where}: the row by finish time hidden`, await foundShown(), false);
    const right = i % 3 !== 1;
    const text = right ? answer.typed ?? answer.label
      : answer.typed !== undefined ? "99" : before.choices.find((c) => c !== answer.label);
    await give(page, before, text, i % 5 === 0);
    const after = await seen(page);
    if (right) {
      ++rights;
      expect(`${where}: ${text}, right`, after.verdict.startsWith("Right: "), true);
    } else {
      expect(`${where}: ${text}, wrong, and why`, [after.verdict.startsWith("Not "), after.verdict.includes(answer.named)],
             [true, true]);
      if (!after.verdict.includes(answer.named)) failures.push(`  ${after.verdict} / ${answer.named}`);
    }
    given.push({ kind: answer.kind, step: k + 1, prompt, given: text, right });
    if (answer.kind === "order") expect(`${where}: answered, the row by finish time shown`, await foundShown(), true);
  }
  const end = await seen(page);
  expect(`${name}: the end`, [end.over, end.score, end.heading], [true, `${rights} of ${count} right.`, "The exercise is over"]);
  const told = await page.evaluate(() => ({ answered: window.answered, finished: window.finished }));
  expect(`${name}: each answer told`, told.answered.map(({ kind, step, prompt, given, right, firstTry }) =>
    ({ kind, step, prompt, given, right, firstTry })), given.map((g) => ({ ...g, firstTry: true })));
  expect(`${name}: the end told`, told.finished && [told.finished.right, told.finished.count, told.finished.answers.length],
         [rights, count, count]);
  await page.close();
}

// The kinds and the count from the link, given back by Share, changed and
// asked again.
async function checkLinkCarries(browser, url, bytes) {
  const page = await open(browser, url, bytes, "&exercise=1&kinds=time,waiting&questions=3");
  const chosen = () => page.evaluate(() => ({
    kinds: [...document.querySelectorAll("input[name=exercise-kind]")].filter((b) => b.checked).map((b) => b.value),
    count: document.getElementById("exercise-count").value,
    question: document.getElementById("exercise-question").textContent,
  }));
  const share = async () => {
    await page.$eval("#share", (b) => { b.focus(); b.click(); });
    const link = await page.$eval("#share-link", (f) => f.value);
    return link.slice(link.indexOf("&"));
  };
  const opened = await chosen();
  expect("the link's kinds and count", [opened.kinds, opened.count, opened.question.slice(0, 17)],
         [["time", "waiting"], "3", "Question 1 of 3. "]);
  expect("Share gives them back", await share(), "&exercise=1&kinds=time,waiting&questions=3");
  // Vertices clicked in the drawing, asked a typed question: their ids in
  // the field, in turn.
  const click = (v) => page.$eval(`#player-drawing g.v[data-v="${v}"]`, (g) =>
    g.dispatchEvent(new MouseEvent("click", { bubbles: true })));
  await click(3);
  await click(5);
  expect("vertices clicked in the drawing: their ids typed",
         await page.$eval("#exercise-answer", (f) => [f.value, document.activeElement === f]), ["3 5", true]);
  await page.$eval("#exercise-choose", (d) => { d.open = true; });
  await page.click("#exercise-kind-waiting");
  await page.click("#exercise-kind-edge-kind");
  await page.$eval("#exercise-count", (f) => { f.value = ""; });
  await page.type("#exercise-count", "2");
  await page.click("#exercise-again");
  const again = await chosen();
  const kinds = await page.evaluate(async () => {
    const answers = [];
    while (!document.getElementById("exercise-choices").hidden || !document.getElementById("exercise-typed").hidden) {
      const typed = !document.getElementById("exercise-typed").hidden;
      if (typed) {
        document.getElementById("exercise-answer").value = "1";
        document.getElementById("exercise-typed").requestSubmit();
      } else {
        document.querySelector("#exercise-choices button").click();
      }
    }
    return window.answered.map((a) => a.kind);
  });
  expect("the kinds and count changed, asked again", [again.kinds, again.question.slice(0, 17), kinds.sort()],
         [["edge-kind", "time"], "Question 1 of 2. ", ["edge-kind", "time"]]);
  expect("Share gives the new choice", await share(), "&exercise=1&kinds=edge-kind,time&questions=2");
  // One kind but the next step's.
  await page.click("#exercise-kind-edge-kind");
  expect("one kind, not the next step's, in the link", await share(), "&exercise=1&kinds=time&questions=2");
  await page.click("#exercise-kind-edge-kind");
  // Only the next step, and every question: nothing added to the link.
  await page.click("#exercise-kind-edge-kind");
  await page.click("#exercise-kind-time");
  await page.click("#exercise-kind-next");
  await page.$eval("#exercise-count", (f) => { f.value = ""; });
  expect("the default choice: nothing in the link but the exercise", await share(), "&exercise=1");
  await page.close();
}

// Kinds and a count from the link: that many questions, each at a step of
// its own; more than the search has room for: as many as it has, and said
// so, on the panel and to the live region; as many as it has: nothing said.
async function checkChosenTogether(browser, url, twelveBytes, exampleBytes) {
  const run = async (bytes, tail) => {
    const page = await open(browser, url, bytes, tail);
    const first = await seen(page);
    const live = await page.$eval("#exercise-live", (p) => p.textContent);
    const steps = [];
    while (!(await seen(page)).over) {
      steps.push((await seen(page)).step);
      await page.evaluate(() => {
        if (!document.getElementById("exercise-typed").hidden) {
          document.getElementById("exercise-answer").value = "1";
          document.getElementById("exercise-typed").requestSubmit();
        } else {
          document.querySelector("#exercise-choices button").click();
        }
      });
    }
    const kinds = await page.evaluate(() => window.answered.map((a) => a.kind));
    await page.close();
    return { first, live, steps, kinds, count: Number(/^Question 1 of (\d+)\./.exec(first.question)?.[1]) };
  };
  const six = await run(twelveBytes, "&exercise=1&kinds=next,edge-kind&questions=6");
  expect("next and edge-kind, 6 asked for: how many, each at a step of its own, both kinds, nothing said",
         [six.count, six.steps.length, six.steps.every((k, i) => i === 0 || k > six.steps[i - 1]),
          [...new Set(six.kinds)].sort(), six.first.room], [6, 6, true, ["edge-kind", "next"], null]);
  const many = await run(exampleBytes, "&exercise=1&kinds=next,edge-kind,time,waiting&questions=50");
  const said = `50 questions asked for: this search has room for ${many.count}, one a step, none right after one that tells its answer.`;
  expect("50 asked for of the example: as many as it has room for, and said so",
         [many.count < 50, many.steps.length, many.steps.every((k, i) => i === 0 || k > many.steps[i - 1]), many.first.room,
          many.live.includes(said)], [true, many.count, true, said, true]);
  const exact = await run(exampleBytes, `&exercise=1&kinds=next,edge-kind,time,waiting&questions=${many.count}`);
  expect("as many asked for as the example has room for: nothing said", [exact.count, exact.first.room], [many.count, null]);
}

// Started from a step away from the search's start, the exercise begins at
// the search's start.
async function checkStartedAway(browser, url, bytes) {
  const page = await open(browser, url, bytes, "&at=5");
  const at = await seen(page);
  await page.click("#exercise-start");
  const started = await seen(page);
  const pairs = await page.$eval("#player-trace li", (l) => Number(l.dataset.step) - 1);
  expect("started at a step away from the search's start: held at the search's first step",
         [at.step - pairs, started.step - pairs, started.question.startsWith("Question 1 of ")], [5, 1, true]);
  await page.close();
  // A kind that no step of the search asks: said so.
  const none = await open(browser, url, bytes, "&exercise=1&kinds=order");
  expect("the order asked of a search from one root", (await seen(none)).question.startsWith(
    "No question of the kinds chosen belongs to this search"), true);
  await none.close();
}

runPageTest(site, failures, async (browser, server) => {
  const page = await browser.newPage();
  await page.goto(server.url);
  const sessions = await page.evaluate(async () =>
    (await import("./lesson/gallery.js")).SESSIONS.map((s) => [s.title, s.lines]));
  await page.close();
  const example = fs.readFileSync(exampleInput).toString("latin1").split("\n").filter((l) => l !== "");
  sessions.push(["the example", example], ["twelve vertices", twelve]);
  for (const [name, lines] of sessions) {
    for (const search of ["depth", "breadth", "whole"]) {
      await checkEveryKind(browser, server.url, `${name}, ${search}`, lines, search);
    }
  }
  expect("every kind answered", [...kindsAnswered.keys()].sort(),
         ["distance", "edge-kind", "next", "order", "time", "waiting"]);
  await checkLinkCarries(browser, server.url, Buffer.from(twelve.join("\n") + "\n"));
  await checkStartedAway(browser, server.url, Buffer.from(twelve.join("\n") + "\n"));
  await checkChosenTogether(browser, server.url, Buffer.from(twelve.join("\n") + "\n"), Buffer.from(example.join("\n") + "\n"));
  console.log(`every kind of question, ${sessions.length} sessions searched three ways: ` +
              [...kindsAnswered].map(([kind, n]) => `${n} ${kind}`).join(", "));
}, { shown: 40 });
