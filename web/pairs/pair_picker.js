// The model of choosing a pair in the live drawing, a vertex and then
// another: what choosing one types at the prompt, and the words for what
// happened. No DOM.
//
// Choosing types the pair as keys would, through the line at the prompt:
// the first vertex "A " (so that it stands at the prompt), the second "B"
// and Enter. Nothing is filtered: a vertex chosen twice, or a pair entered
// before, goes to the dialogue, which refuses it with its own line. A pair
// is begun only while the dialogue waits for a new pair with an empty line;
// the first vertex stays chosen while the line reads "A " as typed: any
// edit of the line, or Escape (cancel), lets go of it. Once the dialogue
// has read the pair chosen, the words say how it answered; once the pairs
// are over, or the session, the words of before are gone.

export class PairPicker {
  // waiting() says whether the dialogue waits for input nobody has handed
  // over; changed(words) is called after every change of what is chosen, or
  // of whether vertices can be chosen, with the words that say what
  // happened: undefined leaves the words shown, "" clears them.
  constructor({ waiting, changed = () => {} }) {
    this.waiting = waiting;
    this.changed = changed;
    this.phase = "before"; // "pairs" while the dialogue reads pairs, then "after"
    this.fresh = false;    // the dialogue has asked for a new pair, not read since
    this.first = null;     // the pair's first vertex, typed on the line
    this.line = "";        // the line at the prompt
    this.typed = null;     // { va, vb } chosen and typed, until the dialogue reads it
  }

  // Whether the drawing's vertices are choosable at all: pairs may still come.
  get active() { return this.phase === "pairs"; }

  // The dialogue asks for a pair; fresh if it will read a new one.
  asked(fresh) {
    this.phase = "pairs";
    this.fresh = fresh;
    this.changed();
  }

  // The dialogue has read input: it no longer waits for that pair.
  read() {
    this.fresh = false;
    if (this.first !== null) this.letGo();
  }

  // The dialogue has read the pair va vb, and answered with outcome (one of
  // the program's events: "added", "selfLoop", "duplicate", "outOfRange").
  pairRead(va, vb, outcome) {
    const typed = this.typed;
    this.typed = null;
    const said = answer(outcome, va, vb);
    if (typed === null || typed.va !== va || typed.vb !== vb || said === null) return;
    this.changed(`Pair ${va} ${vb} typed: ${said}.`);
  }

  // The line at the prompt now reads text.
  lineChanged(text) {
    this.line = text;
    if (this.first !== null && text !== `${this.first} `) {
      this.letGo(`Vertex ${this.first} is no longer chosen: the line was edited.`);
    }
  }

  // The pairs are over (a negative pair), or the input has ended.
  over() {
    if (this.phase === "after") return;
    this.phase = "after";
    this.fresh = false;
    this.first = null;
    this.typed = null;
    this.changed("");
  }

  // The session has ended: what was said of its pairs is past.
  ended() {
    this.over();
    this.changed("");
  }

  // Vertex v chosen: the text to type at the prompt, or null when nothing
  // is typed (the words say why).
  choose(v) {
    if (this.first !== null) {
      const first = this.first;
      this.first = null;
      this.typed = { va: first, vb: v };
      this.changed(`Pair ${first} ${v} typed.`);
      return `${v}\r`;
    }
    const refused = this.refusal();
    if (refused) {
      this.changed(refused);
      return null;
    }
    this.first = v;
    this.changed(`Vertex ${v} chosen; choose the pair's second vertex.`);
    return `${v} `;
  }

  // Escape: lets go of the first vertex; true if the line's "A " is then to
  // be erased.
  cancel() {
    if (this.first === null) return false;
    this.letGo(`Vertex ${this.first} is no longer chosen.`);
    return true;
  }

  // Why a pair cannot be begun now, or "" when it can.
  refusal() {
    if (this.phase === "before") return "The dialogue does not ask for pairs yet.";
    if (this.phase === "after") return "The dialogue reads no more pairs: vertices are chosen only while it asks for them.";
    if (!this.waiting()) return "The dialogue is still reading: choose once it asks for the next pair.";
    if (!this.fresh) return "The dialogue is reading a pair typed at the prompt: finish it there first.";
    if (this.line !== "") return "The line at the prompt holds text: hand it over with Enter, or erase it, before choosing.";
    return "";
  }

  letGo(words) {
    this.first = null;
    this.changed(words);
  }
}

// How the dialogue answered a pair read, or null for an outcome unknown.
function answer(outcome, va, vb) {
  switch (outcome) {
    case "added": return `edge ${va} to ${vb} added`;
    case "selfLoop": return "refused, a self-loop";
    case "duplicate": return "refused, the edge is already there";
    case "outOfRange": return "refused, an id is out of range";
    default: return null;
  }
}
