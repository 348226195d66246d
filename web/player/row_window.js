// The rows of a long list or table mounted only near its box: those in
// view and a margin either side, the rest stood in for by a spacer above
// and one below of their height, so that a step on a graph of thousands
// of vertices lays out a few dozen rows, not all of them. A list short
// enough is mounted whole, and so is every list in print (a printed page
// shows every line).
//
// The view says what a row holds: make(i) builds row i's element, and the
// view fills it as it fills a row it draws; shown(i) says whether row i
// shows at all (a row hidden takes no room). Rows are as tall as their
// text wraps: a row's height is measured once it is mounted, and a row
// never mounted is taken to be as tall as the rows measured.
export const MOUNTED_WHOLE = 400;
const MARGIN = 20;
const printing = typeof matchMedia === "function" ? matchMedia("print") : null;

export class RowWindow {
  // box: the scrolling element; container: the rows' parent; pad(top,
  // bottom): stands in for the rows above and below those mounted
  // (spacers() below).
  constructor(box, container, { make, shown = () => true, pad }) {
    this.box = box;
    this.container = container;
    this.make = make;
    this.shown = shown;
    this.pad = pad;
    this.reset(0);
    box.addEventListener("scroll", () => this.update());
    if (typeof ResizeObserver === "function") {
      new ResizeObserver(() => {
        this.heights.fill(0);
        this.update();
      }).observe(box);
    }
    if (printing) printing.addEventListener("change", () => this.update());
    addEventListener("beforeprint", () => this.update(true));
    addEventListener("afterprint", () => this.update(false));
  }

  // count rows, none mounted yet.
  reset(count) {
    this.container.replaceChildren();
    this.count = count;
    this.rows = new Array(count);
    this.heights = new Float64Array(count);
    this.first = 0;
    this.end = 0; // past the last mounted
    this.typical = 24;
    this.printing = false;
    this.update();
  }

  // Row i's element, if mounted.
  at(i) { return this.rows[i]; }

  // The mounted rows' indices, in order.
  *mounted() { for (let i = this.first; i < this.end; ++i) yield i; }

  whole() { return this.count <= MOUNTED_WHOLE || this.printing || (printing && printing.matches); }

  heightOf(i) {
    if (!this.shown(i)) return 0;
    return this.heights[i] || this.typical;
  }

  // Scrolls the box, if need be, so that row i stands in it, centred, and
  // mounts the rows around it; the row's element, or undefined.
  keep(i) {
    if (!(i >= 0 && i < this.count)) {
      this.update();
      return undefined;
    }
    if (!this.whole() && this.box.clientHeight > 0) {
      let top = 0;
      for (let j = 0; j < i; ++j) top += this.heightOf(j);
      const inside = this.box.scrollTop - this.padTop();
      const height = this.heightOf(i);
      if (top < inside || top + height > inside + this.box.clientHeight) {
        this.box.scrollTop = top + this.padTop() - (this.box.clientHeight - height) / 2;
      }
    }
    this.update();
    return this.rows[i];
  }

  // Where the rows start inside the box (a table's header above them).
  padTop() { return this.container === this.box ? 0 : this.container.offsetTop; }

  // Mounts the rows near the box's view and unmounts the others; in print,
  // or given true, every row (false ends that).
  update(print) {
    if (print !== undefined) this.printing = print;
    let [from, to] = [0, this.count];
    if (!this.whole()) {
      if (this.box.clientHeight === 0) [from, to] = [this.first, this.end]; // not shown: as it stands
      else [from, to] = this.near();
    }
    const windowed = !this.whole() && this.box.clientHeight > 0;
    const atEnd = windowed && this.box.scrollTop > 0 &&
                  this.box.scrollTop + this.box.clientHeight >= this.box.scrollHeight - 1;
    this.mount(from, to);
    if (!windowed) return;
    const anchor = this.anchor();
    if (!this.measure()) return;
    // Rows measured taller or shorter than they were taken to be: the row
    // at the view's top stays where it stood, or the view at the list's end.
    const stood = anchor && anchor.getBoundingClientRect().top;
    this.padOut();
    if (atEnd) this.box.scrollTop = this.box.scrollHeight;
    else if (anchor) this.box.scrollTop += anchor.getBoundingClientRect().top - stood;
  }

  // The first row mounted at or below the view's top.
  anchor() {
    const top = this.box.getBoundingClientRect().top;
    for (let i = this.first; i < this.end; ++i) {
      if (this.shown(i) && this.rows[i].getBoundingClientRect().bottom > top) return this.rows[i];
    }
    return null;
  }

  // The rows in view, and a margin either side.
  near() {
    const view = this.box.scrollTop - this.padTop();
    let top = 0, i = 0;
    while (i < this.count && top + this.heightOf(i) <= view) top += this.heightOf(i++);
    const from = Math.max(0, i - MARGIN);
    const bottom = view + this.box.clientHeight;
    while (i < this.count && top < bottom) top += this.heightOf(i++);
    return [from, Math.min(this.count, i + MARGIN)];
  }

  mount(from, to) {
    if (to <= this.first || from >= this.end) {
      for (let i = this.first; i < this.end; ++i) this.unmount(i);
      this.pad(0, 0);
      for (let i = from; i < to; ++i) this.container.appendChild(this.made(i));
    } else {
      for (let i = this.first; i < from; ++i) this.unmount(i);
      for (let i = to; i < this.end; ++i) this.unmount(i);
      for (let i = Math.min(this.first, to) - 1; i >= from; --i) this.rows[i + 1].before(this.made(i));
      for (let i = Math.max(this.end, from); i < to; ++i) this.rows[i - 1].after(this.made(i));
    }
    [this.first, this.end] = [from, to];
    this.padOut();
  }

  padOut() {
    let above = 0, below = 0;
    for (let i = 0; i < this.first; ++i) above += this.heightOf(i);
    for (let i = this.end; i < this.count; ++i) below += this.heightOf(i);
    this.pad(above, below);
  }

  made(i) {
    this.rows[i] = this.make(i);
    return this.rows[i];
  }

  unmount(i) {
    this.rows[i].remove();
    this.rows[i] = undefined;
  }

  // The mounted rows' heights, once laid out (those of a list mounted
  // whole are not needed); whether any changed.
  measure() {
    if (this.whole() || this.box.clientHeight === 0) return false;
    let changed = false;
    let sum = 0, measured = 0;
    for (let i = this.first; i < this.end; ++i) {
      if (!this.shown(i)) continue;
      const height = this.rows[i].getBoundingClientRect().height;
      changed = changed || height !== this.heights[i];
      this.heights[i] = height;
      sum += height;
      ++measured;
    }
    if (measured > 0) this.typical = sum / measured;
    return changed;
  }
}

// A record with its search moved back to it: a row mounted on a scroll
// comes after others may have moved it (the lesson's steps do).
export function standing(step) {
  if (step.kind === "search") step.search.goTo(step.k);
  return step;
}

// The stand-ins for the rows not mounted: a spacer above the mounted rows
// and one below, each made by make() (a table's row, a list's item) and
// there only while it has a height; hidden from assistive technology.
export function spacers(container, make) {
  const made = [0, 1].map(() => {
    const spacer = make();
    spacer.className = "row-spacer";
    spacer.setAttribute("aria-hidden", "true");
    return spacer;
  });
  return (top, bottom) => {
    [top, bottom].forEach((height, end) => {
      const spacer = made[end];
      if (height <= 0) {
        spacer.remove();
        return;
      }
      spacer.style.height = `${height}px`;
      if (end === 0 && container.firstChild !== spacer) container.prepend(spacer);
      if (end === 1 && container.lastChild !== spacer) container.append(spacer);
    });
  };
}

// A table's spacer: a row of one cell across.
export function spacerRow() {
  const row = document.createElement("tr");
  row.insertCell().colSpan = 99;
  return row;
}
