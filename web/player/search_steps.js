// The steps of a search, as the player plays them: events in, in the order
// the search made them, and the search's state at any step out. No DOM.
//
// Events (the search observer's calls, as the dialogue hands them over):
//   start v kind      the search starts at root v; kind 0 depth-first, 1
//                     breadth-first, 2 depth-first over the whole graph,
//                     where each root not reached by the trees before
//                     starts a tree of its own, its times running on;
//                     3 the second search of the strongly connected
//                     parts, depth-first over the reversed graph, each
//                     root in turn (by decreasing finish time in the
//                     first) not reached starting a tree that is a part
//   discover v from   v reached, from the vertex from (-1: the root)
//   examine v         the search walks v's list (a trace line of its own)
//   tree a b          edge a -> b leads to a vertex not reached before
//   nontree a b       edge a -> b leads to a vertex already reached; one of
//                     the four below follows it, the library's kind of the edge:
//   back a b          depth-first: b is on the stack
//   fwdcross a b      depth-first: b is done (forward or cross, as b was
//                     discovered after a or before it)
//   gray a b          breadth-first: b is in the queue
//   black a b         breadth-first: b has been taken from the queue
//   finish v from     v's list walked; depth-first, with from != -1, the trace
//                     line that sets v's fromVertex to from
//   dequeue v         breadth-first: v taken from the queue (a trace line)
//   distance v d      breadth-first: v lies d edges from the root (a trace
//                     line, but for the root, whose line is the queue's "Enqueue")
//
// A step is a trace line. The events before a step's own event belong to
// it (the edges walked to get there); those after the last, to the last.
//
// Each step is stored as what it changes, with the old value beside the
// new, so that the state moves from step to step either way: a search of n
// vertices and m edges holds O(n + m) numbers, whatever its steps.

export const NOT_REACHED = 0;
export const WAITING = 1; // on the stack, or in the queue
export const DONE = 2;

// What a step's trace line says.
export const LINE = Object.freeze({ examine: 0, finish: 1, enqueue: 2, dequeue: 3, distance: 4 });

// The kinds of edges, as the library tells them: depth-first, back or
// forward-or-cross, the latter split by the discovery times of the edge's
// ends; breadth-first, to a vertex still in the queue or done.
export const EDGE = Object.freeze({
  unseen: 0, tree: 1, back: 2, forward: 3, cross: 4, toQueued: 5, toDone: 6,
});
export const EDGE_NAMES = ["", "tree", "back", "forward", "cross", "to queued", "to done"];

// The fields a change sets; a change is four numbers: field, index, old, new.
const F_STATE = 0, F_DISCOVERED = 1, F_FINISHED = 2, F_FROM = 3, F_DISTANCE = 4, F_KIND = 5,
      F_PUSH = 6, F_POP = 7, F_ENQUEUE = 8, F_DEQUEUE = 9;

export class SearchSteps {
  // vertices: the graph's count, if known; the arrays grow past it.
  constructor(vertices = 0) {
    this.breadthFirst = false;
    this.wholeGraph = false;
    this.strongParts = false;
    // The strongly connected parts' search: every vertex by decreasing
    // finish time in the whole graph's, the roots' order.
    this.rootOrder = [];
    this.root = -1;     // the first root
    this.roots = [];    // every root, in order: a tree each
    this.tree = [];     // each vertex's tree, from 1 (known once reached)
    // The vertex arrays grow with the largest id seen.
    this.state = [];
    this.discovered = [];
    this.finished = [];
    this.from = [];      // the program's fromVertex array, as it stands
    this.distance = [];
    this.reachedFrom = []; // whence each vertex is first reached (known once reached)
    this.stack = [];
    this.queue = [];     // every vertex ever queued, in order; queued ones are [head, tail)
    this.head = 0;
    this.tail = 0;
    // The edges, in the order first examined, and their kinds.
    this.edgeTail = [];
    this.edgeHead = [];
    this.kind = [];
    this.edgeIds = new Map();
    // The steps: each one's line, vertex, another number (the vertex walked
    // back to, or the distance), and where its changes start.
    this.line = [];
    this.vertex = [];
    this.other = [];
    this.changesAt = [0];
    this.changes = [];
    this.clock = 0;
    this.at = -1; // the step the state stands at
    this.ended = false;
    this.traceLines = []; // the search's trace, a line per step
    // What the search finds: the vertices in the order they finish, and
    // how many have finished by the end of each step; the first back edge.
    this.finishOrder = [];
    this.doneAt = [];
    this.firstBack = -1;
    // A forest's trees: how many are done by the end of each step, and each
    // one's vertices, in increasing id.
    this.treesDoneAt = [];
    this.members = [];
    this.grow(vertices - 1);
  }

  get count() { return this.line.length; }

  // ---- Building, event by event; the state stands at the newest step.

  event(type, a, b) {
    switch (type) {
      case "start":
        this.breadthFirst = b === 1;
        this.wholeGraph = b === 2;
        this.strongParts = b === 3;
        if (this.root === -1) this.root = a;
        this.roots.push(a);
        this.grow(a);
        if (this.breadthFirst) this.enqueue(a);
        break;
      case "discover":
        this.grow(a);
        this.reachedFrom[a] = b;
        this.tree[a] = this.roots.length;
        this.set(F_STATE, a, WAITING);
        this.set(F_DISCOVERED, a, ++this.clock);
        if (this.breadthFirst) {
          if (a !== this.root) this.enqueue(a);
          if (b !== -1) this.set(F_FROM, a, b);
        } else {
          this.push(a);
        }
        break;
      case "examine": this.close(LINE.examine, a, this.reachedFrom[a]); break;
      case "tree": this.set(F_KIND, this.edgeId(a, b), EDGE.tree); break;
      case "nontree": break; // its kind comes next
      case "back":
        this.set(F_KIND, this.edgeId(a, b), EDGE.back);
        if (this.firstBack === -1) this.firstBack = this.edgeId(a, b);
        break;
      case "fwdcross": this.set(F_KIND, this.edgeId(a, b), this.forwardOrCross(a, b)); break;
      case "gray": this.set(F_KIND, this.edgeId(a, b), EDGE.toQueued); break;
      case "black": this.set(F_KIND, this.edgeId(a, b), EDGE.toDone); break;
      case "finish":
        this.finishOrder.push(a);
        this.set(F_STATE, a, DONE);
        this.set(F_FINISHED, a, ++this.clock);
        if (!this.breadthFirst) {
          this.pop(a);
          if (b !== -1) {
            this.set(F_FROM, a, b);
            this.close(LINE.finish, a, b);
          }
        }
        break;
      case "dequeue":
        this.record(F_DEQUEUE, a, this.head, ++this.head);
        this.close(LINE.dequeue, a, -1);
        break;
      case "distance":
        this.grow(a);
        this.set(F_DISTANCE, a, b);
        this.close(a === this.root ? LINE.enqueue : LINE.distance, a, b);
        break;
      default: break;
    }
  }

  // The events after the last step's belong to it.
  end() {
    if (this.ended) return;
    this.ended = true;
    // Where the last line's own event stands among its step's changes.
    this.lastLineAt = this.changesAt[this.count];
    if (this.count > 0) this.changesAt[this.count] = this.changes.length;
    this.countDone();
    this.gatherTrees();
    this.at = this.count - 1;
  }

  // How many vertices, and how many trees (their roots), have finished by
  // the end of each step.
  countDone() {
    let done = 0, trees = 0;
    for (let i = 0; i < this.count; ++i) {
      const [from, to] = this.span(i);
      for (let k = from; k < to; k += 4) {
        if (this.changes[k] !== F_STATE || this.changes[k + 3] !== DONE) continue;
        ++done;
        if (this.reachedFrom[this.changes[k + 1]] === -1) ++trees;
      }
      this.doneAt.push(done);
      this.treesDoneAt.push(trees);
    }
  }

  gatherTrees() {
    this.members = this.roots.map(() => []);
    this.tree.forEach((t, v) => { if (t > 0) this.members[t - 1].push(v); });
  }

  get kindName() {
    if (this.strongParts) return "parts";
    return this.wholeGraph ? "whole" : this.breadthFirst ? "breadth" : "depth";
  }

  // A search of the whole graph's forest, whose roots are not one.
  get forest() { return this.wholeGraph || this.strongParts; }

  // The edge of the session's graph that the search's edge a -> b walks:
  // the strongly connected parts' search walks the reversed graph, each
  // edge against its arrow.
  graphEdge([a, b]) { return this.strongParts ? [b, a] : [a, b]; }

  // How many trees are done by the end of step k: searching the strongly
  // connected parts, the parts found.
  treesDone(k) { return k < 0 ? 0 : this.treesDoneAt[k]; }

  // The cycle a back edge a -> b closes, b first and last: b is on the
  // stack below a, so a's tree path leads up to it. Made when asked, so
  // that the search keeps no more than O(n + m) numbers.
  cycleOf(id) {
    const [a, b] = this.edge(id);
    const path = [b];
    for (let v = a; v !== b && v !== -1; v = this.reachedFrom[v]) path.push(v);
    path.push(b);
    return [b, ...path.slice(1, -1).reverse(), b];
  }

  // The vertices finished by the end of step k, by decreasing finish time:
  // with no back edge, a topological order of what they reach.
  byDecreasingFinish(k) { return this.finishOrder.slice(0, this.doneAt[k]).reverse(); }

  // The tree a vertex reached belongs to, from 1; its roots are those of
  // roots reached so far.
  treeOf(v) { return this.reached(v) ? this.tree[v] : 0; }

  // An edge to a vertex whose search has finished: forward to a descendant
  // of the edge's source, which was discovered after it; cross otherwise.
  forwardOrCross(a, b) {
    return this.discovered[b] > this.discovered[a] ? EDGE.forward : EDGE.cross;
  }

  grow(v) {
    for (let u = this.state.length; u <= v; ++u) {
      this.state.push(NOT_REACHED);
      this.discovered.push(0);
      this.finished.push(0);
      this.from.push(-1);
      this.distance.push(-1);
      this.reachedFrom.push(-1);
      this.tree.push(0);
    }
  }

  // An edge's key: a * 2^32 + b while that number is exact (a below 2^21),
  // past it a string, as ids run to 2^31.
  edgeId(a, b) {
    const key = a < 2097152 ? a * 4294967296 + b : `${a} ${b}`;
    let id = this.edgeIds.get(key);
    if (id === undefined) {
      id = this.kind.length;
      this.edgeIds.set(key, id);
      this.edgeTail.push(a);
      this.edgeHead.push(b);
      this.kind.push(EDGE.unseen);
    }
    return id;
  }

  arrayOf(field) {
    return [this.state, this.discovered, this.finished, this.from, this.distance, this.kind][field];
  }

  set(field, index, value) {
    const array = this.arrayOf(field);
    this.record(field, index, array[index], value);
    array[index] = value;
  }

  push(v) { this.record(F_PUSH, v, 0, 0); this.stack.push(v); }
  pop(v) { this.record(F_POP, v, 0, 0); this.stack.pop(); }

  enqueue(v) {
    this.queue.push(v);
    this.record(F_ENQUEUE, v, this.tail, ++this.tail);
  }

  record(field, index, old, value) { this.changes.push(field, index, old, value); }

  close(line, v, other) {
    this.line.push(line);
    this.vertex.push(v);
    this.other.push(other);
    this.changesAt.push(this.changes.length);
  }

  // ---- Moving: the state at step i, from the step it stands at.

  goTo(i) {
    const to = Math.max(0, Math.min(this.count - 1, i));
    while (this.at < to) this.apply(++this.at);
    while (this.at > to) this.undo(this.at--);
  }

  // The changes of step i: after step i - 1's own event, to its own.
  span(i) { return [this.changesAt[i], this.changesAt[i + 1]]; }

  apply(i) {
    const [from, to] = this.span(i);
    const c = this.changes;
    for (let k = from; k < to; k += 4) {
      const field = c[k], index = c[k + 1];
      if (field === F_PUSH) this.stack.push(index);
      else if (field === F_POP) this.stack.pop();
      else if (field === F_ENQUEUE) this.tail = c[k + 3];
      else if (field === F_DEQUEUE) this.head = c[k + 3];
      else this.arrayOf(field)[index] = c[k + 3];
    }
  }

  undo(i) {
    const [from, to] = this.span(i);
    const c = this.changes;
    for (let k = to - 4; k >= from; k -= 4) {
      const field = c[k], index = c[k + 1];
      if (field === F_PUSH) this.stack.pop();
      else if (field === F_POP) this.stack.push(index);
      else if (field === F_ENQUEUE) this.tail = c[k + 2];
      else if (field === F_DEQUEUE) this.head = c[k + 2];
      else this.arrayOf(field)[index] = c[k + 2];
    }
  }

  // ---- What a step changes, for a view that touches only that.

  // The vertices and edges whose state step i changes.
  changedBy(i) {
    const [from, to] = this.span(i);
    const vertices = new Set(), edges = [];
    for (let k = from; k < to; k += 4) {
      const field = this.changes[k];
      if (field === F_KIND) edges.push(this.changes[k + 1]);
      else vertices.add(this.changes[k + 1]);
    }
    return { vertices: [...vertices], edges };
  }

  // The edges step i examines, in order, and the vertices it leaves done.
  examinedBy(i) { return this.changesOf(i, F_KIND, () => true); }
  doneBy(i) { return this.changesOf(i, F_STATE, (value) => value === DONE); }

  // Both, in the order they happened, each [true, edge] or [false,
  // vertex]: those before the step's line, and those after it (the last
  // step's only).
  walkedOrDoneBy(i) {
    const [from, to] = this.span(i);
    const before = [], after = [];
    for (let k = from; k < to; k += 4) {
      const field = this.changes[k];
      const found = i === this.count - 1 && k >= this.lastLineAt ? after : before;
      if (field === F_KIND) found.push([true, this.changes[k + 1]]);
      else if (field === F_STATE && this.changes[k + 3] === DONE) found.push([false, this.changes[k + 1]]);
    }
    return { before, after };
  }

  changesOf(i, field, keep) {
    const [from, to] = this.span(i);
    const found = [];
    for (let k = from; k < to; k += 4) {
      if (this.changes[k] === field && keep(this.changes[k + 3])) found.push(this.changes[k + 1]);
    }
    return found;
  }

  // ---- The state where it stands.

  queued() { return this.queue.slice(this.head, this.tail); }
  edge(id) { return [this.edgeTail[id], this.edgeHead[id]]; }
  reached(v) { return this.state[v] !== NOT_REACHED; }

  // The edge step i walks: the tree edge to the vertex reached, or the one
  // walked back along; null at the root.
  stepEdge(i) {
    const v = this.vertex[i];
    switch (this.line[i]) {
      case LINE.finish: return [this.other[i], v];
      case LINE.distance: return [this.reachedFrom[v], v];
      case LINE.examine: return this.reachedFrom[v] === -1 ? null : [this.reachedFrom[v], v];
      default: return null;
    }
  }

  // The state at step i, whole: for tests, and for a view that draws it all.
  snapshot(i) {
    this.goTo(i);
    const n = this.state.length;
    const vertices = [];
    for (let v = 0; v < n; ++v) {
      vertices.push({
        state: this.state[v],
        discovered: this.state[v] === NOT_REACHED ? null : this.discovered[v],
        finished: this.state[v] === DONE ? this.finished[v] : null,
        from: this.from[v] === -1 ? null : this.from[v],
        distance: this.distance[v] === -1 ? null : this.distance[v],
      });
    }
    const kinds = [];
    for (let id = 0; id < this.kind.length; ++id) {
      if (this.kind[id] !== EDGE.unseen) kinds.push([this.edgeTail[id], this.edgeHead[id], EDGE_NAMES[this.kind[id]]]);
    }
    return {
      line: this.line[this.at], vertex: this.vertex[this.at], other: this.other[this.at],
      edge: this.stepEdge(this.at), vertices, kinds,
      waiting: this.breadthFirst ? this.queued() : this.stack.slice(),
    };
  }
}
