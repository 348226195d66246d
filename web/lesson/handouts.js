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

  // The print view of the printed steps from to to (counted from 0, as
  // printed() numbers them from first).
  function buildView(first, from, to) {
    removeView();
    const view = made("section");
    view.id = "handouts";
    view.setAttribute("aria-label", `${steps.printed().kind === "pair" ? "Pairs" : "Steps"} ${from + 1} to ${to + 1}, for print`);
    const styles = new StyleCache();
    const marks = legendMarks(legend);
    const title = waiting.title();
    steps.each(first + from, first + to, (facts) => view.appendChild(handout(facts, styles, title, marks)));
    document.body.appendChild(view);
    document.documentElement.classList.add("printing-steps");
    return view;
  }

  // The steps the fields ask for, counted from 0, in order and within the
  // printed ones; an empty field stands for the first step, or the last.
  // The fields show what is printed.
  function stepsAsked(count) {
    const read = (field, otherwise) => {
      const n = Number.parseInt(field.value, 10);
      return Number.isFinite(n) ? Math.max(1, Math.min(count, n)) : otherwise;
    };
    const [first, last] = [read($("handouts-from"), 1), read($("handouts-to"), count)];
    const [from, to] = first <= last ? [first, last] : [last, first];
    $("handouts-from").value = String(from);
    $("handouts-to").value = String(to);
    return [from - 1, to - 1];
  }

  // The search's steps, numbered on their own (the pairs', without a
  // search).
  function printSteps() {
    const { first, count, kind } = steps.printed();
    if (count === 0) return;
    for (const field of [$("handouts-from"), $("handouts-to")]) field.max = String(count);
    const [from, to] = stepsAsked(count);
    buildView(first, from, to);
    const pages = to - from + 1;
    const what = kind === "pair" ? "Pairs" : "Steps";
    $("lesson-status").textContent = `${what} ${from + 1} to ${to + 1} sent to print: ${pages} ${pages === 1 ? "page" : "pages"}.`;
    window.print();
  }

  $("handouts-print").addEventListener("click", printSteps);
  window.addEventListener("afterprint", removeView);
}
