// The player's steps of a long search, in Node:
//
//     node --expose-gc bench/steps_bench.mjs SEARCH_PROBE [VERTICES [ROUNDS]]
//
// search_probe's events for the depth-first search of the chain 0 -> 1 ->
// ... -> VERTICES-1 (10,000 by default) go into the player's model; timed
// (median of ROUNDS, 5 by default) and weighed (the heap it keeps, after a
// collection), then every step visited backwards and forwards, and a jump
// from the last step to the first. Beside it, as the peer, the steps as the
// player kept them before: a copy of the reached set and of the stack at
// every step, on a chain a tenth as long (the peer's memory grows with
// steps times vertices).
import { execFileSync } from "node:child_process";
import { SearchSteps } from "../web/player/search_steps.js";

const [probe, verticesText, roundsText] = process.argv.slice(2);
const vertices = Number(verticesText || 10000), rounds = Number(roundsText || 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const MiB = (bytes) => (bytes / 1048576).toFixed(1);

function chainEvents(n) {
  const text = execFileSync(probe, ["chain", String(n)], { maxBuffer: 1 << 30 }).toString();
  const events = [];
  for (const line of text.split("\n")) {
    const [type, a, b] = line.split(" ");
    if (line === "" || type === "dfs" || type === "=") continue;
    events.push([type, Number(a), type === "start" ? 0 : b === undefined ? -1 : Number(b)]);
  }
  return events;
}

// The peer: every step a copy of the reached set and of the stack.
function copyingSteps(events, n) {
  const steps = [];
  let reached = [], stack = [], examined = [];
  const searchStep = (line, vertex) => {
    steps.push({ line, vertex, examined, reached: reached.slice(), stack: stack.slice() });
    examined = [];
  };
  for (const [type, a, b] of events) {
    if (type === "start") reached = new Array(n).fill(null);
    else if (type === "discover") { reached[a] = b; stack.push(a); }
    else if (type === "tree" || type === "nontree") examined.push([a, b, type === "tree"]);
    else if (type === "examine") searchStep("examine", a);
    else if (type === "finish") { stack.pop(); if (b !== -1) searchStep("finish", b); }
  }
  return steps;
}

function heapNow() {
  global.gc();
  return process.memoryUsage().heapUsed;
}

function measure(name, events, n, build) {
  const times = [];
  let kept = null, heap = 0;
  for (let round = 0; round < rounds; ++round) {
    kept = null;
    const before = heapNow();
    const start = performance.now();
    kept = build(events, n);
    times.push(performance.now() - start);
    heap = heapNow() - before;
  }
  console.log(`${name}: ${n} vertices, ${events.length} events: ready in ${median(times).toFixed(1)} ms ` +
              `(median of ${rounds}), holding ${MiB(heap)} MiB`);
  return { kept, time: median(times), heap };
}

function model(events, n) {
  const steps = new SearchSteps(n);
  for (const [type, a, b] of events) steps.event(type, a, b);
  steps.end();
  return steps;
}

const events = chainEvents(vertices);
const ours = measure("the model's steps", events, vertices, model);
const steps = ours.kept;
let start = performance.now();
for (let i = steps.count - 1; i >= 0; --i) steps.goTo(i);
for (let i = 0; i < steps.count; ++i) steps.goTo(i);
const each = ((performance.now() - start) * 1000) / (2 * steps.count);
start = performance.now();
steps.goTo(0);
const jump = performance.now() - start;
console.log(`  ${steps.count} steps: each visited in ${each.toFixed(2)} µs; the last to the first in ${jump.toFixed(1)} ms`);

const small = Math.max(1, Math.round(vertices / 10));
const smallEvents = chainEvents(small);
const peer = measure("the copying steps (peer)", smallEvents, small, copyingSteps);
const side = measure("the model's steps, same chain", smallEvents, small, model);
console.log(`  on ${small} vertices the peer takes ${(peer.time / side.time).toFixed(0)} times as long ` +
            `and ${(peer.heap / Math.max(1, side.heap)).toFixed(0)} times the memory`);
