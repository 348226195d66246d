// The player's model of a search, in Node, against the program itself:
//
//     node steps_test.mjs SEARCH_PROBE PYTHON LABELED_EDGES_PY
//
// For random graphs of the oracle's kind and a few made to order, every
// search from every root: search_probe's events, each non-tree edge with
// the library's kind of it, go into the model, and at every step the stack
// or the queue, each vertex's state, its discovery and finish times, the
// program's fromVertex array, each vertex's distance and the kinds of the
// edges walked so far must be what an independent reading
// of the search's trace lines up to that line gives (the lines themselves
// naming the step's vertex), and the kinds and times, at the end, what
// NetworkX's dfs_labeled_edges and bfs_labeled_edges give.
//
// The exercise on the same searches (web/exercise/next_step_quiz.js): it must ask
// about every step that reaches a vertex, goes back or takes one from the
// queue; at each, the answer it calls right must be what that step shows,
// and, over the search, the order of NetworkX's walk; every wrong choice's
// reason must name what decides, as the graph's lists (its pairs, in the
// order entered) and the trace's reading before the step give it: the
// list's next cell, the cells skipped and why, the vertex already reached,
// the queue's front.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { SearchSteps, LINE, EDGE_NAMES } from "../../web/player/search_steps.js";
import { NextStepQuiz, judge } from "../../web/exercise/next_step_quiz.js";

const { readDepthFirst, readBreadthFirst, NOT_REACHED, WAITING, DONE } =
  createRequire(import.meta.url)("./TraceReading.cjs");
const LINE_NAMES = Object.fromEntries(Object.entries(LINE).map(([name, code]) => [code, name]));

const [probe, python, labeledEdges] = process.argv.slice(2);
const failures = [];
let checks = 0;

function expect(what, actual, expected) {
  ++checks;
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// ---- Graphs.

const { generator } = createRequire(import.meta.url)("./SeededNumbers.cjs");

// Self-loops, repeats and ids out of range mixed in, as the oracle's.
function randomPairs(seed) {
  const below = generator(seed);
  const n = 1 + below(12);
  const pairs = [];
  const count = below(3 * n + 1);
  for (let i = 0; i < count; ++i) {
    const kind = below(100), a = below(n);
    if (kind < 10) pairs.push([a, a]);
    else if (kind < 20 && pairs.length) pairs.push(pairs[below(pairs.length)]);
    else if (kind < 25) pairs.push([a, n + below(3)]);
    else pairs.push([a, below(n)]);
  }
  return { name: `random graph ${seed}`, n, pairs };
}

const graphs = [
  // From 0: 0 -> 1 -> 2 -> 0 back, 0 -> 2 forward, 3 -> 1 cross from 3.
  { name: "back, forward and cross edges", n: 4, pairs: [[0, 1], [1, 2], [2, 0], [0, 2], [3, 1], [3, 2]] },
  { name: "the example", n: 3, pairs: [[0, 1], [1, 2]] },
  { name: "one vertex", n: 1, pairs: [] },
  { name: "a diamond with a tail", n: 6, pairs: [[0, 1], [0, 2], [1, 3], [2, 3], [3, 4], [4, 1], [5, 0], [2, 5]] },
  // Past 16 vertices: 1 -> 0 and 0 -> 16, two edges that one number made
  // carelessly of their ends (16 a + b) would not tell apart.
  { name: "edges told apart past 16 vertices", n: 17, pairs: [[0, 1], [1, 0], [0, 16]] },
];
for (let seed = 1; seed <= 60; ++seed) graphs.push(randomPairs(seed));

// ---- The program's events and trace, and NetworkX's reading.

const inputOf = ({ n, pairs }) => `${n} ${pairs.length} ${pairs.flat().join(" ")}\n`;

// Each search's lines, by "dfs ROOT" or "bfs ROOT".
function blocks(text) {
  const found = new Map();
  let lines = null;
  for (const line of text.split("\n")) {
    const head = /^(dfs|bfs) (\d+)$/.exec(line);
    if (head) found.set(line, (lines = []));
    else if (lines && line !== "" && !line.startsWith("= ")) lines.push(line);
  }
  return found;
}

function modelOf(n, breadthFirst, eventLines) {
  const steps = new SearchSteps(n);
  for (const line of eventLines) {
    const [type, a, b] = line.split(" ");
    steps.event(type, Number(a), type === "start" ? (breadthFirst ? 1 : 0) : b === undefined ? -1 : Number(b));
  }
  steps.end();
  return steps;
}

// ---- The checks.

function checkSearch(name, n, model, readings, oracle, breadthFirst) {
  expect(`${name}: steps`, model.count, readings.length);
  readings.forEach((read, i) => {
    if (i >= model.count) return;
    const at = model.snapshot(i);
    const where = `${name}, step ${i + 1}`;
    expect(`${where}: the line`, [LINE_NAMES[at.line], at.vertex], [read.line, read.vertex]);
    expect(`${where}: the vertices`, at.vertices, read.state.vertices);
    expect(`${where}: the ${breadthFirst ? "queue" : "stack"}`, at.waiting, read.state.waiting);
    expect(`${where}: the edges' kinds`, at.kinds.map((k) => k.join(" ")).sort(), read.state.kinds);
  });
  // Backwards too: the state is the same, however the step is reached.
  if (model.count > 1) {
    const forwards = model.snapshot(1);
    model.goTo(model.count - 1);
    expect(`${name}: step 2 reached backwards`, model.snapshot(1), forwards);
  }
  const last = model.snapshot(model.count - 1);
  expect(`${name}: kinds against NetworkX`, last.kinds, oracle.kinds);
  const byVertex = (values) => Array.from({ length: n }, (_, v) => (String(v) in values ? values[v] : null));
  if (breadthFirst) {
    expect(`${name}: distances against NetworkX`, last.vertices.map((v) => v.distance), byVertex(oracle.distance));
  } else {
    expect(`${name}: discovery times against NetworkX`, last.vertices.map((v) => v.discovered),
           byVertex(oracle.discovered));
    expect(`${name}: finish times against NetworkX`, last.vertices.map((v) => v.finished), byVertex(oracle.finished));
  }
}

// ---- The exercise.

// The graph's lists, as the pairs entered build them: a pair refused adds
// nothing.
function listsOf({ n, pairs }) {
  const lists = Array.from({ length: n }, () => []);
  for (const [a, b] of pairs) {
    if (a >= 0 && a < n && b >= 0 && b < n && a !== b && !lists[a].includes(b)) lists[a].push(b);
  }
  return lists;
}

const both = (cells) => (cells.length === 1 ? String(cells[0])
                                            : `${cells.slice(0, -1).join(", ")} and ${cells[cells.length - 1]}`);
// Breadth-first, a choice is named by its act: reaching a vertex, or taking
// one from the queue.
const choiceName = (c) => ({ back: `back to ${c.vertex}`, reach: `reaching ${c.vertex}`,
                             take: `taking ${c.vertex} from the queue` }[c.kind] || String(c.vertex));

// The answers in the order of NetworkX's walk: depth-first, each vertex
// reached and each one done but the root (back to its tree parent), by the
// times on one clock; breadth-first, each vertex taken from the queue, then
// those its tree edges reach.
function networkxAnswers(oracle, root, breadthFirst) {
  const tree = oracle.kinds.filter(([, , kind]) => kind === "tree");
  if (breadthFirst) {
    const order = [root, ...tree.map(([, b]) => b)], answers = [];
    for (const u of order) {
      answers.push(`taking ${u} from the queue`);
      for (const [a, b] of tree) if (a === u) answers.push(`reaching ${b}`);
    }
    return answers;
  }
  const parent = new Map(tree.map(([a, b]) => [b, a]));
  const events = [];
  for (const [v, time] of Object.entries(oracle.discovered)) if (Number(v) !== root) events.push([time, v]);
  for (const [v, time] of Object.entries(oracle.finished)) {
    if (Number(v) !== root) events.push([time, `back to ${parent.get(Number(v))}`]);
  }
  return events.sort((x, y) => x[0] - y[0]).map(([, answer]) => answer);
}

const reasonsSeen = new Set();
function seen(what, words, phrase) {
  if (!words.includes(phrase)) return false;
  reasonsSeen.add(what);
  return true;
}

// What the trace's reading says before step q: the vertex whose list is
// walked (depth-first the stack's top, breadth-first the one last taken
// from the queue, or -1), the cells of its list walked, its parent on the
// stack.
function walkingAt(readings, q, breadthFirst) {
  const before = readings[q - 1].state;
  let walking = -1;
  if (breadthFirst) {
    for (let i = 0; i < q; ++i) if (readings[i].line === "dequeue") walking = readings[i].vertex;
  } else {
    walking = before.waiting[before.waiting.length - 1];
  }
  const walked = before.kinds.filter((k) => Number(k.split(" ")[0]) === walking).length;
  const parent = breadthFirst || before.waiting.length < 2 ? -1 : before.waiting[before.waiting.length - 2];
  return { before, walking, walked, parent };
}

function checkQuiz(name, graph, model, readings, oracle, breadthFirst, root) {
  const quiz = new NextStepQuiz(model);
  const lists = listsOf(graph);
  const asked = readings.map((r, k) => k).filter((k) => k > 0 && (!breadthFirst || ["dequeue", "distance"].includes(readings[k].line)));
  expect(`${name}: the exercise's questions`, quiz.steps, asked);
  const last = readings[readings.length - 1].state.vertices;
  const offered = last.map((v, i) => i).filter((i) => last[i].state !== NOT_REACHED).map(String);
  const answers = [];
  quiz.steps.forEach((q, i) => {
    if (q >= readings.length) return;
    const where = `${name}, the question before step ${q + 1}`;
    const question = quiz.question(i);
    const shown = readings[q];
    // What the step asked about shows: the vertex its line names, or, at a
    // fromVertex line, the vertex the search goes back to.
    const right = shown.line === "finish" ? `back to ${shown.state.vertices[shown.vertex].from}`
      : shown.line === "dequeue" ? `taking ${shown.vertex} from the queue`
      : breadthFirst ? `reaching ${shown.vertex}` : String(shown.vertex);
    expect(`${where}: the right answer is what the step shows`, choiceName(question.right), right);
    answers.push(choiceName(question.right));
    const { before, walking: c, walked, parent } = walkingAt(readings, q, breadthFirst);
    // Breadth-first, a vertex in the queue is offered as taken from it,
    // any other as reached.
    const acts = breadthFirst ? offered.map((v) => (before.waiting.includes(Number(v)) ? `taking ${v} from the queue` : `reaching ${v}`))
                              : offered;
    expect(`${where}: the choices`, question.choices.map(choiceName),
           parent === -1 ? acts : [...acts, `back to ${parent}`]);
    const list = lists[c] || [];
    if (!breadthFirst) {
      const walkedCells = list.slice(0, walked);
      const so = walkedCells.length ? `, of which ${both(walkedCells)} ${walkedCells.length > 1 ? "are" : "is"} walked` : "";
      expect(`${where}: the question`, question.prompt,
             `The search is at ${c}; ${list.length ? `${c}'s list is ${list.join(" → ")}` : `${c}'s list is empty`}${so}. ` +
             "Where does it go next?");
    }
    // Why, as the lists and the reading give it.
    let why;
    const at = list.indexOf(shown.vertex);
    const byList = shown.line === "examine" || shown.line === "distance";
    if (byList) {
      const skipped = list.slice(walked, at), which = walked === 0 ? "first" : "next";
      why = skipped.length ? [`skipped`, `the ${which} cell${skipped.length > 1 ? "s" : ""} of ${c}'s list, ${both(skipped)}, ` +
                              (skipped.length > 1 ? "lead to reached vertices" : "leads to a reached vertex"),
                              `then comes ${shown.vertex}, not reached yet`]
                           : [`${which} cell`, `the ${which} cell of ${c}'s list is ${shown.vertex}, not reached yet`];
      if (at < walked) failures.push(`${where}: ${shown.vertex} is not among the cells left in ${c}'s list`);
    } else {
      const rest = list.slice(walked);
      if (c === -1) why = ["the root's dequeue"];
      else if (!list.length) why = ["an empty list", `${c}'s list is empty, so ${c} is done`];
      else if (!rest.length) why = ["no cell left", `${c}'s list has no cell left unwalked, so ${c} is done`];
      else why = ["cells left to reached vertices", `in ${c}'s list, ${both(rest)}, ` +
                  (rest.length > 1 ? "lead to reached vertices" : "leads to a reached vertex"), `so ${c} is done`];
      if (shown.line === "dequeue") {
        expect(`${where}: the queue's front, read`, before.waiting[0], shown.vertex);
        why.push(`the queue's front is ${shown.vertex}`);
      } else {
        why.push(`the search goes back to ${shown.state.vertices[shown.vertex].from}`);
      }
    }
    for (const choice of question.choices) {
      const { right: called, words } = judge(question, choice);
      const label = choiceName(choice);
      if (label === right) {
        expect(`${where}: ${label}, right`, [called, words], [true, `Right: ${label}.`]);
        continue;
      }
      expect(`${where}: ${label}, wrong`, [called, words.startsWith(`Not ${label}: `)], [false, true]);
      for (const phrase of why.slice(1)) {
        if (!seen(why[0], words, phrase)) failures.push(`${where}: ${label}: "${words}" lacks "${phrase}"`);
      }
      if (choice.kind === "back") continue;
      const x = choice.vertex, state = before.vertices[x].state;
      let phrase, kind;
      if (choice.kind === "take" && shown.line !== "dequeue") {
        [kind, phrase] = ["the list not walked yet", `${c}'s list is not walked to its end yet`];
      } else if (state !== NOT_REACHED) {
        if (breadthFirst && shown.line === "dequeue" && before.waiting.includes(x)) {
          [kind, phrase] = ["not the queue's front", `${x} is in the queue, but not at its front`];
        } else {
          const word = state === DONE ? "done" : !breadthFirst ? "on the stack"
                       : x === c ? "its list is the one walked" : "in the queue";
          [kind, phrase] = [`already reached, ${word}`, `${x} is already reached (${word})`];
        }
      } else if (list.includes(x)) {
        if (list.indexOf(x) < at) failures.push(`${where}: ${x}, not reached, stands before the answer in ${c}'s list`);
        [kind, phrase] = ["the order of the list", `the order of the list: ${c}'s list is ${list.join(" → ")}, ` +
                                                   `and ${shown.vertex} comes before ${x}`];
      } else {
        [kind, phrase] = c === -1 ? ["nothing walked yet", "no list is walked yet, so no vertex is reached from one"]
                                  : ["not in the list", `${x} is not in ${c}'s list`];
      }
      if (!seen(kind, words, phrase)) failures.push(`${where}: ${label}: "${words}" lacks "${phrase}"`);
    }
  });
  expect(`${name}: the exercise's answers against NetworkX`, answers, networkxAnswers(oracle, root, breadthFirst));
}

const kindsSeen = new Set();
for (const graph of graphs) {
  const input = inputOf(graph);
  const events = blocks(execFileSync(probe, ["steps"], { input }).toString());
  const traces = blocks(execFileSync(probe, ["trace"], { input }).toString());
  const oracles = execFileSync(python, [labeledEdges], { input }).toString().trim().split("\n").map(JSON.parse);
  for (const { root, dfs, bfs } of oracles) {
    for (const [kind, oracle] of [["dfs", dfs], ["bfs", bfs]]) {
      const breadthFirst = kind === "bfs";
      const head = `${kind} ${root}`;
      const model = modelOf(graph.n, breadthFirst, events.get(head));
      const lines = traces.get(head);
      const readings = breadthFirst ? readBreadthFirst(graph.n, lines, failures)
                                    : readDepthFirst(graph.n, lines, failures);
      checkSearch(`${graph.name}, ${head}`, graph.n, model, readings, oracle, breadthFirst);
      checkQuiz(`${graph.name}, ${head}`, graph, model, readings, oracle, breadthFirst, root);
      for (const [, , name] of model.snapshot(model.count - 1).kinds) kindsSeen.add(name);
    }
  }
}
// Every kind of edge turns up somewhere.
expect("the kinds met", [...kindsSeen].sort(), EDGE_NAMES.slice(1).sort());
// And every kind of reason.
expect("the exercise's reasons met", [...reasonsSeen].sort(), [
  "already reached, done", "already reached, its list is the one walked",
  "already reached, on the stack", "an empty list", "cells left to reached vertices", "first cell", "next cell",
  "no cell left", "not in the list", "nothing walked yet", "not the queue's front", "skipped", "the order of the list",
  "the list not walked yet", "the root's dequeue"].sort());

// Ids past 16 bits, and past 2^21, where a * 2^32 + b is no longer exact:
// edges whose ends would share a key packed either way (0 -> 65538 and
// 1 -> 2 in 16 bits; R -> 0 and R -> 1 past 2^21) stay edges of their own.
{
  const R = 4194305;
  const events = [["start", R, 0], ["discover", R, -1], ["examine", R, -1], ["tree", R, 0], ["discover", 0, R],
                  ["examine", 0, -1], ["tree", 0, 65538], ["discover", 65538, 0], ["examine", 65538, -1],
                  ["finish", 65538, 0], ["finish", 0, R], ["tree", R, 1], ["discover", 1, R], ["examine", 1, -1],
                  ["tree", 1, 2], ["discover", 2, 1], ["examine", 2, -1], ["finish", 2, 1], ["finish", 1, R],
                  ["finish", R, -1]];
  const steps = new SearchSteps();
  for (const [type, a, b] of events) steps.event(type, a, b);
  steps.end();
  steps.goTo(steps.count - 1);
  expect("ids past 16 bits and past 2^21: the edges walked, each its own",
         steps.kind.map((kind, id) => `${steps.edge(id).join(" -> ")} ${EDGE_NAMES[kind]}`),
         [`${R} -> 0 tree`, "0 -> 65538 tree", `${R} -> 1 tree`, "1 -> 2 tree"]);
}

console.log(`${graphs.length} graphs, ${checks} checks`);
if (failures.length) {
  console.log(failures.slice(0, 30).join("\n"));
  console.log(`${failures.length} failures`);
  process.exit(1);
}
