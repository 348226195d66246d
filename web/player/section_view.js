// The player's section: shown once the player has steps, and, when it
// opens, brought in front of the learner (who ended the input, or
// followed a link) with the focus on its title.
export class SectionView {
  constructor($) { this.$ = $; }

  opened(model) { if (model.count > 0) this.$("player").hidden = false; }

  bringForward() {
    // The player stands under the header, which keeps the modes in view.
    scrollTo(0, 0);
    this.$("player-title").focus({ preventScroll: true });
  }
}
