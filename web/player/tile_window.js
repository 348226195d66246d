// The tiles of a long row that wraps into lines (the stack, the queue)
// mounted only near its box: the lines in view and a margin either side,
// the rest stood in for by a spacer above and one below of their height,
// so that a step on a stack of thousands lays out a few dozen tiles, not
// all of them. A row short enough is mounted whole, and so is every row in
// print (a printed page shows every tile).
//
// The box is a grid of tiles of one width, as many to a line as it holds,
// so that tile j stands on line j / columns: where a tile stands, and which
// tiles a scroll brings into view, are worked out rather than measured.
// The box's columns and line height are measured once, and again when its
// size changes; the scroll is followed through its events. A step reads
// nothing of the layout, bar a scroll that keeps a tile in view.
import { spacers } from "./row_window.js";

export const TILES_WHOLE = 120;
const MARGIN_LINES = 3;
const printing = typeof matchMedia === "function" ? matchMedia("print") : null;

export class TileWindow {
  // box: the grid, which scrolls; make(place): a tile's element.
  constructor(box, make) {
    this.box = box;
    this.make = make;
    this.pad = spacers(box, () => document.createElement("li"));
    this.tiles = new Map(); // place -> element, for the places [low, high) mounted
    this.low = 0;
    this.high = 0;
    this.first = 0;  // the place of the row's first tile
    this.count = 0;
    this.shape = null; // { columns, line, gap, view }, once measured
    this.top = 0;      // the box's scroll, as last set or scrolled to
    this.kept = -1;    // the tile last asked to be kept in view
    this.keeping = -1; // the tile to keep in view at the next update
    this.printing = false;
    box.addEventListener("scroll", () => {
      this.top = box.scrollTop;
      this.update();
    });
    if (typeof ResizeObserver === "function") {
      // Resized (another mode, another window), the tiles have other
      // lines: measured anew, the tile kept last kept again.
      new ResizeObserver(() => {
        this.shape = null;
        this.keeping = this.kept;
        this.update();
      }).observe(box);
    }
    if (printing) printing.addEventListener("change", () => this.update());
    addEventListener("beforeprint", () => this.update(true));
    addEventListener("afterprint", () => this.update(false));
  }

  // No tile mounted: the row is of another search.
  clear() {
    for (const element of this.tiles.values()) element.remove();
    this.tiles.clear();
    this.low = this.high = this.first = this.count = 0;
    this.kept = this.keeping = -1;
    this.pad(0, 0);
  }

  // The row holds count tiles, the first at place first; the tiles mounted
  // at places from changed on are made anew. Then the tile at index keep
  // (from the row's first, -1 for none) is scrolled into view.
  show(first, count, changed = Infinity, keep = -1) {
    this.first = first;
    this.count = count;
    this.drop(Math.max(first, Math.min(this.high, changed)), this.high);
    this.drop(this.low, Math.min(this.high, first));
    this.keeping = this.kept = keep;
    this.update();
  }

  whole() { return this.count <= TILES_WHOLE || this.printing || (printing !== null && printing.matches); }

  // Mounts the tiles near the view (all, if whole) and keeps the tile
  // asked for in view; in print, or given true, every tile (false ends that).
  update(print) {
    if (print !== undefined) this.printing = print;
    const shape = this.measured();
    if (shape === null) {
      // Not laid out (the player hidden): the tiles about the one kept, or
      // the row's first, until the box is shown and measured.
      const at = Math.max(0, this.keeping);
      const from = Math.max(0, Math.min(at - TILES_WHOLE / 2, this.count - TILES_WHOLE));
      this.mount(this.first + from, this.first + Math.min(this.count, from + TILES_WHOLE));
      this.pad(0, 0);
      return;
    }
    const lines = Math.ceil(this.count / shape.columns);
    const scrollTo = this.keeping >= 0 ? this.scrollFor(shape, this.keeping, lines) : this.top;
    this.keeping = -1;
    let [fromLine, toLine] = [0, lines];
    if (!this.whole()) {
      fromLine = Math.max(0, Math.floor(scrollTo / shape.line) - MARGIN_LINES);
      toLine = Math.min(lines, Math.ceil((scrollTo + shape.view) / shape.line) + MARGIN_LINES);
    }
    this.mount(this.first + fromLine * shape.columns, this.first + Math.min(this.count, toLine * shape.columns));
    this.pad(fromLine > 0 ? fromLine * shape.line - shape.gap : 0,
             toLine < lines ? (lines - toLine) * shape.line - shape.gap : 0);
    if (scrollTo !== this.top) {
      this.top = scrollTo;
      this.box.scrollTop = scrollTo;
    }
  }

  // The scroll that shows tile j's line whole, moving the view as little as
  // may be.
  scrollFor(shape, j, lines) {
    const top = Math.floor(j / shape.columns) * shape.line, bottom = top + shape.line - shape.gap;
    const most = Math.max(0, Math.ceil(lines * shape.line - shape.gap - shape.view));
    // Whole pixels, which the box scrolls by: the line's top above it, its
    // foot inside.
    if (top < this.top) return Math.min(most, Math.floor(top));
    if (bottom > this.top + shape.view) return Math.min(most, Math.ceil(bottom - shape.view));
    return Math.min(most, this.top);
  }

  // The box's columns, line height (a tile's and the gap under it) and
  // view, measured once it is laid out with a tile in it; null before.
  measured() {
    if (this.shape !== null) return this.shape;
    if (this.box.clientHeight === 0 || this.count === 0) return null;
    if (this.tiles.size === 0) this.mount(this.first, this.first + 1);
    const style = getComputedStyle(this.box);
    const columns = style.gridTemplateColumns.split(" ").filter((track) => /px$/.test(track)).length;
    const tile = this.tiles.get(this.low).getBoundingClientRect().height;
    const gap = parseFloat(style.rowGap) || 0;
    if (columns === 0 || tile === 0) return null;
    this.shape = { columns, line: tile + gap, gap, view: this.box.getBoundingClientRect().height };
    this.top = this.box.scrollTop;
    return this.shape;
  }

  // The tiles at places [from, to) mounted, the others not.
  mount(from, to) {
    if (to <= this.low || from >= this.high) {
      this.drop(this.low, this.high);
      this.pad(0, 0);
      for (let p = from; p < to; ++p) this.box.appendChild(this.made(p));
    } else {
      this.drop(this.low, from);
      this.drop(to, this.high);
      for (let p = Math.min(this.low, to) - 1; p >= from; --p) this.tiles.get(p + 1).before(this.made(p));
      for (let p = Math.max(this.high, from); p < to; ++p) this.tiles.get(p - 1).after(this.made(p));
    }
    [this.low, this.high] = from < to ? [from, to] : [0, 0];
  }

  // The tiles at places [from, to) unmounted; those left stay a run.
  drop(from, to) {
    if (from >= to) return;
    for (let p = from; p < to; ++p) {
      const element = this.tiles.get(p);
      if (element) element.remove();
      this.tiles.delete(p);
    }
    if (from <= this.low) this.low = Math.min(this.high, Math.max(this.low, to));
    else this.high = Math.min(this.high, from);
    if (this.low >= this.high) this.low = this.high = 0;
  }

  made(place) {
    const element = this.make(place);
    this.tiles.set(place, element);
    return element;
  }
}
