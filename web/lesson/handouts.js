// The search as handouts: a print view of the player's steps, all of them
// or those From one To another, a page each with the step's drawing (its
// styles written in, as in the step's picture), its trace line and words,
// its stack or queue, and the legend's marks; then the browser's print,
// which saves a PDF too.
// While the view stands, print shows it alone (lesson.css); it goes once
// printing is over, and the player stands as it stood.
import { StyleCache, drawingCopy, legendMarks, stepHeading } from "./step_picture.js";

function made(tag, className, text, parent) {
  const item = document.createElement(tag);
  if (className) item.className = className;
  if (text) item.textContent = text;
  if (parent) parent.appendChild(item);
  return item;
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
    drawing.appendChild(drawingCopy(facts.svg, styles));
  } else {
    drawing.textContent = "The graph is not drawn here.";
  }
  if (facts.waiting !== null) {
    made("h3", "", waiting, page);
    const list = made("ol", "handout-waiting", "", page);
    for (const v of facts.waiting) made("li", "", String(v), list);
    if (facts.waiting.length === 0) made("li", "handout-empty", "(empty)", list);
  }
  const legend = made("ul", "handout-legend", "", page);
  for (const { swatch, words } of marks) {
    const item = made("li", "", "", legend);
    item.append(swatch.cloneNode(true), ` ${words}`);
  }
  return page;
}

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
  // printed() numbers them from first), once made.
  async function buildView(first, from, to) {
    removeView();
    const view = made("section");
    view.id = "handouts";
    view.setAttribute("aria-label", `${steps.printed().kind === "pair" ? "Pairs" : "Steps"} ${from + 1} to ${to + 1}, for print`);
    const styles = new StyleCache();
    const marks = legendMarks(legend);
    const title = waiting.title();
    const pages = to - from + 1;
    const started = performance.now();
    let slice = started;
    for (let i = from; i <= to; i += STEPS_A_TURN) {
      if (performance.now() - slice >= SLICE_MS) {
        showProgress(i - from, pages, performance.now() - started);
        await nextTask();
        slice = performance.now();
      }
      steps.each(first + i, first + Math.min(to, i + STEPS_A_TURN - 1),
                 (facts) => view.appendChild(handout(facts, styles, title, marks)));
    }
    $("handouts-progress").hidden = true;
    document.body.appendChild(view);
    document.documentElement.classList.add("printing-steps");
    return view;
  }

  function showProgress(done, pages, elapsed) {
    if ($("handouts-progress").hidden) {
      $("lesson-status").textContent = `Making ${pages} pages for print: the print opens once they are made.`;
      $("handouts-bar").max = pages;
      $("handouts-progress").hidden = false;
    }
    $("handouts-bar").value = done;
    let left = "";
    if (elapsed >= TELLS_AFTER_MS && done > 0) {
      const seconds = Math.max(1, Math.round((elapsed * (pages - done)) / done / 1000));
      left = `, about ${seconds} ${seconds === 1 ? "second" : "seconds"} left`;
    }
    $("handouts-words").textContent = `${done} of ${pages} pages made${left}.`;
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
  // search). One print at a time: Print steps pressed while the pages are
  // made waits for them.
  async function printSteps() {
    const { first, count, kind } = steps.printed();
    if (count === 0 || making) return;
    for (const field of [$("handouts-from"), $("handouts-to")]) field.max = String(count);
    const [from, to] = stepsAsked(count);
    making = true;
    try {
      await buildView(first, from, to);
    } finally {
      making = false;
    }
    const pages = to - from + 1;
    const what = kind === "pair" ? "Pairs" : "Steps";
    $("lesson-status").textContent = `${what} ${from + 1} to ${to + 1} sent to print: ${pages} ${pages === 1 ? "page" : "pages"}.`;
    window.print();
  }

  $("handouts-print").addEventListener("click", printSteps);
  window.addEventListener("afterprint", removeView);
}
