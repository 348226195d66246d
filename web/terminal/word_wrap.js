// Wraps words for the terminal's display alone: a word that would run past
// the row's end starts the next row instead. The rest of the row is filled
// with spaces, so that the terminal wraps the row itself and its text still
// reads as one line, and once the word's first character stands on the next
// row those spaces are erased again (the cursor saved, moved up, the cells
// erased, the cursor restored): the row ends in empty cells, which neither
// the terminal's rows on the page nor its text show. The bytes written and
// the transcript are untouched: only what the terminal is handed changes.
//
// The column is followed over everything the terminal is handed, in order:
// the dialogue's text and the echo, wrapped, and the line editor's moves,
// followed but never changed, since the editor counts its own columns.
// Past a control sequence whose move is not known, words are left as they
// come until the next line.
const ESC = 0x1b, CR = 0x0d, LF = 0x0a, BS = 0x08, TAB = 0x09, SPACE = 0x20;
const ascii = (text) => Array.from(text, (c) => c.charCodeAt(0));
// The cursor saved (DECSC), up a row, to column, count cells erased (ECH),
// the cursor restored (DECRC). Nothing else the terminal is handed saves
// the cursor: the dialogue's output is its text, the echo shows control
// bytes as ^X.
const eraseAbove = (column, count) => Uint8Array.from(ascii(`\x1b7\x1b[A\x1b[${column + 1}G\x1b[${count}X\x1b8`));

const isWordByte = (b) => b > SPACE && b !== 0x7f;
// A byte that starts a character (not a UTF-8 continuation byte).
const startsCharacter = (b) => (b & 0xc0) !== 0x80;

export class WordWrap {
  constructor(columns) {
    this.columns = columns; // () => the terminal's columns now
    this.column = 0;        // where the next character goes; null: not known
  }

  // The bytes the terminal is to show for the dialogue's bytes.
  wrap(bytes) {
    const cols = this.columns();
    let out = null; // made only when a word moves
    let copied = 0;
    for (let i = 0; i < bytes.length;) {
      if (!isWordByte(bytes[i]) || this.column === null) {
        i = this.step(bytes, i, cols);
        continue;
      }
      let end = i, width = 0;
      while (end < bytes.length && isWordByte(bytes[end])) {
        if (startsCharacter(bytes[end])) ++width;
        ++end;
      }
      const left = cols - this.column;
      if (this.column > 0 && width > left && width <= cols && left > 0) {
        let first = i + 1;
        while (first < end && !startsCharacter(bytes[first])) ++first;
        out = out || [];
        out.push(bytes.subarray(copied, i), new Uint8Array(left).fill(SPACE), bytes.subarray(i, first),
                 eraseAbove(this.column, left));
        copied = first;
        this.column = cols;
      }
      this.advance(width, cols);
      i = end;
    }
    if (out === null) return bytes;
    out.push(bytes.subarray(copied));
    const joined = new Uint8Array(out.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of out) {
      joined.set(part, at);
      at += part.length;
    }
    return joined;
  }

  // Follows bytes the page writes as they are.
  follow(bytes) {
    const cols = this.columns();
    for (let i = 0; i < bytes.length;) i = this.step(bytes, i, cols);
  }

  // Follows the byte at i (or the control sequence it starts); the index
  // past it.
  step(bytes, i, cols) {
    const b = bytes[i];
    if (b === CR || b === LF) {
      this.column = 0;
      return i + 1;
    }
    if (this.column === null) return i + 1;
    if (b === ESC) return this.sequence(bytes, i);
    if (b === BS) this.column = Math.max(0, Math.min(this.column, cols - 1) - 1);
    else if (b === TAB) this.column = Math.min(cols - 1, (Math.min(this.column, cols - 1) | 7) + 1);
    else if (b >= SPACE && b !== 0x7f && startsCharacter(b)) this.advance(1, cols);
    return i + 1;
  }

  advance(width, cols) {
    for (let n = 0; n < width; ++n) this.column = (this.column >= cols ? 0 : this.column) + 1;
  }

  // A control sequence: a CSI's move followed, any other leaves the column
  // unknown.
  sequence(bytes, i) {
    if (bytes[i + 1] !== 0x5b) {
      this.column = null;
      return i + 1;
    }
    let end = i + 2;
    while (end < bytes.length && bytes[end] >= 0x20 && bytes[end] <= 0x3f) ++end;
    const final = bytes[end];
    const n = Number(String.fromCharCode(...bytes.subarray(i + 2, end))) || 1;
    const at = Math.min(this.column, this.columns() - 1);
    if (final === 0x43) this.column = Math.min(this.columns() - 1, at + n); // C: forward
    else if (final === 0x44) this.column = Math.max(0, at - n); // D: back
    else if (final === 0x47) this.column = n - 1; // G: to a column
    else if (final !== 0x4b && final !== 0x6d) this.column = null; // K erases, m colours: no move
    return end + 1;
  }
}
