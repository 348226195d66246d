// The vertices' table: each one's state, its discovery and finish times,
// fromVertex as the program's array stands at the step, and distance; in
// the whole graph's search, the tree each vertex reached belongs to, and in
// the strongly connected parts' search, its part (a tree each); depth-first,
// its tree parent, known from its discovery on, in place of the distance
// that only a breadth-first search has; the
// current vertex's row marked and kept in view. Only the cells that change
// are touched. A vertex's button chooses it (its trace lines marked).
import { NOT_REACHED, DONE } from "./search_steps.js";
import { StepChanges } from "./step_changes.js";
import { keepInView, setClass, setText } from "./keep_in_view.js";
import { RowWindow, spacerRow, spacers, standing } from "./row_window.js";

export class VertexTableView {
  constructor(model, $) {
    this.model = model;
    this.body = $("player-table").tBodies[0];
    this.table = $("player-table");
    this.box = $("player-table").closest(".player-table-box");
    this.changes = new StepChanges();
    // Rows mounted near the box alone: a long table lays out a few hundred.
    this.rows = new RowWindow(this.box, this.body, { make: (v) => this.makeRow(v), pad: spacers(this.body, spacerRow) });
    this.step = null; // the record drawn last, which a row mounted later shows
  }

  opened(model) {
    this.changes.reset();
    this.step = null;
    const forest = Boolean(model.search && model.search.forest);
    this.table.classList.toggle("whole", forest);
    this.table.classList.toggle("depth", !model.breadthFirst);
    setText(this.table.tHead.querySelector(".tree-column"), model.searchKind === "parts" ? "Part" : "Tree");
    if (this.rows.count === model.vertices) return;
    this.rows.reset(model.vertices);
  }

  // Vertex v's row, as the step drawn last shows it.
  makeRow(v) {
    const row = document.createElement("tr");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = String(v);
    button.setAttribute("aria-label", `Vertex ${v}: mark its lines`);
    button.addEventListener("click", () => this.model.choose(v));
    row.insertCell().appendChild(button);
    for (let cell = 1; cell < 8; ++cell) row.insertCell();
    row.cells[5].className = "distance-column";
    row.cells[6].className = "tree-column";
    row.cells[7].className = "parent-column";
    if (this.step) this.showRow(standing(this.step), row, v);
    return row;
  }

  draw(step) {
    const changed = this.changes.since(step);
    this.step = step;
    if (changed) {
      for (const v of changed.vertices) if (this.rows.at(v)) this.showRow(step, this.rows.at(v), v);
    } else {
      for (const v of this.rows.mounted()) this.showRow(step, this.rows.at(v), v);
    }
    if (step.kind === "search") {
      const row = this.rows.keep(step.current);
      if (row) keepInView(this.box, row);
    }
  }

  showRow(step, row, v) {
    const search = step.kind === "search" ? step.search : null;
    const waitingWords = step.search && step.search.breadthFirst ? "in the queue" : "on the stack";
    const shown = (value, when) => (when ? String(value) : "");
    const cells = row.cells;
    const at = search ? search.state[v] : NOT_REACHED;
    setText(cells[1], ["not reached", waitingWords, "done"][at]);
    setText(cells[2], shown(search && search.discovered[v], at !== NOT_REACHED));
    setText(cells[3], shown(search && search.finished[v], at === DONE));
    setText(cells[4], shown(search && search.from[v], search && search.from[v] !== -1));
    setText(cells[5], shown(search && search.distance[v], search && search.distance[v] !== -1));
    setText(cells[6], shown(search && search.tree[v], search && search.forest && at !== NOT_REACHED));
    setText(cells[7], shown(search && search.reachedFrom[v], at !== NOT_REACHED && search.reachedFrom[v] !== -1));
    setClass(row, search && step.current === v ? "current" : "");
  }
}
