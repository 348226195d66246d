// The exercise's questions of every kind (web/exercise/question_kinds.js),
// in Node, against the player's model of each search and NetworkX:
//
//     node questions_test.mjs SEARCH_PROBE PYTHON LABELED_EDGES_PY
//
// For a table of graphs, random ones and those made to practise on,
// depth-first and breadth-first from every root and depth-first over the
// whole graph: each kind must be asked at every step where it belongs and
// nowhere else (questionAt null there),
// as the model's state before and after the step tells; its answer must be
// what the step shows (the next move, the stack or the queue) and, for an
// edge's kind, a time and a distance, what NetworkX's dfs_labeled_edges and
// bfs_labeled_edges give; at the whole graph's end, the cycle the first
// back edge of NetworkX's walk closes, or the vertices by decreasing finish
// time. The answer must be judged right, every other choice and a wrong
// typed answer wrong, with the reason that names what decides. Then the
// count: shared out among the kinds, spread over the search.
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { SearchSteps, LINE, EDGE_NAMES } from "../../web/player/search_steps.js";
import { KINDS, questionsFor, questionAt } from "../../web/exercise/question_kinds.js";
import { KINDS as PRACTICE_KINDS, makeGraph } from "../../web/practice/graph_generator.js";

const [probe, python, labeledEdges] = process.argv.slice(2);
const failures = [];
let checks = 0;

function expect(what, actual, expected) {
  ++checks;
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const { generator } = createRequire(import.meta.url)("./SeededNumbers.cjs");

function randomPairs(seed) {
  const below = generator(seed);
  const n = 1 + below(10);
  const pairs = [];
  for (let i = below(3 * n + 1); i > 0; --i) pairs.push([below(n), below(n)]);
  return { name: `random graph ${seed}`, n, pairs };
}

const graphs = [
  { name: "back, forward and cross edges", n: 4, pairs: [[0, 1], [1, 2], [2, 0], [0, 2], [3, 1], [3, 2]] },
  { name: "the example", n: 3, pairs: [[0, 1], [1, 2]] },
  { name: "a DAG in two trees", n: 6, pairs: [[0, 1], [0, 2], [1, 3], [2, 3], [4, 3], [4, 5], [5, 1]] },
  { name: "a diamond with a tail", n: 6, pairs: [[0, 1], [0, 2], [1, 3], [2, 3], [3, 4], [4, 1], [5, 0], [2, 5]] },
  { name: "one vertex", n: 1, pairs: [] },
];
for (let seed = 1; seed <= 40; ++seed) graphs.push(randomPairs(seed));
// The graphs a learner is given to practise on, each kind at a few sizes.
for (const kind of PRACTICE_KINDS) {
  for (const [size, seed] of [[4, 7], [7, 2027], [11, 31337]]) {
    const { pairs } = makeGraph({ kind, size, seed });
    graphs.push({ name: `practice ${kind} of ${size}, seed ${seed}`, n: size, pairs });
  }
}

// ---- The program's events, and NetworkX's reading.

// Each search's events, by its head: "dfs ROOT", "bfs ROOT", "dfs all".
function blocks(text) {
  const found = new Map();
  let lines = null;
  for (const line of text.split("\n")) {
    if (/^(dfs|bfs) (\d+|all|roots)$/.test(line)) found.set(line, (lines = []));
    else if (lines && line !== "" && !line.startsWith("= ")) lines.push(line);
  }
  return found;
}

function modelOf(n, kind, eventLines) {
  const steps = new SearchSteps(n);
  for (const line of eventLines) {
    const [type, a, b] = line.split(" ");
    steps.event(type, Number(a), type === "start" ? kind : b === undefined ? -1 : Number(b));
  }
  steps.end();
  return steps;
}

// ---- What each step shows, read off the model's state either side of it.

const edgeKey = ([a, b]) => `${a} ${b}`;

function stepsShown(model) {
  const shown = [];
  for (let k = 0; k < model.count; ++k) {
    const at = model.snapshot(k);
    shown.push({ ...at, kindOf: new Map(at.kinds.map(([a, b, kind]) => [`${a} ${b}`, kind])) });
  }
  return shown;
}

const both = (items) => (items.length === 1 ? String(items[0])
                                            : `${items.slice(0, -1).join(", ")} and ${items[items.length - 1]}`);

// The words a reason must hold, for each kind, and each kind of reason met.
const reasonsSeen = new Set();
function mustSay(where, words, what, phrase) {
  ++checks;
  if (words.includes(phrase)) reasonsSeen.add(what);
  else failures.push(`${where}: "${words}" lacks "${phrase}"`);
}

// The right answer judged right; each wrong one wrong, with its reason.
function checkJudged(where, question, wrongs) {
  const right = question.check(question.answer);
  expect(`${where}: the answer, ${question.answer}, right`, [right.right, right.why.startsWith("Right: ")], [true, true]);
  for (const [given, what, phrase] of wrongs) {
    const judged = question.check(given);
    expect(`${where}: ${given}, wrong`, [judged.right, /^Not /.test(judged.why)], [false, true]);
    if (phrase) mustSay(`${where}: ${given}`, judged.why, what, phrase);
  }
}

const EDGE_VERDICT = { tree: "a tree edge", back: "a back edge", forward: "a forward edge", cross: "a cross edge",
                       "to queued": "an edge to a vertex in the queue", "to done": "an edge to a vertex done" };

function checkEdgeKinds(name, model, shown, oracle) {
  const kinds = new Map(oracle.kinds.map(([a, b, kind]) => [`${a} ${b}`, kind]));
  const asked = [];
  for (let k = 1; k < model.count; ++k) {
    const walked = shown[k].kinds.filter(([a, b]) => !shown[k - 1].kindOf.has(`${a} ${b}`)).map(edgeKey);
    if (!walked.length) {
      expect(`${name}, step ${k + 1}: no edge, no question of its kind`, questionAt(model, { kind: "edge-kind", step: k + 1 }), null);
      continue;
    }
    asked.push(k + 1);
    expect(`${name}, step ${k + 1}: the edge asked by default, the first walked`,
           questionAt(model, { kind: "edge-kind", step: k + 1 }).about, walked[0]);
    for (const edge of walked) {
      const where = `${name}, step ${k + 1}, the kind of ${edge}`;
      const question = questionAt(model, { kind: "edge-kind", step: k + 1, about: edge });
      expect(`${where}: asked there and found from the edge alone`,
             [question.step, questionAt(model, { kind: "edge-kind", about: edge }).step], [k + 1, k + 1]);
      expect(`${where}: against NetworkX`, question.answer, kinds.get(edge));
      expect(`${where}: the choices`, question.choices.map((c) => c.value),
             model.breadthFirst ? ["tree", "to queued", "to done"] : ["tree", "back", "forward", "cross"]);
      const [a, b] = edge.split(" ");
      const kind = kinds.get(edge);
      const phrase = {
        tree: `${b} is not reached yet`, back: `${b} is on the stack`,
        forward: `${b} is done, and was discovered after ${a} (${b} at ${oracle.discovered[b]}, ${a} at ${oracle.discovered[a]})`,
        cross: `${b} is done, and was discovered before ${a} (${b} at ${oracle.discovered[b]}, ${a} at ${oracle.discovered[a]})`,
        "to queued": `${b} is in the queue`, "to done": `${b} has been taken from the queue`,
      }[kind];
      checkJudged(where, question, question.choices.filter((c) => c.value !== kind)
        .map((c) => [c.value, `an edge ${kind}`, `Not ${EDGE_VERDICT[c.value]}: ${c.value === "tree" ? `${b} is already reached; ` : ""}${phrase}`]));
    }
  }
  expect(`${name}: the edges' kinds asked at`, questionsFor(model, { kinds: ["edge-kind"] }).map((q) => q.step), asked);
}

function checkTimes(name, model, shown, oracle) {
  const asked = [];
  // Which event took each time, on NetworkX's clock.
  const tick = new Map();
  for (const [v, t] of Object.entries(oracle.discovered)) tick.set(t, `${v}'s discovery`);
  for (const [v, t] of Object.entries(oracle.finished)) tick.set(t, `${v}'s finish`);
  for (let k = 1; k < model.count; ++k) {
    const given = [];
    shown[k].vertices.forEach((now, v) => {
      const was = shown[k - 1].vertices[v];
      if (now.discovered !== null && was.discovered === null) given.push([v, "discovery", oracle.discovered[v]]);
      else if (now.finished !== null && was.finished === null) given.push([v, "finish", oracle.finished[v]]);
    });
    if (!given.length) {
      expect(`${name}, step ${k + 1}: no time given, none asked`, questionAt(model, { kind: "time", step: k + 1 }), null);
      continue;
    }
    asked.push(k + 1);
    for (const [v, event, time] of given) {
      const where = `${name}, step ${k + 1}, ${v}'s ${event} time`;
      const question = questionAt(model, { kind: "time", step: k + 1, about: String(v) });
      expect(`${where}: against NetworkX`, [question.answer, question.typed, question.prompt.endsWith(`What is its ${event} time?`)],
             [String(time), true, true]);
      const why = time === 1 ? `${v} is the first vertex discovered, at 1`
                             : `the tick before, ${time - 1}, is ${tick.get(time - 1)}, so ${v}'s ${event} is at ${time}`;
      checkJudged(where, question, [[String(time + 1), "a time", why], [`${time} ${time}`, "a time not a number", "a number is asked"]]);
    }
  }
  expect(`${name}: the times asked at`, questionsFor(model, { kinds: ["time"] }).map((q) => q.step), asked);
}

function checkWaiting(name, model, shown, oracle) {
  const asked = [];
  for (let k = 1; k < model.count; ++k) {
    const where = `${name}, step ${k + 1}, the ${model.breadthFirst ? "queue" : "stack"}`;
    const question = questionAt(model, { kind: "waiting", step: k + 1 });
    // Breadth-first, a list line leaves the queue as it stands.
    if (model.breadthFirst && shown[k].line === LINE.examine) {
      expect(`${where}: a list line, not asked`, question, null);
      continue;
    }
    asked.push(k + 1);
    const after = shown[k].waiting, before = shown[k - 1].waiting;
    const text = after.length ? after.join(" ") : "empty";
    expect(`${where}: the answer`, [question.answer, question.typed], [text, true]);
    const holds = `so it holds ${after.length ? after.join(" ") : "nothing"}`;
    const held = model.breadthFirst ? `the queue held ${before.length ? before.join(" ") : "nothing"} (front first)`
                                    : `the stack held ${before.length ? before.join(" ") : "nothing"} (bottom first)`;
    const wrongs = [[`${text === "empty" ? "" : text} 99`, "the stack or queue", `${held}; `],
                    [`${text === "empty" ? "" : text} 99`, "the stack or queue", holds]];
    // What the step puts on and takes off: breadth-first, the queue's
    // difference; depth-first, the vertices it discovers and finishes, in
    // the order of NetworkX's times.
    const changed = (time) => shown[k].vertices.map((_, v) => v)
      .filter((v) => shown[k].vertices[v][time] !== null && shown[k - 1].vertices[v][time] === null)
      .sort((x, y) => oracle[time][x] - oracle[time][y]);
    const on = model.breadthFirst ? after.filter((v) => !before.includes(v)) : changed("discovered");
    const off = model.breadthFirst ? before.filter((v) => !after.includes(v)) : changed("finished");
    if (on.length) wrongs.push(["99", "what goes on", `${both(on)} ${model.breadthFirst ? "in at its back" : "reached, on its top"}`]);
    if (off.length) wrongs.push(["99", "what comes off", `${both(off)} ${model.breadthFirst ? "taken from its front" : "done, off it"}`]);
    if (after.length > 1) wrongs.push([after.slice().reverse().join(" "), "typed the other way", `is typed ${model.breadthFirst ? "front" : "bottom"} first`]);
    checkJudged(where, question, wrongs);
    expect(`${where}: typed with commas, or empty in words`,
           [question.check(after.join(", ")).right, question.check(after.length ? "x" : "").right], [true, !after.length]);
  }
  expect(`${name}: the stack or queue asked at`, questionsFor(model, { kinds: ["waiting"] }).map((q) => q.step), asked);
}

function checkDistances(name, model, shown, oracle) {
  const asked = [];
  for (let k = 1; k < model.count; ++k) {
    const question = questionAt(model, { kind: "distance", step: k + 1 });
    if (!model.breadthFirst || shown[k].line !== LINE.distance) {
      expect(`${name}, step ${k + 1}: no distance asked`, question, null);
      continue;
    }
    asked.push(k + 1);
    const v = shown[k].vertex, d = oracle.distance[v];
    const from = shown[k].vertices[v].from;
    const where = `${name}, step ${k + 1}, ${v}'s distance`;
    expect(`${where}: against NetworkX`, [question.answer, question.about], [String(d), String(v)]);
    checkJudged(where, question, [[String(d + 1), "a distance", `${v} is reached from ${from}, whose list the search walks, at distance ${oracle.distance[from]}; one edge more: ${d}`]]);
  }
  expect(`${name}: the distances asked at`, questionsFor(model, { kinds: ["distance"] }).map((q) => q.step), asked);
}

// At the whole graph's end: the cycle the first back edge of NetworkX's
// walk closes (its tree path from the edge's head, then the head again),
// or the vertices by decreasing finish time.
function checkOrder(name, model, oracle, hasCycle, pairs) {
  for (let k = 1; k < model.count - 1; ++k) {
    expect(`${name}, step ${k + 1}: the order asked at the end alone`, questionAt(model, { kind: "order", step: k + 1 }), null);
  }
  if (model.count < 2) return;
  const question = questionAt(model, { kind: "order", step: model.count });
  const where = `${name}: the order or the cycle`;
  const back = oracle.kinds.find(([, , kind]) => kind === "back");
  expect(`${where}: a cycle exactly when find_cycle finds one`, back !== undefined, hasCycle);
  const order = oracle.finishOrder.slice().reverse();
  if (back) {
    const parent = new Map(oracle.kinds.filter(([, , kind]) => kind === "tree").map(([a, b]) => [b, a]));
    const path = [];
    for (let v = back[0]; v !== back[1]; v = parent.get(v)) path.unshift(v);
    const cycle = [back[1], ...path, back[1]];
    expect(`${where}: the cycle against NetworkX`, question.answer, cycle.join(" "));
    const turned = [...cycle.slice(1), cycle[1]];
    expect(`${where}: the cycle from another of its vertices, or not closed, right`,
           [question.check(turned.join(" ")).right, question.check(cycle.slice(0, -1).join(" ")).right], [true, true]);
    // The order typed where a cycle is asked (unless it goes round that very cycle).
    const asOrder = order.length === cycle.length - 1 ? [...order, 99] : order;
    checkJudged(where, question, [[asOrder.join(" "), "an order where a cycle is", `${back[0]} → ${back[1]}, closes the cycle ${cycle.join(" → ")}, so the graph has no topological order`]]);
  } else {
    expect(`${where}: the order against NetworkX`, question.answer, order.join(" "));
    const wrongs = [[order.slice().reverse().join(" "), "an order not topological", `the vertices by decreasing finish time, ${order.join(" ")}, are a topological order`],
                    [order.slice(1).join(" "), "a vertex left out", "every vertex comes once"]];
    // Another topological order: two neighbours with no edge between them swapped.
    const edges = new Set(pairs.map(([a, b]) => `${a} ${b}`));
    for (let i = 0; i + 1 < order.length; ++i) {
      if (!edges.has(`${order[i]} ${order[i + 1]}`)) {
        const other = order.slice();
        [other[i], other[i + 1]] = [other[i + 1], other[i]];
        wrongs.push([other.join(" "), "another topological order", "that is a topological order too, but not the one the finish times give"]);
        break;
      }
    }
    checkJudged(where, question, wrongs);
  }
}

// Where the search goes next: every step the next-step question belongs
// to, its answer what the step shows.
function checkNext(name, model, shown) {
  const questions = questionsFor(model, { kinds: ["next"] });
  const asked = [];
  for (let k = 1; k < model.count; ++k) {
    const at = shown[k];
    const treeRoot = model.wholeGraph && at.line === LINE.examine && at.edge === null;
    if ((model.breadthFirst && at.line !== LINE.dequeue && at.line !== LINE.distance) || treeRoot) {
      expect(`${name}, step ${k + 1}: no next step asked`, questionAt(model, { kind: "next", step: k + 1 }), null);
      continue;
    }
    asked.push(k + 1);
    const question = questionAt(model, { kind: "next", step: k + 1 });
    const answer = at.line === LINE.finish ? `back ${at.other}` : at.line === LINE.dequeue ? `take ${at.vertex}`
      : model.breadthFirst ? `reach ${at.vertex}` : String(at.vertex);
    const where = `${name}, step ${k + 1}, the next step`;
    expect(`${where}: the answer`, question.answer, answer);
    const vertices = question.choices.filter((c) => !c.value.startsWith("back")).map((c) => c.value.replace(/^\D+/, ""));
    expect(`${where}: every vertex a choice`, vertices, at.vertices.map((_, v) => String(v)));
    checkJudged(where, question, question.choices.filter((c) => c.value !== answer).map((c) => [c.value, "", ""]));
    // A bare id, as the drawing gives it, is the act that vertex stands for.
    if (!answer.startsWith("back")) expect(`${where}: the id alone`, question.check(/\d+$/.exec(answer)[0]).right, true);
  }
  expect(`${name}: the next step asked at`, questions.map((q) => q.step), asked);
}

// The questions chosen together, for a table of kinds and counts: no two
// on one step, and none right after one whose answer tells its own (the
// clock's next tick; breadth-first, the next vertex reached from the same
// list, at the same distance); as many as asked for where the search has
// room, which a walk of its own counts here; shared out among the kinds and
// spread over the whole search.
const CHAINED = ["time", "distance"];
const KIND_SETS = [KINDS.map((k) => k.id), ["next", "edge-kind"], ["next", "edge-kind", "time"], ["time", "distance"],
                   ["time"], ["waiting", "distance", "order"]];

// The most questions that stand together, counted from the search's end:
// at each step with questions, none or one of a kind that fits after the
// one chosen at the step before.
function roomOf(byKind, kinds) {
  const at = new Map();
  for (const id of kinds) for (const q of byKind.get(id)) at.set(q.step, [...(at.get(q.step) || []), id]);
  const steps = [...at.keys()].sort((x, y) => x - y);
  const memo = new Map();
  const most = (i, before) => {
    if (i === steps.length) return 0;
    const key = `${i} ${before}`;
    if (!memo.has(key)) {
      const chainedBefore = i > 0 && steps[i - 1] === steps[i] - 1 && CHAINED.includes(before) ? before : null;
      let best = most(i + 1, null);
      for (const id of at.get(steps[i])) if (id !== chainedBefore) best = Math.max(best, 1 + most(i + 1, id));
      memo.set(key, best);
    }
    return memo.get(key);
  };
  for (let i = steps.length - 1; i > 0; --i) most(i, null);
  return most(0, null);
}

const spreads = { worst: 0, where: "" };
function checkTogether(name, model) {
  const byKind = new Map(KINDS.map(({ id }) => [id, questionsFor(model, { kinds: [id] })]));
  for (const kinds of KIND_SETS) {
    const having = kinds.filter((id) => byKind.get(id).length);
    const room = roomOf(byKind, kinds);
    const steps = [...new Set(having.flatMap((id) => byKind.get(id).map((q) => q.step)))].sort((x, y) => x - y);
    for (const count of [1, 3, 10, 25, null]) {
      const picked = questionsFor(model, { kinds, count });
      const where = `${name}, ${kinds.join(",")}, ${count ?? "all"} asked for`;
      const every = count === null && having.length <= 1;
      const wanted = every ? (having.length ? byKind.get(having[0]).length : 0) : Math.min(count ?? Infinity, room);
      expect(`${where}: how many (room for ${room})`, picked.length, wanted);
      expect(`${where}: each one of its kind's, at its step`, picked.every((q) => byKind.get(q.kind)
        .some((p) => p.step === q.step && p.about === q.about)), true);
      if (every) continue;
      expect(`${where}: one a step, in order`, picked.every((q, i) => i === 0 || picked[i - 1].step < q.step), true);
      const told = picked.filter((q, i) => {
        const p = picked[i - 1];
        if (!p || p.step !== q.step - 1 || p.kind !== q.kind) return false;
        return (q.kind === "time" && Number(q.answer) === Number(p.answer) + 1) || (q.kind === "distance" && q.answer === p.answer);
      });
      expect(`${where}: none told by the one before`, told.map((q) => `${q.kind} at ${q.step}`), []);
      // Shared out: each kind that has questions has its share, or all
      // that it can have beside the others'.
      const fair = Math.floor(picked.length / having.length);
      for (const id of having) {
        const mine = picked.filter((q) => q.kind === id);
        const own = roomOf(byKind, [id]);
        ++checks;
        if (mine.length < Math.min(fair, own)) failures.push(`${where}: ${id} has ${mine.length}, fewer than its share ${Math.min(fair, own)}`);
        // A kind asked twice or more, of four or more, is asked on either
        // side of its questions' middle, where the choice has room (no more
        // than every other step).
        const all = byKind.get(id);
        if (mine.length >= 2 && all.length >= 4 && mine.length < all.length && 2 * picked.length <= steps.length) {
          const middle = all[Math.floor(all.length / 2)].step;
          expect(`${where}: ${id} spread over the search`, [mine[0].step <= middle, mine[mine.length - 1].step >= middle], [true, true]);
        }
      }
      // Spread over the whole search: the longest run of steps with
      // questions and none asked (before the first, between two, after the
      // last), against the even share of the steps, steps / picked.
      if (picked.length >= 2) {
        const places = picked.map((q) => steps.indexOf(q.step));
        const gaps = [places[0], ...places.slice(1).map((p, i) => p - places[i] - 1), steps.length - 1 - places[places.length - 1]];
        const ratio = Math.max(...gaps) / (steps.length / picked.length);
        if (ratio > spreads.worst) Object.assign(spreads, { worst: ratio, where });
        ++checks;
        if (ratio > 2) failures.push(`${where}: ${Math.max(...gaps)} steps with none asked, of ${steps.length} for ${picked.length}`);
      }
    }
  }
}

for (const graph of graphs) {
  const input = `${graph.n} ${graph.pairs.length} ${graph.pairs.flat().join(" ")}\n`;
  const events = blocks(execFileSync(probe, ["steps"], { input }).toString());
  const oracles = execFileSync(python, [labeledEdges], { input }).toString().trim().split("\n").map(JSON.parse);
  const searches = [];
  for (const { root, dfs, bfs } of oracles) {
    searches.push([`dfs ${root}`, 0, events.get(`dfs ${root}`), dfs], [`bfs ${root}`, 1, events.get(`bfs ${root}`), bfs]);
  }
  const whole = blocks(execFileSync(probe, ["kinds"], { input: `${graph.n} ${graph.pairs.length} 1 0 ${graph.pairs.flat().join(" ")}\n` }).toString());
  const wholeOracle = JSON.parse(execFileSync(python, [labeledEdges, "--whole"], { input }).toString());
  searches.push(["dfs all", 2, whole.get("dfs all"), wholeOracle.dfs]);
  for (const [head, kind, lines, oracle] of searches) {
    const name = `${graph.name}, ${head}`;
    const model = modelOf(graph.n, kind, lines);
    const shown = stepsShown(model);
    checkNext(name, model, shown);
    checkEdgeKinds(name, model, shown, oracle);
    checkTimes(name, model, shown, oracle);
    checkWaiting(name, model, shown, oracle);
    checkDistances(name, model, shown, oracle);
    if (kind === 2) checkOrder(name, model, oracle, wholeOracle.hasCycle, graph.pairs.filter(([a, b]) => a !== b));
    else expect(`${name}: no order asked`, questionsFor(model, { kinds: ["order"] }), []);
    checkTogether(name, model);
    // Nothing is asked before the search's first step, or past its last.
    for (const { id } of KINDS) {
      for (const step of [0, 1, model.count + 1]) {
        expect(`${name}: no ${id} question at step ${step}`, questionAt(model, { kind: id, step }), null);
      }
    }
  }
}

expect("the reasons met", [...reasonsSeen].sort(), [
  "a distance", "a time", "a time not a number", "a vertex left out", "an edge back", "an edge cross", "an edge forward",
  "an edge to done", "an edge to queued", "an edge tree", "an order not topological", "an order where a cycle is",
  "another topological order", "the stack or queue", "typed the other way", "what comes off", "what goes on"].sort());
expect("every kind's id", KINDS.map((k) => k.id), ["next", "edge-kind", "time", "waiting", "distance", "order"]);
expect("an edge's kinds named as the model names them", EDGE_NAMES.slice(1), Object.keys(EDGE_VERDICT));

console.log(`${graphs.length} graphs, ${checks} checks; the longest run of steps with none asked, ` +
            `${spreads.worst.toFixed(2)} times the even share (${spreads.where})`);
if (failures.length) {
  console.log(failures.slice(0, 30).join("\n"));
  console.log(`${failures.length} failures`);
  process.exit(1);
}
