// The stack, bottom first, or the queue, front first: a tile for each
// vertex, in lines, the top of the stack or the front of the queue kept in
// view. Each tile knows its place (in the stack, or among all the vertices
// ever queued), so that only the tiles that change are touched, and a long
// row mounts only the tiles near its box (tile_window.js).
import { setText } from "./keep_in_view.js";
import { TileWindow } from "./tile_window.js";

export class WaitingView {
  constructor($) {
    this.$ = $;
    this.list = $("player-waiting");
    this.empty = $("player-waiting-empty");
    this.stackShown = []; // the stack's values shown, read without the DOM
    this.shownFor = null; // the search they are of
    this.values = [];     // what stands at each place: the stack, or every vertex queued
    this.tiles = new TileWindow(this.list, (place) => this.tile(place));
  }

  opened(model) {
    const breadth = model.breadthFirst;
    this.$("player-waiting-title").textContent = breadth ? "The queue" : "The stack";
    this.$("player-waiting-note").textContent = breadth ? "front first, back last" : "bottom first, top last";
    // Tiles of one width: as wide as the graph's longest id.
    const vertices = Math.max(model.vertices, model.search ? model.search.state.length : 0);
    this.list.style.setProperty("--digits", String(String(Math.max(0, vertices - 1)).length));
  }

  // What the stack or the queue is called, with its order, as the lesson
  // prints it.
  title() { return `${this.$("player-waiting-title").textContent}, ${this.$("player-waiting-note").textContent}`; }

  draw(step) {
    const search = step.kind === "search" ? step.search : null;
    if (search !== this.shownFor) {
      this.tiles.clear();
      this.stackShown = [];
      this.shownFor = search;
    }
    if (!search) {
      // Nothing waits before the search.
    } else if (search.breadthFirst) {
      this.values = search.queue;
      this.tiles.show(search.head, search.tail - search.head, Infinity, 0);
    } else {
      this.stackStep(search.stack);
    }
    setText(this.empty, search && this.tiles.count === 0 ? "(empty)" : "");
  }

  tile(place) {
    const made = document.createElement("li");
    made.textContent = String(this.values[place]);
    made.dataset.i = String(place);
    return made;
  }

  // The stack's tiles from the first place it differs from those shown
  // are made anew; its top kept in view.
  stackStep(stack) {
    const shown = this.stackShown;
    let same = 0;
    while (same < shown.length && same < stack.length && shown[same] === stack[same]) ++same;
    shown.length = same;
    for (let i = same; i < stack.length; ++i) shown.push(stack[i]);
    this.values = shown;
    this.tiles.show(0, stack.length, same, stack.length - 1);
  }
}
