// The player's steps for the lesson's picture and handouts: steps from to
// to (the player's, from 0) in turn, each drawn in the player's own drawing for the time of
// take's call, with what the step shows; then the step shown is drawn
// again, the tables, the trace and the scroll never touched.
import { searchName } from "../player/step_words.js";
import { KIND_WORDS } from "../player/edge_table_view.js";

// Each vertex's row of the search's table at its step: its state (0 not
// reached, 1 on the stack or in the queue, 2 done), its times, the
// program's fromVertex and the distance (-1 where there is none yet), its
// tree (whole graph).
function tableOf(search, vertices) {
  return Array.from({ length: vertices }, (_, v) => search.state[v] || 0).map((state, v) => ({
    state, discovered: state === 0 ? -1 : search.discovered[v], finished: state === 2 ? search.finished[v] : -1,
    from: search.from[v], distance: search.distance[v], tree: state === 0 ? 0 : search.tree[v],
  }));
}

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
          breadthFirst: Boolean(search && search.breadthFirst), wholeGraph: Boolean(search && search.wholeGraph),
          table: search && tableOf(search, step.vertices),
          // The edges the step examines, with the kinds they take.
          examined: search ? search.examinedBy(step.k).map((id) => ({ edge: search.edge(id), kind: KIND_WORDS[search.kind[id]] }))
                           : [],
          svg: drawing.svg(),
        });
      }
    } finally {
      drawing.mark(player.stepAt(player.at));
    }
  }
  // Each vertex's list, in the order its edges were entered: the order the
  // search walks them in.
  function lists() {
    const heads = Array.from({ length: player.vertices }, () => []);
    for (const [a, b] of player.edges) heads[a].push(b);
    return heads;
  }
  // at(): the player's step shown; count(): how many it has; printed():
  // the steps numbered on their own that print takes, { first, count }.
  // root(): the search's root, or null for none or the whole graph's.
  const root = () => (player.search && !player.search.wholeGraph ? player.search.root : null);
  return { at: () => player.at, count: () => player.count, printed: () => player.printed(), each, lists, root };
}
