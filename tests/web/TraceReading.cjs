// An independent reading of a search's trace lines, as a search is taught:
// at each line, the stack or the queue, each vertex's state (NOT_REACHED,
// WAITING on the stack or in the queue, DONE), its discovery and finish
// times on one clock, the program's fromVertex array, each distance, and
// the kind of every edge walked so far, judged by the reading's own states
// and times. The lists the search walks come from its getAdjVertices lines.
//
//     readDepthFirst(n, lines, failures), readBreadthFirst(n, lines, failures),
//     readWholeGraph(n, lines, failures[, rootOrder])
//
// return one reading per line: { line, vertex, state: { vertices, kinds,
// waiting } }; a line out of turn is added to failures. The events after
// the last line (the root's finish, say) come with it.
"use strict";

const NOT_REACHED = 0, WAITING = 1, DONE = 2;

const ADJACENT = /^getAdjVertices\(\) find vertices adjacent to (\d+): (.*)$/;

function listOf(text) {
  return text.split(",").map((s) => s.trim()).filter((s) => s !== "").map(Number);
}

// A reading's state, the kinds of the edges walked so far judged by the
// reading's own states and times.
function newReading(n) {
  return { state: Array(n).fill(NOT_REACHED), discovered: Array(n).fill(null), finished: Array(n).fill(null),
           from: Array(n).fill(null), distance: Array(n).fill(null), waiting: [], clock: 0,
           lists: new Map(), walked: new Map(), kinds: new Map() };
}

// Edges of v's list walked up to (not including) the cell that leads to
// stop, or all of them.
function walk(r, v, stop, breadthFirst) {
  const list = r.lists.get(v) || [];
  let i = r.walked.get(v) || 0;
  for (; i < list.length && list[i] !== stop; ++i) {
    const w = list[i];
    const key = `${v} ${w}`;
    let kind;
    if (breadthFirst) kind = r.state[w] === DONE ? "to done" : "to queued";
    else if (r.state[w] === WAITING) kind = "back";
    else kind = r.discovered[w] > r.discovered[v] ? "forward" : "cross";
    r.kinds.set(key, kind);
  }
  if (i < list.length) r.kinds.set(`${v} ${list[i]}`, "tree"), ++i;
  r.walked.set(v, i);
}

function readDepthFirst(n, lines, failures) {
  const r = newReading(n), readings = [];
  for (const line of lines) {
    let found;
    if ((found = ADJACENT.exec(line))) {
      const v = Number(found[1]);
      const top = r.waiting[r.waiting.length - 1];
      if (top !== undefined) walk(r, top, v, false);
      r.lists.set(v, listOf(found[2]));
      r.state[v] = WAITING;
      r.discovered[v] = ++r.clock;
      r.waiting.push(v);
      readings.push({ line: "examine", vertex: v });
    } else if ((found = /^dfs\(\) setting fromVertex for (\d+) to (\d+)$/.exec(line))) {
      const [w, v] = [Number(found[1]), Number(found[2])];
      walk(r, w, undefined, false);
      r.waiting.pop();
      r.state[w] = DONE;
      r.finished[w] = ++r.clock;
      r.from[w] = v;
      readings.push({ line: "finish", vertex: w });
    } else {
      failures.push(`a depth-first trace line not read: ${line}`);
      continue;
    }
    readings[readings.length - 1].state = snapshotOf(r);
  }
  // The root's last edges and its finish come with the last line.
  const root = r.waiting.pop();
  walk(r, root, undefined, false);
  r.state[root] = DONE;
  r.finished[root] = ++r.clock;
  readings[readings.length - 1].state = snapshotOf(r);
  return readings;
}

// The depth-first search of the whole graph: a list line whose vertex is
// not the next cell of the stack top's list not reached, once that list
// has none left, ends the tree (its root, alone on the stack, finishes) and
// starts the next at its vertex, which must be the first not reached in
// rootOrder (id order, unless given: the second search of the strongly
// connected parts takes its roots by decreasing finish time). Each
// reading's state also has each vertex's tree (from 1, null until reached)
// and the vertices finished, in order.
function readWholeGraph(n, lines, failures, rootOrder = Array.from({ length: n }, (_, v) => v)) {
  const r = newReading(n), readings = [];
  const tree = Array(n).fill(null), finishOrder = [];
  let trees = 0;
  const nextNotReached = (v) => (r.lists.get(v) || []).slice(r.walked.get(v) || 0)
    .find((w) => r.state[w] === NOT_REACHED);
  const finishRoot = () => {
    if (r.waiting.length !== 1) failures.push(`a tree ended with the stack ${r.waiting.join(" ")}`);
    const root = r.waiting.pop();
    walk(r, root, undefined, false);
    r.state[root] = DONE;
    r.finished[root] = ++r.clock;
    finishOrder.push(root);
  };
  const snapshot = () => ({ ...snapshotOf(r), tree: [...tree], finishOrder: [...finishOrder] });
  for (const line of lines) {
    let found;
    if ((found = ADJACENT.exec(line))) {
      const v = Number(found[1]);
      let top = r.waiting[r.waiting.length - 1];
      if (top !== undefined && nextNotReached(top) === undefined) {
        finishRoot();
        top = undefined;
      }
      if (top === undefined) {
        if (rootOrder.find((u) => r.state[u] === NOT_REACHED) !== v) failures.push(`a tree's root out of turn: ${line}`);
        ++trees;
      } else {
        if (nextNotReached(top) !== v) failures.push(`a list line out of turn: ${line}`);
        walk(r, top, v, false);
      }
      tree[v] = trees;
      r.lists.set(v, listOf(found[2]));
      r.state[v] = WAITING;
      r.discovered[v] = ++r.clock;
      r.waiting.push(v);
      readings.push({ line: "examine", vertex: v, root: top === undefined });
    } else if ((found = /^dfs\(\) setting fromVertex for (\d+) to (\d+)$/.exec(line))) {
      const [w, v] = [Number(found[1]), Number(found[2])];
      walk(r, w, undefined, false);
      if (r.waiting.pop() !== w || r.waiting[r.waiting.length - 1] !== v) failures.push(`a line out of turn: ${line}`);
      r.state[w] = DONE;
      r.finished[w] = ++r.clock;
      r.from[w] = v;
      finishOrder.push(w);
      readings.push({ line: "finish", vertex: w, back: v });
    } else {
      failures.push(`a depth-first trace line not read: ${line}`);
      continue;
    }
    readings[readings.length - 1].state = snapshot();
  }
  if (readings.length) {
    finishRoot();
    readings[readings.length - 1].state = snapshot();
  }
  return readings;
}

function readBreadthFirst(n, lines, failures) {
  const r = newReading(n), readings = [];
  let current = -1;
  const finishCurrent = () => {
    if (current === -1) return;
    walk(r, current, undefined, true);
    r.state[current] = DONE;
    r.finished[current] = ++r.clock;
  };
  for (const line of lines) {
    let found;
    if ((found = /^Enqueue (\d+)$/.exec(line))) {
      const v = Number(found[1]);
      r.waiting.push(v);
      r.state[v] = WAITING;
      r.discovered[v] = ++r.clock;
      r.distance[v] = 0;
      readings.push({ line: "enqueue", vertex: v });
    } else if ((found = /^Dequeue {2}(\d+)$/.exec(line))) {
      finishCurrent();
      current = Number(found[1]);
      if (r.waiting.shift() !== current) failures.push(`dequeued out of turn: ${line}`);
      readings.push({ line: "dequeue", vertex: current });
    } else if ((found = ADJACENT.exec(line))) {
      r.lists.set(Number(found[1]), listOf(found[2]));
      readings.push({ line: "examine", vertex: Number(found[1]) });
    } else if ((found = /^bfs\(\): Distance to (\d+) = (\d+)$/.exec(line))) {
      const w = Number(found[1]);
      walk(r, current, w, true);
      r.waiting.push(w);
      r.state[w] = WAITING;
      r.discovered[w] = ++r.clock;
      r.from[w] = current;
      r.distance[w] = Number(found[2]);
      readings.push({ line: "distance", vertex: w });
    } else {
      failures.push(`a breadth-first trace line not read: ${line}`);
      continue;
    }
    readings[readings.length - 1].state = snapshotOf(r);
  }
  finishCurrent();
  readings[readings.length - 1].state = snapshotOf(r);
  return readings;
}

function snapshotOf(r) {
  return {
    vertices: r.state.map((state, v) => ({
      state, discovered: r.discovered[v], finished: r.finished[v], from: r.from[v], distance: r.distance[v],
    })),
    kinds: [...r.kinds.entries()].map(([key, kind]) => `${key} ${kind}`).sort(),
    waiting: [...r.waiting],
  };
}

module.exports = { readDepthFirst, readBreadthFirst, readWholeGraph, NOT_REACHED, WAITING, DONE };
