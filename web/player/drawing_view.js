// The player's drawing at the step: one layout of the whole graph
// (graph_drawing.js), a group per vertex and edge whose classes each step
// sets, every mark a class and player.css ranking them. It follows the
// current vertex until the user pans it; it pans by dragging or by the
// arrows once focused, zooms with Ctrl and the wheel or + and −, and Fit
// (or 0) fits it whole. A vertex clicked is handed to clicked(v): the
// exercise's answer, or the vertex chosen (its trace lines marked).
import { LABEL_POINTS, dotOf, drawingOf } from "../drawing/graph_drawing.js";
import { EDGE } from "./search_steps.js";
import { standsAt } from "./player_model.js";
import { keepInView, setClass } from "./keep_in_view.js";

// The drawing is shown at a scale that makes its labels at least 12 px
// tall where it can.
const SMALLEST_LABEL_PX = 12;
const EDGE_CLASSES = ["", "tree", "back", "forward", "cross", "queued", "todone"];
const STATE_CLASSES = ["unreached", "waiting", "done"];
// The whole graph's trees, told apart by their tree edges' colours, in turn.
const TREE_COLOURS = 4;
const key = ([a, b]) => `${a} ${b}`;

export class DrawingView {
  // layOut(dot): a promise of Graphviz's JSON layout (the page's worker);
  // clicked(v): a vertex clicked.
  constructor(model, $, { layOut, clicked }) {
    this.model = model;
    this.$ = $;
    this.box = $("player-drawing");
    this.layOut = layOut;
    this.clicked = clicked;
    this.layout = null;
    this.nodes = [];
    this.edgeShapes = new Map();
    this.scale = 1;
    this.panned = false;
    $("player-zoom-in").addEventListener("click", () => this.zoom(1.25));
    $("player-zoom-out").addEventListener("click", () => this.zoom(1 / 1.25));
    $("player-fit").addEventListener("click", () => this.fit());
    this.dragToPan();
    this.box.addEventListener("keydown", (event) => this.keyed(event));
  }

  // Once the player has opened: the whole graph laid out, then drawn at the
  // step shown.
  async lay() {
    const model = this.model, box = this.box;
    if (!model.drawable) {
      box.textContent = "The graph is too large to draw here; the steps go on in the table and the trace.";
      return;
    }
    box.textContent = "Laying the graph out…";
    try {
      const layout = await this.layOut(dotOf(model.vertices, model.edges));
      const made = drawingOf(layout);
      Object.assign(this, { layout, nodes: made.nodes, edgeShapes: made.edgeShapes });
      made.nodes.forEach((group, v) => group.addEventListener("click", () => this.clicked(v)));
      box.replaceChildren(made.svg);
      this.fit(true);
      model.redraw();
      this.$("player").dataset.drawn = "true";
    } catch (error) {
      box.textContent = `The graph could not be laid out: ${error.message}`;
    }
  }

  svg() { return this.layout ? this.box.querySelector("svg") : null; }

  draw(step) {
    this.mark(step);
    const svg = this.svg();
    if (svg) {
      svg.setAttribute("aria-label", `The graph of ${step.vertices} vertices and ${step.edges.length} edges, ` +
                       `at ${step.position.replace(/^./, (c) => c.toLowerCase())}: ${step.words}`);
    }
    const vertex = step.kind === "search" ? this.nodes[step.current] : undefined;
    if (vertex && !this.panned) keepInView(this.box, vertex, true);
  }

  // Each vertex and edge takes the classes of every mark it bears at the
  // step; the style sheet ranks them.
  mark(step) {
    if (!this.layout) return;
    const edgeMarks = new Map();
    const add = (edge, name) => {
      const marks = edgeMarks.get(key(edge));
      if (marks) marks.push(name);
    };
    const pairs = step.kind === "pair";
    const shown = pairs ? step.pair.edges : step.edges.length;
    step.edges.forEach((edge, i) => edgeMarks.set(key(edge), i < shown ? ["e"] : ["e", "absent"]));
    const vertexMarks = Array.from({ length: step.vertices }, () => ["v"]);
    if (pairs) {
      const { va, vb, outcome } = step.pair;
      if (outcome === "added" || outcome === "duplicate") add([va, vb], "current");
      for (const v of [va, vb]) if (v >= 0 && v < step.vertices) vertexMarks[v].push("end");
    } else {
      const search = step.search;
      // Each edge walked by its kind; those the step examines marked too. An
      // edge of the reversed graph is drawn as the graph's edge it turns round.
      const walked = (edge, name) => add(search.graphEdge(edge), name);
      search.kind.forEach((kind, id) => { if (kind !== EDGE.unseen) walked(search.edge(id), EDGE_CLASSES[kind]); });
      for (const id of search.examinedBy(step.k)) if (search.kind[id] !== EDGE.tree) walked(search.edge(id), "examined");
      if (search.forest) this.markTrees(search, step.k, walked, vertexMarks);
      if (!search.breadthFirst) {
        const stack = search.stack;
        for (let i = 1; i < stack.length; ++i) walked([stack[i - 1], stack[i]], "walk");
        for (const v of stack) vertexMarks[v].push("walk");
      }
      if (step.edge) walked(step.edge, "current");
      vertexMarks.forEach((marks, v) => marks.push(search.reached(v) ? "reached" : "unreached",
                                                   STATE_CLASSES[search.state[v]]));
      vertexMarks[step.current].push("current");
      if (search.forest) {
        for (const root of search.roots) if (search.reached(root)) vertexMarks[root].push("root");
      } else {
        vertexMarks[search.root].push("root");
      }
    }
    if (step.chosen !== -1) vertexMarks[step.chosen].push("chosen");
    for (const [name, group] of this.edgeShapes) setClass(group, edgeMarks.get(name).join(" "));
    this.nodes.forEach((group, v) => setClass(group, vertexMarks[v].join(" ")));
  }

  // A forest's search: each tree edge in its tree's colour, each vertex
  // reached marked with its tree; searching the strongly connected parts,
  // each vertex of a part found filled with the part's colour; searching
  // the whole graph, each cycle a back edge of the step closes drawn along
  // its edges.
  markTrees(search, k, add, vertexMarks) {
    const colour = (tree) => (tree - 1) % TREE_COLOURS;
    search.kind.forEach((kind, id) => {
      if (kind === EDGE.tree) add(search.edge(id), `t${colour(search.tree[search.edgeHead[id]])}`);
    });
    vertexMarks.forEach((marks, v) => { if (search.reached(v)) marks.push(`t${colour(search.tree[v])}`); });
    if (search.strongParts) {
      const found = search.treesDone(k);
      vertexMarks.forEach((marks, v) => {
        if (search.reached(v) && search.tree[v] <= found) marks.push("found", `p${colour(search.tree[v])}`);
      });
      return;
    }
    for (const id of search.examinedBy(k)) {
      if (search.kind[id] !== EDGE.back) continue;
      const cycle = search.cycleOf(id);
      for (let i = 1; i < cycle.length; ++i) add([cycle[i - 1], cycle[i]], "cycle");
      for (const v of cycle) vertexMarks[v].push("cycle");
    }
  }

  // A trace line hovered: its step's vertex and edge marked; -1 for none.
  hover(index) {
    for (const marked of this.box.querySelectorAll(".hover")) marked.classList.remove("hover");
    const model = this.model;
    if (index < 0 || index >= model.count || !this.layout) return;
    // The step's vertex and edge, the search left where it stands.
    const k = index - model.pairs;
    if (k < 0) return;
    const search = model.search;
    const vertex = this.nodes[standsAt(search, k)];
    if (vertex) vertex.classList.add("hover");
    const edgeOf = search.stepEdge(k);
    const edge = edgeOf && this.edgeShapes.get(key(search.graphEdge(edgeOf)));
    if (edge) edge.classList.add("hover");
  }

  // ---- Zoom and pan: the drawing's scale, and scrolling in its box.

  zoom(factor) {
    const svg = this.svg();
    if (!svg) return;
    this.scale = Math.max(0.2, Math.min(4, this.scale * factor));
    svg.style.width = `${Number(svg.dataset.width) * this.scale}px`;
  }

  // The whole drawing in its box, at most twice its size; readable, at
  // least SMALLEST_LABEL_PX for its labels, when the player opens.
  fit(readable = false) {
    const svg = this.svg();
    if (!svg) return;
    const width = Number(svg.dataset.width), height = Number(svg.dataset.height);
    // The box's own height, which the page's layout gives it.
    const tall = this.box.clientHeight || 0.8 * innerHeight;
    const fitting = Math.min((this.box.clientWidth - 2) / width, (tall - 2) / height);
    this.scale = Math.min(2, readable ? Math.max(fitting, SMALLEST_LABEL_PX / LABEL_POINTS) : fitting);
    svg.style.width = `${width * this.scale}px`;
    this.panned = false;
  }

  // Arrows pan the focused drawing, + and - zoom it, 0 fits it.
  keyed(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const box = this.box;
    const panBy = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    if (panBy) {
      box.scrollLeft += panBy[0] * Math.max(40, box.clientWidth / 5);
      box.scrollTop += panBy[1] * Math.max(40, box.clientHeight / 5);
      this.panned = true;
    } else if (event.key === "+" || event.key === "=") {
      this.zoom(1.25);
    } else if (event.key === "-") {
      this.zoom(1 / 1.25);
    } else if (event.key === "0") {
      this.fit();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  dragToPan() {
    const box = this.box;
    let from = null;
    box.addEventListener("pointerdown", (event) => {
      if (event.target.closest(".v")) return;
      from = { x: event.clientX + box.scrollLeft, y: event.clientY + box.scrollTop };
      box.setPointerCapture(event.pointerId);
    });
    box.addEventListener("pointermove", (event) => {
      if (!from) return;
      this.panned = true;
      box.scrollLeft = from.x - event.clientX;
      box.scrollTop = from.y - event.clientY;
    });
    box.addEventListener("pointerup", () => { from = null; });
    box.addEventListener("wheel", (event) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      this.zoom(event.deltaY < 0 ? 1.15 : 1 / 1.15);
    }, { passive: false });
  }
}
