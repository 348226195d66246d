// What a left-out line of a lesson says to its author: the line as written,
// why this session's search cannot hold it, and the nearest steps where it
// would fit, if any. No DOM. For example:
//
//     Line 12: at step 40: the search has 23 steps; the last is step 23, or “at end”.
//     Line 14: ask edge-kind at step 3: step 3 examines no edge; steps 2, 4 and 6 do.

// The steps named at most, nearest first.
const NEAREST = 3;

const both = (items) => (items.length === 1 ? String(items[0])
                                            : `${items.slice(0, -1).join(", ")} and ${items[items.length - 1]}`);
const stepCount = (n) => (n === 1 ? "1 step" : `${n} steps`);
const stepsNamed = (steps) => (steps.length === 1 ? `step ${steps[0]}` : `steps ${both(steps)}`);
const arrow = (edge) => edge.split(" ").join(" → ");

// The searches, as a reason names them.
const SEARCH_WORDS = { depth: "depth-first", breadth: "breadth-first", whole: "of the whole graph, depth-first" };

// Of steps (in order), the few nearest to step, in order.
function nearest(steps, step) {
  return steps.map((s) => [Math.abs(s - step), s]).sort((a, b) => a[0] - b[0] || a[1] - b[1])
    .slice(0, NEAREST).map(([, s]) => s).sort((a, b) => a - b);
}

// Why no step of this search can hold a question of the kind, whatever the
// step; null when some may.
function neverAsked(kind, search) {
  const own = `this session's search is ${SEARCH_WORDS[search]}`;
  if (kind === "distance" && search !== "breadth") return `only a breadth-first search gives distances; ${own}`;
  if (kind === "order" && search !== "whole") return `only a search of the whole graph asks the order, at its end; ${own}`;
  return null;
}

// What a step that cannot hold the question does not do: { no, does, do },
// "step 3 examines no edge; step 4 does", "steps 4 and 6 do".
function notAsked(kind, search, about) {
  const words = (no, does = "does", doPlural = "do") => ({ no, does, do: doPlural });
  switch (kind) {
    case "next":
      return search === "breadth" ? words("neither reaches a vertex nor takes one from the queue")
        : words("starts a new tree at the next vertex by id, not a move the lists decide", "is", "are");
    case "edge-kind": return about ? words(`does not examine ${arrow(about)}`) : words("examines no edge");
    case "time": return words(`neither discovers nor finishes ${about || "a vertex"}`);
    case "waiting":
      return words(`leaves the ${search === "breadth" ? "queue" : "stack"} as it is`, "changes it", "change it");
    case "distance": return about ? words(`does not give ${about} its distance`) : words("gives no vertex its distance");
    default: return words("is not the search's end", "is", "are");
  }
}

// The words or question as the teacher wrote them.
function written(entry) {
  const at = entry.step === "end" ? "at end" : `at step ${entry.step}`;
  if (!entry.kind) return at;
  return `ask ${entry.kind} ${at}${entry.about ? ` about ${entry.about}` : ""}`;
}

// The line left out, for an entry of the session's words or questions
// (lesson_text.js) that cannot stand in its search: count, the search's
// steps; search, its kind ("depth", "breadth" or "whole"); asked, for a
// question, the steps (from 1) where one of its kind and about is asked.
export function leftOutLine(entry, { count, search, asked = [] }) {
  const step = entry.step === "end" ? count : entry.step;
  const near = nearest(asked, step);
  const fits = near.length ? `it fits at ${stepsNamed(near)}` : "it fits at no step of this search";
  const never = entry.kind ? neverAsked(entry.kind, search) : null;
  let why;
  if (!entry.kind) why = `the search has ${stepCount(count)}; the last is step ${count}, or “at end”`;
  else if (never) why = never;
  else if (step > count) why = `the search has ${stepCount(count)}; ${fits}`;
  else if (step === 1) why = `no question is about step 1: a question is asked at the step before its own; ${fits}`;
  else {
    const not = notAsked(entry.kind, search, entry.about);
    why = `step ${step} ${not.no}; ${near.length ? `${stepsNamed(near)} ${near.length === 1 ? not.does : not.do}` : fits}`;
  }
  return `Line ${entry.line}: ${written(entry)}: ${why}.`;
}
