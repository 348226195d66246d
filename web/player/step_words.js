// The words for a player's step: what it does, and why. No DOM.
import { LINE, EDGE } from "./search_steps.js";

export const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

export const searchName = (search) => {
  if (search.wholeGraph) return "depth-first search of the whole graph";
  return search.breadthFirst ? "breadth-first search" : "depth-first search";
};

// A path or cycle of vertices, as the words and the page write it.
export const pathWords = (vertices) => vertices.join(" → ");

// What the search of the whole graph has found by its end: the cycle its
// first back edge closes, or the order its finish times give.
export function foundWords(search) {
  if (search.firstBack !== -1) {
    return `The graph has a cycle: ${pathWords(search.cycleOf(search.firstBack))}; so it has no topological order.`;
  }
  return `No back edge, so no cycle: the vertices by decreasing finish time, ` +
         `${search.byDecreasingFinish(search.count - 1).join(", ")}, are a topological order.`;
}

// Why an edge examined at the step leads where it does, by its kind.
function edgeWords(a, b, kind) {
  switch (kind) {
    case EDGE.tree: return `${a} → ${b} leads to ${b}, not reached: a tree edge.`;
    case EDGE.back: return `${a} → ${b} leads back to ${b}, on the stack: a back edge.`;
    case EDGE.forward: return `${a} → ${b} leads to ${b}, done, reached after ${a}: a forward edge.`;
    case EDGE.cross: return `${a} → ${b} leads to ${b}, done, reached before ${a}: a cross edge.`;
    case EDGE.toQueued: return `${a} → ${b} leads to ${b}, already in the queue.`;
    default: return `${a} → ${b} leads to ${b}, already done.`;
  }
}

export function pairWords(pair) {
  const named = `Pair ${pair.va} ${pair.vb}`;
  switch (pair.outcome) {
    case "added": return `${named}: edge ${pair.va} to ${pair.vb} added.`;
    case "outOfRange": return `${named} refused: an id is out of range.`;
    case "selfLoop": return `${named} refused: a self-loop.`;
    default: return `${named} refused: the edge is already there.`;
  }
}

// The search's words for its step k, the search standing there, in the
// order things happened: each edge the step examines, with its reason, and
// each vertex it leaves done; then what its line does. hasEdges(v) tells
// whether v has edges of its own.
export function searchWords(search, { k, line, vertex: v, edge }, hasEdges) {
  const words = [];
  const happened = ([isEdge, id]) => {
    if (isEdge) {
      words.push(edgeWords(...search.edge(id), search.kind[id]));
      if (search.wholeGraph && search.kind[id] === EDGE.back) {
        words.push(`${pathWords(search.edge(id))} closes the cycle ${pathWords(search.cycleOf(id))}.`);
      }
    }
    else if (line === LINE.finish && id === v) {
      words.push(hasEdges(v) ? `Vertex ${v} done: all its edges lead to reached vertices; back to ${edge[0]}.`
                             : `Vertex ${v} done: it has no edges; back to ${edge[0]}.`);
    } else if (search.wholeGraph && search.reachedFrom[id] === -1) {
      words.push(`Vertex ${id} done: tree ${search.tree[id]} is complete.`);
    } else {
      words.push(search.breadthFirst ? `Vertex ${id} done: all its edges walked.` : `Vertex ${id} done.`);
    }
  };
  const { before, after } = search.walkedOrDoneBy(k);
  before.forEach(happened);
  switch (line) {
    case LINE.examine:
      if (search.breadthFirst) words.push(`The search walks the edges of vertex ${v}.`);
      else if (edge === null && search.wholeGraph) words.push(rootWords(search, v));
      else if (edge === null) words.push(`Vertex ${v} is the root: the search starts there, on the stack.`);
      else words.push(`Vertex ${v} reached from ${edge[0]}, and put on the stack.`);
      break;
    case LINE.enqueue: words.push(`The search starts at vertex ${v}: it goes into the queue, at distance 0.`); break;
    case LINE.dequeue: words.push(`Vertex ${v} taken from the front of the queue.`); break;
    case LINE.distance:
      words.push(`Vertex ${v} reached from ${edge[0]}: it goes into the queue, at distance ${search.other[k]}.`);
      break;
    default: break;
  }
  after.forEach(happened);
  if (k === search.count - 1 && search.wholeGraph) {
    words.push(`The stack is empty, every vertex reached: the search is over, in ` +
               `${plural(search.roots.length, "tree", "trees")}. ${foundWords(search)}`);
  } else if (k === search.count - 1) {
    words.push(`The ${search.breadthFirst ? "queue" : "stack"} is empty: the search is over.`);
  }
  return words.join(" ");
}

// A root of the whole graph's search: the first, or the next vertex in id
// order that the trees before did not reach.
function rootWords(search, v) {
  const tree = search.tree[v];
  if (tree === 1) return `Vertex ${v} is the root of tree 1: the search starts there, on the stack.`;
  return `Vertex ${v} is the first in id order not reached by the trees before: the root of tree ${tree}, ` +
         `on the stack; the times run on.`;
}
