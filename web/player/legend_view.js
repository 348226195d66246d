// The legend of the drawing's marks: those of the search played.
export class LegendView {
  constructor(legend) { this.legend = legend; }

  opened(model) {
    const breadth = model.breadthFirst;
    for (const item of this.legend.querySelectorAll("[data-search]")) {
      item.hidden = item.dataset.search !== (breadth ? "breadth" : "depth");
    }
    for (const words of this.legend.querySelectorAll(".waiting-words")) {
      words.textContent = breadth ? "in the queue, or its list walked" : "on the stack";
    }
    for (const words of this.legend.querySelectorAll(".back-along-words")) {
      words.textContent = breadth ? "" : ", or back along";
    }
  }
}
