// The pairs the dialogue has read, each with the place in its input where
// its reading began, and the inputs that take the last pair back and put it
// back. No DOM.
//
// A pair's reading begins where the read before it (the vertex count's, or
// the pair before's) left the input, just past that read's last digit; it
// takes the pair's two ids and whatever stands between, a token refused as
// no integer included. A vertex count that is no integer leaves the rest of
// its line to be dropped by the first pair's read: that line stays with
// the count. Taking a pair back keeps the input before its reading began,
// ending a line so that the dialogue asks for the pair again; what was read
// past the pair goes too, and comes back with it.

const NEWLINE = 0x0a;

export class PairHistory {
  constructor() {
    this.bytesRead = 0;        // the bytes the dialogue has read
    this.asked = null;         // where the pair being read began: { at, failed }
    this.pairs = [];           // { va, vb, at, failed }, in the order they were read
    this.readingPairs = false; // whether the dialogue reads pairs
  }

  read(count) { this.bytesRead += count; }

  // The dialogue asks for a pair, with `buffered` bytes read but not taken
  // yet; `failed` when its input stream has failed.
  asks(buffered, failed) {
    this.asked = { at: this.bytesRead - buffered, failed };
    this.readingPairs = true;
  }

  // The pair asked for has been read, as the ids va vb.
  reads(va, vb) { this.pairs.push({ va, vb, ...this.asked }); }

  ended() { this.readingPairs = false; }

  get last() { return this.pairs.length === 0 ? null : this.pairs[this.pairs.length - 1]; }
}

// The input `bytes` without `pair`, the last pair read, and what puts it
// back: { input, back: { keep, tail, va, vb } }.
export function withoutPair(bytes, pair) {
  let keep = pair.at;
  if (pair.failed) {
    const end = bytes.indexOf(NEWLINE, keep);
    keep = end < 0 ? bytes.length : end + 1;
  }
  const kept = bytes.slice(0, keep);
  const input = keep > 0 && kept[keep - 1] === NEWLINE ? kept : joined(kept, [NEWLINE]);
  return { input, back: { keep, tail: bytes.slice(keep), va: pair.va, vb: pair.vb } };
}

// The input `bytes`, as withoutPair left it, with the pair put back.
export const withPair = (bytes, back) => joined(bytes.subarray(0, back.keep), back.tail);

function joined(first, second) {
  const all = new Uint8Array(first.length + second.length);
  all.set(first);
  all.set(second, first.length);
  return all;
}
