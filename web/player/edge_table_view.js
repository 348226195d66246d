// The edges walked so far, by kind, in the order walked: a row for every
// edge the search walks, hidden until it is; those the step examines
// marked, the last kept in view.
import { EDGE } from "./search_steps.js";
import { StepChanges } from "./step_changes.js";
import { edgeName } from "./step_words.js";
import { keepInView, setClass, setText } from "./keep_in_view.js";
import { RowWindow, spacerRow, spacers, standing } from "./row_window.js";

export const KIND_WORDS = ["", "tree", "back", "forward", "cross", "to a vertex in the queue", "to a vertex done"];

export class EdgeTableView {
  constructor($) {
    this.body = $("player-edges").tBodies[0];
    this.box = $("player-edges").closest(".player-edges-box");
    this.changes = new StepChanges();
    this.step = null; // the record drawn last, which a row mounted later shows
    this.search = null;
    // Rows mounted near the box alone; a row not walked yet takes no room.
    this.rows = new RowWindow(this.box, this.body, {
      make: (id) => this.makeRow(id),
      shown: (id) => this.step !== null && this.kindOf(this.step, id) !== EDGE.unseen,
      pad: spacers(this.body, spacerRow),
    });
  }

  opened(model) {
    this.changes.reset();
    this.step = null;
    this.search = model.search;
    this.rows.reset(this.search ? this.search.kind.length : 0);
  }

  makeRow(id) {
    const row = document.createElement("tr");
    row.insertCell().textContent = edgeName(this.search, this.search.edge(id));
    row.insertCell();
    row.hidden = true;
    if (this.step) this.showRow(standing(this.step), row, id, new Set(this.examined(this.step)));
    return row;
  }

  kindOf(step, id) { return step.kind === "search" ? step.search.kind[id] : EDGE.unseen; }

  examined(step) { return step.kind === "search" ? step.search.examinedBy(step.k) : []; }

  draw(step) {
    const search = step.search;
    if (!search) return;
    const changed = this.changes.since(step);
    this.step = step;
    const examined = this.examined(step);
    const marked = new Set(examined);
    if (changed) {
      for (const id of changed.edges) if (this.rows.at(id)) this.showRow(step, this.rows.at(id), id, marked);
    } else {
      for (const id of this.rows.mounted()) this.showRow(step, this.rows.at(id), id, marked);
    }
    const last = this.rows.keep(examined[examined.length - 1]);
    if (last) keepInView(this.box, last);
  }

  showRow(step, row, id, marked) {
    const kind = this.kindOf(step, id);
    if (row.hidden !== (kind === EDGE.unseen)) row.hidden = kind === EDGE.unseen;
    setText(row.cells[1], KIND_WORDS[kind]);
    setClass(row, marked.has(id) ? "current" : "");
  }
}
