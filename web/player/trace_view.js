// The search's trace lines as the program writes them, one item per step,
// the step's own marked and kept in view. A line clicked, or Enter on it,
// shows its step; Up and Down move along the trace; a line hovered or
// focused is marked in the drawing (hovered(index), -1 for none). The lines
// about the chosen vertex are underlined. The exercise shows no line past
// the step it holds (showUpTo).
import { keepInView } from "./keep_in_view.js";

export class TraceView {
  constructor(model, $, { hovered }) {
    this.model = model;
    this.list = $("player-trace");
    this.hovered = hovered;
    this.lineOfStep = [];
    this.marked = undefined;
    this.tabbable = null;
    this.chosen = -1;
    this.list.addEventListener("keydown", (event) => this.keyed(event));
  }

  opened(model) {
    const list = this.list;
    list.replaceChildren();
    this.lineOfStep = [];
    this.marked = undefined;
    this.tabbable = null;
    this.chosen = -1;
    const search = model.search;
    if (!search) return;
    search.traceLines.slice(0, search.count).forEach((line, k) => {
      const step = model.pairs + k;
      const item = document.createElement("li");
      item.textContent = line;
      item.tabIndex = -1;
      item.dataset.step = String(step + 1);
      item.addEventListener("mouseenter", () => this.hovered(step));
      item.addEventListener("focus", () => this.hovered(step));
      item.addEventListener("mouseleave", () => this.hovered(-1));
      item.addEventListener("blur", () => this.hovered(-1));
      item.addEventListener("click", () => this.model.moveTo(step));
      list.appendChild(item);
      this.lineOfStep[step] = item;
    });
  }

  draw(step) {
    if (step.chosen !== this.chosen) this.markAbout(step);
    const line = step.kind === "search" ? this.lineOfStep[step.index] : undefined;
    this.makeTabbable(line || this.list.firstElementChild);
    if (line && line === this.marked) return;
    if (this.marked) this.marked.classList.remove("current");
    this.marked = line;
    if (line) {
      line.classList.add("current");
      keepInView(this.list, line);
    }
  }

  // The lines whose step is about the chosen vertex: it is their line's
  // vertex, or an end of the edge they walk.
  markAbout(step) {
    this.chosen = step.chosen;
    const search = step.search;
    for (const line of this.list.children) {
      const k = Number(line.dataset.step) - 1 - step.pairs;
      const edge = search.stepEdge(k);
      const about = search.vertex[k] === step.chosen || (edge && edge.includes(step.chosen));
      line.classList.toggle("about", step.chosen !== -1 && Boolean(about));
    }
  }

  // The lines up to the player's step index (from 0) shown, the others
  // hidden; null shows them all.
  showUpTo(index) {
    for (const line of this.list.children) line.hidden = index !== null && Number(line.dataset.step) > index + 1;
  }

  // One trace line at a time is in the tab order, so that Tab passes the
  // trace in one step: the marked line, or the first at a pair's step, or
  // the one Up and Down have moved to.
  makeTabbable(line) {
    if (line === this.tabbable) return;
    if (this.tabbable) this.tabbable.tabIndex = -1;
    this.tabbable = line;
    if (line) line.tabIndex = 0;
  }

  keyed(event) {
    if (event.key === "Enter" && event.target.dataset.step) {
      event.target.click();
      event.preventDefault();
      return;
    }
    const next = { ArrowDown: "nextElementSibling", ArrowUp: "previousElementSibling" }[event.key];
    if (!next || !event.target[next]) return;
    this.makeTabbable(event.target[next]);
    event.target[next].focus();
    event.preventDefault();
  }
}
