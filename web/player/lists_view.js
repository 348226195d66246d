// Each vertex's adjacency list, as the graph stores it (its edges in the
// order entered), the current vertex's marked: what the search walks,
// beside the drawing.
import { setClass } from "./keep_in_view.js";

export class ListsView {
  constructor($) {
    this.list = $("player-lists-items");
    this.marked = -1;
  }

  opened(model) {
    const lists = Array.from({ length: model.vertices }, () => []);
    for (const [a, b] of model.edges) lists[a].push(b);
    this.list.replaceChildren(...lists.map((heads, v) => {
      const item = document.createElement("li");
      item.dataset.v = String(v);
      item.textContent = `${v}: ${heads.length ? heads.join(", ") : "(empty)"}`;
      return item;
    }));
    this.marked = -1;
  }

  draw(step) {
    const current = step.kind === "search" ? step.current : -1;
    if (current === this.marked) return;
    const items = this.list.children;
    if (items[this.marked]) setClass(items[this.marked], "");
    if (items[current]) setClass(items[current], "current");
    this.marked = current;
  }
}
