// The page around Varnel's dialogue: a terminal that hands typed lines to the
// dialogue and shows what it writes, the drawing of its graph, a link that
// replays a session, and links that save the transcript and the drawing.
// Text from the page's address is only ever handed to the dialogue as input;
// nothing of it becomes HTML.
"use strict";

// Emscripten's program takes its settings from this object, and the page's
// calls from it.
var Module = { noInitialRun: false };

const encoder = new TextEncoder();

// What the dialogue has written, byte for byte, and what it was handed.
const transcript = [];
const handedOver = [];

const terminal = new Terminal({ convertEol: true, cursorBlink: true, rows: 24, scrollback: 100000 });
terminal.open(document.getElementById("terminal"));

// ---- Input: a line at a time, as a console hands it over.

const input = {
  queue: [],     // Uint8Arrays not yet read
  ended: false,  // Ctrl-D, or the end of a replayed session
  waiting: null, // the read that waits for input, if any
  line: [],      // the line being typed, not yet handed over
};

function handOver(bytes) {
  if (input.ended || bytes.length === 0) return;
  input.queue.push(bytes);
  handedOver.push(bytes);
  wakeReader();
}

function endInput() {
  input.ended = true;
  wakeReader();
}

function wakeReader() {
  if (input.waiting) {
    const resolve = input.waiting;
    input.waiting = null;
    resolve();
  }
}

// Called by the dialogue's reads: up to size bytes, or none at the end.
Module.varnelRead = async function (size) {
  while (input.queue.length === 0 && !input.ended) {
    await new Promise((resolve) => { input.waiting = resolve; });
  }
  if (input.queue.length === 0) return new Uint8Array(0);
  const first = input.queue[0];
  if (first.length <= size) {
    input.queue.shift();
    return first;
  }
  input.queue[0] = first.subarray(size);
  return first.subarray(0, size);
};

// Typed keys: printable text is echoed and kept in the line, Backspace takes
// the last character back, Enter hands the line over, Ctrl-D ends the input
// (after handing over what stands on the line, as a console does).
function typed(data) {
  if (input.ended) return;
  for (const ch of data) {
    if (ch === "\r" || ch === "\n") {
      terminal.write("\r\n");
      handOver(encoder.encode(input.line.join("") + "\n"));
      input.line = [];
    } else if (ch === "\x7f" || ch === "\b") {
      if (input.line.length > 0) {
        input.line.pop();
        terminal.write("\b \b");
      }
    } else if (ch === "\x04") {
      handOver(encoder.encode(input.line.join("")));
      input.line = [];
      endInput();
    } else if (ch >= " " || ch === "\t") {
      input.line.push(ch);
      terminal.write(ch);
    }
  }
}
terminal.onData(typed);

// ---- Output: the terminal shows it, the transcript keeps it.

Module.varnelWrite = function (bytes) {
  // For the benchmark: how long the page takes to its first prompt.
  if (transcript.length === 0) performance.mark("varnel-first-output");
  transcript.push(bytes);
  terminal.write(bytes);
  scheduleTranscriptLink();
};

function binaryOf(chunks) {
  let binary = "";
  for (const chunk of chunks) {
    for (let i = 0; i < chunk.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, chunk.subarray(i, i + 0x8000));
    }
  }
  return binary;
}

function base64Of(chunks) {
  return btoa(binaryOf(chunks));
}

// The transcript's base64 grows with it: each update encodes only the bytes
// written since the last, but for the last one or two, which wait for the
// three that base64 encodes together.
const encodedTranscript = { text: "", waiting: "", chunksDone: 0 };

let transcriptTimer = null;
function scheduleTranscriptLink() {
  if (transcriptTimer === null) transcriptTimer = setTimeout(updateTranscriptLink, 100);
}
function updateTranscriptLink() {
  clearTimeout(transcriptTimer);
  transcriptTimer = null;
  const encoded = encodedTranscript;
  const binary = encoded.waiting + binaryOf(transcript.slice(encoded.chunksDone));
  encoded.chunksDone = transcript.length;
  const whole = binary.length - (binary.length % 3);
  encoded.text += btoa(binary.slice(0, whole));
  encoded.waiting = binary.slice(whole);
  document.getElementById("save-transcript").href =
    "data:text/plain;base64," + encoded.text + btoa(encoded.waiting);
}

// ---- The drawing: the latest DOT document, drawn once the page is free.

const drawing = { viz: null, pending: undefined, scheduled: false };
Viz.instance().then((viz) => {
  drawing.viz = viz;
  scheduleDrawing();
});

// Called after every pair and after the search: a DOT document, or null when
// the graph is too large to draw.
Module.varnelDraw = function (dot) {
  drawing.pending = dot;
  scheduleDrawing();
};

function scheduleDrawing() {
  if (drawing.scheduled || drawing.pending === undefined || !drawing.viz) return;
  drawing.scheduled = true;
  requestAnimationFrame(() => {
    drawing.scheduled = false;
    const dot = drawing.pending;
    drawing.pending = undefined;
    show(dot);
  });
}

function show(dot) {
  const pane = document.getElementById("drawing");
  const save = document.getElementById("save-drawing");
  if (dot === null) {
    const note = document.createElement("p");
    note.className = "note";
    note.textContent = "The graph is too large to draw here (more than 200 vertices or " +
      "1,000 edges); the dialogue goes on.";
    pane.replaceChildren(note);
    save.href = "data:image/svg+xml;base64,";
    return;
  }
  const svg = drawing.viz.renderSVGElement(dot);
  pane.replaceChildren(svg);
  save.href = "data:image/svg+xml;base64," +
    base64Of([encoder.encode(new XMLSerializer().serializeToString(svg))]);
}

// ---- Sharing and replaying a session.

function percentEncoded(chunks) {
  let text = "";
  for (const chunk of chunks) {
    for (const byte of chunk) text += "%" + byte.toString(16).toUpperCase().padStart(2, "0");
  }
  return text;
}

document.getElementById("share").addEventListener("click", () => {
  const field = document.getElementById("share-link");
  const here = location.href.split("#")[0];
  field.value = here + "#input=" + percentEncoded(handedOver);
  field.hidden = false;
  field.focus();
  field.select();
});

// The bytes of #input=..., each %XX one byte and any other character its own
// code; null when the address has none.
function replayedBytes() {
  const hash = location.hash;
  if (!hash.startsWith("#input=")) return null;
  const text = hash.slice("#input=".length);
  const bytes = [];
  for (let i = 0; i < text.length; ++i) {
    const hex = text.slice(i + 1, i + 3);
    if (text[i] === "%" && /^[0-9A-Fa-f]{2}$/.test(hex)) {
      bytes.push(parseInt(hex, 16));
      i += 2;
    } else {
      bytes.push(...encoder.encode(text[i]));
    }
  }
  return new Uint8Array(bytes);
}

// Typed into the dialogue as if typed: echoed, handed over line by line, then
// the input ends.
function replay(bytes) {
  terminal.write(bytes);
  let start = 0;
  for (let i = 0; i < bytes.length; ++i) {
    if (bytes[i] === 0x0a) {
      handOver(bytes.slice(start, i + 1));
      start = i + 1;
    }
  }
  handOver(bytes.slice(start));
  endInput();
}

// ---- The program's start and end.

Module.onRuntimeInitialized = function () {
  document.getElementById("status").textContent = "Running: type at the prompt.";
  const bytes = replayedBytes();
  if (bytes !== null) replay(bytes);
  else terminal.focus();
};

Module.onExit = function (status) {
  performance.mark("varnel-end");
  updateTranscriptLink();
  const line = document.getElementById("status");
  line.textContent = "The session has ended, with status " + status + ".";
  line.dataset.ended = String(status);
};
