// Distinct pairs of vertices with no self-loop, from a small generator of its
// own (xorshift), so that every run of a test or a benchmark of the page
// gets the same graphs.
"use strict";

function distinctPairs(vertices, count, seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state % vertices;
  };
  const pairs = new Set();
  while (pairs.size < count) {
    const a = next(), b = next();
    if (a !== b) pairs.add(`${a} ${b}`);
  }
  return [...pairs];
}

module.exports = { distinctPairs };
