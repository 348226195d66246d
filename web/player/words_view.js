// The step's words under the controls, and the player's live region, which
// says each step as it is shown.
export class WordsView {
  constructor($) {
    this.words = $("player-words");
    this.live = $("player-live");
  }

  draw(step, { said, speak }) {
    this.words.textContent = step.words;
    if (speak) this.live.textContent = `${said}${step.label}. ${step.words}`;
  }

  // Words of the page's own, said in the player's live region.
  say(words) { this.live.textContent = words; }
}
