// The page around Varnel's dialogue: a terminal that hands typed lines to the
// dialogue and shows what it writes, the drawing of its graph (made by a
// worker), a link that replays a session, and links that save the transcript
// and the drawing.
//
// Nothing but the dialogue's own output reaches the terminal as it is: input,
// typed or from a link, is echoed with its control bytes made visible, so
// that no link can make the terminal clear, colour or link anything; and
// nothing of a link becomes HTML.
//
// Other parts of the page follow the session through dialogue.events,
// whose events (CustomEvent, the detail named) are:
//   "read"       { bytes }          bytes the dialogue has just read
//   "inputended" {}                 the dialogue's input has ended
//   "drawing"    { dot, text }      a DOT document of the graph, with its text
//                                   alternative, after a pair or the search
//   "drawn"      { svg, text }      that document drawn and shown
//   "toolarge"   {}                 the graph is past what the page draws
//   "ended"      { status }         the dialogue has exited
//   "pairasked"  { vertices, unread, failed, fresh }
//                                   the dialogue asks for a pair: the bytes
//                                   of the last read it has not taken, whether
//                                   its stream has failed, and whether it will
//                                   read a new pair (nothing but blanks of a
//                                   line before stands unread)
//   "pairread"   { va, vb, outcome } the pair asked for has been read, and
//                                   what became of it ("added", "selfLoop",
//                                   "duplicate" or "outOfRange")
//   "pairsended" {}                 a negative pair has ended the pairs
//   "line"       { text }           the line being typed may have changed
//   "waiting"    {}                 the dialogue waits for a line nobody has
//                                   handed over yet (a prompt's read)
// and whose queries are input(), handedOver(), sessionLink(), waitsForInput(),
// drawingSettled(), screenText() and writtenText(), with layout(),
// Graphviz's layout by the drawing's worker (below). The page's entry
// (main.js) hands connect() the program's Module, which the dialogue's
// calls go through, the bytes the address replays (replay, or null), and
// what the other parts add: linkSuffix, a function
// that returns the text a shared link adds ("&at=4", say; the link's parts
// are split at "&"), and resumed, a function that returns the bytes to
// replay with the input left open, or null (the part that starts the
// session again puts the focus where it belongs once the replay is over).
import { LineEditor, visible } from "./line_editor.js";
import { LONGEST_LINK, linkText } from "../address/links.js";
import { DrawingClient } from "../drawing/drawing_client.js";
import { Transcript } from "./transcript.js";
import { WordWrap } from "./word_wrap.js";

export const dialogue = { events: new EventTarget(), linkSuffix: () => "", resumed: () => null };

function announce(name, detail) {
  dialogue.events.dispatchEvent(new CustomEvent(name, { detail: detail || {} }));
}

const encoder = new TextEncoder();
const element = (id) => document.getElementById(id);

// What the dialogue has written, byte for byte, and what it has read.
const transcript = new Transcript();
const readBytes = [];

// ---- The terminal: as many columns as its box holds, read by screen readers.

const terminal = new Terminal({
  convertEol: true, cursorBlink: true, scrollback: 100000,
  fontSize: 14, theme: { background: "#1e1e1e", foreground: "#f0f0f0" },
});
const fit = new FitAddon.FitAddon();
terminal.loadAddon(fit);
terminal.open(element("terminal"));
fit.fit();
dialogue.terminal = terminal;
// No word split across the terminal's rows: on a phone's few columns, the
// dialogue's words wrap whole (for the display alone).
const words = new WordWrap(() => terminal.cols);

// The rest of the terminal's setup comes a step at a time, each in a task
// of its own, so that none holds a slow phone's page for long: the fit on
// every resize, then screen reader mode. That waits for a replay to be
// shown: its terminal would read the whole session out, over the page's own
// words of what was replayed; what the dialogue writes after it is read.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));
const replaying = { running: true, shown: null };
const replayShown = new Promise((resolve) => { replaying.shown = resolve; });
(async () => {
  await nextTask();
  let fitScheduled = false;
  new ResizeObserver(() => {
    if (fitScheduled) return;
    fitScheduled = true;
    requestAnimationFrame(() => {
      fitScheduled = false;
      // Hidden (the page practising), the box has no width to fit to.
      if (element("terminal").clientWidth > 0) fit.fit();
    });
  }).observe(element("terminal"));
  await nextTask();
  await replayShown;
  terminal.options.screenReaderMode = true;
  // Its rows stay, to be read line by line; the page speaks for it (below).
  const own = element("terminal").querySelector(".live-region");
  if (own) {
    own.setAttribute("aria-live", "off");
    own.setAttribute("aria-hidden", "true");
  }
})();

// ---- What a screen reader hears of the dialogue.
//
// xterm.js's own live region reads out all the terminal shows as it shows
// it: the listing after every pair, even a pair whose choice the drawing's
// words announce, and the whole trace of the search at once. The page reads
// the dialogue out instead, in #terminal-voice, a turn at a time (what it
// writes from a read to its next wait): the turn's lines, the most a screen
// reader is given at once; nothing of a turn that a part of the page typing
// at the prompt announces itself (a pair chosen); after the search, the
// page's words for it, then the prompt. Nothing of a replay, nor what is
// typed at the keys (which a screen reader echoes). The terminal's rows
// stay to be read line by line.
const MOST_LINES_SAID = 20;
const voice = {
  region: element("terminal-voice"),
  heard: "",           // what the turn has written so far
  pageSpeaks: false,   // a part of the page typed the turn's line, and says what became of it
  searched: null,      // the page's words for a search the turn made
  decoder: new TextDecoder(),
};

function hear(text) {
  if (!replaying.running) voice.heard += text;
}

// The dialogue waits (or has ended): the turn is said, or not.
function endTurn() {
  const heard = voice.heard + voice.decoder.decode();
  const said = voice.pageSpeaks ? "" : voice.searched !== null ? `${voice.searched} ${lastLine(heard)}` : linesOf(heard);
  Object.assign(voice, { heard: "", pageSpeaks: false, searched: null });
  if (replaying.running) return;
  voice.region.textContent = said.trim();
}

const lastLine = (text) => text.slice(text.lastIndexOf("\n") + 1);

// The turn's lines, the blank ones it begins with left out; past
// MOST_LINES_SAID, how many more there are, then the prompt.
function linesOf(text) {
  const lines = text.replace(/\r/g, "").replace(/^\n+/, "").split("\n");
  if (lines.length <= MOST_LINES_SAID + 1) return lines.join("\n");
  const more = lines.length - MOST_LINES_SAID - 1;
  return `${lines.slice(0, MOST_LINES_SAID).join("\n")}\n(${more} ${more === 1 ? "line" : "lines"} more, and the ` +
         `prompt: the terminal holds them, to be read line by line.) ${lines[lines.length - 1]}`;
}

function varnelSearched(breadthFirst, root, reached, vertices) {
  if (replaying.running) return;
  voice.searched = `The ${breadthFirst ? "breadth" : "depth"}-first search from vertex ${root} is over: it ` +
    `reached ${reached} of the graph's ${vertices === 1 ? "1 vertex" : `${vertices} vertices`}. Its trace ` +
    "stands in the terminal, to be read line by line.";
}

// The replay is over: once the terminal has taken in all it wrote, screen
// reader mode may come.
function replayOver() {
  if (!replaying.running) return;
  replaying.running = false;
  const whenShown = () => {
    flushOutput();
    if (toTerminal.pieces.length > 0) setTimeout(whenShown, 50);
    else terminal.write("", replaying.shown);
  };
  whenShown();
}

// ---- Input: a line at a time, as a console hands it over.
//
// Lines typed while the dialogue waits are echoed as typed; lines pasted,
// replayed or typed ahead are echoed when the dialogue reads them, so that
// each stands at the prompt that takes it.

const input = {
  queue: [],      // { bytes, echoed } not yet read
  ended: false,   // no more input: Ctrl-D, End input, a replay's end, or the exit
  waiting: null,  // the read that waits for input, if any
  echo: new TextDecoder(),
  echoAfterCR: false,  // the last echo ended in CR, so a LF after it is shown already
};

const line = new LineEditor({ write: writeText, handOver, endInput, finished: typedLineEnded });
// The column where the line being typed starts (null: not known).
let typedFrom = null;

// A line typed at the prompt wraps as the terminal wraps it while it is
// typed, a character at a time; once Enter ends it, a line over more rows
// than one whose words split is shown anew from its start, its words
// wrapped whole as an echoed line's are. A line of other than printable
// ASCII, or taller than the screen, is left as it stands.
function typedLineEnded(shown) {
  const cols = terminal.cols, start = typedFrom;
  if (start === null || start >= cols || /[^\x20-\x7e]/.test(shown)) return;
  const end = start + shown.length;
  if (end <= cols) return;
  // The cursor's row, below the line's first: at a row's very end it waits
  // there for the next character.
  const rowsDown = end % cols === 0 ? end / cols - 1 : Math.floor(end / cols);
  if (rowsDown >= terminal.rows) return;
  const bytes = encoder.encode(shown);
  const trial = new WordWrap(() => cols);
  trial.column = start;
  if (trial.wrap(bytes) === bytes) return;
  // Up to the line's start, the rest of the screen erased, the line again.
  queueOutput(encoder.encode(`\x1b[${rowsDown}A\x1b[${start + 1}G\x1b[J`));
  words.column = start;
  queueOutput(words.wrap(bytes));
  flushOutput();
}

function handOver(bytes, echoed) {
  if (input.ended || bytes.length === 0) return;
  input.queue.push({ bytes, echoed });
  line.shown = false;
  wakeReader();
}

function endInput() {
  if (input.ended) return;
  input.ended = true;
  line.shown = false;
  wakeReader();
  announce("inputended");
  updateControls();
}

function wakeReader() {
  if (input.waiting) {
    const resolve = input.waiting;
    input.waiting = null;
    resolve();
  }
}

// Called by the dialogue's reads: up to size bytes, or none at the end.
async function varnelRead(size) {
  while (input.queue.length === 0 && !input.ended) {
    replayOver();
    endTurn();
    const column = words.column;
    if (line.show()) typedFrom = column;
    await new Promise((resolve) => {
      input.waiting = resolve;
      announce("waiting");
    });
  }
  if (input.queue.length === 0) return new Uint8Array(0);
  if (progress.due()) {
    progress.show();
    await nextTask();
  }
  const first = input.queue[0];
  let piece = first.bytes;
  const whole = piece.length <= size;
  if (whole) {
    input.queue.shift();
  } else {
    first.bytes = piece.subarray(size);
    piece = piece.subarray(0, size);
  }
  if (!first.echoed) {
    const echo = visible(lineEndsOf(input.echo.decode(piece, { stream: true })));
    // Echoed whole, never edited after: its words wrap as the dialogue's do.
    writeText(echo, true);
    hear(echo);
  }
  readBytes.push(piece);
  progress.read(whole);
  announce("read", { bytes: piece });
  updateControls();
  return piece;
}

// A session saved on Windows ends its lines in CR LF, an old Mac's in CR
// alone: the echo ends such a line as LF does, rather than show ^M. A CR
// LF split between two reads is one line end.
function lineEndsOf(text) {
  const shown = input.echoAfterCR && text.startsWith("\n") ? text.slice(1) : text;
  input.echoAfterCR = shown.endsWith("\r");
  return shown.replace(/\r\n?/g, "\n");
}

function typed(data) {
  if (input.ended) return;
  voice.pageSpeaks = false;
  line.typed(data);
  lineEdited();
}
const lineEdited = () => announce("line", { text: line.chars.join("") });
terminal.onData(typed);

// Keys whose escape sequences never reach the line: the editing keys edit
// it, the others are ignored, and Tab leaves the terminal as it leaves any
// field.
const editingKeys = {
  ArrowLeft: () => line.left(), ArrowRight: () => line.right(), Home: () => line.home(),
  End: () => line.end(), Delete: () => line.deleteForward(),
  ArrowUp: () => line.recall(-1), ArrowDown: () => line.recall(1),
};
const ignoredKeys = new Set(["Insert", "PageUp", "PageDown"]);
terminal.attachCustomKeyEventHandler((event) => {
  if (event.key === "Tab") return false;
  const edit = editingKeys[event.key];
  const ignored = ignoredKeys.has(event.key) || /^F\d+$/.test(event.key);
  if (!edit && !ignored) return true;
  if (event.type === "keydown") {
    event.preventDefault();
    if (edit && !input.ended) {
      edit();
      lineEdited();
    }
  }
  return false;
});

// A touch screen has no Ctrl key and a small keyboard: a field that hands
// its line over, and a button that ends the input.
element("line-form").addEventListener("submit", (event) => {
  event.preventDefault();
  const field = element("line-field");
  if (input.ended) return;
  typed(field.value.replace(/[\r\n]/g, "") + "\r");
  field.value = "";
});
if (navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches) {
  element("line-form").hidden = false;
}
// End input hands over what stands on the line, or in the line field, as
// Ctrl-D would, then ends the input.
element("end-input").addEventListener("click", () => {
  const field = element("line-field");
  if (field.value !== "") {
    typed(field.value.replace(/[\r\n]/g, ""));
    field.value = "";
  }
  if (!line.empty) line.endOfLine();
  endInput();
});

// ---- Output: the terminal shows it, the transcript keeps it.

function varnelWrite(bytes) {
  // For the benchmark: how long the page takes to its first prompt.
  if (transcript.length === 0) performance.mark("varnel-first-output");
  transcript.append(bytes);
  writeOutput(words.wrap(bytes));
  hear(voice.decoder.decode(bytes, { stream: true }));
  scheduleTranscriptLink();
}

// The dialogue writes a line at a time; the terminal takes its bytes in
// pieces of 64 KiB, or at the end of the task, in order with the page's own
// writes (the echo): it holds a few large pieces while it catches up, not a
// typed array for each line. The terminal drops what it is handed past
// 50 MB not yet shown, so at most 16 MB stand in it; the rest waits here.
const PIECE = 65536;
const MOST_IN_TERMINAL = 16 << 20;
const toTerminal = { pieces: [], used: 0, timer: null, inTerminal: 0 };

function queueOutput(bytes) {
  const { pieces } = toTerminal;
  let from = 0;
  while (from < bytes.length) {
    let last = pieces[pieces.length - 1];
    if (!last || toTerminal.used === last.length) {
      last = new Uint8Array(Math.max(PIECE, bytes.length - from));
      pieces.push(last);
      toTerminal.used = 0;
    }
    const count = Math.min(bytes.length - from, last.length - toTerminal.used);
    last.set(count === bytes.length ? bytes : bytes.subarray(from, from + count), toTerminal.used);
    toTerminal.used += count;
    from += count;
  }
}

function writeOutput(bytes) {
  queueOutput(bytes);
  if (toTerminal.pieces.length > 1) flushOutput(true);
  if (toTerminal.timer === null) toTerminal.timer = setTimeout(flushOutput, 0);
}

// Hands the terminal what it has room for: the full pieces only, or all.
function flushOutput(fullOnly = false) {
  if (!fullOnly) {
    clearTimeout(toTerminal.timer);
    toTerminal.timer = null;
  }
  const { pieces } = toTerminal;
  while (pieces.length > (fullOnly ? 1 : 0) && toTerminal.inTerminal < MOST_IN_TERMINAL) {
    const last = pieces.length === 1;
    const piece = last ? pieces[0].subarray(0, toTerminal.used) : pieces[0];
    pieces.shift();
    if (last) toTerminal.used = 0;
    if (piece.length === 0) continue;
    toTerminal.inTerminal += piece.length;
    terminal.write(piece, () => {
      toTerminal.inTerminal -= piece.length;
      if (toTerminal.pieces.length > 0 && toTerminal.timer === null) toTerminal.timer = setTimeout(flushOutput, 0);
    });
  }
}

// The page's own text for the terminal: the line editor's, followed for
// the column (it counts its own), or, wrapped, a line echoed whole.
function writeText(text, wrapped = false) {
  const bytes = encoder.encode(text);
  if (wrapped) queueOutput(words.wrap(bytes));
  else {
    words.follow(bytes);
    queueOutput(bytes);
  }
  flushOutput();
}

function binaryOf(chunks) {
  let binary = "";
  for (const chunk of chunks) {
    for (let i = 0; i < chunk.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, chunk.subarray(i, i + 0x8000));
    }
  }
  return binary;
}

// The transcript's base64 grows with it: each update encodes only the bytes
// written since the last, but for the last one or two, which wait for the
// three that base64 encodes together. The link itself is the whole, made
// anew: updates wait twenty times as long as the last one took, so that a
// long session spends a twentieth of its time at most on them.
const encodedTranscript = { text: "", waiting: "", bytesDone: 0, delay: 100 };

let transcriptTimer = null;
function scheduleTranscriptLink() {
  if (transcriptTimer === null) transcriptTimer = setTimeout(updateTranscriptLink, encodedTranscript.delay);
}
function updateTranscriptLink() {
  const start = performance.now();
  clearTimeout(transcriptTimer);
  transcriptTimer = null;
  const encoded = encodedTranscript;
  const binary = encoded.waiting + binaryOf(transcript.chunksFrom(encoded.bytesDone));
  encoded.bytesDone = transcript.length;
  const whole = binary.length - (binary.length % 3);
  encoded.text += btoa(binary.slice(0, whole));
  encoded.waiting = binary.slice(whole);
  element("save-transcript").href = "data:text/plain;base64," + encoded.text + btoa(encoded.waiting);
  encoded.delay = Math.max(100, 20 * (performance.now() - start));
  updateControls();
}

// ---- The drawing: Graphviz in the drawing worker; a document that a newer
// one overtakes while it waits is dropped.

const drawing = new DrawingClient({
  shown(svg, text) {
    showDrawing(svg, text);
    element("drawing-status").textContent = "";
  },
  failed(error) { element("drawing-status").textContent = "The drawing failed: " + error; },
});
let drawingShown = false;

// Called after every pair and after the search.
function varnelDraw(dot, text) {
  announce("drawing", { dot, text });
  element("drawing-status").textContent = "Drawing…";
  drawing.draw(dot, text);
}

// Called at each pair's prompt, with how many bytes of the last read the
// dialogue has not taken yet (blanks only, and it reads a new pair) and
// whether its stream has failed.
function varnelPairAsked(vertices, unread, failed) {
  announce("pairasked", { vertices, unread, failed, fresh: blankRest(unread) });
}
const varnelPairRead = (va, vb, outcome) => announce("pairread", { va, vb, outcome });
// Whether the last count bytes read are blanks, as the dialogue skips them;
// from the first on, so that a prompt costs as much as the dialogue's own
// parse of the rest.
function blankRest(count) {
  const last = readBytes[readBytes.length - 1] || new Uint8Array(0);
  for (let i = Math.max(0, last.length - count); i < last.length; ++i) {
    if (last[i] !== 0x20 && (last[i] < 0x09 || last[i] > 0x0d)) return false;
  }
  return true;
}
const varnelPairsEnded = () => announce("pairsended");

// Called instead when the graph is past what is drawn.
function varnelTooLarge(mostVertices, mostEdges) {
  drawing.drop();
  announce("toolarge");
  const note = document.createElement("p");
  note.className = "note";
  note.textContent = `The graph is too large to draw here (more than ${mostVertices} vertices ` +
    `or ${mostEdges} edges); the dialogue goes on.`;
  element("drawing").replaceChildren(note);
  element("drawing-status").textContent = "";
  setSavedDrawing(null);
}

function showDrawing(svgText, text) {
  const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml").documentElement;
  const svg = document.importNode(parsed, true);
  for (const title of svg.querySelectorAll("title")) title.remove();
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", text);
  element("drawing").replaceChildren(svg);
  setSavedDrawing(svgText);
  performance.mark("varnel-drawn");
  announce("drawn", { svg, text });
}

function setSavedDrawing(svgText) {
  drawingShown = svgText !== null;
  const save = element("save-drawing");
  if (svgText === null) save.removeAttribute("href");
  else save.href = "data:image/svg+xml;base64," + btoa(binaryOf([encoder.encode(svgText)]));
  updateControls();
}

// ---- Sharing and replaying a session.

function sessionLink() {
  return location.href.split("#")[0] + "#input=" + linkText(readBytes) + dialogue.linkSuffix();
}

element("share").addEventListener("click", () => {
  const field = element("share-link");
  const link = sessionLink();
  if (link.length > LONGEST_LINK) {
    field.hidden = true;
    element("share-note").textContent =
      `This session is too long to share: its link would take ${(link.length / 1048576).toFixed(1)} MiB, ` +
      "and browsers take links of 2 MiB at most. Save the transcript instead.";
    return;
  }
  element("share-note").textContent = "";
  field.value = link;
  field.hidden = false;
  field.focus();
  field.select();
});

// The replayed session's bytes go in line by line, each echoed when the
// dialogue reads it; then the input ends, unless it is kept open. A line
// ends in LF, CR LF or CR alone; the bytes go in as they are.
function replay(bytes, keepOpen = false) {
  let start = 0;
  for (let i = 0; i < bytes.length; ++i) {
    if (bytes[i] === 0x0a || (bytes[i] === 0x0d && bytes[i + 1] !== 0x0a)) {
      handOver(bytes.subarray(start, i + 1), false);
      start = i + 1;
    }
  }
  handOver(bytes.subarray(start), false);
  progress.begin(input.queue.length, keepOpen);
  if (!keepOpen) endInput();
}

// ---- A replay's progress: nothing can be typed at the prompt until it is
// over, so the status says so; beside it a bar and, not read out at every
// change, how many of its lines the dialogue has read and, once it has run
// long enough to tell, about how long is left (each line a pair, mostly,
// which costs the dialogue about as much as the one before). A long replay
// gives the page a task now and then (every YIELD_MS) to show it.
const YIELD_MS = 100;
const TELLS_AFTER_MS = 500;
const progress = {
  lines: 0, linesRead: 0, started: 0, shownAt: 0, running: false,
  begin(lines, keepOpen) {
    Object.assign(this, { lines, linesRead: 0, started: performance.now(), running: true });
    this.shownAt = this.started;
    element("status").textContent = `Replaying the session, ${count(lines, "line")}` +
                                    (keepOpen ? ": the prompt takes typing once the replay is over." : ".");
    element("replay-bar").max = Math.max(1, lines);
    element("replay-progress").hidden = false;
    this.show();
  },
  // The dialogue has read from the replay, to a line's end or not.
  read(lineEnded) {
    if (!this.running) return;
    if (lineEnded) this.linesRead += 1;
    if (this.linesRead === this.lines) this.end();
  },
  // Whether to give the page a task to show the progress in.
  due() { return this.running && performance.now() - this.shownAt >= YIELD_MS; },
  show() {
    const now = performance.now();
    this.shownAt = now;
    element("replay-bar").value = this.linesRead;
    const elapsed = now - this.started;
    let left = "";
    if (elapsed >= TELLS_AFTER_MS && this.linesRead > 0) {
      const seconds = Math.max(1, Math.round((elapsed * (this.lines - this.linesRead)) / this.linesRead / 1000));
      left = seconds < 90 ? `, about ${count(seconds, "second")} left` : `, about ${count(Math.round(seconds / 60), "minute")} left`;
    }
    element("replay-words").textContent = `${this.linesRead.toLocaleString("en")} of ` +
                                          `${this.lines.toLocaleString("en")} lines read${left}.`;
  },
  end() {
    this.running = false;
    element("replay-progress").hidden = true;
    if (!input.ended) element("status").textContent = RUNNING;
  },
};
const count = (n, one) => `${n.toLocaleString("en")} ${n === 1 ? one : one + "s"}`;


// The session the page's address replays, if any (connect() is handed it;
// a new one reloads the page).
let replayed = null;

// New session starts again; the session left stays one Back away, as the
// link that replays it (when it is short enough to be one).
element("new-session").addEventListener("click", () => {
  const link = sessionLink();
  if (readBytes.length > 0 && link.length <= LONGEST_LINK) history.replaceState(null, "", link);
  history.pushState(null, "", location.href.split("#")[0]);
  location.reload();
});

// ---- Controls that stand disabled until there is something to act on.

let controlsState = "";
function updateControls() {
  // Called at every read: the page is touched only when something changes.
  const state = [readBytes.length > 0, input.ended, transcript.length > 0, drawingShown].join();
  if (state === controlsState) return;
  controlsState = state;
  element("share").disabled = readBytes.length === 0;
  element("end-input").disabled = input.ended;
  element("line-field").disabled = input.ended;
  setLinkEnabled(element("save-transcript"), transcript.length > 0);
  setLinkEnabled(element("save-drawing"), drawingShown);
}

function setLinkEnabled(link, enabled) {
  if (enabled) link.removeAttribute("aria-disabled");
  else link.setAttribute("aria-disabled", "true");
  link.tabIndex = enabled ? 0 : -1;
}
updateControls();

// ---- What other parts of the page, and its tests, may ask.

// The bytes the dialogue has read so far, in one array.
dialogue.input = () => {
  const all = new Uint8Array(readBytes.reduce((length, piece) => length + piece.length, 0));
  let at = 0;
  for (const piece of readBytes) {
    all.set(piece, at);
    at += piece.length;
  }
  return all;
};
// The link that replays the session as it stands (Share's).
dialogue.sessionLink = sessionLink;
// The same, as an array of numbers.
dialogue.handedOver = () => Array.from(dialogue.input());
// The line at the prompt, for a part of the page that types on it as keys
// do, and says itself what became of what it typed: type(data) as the
// terminal delivers keys, text(), and erase().
dialogue.line = {
  type(data) {
    typed(data);
    voice.pageSpeaks = true;
  },
  text: () => line.chars.join(""),
  erase() {
    line.end();
    while (!line.empty) line.backspace();
    lineEdited();
  },
};
// Whether the dialogue waits for a line that nobody has handed over yet.
dialogue.waitsForInput = () => input.waiting !== null && input.queue.length === 0;
// What the dialogue has written so far, decoded as UTF-8.
dialogue.writtenText = () => transcript.text();
// Graphviz's JSON layout of a DOT document, made by the drawing's worker
// (so that Graphviz is loaded once) with the vertices where the newest
// drawing placed them: a promise of the layout.
dialogue.layout = (dot) => drawing.layout(dot);
// Whether the newest drawing is shown (or none is due).
dialogue.drawingSettled = () => drawing.settled();
// The terminal's text, a line for each line written, however many rows it
// wraps over, without the spaces at its end, nor the empty cells that end
// a row before a word wrapped whole (or a wide character) on the next.
dialogue.screenText = () => {
  const buffer = terminal.buffer.active;
  const lines = [];
  const cell = buffer.getNullCell();
  const empty = (line, x) => line.getCell(x, cell) && cell.getChars() === "" && cell.getWidth() === 1;
  for (let row = 0; row < buffer.length; ++row) {
    const current = buffer.getLine(row);
    const next = buffer.getLine(row + 1);
    let text;
    if (next && next.isWrapped) {
      let end = current.length;
      while (end > 0 && empty(current, end - 1)) --end;
      text = current.translateToString(false, 0, end);
    } else {
      text = current.translateToString(true);
    }
    if (current.isWrapped && lines.length > 0) lines[lines.length - 1] += text;
    else lines.push(text);
  }
  // Spaces at a line's end do not show, however the rows wrapped.
  for (let i = 0; i < lines.length; ++i) lines[i] = lines[i].replace(/ +$/, "");
  while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
  return lines.join("\n");
};

// ---- The program's start and end.

const RUNNING = "Running: type at the prompt. Ending the input (Ctrl-D on an empty line, or End input) opens " +
                "a player that steps through the session.";

function onRuntimeInitialized() {
  element("status").textContent = RUNNING;
  const resumed = dialogue.resumed();
  if (resumed !== null) replay(resumed, true);
  else if (replayed !== null) replay(replayed);
  else {
    replayOver();
    terminal.focus();
  }
  startProgram();
}

// The exit throws ExitStatus to stop the program, as exit() must not return.
// Once a read has waited, the program runs on from a promise's callback in
// the runtime: started as an asynchronous call, its end comes back here, as
// the call's rejection, rather than as a rejection nobody handles (which
// Firefox reports as an error whatever the page does with it). onExit has
// already said how the session ended; anything else thrown is an error.
function startProgram() {
  new Promise((resolve) => resolve(runtime.ccall("main", "number", [], [], { async: true })))
    .catch((thrown) => {
      if (!(thrown && thrown.name === "ExitStatus")) throw thrown;
    });
}

function onExit(status) {
  flushOutput();
  replayOver();
  endTurn();
  performance.mark("varnel-end");
  endInput();
  progress.end();
  updateTranscriptLink();
  const said = element("status");
  said.textContent = "The session has ended, with status " + status + ".";
  said.dataset.ended = String(status);
  announce("ended", { status });
}

// The program's calls into the page, and the page's settings for it, on
// the runtime's Module.
let runtime = null;
export function connect(Module, { linkSuffix, resumed, replay }) {
  runtime = Module;
  Object.assign(dialogue, { linkSuffix, resumed });
  replayed = replay;
  Object.assign(Module, { noInitialRun: true, varnelRead, varnelWrite, varnelDraw, varnelPairAsked, varnelSearched,
                          varnelPairRead, varnelPairsEnded, varnelTooLarge, onRuntimeInitialized, onExit });
}
