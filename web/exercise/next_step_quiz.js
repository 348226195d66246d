// The exercise "What comes next?" on a search's steps, as search_steps.js
// keeps them: before each step where the search reaches a new vertex, goes
// back (depth-first: a vertex done, back to the one below it on the stack)
// or takes a vertex from the queue (breadth-first), the learner chooses
// what comes next. The right answer comes from the rule the search follows,
// applied to the state before the step, and so does the reason given for a
// wrong one. No DOM.
//
// The end of the search is not asked: the last step shows it with its own
// last move (back to the root, or the last list walked).
import { NOT_REACHED, DONE, LINE } from "../player/search_steps.js";

// Searching the whole graph, a tree's root is no question: it is the next
// vertex in id order, whatever the lists say.
const startsTree = (search, k) => search.line[k] === LINE.examine && search.reachedFrom[search.vertex[k]] === -1;
const isQuestion = (search, k) =>
  k > 0 && (search.breadthFirst ? search.line[k] === LINE.dequeue || search.line[k] === LINE.distance
                                : !startsTree(search, k));

// Each reached vertex's list, in order: every cell of a list the search
// walks is examined, in list order, by the search's end.
function listsOf(search) {
  const lists = search.state.map(() => []);
  search.edgeTail.forEach((a, id) => lists[a].push(search.edgeHead[id]));
  return lists;
}

const listWords = (c, list) => (list.length ? `${c}'s list is ${list.join(" → ")}` : `${c}'s list is empty`);
const both = (cells) => (cells.length === 1 ? String(cells[0]) : `${cells.slice(0, -1).join(", ")} and ${cells[cells.length - 1]}`);

// A choice's kind: depth-first, "vertex" (go to it) or "back" (to the vertex
// below the stack's top); breadth-first, each vertex is named by the act it
// would be: "reach" (one not in the queue) or "take" (one in the queue,
// taken from it).
const LABELS = {
  vertex: (v) => String(v), back: (v) => `Back to ${v}`, reach: (v) => `Reach ${v}`, take: (v) => `Take ${v} from the queue`,
};
const VERDICT_LABELS = {
  vertex: (v) => String(v), back: (v) => `back to ${v}`, reach: (v) => `reaching ${v}`,
  take: (v) => `taking ${v} from the queue`,
};
export const choiceLabel = (choice) => LABELS[choice.kind](choice.vertex);
const verdictLabel = (choice) => VERDICT_LABELS[choice.kind](choice.vertex);
const sameChoice = (a, b) => a.kind === b.kind && a.vertex === b.vertex;

export class NextStepQuiz {
  // search: an ended SearchSteps.
  constructor(search) {
    this.search = search;
    this.breadthFirst = search.breadthFirst;
    this.lists = listsOf(search);
    // The steps asked about, in order.
    this.steps = [];
    for (let k = 0; k < search.count; ++k) if (isQuestion(search, k)) this.steps.push(k);
    // The vertices offered: those the search reaches; no other is ever the answer.
    search.goTo(search.count - 1);
    this.vertices = search.state.map((_, v) => v).filter((v) => search.reached(v));
  }

  get count() { return this.steps.length; }

  // The choice vertex v stands for, the queue (a list or a set) as it
  // holds before the step: breadth-first, taking it from the queue if it
  // is there, else reaching it.
  choiceOf(v, queue) {
    if (!this.breadthFirst) return { kind: "vertex", vertex: v };
    const queued = queue instanceof Set ? queue.has(v) : queue.includes(v);
    return { kind: queued ? "take" : "reach", vertex: v };
  }

  // Question i, asked standing at the step before the one it asks about:
  // what the rule reads there, the choices and the right one. The object
  // holds all that judge() needs; the search model moves on freely after.
  question(i) {
    const search = this.search;
    const step = this.steps[i], at = step - 1;
    search.goTo(at);
    // The vertex whose list the search walks: the stack's top, or the one
    // last taken from the queue (none before the root is).
    let walking;
    if (!search.breadthFirst) walking = search.stack[search.stack.length - 1];
    else walking = search.head > 0 ? search.queue[search.head - 1] : -1;
    const list = walking === -1 ? [] : this.lists[walking];
    // The cells walked: up to the one that led to the vertex last reached
    // from it.
    let next = 0;
    list.forEach((w, i) => { if (search.reached(w) && search.reachedFrom[w] === walking) next = i + 1; });
    const state = search.state.slice();
    const queue = search.queued();
    let cell = next;
    while (cell < list.length && state[list[cell]] !== NOT_REACHED) ++cell;
    const parent = walking === -1 ? -1 : search.reachedFrom[walking];
    // With no cell left to a vertex not reached: the queue's front, or
    // back (a step asked about is never the search's end).
    const go = search.breadthFirst ? "reach" : "vertex";
    let right;
    if (cell < list.length) right = { kind: go, vertex: list[cell] };
    else if (search.breadthFirst) right = { kind: "take", vertex: queue[0] };
    else right = { kind: "back", vertex: parent };
    const queued = new Set(queue);
    const choices = this.vertices.map((v) => this.choiceOf(v, queued));
    if (!search.breadthFirst && parent !== -1) choices.push({ kind: "back", vertex: parent });
    return {
      index: i, at, step, breadthFirst: search.breadthFirst, walking, list, next, cell, state, queue, right, choices,
      prompt: this.prompt(walking, list, next, queue),
    };
  }

  // The question's words: where the search stands and, back at a vertex,
  // which cells of its list it has walked, which a reader of the list alone
  // could not tell.
  prompt(walking, list, next, queue) {
    if (!this.breadthFirst) {
      const walked = list.slice(0, next);
      const so = walked.length ? `, of which ${both(walked)} ${walked.length > 1 ? "are" : "is"} walked` : "";
      return `The search is at ${walking}; ${listWords(walking, list)}${so}. Where does it go next?`;
    }
    const waiting = queue.length ? `the queue holds ${queue.join(" ")}` : "the queue is empty";
    const where = walking === -1 ? `The search has begun: ${waiting}.`
                                 : `The search walks ${walking}'s list, ${list.join(" → ") || "empty"}; ${waiting}.`;
    return `${where} Which vertex does it reach next, or take from the queue?`;
  }
}

// Whether choice is question's right answer, and the words that say so;
// when not, why, naming the cell or the queue's front that decides.
export function judge(question, choice) {
  if (sameChoice(choice, question.right)) return { right: true, words: `Right: ${verdictLabel(choice)}.` };
  const wrong = wrongWords(question, choice);
  return { right: false, words: `Not ${verdictLabel(choice)}: ${wrong ? `${wrong}; ` : ""}${rightWords(question)}.` };
}

// Why the right answer is right.
function rightWords(q) {
  const { walking: c, list, next, cell, right } = q;
  const which = next === 0 ? "first" : "next";
  if (cell < list.length) {
    const w = list[cell], skipped = list.slice(next, cell);
    const goes = q.breadthFirst ? `the search reaches ${w}, which goes into the queue` : `the search goes to ${w}`;
    if (!skipped.length) return `the ${which} cell of ${c}'s list is ${w}, not reached yet, so ${goes}`;
    const s = skipped.length > 1;
    return `the ${which} cell${s ? "s" : ""} of ${c}'s list, ${both(skipped)}, lead${s ? "" : "s"} to ` +
           `${s ? "reached vertices" : "a reached vertex"}; then comes ${w}, not reached yet, so ${goes}`;
  }
  const rest = list.slice(next);
  let done;
  if (c === -1) done = "";
  else if (!list.length) done = `${c}'s list is empty, so ${c} is done`;
  else if (!rest.length) done = `${c}'s list has no cell left unwalked, so ${c} is done`;
  else {
    const s = rest.length > 1;
    done = `the cell${s ? "s" : ""} left in ${c}'s list, ${both(rest)}, lead${s ? "" : "s"} to ` +
           `${s ? "reached vertices" : "a reached vertex"}, so ${c} is done`;
  }
  const then = done ? `${done}; ` : "";
  if (right.kind === "back") return `${then}the search goes back to ${right.vertex}`;
  return `${then}the queue's front is ${right.vertex}, so the search takes it from the queue`;
}

// What is wrong with the choice itself, if more than the right answer says.
function wrongWords(q, choice) {
  if (choice.kind === "back") return "";
  const x = choice.vertex, c = q.walking;
  if (choice.kind === "take" && q.cell < q.list.length) return `${c}'s list is not walked to its end yet`;
  if (q.state[x] !== NOT_REACHED) {
    if (q.breadthFirst && q.queue.includes(x) && q.cell >= q.list.length) return `${x} is in the queue, but not at its front`;
    return `${x} is already reached (${reachedWords(q, x)})`;
  }
  if (c === -1) return "no list is walked yet, so no vertex is reached from one";
  if (q.list.indexOf(x) >= q.cell && q.cell < q.list.length) {
    return `the order of the list: ${listWords(c, q.list)}, and ${q.list[q.cell]} comes before ${x}`;
  }
  return `${x} is not in ${c}'s list`;
}

function reachedWords(q, x) {
  if (q.state[x] === DONE) return "done";
  if (!q.breadthFirst) return "on the stack";
  return x === q.walking ? "its list is the one walked" : "in the queue";
}
