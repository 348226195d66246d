// The words for a player's step: what it does, and why. No DOM.
import { LINE, EDGE } from "./search_steps.js";

export const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

export const searchName = (search) => (search.breadthFirst ? "breadth-first search" : "depth-first search");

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
    if (isEdge) words.push(edgeWords(...search.edge(id), search.kind[id]));
    else if (line === LINE.finish && id === v) {
      words.push(hasEdges(v) ? `Vertex ${v} done: all its edges lead to reached vertices; back to ${edge[0]}.`
                             : `Vertex ${v} done: it has no edges; back to ${edge[0]}.`);
    } else {
      words.push(search.breadthFirst ? `Vertex ${id} done: all its edges walked.` : `Vertex ${id} done.`);
    }
  };
  const { before, after } = search.walkedOrDoneBy(k);
  before.forEach(happened);
  switch (line) {
    case LINE.examine:
      if (search.breadthFirst) words.push(`The search walks the edges of vertex ${v}.`);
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
  if (k === search.count - 1) words.push(`The ${search.breadthFirst ? "queue" : "stack"} is empty: the search is over.`);
  return words.join(" ");
}
