// The player's controls: First, Back, Play, Forward, Last, Search's start,
// the search's kind, the speed, the bar and the position; and the keys
// ←/→, Home/End and Space wherever the focus is but in the terminal or a
// field. Held by the exercise, they stand still.
export class ControlsView {
  // model: the player's model (player_model.js); $: the page's elements by id.
  constructor(model, $) {
    this.model = model;
    this.$ = $;
    const moves = [["player-first", () => 0], ["player-back", () => model.at - 1],
                   ["player-forward", () => model.at + 1], ["player-last", () => model.count - 1],
                   ["player-search", () => model.searchStart()]];
    for (const [id, to] of moves) $(id).addEventListener("click", () => model.moveTo(to()));
    $("player-play").addEventListener("click", () => model.toggle());
    $("player-bar").addEventListener("input", (event) => model.moveTo(Number(event.target.value) - 1));
    $("player-speed").addEventListener("change", (event) => { model.stepsPerSecond = Number(event.target.value); });
    model.stepsPerSecond = Number($("player-speed").value);
    for (const choice of this.kinds()) {
      choice.addEventListener("change", () => model.switchSearch(choice.value));
    }
    document.addEventListener("keydown", (event) => this.keyed(event));
  }

  kinds() { return document.querySelectorAll("input[name=player-kind]"); }

  opened(model) {
    this.$("player-bar").max = String(model.count);
    for (const choice of this.kinds()) choice.checked = choice.value === model.searchKind;
  }

  draw(step) {
    const $ = this.$, model = this.model;
    const held = step.mode === "practise";
    $("player-bar").value = String(step.index + 1);
    $("player-bar").setAttribute("aria-valuetext", step.position);
    $("player-position").textContent = step.position;
    $("player-position").dataset.kind = step.kind;
    for (const [id, disabled] of [["player-first", step.index === 0], ["player-back", step.index === 0],
                                  ["player-forward", step.index === step.count - 1],
                                  ["player-last", step.index === step.count - 1]]) {
      $(id).disabled = disabled || held;
    }
    for (const id of ["player-play", "player-bar"]) $(id).disabled = held;
    $("player-search").disabled = held || model.searchStart() === -1;
    for (const choice of this.kinds()) choice.disabled = held || !model.hasSearch(choice.value);
    const playing = model.playing !== null;
    $("player-play").textContent = playing ? "Pause" : "Play";
    $("player-play").setAttribute("aria-pressed", String(playing));
    $("player").dataset.step = String(step.index + 1);
  }

  keyed(event) {
    const model = this.model;
    if (model.count === 0 || model.held !== null || event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target;
    if (target.closest && (target.closest("#terminal") || target.closest("input, select, textarea"))) return;
    if (event.key === " " && target.closest && target.closest("button, a")) return;
    const moves = {
      ArrowLeft: () => model.at - 1, ArrowRight: () => model.at + 1,
      Home: () => 0, End: () => model.count - 1,
    };
    if (event.key === " ") model.toggle();
    else if (moves[event.key]) model.moveTo(moves[event.key]());
    else return;
    event.preventDefault();
  }
}
