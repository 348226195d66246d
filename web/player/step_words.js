// The words for a player's step: what it does, and why. No DOM.
import { LINE, EDGE } from "./search_steps.js";

export const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

export const searchName = (search) => {
  if (search.wholeGraph) return "depth-first search of the whole graph";
  if (search.strongParts) return "second search, of the reversed graph, for the strongly connected parts";
  return search.breadthFirst ? "breadth-first search" : "depth-first search";
};

// A path or cycle of vertices, as the words and the page write it.
export const pathWords = (vertices) => vertices.join(" → ");

// An edge a -> b the search walks, as the words and the tables write it:
// walking the reversed graph, a ← b, the edge b → a taken against its arrow.
export const edgeName = (search, [a, b]) => (search.strongParts ? `${a} ← ${b}` : `${a} → ${b}`);

// A set of vertices, as the parts are written.
export const setWords = (vertices) => `{${vertices.join(", ")}}`;

// The strongly connected parts, each in its colour's turn, in the order
// the second search finds them.
export function partsWords(search) {
  return `The ${plural(search.members.length, "strongly connected part", "strongly connected parts")}, in an ` +
         `order every edge between two follows: ${search.members.map(setWords).join(", ")}.`;
}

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
function edgeWords(search, id) {
  const [a, b] = search.edge(id), name = edgeName(search, [a, b]);
  switch (search.kind[id]) {
    case EDGE.tree: return `${name} leads to ${b}, not reached: a tree edge.`;
    case EDGE.back: return `${name} leads back to ${b}, on the stack: a back edge.`;
    case EDGE.forward: return `${name} leads to ${b}, done, reached after ${a}: a forward edge.`;
    case EDGE.cross: return `${name} leads to ${b}, done, reached before ${a}: a cross edge.`;
    case EDGE.toQueued: return `${name} leads to ${b}, already in the queue.`;
    default: return `${name} leads to ${b}, already done.`;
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
      words.push(edgeWords(search, id));
      if (search.wholeGraph && search.kind[id] === EDGE.back) {
        words.push(`${pathWords(search.edge(id))} closes the cycle ${pathWords(search.cycleOf(id))}.`);
      }
    }
    else if (line === LINE.finish && id === v) {
      words.push(finishWords(search, v, edge[0], hasEdges(v)));
    } else if (search.strongParts && search.reachedFrom[id] === -1) {
      const part = search.tree[id];
      words.push(`Vertex ${id} done: part ${part} is found, ${setWords(search.members[part - 1])}: ` +
                 `each reaches ${id}, and ${id} reaches each.`);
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
      else if (edge === null && search.strongParts) words.push(partRootWords(search, v));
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
  if (k === search.count - 1 && search.strongParts) {
    words.push(`The stack is empty, every vertex reached: the search is over. ${partsWords(search)}`);
  } else if (k === search.count - 1 && search.wholeGraph) {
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

// A root of the strongly connected parts' search: the vertex that finished
// last in the whole graph's search, or the next by decreasing finish time
// that the parts before did not reach.
function partRootWords(search, v) {
  const part = search.tree[v];
  if (part === 1) {
    return `The second search walks the reversed graph, each edge against its arrow, from the vertices by ` +
           `decreasing finish time: vertex ${v}, which finished last, is the root of part 1, on the stack.`;
  }
  return `Vertex ${v} is the next by decreasing finish time not reached by the parts before: the root of ` +
         `part ${part}, on the stack.`;
}

// A vertex done, back along the tree edge it was reached by. Walking the
// reversed graph, its list holds the edges into it, and it has one: a
// vertex reached in a part's tree shares the part with the root.
function finishWords(search, v, back, hasEdges) {
  if (search.strongParts) return `Vertex ${v} done: every edge into it comes from a reached vertex; back to ${back}.`;
  return hasEdges ? `Vertex ${v} done: all its edges lead to reached vertices; back to ${back}.`
                  : `Vertex ${v} done: it has no edges; back to ${back}.`;
}
