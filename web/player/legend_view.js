// The legend of the drawing's marks: those of the search played.
export class LegendView {
  constructor(legend) { this.legend = legend; }

  opened(model) {
    const breadth = model.breadthFirst;
    // An item of "depth" stands for both depth-first searches; one of
    // "whole", for the whole graph's alone.
    const kind = model.searchKind;
    for (const item of this.legend.querySelectorAll("[data-search]")) {
      const shown = item.dataset.search === kind || (item.dataset.search === "depth" && kind === "whole");
      item.hidden = !shown;
    }
    for (const words of this.legend.querySelectorAll(".waiting-words")) {
      words.textContent = breadth ? "in the queue, or its list walked" : "on the stack";
    }
    for (const words of this.legend.querySelectorAll(".back-along-words")) {
      words.textContent = breadth ? "" : ", or back along";
    }
  }
}
