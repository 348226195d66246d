// The search's pseudocode, as a course writes it, beside the trace: the
// line whose work the step's trace line reports is lit. The depth-first
// searches of the whole graph and of the strongly connected parts add an
// outer loop over the roots to the depth-first text.
import { LINE } from "./search_steps.js";
import { keepInView, setClass } from "./keep_in_view.js";

// Each text's lines: [the step line it stands for, or -1, the words].
const DEPTH = [
  [-1, "dfs(v):"],
  [-1, "  mark v reached"],
  [LINE.examine, "  for each w in getAdjVertices(v):"],
  [-1, "    if w is not reached:"],
  [-1, "      dfs(w)"],
  [LINE.finish, "      fromVertex[w] = v   (the parent)"],
];
const BREADTH = [
  [-1, "bfs(root):"],
  [LINE.enqueue, "  enqueue root; mark it reached; distanceTo[root] = 0"],
  [-1, "  while the queue is not empty:"],
  [LINE.dequeue, "    v = dequeue"],
  [LINE.examine, "    for each w in getAdjVertices(v):"],
  [-1, "      if w is not reached:"],
  [-1, "        mark w reached; enqueue w; fromVertex[w] = v"],
  [LINE.distance, "        distanceTo[w] = distanceTo[v] + 1"],
];
const OUTER = {
  whole: "for each vertex r, in id order, not reached:",
  parts: "for each vertex r, by decreasing finish time, not reached (reversed graph):",
};

export function pseudocodeOf(kind) {
  if (kind === "breadth") return BREADTH;
  if (!OUTER[kind]) return DEPTH;
  return [[-1, OUTER[kind]], [-1, "  dfs(r)"], ...DEPTH];
}

export class PseudocodeView {
  constructor($) {
    this.box = $("player-pseudocode");
    this.list = $("player-pseudocode-lines");
    this.lines = [];
    this.lit = null;
    // Shown, or its room changed (the words beside it grow and shrink),
    // the panel scrolls to its lit line.
    new ResizeObserver(() => this.keepLitInView()).observe(this.box);
  }

  keepLitInView() {
    if (this.lit && this.box.getClientRects().length > 0) keepInView(this.box, this.lit);
  }

  opened(model) {
    this.lines = pseudocodeOf(model.searchKind);
    this.list.replaceChildren(...this.lines.map(([, words]) => {
      const item = document.createElement("li");
      item.textContent = words;
      return item;
    }));
    this.lit = null;
  }

  draw(step) {
    const at = step.kind === "search" ? this.lines.findIndex(([line]) => line === step.line) : -1;
    const item = at === -1 ? null : this.list.children[at];
    if (item === this.lit) return;
    if (this.lit) {
      setClass(this.lit, "");
      this.lit.removeAttribute("aria-current");
    }
    if (item) {
      setClass(item, "current");
      item.setAttribute("aria-current", "step");
    }
    this.lit = item;
    this.keepLitInView();
  }
}
