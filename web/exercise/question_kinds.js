// The exercise's questions, of every kind a search's steps know the answer
// to, each asked at the step it belongs to. No DOM.
//
// A question is about one step of the search played (its `step`, numbered
// as the player numbers the search's steps, from 1, as "Step 3" and &at=3
// do): the exercise holds the player at the step before, asks, and then
// shows the step, which tells the answer. So nothing the player shows while
// the question stands gives it away, and no question is about the first
// step. A question:
//   { step, kind, about, heading (what is asked, in a few words), prompt,
//     choices,  [{ label, value }] to choose from, or null when typed
//     typed,    whether the answer is typed (a number, or ids with spaces)
//     answer,   the right answer, as a value or as typed, canonical
//     check(given) -> { right, why }: given, a choice's value or the text
//                     typed; why, the verdict's words, and when wrong, the
//                     reason, naming what decides }
// check reads nothing of the search model, which moves on freely after.
//
// The kinds, and where each is asked:
//   next       where the search goes next (next_step_quiz.js): each step
//              that reaches a vertex, goes back or takes one from the queue
//   edge-kind  the kind of an edge, at the step that examines it (about:
//              the edge "a b"; by default the step's first)
//   time       a vertex's discovery or finish time, at the step that gives
//              it (about: the vertex; by default the step's own vertex)
//   waiting    the stack, bottom first, or the queue, front first, after
//              the step (typed), at each step that changes it
//   distance   breadth-first, the distance of the vertex a step reaches
//   order      searching the whole graph, at its last step: the vertices by
//              decreasing finish time, a topological order, or the cycle
//              the first back edge closes
import { NOT_REACHED, DONE, LINE, EDGE, EDGE_NAMES } from "../player/search_steps.js";
import { NextStepQuiz, judge, choiceLabel } from "./next_step_quiz.js";

export const KINDS = Object.freeze([
  { id: "next", label: "What comes next" },
  { id: "edge-kind", label: "The kind of an edge" },
  { id: "time", label: "Discovery and finish times" },
  { id: "waiting", label: "The stack or the queue" },
  { id: "distance", label: "Distances (breadth-first)" },
  { id: "order", label: "Topological order or cycle (whole graph)" },
]);
const KIND_IDS = KINDS.map((k) => k.id);

// The player's model hands over its search; a search's model is taken as it is.
const searchOf = (model) => (model && "search" in model && !("line" in model) ? model.search : model);
const vertexCount = (model, search) => Math.max(search.state.length, (model && model.vertices) || 0);

const both = (items) => (items.length === 1 ? String(items[0])
                                            : `${items.slice(0, -1).join(", ")} and ${items[items.length - 1]}`);
const ids = (list) => (list.length ? list.join(" ") : "nothing");
const arrow = (a, b) => `${a} → ${b}`;

// Ids typed: separated by spaces or commas; "empty", "none" or nothing for
// none. null when something typed is not an id.
export function typedIds(text) {
  const words = String(text).trim().split(/[\s,]+/).filter((w) => w !== "");
  if (words.length === 1 && /^(empty|none|nothing)$/i.test(words[0])) return [];
  if (!words.every((w) => /^\d+$/.test(w))) return null;
  return words.map(Number);
}

function typedNumber(text) {
  const t = String(text).trim();
  return /^\d+$/.test(t) ? Number(t) : null;
}

const sameIds = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

// ---- Where each kind is asked: [{ k, about }], k the step from 0.

// When each vertex is discovered and finished: the step of its first
// change, and the step that leaves it done; and the vertices whose times
// each step gives, its own vertex first.
function eventSteps(search) {
  const discoveredAt = new Map(), finishedAt = new Map(), byStep = [];
  for (let k = 0; k < search.count; ++k) {
    const given = [];
    for (const v of search.changedBy(k).vertices) {
      if (!discoveredAt.has(v)) { discoveredAt.set(v, k); given.push(v); }
    }
    for (const v of search.doneBy(k)) { finishedAt.set(v, k); given.push(v); }
    const own = search.vertex[k];
    byStep.push(given.includes(own) ? [own, ...given.filter((v) => v !== own)] : given);
  }
  return { discoveredAt, finishedAt, byStep };
}

const timesAt = (search, events, k) => events.byStep[k];

const edgeName = (search, id) => search.edge(id).join(" ");

function candidates(search, kind, context) {
  const found = [];
  const steps = [];
  for (let k = 1; k < search.count; ++k) steps.push(k);
  switch (kind) {
    case "next":
      for (const k of context.quiz().steps) found.push({ k, about: null });
      break;
    case "edge-kind":
      for (const k of steps) {
        const edges = search.examinedBy(k);
        if (edges.length) found.push({ k, about: edgeName(search, edges[0]) });
      }
      break;
    case "time":
      for (const k of steps) {
        const vertices = timesAt(search, context.events(), k);
        if (vertices.length) found.push({ k, about: String(vertices[0]) });
      }
      break;
    case "waiting":
      for (const k of steps) {
        if (!search.breadthFirst || search.line[k] !== LINE.examine) found.push({ k, about: null });
      }
      break;
    case "distance":
      if (search.breadthFirst) for (const k of steps) if (search.line[k] === LINE.distance) found.push({ k, about: String(search.vertex[k]) });
      break;
    case "order":
      if (search.wholeGraph && search.count > 1) found.push({ k: search.count - 1, about: null });
      break;
    default: break;
  }
  return found;
}

// The search as it ends: each edge's kind, each vertex's times and
// distance, and which event took each time. Read once, so that a question
// does not move the search to its end and back.
function finalOf(search) {
  search.goTo(search.count - 1);
  const byTime = new Map();
  search.state.forEach((state, u) => {
    if (state !== NOT_REACHED) byTime.set(search.discovered[u], `${u}'s discovery`);
    if (state === DONE) byTime.set(search.finished[u], `${u}'s finish`);
  });
  return { kind: search.kind.slice(), discovered: search.discovered.slice(), finished: search.finished.slice(),
           distance: search.distance.slice(), byTime };
}

function contextOf(search) {
  let quiz = null, events = null, final = null, nextIndex = null;
  const contextQuiz = () => quiz || (quiz = new NextStepQuiz(search));
  return {
    quiz: contextQuiz,
    events: () => events || (events = eventSteps(search)),
    final: () => final || (final = finalOf(search)),
    // Each next-step question's index, by its step.
    nextIndex: () => nextIndex || (nextIndex = new Map(contextQuiz().steps.map((k, i) => [k, i]))),
  };
}

// The questions of the kinds asked (ids of KINDS; by default "next"), in
// the order of their steps. One kind and no count: every question of it.
// Else they are chosen together (choose), count of them where the search
// has room (absent, or below 1: as many as it has room for).
export function questionsFor(model, { kinds = ["next"], count = null } = {}) {
  const search = searchOf(model);
  if (!search || search.count < 2) return [];
  const context = contextOf(search);
  const chosen = KIND_IDS.filter((id) => kinds.includes(id));
  const all = chosen.map((kind) => ({ kind, found: candidates(search, kind, context) })).filter((c) => c.found.length);
  const every = count === null || count === undefined || !(count >= 1);
  const picked = every && all.length <= 1 ? all.flatMap((c) => c.found.map((at) => ({ kind: c.kind, ...at })))
                                          : choose(all, every ? Infinity : Math.floor(count));
  return picked.map(({ kind, k, about }) => build(model, search, context, kind, k, about));
}

// ---- Choosing questions of several kinds, or fewer than all.
//
// At one step the questions tell each other's answers: the step makes one
// move, which decides where the search goes, the edge it walks, the time it
// gives and what the stack or the queue holds. So a choice asks one
// question a step. Two in a row at neighbouring steps tell each other's
// where the second answer follows from the first with nothing to work out:
// two times (the one clock's next tick) and two distances (breadth-first,
// two vertices reached one after the other from one list, at one distance).
const CHAINED = new Set(["time", "distance"]);
const tellEachOther = (a, b) => a.kind === b.kind && CHAINED.has(a.kind) && Math.abs(a.k - b.k) === 1;

// The most questions of a kind alone that stand together: of a chained
// kind, every other step of each run of neighbouring ones.
function ownMost({ kind, found }) {
  if (!CHAINED.has(kind)) return found;
  let run = 0;
  return found.filter((at, i) => {
    run = i > 0 && found[i - 1].k === at.k - 1 ? run + 1 : 1;
    return run % 2 === 1;
  });
}

// The most questions of the kinds together that the rules let stand, one
// set of them that many: each step, none or one of the kinds asked there,
// the best of each choice given the step before's (dynamic programming).
function mostTogether(all) {
  const byStep = new Map();
  for (const { kind, found } of all) {
    for (const at of found) {
      if (!byStep.has(at.k)) byStep.set(at.k, []);
      byStep.get(at.k).push({ kind, ...at });
    }
  }
  const steps = [...byStep.keys()].sort((x, y) => x - y);
  // best[i][j]: the most up to step i, with option j there (0: none, else
  // byStep's j-1); from[i][j], the option before that gives it.
  const best = [], from = [];
  steps.forEach((k, i) => {
    const options = [null, ...byStep.get(k)];
    best.push([]);
    from.push([]);
    options.forEach((option, j) => {
      let most = -1, via = 0;
      const before = i === 0 ? [null] : [null, ...byStep.get(steps[i - 1])];
      before.forEach((prior, p) => {
        const sum = i === 0 ? 0 : best[i - 1][p];
        if (option && prior && tellEachOther(option, prior)) return;
        if (sum > most) { most = sum; via = p; }
      });
      best[i].push(most + (option ? 1 : 0));
      from[i].push(via);
    });
  });
  const picked = [];
  if (!steps.length) return picked;
  const last = best[steps.length - 1];
  let j = last.indexOf(Math.max(...last));
  for (let i = steps.length - 1; i >= 0; --i) {
    if (j > 0) picked.push(byStep.get(steps[i])[j - 1]);
    j = from[i][j];
  }
  return picked.reverse();
}

// n of the list, spread evenly over it.
function spread(list, n) {
  if (n >= list.length) return list.slice();
  const picked = [];
  for (let i = 0; i < n; ++i) picked.push(list[Math.floor(((i + 0.5) * list.length) / n)]);
  return picked;
}

// wanted questions of the kinds (Infinity: as many as there is room for),
// one a step, none telling the next one's answer; shared out among the
// kinds as evenly as each kind's room lets, and spread over the search:
// the kinds' questions interleaved, each kind's evenly, and the steps aimed
// at spread evenly over the steps that have questions. The kinds with the
// least room go first, each question at the step aimed at or, taken, the
// nearest free one of its kind. Where that falls short of the room, the
// most that stand together, spread; then each kind short of its share, or
// with two fewer than another, takes steps where it is asked too.
function choose(all, wanted) {
  const room = mostTogether(all);
  const target = Math.min(wanted, room.length);
  const own = all.map(ownMost);
  const rooms = own.map((list) => list.length);
  const shares = all.map(() => 0);
  for (let given = 0; given < target;) {
    let more = false;
    all.forEach((c, i) => {
      if (given < target && shares[i] < rooms[i]) { ++shares[i]; ++given; more = true; }
    });
    if (!more) break;
  }
  // Each question's place in the whole choice: the kinds' questions
  // interleaved, each kind's evenly, and the places spread over the steps.
  const steps = [...new Set(all.flatMap((c) => c.found.map((at) => at.k)))].sort((x, y) => x - y);
  const places = all.flatMap((c, i) => Array.from({ length: shares[i] }, (_, n) => {
    const key = (n + 0.5) / shares[i];
    return { i, key, at: c.found[Math.floor(key * c.found.length)].k };
  })).sort((x, y) => x.at - y.at || x.key - y.key || x.i - y.i);
  const aims = all.map(() => []);
  places.forEach(({ i }, rank) => aims[i].push(steps[Math.floor(((rank + 0.5) * steps.length) / target)]));
  const taken = new Map();
  const counts = all.map(() => 0);
  const fits = (q) => !taken.has(q.k) && [q.k - 1, q.k + 1].every((j) => !taken.has(j) || !tellEachOther(taken.get(j), q));
  const take = (q, i) => { taken.set(q.k, q); ++counts[i]; };
  const order = all.map((_, i) => i).sort((x, y) => rooms[x] - rooms[y] || x - y);
  // The free question of the list nearest the step, if any.
  const nearest = (kind, list, step) => {
    let low = 0, high = list.length;
    while (low < high) {
      const mid = (low + high) >> 1;
      if (list[mid].k < step) low = mid + 1; else high = mid;
    }
    const near = (j) => (j >= 0 && j < list.length ? Math.abs(list[j].k - step) : Infinity);
    for (let below = low - 1, above = low; below >= 0 || above < list.length;) {
      const j = near(above) <= near(below) ? above++ : below--;
      if (fits({ kind, ...list[j] })) return { kind, ...list[j] };
    }
    return null;
  };
  for (const i of order) {
    // A chained kind's questions first among those that stand together.
    const { kind, found } = all[i];
    for (const step of aims[i]) {
      const q = nearest(kind, own[i], step) || nearest(kind, found, step);
      if (q) take(q, i);
    }
  }
  // A kind short of its share takes a step of its own from a kind past its
  // share, or from one that moves to a free step of its own.
  all.forEach(({ kind, found }, i) => {
    for (const at of found) {
      if (counts[i] >= shares[i]) break;
      const other = taken.get(at.k);
      if (!other || other.kind === kind) continue;
      const j = all.findIndex((c) => c.kind === other.kind);
      taken.delete(at.k);
      --counts[j];
      const q = { kind, ...at };
      if (!fits(q)) { take(other, j); continue; }
      const moved = counts[j] >= shares[j] ? null : all[j].found.find((elsewhere) => fits({ kind: other.kind, ...elsewhere }) &&
                                                                       elsewhere.k !== at.k);
      if (counts[j] < shares[j] && !moved) { take(other, j); continue; }
      take(q, i);
      if (moved) take({ kind: other.kind, ...moved }, j);
    }
  });
  if (taken.size < target) {
    taken.clear();
    counts.fill(0);
    for (const q of spread(room, target)) take(q, all.findIndex((c) => c.kind === q.kind));
  }
  rebalance(all, taken, counts, fits);
  return [...taken.values()].sort((x, y) => x.k - y.k);
}

// Questions given, at their steps, to the kinds with fewer where they are
// asked too, until none has two fewer than another asked at its step.
function rebalance(all, taken, counts, fits) {
  const atStep = all.map((c) => new Map(c.found.map((at) => [at.k, at])));
  for (let moved = true; moved;) {
    moved = false;
    for (const [k, q] of [...taken]) {
      const i = all.findIndex((c) => c.kind === q.kind);
      const j = all.findIndex((c, j) => counts[j] + 1 < counts[i] && atStep[j].has(k));
      if (j === -1) continue;
      taken.delete(k);
      const other = { kind: all[j].kind, ...atStep[j].get(k) };
      if (fits(other)) {
        taken.set(k, other);
        --counts[i];
        ++counts[j];
        moved = true;
      } else {
        taken.set(k, q);
      }
    }
  }
}

// One question of the kind at the step (numbered from 1), about a vertex
// or an edge "a b" if named; null when that kind is not asked there (or
// about that). Without a step, the step where it belongs: an edge's
// examination, a vertex's discovery or its distance, the search's end.
export function questionAt(model, { kind, step = null, about = null }) {
  const search = searchOf(model);
  if (!search || !KIND_IDS.includes(kind)) return null;
  const context = contextOf(search);
  const named = namedOf(about);
  let k = step === null || step === undefined ? null : Number(step) - 1;
  if (k === null) {
    const found = candidates(search, kind, context);
    const matching = named === null ? found : found.filter((c) => c.about === named || allAbout(search, context, kind, c.k).includes(named));
    if (!matching.length) return null;
    k = matching[0].k;
  }
  if (!Number.isInteger(k) || k < 1 || k >= search.count) return null;
  if (!candidates(search, kind, context).some((c) => c.k === k)) return null;
  if (named !== null && !allAbout(search, context, kind, k).includes(named)) return null;
  return build(model, search, context, kind, k, named ?? candidates(search, kind, context).find((c) => c.k === k).about);
}

// The steps (from 1) where questionAt gives a question of the kind, about
// a vertex or an edge "a b" if named.
export function stepsAsked(model, { kind, about = null }) {
  const search = searchOf(model);
  if (!search || !KIND_IDS.includes(kind)) return [];
  const context = contextOf(search);
  const named = namedOf(about);
  return candidates(search, kind, context)
    .filter((c) => named === null || allAbout(search, context, kind, c.k).includes(named)).map((c) => c.k + 1);
}

const namedOf = (about) => (about === null || about === undefined ? null : String(about).trim().split(/\s+/).join(" "));

// What a question of the kind at step k may be about.
function allAbout(search, context, kind, k) {
  if (kind === "edge-kind") return search.examinedBy(k).map((id) => edgeName(search, id));
  if (kind === "time") return timesAt(search, context.events(), k).map(String);
  if (kind === "distance") return [String(search.vertex[k])];
  return [];
}

// A question's words, choices and answer are made when first read, and
// kept for the last question read alone: made for every question of a
// search at once, each would hold the state it needs (a list of every
// vertex, a stack), O(n) numbers a question. Reading them moves the search
// model to the question's step.
const lastMade = { question: null, made: null };
const TYPED = { next: false, "edge-kind": false, time: true, waiting: true, distance: true, order: true };

function build(model, search, context, kind, k, about) {
  const made = () => {
    if (lastMade.question !== question) {
      lastMade.made = BUILDERS[kind](model, search, context, k, about);
      lastMade.question = question;
    }
    return lastMade.made;
  };
  const question = {
    step: k + 1, kind, about, typed: TYPED[kind],
    get heading() { return made().heading; },
    get prompt() { return made().prompt; },
    get choices() { return made().choices; },
    get answer() { return made().answer; },
    check(given) { return made().check(given); },
  };
  return question;
}

// ---- The kinds.

const BUILDERS = {
  next: nextQuestion,
  "edge-kind": edgeKindQuestion,
  time: timeQuestion,
  waiting: waitingQuestion,
  distance: distanceQuestion,
  order: orderQuestion,
};

const choiceValue = (choice) => (choice.kind === "vertex" ? String(choice.vertex) : `${choice.kind} ${choice.vertex}`);

function nextQuestion(model, search, context, k) {
  const quiz = context.quiz();
  const q = quiz.question(context.nextIndex().get(k));
  const n = vertexCount(model, search);
  const queued = new Set(q.queue);
  const choiceOf = (v) => quiz.choiceOf(v, queued);
  // Every vertex offered, reached or not: one left out would tell that the
  // search never reaches it.
  const offered = [];
  for (let v = 0; v < n; ++v) offered.push(choiceOf(v));
  const back = q.choices.find((c) => c.kind === "back");
  if (back) offered.push(back);
  // A bare id, as a vertex clicked in the drawing gives it, is the act
  // that vertex stands for; else a choice's value.
  const choiceFor = (given) => {
    const text = String(given).trim().split(/\s+/).join(" ");
    if (/^\d+$/.test(text)) return Number(text) < n ? choiceOf(Number(text)) : null;
    const found = /^(back|reach|take) (\d+)$/.exec(text);
    const choice = found && { kind: found[1], vertex: Number(found[2]) };
    return choice && offered.some((c) => c.kind === choice.kind && c.vertex === choice.vertex) ? choice : null;
  };
  return {
    heading: "What comes next?",
    prompt: q.prompt,
    choices: offered.map((c) => ({ label: choiceLabel(c), value: choiceValue(c) })),
    answer: choiceValue(q.right),
    check(given) {
      const choice = choiceFor(given);
      if (!choice) return { right: false, why: `Not ${given}: choose a vertex${q.breadthFirst ? "" : ", or going back"}.` };
      const { right, words } = judge(q, choice);
      return { right, why: words };
    },
  };
}

const EDGE_LABELS = {
  [EDGE.tree]: "Tree edge", [EDGE.back]: "Back edge", [EDGE.forward]: "Forward edge", [EDGE.cross]: "Cross edge",
  [EDGE.toQueued]: "To a vertex in the queue", [EDGE.toDone]: "To a vertex done",
};
const EDGE_VERDICTS = {
  [EDGE.tree]: "a tree edge", [EDGE.back]: "a back edge", [EDGE.forward]: "a forward edge", [EDGE.cross]: "a cross edge",
  [EDGE.toQueued]: "an edge to a vertex in the queue", [EDGE.toDone]: "an edge to a vertex done",
};

// Why edge a -> b is of its kind, from the state its head stands in when
// the search examines it, and, between forward and cross, the discovery
// times of its ends.
function edgeReason(final, kind, a, b) {
  const times = `${b} at ${final.discovered[b]}, ${a} at ${final.discovered[a]}`;
  switch (kind) {
    case EDGE.tree: return `${b} is not reached yet, so the search goes along ${arrow(a, b)} to it: a tree edge`;
    case EDGE.back: return `${b} is on the stack, reached and not done, so ${arrow(a, b)} leads back to it: a back edge`;
    case EDGE.forward:
      return `${b} is done, and was discovered after ${a} (${times}), below it in its tree: a forward edge`;
    case EDGE.cross:
      return `${b} is done, and was discovered before ${a} (${times}), not below it: a cross edge`;
    case EDGE.toQueued: return `${b} is in the queue, reached and not yet taken from it: an edge to a vertex in the queue`;
    default: return `${b} has been taken from the queue and its list walked: an edge to a vertex done`;
  }
}

function edgeKindQuestion(model, search, context, k, about) {
  const edges = search.examinedBy(k);
  const id = edges.find((e) => edgeName(search, e) === about);
  if (id === undefined) return null;
  const [a, b] = search.edge(id);
  // The kind, as the search reports it by its end.
  const final = context.final();
  const kind = final.kind[id];
  const reason = edgeReason(final, kind, a, b);
  const before = edges.slice(0, edges.indexOf(id)).map((e) => arrow(...search.edge(e)));
  const walked = before.length ? `${before.join(", then ")}, then ${arrow(a, b)}` : arrow(a, b);
  search.goTo(k - 1);
  const top = search.stack[search.stack.length - 1];
  const where = search.breadthFirst ? `The search walks ${a}'s list` : top === a ? `The search is at ${a}` : `At ${a}`;
  const offered = search.breadthFirst ? [EDGE.tree, EDGE.toQueued, EDGE.toDone] : [EDGE.tree, EDGE.back, EDGE.forward, EDGE.cross];
  return {
    heading: "What kind of edge?",
    prompt: `${where}, next it examines ${walked}. What kind of edge is ${arrow(a, b)}?`,
    choices: offered.map((e) => ({ label: EDGE_LABELS[e], value: EDGE_NAMES[e] })),
    answer: EDGE_NAMES[kind],
    check(given) {
      const chosen = EDGE_NAMES.indexOf(String(given).trim());
      if (chosen === kind) return { right: true, why: `Right: ${EDGE_VERDICTS[kind]}.` };
      const not = chosen > 0 ? EDGE_VERDICTS[chosen] : `"${given}"`;
      const also = chosen === EDGE.tree ? `${b} is already reached; ` : "";
      return { right: false, why: `Not ${not}: ${also}${reason}.` };
    },
  };
}

function timeQuestion(model, search, context, k, about) {
  const v = Number(about);
  const events = context.events();
  // A vertex both discovered and finished at the step (the last, which
  // takes the events after its line) is asked its discovery.
  const finish = events.discoveredAt.get(v) !== k;
  if (finish && events.finishedAt.get(v) !== k) return null;
  const final = context.final();
  const time = finish ? final.finished[v] : final.discovered[v];
  // The tick before: the discovery or finish that took time - 1.
  const before = final.byTime.get(time - 1);
  const from = search.reachedFrom[v];
  const event = finish ? "finish" : "discovery";
  const happens = finish ? `Next, ${v} is done.`
    : from === -1 ? `Next the search starts at ${v}, the root of a new tree.` : `Next the search reaches ${v}.`;
  const reason = time === 1 ? `${v} is the first vertex discovered, at 1`
    : `the tick before, ${time - 1}, is ${before}, so ${v}'s ${event} is at ${time}`;
  return {
    heading: finish ? "When is it done?" : "When is it reached?",
    prompt: `${happens} What is its ${event} time?`,
    choices: null,
    answer: String(time),
    check(given) {
      const number = typedNumber(given);
      if (number === time) return { right: true, why: `Right: ${v}'s ${event} is at ${time}.` };
      const not = number === null ? `"${String(given).trim()}", a number is asked` : String(number);
      return { right: false, why: `Not ${not}: one clock counts every discovery and every finish, from 1; ${reason}.` };
    },
  };
}

// What step k does to the stack or the queue, in words.
function waitingChange(search, context, k, before, after) {
  if (search.breadthFirst) {
    const taken = before.filter((v) => !after.includes(v)), added = after.filter((v) => !before.includes(v));
    const words = [`the queue held ${ids(before)} (front first)`];
    if (taken.length) words.push(`${both(taken)} taken from its front`);
    if (added.length) words.push(`${both(added)} in at its back`);
    return `${words.join("; ")}; so it holds ${ids(after)}`;
  }
  // The step's discoveries go on the stack, its finishes off it: first
  // the finishes, unless it finishes a vertex it reaches (the last step).
  const events = context.events();
  const reached = [...events.discoveredAt].filter(([, at]) => at === k).map(([v]) => v);
  const done = search.doneBy(k);
  const first = done.some((v) => reached.includes(v)) ? "reached" : "done";
  const words = [`the stack held ${ids(before)} (bottom first)`];
  if (first === "done" && done.length) words.push(`${both(done)} done, off its top`);
  if (reached.length) words.push(`${both(reached)} reached, on its top`);
  if (first === "reached") words.push(`${both(done)} done, off it`);
  return `${words.join("; ")}; so it holds ${ids(after)}`;
}

function waitingQuestion(model, search, context, k) {
  if (search.breadthFirst && search.line[k] === LINE.examine) return null;
  const waitingAt = (i) => {
    search.goTo(i);
    return search.breadthFirst ? search.queued() : search.stack.slice();
  };
  const before = waitingAt(k - 1), after = waitingAt(k);
  const which = search.breadthFirst ? "queue" : "stack";
  const order = search.breadthFirst ? "front first" : "bottom first";
  const change = waitingChange(search, context, k, before, after);
  const answer = after.length ? after.join(" ") : "empty";
  return {
    heading: `What does the ${which} hold?`,
    prompt: `What does the ${which} hold after the next step? Type its ids, ${order} ("empty" if nothing).`,
    choices: null,
    answer,
    check(given) {
      const typed = typedIds(given);
      if (typed !== null && sameIds(typed, after)) return { right: true, why: `Right: the ${which} holds ${ids(after)}.` };
      const not = typed === null ? `"${String(given).trim()}": type ids with spaces` : `Not ${ids(typed)}`;
      const reversed = typed !== null && after.length > 1 && sameIds(typed, after.slice().reverse())
        ? `the ${which} is typed ${order}; ` : "";
      return { right: false, why: `${not}: ${reversed}${change}.` };
    },
  };
}

function distanceQuestion(model, search, context, k) {
  if (!search.breadthFirst || search.line[k] !== LINE.distance) return null;
  const v = search.vertex[k], d = search.other[k], a = search.reachedFrom[v];
  const reason = `${v} is reached from ${a}, whose list the search walks, at distance ${context.final().distance[a]}; ` +
                 `one edge more: ${d}`;
  return {
    heading: "How far from the root?",
    prompt: `Next the search reaches ${v}. What is its distance from the root, ${search.root}?`,
    choices: null,
    answer: String(d),
    check(given) {
      const number = typedNumber(given);
      if (number === d) return { right: true, why: `Right: ${v} lies ${d} ${d === 1 ? "edge" : "edges"} from the root.` };
      const not = number === null ? `"${String(given).trim()}", a number is asked` : String(number);
      return { right: false, why: `Not ${not}: ${reason}.` };
    },
  };
}

// Whether ids are a cycle of the graph's edges, the first repeated at the
// end or not.
function cycleOfEdges(search, typed) {
  const cycle = typed.length > 1 && typed[0] === typed[typed.length - 1] ? typed.slice(0, -1) : typed;
  if (cycle.length < 2 || new Set(cycle).size !== cycle.length) return null;
  for (let i = 0; i < cycle.length; ++i) {
    if (!search.edgeIds.has(edgeKey(search, cycle[i], cycle[(i + 1) % cycle.length]))) return null;
  }
  return cycle;
}

// The key search_steps.js gives an edge, without adding one.
const edgeKey = (search, a, b) => (a < 2097152 ? a * 4294967296 + b : `${a} ${b}`);

const sameCycle = (a, b) => a.length === b.length && a.some((_, shift) => a.every((x, i) => x === b[(i + shift) % b.length]));

// Whether ids are a topological order of the graph: every vertex once,
// every edge forwards.
function topological(search, typed) {
  const n = search.state.length;
  if (typed.length !== n || new Set(typed).size !== n || typed.some((v) => v >= n)) return false;
  const place = new Map(typed.map((v, i) => [v, i]));
  return search.edgeTail.every((a, id) => place.get(a) < place.get(search.edgeHead[id]));
}

function orderQuestion(model, search, context, k) {
  if (!search.wholeGraph || k !== search.count - 1) return null;
  search.goTo(k);
  const back = search.firstBack;
  const cycle = back === -1 ? null : search.cycleOf(back);
  const order = search.byDecreasingFinish(k);
  const answer = (cycle || order).join(" ");
  const reason = cycle
    ? `the first back edge the search meets, ${arrow(...search.edge(back))}, closes the cycle ${cycle.join(" → ")}, ` +
      "so the graph has no topological order"
    : `the search met no back edge, so the graph has no cycle; the vertices by decreasing finish time, ` +
      `${order.join(" ")}, are a topological order`;
  return {
    heading: "A topological order, or a cycle?",
    prompt: "The search of the whole graph ends at the next step. Type the vertices by decreasing finish time, " +
            "a topological order; or, if the search has met a back edge, the cycle the first one closes " +
            "(e.g. 0 1 2 0).",
    choices: null,
    answer,
    check(given) {
      const typed = typedIds(given);
      if (typed !== null && cycle) {
        const asCycle = cycleOfEdges(search, typed);
        if (asCycle && sameCycle(asCycle, cycle.slice(0, -1))) return { right: true, why: `Right: the cycle ${cycle.join(" → ")}.` };
        const also = asCycle ? "that is a cycle of the graph, but not the one the first back edge closes; " : "";
        return { right: false, why: `Not ${ids(typed)}: ${also}${reason}.` };
      }
      if (typed !== null && sameIds(typed, order)) return { right: true, why: `Right: ${order.join(" ")}, a topological order.` };
      let also = "";
      if (typed !== null && topological(search, typed)) also = "that is a topological order too, but not the one the finish times give; ";
      else if (typed !== null && typed.length !== order.length) also = "every vertex comes once; ";
      const not = typed === null ? `"${String(given).trim()}": type ids with spaces` : `Not ${ids(typed)}`;
      return { right: false, why: `${not}: ${also}${reason}.` };
    },
  };
}
