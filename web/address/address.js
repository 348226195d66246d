// The page's address: what its fragment asks for, read in one place, and
// the one listener that follows it when it changes in the tab. No part of
// the page reads location.hash but through here.
//
// "#input=..." replays a session (links.js); after it, split at "&":
//   step=N       the player's step N, counted over the pairs' steps and
//                the search's together (the links made before the search's
//                steps were numbered on their own)
//   at=N         the search's step N
//   pair=N       the step of the Nth pair entered
//   search=breadth  the breadth-first search played
//   search=whole    the depth-first search of the whole graph played
//   search=parts    the second search, of the strongly connected parts, played
//   exercise=1   the exercise, at its start
//   kinds=a,b    the kinds of question it asks (question_kinds.js's ids)
//   questions=N  how many questions it asks
// "#lesson=..." opens a lesson (its text's bytes, as links.js writes
// them), at its session part=N (from 1).
// and, with or without input=, a graph made to practise on
// (practice/graph_generator.js), typed into the dialogue when there is no
// input to replay:
//   practice=KIND&size=N&seed=S   KIND one of tree, cycles, forward-cross,
//                                 parts; N vertices; S a whole number
import { linkedBytes, linkedPart } from "./links.js";

// The searches a link names; any other plays the depth-first one from the root.
const SEARCHES = ["breadth", "whole", "parts"];

const number = (hash, name) => {
  const text = linkedPart(hash, name);
  return text !== null && /^\d+$/.test(text) ? Number(text) : null;
};

// What the address asks for: { input (bytes or null), step, at, pair
// (numbers from 1, or null), search ("depth", "breadth", "whole" or "parts"),
// breadthFirst, exercise, kinds (ids, or null), questions (a number, or
// null), practice ({ kind, size, seed }, the seed null when the link has
// none, or null), lesson (bytes or null), part (from 1, or null) }.
export function askedBy(hash) {
  return {
    input: linkedBytes(hash),
    step: number(hash, "step"),
    at: number(hash, "at"),
    pair: number(hash, "pair"),
    search: SEARCHES.includes(linkedPart(hash, "search")) ? linkedPart(hash, "search") : "depth",
    breadthFirst: linkedPart(hash, "search") === "breadth",
    exercise: linkedPart(hash, "exercise") === "1",
    kinds: linkedPart(hash, "kinds") === null ? null : linkedPart(hash, "kinds").split(",").filter((k) => k !== ""),
    questions: number(hash, "questions"),
    lesson: linkedBytes(hash, "lesson"),
    part: number(hash, "part"),
    practice: practiceAsked(hash),
  };
}

function practiceAsked(hash) {
  const kind = linkedPart(hash, "practice");
  if (kind === null) return null;
  return { kind, size: number(hash, "size"), seed: number(hash, "seed") };
}

// The link's parts that make the practice graph again.
export const practiceLink = ({ kind, size, seed }) => `&practice=${kind}&size=${size}&seed=${seed}`;

export const asked = () => askedBy(location.hash);

// Calls follow(asked, oldURL) each time the address's fragment changes.
export function followAddress(follow) {
  window.addEventListener("hashchange", (event) => follow(asked(), event.oldURL));
}
