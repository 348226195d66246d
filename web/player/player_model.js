// The player's model: where the player stands in a session's steps (the
// pairs entered, one step each, then the search played, depth-first or
// breadth-first from the root, or depth-first over the whole graph, or the
// second search of the strongly connected parts over the reversed graph,
// one step per trace line), whether it plays, and its mode:
// "watch", stepping freely, or "practise", held by the exercise at the
// step it asks about. For any step it gives one record of what the step
// shows (stepAt), and hands the record to each view at every move. No DOM.
//
// A record is plain data but for `search`: the played search's model
// (search_steps.js), standing at the step for as long as the views draw
// it, so that a step on a large graph copies nothing. Its fields:
//   index, count     the step (from 0) among all the player's, and their count
//   pairs            how many of those steps are the pairs'
//   kind             "pair" or "search"
//   number, label, position
//                    how the step is numbered: the search's steps on their
//                    own, from 1 ("Step 3", "Step 3 of 12"), the pairs' apart,
//                    one step back ("Pair 2", "Pair 2 of 5, before the search")
//   pair             the pair's { outcome, va, vb, edges } (its kind "pair")
//   k, line, vertex  the search's step, its line's kind and vertex
//   current          where the search stands after the step
//   edge             the edge the step walks, or null
//   words            what the step does, and why
//   search           the search played (null if the session has none)
//   vertices, edges  the graph
//   chosen           the vertex whose trace lines are marked, or -1
//   mode             "watch" or "practise"
// A view is an object with any of opened(model) (the player opens, or the
// search played changes: rows to make) and draw(record, { said, speak })
// (the live region speaks, after said, unless speak is false).
//
// The program hands the model events, never text, through record(type, a,
// b), in the order they happened (listed in session_steps.js and
// search_steps.js), and after each search its trace, through trace(text).
import { SessionSteps } from "./session_steps.js";
import { LINE } from "./search_steps.js";
import { pairWords, plural, searchName, searchWords } from "./step_words.js";

// Where the search stands after its step k: at a finish, back at the
// vertex it walks back to; breadth-first, at the vertex whose list it
// walks; else at the step's vertex.
export function standsAt(search, k) {
  const line = search.line[k], vertex = search.vertex[k];
  if (line === LINE.finish) return search.other[k];
  if (line === LINE.distance) return search.reachedFrom[vertex];
  return vertex;
}

export class PlayerModel {
  constructor() {
    this.session = new SessionSteps();
    this.views = [];
    this.events = new EventTarget(); // "opened", once the player has opened at its step
    this.search = null;
    this.pairs = 0;
    this.count = 0;
    this.at = 0;
    this.mode = "watch";
    this.held = null;
    this.chosen = -1;
    this.playing = null;
    this.stepsPerSecond = 2;
    this.last = null; // the record last shown
  }

  // ---- From the program.
  record(type, a, b) { this.session.event(type, a, b); }
  trace(text) { this.session.trace(text); }

  get vertices() { return this.session.vertices; }
  get edges() { return this.session.edges; }
  get drawable() { return this.session.drawable; }

  addView(view) { this.views.push(view); }

  // ---- The steps: the pairs', then the search's.

  // The player's step where the search starts, or -1 without one.
  searchStart() { return this.search ? this.pairs : -1; }

  // The record of step i (see the top of this file); the search moved to it.
  stepAt(i) {
    const common = { index: i, count: this.count, pairs: this.pairs, search: this.search, vertices: this.vertices,
                     edges: this.edges, chosen: this.chosen, mode: this.mode, ...this.numbered(i) };
    if (i < this.pairs) {
      const pair = this.session.pairs[i];
      return { ...common, kind: "pair", pair, k: -1, line: null, vertex: -1, current: -1, edge: null,
               words: pairWords(pair) };
    }
    const k = i - this.pairs;
    const search = this.search;
    search.goTo(k);
    const line = search.line[k], vertex = search.vertex[k];
    const current = standsAt(search, k);
    const step = { ...common, kind: "search", pair: null, k, line, vertex, current, edge: search.stepEdge(k) };
    step.words = searchWords(search, step, (u) => this.edges.some(([a]) => a === u));
    return step;
  }

  // How step i is numbered: the search's steps on their own, the pairs'
  // apart.
  numbered(i) {
    if (i >= this.pairs) {
      const number = i - this.pairs + 1;
      return { number, label: `Step ${number}`, position: `Step ${number} of ${this.search.count}` };
    }
    const number = i + 1;
    return { number, label: `Pair ${number}`,
             position: `Pair ${number} of ${this.pairs}${this.search ? ", before the search" : ""}` };
  }

  // The steps numbered on their own, as the lesson prints them: the
  // search's, or without a search the pairs'; { first (the player's step
  // of number 1), count, kind ("search" or "pair") }.
  printed() {
    return this.search ? { first: this.pairs, count: this.search.count, kind: "search" }
                       : { first: 0, count: this.pairs, kind: "pair" };
  }

  // The player's step an address asks for (address.js): &at=N, the
  // search's step N; &pair=N, the Nth pair's; &step=N, as links made before
  // the search's steps were numbered on their own counted, over the pairs
  // and the search together; or null.
  stepAsked(asked) {
    if (asked.at !== null && this.search) return this.pairs + Math.max(1, Math.min(asked.at, this.search.count)) - 1;
    if (asked.pair !== null && this.pairs > 0) return Math.min(asked.pair, this.pairs) - 1;
    if (asked.step !== null) return asked.step - 1;
    return null;
  }

  // Where the player opens without a step asked: the search's first step.
  openingStep() { return Math.max(0, this.searchStart()); }

  // The record of the step shown.
  shown() { return this.stepAt(this.at); }

  // Shows step index: every view draws it. Held, the player shows the step
  // held and says nothing: the exercise speaks.
  show(index, { said = "", speak = true } = {}) {
    if (this.count === 0) return;
    if (this.held !== null) [index, speak] = [this.held, false];
    this.at = Math.max(0, Math.min(this.count - 1, index));
    const step = this.stepAt(this.at);
    this.last = step;
    for (const view of this.views) if (view.draw) view.draw(step, { said, speak });
  }

  // ---- Play and pause, at stepsPerSecond.

  play() {
    if (this.at === this.count - 1) this.show(0);
    const tick = () => {
      this.show(this.at + 1);
      if (this.at >= this.count - 1) this.pause();
      else this.playing = setTimeout(tick, 1000 / this.stepsPerSecond);
    };
    this.playing = setTimeout(tick, 1000 / this.stepsPerSecond);
    this.redraw();
  }

  pause() {
    if (this.playing === null) return;
    clearTimeout(this.playing);
    this.playing = null;
    this.redraw();
  }

  toggle() { return this.playing === null ? this.play() : this.pause(); }

  redraw() { if (this.count > 0) this.show(this.at, { speak: false }); }

  // Moves as a user's control does: the playing stops.
  moveTo(index) {
    this.pause();
    this.show(index);
  }

  // The exercise moves the player itself: held at a step (mode
  // "practise"), the player's own controls and keys stand still; null lets
  // go.
  hold(index) {
    this.pause();
    this.held = index;
    this.mode = index === null ? "watch" : "practise";
    this.show(index === null ? this.at : index, { speak: false });
  }

  // The vertex whose trace lines are marked, chosen again to let go.
  choose(v) {
    this.chosen = this.chosen === v ? -1 : v;
    this.show(this.at);
  }

  // ---- The search played.

  // The search of the kind asked for ("depth", "breadth", "whole" or "parts"), if
  // the session has one; the views make their rows for it.
  useSearch(kind) {
    const session = this.session;
    this.search = session.search(kind) || session.searches.find((s) => s.count > 0) || null;
    this.count = this.pairs + (this.search ? this.search.count : 0);
    for (const view of this.views) if (view.opened) view.opened(this);
  }

  // Whether the session has a search of that kind.
  hasSearch(kind) { return Boolean(this.session.search(kind)); }

  // Plays another search, from its start.
  switchSearch(kind) {
    this.pause();
    this.useSearch(kind);
    this.show(this.searchStart(), { said: `The ${searchName(this.search)}, in ${this.search.count} steps. ` });
  }

  get breadthFirst() { return Boolean(this.search && this.search.breadthFirst); }
  get searchKind() { return this.search ? this.search.kindName : "depth"; }

  // ---- Opening, and links.

  // Once the session has ended: the steps, at the step the address asks
  // for (address.js), or the first. False when there is no step to show.
  open(asked) {
    this.session.end();
    this.pairs = this.session.pairs.length;
    this.useSearch(asked.search);
    if (this.count === 0) return false;
    const step = this.stepAsked(asked);
    this.show(step === null ? this.openingStep() : step, { said: this.openingWords() });
    this.events.dispatchEvent(new Event("opened"));
    return true;
  }

  openingWords() {
    const pairs = plural(this.pairs, "pair", "pairs");
    if (!this.search) return `The player has opened, with ${pairs} entered; no search. `;
    return `The player has opened, with ${plural(this.search.count, "step", "steps")} of the ` +
           `${searchName(this.search)}, and before them ${pairs} entered. `;
  }

  // What Share adds to its link: the search played, if not the depth-first
  // one from the root; held by the exercise, the exercise, which a link opens at its
  // start; else the step shown, if the player stands anywhere but where a
  // link opens anyway: the search's step (&at=N), or the pair's (&pair=N).
  linkSuffix() {
    const search = this.searchKind === "depth" ? "" : `&search=${this.searchKind}`;
    if (this.held !== null) return `${search}&exercise=1`;
    if (this.count === 0 || this.at === this.openingStep()) return search;
    const { number } = this.numbered(this.at);
    return `${search}${this.at >= this.pairs ? "&at=" : "&pair="}${number}`;
  }

  // A link changed in the tab to another step or search of the session
  // moves the player there; held, it stays.
  follow(asked) {
    if (this.count === 0 || this.held !== null) return;
    const otherSearch = this.searchKind !== asked.search;
    if (this.stepAsked(asked) === null && !otherSearch) return;
    this.pause();
    if (otherSearch) this.useSearch(asked.search);
    const step = this.stepAsked(asked);
    this.show(step === null ? this.openingStep() : step);
  }
}
