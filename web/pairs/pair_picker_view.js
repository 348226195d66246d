// The live drawing's vertices as a pair's choices, the view of
// pair_picker.js: while the dialogue reads pairs, each vertex of the drawing
// beside the terminal is a button, chosen by a click, a tap, or Enter or
// Space once focused. The drawing is one Tab stop: the arrows move between
// its vertices in the order of their ids, Home and End to the first and the
// last, and Escape lets go of a pair's first vertex. What happens is said
// in #pick-words, a polite live region.
import { PairPicker } from "./pair_picker.js";

const HINT = " Its vertices make a pair when chosen one after the other: the arrows move between them, " +
  "Enter or Space chooses one, and Escape lets go of the first.";

// dialogue: the dialogue (dialogue.js), whose events it follows and whose
// line it types on; drawing: the live drawing's box; words: #pick-words.
export function pairPickerView({ dialogue, drawing, words }) {
  const view = {
    focused: false, // whether the focus was on a vertex, to be kept there when the drawing is redrawn
    roving: null,   // the vertex that is the drawing's Tab stop
  };

  const picker = new PairPicker({
    waiting: () => dialogue.waitsForInput(),
    changed(said) {
      mark();
      if (said !== undefined) words.textContent = said;
    },
  });

  const vertexOf = (node) => Number(node.dataset.vertex);
  const nodes = () => [...drawing.querySelectorAll("svg g.node[data-vertex]")];
  const nodeOf = (v) => drawing.querySelector(`svg g.node[data-vertex="${v}"]`);

  function label(v) {
    return v === picker.first ? `vertex ${v}, chosen as the pair's first vertex` : `vertex ${v}`;
  }

  // Each vertex shown as chosen or not, in its look and its name.
  function mark() {
    const svg = drawing.querySelector("svg");
    if (!svg) return;
    if (picker.active !== svg.hasAttribute("data-choosable")) {
      if (picker.active) makeChoosable(svg);
      else makePicture(svg);
    }
    for (const node of nodes()) {
      const v = vertexOf(node);
      node.classList.toggle("chosen", v === picker.first);
      if (picker.active) node.setAttribute("aria-label", label(v));
    }
  }

  // The drawing's vertices as buttons, in the order of their ids, one of them
  // its Tab stop.
  function makeChoosable(svg) {
    svg.setAttribute("data-choosable", "");
    svg.setAttribute("role", "group");
    svg.setAttribute("aria-label", svg.getAttribute("aria-label") + HINT);
    const all = nodes().sort((a, b) => vertexOf(a) - vertexOf(b));
    if (all.length === 0) return;
    if (view.roving === null || !all.some((node) => vertexOf(node) === view.roving)) view.roving = vertexOf(all[0]);
    for (const node of all) {
      node.setAttribute("role", "button");
      node.tabIndex = vertexOf(node) === view.roving ? 0 : -1;
    }
  }

  // Back to a picture, once no pair can be chosen.
  function makePicture(svg) {
    svg.removeAttribute("data-choosable");
    svg.setAttribute("role", "img");
    const text = svg.getAttribute("aria-label");
    if (text.endsWith(HINT)) svg.setAttribute("aria-label", text.slice(0, -HINT.length));
    for (const node of nodes()) {
      for (const name of ["role", "tabindex", "aria-label"]) node.removeAttribute(name);
    }
  }

  // A new drawing: its vertices named by their ids (Graphviz's titles are
  // gone), then made choosable, and the focus kept on the vertex it was on.
  dialogue.events.addEventListener("drawn", ({ detail }) => {
    for (const node of detail.svg.querySelectorAll("g.node")) {
      const text = node.querySelector("text");
      if (text) node.dataset.vertex = text.textContent.trim();
    }
    mark();
    const lost = !document.activeElement || document.activeElement === document.body;
    if (view.focused && lost && picker.active) {
      const node = nodeOf(view.roving);
      if (node) node.focus({ preventScroll: true });
    }
  });

  function moveTo(v) {
    const node = nodeOf(v);
    if (!node) return;
    for (const other of nodes()) other.tabIndex = -1;
    node.tabIndex = 0;
    view.roving = v;
    node.focus();
  }

  function choose(v) {
    const text = picker.choose(v);
    if (text !== null) dialogue.line.type(text);
  }

  drawing.addEventListener("click", (event) => {
    const node = event.target.closest && event.target.closest("g.node[data-vertex]");
    if (node) choose(vertexOf(node));
  });

  drawing.addEventListener("keydown", (event) => {
    const node = event.target.closest && event.target.closest("g.node[data-vertex][role=button]");
    if (!node || event.ctrlKey || event.altKey || event.metaKey) return;
    const order = nodes().map(vertexOf).sort((a, b) => a - b);
    const at = order.indexOf(vertexOf(node));
    const moves = {
      ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0, End: order.length - 1,
    };
    if (event.key in moves) {
      moveTo(order[Math.max(0, Math.min(order.length - 1, moves[event.key]))]);
    } else if (event.key === "Enter" || event.key === " ") {
      choose(vertexOf(node));
    } else if (event.key === "Escape") {
      if (picker.cancel()) dialogue.line.erase();
    } else {
      return;
    }
    event.preventDefault();
  });

  drawing.addEventListener("focusin", (event) => {
    const node = event.target.closest && event.target.closest("g.node[data-vertex]");
    view.focused = node !== null;
    if (node) {
      for (const other of nodes()) other.tabIndex = other === node ? 0 : -1;
      view.roving = vertexOf(node);
    }
  });
  // A vertex removed with its drawing loses the focus too: that is not the
  // user moving it away.
  drawing.addEventListener("focusout", (event) => {
    const node = event.target;
    queueMicrotask(() => {
      if (node.isConnected && !drawing.contains(document.activeElement)) view.focused = false;
    });
  });

  dialogue.events.addEventListener("pairasked", ({ detail }) => picker.asked(detail.fresh));
  dialogue.events.addEventListener("read", () => picker.read());
  dialogue.events.addEventListener("line", ({ detail }) => picker.lineChanged(detail.text));
  dialogue.events.addEventListener("pairsended", () => picker.over());
  dialogue.events.addEventListener("inputended", () => picker.over());
  dialogue.events.addEventListener("pairread", ({ detail }) => picker.pairRead(detail.va, detail.vb, detail.outcome));
  dialogue.events.addEventListener("ended", () => picker.ended());
}
