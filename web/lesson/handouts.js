// The search on paper: a print view of the player's steps, all of them or
// those From one To another, in one of the forms "As" offers:
// - a page a step: the step's drawing (its styles written in, as in the
//   step's picture), its trace line and words, its stack or queue, and the
//   legend's marks;
// - a worksheet: two to four steps a page, each page with every vertex's
//   list (their order decides the search) and the legend of the plain
//   drawing (a vertex, an edge); each step with
//   the graph drawn plain, and blanks for the stack or
//   queue, the table of times (breadth-first, of distances) and the kinds
//   of the edges it examines;
// - its answer key: the same pages, their blanks filled in as the player
//   shows the step, with its trace line, drawing, words and the legend;
// - the worksheet, then its key.
// Vertices done are drawn in outline on paper, never as black discs. Then
// the browser's print, which saves a PDF too. While the view stands, print
// shows it alone (lesson.css); it goes once printing is over, and the
// player stands as it stood.
import { StyleCache, drawingCopy, largerSwatch, legendMarks, plainDrawing, plainMarks, stepHeading } from "./step_picture.js";

function made(tag, className, text, parent) {
  const item = document.createElement(tag);
  if (className) item.className = className;
  if (text) item.textContent = text;
  if (parent) parent.appendChild(item);
  return item;
}

// The legend's marks, in type and swatches read at arm's length.
const SWATCH_SCALE = 1.5;
function legendList(marks, className) {
  const legend = made("ul", className);
  for (const { swatch, words } of marks) {
    const item = made("li", "", "", legend);
    item.append(largerSwatch(swatch, SWATCH_SCALE), ` ${words}`);
  }
  return legend;
}

// One step's page. waiting names the stack or the queue and its order.
function handout(facts, styles, waiting, marks) {
  const page = made("article", "handout");
  made("h2", "", stepHeading(facts), page);
  if (facts.line !== null) made("p", "handout-line", facts.line, page);
  made("p", "handout-words", facts.words, page);
  const drawing = made("div", "handout-drawing", "", page);
  if (facts.svg) {
    // As large as its page leaves room for (lesson.css), its shape kept.
    drawing.appendChild(drawingCopy(facts.svg, styles, { paper: true }));
  } else {
    drawing.textContent = "The graph is not drawn here.";
  }
  if (facts.waiting !== null) {
    made("h3", "", waiting, page);
    const list = made("ol", "handout-waiting", "", page);
    for (const v of facts.waiting) made("li", "", String(v), list);
    if (facts.waiting.length === 0) made("li", "handout-empty", "(empty)", list);
  }
  page.appendChild(legendList(marks, "handout-legend"));
  return page;
}

// ---- Worksheets.

// How many steps a worksheet's page holds: fewer as the graph grows, so
// that each step's drawing and table keep a readable size.
function stepsAPage(vertices) {
  if (vertices <= 8) return 4;
  return vertices <= 16 ? 3 : 2;
}

// count steps shared out over pages of at most most each, as evenly as
// can be, so that no page holds a step alone while another holds more:
// 9 steps at 4 make 3, 3 and 3; at 2, 7 make 3, 2 and 2 (a page of one
// step would be a handout's).
function pagesOf(count, most) {
  const pages = Math.max(1, Math.min(Math.ceil(count / most), Math.floor(count / 2)));
  const sizes = [];
  for (let i = 0; i < pages; ++i) sizes.push(Math.floor(count / pages) + (i < count % pages ? 1 : 0));
  return sizes;
}

// The table's rows and columns: a row per quantity, a column per vertex,
// in parts of so many vertices (a large graph's table in several). Past
// WIDE_PAST vertices a step stands across the page, its drawing above its
// answers, and the table's parts are wider; past FLOW_PAST, two steps'
// tables outgrow a sheet, and a page's steps run on over the sheets they
// need, none split.
const WIDE_PAST = 24;
const FLOW_PAST = 60;
const tableWidth = (vertices) => (vertices > WIDE_PAST ? 20 : 12);
const NONE = "–";
function quantities(facts) {
  const rows = facts.breadthFirst
    ? [["Distance", (r) => r.distance], ["From", (r) => r.from]]
    : [["Discovered", (r) => r.discovered], ["Finished", (r) => r.finished], ["From", (r) => r.from]];
  if (facts.wholeGraph) rows.push(["Tree", (r) => (r.tree === 0 ? -1 : r.tree)]);
  return rows;
}

// The step's table: its answers, or blanks where they go.
function stepTable(facts, answered, parent) {
  const rows = quantities(facts);
  const width = tableWidth(facts.table.length);
  for (let first = 0; first < facts.table.length; first += width) {
    const shown = facts.table.slice(first, first + width);
    const table = made("table", "ws-table", "", parent);
    const head = made("tr", "", "", made("thead", "", "", table));
    made("th", "", "Vertex", head).scope = "row";
    shown.forEach((_, i) => { made("th", "", String(first + i), head).scope = "col"; });
    const body = made("tbody", "", "", table);
    for (const [name, value] of rows) {
      const row = made("tr", "", "", body);
      made("th", "", name, row).scope = "row";
      for (const vertex of shown) {
        const v = value(vertex);
        made("td", answered ? "" : "ws-blank", answered ? (v === -1 ? NONE : String(v)) : "", row);
      }
    }
  }
}

// The stack or the queue at the step: its vertices, or a box for each
// vertex it could hold (past BOXES of them, a line to write on).
const BOXES = 12;
function stepWaiting(facts, answered, waiting, vertices, parent) {
  const line = made("div", "ws-waiting", "", parent);
  made("span", "ws-label", `${waiting}:`, line);
  const list = made("ol", "", "", line);
  if (answered) {
    for (const v of facts.waiting) made("li", "", String(v), list);
    if (facts.waiting.length === 0) made("li", "ws-empty", "(empty)", list);
  } else if (vertices > BOXES) {
    made("li", "ws-blank ws-writing", "", list);
  } else {
    for (let i = 0; i < vertices; ++i) made("li", "ws-blank", "", list);
  }
}

// The edges the step examines, each with its kind or a blank for it.
function stepKinds(facts, answered, parent) {
  const line = made("p", "ws-kinds", "", parent);
  made("span", "ws-label", facts.examined.length === 1 ? "Edge examined:" : "Edges examined:", line);
  if (facts.examined.length === 0) line.append(" none");
  for (const { edge: [a, b], kind } of facts.examined) {
    const item = made("span", "ws-edge", `${a} → ${b} `, line);
    made("span", answered ? "ws-kind" : "ws-blank", answered ? kind : "", item);
  }
}

// One step of a worksheet, blank or answered; its drawing plain on the
// blank, marked as the player shows it on the key.
function worksheetStep(facts, answered, styles, waiting) {
  const step = made("section", "ws-step");
  made("h3", "", stepHeading(facts), step);
  // The trace line tells the step's answers: the key's alone.
  if (answered) made("p", "ws-line", facts.line, step);
  const body = made("div", "ws-body", "", step);
  const drawing = made("div", "ws-drawing", "", body);
  if (!facts.svg) drawing.textContent = "The graph is not drawn here.";
  else drawing.appendChild(answered ? drawingCopy(facts.svg, styles, { paper: true }) : plainDrawing(facts.svg));
  const answers = made("div", "ws-answers", "", body);
  stepWaiting(facts, answered, waiting, facts.table.length, answers);
  stepTable(facts, answered, answers);
  stepKinds(facts, answered, answers);
  if (answered) made("p", "ws-words", facts.words, answers);
  return step;
}

// Each vertex's list, as the search walks it.
function listsPart(lists, parent) {
  const part = made("section", "ws-lists", "", parent);
  made("h3", "", "Each vertex's list, in the order the search walks it", part);
  const list = made("ol", "", "", part);
  lists.forEach((heads, v) => made("li", "", `${v}: ${heads.length ? heads.join(", ") : "(empty)"}`, list));
}

// The pages of one copy: blocks (each step's section) shared out in pages;
// marks: the legend's, the player's on the key (the blank draws the graph
// plain, and names only what that shows).
function worksheetPages({ blocks, answered, title, lists, marks, sizes }) {
  const pages = [];
  const legend = answered ? marks : plainMarks();
  let next = 0;
  sizes.forEach((size, i) => {
    const page = made("article", `worksheet-page ${answered ? "ws-key" : "ws-blank-copy"}`);
    if (lists.length > WIDE_PAST) page.classList.add("ws-wide");
    if (lists.length > FLOW_PAST) page.classList.add("ws-flow");
    const header = made("header", "", "", page);
    made("h2", "", `${answered ? "Answer key" : "Worksheet"}: ${title}`, header);
    made("p", "ws-page", `Page ${i + 1} of ${sizes.length}${answered ? "" : ". Name: ____________________"}`, header);
    listsPart(lists, page);
    const steps = made("div", "ws-steps", "", page);
    for (const block of blocks.slice(next, next + size)) steps.appendChild(block);
    next += size;
    page.appendChild(legendList(legend, "ws-legend"));
    pages.push(page);
  });
  return pages;
}

// Each form "As" offers: the copies of a worksheet it prints, blank
// (false) or answered (true); none, a page a step. The status names it in
// its option's words.
const COPIES = { steps: [], worksheet: [false, true], blank: [false], key: [true] };

// steps: the lesson's steps (lesson_steps.js); waiting: the stack's or
// queue's view; legend: the legend's list; $: the page's elements by id.
export function handouts({ steps, waiting, legend, $ }) {
  function removeView() {
    const view = $("handouts");
    if (view) view.remove();
    document.documentElement.classList.remove("printing-steps");
  }

  // A print of many steps takes seconds to make (a few ms a page on a
  // large graph): past SLICE_MS its pages are made a slice at a time, each
  // in a task of its own, so that the page can show how far it has come:
  // the status says the print opens once they are made, and beside it a
  // bar, the pages made and, from TELLS_AFTER_MS on, about how long is left.
  // A print made within one slice opens at once.
  const SLICE_MS = 100;
  const STEPS_A_TURN = 8;
  const TELLS_AFTER_MS = 500;
  const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));
  let making = false;

  // The print view of the printed steps from to to (counted from 0, as
  // printed() numbers them from first), once made, in form; the count of
  // its pages.
  async function buildView(first, from, to, form) {
    removeView();
    const view = made("section");
    view.id = "handouts";
    view.setAttribute("aria-label", `${steps.printed().kind === "pair" ? "Pairs" : "Steps"} ${from + 1} to ${to + 1}, for print`);
    const styles = new StyleCache();
    const marks = legendMarks(legend, { paper: true });
    const title = waiting.title();
    const copies = COPIES[form];
    const blocks = copies.map(() => []);
    let search = "";
    const take = copies.length === 0
      ? (facts) => view.appendChild(handout(facts, styles, title, marks))
      : (facts) => {
        search = facts.search;
        copies.forEach((answered, c) => blocks[c].push(worksheetStep(facts, answered, styles, title)));
      };
    const count = to - from + 1;
    const started = performance.now();
    let slice = started;
    for (let i = from; i <= to; i += STEPS_A_TURN) {
      if (performance.now() - slice >= SLICE_MS) {
        showProgress(i - from, count, performance.now() - started, copies.length === 0 ? "pages" : "steps");
        await nextTask();
        slice = performance.now();
      }
      steps.each(first + i, first + Math.min(to, i + STEPS_A_TURN - 1), take);
    }
    if (copies.length > 0) {
      const lists = steps.lists();
      const sizes = pagesOf(count, stepsAPage(lists.length));
      const root = steps.root();
      const heading = `the ${search}${root === null ? "" : ` from vertex ${root}`}, steps ${from + 1} to ${to + 1}`;
      copies.forEach((answered, c) => view.append(...worksheetPages({
        blocks: blocks[c], answered, title: heading, lists, marks, sizes })));
    }
    $("handouts-progress").hidden = true;
    document.body.appendChild(view);
    document.documentElement.classList.add("printing-steps");
    return view.children.length;
  }

  // unit: what is made, a page a step ("pages") or a worksheet's steps.
  function showProgress(done, count, elapsed, unit) {
    if ($("handouts-progress").hidden) {
      $("lesson-status").textContent = `Making ${count} ${unit} for print: the print opens once they are made.`;
      $("handouts-bar").max = count;
      $("handouts-progress").hidden = false;
    }
    $("handouts-bar").value = done;
    let left = "";
    if (elapsed >= TELLS_AFTER_MS && done > 0) {
      const seconds = Math.max(1, Math.round((elapsed * (count - done)) / done / 1000));
      left = `, about ${seconds} ${seconds === 1 ? "second" : "seconds"} left`;
    }
    $("handouts-words").textContent = `${done} of ${count} ${unit} made${left}.`;
  }

  // The steps the fields ask for, counted from 0, in order and within the
  // printed ones; an empty field stands for the first step, or the last.
  // The fields show what is printed.
  function stepsAsked(count) {
    // A number field's value is a number as HTML writes one ("1e3"
    // included); a step is a whole one.
    const read = (field, otherwise) => {
      const n = field.value.trim() === "" ? NaN : Math.trunc(Number(field.value));
      return Number.isFinite(n) ? Math.max(1, Math.min(count, n)) : otherwise;
    };
    const [first, last] = [read($("handouts-from"), 1), read($("handouts-to"), count)];
    const [from, to] = first <= last ? [first, last] : [last, first];
    $("handouts-from").value = String(from);
    $("handouts-to").value = String(to);
    return [from - 1, to - 1];
  }

  // The search's steps, numbered on their own (the pairs', without a
  // search; a worksheet needs a search). One print at a time: Print steps
  // pressed while the pages are made waits for them.
  async function printSteps() {
    const { first, count, kind } = steps.printed();
    if (count === 0 || making) return;
    const form = $("handouts-form").value;
    if (kind === "pair" && form !== "steps") {
      $("lesson-status").textContent = "A worksheet is made of the search's steps, and this session has no search.";
      return;
    }
    for (const field of [$("handouts-from"), $("handouts-to")]) field.max = String(count);
    const [from, to] = stepsAsked(count);
    making = true;
    let pages = 0;
    try {
      pages = await buildView(first, from, to, form);
    } finally {
      making = false;
    }
    const what = kind === "pair" ? "Pairs" : "Steps";
    const as = form === "steps" ? "" : ` as ${$("handouts-form").selectedOptions[0].textContent}`;
    $("lesson-status").textContent = `${what} ${from + 1} to ${to + 1} sent to print${as}: ${pages} ${pages === 1 ? "page" : "pages"}.`;
    window.print();
  }

  $("handouts-print").addEventListener("click", printSteps);
  window.addEventListener("afterprint", removeView);
}
