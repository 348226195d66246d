// The legend of the drawing's marks: those of the search played.
export class LegendView {
  constructor(legend) { this.legend = legend; }

  opened(model) {
    const breadth = model.breadthFirst;
    // An item names the searches it stands for; "depth", every depth-first one.
    const kind = model.searchKind;
    for (const item of this.legend.querySelectorAll("[data-search]")) {
      const kinds = item.dataset.search.split(" ");
      item.hidden = !(kinds.includes(kind) || (kinds.includes("depth") && kind !== "breadth"));
    }
    for (const words of this.legend.querySelectorAll(".waiting-words")) {
      words.textContent = breadth ? "in the queue, or its list walked" : "on the stack";
    }
    for (const words of this.legend.querySelectorAll(".back-along-words")) {
      words.textContent = breadth ? "" : ", or back along";
    }
  }
}
