// The stack, bottom first, or the queue, front first. Each item knows its
// place (in the stack, or among all the vertices ever queued), so that only
// the items that change are touched.
import { setText } from "./keep_in_view.js";

export class WaitingView {
  constructor($) {
    this.$ = $;
    this.list = $("player-waiting");
    this.empty = $("player-waiting-empty");
    this.stackShown = []; // the stack's values shown, read without the DOM
    this.shownFor = null; // the search they are of
  }

  opened(model) {
    const breadth = model.breadthFirst;
    this.$("player-waiting-title").textContent = breadth ? "The queue" : "The stack";
    this.$("player-waiting-note").textContent = breadth ? "front first, back last" : "bottom first, top last";
  }

  // What the stack or the queue is called, with its order, as the lesson
  // prints it.
  title() { return `${this.$("player-waiting-title").textContent}, ${this.$("player-waiting-note").textContent}`; }

  draw(step) {
    const search = step.kind === "search" ? step.search : null;
    const list = this.list;
    if (search !== this.shownFor) {
      list.replaceChildren();
      this.stackShown = [];
      this.shownFor = search;
    }
    if (!search) {
      // Nothing waits before the search.
    } else if (search.breadthFirst) {
      this.queueStep(search);
    } else {
      this.stackStep(search.stack);
    }
    setText(this.empty, search && list.children.length === 0 ? "(empty)" : "");
  }

  item(v, i) {
    const made = document.createElement("li");
    made.textContent = String(v);
    made.dataset.i = String(i);
    return made;
  }

  queueStep(search) {
    const list = this.list;
    const place = (element) => Number(element.dataset.i);
    while (list.firstElementChild && place(list.firstElementChild) < search.head) list.firstElementChild.remove();
    while (list.lastElementChild && place(list.lastElementChild) >= search.tail) list.lastElementChild.remove();
    const first = list.firstElementChild ? place(list.firstElementChild) : search.tail;
    const last = list.lastElementChild ? place(list.lastElementChild) : search.tail - 1;
    for (let i = first - 1; i >= search.head; --i) list.insertBefore(this.item(search.queue[i], i), list.firstElementChild);
    for (let i = Math.max(last + 1, search.head); i < search.tail; ++i) list.appendChild(this.item(search.queue[i], i));
  }

  stackStep(stack) {
    const list = this.list, shown = this.stackShown;
    let same = 0;
    while (same < shown.length && same < stack.length && shown[same] === stack[same]) ++same;
    while (shown.length > same) {
      list.lastElementChild.remove();
      shown.pop();
    }
    for (let i = same; i < stack.length; ++i) {
      list.appendChild(this.item(stack[i], i));
      shown.push(stack[i]);
    }
  }
}
