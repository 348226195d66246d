// A session's steps, as the player plays them: a step for each pair
// entered, then those of each search of the graph. No DOM.
//
// The dialogue hands over events, never text, in the order they happened:
//   graph v drawable   the vertex count, and 1 if the page draws the graph
//                      (before each pair's event, and before the searches')
//   added a b          the pair, stored as the edge a -> b
//   outOfRange a b, selfLoop a b, duplicate a b
//                      a pair refused, and why
//   start v kind       a search starts at root v (kind: 0 depth-first, 1
//                      breadth-first); the events up to the next start are
//                      its own (search_steps.js lists them)
//   forest v           the depth-first search of the whole graph of v
//                      vertices begins: its roots' starts (kind 2) are
//                      the trees of one search
//   parts v            the second search of the strongly connected parts
//                      begins, over the reversed graph of v vertices,
//                      from roots by decreasing finish time in the whole
//                      graph's search (the search before): its roots'
//                      starts (kind 3) are its trees, one part each
// and, after each search's events, its trace lines, as text (trace()).
import { SearchSteps } from "./search_steps.js";

export class SessionSteps {
  constructor() {
    this.vertices = 0;
    this.drawable = true;
    this.edges = [];     // stored edges, in the order they were added
    this.pairs = [];     // { outcome, va, vb, edges: how many are stored after it }
    this.searches = [];  // SearchSteps, in the order they ran
    this.searching = null;
  }

  event(type, a, b) {
    switch (type) {
      case "graph": this.vertices = a; this.drawable = b === 1; break;
      case "added": this.edges.push([a, b]); // falls through
      case "outOfRange": case "selfLoop": case "duplicate":
        this.pairs.push({ outcome: type, va: a, vb: b, edges: this.edges.length });
        break;
      case "forest":
        this.begin(Math.max(a, this.vertices));
        break;
      case "parts": {
        const whole = this.searching;
        this.begin(Math.max(a, this.vertices));
        if (whole && whole.wholeGraph) this.searching.rootOrder = [...whole.finishOrder].reverse();
        break;
      }
      case "start":
        if (b < 2 || !this.searching) this.begin(this.vertices);
        this.searching.event(type, a, b);
        break;
      default:
        if (this.searching) this.searching.event(type, a, b);
        break;
    }
  }

  begin(vertices) {
    if (this.searching) this.searching.end();
    this.searching = new SearchSteps(vertices);
    this.searches.push(this.searching);
  }

  // The trace lines of the search whose events came last.
  trace(text) {
    if (this.searching) this.searching.traceLines = text.split("\n").filter((line) => line !== "");
  }

  end() { for (const search of this.searches) search.end(); }

  // The search of the kind asked for ("depth", "breadth", "whole" or
  // "parts"), or null.
  search(kind) {
    return this.searches.find((s) => s.kindName === kind && s.count > 0) || null;
  }
}
