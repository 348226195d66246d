// The search's trace lines as the program writes them, one item per step,
// the step's own marked and kept in view. A line clicked, or Enter on it,
// shows its step; Up and Down move along the trace; a line hovered or
// focused is marked in the drawing (hovered(index), -1 for none). The lines
// about the chosen vertex are underlined. The exercise shows no line past
// the step it holds (showUpTo).
import { keepInView } from "./keep_in_view.js";
import { RowWindow, spacers } from "./row_window.js";

export class TraceView {
  constructor(model, $, { hovered }) {
    this.model = model;
    this.list = $("player-trace");
    this.hovered = hovered;
    this.search = null;
    this.pairs = 0;
    this.marked = -1; // the search's step whose line is marked, and so on
    this.tabbable = 0;
    this.chosen = -1;
    this.limit = null;
    this.list.addEventListener("keydown", (event) => this.keyed(event));
    // Lines mounted near the box alone.
    this.lines = new RowWindow(this.list, this.list, {
      make: (k) => this.makeLine(k),
      shown: (k) => this.shows(k),
      pad: spacers(this.list, () => document.createElement("li")),
    });
  }

  opened(model) {
    this.marked = -1;
    this.tabbable = 0;
    this.chosen = -1;
    this.limit = null;
    this.search = model.search;
    this.pairs = model.pairs;
    this.lines.reset(this.search ? this.search.count : 0);
  }

  // The line of the search's step k, as the trace now marks it.
  makeLine(k) {
    const step = this.pairs + k;
    const item = document.createElement("li");
    item.textContent = this.search.traceLines[k];
    item.tabIndex = k === this.tabbable ? 0 : -1;
    item.dataset.step = String(step + 1);
    item.addEventListener("mouseenter", () => this.hovered(step));
    item.addEventListener("focus", () => this.hovered(step));
    item.addEventListener("mouseleave", () => this.hovered(-1));
    item.addEventListener("blur", () => this.hovered(-1));
    item.addEventListener("click", () => this.model.moveTo(step));
    if (k === this.marked) item.classList.add("current");
    if (this.isAbout(k)) item.classList.add("about");
    item.hidden = !this.shows(k);
    return item;
  }

  draw(step) {
    if (step.chosen !== this.chosen) this.markAbout(step);
    const k = step.kind === "search" ? step.k : -1;
    this.makeTabbable(Math.max(0, k));
    if (k !== -1 && k === this.marked) return;
    const before = this.lines.at(this.marked);
    if (before) before.classList.remove("current");
    this.marked = k;
    const line = this.lines.keep(k);
    if (line) {
      line.classList.add("current");
      keepInView(this.list, line);
    }
  }

  // The lines whose step is about the chosen vertex: it is their line's
  // vertex, or an end of the edge they walk.
  markAbout(step) {
    this.chosen = step.chosen;
    for (const k of this.lines.mounted()) this.lines.at(k).classList.toggle("about", this.isAbout(k));
  }

  isAbout(k) {
    if (this.chosen === -1) return false;
    const edge = this.search.stepEdge(k);
    return this.search.vertex[k] === this.chosen || Boolean(edge && edge.includes(this.chosen));
  }

  // The lines up to the player's step index (from 0) shown, the others
  // hidden; null shows them all.
  showUpTo(index) {
    this.limit = index;
    for (const k of this.lines.mounted()) this.lines.at(k).hidden = !this.shows(k);
    this.lines.update();
  }

  shows(k) { return this.limit === null || this.pairs + k <= this.limit; }

  // One trace line at a time is in the tab order, so that Tab passes the
  // trace in one step: the marked line, or the first at a pair's step, or
  // the one Up and Down have moved to.
  makeTabbable(k) {
    if (k === this.tabbable) return;
    const [before, after] = [this.lines.at(this.tabbable), this.lines.at(k)];
    if (before) before.tabIndex = -1;
    this.tabbable = k;
    if (after) after.tabIndex = 0;
  }

  keyed(event) {
    if (event.key === "Enter" && event.target.dataset.step) {
      event.target.click();
      event.preventDefault();
      return;
    }
    const next = { ArrowDown: "nextElementSibling", ArrowUp: "previousElementSibling" }[event.key];
    const line = next && event.target[next];
    if (!line || !line.dataset.step) return;
    this.makeTabbable(Number(line.dataset.step) - 1 - this.pairs);
    line.focus();
    // The lines beyond it mounted now, before the next key comes.
    this.lines.update();
    event.preventDefault();
  }
}
