// The line being typed at the terminal, edited as a console's line
// discipline edits it: its code points, the cursor's place among them,
// whether the terminal shows it, and the lines typed before. It writes only
// through the terminal's write function it is given, and hands finished
// lines over as bytes.

const encoder = new TextEncoder();

// Control characters as a console's echo shows them: ^[ for ESC, ^? for DEL;
// a C1 control as ESC and its letter, so ^[[ for CSI.
// A line end in an echoed line stays one.
export function visible(text) {
  return text.replace(/[\x00-\x09\x0b-\x1f\x7f-\x9f]/g, (c) => {
    const code = c.charCodeAt(0);
    if (code < 0x20) return "^" + String.fromCharCode(code + 0x40);
    if (code === 0x7f) return "^?";
    return "^[" + String.fromCharCode(code - 0x40);
  });
}

const width = (chars) => chars.reduce((sum, c) => sum + visible(c).length, 0);
const back = (columns) => "\b".repeat(columns);

export class LineEditor {
  // write(text) writes to the terminal; handOver(bytes, echoed) hands a
  // line to the dialogue, echoed if the terminal showed it as typed;
  // endInput() ends the input; finished(shown), with the cursor at the end
  // of a line shown, as Enter ends it, may show it anew (its words wrapped).
  constructor({ write, handOver, endInput, finished = () => {} }) {
    Object.assign(this, { write, handOver, endInput, finished });
    this.chars = [];
    this.cursor = 0;
    this.shown = false;
    this.history = [];
    this.recalled = 0;
  }

  get empty() { return this.chars.length === 0; }

  // Shows the line typed so far once the dialogue waits for it; whether it
  // was not shown before.
  show() {
    if (this.shown) return false;
    this.shown = true;
    const tail = this.chars.slice(this.cursor);
    this.write(visible(this.chars.join("")) + back(width(tail)));
    return true;
  }

  // Replaces the characters from the cursor on, on the screen too.
  rewriteTail(removedWidth) {
    const tail = this.chars.slice(this.cursor);
    const erase = Math.max(0, removedWidth);
    if (this.shown) this.write(visible(tail.join("")) + " ".repeat(erase) + back(width(tail) + erase));
  }

  insert(text) {
    const added = Array.from(text);
    this.chars = this.chars.slice(0, this.cursor).concat(added, this.chars.slice(this.cursor));
    if (this.shown) this.write(visible(text));
    this.cursor += added.length;
    this.rewriteTail(0);
  }

  backspace() {
    if (this.cursor === 0) return;
    const [gone] = this.chars.splice(--this.cursor, 1);
    if (this.shown) this.write(back(visible(gone).length));
    this.rewriteTail(visible(gone).length);
  }

  deleteForward() {
    if (this.cursor === this.chars.length) return;
    const [gone] = this.chars.splice(this.cursor, 1);
    this.rewriteTail(visible(gone).length);
  }

  left() { this.moveTo(this.cursor - 1); }
  right() { this.moveTo(this.cursor + 1); }
  home() { this.moveTo(0); }
  end() { this.moveTo(this.chars.length); }

  moveTo(place) {
    const to = Math.max(0, Math.min(this.chars.length, place));
    if (this.shown) {
      this.write(to < this.cursor ? back(width(this.chars.slice(to, this.cursor)))
                                  : visible(this.chars.slice(this.cursor, to).join("")));
    }
    this.cursor = to;
  }

  // Up and Down: the lines typed before, as a shell recalls them.
  recall(step) {
    const place = this.recalled + step;
    if (place < 0 || place > this.history.length) return;
    this.recalled = place;
    const oldWidth = width(this.chars);
    this.home();
    this.chars = Array.from(place === this.history.length ? "" : this.history[place]);
    this.cursor = 0;
    this.rewriteTail(oldWidth - width(this.chars));
    this.end();
  }

  // Enter: the line, with its line end, to the dialogue.
  enter() {
    this.end();
    const text = this.chars.join("");
    if (this.shown) {
      this.finished(visible(text));
      this.write("\r\n");
    }
    if (text !== "") this.history.push(text);
    this.recalled = this.history.length;
    this.giveLine(text + "\n");
  }

  // Ctrl-D: a line that holds text is handed over as it stands; on an empty
  // line the input ends.
  endOfLine() {
    if (this.empty) {
      this.endInput();
      return;
    }
    this.end();
    this.giveLine(this.chars.join(""));
  }

  giveLine(text) {
    const echoed = this.shown;
    this.chars = [];
    this.cursor = 0;
    this.shown = false;
    this.handOver(encoder.encode(text), echoed);
  }

  // Typed or pasted text, as the terminal delivers it. Every byte but the
  // editor's own goes into the line, shown visibly: a console's dialogue
  // would read it too. Returns false once the input has ended.
  typed(data) {
    let text = "";
    const flush = () => { if (text) this.insert(text); text = ""; };
    for (const ch of data) {
      if (ch === "\r" || ch === "\n") {
        flush();
        this.enter();
      } else if (ch === "\x7f" || ch === "\b") {
        flush();
        this.backspace();
      } else if (ch === "\x04") {
        flush();
        if (this.empty) {
          this.endInput();
          return false;
        }
        this.endOfLine();
      } else {
        text += ch;
      }
    }
    flush();
    return true;
  }
}
