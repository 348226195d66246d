// What the whole graph's search finds, as it finds it: the vertices by
// decreasing finish time, a row that fills from its front as each one
// finishes, and what that row is: a topological order while no back edge
// has been met, or not, with the cycle the first back edge closes; at its
// end, a button that plays the second search, of the strongly connected
// parts. Only the items whose step changes are touched.
import { EDGE } from "./search_steps.js";
import { pathWords } from "./step_words.js";
import { setText } from "./keep_in_view.js";

export class FoundView {
  // model: the player's model, which the button switches to the parts' search.
  constructor(model, $) {
    this.model = model;
    this.toParts = $("player-to-parts");
    this.note = $("player-found-note");
    this.toParts.addEventListener("click", () => model.switchSearch("parts"));
    this.section = $("player-found");
    this.list = $("player-found-order");
    this.words = $("player-found-words");
    this.shown = 0; // how many vertices the row shows
    this.search = null;
  }

  // The row holds every vertex by decreasing finish time, hidden until it
  // finishes: those finished are its last ones.
  opened(model) {
    const search = model.search && model.search.wholeGraph ? model.search : null;
    this.search = search;
    this.section.hidden = !search;
    this.list.replaceChildren();
    this.shown = 0;
    if (!search) return;
    for (const v of [...search.finishOrder].reverse()) {
      const item = document.createElement("li");
      item.textContent = String(v);
      item.hidden = true;
      this.list.appendChild(item);
    }
  }

  draw(step) {
    const search = this.search;
    if (!search || step.search !== search) return;
    const finished = step.kind === "search" ? search.doneAt[step.k] : 0;
    const items = this.list.children, n = items.length;
    for (let i = Math.min(finished, this.shown); i < Math.max(finished, this.shown); ++i) {
      items[n - 1 - i].hidden = i >= finished;
    }
    this.shown = finished;
    setText(this.words, this.said(search, step));
    const atEnd = step.kind === "search" && step.k === search.count - 1;
    const offered = atEnd && this.model.hasSearch("parts");
    if (this.toParts.hidden === offered) this.toParts.hidden = !offered;
    this.note.hidden = atEnd;
    this.toParts.disabled = step.mode === "practise";
  }

  said(search, step) {
    if (step.kind !== "search") return "";
    // At the end, the step's own words say what the search found.
    if (step.k === search.count - 1) return "";
    const back = search.firstBack;
    if (back !== -1 && search.kind[back] === EDGE.back) {
      return `No topological order: ${pathWords(search.edge(back))} closed the cycle ${pathWords(search.cycleOf(back))}.`;
    }
    return "No back edge so far: the row is a topological order of the vertices finished.";
  }
}
