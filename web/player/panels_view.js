// What stands beside the drawing under the stack or queue: the trace, the
// tables, each vertex's list or the legend, one at a time, chosen by a
// click (no scroll to find them). The panel shown stands on the player as
// data-panel; player.css shows it.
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
  }
}
