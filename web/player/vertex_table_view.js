// The vertices' table: each one's state, its discovery and finish times,
// fromVertex as the program's array stands at the step, and distance; in
// the whole graph's search, the tree each vertex reached belongs to; the
// current vertex's row marked and kept in view. Only the cells that change
// are touched. A vertex's button chooses it (its trace lines marked).
import { NOT_REACHED, DONE } from "./search_steps.js";
import { StepChanges } from "./step_changes.js";
import { keepInView, setClass, setText } from "./keep_in_view.js";

export class VertexTableView {
  constructor(model, $) {
    this.model = model;
    this.body = $("player-table").tBodies[0];
    this.table = $("player-table");
    this.box = $("player-table").closest(".player-table-box");
    this.changes = new StepChanges();
  }

  opened(model) {
    this.changes.reset();
    this.table.classList.toggle("whole", model.searchKind === "whole");
    if (this.body.rows.length === model.vertices) return;
    this.body.replaceChildren();
    for (let v = 0; v < model.vertices; ++v) {
      const row = this.body.insertRow();
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = String(v);
      button.setAttribute("aria-label", `Vertex ${v}: mark its lines`);
      button.addEventListener("click", () => this.model.choose(v));
      row.insertCell().appendChild(button);
      for (let cell = 1; cell < 7; ++cell) row.insertCell();
      row.cells[6].className = "tree-column";
    }
  }

  draw(step) {
    const rows = this.body.rows;
    const search = step.kind === "search" ? step.search : null;
    const changed = this.changes.since(step);
    const waitingWords = step.search && step.search.breadthFirst ? "in the queue" : "on the stack";
    const shown = (value, when) => (when ? String(value) : "");
    const showRow = (v) => {
      const cells = rows[v].cells;
      const at = search ? search.state[v] : NOT_REACHED;
      setText(cells[1], ["not reached", waitingWords, "done"][at]);
      setText(cells[2], shown(search && search.discovered[v], at !== NOT_REACHED));
      setText(cells[3], shown(search && search.finished[v], at === DONE));
      setText(cells[4], shown(search && search.from[v], search && search.from[v] !== -1));
      setText(cells[5], shown(search && search.distance[v], search && search.distance[v] !== -1));
      setText(cells[6], shown(search && search.tree[v], search && search.wholeGraph && at !== NOT_REACHED));
      setClass(rows[v], search && step.current === v ? "current" : "");
    };
    if (changed) {
      for (const v of changed.vertices) if (rows[v]) showRow(v);
    } else {
      for (let v = 0; v < rows.length; ++v) showRow(v);
    }
    if (search && rows[step.current]) keepInView(this.box, rows[step.current]);
  }
}
