// The player's steps for the lesson's picture and handouts: steps from to
// to (the player's, from 0) in turn, each drawn in the player's own drawing for the time of
// take's call, with what the step shows; then the step shown is drawn
// again, the tables, the trace and the scroll never touched.
import { searchName } from "../player/step_words.js";

// player: the player's model; drawing: its drawing's view.
export function lessonSteps(player, drawing) {
  function each(from, to, take) {
    try {
      for (let i = from; i <= to; ++i) {
        const step = player.stepAt(i);
        drawing.mark(step);
        const search = step.kind === "search" ? step.search : null;
        take({
          index: i, count: step.count, position: step.position, label: step.label, kind: step.kind,
          number: step.number, words: step.words, search: step.search && searchName(step.search),
          line: search ? search.traceLines[step.k] : null,
          waiting: search && (search.breadthFirst ? search.queued() : search.stack.slice()),
          svg: drawing.svg(),
        });
      }
    } finally {
      drawing.mark(player.stepAt(player.at));
    }
  }
  // at(): the player's step shown; count(): how many it has; printed():
  // the steps numbered on their own that print takes, { first, count }.
  return { at: () => player.at, count: () => player.count, printed: () => player.printed(), each };
}
