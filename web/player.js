// The player of a session: once the dialogue's input has ended, it steps
// through the pairs entered, one step each, then through the depth-first
// search, one step per trace line, with the drawing, a table of the
// vertices' states and the trace line in step.
//
// The dialogue hands the player events, never text, through
// Module.varnelEvent(type, a, b), in the order they happened:
//
//   "graph"       a = the vertex count, b = 1 if the page draws the graph, else 0
//                 (before each pair's event, and before the search's)
//   "added"       a, b = the pair, stored as the edge a -> b
//   "outOfRange", "selfLoop", "duplicate"
//                 a, b = a pair refused, and why
//   "start"       a = the root
//   "discover"    a = a vertex reached, b = the vertex it was reached from (-1: the root)
//   "examine"     a = the vertex whose list the search walks (a trace line of its own)
//   "tree"        a -> b, an edge to a vertex not yet reached
//   "nontree"     a -> b, an edge to a vertex already reached
//   "finish"      a = a vertex whose list is walked, b = where it was reached from;
//                 with b != -1, the trace line that sets a's fromVertex to b
//
// A step is a pair's event, an "examine" or a "finish" with b != -1. The
// edges examined before a step's own event belong to it (the edges walked to
// get there); those after the last step, to the last.
"use strict";

const Player = (() => {
  const SVG = "http://www.w3.org/2000/svg";
  // Graphviz lays labels out at this size, in points; the drawing is shown
  // at a scale that makes them at least 12 px tall where it can.
  const LABEL_POINTS = 14;
  const SMALLEST_LABEL_PX = 12;
  const TRACE_LINE = /^(getAdjVertices\(\) find vertices adjacent to |dfs\(\) setting fromVertex for )/;

  const events = [];
  const state = {
    steps: [], vertices: 0, drawable: true, edges: [], at: 0, playing: null,
    layout: null, nodes: [], edgeShapes: new Map(), lineOfStep: [], markedLine: undefined, chosen: -1,
    tabbableLine: null, scale: 1,
  };
  const $ = (id) => document.getElementById(id);

  // ---- The steps, from the events.

  function stepsOf(list) {
    const steps = [];
    const edges = [];   // stored edges, in the order they were added
    let vertices = 0, drawable = true;
    let root = -1, tree = [], reached = [], stack = [], examined = [];
    const searchStep = (line, vertex, edge) => {
      steps.push({ kind: "search", line, vertex, edge, examined, root,
                   tree: tree.length, reached: reached.slice(), stack: stack.slice() });
      examined = [];
    };
    for (const [type, a, b] of list) {
      switch (type) {
        case "graph": vertices = a; drawable = b === 1; break;
        case "added": edges.push([a, b]); // fall through
        case "outOfRange": case "selfLoop": case "duplicate":
          steps.push({ kind: "pair", outcome: type, va: a, vb: b, edges: edges.length });
          break;
        case "start": root = a; tree = []; reached = new Array(vertices).fill(null); stack = []; break;
        case "discover": reached[a] = b; stack.push(a); break;
        case "tree": tree.push([a, b]); examined.push([a, b, true]); break;
        case "nontree": examined.push([a, b, false]); break;
        case "examine": searchStep("examine", a, reached[a] === -1 ? null : [reached[a], a]); break;
        case "finish":
          stack.pop();
          if (b !== -1) searchStep("finish", b, [b, a]);
          break;
        default: break;
      }
    }
    const last = steps[steps.length - 1];
    if (last && last.kind === "search") last.examined = last.examined.concat(examined);
    return { steps, edges, vertices, drawable, tree };
  }

  // The words the live region says for a step.
  function wordsOf(step) {
    if (step.kind === "pair") {
      const pair = `Pair ${step.va} ${step.vb}`;
      switch (step.outcome) {
        case "added": return `${pair}: edge ${step.va} to ${step.vb} added.`;
        case "outOfRange": return `${pair} refused: an id is out of range.`;
        case "selfLoop": return `${pair} refused: a self-loop.`;
        default: return `${pair} refused: the edge is already there.`;
      }
    }
    if (step.line === "examine") {
      return step.edge === null ? `Vertex ${step.vertex} is the root: the search starts there.`
                                : `Vertex ${step.vertex} reached from ${step.edge[0]}.`;
    }
    return `Vertex ${step.edge[1]} done: back to ${step.vertex}.`;
  }

  // ---- The layout: Graphviz, in the page's worker, once for the whole
  // graph, so that no vertex moves from one step to the next.

  // Past some 160 edges, dot's layout of a dense graph nears a second (50
  // to 75 vertices and 200 edges: 0.6 to 0.8 s); neato, with straight edges,
  // takes a tenth of that.
  const MOST_EDGES_FOR_DOT = 160;
  const engineFor = (edges) => (edges.length <= MOST_EDGES_FOR_DOT ? "dot" : "neato");

  function dotOf(vertices, edges) {
    const lines = ["digraph {", `node [shape=circle fixedsize=true width=0.5 fontsize=${LABEL_POINTS}];`];
    if (engineFor(edges) === "neato") lines.push("graph [overlap=false splines=false];");
    for (let v = 0; v < vertices; ++v) lines.push(`${v};`);
    for (const [a, b] of edges) lines.push(`${a} -> ${b};`);
    lines.push("}");
    return lines.join("\n");
  }

  // By the page's drawing worker, so that Graphviz is loaded once.
  const layOut = (dot) => varnelPage.layout(dot, engineFor(state.edges));

  function element(name, attributes, parent) {
    const made = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    if (parent) parent.appendChild(made);
    return made;
  }

  // The SVG of a Graphviz JSON layout: a group per vertex and per edge, whose
  // classes each step sets. Graphviz's y axis points up.
  function drawingOf(layout) {
    const [, , width, height] = layout.bb.split(",").map(Number);
    const svg = element("svg", { viewBox: `-4 -4 ${width + 8} ${height + 8}`, role: "img" });
    svg.dataset.width = String(width + 8);
    svg.dataset.height = String(height + 8);
    const y = (value) => height - value;
    const edgeLayer = element("g", {}, svg);
    const nodeLayer = element("g", {}, svg);
    const nodes = [];
    for (const object of layout.objects || []) {
      const [x, yUp] = object.pos.split(",").map(Number);
      const radius = (Number(object.width) * 72) / 2;
      const group = element("g", { class: "v", "data-v": object.name }, nodeLayer);
      element("circle", { class: "ring", cx: x, cy: y(yUp), r: radius + 4 }, group);
      element("circle", { cx: x, cy: y(yUp), r: radius }, group);
      const label = element("text", { x, y: y(yUp), "text-anchor": "middle",
                                      "dominant-baseline": "central" }, group);
      label.textContent = object.name;
      nodes[Number(object.name)] = group;
    }
    const edgeShapes = new Map();
    for (const edge of layout.edges || []) {
      const tail = layout.objects[edge.tail].name, head = layout.objects[edge.head].name;
      const group = element("g", { class: "e", "data-edge": `${tail} ${head}` }, edgeLayer);
      for (const op of edge._draw_ || []) {
        if (op.op !== "b") continue;
        const [first, ...rest] = op.points;
        let d = `M${first[0]},${y(first[1])}`;
        for (let i = 0; i + 2 < rest.length; i += 3) {
          d += `C${[rest[i], rest[i + 1], rest[i + 2]].map(([px, py]) => `${px},${y(py)}`).join(" ")}`;
        }
        element("path", { d }, group);
      }
      for (const op of edge._hdraw_ || []) {
        if (op.op !== "P" && op.op !== "p") continue;
        element("polygon", { points: op.points.map(([px, py]) => `${px},${y(py)}`).join(" ") }, group);
      }
      edgeShapes.set(`${tail} ${head}`, group);
    }
    return { svg, nodes, edgeShapes };
  }

  // ---- Showing a step.

  const key = ([a, b]) => `${a} ${b}`;

  function show(index) {
    const { steps } = state;
    if (steps.length === 0) return;
    state.at = Math.max(0, Math.min(steps.length - 1, index));
    const step = steps[state.at];
    $("player-bar").value = String(state.at + 1);
    $("player-position").textContent = `Step ${state.at + 1} of ${steps.length}`;
    $("player-words").textContent = wordsOf(step);
    $("player-live").textContent = `Step ${state.at + 1}. ${wordsOf(step)}`;
    for (const [name, disabled] of [["player-first", state.at === 0], ["player-back", state.at === 0],
                                    ["player-forward", state.at === steps.length - 1],
                                    ["player-last", state.at === steps.length - 1]]) {
      $(name).disabled = disabled;
    }
    drawStep(step);
    tableStep(step);
    markLine(step);
    const section = $("player");
    section.dataset.step = String(state.at + 1);
  }

  // Each vertex and edge takes the classes of every mark it bears; the
  // style sheet ranks them.
  function drawStep(step) {
    if (!state.layout) return;
    const edgeMarks = new Map();
    const mark = (edge, name) => {
      const marks = edgeMarks.get(key(edge));
      if (marks) marks.push(name);
    };
    const pairs = step.kind === "pair";
    const shown = pairs ? step.edges : state.edges.length;
    state.edges.forEach((edge, i) => edgeMarks.set(key(edge), i < shown ? ["e"] : ["e", "absent"]));
    const vertexMarks = Array.from({ length: state.vertices }, () => ["v"]);
    if (pairs) {
      if (step.outcome === "added" || step.outcome === "duplicate") mark([step.va, step.vb], "current");
      for (const v of [step.va, step.vb]) if (v >= 0 && v < state.vertices) vertexMarks[v].push("end");
    } else {
      for (const edge of state.tree.slice(0, step.tree)) mark(edge, "tree");
      for (let i = 1; i < step.stack.length; ++i) mark([step.stack[i - 1], step.stack[i]], "walk");
      for (const [a, b, isTree] of step.examined) if (!isTree) mark([a, b], "examined");
      if (step.edge) mark(step.edge, "current");
      vertexMarks.forEach((marks, v) => marks.push(step.reached[v] === null ? "unreached" : "reached"));
      for (const v of step.stack) vertexMarks[v].push("walk");
      vertexMarks[step.vertex].push("current");
      vertexMarks[step.root].push("root");
    }
    if (state.chosen !== -1) vertexMarks[state.chosen].push("chosen");
    for (const [name, group] of state.edgeShapes) setClass(group, edgeMarks.get(name).join(" "));
    state.nodes.forEach((group, v) => setClass(group, vertexMarks[v].join(" ")));
  }

  // A step changes few marks: only the elements whose marks change are
  // touched, which keeps a step on a large graph within a frame.
  function setClass(target, name) {
    if (target.getAttribute("class") !== name) target.setAttribute("class", name);
  }

  function setText(target, text) {
    if (target.textContent !== text) target.textContent = text;
  }

  function tableStep(step) {
    const rows = $("player-table").tBodies[0].rows;
    const depth = new Map(step.kind === "search" ? step.stack.map((v, i) => [v, i + 1]) : []);
    for (let v = 0; v < rows.length; ++v) {
      const from = step.kind === "search" ? step.reached[v] : null;
      const cells = rows[v].cells;
      setText(cells[1], from === null ? "no" : "yes");
      setText(cells[2], from === null || from === -1 ? "" : String(from));
      setText(cells[3], depth.has(v) ? String(depth.get(v)) : "");
      setClass(rows[v], step.kind === "search" && step.vertex === v ? "current" : "");
    }
  }

  // One trace line at a time is in the tab order, so that Tab passes the
  // trace in one step: the marked line, or the first at a pair's step, or
  // the one Up and Down have moved to.
  function makeTabbable(line) {
    if (line === state.tabbableLine) return;
    if (state.tabbableLine) state.tabbableLine.tabIndex = -1;
    state.tabbableLine = line;
    if (line) line.tabIndex = 0;
  }

  function markLine(step) {
    const list = $("player-trace");
    const line = step.kind === "search" ? state.lineOfStep[state.at] : undefined;
    makeTabbable(line || list.firstElementChild);
    if (line && line === state.markedLine) return;
    if (state.markedLine) state.markedLine.classList.remove("current");
    state.markedLine = line;
    if (line) {
      line.classList.add("current");
      // From the list's own top: the list contains its lines' layout, so
      // it is their offsetParent, and boxes measure alike whatever it is.
      const top = line.getBoundingClientRect().top - list.getBoundingClientRect().top + list.scrollTop;
      if (top < list.scrollTop || top + line.offsetHeight > list.scrollTop + list.clientHeight) {
        list.scrollTop = top - list.clientHeight / 2;
      }
    }
  }

  // ---- Both ways between the trace and the drawing.

  function hoverStep(index) {
    for (const marked of document.querySelectorAll("#player-drawing .hover")) marked.classList.remove("hover");
    const step = state.steps[index];
    if (!step || !state.layout) return;
    const vertex = state.nodes[step.vertex];
    if (vertex) vertex.classList.add("hover");
    const edge = step.edge && state.edgeShapes.get(key(step.edge));
    if (edge) edge.classList.add("hover");
  }

  function choose(v) {
    state.chosen = state.chosen === v ? -1 : v;
    for (const line of $("player-trace").children) {
      const step = state.steps[Number(line.dataset.step) - 1];
      const about = step && (step.vertex === v || (step.edge && step.edge.includes(v)));
      line.classList.toggle("about", state.chosen !== -1 && Boolean(about));
    }
    show(state.at);
  }

  // ---- Play and pause.

  function play() {
    if (state.at === state.steps.length - 1) show(0);
    const tick = () => {
      show(state.at + 1);
      if (state.at >= state.steps.length - 1) pause();
      else state.playing = setTimeout(tick, 1000 / Number($("player-speed").value));
    };
    state.playing = setTimeout(tick, 1000 / Number($("player-speed").value));
    $("player-play").textContent = "Pause";
    $("player-play").setAttribute("aria-pressed", "true");
  }

  function pause() {
    clearTimeout(state.playing);
    state.playing = null;
    $("player-play").textContent = "Play";
    $("player-play").setAttribute("aria-pressed", "false");
  }

  const toggle = () => (state.playing === null ? play() : pause());
  const searchStart = () => state.steps.findIndex((step) => step.kind === "search");

  // ←/→, Home/End and Space, wherever the focus is but in the terminal or a
  // control that takes those keys itself.
  function keyed(event) {
    if (state.steps.length === 0 || event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target;
    if (target.closest && (target.closest("#terminal") || target.closest("input, select, textarea"))) return;
    if (event.key === " " && target.closest && target.closest("button, a")) return;
    const moves = {
      ArrowLeft: () => state.at - 1, ArrowRight: () => state.at + 1,
      Home: () => 0, End: () => state.steps.length - 1,
    };
    if (event.key === " ") toggle();
    else if (moves[event.key]) { pause(); show(moves[event.key]()); }
    else return;
    event.preventDefault();
  }

  // ---- Zoom and pan: the drawing's scale, and scrolling in its box.

  function zoom(factor) {
    const svg = $("player-drawing").querySelector("svg");
    if (!svg) return;
    state.scale = Math.max(0.2, Math.min(4, state.scale * factor));
    svg.style.width = `${Number(svg.dataset.width) * state.scale}px`;
  }

  function fit() {
    const box = $("player-drawing");
    const svg = box.querySelector("svg");
    if (!svg) return;
    const width = Number(svg.dataset.width), height = Number(svg.dataset.height);
    const fitting = Math.min((box.clientWidth - 2) / width, (0.75 * innerHeight) / height);
    state.scale = Math.min(2, Math.max(fitting, SMALLEST_LABEL_PX / LABEL_POINTS));
    svg.style.width = `${width * state.scale}px`;
  }

  function dragToPan(box) {
    let from = null;
    box.addEventListener("pointerdown", (event) => {
      if (event.target.closest(".v")) return;
      from = { x: event.clientX + box.scrollLeft, y: event.clientY + box.scrollTop };
      box.setPointerCapture(event.pointerId);
    });
    box.addEventListener("pointermove", (event) => {
      if (!from) return;
      box.scrollLeft = from.x - event.clientX;
      box.scrollTop = from.y - event.clientY;
    });
    box.addEventListener("pointerup", () => { from = null; });
    box.addEventListener("wheel", (event) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      zoom(event.deltaY < 0 ? 1.15 : 1 / 1.15);
    }, { passive: false });
  }

  // ---- Opening the player.

  function tableOf(vertices) {
    const body = $("player-table").tBodies[0];
    body.replaceChildren();
    for (let v = 0; v < vertices; ++v) {
      const row = body.insertRow();
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = String(v);
      button.setAttribute("aria-label", `Vertex ${v}: mark its lines`);
      button.addEventListener("click", () => choose(v));
      row.insertCell().appendChild(button);
      row.insertCell();
      row.insertCell();
      row.insertCell();
    }
  }

  // The search's trace lines as the dialogue wrote them, one item per step.
  function traceOf(text) {
    const list = $("player-trace");
    list.replaceChildren();
    state.lineOfStep = [];
    state.tabbableLine = null;
    const first = searchStart();
    let index = first;
    if (first === -1) return;
    for (const line of text.split("\n")) {
      if (!TRACE_LINE.test(line) || index >= state.steps.length) continue;
      const item = document.createElement("li");
      item.textContent = line;
      item.tabIndex = -1;
      item.dataset.step = String(index + 1);
      const step = index;
      item.addEventListener("mouseenter", () => hoverStep(step));
      item.addEventListener("focus", () => hoverStep(step));
      item.addEventListener("mouseleave", () => hoverStep(-1));
      item.addEventListener("blur", () => hoverStep(-1));
      item.addEventListener("click", () => { pause(); show(step); });
      list.appendChild(item);
      state.lineOfStep[index++] = item;
    }
    list.addEventListener("keydown", (event) => {
      const next = { ArrowDown: "nextElementSibling", ArrowUp: "previousElementSibling" }[event.key];
      if (!next || !event.target[next]) return;
      makeTabbable(event.target[next]);
      event.target[next].focus();
      event.preventDefault();
    });
  }

  // The step a link asks for: &step=N in the address's fragment, or null.
  function linkedStep() {
    const found = /[#&]step=(\d+)(&|$)/.exec(location.hash);
    return found ? Number(found[1]) - 1 : null;
  }

  async function open(transcriptText) {
    const model = stepsOf(events);
    Object.assign(state, { steps: model.steps, edges: model.edges, vertices: model.vertices,
                           tree: model.tree, drawable: model.drawable });
    if (state.steps.length === 0) return;
    const section = $("player");
    section.hidden = false;
    const bar = $("player-bar");
    bar.max = String(state.steps.length);
    $("player-search").disabled = searchStart() === -1;
    tableOf(state.vertices);
    traceOf(transcriptText);
    const asked = linkedStep();
    show(asked === null ? state.steps.length - 1 : asked);
    const box = $("player-drawing");
    if (!state.drawable) {
      box.textContent = "The graph is too large to draw here; the steps go on in the table and the trace.";
      return;
    }
    box.textContent = "Laying the graph out…";
    try {
      const layout = await layOut(dotOf(state.vertices, state.edges));
      const made = drawingOf(layout);
      made.svg.setAttribute("aria-label", `The graph of ${state.vertices} vertices and ` +
                            `${state.edges.length} edges, at the step shown`);
      Object.assign(state, { layout, nodes: made.nodes, edgeShapes: made.edgeShapes });
      made.nodes.forEach((group, v) => group.addEventListener("click", () => choose(v)));
      box.replaceChildren(made.svg);
      fit();
      show(state.at);
      section.dataset.drawn = "true";
    } catch (error) {
      box.textContent = `The graph could not be laid out: ${error.message}`;
    }
  }

  function wire() {
    $("player-first").addEventListener("click", () => { pause(); show(0); });
    $("player-search").addEventListener("click", () => { pause(); show(searchStart()); });
    $("player-back").addEventListener("click", () => { pause(); show(state.at - 1); });
    $("player-play").addEventListener("click", toggle);
    $("player-forward").addEventListener("click", () => { pause(); show(state.at + 1); });
    $("player-last").addEventListener("click", () => { pause(); show(state.steps.length - 1); });
    $("player-bar").addEventListener("input", (event) => { pause(); show(Number(event.target.value) - 1); });
    $("player-zoom-in").addEventListener("click", () => zoom(1.25));
    $("player-zoom-out").addEventListener("click", () => zoom(1 / 1.25));
    $("player-fit").addEventListener("click", fit);
    dragToPan($("player-drawing"));
    document.addEventListener("keydown", keyed);
  }
  wire();

  return {
    // Called by the dialogue, for each event (see the top of this file).
    record(type, a, b) { events.push([type, a, b]); },
    // Called once the session has ended, with what the dialogue wrote.
    open,
    // What Share adds to its link: the step shown, if the player is open and
    // stands anywhere but the last step, where a link opens anyway.
    linkSuffix: () => (state.at < state.steps.length - 1 ? `&step=${state.at + 1}` : ""),
    // A link changed in the tab: a new session reloads the page, a new step
    // moves the player there.
    followLink() {
      const asked = linkedStep();
      if (asked === null || state.steps.length === 0) return;
      pause();
      show(asked);
    },
    // For tests and benchmarks: the steps as the player reads them.
    steps: () => state.steps,
    show,
  };
})();

Module.varnelEvent = Player.record;
varnelPage.linkSuffix = Player.linkSuffix;
varnelPage.events.addEventListener("ended", () => Player.open(varnelPage.writtenText()));
window.addEventListener("hashchange", Player.followLink);
