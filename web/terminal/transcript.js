// What the dialogue writes, byte for byte, kept in large blocks: the
// dialogue writes a line at a time, and a typed array for each line would
// cost the page's heap more than the bytes themselves (a 60 MB transcript
// is some 4.5 million lines). No DOM.

const BLOCK = 1 << 20;

export class Transcript {
  constructor() {
    this.blocks = [];
    this.used = 0;   // bytes used in the last block
    this.length = 0; // bytes in all
  }

  append(bytes) {
    const last = this.blocks[this.blocks.length - 1];
    if (last && this.used + bytes.length <= last.length) {
      last.set(bytes, this.used);
      this.used += bytes.length;
      this.length += bytes.length;
      return;
    }
    let from = 0;
    while (from < bytes.length) {
      if (this.blocks.length === 0 || this.used === this.blocks[this.blocks.length - 1].length) {
        this.blocks.push(new Uint8Array(Math.max(BLOCK, bytes.length - from)));
        this.used = 0;
      }
      const block = this.blocks[this.blocks.length - 1];
      const count = Math.min(bytes.length - from, block.length - this.used);
      block.set(bytes.subarray(from, from + count), this.used);
      this.used += count;
      from += count;
    }
    this.length += bytes.length;
  }

  // The bytes from offset on, as views into the blocks.
  chunksFrom(offset = 0) {
    const chunks = [];
    let start = 0;
    this.blocks.forEach((block, i) => {
      const end = start + (i === this.blocks.length - 1 ? this.used : block.length);
      if (end > offset) chunks.push(block.subarray(Math.max(0, offset - start), end - start));
      start = end;
    });
    return chunks;
  }

  // The whole, decoded as UTF-8.
  text() {
    const decoder = new TextDecoder();
    return this.chunksFrom(0).map((chunk) => decoder.decode(chunk, { stream: true })).join("") + decoder.decode();
  }
}
