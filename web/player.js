// The player of a session, the view of its steps: once the dialogue's input
// has ended, it steps through the pairs entered, one step each, then
// through the depth-first search, or the breadth-first search of the same
// graph from the same root, one step per trace line; with the drawing, the
// stack or the queue, a table of the vertices' states, one of the edges'
// kinds, the trace line and the reason for each step in words, in step.
//
// The program hands the player events, never text, through
// Module.varnelEvent(type, a, b), in the order they happened (listed in
// session_steps.js and search_steps.js, whose models keep the steps), and
// after each search its trace, through Module.varnelTrace(text).
import { SessionSteps } from "./session_steps.js";
import { NOT_REACHED, DONE, LINE, EDGE } from "./search_steps.js";
import { LABEL_POINTS, dotOf, drawingOf } from "./player_drawing.js";


const Player = (() => {
  // The drawing is shown at a scale that makes its labels at least 12 px
  // tall where it can.
  const SMALLEST_LABEL_PX = 12;

  const session = new SessionSteps();
  const state = {
    search: null, pairs: 0, count: 0, vertices: 0, drawable: true, edges: [], at: 0, playing: null,
    layout: null, nodes: [], edgeShapes: new Map(), lineOfStep: [], markedLine: undefined, chosen: -1,
    tabbableLine: null, scale: 1, panned: false, tablesAt: null, stackShown: [], stackShownFor: null,
    held: null,
  };
  // "opened", once the player has opened at its step.
  const events = new EventTarget();
  const $ = (id) => document.getElementById(id);

  // ---- The steps: the pairs', then the search's.

  // What step i of the player is: { kind: "pair", ... } or { kind:
  // "search", k, ... }, its search's step k.
  function stepAt(i) {
    if (i < state.pairs) return { kind: "pair", ...session.pairs[i] };
    const k = i - state.pairs;
    const search = state.search;
    const line = search.line[k], vertex = search.vertex[k];
    // Where the search stands after the step: at a finish, back at the
    // vertex it walks back to; breadth-first, at the vertex whose list it
    // walks.
    let current = vertex;
    if (line === LINE.finish) current = search.other[k];
    else if (line === LINE.distance) current = search.reachedFrom[vertex];
    return { kind: "search", k, line, vertex, current, edge: search.stepEdge(k) };
  }

  // ---- The words for a step: what it does, and why.

  const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

  // Why an edge examined at the step leads where it does, by its kind.
  function edgeWords(a, b, kind) {
    switch (kind) {
      case EDGE.tree: return `${a} → ${b} leads to ${b}, not reached: a tree edge.`;
      case EDGE.back: return `${a} → ${b} leads back to ${b}, on the stack: a back edge.`;
      case EDGE.forward: return `${a} → ${b} leads to ${b}, done, reached after ${a}: a forward edge.`;
      case EDGE.cross: return `${a} → ${b} leads to ${b}, done, reached before ${a}: a cross edge.`;
      case EDGE.toQueued: return `${a} → ${b} leads to ${b}, already in the queue.`;
      default: return `${a} → ${b} leads to ${b}, already done.`;
    }
  }

  function pairWords(step) {
    const pair = `Pair ${step.va} ${step.vb}`;
    switch (step.outcome) {
      case "added": return `${pair}: edge ${step.va} to ${step.vb} added.`;
      case "outOfRange": return `${pair} refused: an id is out of range.`;
      case "selfLoop": return `${pair} refused: a self-loop.`;
      default: return `${pair} refused: the edge is already there.`;
    }
  }

  // The search's words for its step k, standing there, in the order things
  // happened: each edge the step examines, with its reason, and each vertex
  // it leaves done; then what its line does.
  function searchWords(step) {
    const search = state.search;
    const { k, vertex: v } = step;
    const words = [];
    const hasEdges = (u) => state.edges.some(([a]) => a === u);
    const happened = ([isEdge, id]) => {
      if (isEdge) words.push(edgeWords(...search.edge(id), search.kind[id]));
      else if (step.line === LINE.finish && id === v) {
        words.push(hasEdges(v) ? `Vertex ${v} done: all its edges lead to reached vertices; back to ${step.edge[0]}.`
                               : `Vertex ${v} done: it has no edges; back to ${step.edge[0]}.`);
      } else {
        words.push(search.breadthFirst ? `Vertex ${id} done: all its edges walked.` : `Vertex ${id} done.`);
      }
    };
    const { before, after } = search.walkedOrDoneBy(k);
    before.forEach(happened);
    switch (step.line) {
      case LINE.examine:
        if (search.breadthFirst) words.push(`The search walks the edges of vertex ${v}.`);
        else if (step.edge === null) words.push(`Vertex ${v} is the root: the search starts there, on the stack.`);
        else words.push(`Vertex ${v} reached from ${step.edge[0]}, and put on the stack.`);
        break;
      case LINE.enqueue: words.push(`The search starts at vertex ${v}: it goes into the queue, at distance 0.`); break;
      case LINE.dequeue: words.push(`Vertex ${v} taken from the front of the queue.`); break;
      case LINE.distance:
        words.push(`Vertex ${v} reached from ${step.edge[0]}: it goes into the queue, at distance ${search.other[k]}.`);
        break;
      default: break;
    }
    after.forEach(happened);
    if (k === search.count - 1) words.push(`The ${search.breadthFirst ? "queue" : "stack"} is empty: the search is over.`);
    return words.join(" ");
  }

  const wordsOf = (step) => (step.kind === "pair" ? pairWords(step) : searchWords(step));

  // ---- The layout: Graphviz, in the page's worker (so that it is loaded
  // once), for the whole graph.
  const layOut = (dot) => varnelPage.layout(dot);

  // ---- Showing a step.

  const key = ([a, b]) => `${a} ${b}`;
  // The classes of the drawing, and the table's words, for each kind of edge
  // and state of a vertex.
  const EDGE_CLASSES = ["", "tree", "back", "forward", "cross", "queued", "todone"];
  const KIND_WORDS = ["", "tree", "back", "forward", "cross", "to a vertex in the queue", "to a vertex done"];
  const STATE_CLASSES = ["unreached", "waiting", "done"];

  // Shows step index; the live region says so, after any words given, unless
  // speak is false. Held, the player shows the step held and says nothing:
  // the exercise speaks.
  function show(index, { said = "", speak = true } = {}) {
    if (state.count === 0) return;
    if (state.held !== null) [index, speak] = [state.held, false];
    state.at = Math.max(0, Math.min(state.count - 1, index));
    const step = stepAt(state.at);
    if (step.kind === "search") state.search.goTo(step.k);
    $("player-bar").value = String(state.at + 1);
    $("player-position").textContent = `Step ${state.at + 1} of ${state.count}`;
    const words = wordsOf(step);
    $("player-words").textContent = words;
    if (speak) $("player-live").textContent = `${said}Step ${state.at + 1}. ${words}`;
    for (const [name, disabled] of [["player-first", state.at === 0], ["player-back", state.at === 0],
                                    ["player-forward", state.at === state.count - 1],
                                    ["player-last", state.at === state.count - 1]]) {
      $(name).disabled = disabled || state.held !== null;
    }
    drawStep(step);
    const svg = $("player-drawing").querySelector("svg");
    if (svg) {
      svg.setAttribute("aria-label", `The graph of ${state.vertices} vertices and ${state.edges.length} edges, ` +
                       `at step ${state.at + 1} of ${state.count}: ${words}`);
    }
    tableStep(step);
    markLine(step);
    followVertex(step);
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
      const search = state.search;
      // Each edge walked by its kind; those the step examines marked too.
      search.kind.forEach((kind, id) => { if (kind !== EDGE.unseen) mark(search.edge(id), EDGE_CLASSES[kind]); });
      for (const id of search.examinedBy(step.k)) if (search.kind[id] !== EDGE.tree) mark(search.edge(id), "examined");
      if (!search.breadthFirst) {
        const stack = search.stack;
        for (let i = 1; i < stack.length; ++i) mark([stack[i - 1], stack[i]], "walk");
        for (const v of stack) vertexMarks[v].push("walk");
      }
      if (step.edge) mark(step.edge, "current");
      vertexMarks.forEach((marks, v) => marks.push(search.reached(v) ? "reached" : "unreached",
                                                   STATE_CLASSES[search.state[v]]));
      vertexMarks[step.current].push("current");
      vertexMarks[search.root].push("root");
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

  // The vertices' table: each one's state, times, fromVertex as the
  // program's array stands, and distance; only the cells that change are
  // touched.
  function tableStep(step) {
    const rows = $("player-table").tBodies[0].rows;
    const search = step.kind === "search" ? state.search : null;
    const examined = search ? search.examinedBy(step.k) : [];
    const changed = touched(step, examined);
    const shown = (value, when) => (when ? String(value) : "");
    const showRow = (v) => {
      const cells = rows[v].cells;
      const at = search ? search.state[v] : NOT_REACHED;
      setText(cells[1], stateWords(at));
      setText(cells[2], shown(search && search.discovered[v], at !== NOT_REACHED));
      setText(cells[3], shown(search && search.finished[v], at === DONE));
      setText(cells[4], shown(search && search.from[v], search && search.from[v] !== -1));
      setText(cells[5], shown(search && search.distance[v], search && search.distance[v] !== -1));
      setClass(rows[v], search && step.current === v ? "current" : "");
    };
    if (changed) {
      for (const v of changed.vertices) if (rows[v]) showRow(v);
    } else {
      for (let v = 0; v < rows.length; ++v) showRow(v);
    }
    if (search && rows[step.current]) keepInView(document.querySelector(".player-table-box"), rows[step.current]);
    edgeTableStep(step, examined, changed);
    waitingStep(search);
  }

  // The rows that may change from the step the tables last showed to this
  // one: the vertices and edges the steps between change, and the rows
  // marked current before and now; null, for every row, after a pair's step
  // or across many steps.
  const MOST_STEPS_TOUCHED = 64;
  function touched(step, examined) {
    const before = state.tablesAt;
    state.tablesAt = step.kind === "search" ? { k: step.k, current: step.current, examined } : null;
    if (!before || step.kind !== "search" || Math.abs(before.k - step.k) > MOST_STEPS_TOUCHED) return null;
    const vertices = new Set([before.current, step.current]), edges = new Set([...before.examined, ...examined]);
    const [low, high] = before.k < step.k ? [before.k + 1, step.k] : [step.k + 1, before.k];
    for (let i = low; i <= high; ++i) {
      const changes = state.search.changedBy(i);
      for (const v of changes.vertices) vertices.add(v);
      for (const id of changes.edges) edges.add(id);
    }
    return { vertices, edges };
  }

  const stateWords = (at) => [
    "not reached", state.search && state.search.breadthFirst ? "in the queue" : "on the stack", "done"][at];

  // The edges walked so far, by kind, in the order walked; the step's own
  // marked.
  function edgeTableStep(step, examined, changed) {
    const rows = $("player-edges").tBodies[0].rows;
    const search = state.search;
    if (!search) return;
    const marked = new Set(examined);
    const showRow = (id) => {
      const kind = step.kind === "search" ? search.kind[id] : EDGE.unseen;
      if (rows[id].hidden !== (kind === EDGE.unseen)) rows[id].hidden = kind === EDGE.unseen;
      setText(rows[id].cells[1], KIND_WORDS[kind]);
      setClass(rows[id], marked.has(id) ? "current" : "");
    };
    if (changed) {
      for (const id of changed.edges) if (rows[id]) showRow(id);
    } else {
      for (let id = 0; id < rows.length; ++id) showRow(id);
    }
    const last = rows[examined[examined.length - 1]];
    if (last) keepInView(document.querySelector(".player-edges-box"), last);
  }

  // The stack, bottom first, or the queue, front first; each item knows its
  // place (in the stack, or among all the vertices ever queued), so that
  // only the items that change are touched.
  function waitingStep(search) {
    const list = $("player-waiting");
    const item = (v, i) => {
      const made = document.createElement("li");
      made.textContent = String(v);
      made.dataset.i = String(i);
      return made;
    };
    const place = (element) => Number(element.dataset.i);
    if (!search || search.breadthFirst !== state.stackShownFor) {
      list.replaceChildren();
      state.stackShown = [];
      state.stackShownFor = search ? search.breadthFirst : null;
    }
    if (!search) {
      // Nothing waits before the search.
    } else if (search.breadthFirst) {
      while (list.firstElementChild && place(list.firstElementChild) < search.head) list.firstElementChild.remove();
      while (list.lastElementChild && place(list.lastElementChild) >= search.tail) list.lastElementChild.remove();
      const first = list.firstElementChild ? place(list.firstElementChild) : search.tail;
      const last = list.lastElementChild ? place(list.lastElementChild) : search.tail - 1;
      for (let i = first - 1; i >= search.head; --i) list.insertBefore(item(search.queue[i], i), list.firstElementChild);
      for (let i = Math.max(last + 1, search.head); i < search.tail; ++i) list.appendChild(item(search.queue[i], i));
    } else {
      // The values shown are kept beside the items, read without the DOM.
      const stack = search.stack, shown = state.stackShown;
      let same = 0;
      while (same < shown.length && same < stack.length && shown[same] === stack[same]) ++same;
      while (shown.length > same) {
        list.lastElementChild.remove();
        shown.pop();
      }
      for (let i = same; i < stack.length; ++i) {
        list.appendChild(item(stack[i], i));
        shown.push(stack[i]);
      }
    }
    setText($("player-waiting-empty"), search && list.children.length === 0 ? "(empty)" : "");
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
      keepInView(list, line);
    }
  }

  // Scrolls box, if need be, so that item stands inside it, centred on the
  // axes where it stood outside. Measured on the screen: the list's
  // containment makes it its lines' offsetParent, the table's box is not.
  function keepInView(box, item, across = false) {
    const outer = box.getBoundingClientRect(), inner = item.getBoundingClientRect();
    const top = inner.top - outer.top - box.clientTop;
    if (top < 0 || top + inner.height > box.clientHeight) {
      box.scrollTop += top - (box.clientHeight - inner.height) / 2;
    }
    if (!across) return;
    const left = inner.left - outer.left - box.clientLeft;
    if (left < 0 || left + inner.width > box.clientWidth) {
      box.scrollLeft += left - (box.clientWidth - inner.width) / 2;
    }
  }

  // The drawing follows the current vertex, unless the user has panned it
  // since the last Fit.
  function followVertex(step) {
    const vertex = step.kind === "search" ? state.nodes[step.current] : undefined;
    if (vertex && !state.panned) keepInView($("player-drawing"), vertex, true);
  }

  // ---- Both ways between the trace and the drawing.

  function hoverStep(index) {
    for (const marked of document.querySelectorAll("#player-drawing .hover")) marked.classList.remove("hover");
    if (index < 0 || index >= state.count || !state.layout) return;
    const step = stepAt(index);
    const vertex = step.kind === "search" && state.nodes[step.current];
    if (vertex) vertex.classList.add("hover");
    const edge = step.edge && state.edgeShapes.get(key(step.edge));
    if (edge) edge.classList.add("hover");
  }

  function choose(v) {
    state.chosen = state.chosen === v ? -1 : v;
    markChosenLines();
    show(state.at);
  }

  // The trace lines about the vertex chosen in the table, marked: again
  // for the other search's trace, once it is chosen.
  function markChosenLines() {
    const search = state.search, v = state.chosen;
    for (const line of $("player-trace").children) {
      const k = Number(line.dataset.step) - 1 - state.pairs;
      const edge = search.stepEdge(k);
      const about = search.vertex[k] === v || (edge && edge.includes(v));
      line.classList.toggle("about", state.chosen !== -1 && Boolean(about));
    }
  }

  // ---- Play and pause.

  function play() {
    if (state.at === state.count - 1) show(0);
    const tick = () => {
      show(state.at + 1);
      if (state.at >= state.count - 1) pause();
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
  const searchStart = () => (state.search ? state.pairs : -1);

  // ←/→, Home/End and Space, wherever the focus is but in the terminal or a
  // control that takes those keys itself.
  function keyed(event) {
    if (state.count === 0 || state.held !== null || event.ctrlKey || event.altKey || event.metaKey) return;
    const target = event.target;
    if (target.closest && (target.closest("#terminal") || target.closest("input, select, textarea"))) return;
    if (event.key === " " && target.closest && target.closest("button, a")) return;
    const moves = {
      ArrowLeft: () => state.at - 1, ArrowRight: () => state.at + 1,
      Home: () => 0, End: () => state.count - 1,
    };
    if (event.key === " ") toggle();
    else if (moves[event.key]) { pause(); show(moves[event.key]()); }
    else return;
    event.preventDefault();
  }

  // An exercise (exercise_view.js) moves the player itself: held at a
  // step, the player's own controls and keys stand still; null lets go.
  function hold(index) {
    pause();
    state.held = index;
    const held = index !== null;
    for (const id of ["player-play", "player-bar"]) $(id).disabled = held;
    $("player-search").disabled = held || searchStart() === -1;
    for (const choice of document.querySelectorAll("input[name=player-kind]")) {
      choice.disabled = held || !session.search(choice.value === "breadth");
    }
    show(held ? index : state.at, { speak: false });
  }

  // ---- Zoom and pan: the drawing's scale, and scrolling in its box.

  function zoom(factor) {
    const svg = $("player-drawing").querySelector("svg");
    if (!svg) return;
    state.scale = Math.max(0.2, Math.min(4, state.scale * factor));
    svg.style.width = `${Number(svg.dataset.width) * state.scale}px`;
  }

  // The whole drawing in its box, at most twice its size; readable, at
  // least SMALLEST_LABEL_PX for its labels, when the player opens.
  function fit(readable = false) {
    const box = $("player-drawing");
    const svg = box.querySelector("svg");
    if (!svg) return;
    const width = Number(svg.dataset.width), height = Number(svg.dataset.height);
    const fitting = Math.min((box.clientWidth - 2) / width, (0.8 * innerHeight - 2) / height);
    state.scale = Math.min(2, readable ? Math.max(fitting, SMALLEST_LABEL_PX / LABEL_POINTS) : fitting);
    svg.style.width = `${width * state.scale}px`;
    state.panned = false;
  }

  // Arrows pan the focused drawing, + and - zoom it, 0 fits it.
  function keyedOnDrawing(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const box = event.currentTarget;
    const panBy = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    if (panBy) {
      box.scrollLeft += panBy[0] * Math.max(40, box.clientWidth / 5);
      box.scrollTop += panBy[1] * Math.max(40, box.clientHeight / 5);
      state.panned = true;
    } else if (event.key === "+" || event.key === "=") {
      zoom(1.25);
    } else if (event.key === "-") {
      zoom(1 / 1.25);
    } else if (event.key === "0") {
      fit();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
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
      state.panned = true;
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

  // ---- For the lesson's picture and handouts: steps from to to in turn,
  // each drawn in the player's own drawing for the time of take's call,
  // with what the step shows; then the step shown is drawn again, the
  // tables, the trace and the scroll never touched.
  function eachStep(from, to, take) {
    const shownAt = (i) => {
      const step = stepAt(i);
      if (step.kind === "search") state.search.goTo(step.k);
      return step;
    };
    try {
      for (let i = from; i <= to; ++i) {
        const step = shownAt(i);
        drawStep(step);
        const search = step.kind === "search" ? state.search : null;
        take({
          index: i, count: state.count, words: wordsOf(step), search: state.search && searchName(state.search),
          line: search ? search.traceLines[step.k] : null,
          waiting: search && (search.breadthFirst ? search.queued() : search.stack.slice()),
          svg: state.layout ? $("player-drawing").querySelector("svg") : null,
        });
      }
    } finally {
      drawStep(shownAt(state.at));
    }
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
      for (let cell = 1; cell < 6; ++cell) row.insertCell();
    }
  }

  // A row for every edge the search walks, in the order walked, hidden
  // until it is.
  function edgeTableOf(search) {
    const body = $("player-edges").tBodies[0];
    body.replaceChildren();
    if (!search) return;
    for (let id = 0; id < search.kind.length; ++id) {
      const row = body.insertRow();
      const [a, b] = search.edge(id);
      row.insertCell().textContent = `${a} → ${b}`;
      row.insertCell();
      row.hidden = true;
    }
  }

  // The search's trace lines as the program writes them, one item per step.
  function traceOf(search) {
    const list = $("player-trace");
    list.replaceChildren();
    state.lineOfStep = [];
    state.markedLine = undefined;
    state.tabbableLine = null;
    if (!search) return;
    search.traceLines.slice(0, search.count).forEach((line, k) => {
      const step = state.pairs + k;
      const item = document.createElement("li");
      item.textContent = line;
      item.tabIndex = -1;
      item.dataset.step = String(step + 1);
      item.addEventListener("mouseenter", () => hoverStep(step));
      item.addEventListener("focus", () => hoverStep(step));
      item.addEventListener("mouseleave", () => hoverStep(-1));
      item.addEventListener("blur", () => hoverStep(-1));
      item.addEventListener("click", () => { pause(); show(step); });
      list.appendChild(item);
      state.lineOfStep[step] = item;
    });
  }

  // Up and Down move along the trace; Enter shows a line's step, as a click.
  function keyedOnTrace(event) {
    if (event.key === "Enter" && event.target.dataset.step) {
      event.target.click();
      event.preventDefault();
      return;
    }
    const next = { ArrowDown: "nextElementSibling", ArrowUp: "previousElementSibling" }[event.key];
    if (!next || !event.target[next]) return;
    makeTabbable(event.target[next]);
    event.target[next].focus();
    event.preventDefault();
  }

  // What a link asks for: &step=N in the address's fragment (or null), and
  // &search=breadth for the breadth-first search.
  function linkedStep() {
    const found = /[#&]step=(\d+)(&|$)/.exec(location.hash);
    return found ? Number(found[1]) - 1 : null;
  }
  const linkedBreadthFirst = () => /[#&]search=breadth(&|$)/.test(location.hash);

  const searchName = (search) => (search.breadthFirst ? "breadth-first search" : "depth-first search");

  // The player plays the search of the kind asked for, if the session has one.
  function useSearch(breadthFirst) {
    const search = session.search(breadthFirst) || session.searches.find((s) => s.count > 0) || null;
    state.search = search;
    state.count = state.pairs + (search ? search.count : 0);
    $("player-bar").max = String(state.count);
    $("player-search").disabled = searchStart() === -1;
    const breadth = Boolean(search && search.breadthFirst);
    for (const choice of document.querySelectorAll("input[name=player-kind]")) {
      choice.checked = (choice.value === "breadth") === breadth;
      choice.disabled = !session.search(choice.value === "breadth");
    }
    $("player-waiting-title").textContent = breadth ? "The queue" : "The stack";
    $("player-waiting-note").textContent = breadth ? "front first, back last" : "bottom first, top last";
    for (const item of document.querySelectorAll(".player-legend [data-search]")) {
      item.hidden = item.dataset.search !== (breadth ? "breadth" : "depth");
    }
    for (const words of document.querySelectorAll(".waiting-words")) {
      words.textContent = breadth ? "in the queue, or its list walked" : "on the stack";
    }
    for (const words of document.querySelectorAll(".back-along-words")) {
      words.textContent = breadth ? "" : ", or back along";
    }
    edgeTableOf(search);
    traceOf(search);
    markChosenLines();
    state.tablesAt = null;
  }

  function openingWords() {
    const search = state.search ? `, then ${plural(state.search.count, "step", "steps")} of the ` +
                                  `${searchName(state.search)}` : "; no search";
    return `The player has opened, with ${plural(state.count, "step", "steps")}: ` +
           `${plural(state.pairs, "pair", "pairs")} entered${search}. `;
  }

  async function open() {
    session.end();
    Object.assign(state, { pairs: session.pairs.length, edges: session.edges,
                           vertices: session.vertices, drawable: session.drawable });
    tableOf(state.vertices);
    useSearch(linkedBreadthFirst());
    if (state.count === 0) return;
    $("player").hidden = false;
    const section = $("player");
    const asked = linkedStep();
    show(asked === null ? 0 : asked, { said: openingWords() });
    // In front of the learner, who ended the input, or followed a link.
    section.scrollIntoView({ block: "start" });
    $("player-title").focus({ preventScroll: true });
    events.dispatchEvent(new Event("opened"));
    // For the benchmark: how long a replay takes to its player.
    performance.mark("varnel-player-ready");
    const box = $("player-drawing");
    if (!state.drawable) {
      box.textContent = "The graph is too large to draw here; the steps go on in the table and the trace.";
      return;
    }
    box.textContent = "Laying the graph out…";
    try {
      const layout = await layOut(dotOf(state.vertices, state.edges));
      const made = drawingOf(layout);
      Object.assign(state, { layout, nodes: made.nodes, edgeShapes: made.edgeShapes });
      made.nodes.forEach((group, v) => group.addEventListener("click", () => choose(v)));
      box.replaceChildren(made.svg);
      fit(true);
      show(state.at, { speak: false });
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
    $("player-last").addEventListener("click", () => { pause(); show(state.count - 1); });
    $("player-bar").addEventListener("input", (event) => { pause(); show(Number(event.target.value) - 1); });
    $("player-zoom-in").addEventListener("click", () => zoom(1.25));
    $("player-zoom-out").addEventListener("click", () => zoom(1 / 1.25));
    $("player-fit").addEventListener("click", () => fit());
    dragToPan($("player-drawing"));
    $("player-drawing").addEventListener("keydown", keyedOnDrawing);
    $("player-trace").addEventListener("keydown", keyedOnTrace);
    for (const choice of document.querySelectorAll("input[name=player-kind]")) {
      choice.addEventListener("change", () => {
        pause();
        useSearch(choice.value === "breadth");
        show(searchStart(), { said: `The ${searchName(state.search)}, in ${state.search.count} steps. ` });
      });
    }
    document.addEventListener("keydown", keyed);
  }
  wire();

  return {
    // Called by the dialogue, for each event (see the top of this file).
    record(type, a, b) { session.event(type, a, b); },
    // Called once the session has ended, with what the dialogue wrote.
    open,
    // What Share adds to its link: the step shown, if the player is open and
    // stands anywhere but the first step, where a link opens anyway; and the
    // search it plays, if not the depth-first one; held by an exercise, the
    // exercise, which a link opens at its start.
    linkSuffix: () => (state.search && state.search.breadthFirst ? "&search=breadth" : "") +
                      (state.held !== null ? "&exercise=1"
                       : state.count > 0 && state.at > 0 ? `&step=${state.at + 1}` : ""),
    // A link changed in the tab: a new session reloads the page, a new step
    // moves the player there.
    followLink() {
      if (state.count === 0 || state.held !== null) return;
      const asked = linkedStep(), breadthFirst = linkedBreadthFirst();
      const otherSearch = Boolean(state.search && state.search.breadthFirst) !== breadthFirst;
      if (asked === null && !otherSearch) return;
      pause();
      if (otherSearch) useSearch(breadthFirst);
      show(asked === null ? 0 : asked);
    },
    // Called by the program with the trace of the search it last handed over.
    trace(text) { session.trace(text); },
    // For tests and benchmarks: how many steps the player holds.
    steps: () => ({ length: state.count }),
    show,
    // For an exercise: the search played, the player's step where it
    // starts, holding the player at a step, and when the player opens.
    search: () => state.search,
    searchStart,
    hold,
    events,
    // For the lesson's picture and handouts (step_picture.js, handouts.js).
    lesson: { at: () => state.at, count: () => state.count, eachStep },
  };
})();

window.Player = Player;
Module.varnelEvent = Player.record;
Module.varnelTrace = Player.trace;
varnelPage.linkSuffix = Player.linkSuffix;
varnelPage.events.addEventListener("ended", () => Player.open());
window.addEventListener("hashchange", Player.followLink);
