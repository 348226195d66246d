// What stands beside the drawing under the stack or queue: the trace, the
// tables, each vertex's list or the legend, one at a time, chosen by a
// click (no scroll to find them). The panel shown stands on the player as
// data-panel; player.css shows it. A panel hidden while the player moved
// could not keep its current line in view: shown, it is brought there.
import { keepInView } from "./keep_in_view.js";

const BOXES = { trace: "#player-trace", pseudocode: ".panel-pseudocode", tables: ".player-table-box",
                edges: ".player-edges-box", lists: ".panel-lists", legend: ".panel-legend" };

export class PanelsView {
  constructor($) {
    this.player = $("player");
    this.buttons = [...document.querySelectorAll(".player-panels [data-panel]")];
    for (const button of this.buttons) button.addEventListener("click", () => this.show(button.dataset.panel));
    this.show("trace");
  }

  show(panel) {
    this.player.dataset.panel = panel;
    for (const button of this.buttons) button.setAttribute("aria-pressed", String(button.dataset.panel === panel));
    const box = this.player.querySelector(BOXES[panel]);
    const current = box ? [...box.querySelectorAll(".current")].at(-1) : undefined;
    if (current) keepInView(box, current);
  }
}
