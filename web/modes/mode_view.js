// What the learner is doing, and the page laid out for it: "build" (the
// terminal and the live drawing, the sessions to start from), "watch" (the
// player), "practise" (the exercise: the question, its choices, the drawing
// and the stack, nothing that tells the answer) and "present" (the
// drawing, the stack or queue and the step's words in large type, Page Down
// and Page Up stepping as a presenter's clicker sends them). The mode
// stands on the page's root as data-mode; modes.css lays each out.
export const MODES = ["build", "watch", "practise", "present"];

export class ModeView {
  // player: the player's model; practice: the exercise (start, leave,
  // running).
  constructor({ player, practice, root = document.documentElement }) {
    this.player = player;
    this.practice = practice;
    this.root = root;
    this.buttons = [...document.querySelectorAll("#modes [data-mode]")];
    for (const button of this.buttons) button.addEventListener("click", () => this.choose(button.dataset.mode));
    document.addEventListener("keydown", (event) => this.keyed(event));
    // The player takes the window under the header, however tall it is.
    const header = document.querySelector("header"), modes = document.getElementById("page-modes");
    const measure = () => root.style.setProperty("--header-height", `${modes.offsetTop + modes.offsetHeight}px`);
    const observer = new ResizeObserver(measure);
    observer.observe(header);
    observer.observe(modes);
    this.set("build");
  }

  get mode() { return this.root.dataset.mode; }

  // The mode, and what it lets the learner choose.
  set(mode) {
    this.root.dataset.mode = mode;
    const opened = this.player.count > 0;
    for (const button of this.buttons) {
      button.setAttribute("aria-pressed", String(button.dataset.mode === mode));
      const needs = button.dataset.mode === "build" ? true
        : button.dataset.mode === "practise" ? opened && this.player.search !== null : opened;
      button.disabled = !needs;
    }
  }

  // A mode chosen by its button: practise runs the exercise, leaving it
  // leaves the exercise.
  choose(mode) {
    if (mode === this.mode) return;
    if (mode === "practise") {
      this.practice.start();
      return;
    }
    if (this.practice.running()) this.practice.leave();
    this.set(mode);
  }

  // Page Down and Page Up step the player, presenting; elsewhere they are
  // the browser's (or the terminal's, which ignores them).
  keyed(event) {
    if (this.mode !== "present" || event.ctrlKey || event.altKey || event.metaKey) return;
    const by = { PageDown: 1, PageUp: -1 }[event.key];
    if (!by) return;
    this.player.moveTo(this.player.at + by);
    event.preventDefault();
  }
}
