// Each vertex's adjacency list, as the graph stores it (its edges in the
// order entered), the current vertex's marked: what the search walks,
// beside the drawing. The strongly connected parts' search walks the
// reversed graph, whose list of a vertex holds those with an edge into it,
// in increasing id, as the program builds it.
import { setClass, setText } from "./keep_in_view.js";

export class ListsView {
  constructor($) {
    this.list = $("player-lists-items");
    this.title = $("player-lists-title");
    this.marked = -1;
  }

  opened(model) {
    const lists = Array.from({ length: model.vertices }, () => []);
    const reversed = model.searchKind === "parts";
    setText(this.title, reversed ? "Each vertex's list in the reversed graph" : "Each vertex's list");
    if (reversed) {
      // By increasing tail: each tail's edges, in the order entered, in turn.
      const byTail = [...model.edges].sort((e, f) => e[0] - f[0]);
      for (const [a, b] of byTail) lists[b].push(a);
    } else {
      for (const [a, b] of model.edges) lists[a].push(b);
    }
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
