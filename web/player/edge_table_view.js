// The edges walked so far, by kind, in the order walked: a row for every
// edge the search walks, hidden until it is; those the step examines
// marked, the last kept in view.
import { EDGE } from "./search_steps.js";
import { StepChanges } from "./step_changes.js";
import { keepInView, setClass, setText } from "./keep_in_view.js";

const KIND_WORDS = ["", "tree", "back", "forward", "cross", "to a vertex in the queue", "to a vertex done"];

export class EdgeTableView {
  constructor($) {
    this.body = $("player-edges").tBodies[0];
    this.box = $("player-edges").closest(".player-edges-box");
    this.changes = new StepChanges();
  }

  opened(model) {
    this.changes.reset();
    this.body.replaceChildren();
    const search = model.search;
    if (!search) return;
    for (let id = 0; id < search.kind.length; ++id) {
      const row = this.body.insertRow();
      const [a, b] = search.edge(id);
      row.insertCell().textContent = `${a} → ${b}`;
      row.insertCell();
      row.hidden = true;
    }
  }

  draw(step) {
    const search = step.search;
    if (!search) return;
    const rows = this.body.rows;
    const changed = this.changes.since(step);
    const examined = step.kind === "search" ? search.examinedBy(step.k) : [];
    const marked = new Set(examined);
    const showRow = (id) => {
      const kind = step.kind === "search" ? search.kind[id] : EDGE.unseen;
      if (rows[id].hidden !== (kind === EDGE.unseen)) rows[id].hidden = kind === EDGE.unseen;
      setText(rows[id].cells[1], KIND_WORDS[kind]);
      setClass(rows[id], marked.has(id) ? "current" : "");
    };
    if (changed) {
      for (const id of changed.edges) if (rows[id]) showRow(id);
    } else {
      for (let id = 0; id < rows.length; ++id) showRow(id);
    }
    const last = rows[examined[examined.length - 1]];
    if (last) keepInView(this.box, last);
  }
}
