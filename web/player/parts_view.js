// What the second search of the strongly connected parts finds, as it
// finds it: the roots it takes in turn, the vertices by decreasing finish
// time in the whole graph's search, each crossed out once reached; and the
// parts, one a tree, each shown in its colour once its root is done, all of
// them listed at the end. Only the items whose step changes are touched.
import { StepChanges } from "./step_changes.js";
import { setWords } from "./step_words.js";
import { setClass } from "./keep_in_view.js";

// The parts' colours, in turn, as the drawing fills their vertices.
const PART_COLOURS = 4;

export class PartsView {
  constructor($) {
    this.section = $("player-parts");
    this.roots = $("player-parts-roots");
    this.found = $("player-parts-found");
    this.changes = new StepChanges();
    this.search = null;
    this.rootItem = []; // each vertex's item in the row of roots
    this.shown = 0;     // how many parts the list shows
  }

  opened(model) {
    const search = model.search && model.search.strongParts ? model.search : null;
    this.search = search;
    this.section.hidden = !search;
    this.changes.reset();
    this.rootItem = [];
    this.shown = 0;
    this.roots.replaceChildren();
    this.found.replaceChildren();
    if (!search) return;
    for (const v of search.rootOrder) {
      const item = document.createElement("li");
      item.textContent = String(v);
      this.rootItem[v] = item;
      this.roots.appendChild(item);
    }
    search.members.forEach((vertices, i) => {
      const item = document.createElement("li");
      item.className = `p${i % PART_COLOURS}`;
      item.textContent = setWords(vertices);
      item.setAttribute("aria-label", `Part ${i + 1}: ${vertices.length === 1 ? "vertex" : "vertices"} ${vertices.join(", ")}`);
      item.hidden = true;
      this.found.appendChild(item);
    });
  }

  draw(step) {
    const search = this.search;
    if (!search || step.search !== search) return;
    const changed = this.changes.since(step);
    const reached = (v) => step.kind === "search" && search.reached(v);
    const cross = (v) => { if (this.rootItem[v]) setClass(this.rootItem[v], reached(v) ? "reached" : ""); };
    if (changed) changed.vertices.forEach(cross);
    else search.rootOrder.forEach(cross);
    const parts = step.kind === "search" ? search.treesDone(step.k) : 0;
    const items = this.found.children;
    for (let i = Math.min(parts, this.shown); i < Math.max(parts, this.shown); ++i) items[i].hidden = i >= parts;
    this.shown = parts;
  }
}
