// Graphs made to practise on: a size (vertex count), a kind and a seed give
// the same pairs and root on every engine, so that a link holding the three
// makes the same practice again. No DOM.
//
// The kinds, each shown by the depth-first search from the root that the
// dialogue runs (its lists in the order the pairs are typed):
//   tree           every vertex reached, every edge a tree edge
//   cycles         every vertex reached, a back edge (a cycle) among them
//   forward-cross  every vertex reached, no cycle, a forward and a cross edge
//   parts          more than one part: no edge between them, the root's
//                  search reaching its own part alone
//
// The pseudo-random numbers are the generator's own (integer arithmetic
// alone, exact everywhere), never Math.random, whose sequence each engine
// makes its own way.

export const KINDS = ["tree", "cycles", "forward-cross", "parts"];
export const SMALLEST = 4;
export const LARGEST = 30;
export const LARGEST_SEED = 4294967295;

// Mulberry32: 32 bits of state, a uint32 a call.
function numbers(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
  // A whole number from 0 to n - 1.
  next.below = (n) => next() % n;
  next.shuffle = (items) => {
    for (let i = items.length - 1; i > 0; --i) {
      const j = next.below(i + 1);
      [items[i], items[j]] = [items[j], items[i]];
    }
    return items;
  };
  return next;
}

// Whether kind, size and seed make a graph, and why not: "" when they do.
export function refusal({ kind, size, seed }) {
  if (!KINDS.includes(kind)) return `The kind of graph is one of ${KINDS.join(", ")}.`;
  if (!Number.isInteger(size) || size < SMALLEST || size > LARGEST) {
    return `The size is a whole number of vertices from ${SMALLEST} to ${LARGEST}.`;
  }
  if (!Number.isInteger(seed) || seed < 0 || seed > LARGEST_SEED) {
    return `The seed is a whole number from 0 to ${LARGEST_SEED}.`;
  }
  return "";
}

// Lists of n vertices, the edges of each in the order they are walked.
class Lists {
  constructor(n) { this.of = Array.from({ length: n }, () => []); }
  has(a, b) { return this.of[a].includes(b); }
  add(a, b) {
    if (a !== b && !this.has(a, b)) this.of[a].push(b);
  }
}

// A random tree over vertices, each hung from one before it; the first is
// its root. Returns each vertex's parent (the root's is -1).
function hangTree(random, vertices, lists) {
  const parent = new Map([[vertices[0], -1]]);
  for (let i = 1; i < vertices.length; ++i) {
    const up = vertices[random.below(i)];
    parent.set(vertices[i], up);
    lists.add(up, vertices[i]);
  }
  return parent;
}

// count pairs a b within vertices, a before b in their order when
// forwardOnly; none a self-loop or a repeat.
function addExtras(random, vertices, lists, count, forwardOnly) {
  for (let tries = 0; count > 0 && tries < 20 * count + 20; ++tries) {
    let [i, j] = [random.below(vertices.length), random.below(vertices.length)];
    if (forwardOnly && i > j) [i, j] = [j, i];
    const [a, b] = [vertices[i], vertices[j]];
    if (a === b || lists.has(a, b)) continue;
    lists.add(a, b);
    --count;
  }
}

const range = (from, to) => Array.from({ length: to - from }, (_, i) => from + i);

function tree(random, n) {
  const lists = new Lists(n);
  hangTree(random, range(0, n), lists);
  return lists;
}

// A tree with an edge from a vertex back to one of its ancestors, which
// closes a cycle the root reaches, and a few more edges either way.
function cycles(random, n) {
  const lists = new Lists(n);
  const parent = hangTree(random, range(0, n), lists);
  const v = 1 + random.below(n - 1);
  const ancestors = [];
  for (let up = parent.get(v); up !== -1; up = parent.get(up)) ancestors.push(up);
  lists.add(v, ancestors[random.below(ancestors.length)]);
  addExtras(random, range(0, n), lists, Math.floor(n / 4), false);
  return lists;
}

// Edges from a lower id to a higher alone (no cycle), until the search from
// 0 walks a forward and a cross edge; past ATTEMPTS tries, a graph built to
// have both: 0 -> 1 -> 2, then 0 -> 2 (forward), 0 -> 3 -> 2 (cross).
const ATTEMPTS = 50;
function forwardCross(random, n) {
  for (let attempt = 0; attempt < ATTEMPTS; ++attempt) {
    const lists = new Lists(n);
    hangTree(random, range(0, n), lists);
    addExtras(random, range(0, n), lists, Math.ceil(n / 2), true);
    for (const list of lists.of) random.shuffle(list);
    const kinds = new Set(searchFrom(lists.of, 0).map((edge) => edge.kind));
    if (kinds.has("forward") && kinds.has("cross")) return lists;
  }
  const lists = new Lists(n);
  for (const [a, b] of [[0, 1], [1, 2], [0, 2], [0, 3], [3, 2]]) lists.add(a, b);
  for (let v = 4; v < n; ++v) lists.add(random.below(v), v);
  return lists;
}

// Two parts (three from 8 vertices on, at times), each of two vertices or
// more, each a tree with a few more edges, none between them; the root's
// part holds vertex 0, its tree's root.
function parts(random, n) {
  const count = n >= 8 ? 2 + random.below(2) : 2;
  const sizes = Array(count).fill(2);
  for (let left = n - 2 * count; left > 0; --left) ++sizes[random.below(count)];
  const lists = new Lists(n);
  let first = 0;
  for (const size of sizes) {
    const vertices = range(first, first + size);
    hangTree(random, vertices, lists);
    addExtras(random, vertices, lists, Math.floor(size / 3), false);
    first += size;
  }
  return lists;
}

const MAKERS = { tree, cycles, "forward-cross": forwardCross, parts };

// The graph of kind, size and seed: { kind, size, seed, root, pairs }, the
// pairs [a, b] in the order they are typed. The vertices are numbered
// afresh at random, so that the root is any of them, and the pairs of
// different lists are interleaved at random, each list's in its order.
export function makeGraph({ kind, size, seed }) {
  const refused = refusal({ kind, size, seed });
  if (refused) throw new RangeError(refused);
  const random = numbers(seed);
  const built = MAKERS[kind](random, size);
  const id = random.shuffle(range(0, size));
  const queues = built.of.map((list, a) => list.map((b) => [id[a], id[b]]));
  const pairs = [];
  let left = queues.reduce((sum, list) => sum + list.length, 0);
  for (; left > 0; --left) {
    let pick = random.below(left);
    const list = queues.find((q) => (pick -= q.length) < 0);
    pairs.push(list.shift());
  }
  return { kind, size, seed, root: id[0], pairs };
}

// The lines typed at the dialogue's prompts: the vertex count, each pair,
// the pair that ends them, the root.
export const sessionLines = (graph) =>
  [String(graph.size), ...graph.pairs.map(([a, b]) => `${a} ${b}`), "-1 -1", String(graph.root)];

// The depth-first search from root over lists (each vertex's targets in
// order), as the dialogue runs it: every edge it walks, in order, with its
// kind ("tree", "back", "forward" or "cross"). It keeps its own stack.
export function searchFrom(lists, root) {
  const discovered = new Array(lists.length).fill(-1);
  const open = new Array(lists.length).fill(false);
  const walked = [];
  let clock = 0;
  const stack = [[root, 0]];
  discovered[root] = clock++;
  open[root] = true;
  while (stack.length > 0) {
    const top = stack[stack.length - 1];
    const [a, next] = top;
    if (next === lists[a].length) {
      open[a] = false;
      stack.pop();
      continue;
    }
    top[1] = next + 1;
    const b = lists[a][next];
    if (discovered[b] === -1) {
      walked.push({ a, b, kind: "tree" });
      discovered[b] = clock++;
      open[b] = true;
      stack.push([b, 0]);
    } else {
      walked.push({ a, b, kind: open[b] ? "back" : discovered[b] > discovered[a] ? "forward" : "cross" });
    }
  }
  return walked;
}

// Each vertex's targets, in the order graph's pairs put them in its list.
export function listsOf(graph) {
  const lists = Array.from({ length: graph.size }, () => []);
  for (const [a, b] of graph.pairs) lists[a].push(b);
  return lists;
}
