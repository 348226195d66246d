// The step shown, as a picture to take into a lesson: one SVG file with
// the player's drawing at the step, the step's trace line and words, its
// stack or queue, and the legend's marks. Every style the player's style sheet gives a shape is
// written on the shape itself, so that the file shows the same anywhere: no
// style sheet, no font file, no reference outside it. Text goes in as text,
// never as markup.

const SVG = "http://www.w3.org/2000/svg";
// What player.css sets on the drawing's shapes, and the page's font.
const STYLED = ["display", "fill", "stroke", "stroke-width", "stroke-dasharray", "stroke-linecap",
                "font-family", "font-size", "font-weight"];
const FONT = "sans-serif";
const MARGIN = 16;
const NARROWEST = 560;
const WORDS_PX = 14;
const LINE_PX = 20;

function element(name, attributes = {}, parent = null) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  if (parent) parent.appendChild(made);
  return made;
}

// The styles of an element as shown, by its name and classes and its
// groups': a step's drawing has few distinct ones however large the graph,
// and many steps' drawings share them.
export class StyleCache {
  constructor() { this.styles = new Map(); }

  // key names the element within its groups (keyOf).
  of(shown, key) {
    let style = this.styles.get(key);
    if (!style) {
      const computed = getComputedStyle(shown);
      style = STYLED.map((name) => `${name}:${computed.getPropertyValue(name)}`).join(";");
      this.styles.set(key, style);
    }
    return style;
  }
}

const keyOf = (element, within) => `${within} < ${element.localName}.${element.getAttribute("class") || ""}`;
const isHidden = (style) => /(^|;)display:none(;|$)/.test(style);

// A copy of the player's drawing as it stands, each shape's style written
// on it, its groups hidden at the step (the edges not yet entered) left out.
export function drawingCopy(svg, styles = new StyleCache()) {
  const copy = svg.cloneNode(true);
  // The original and its copy side by side, each group's key made once.
  const walk = (shown, copied, within) => {
    const key = keyOf(shown, within);
    const style = styles.of(shown, key);
    if (isHidden(style)) {
      copied.remove();
      return;
    }
    if (shown.firstElementChild === null) copied.setAttribute("style", style);
    const copiedChildren = Array.from(copied.children);
    Array.from(shown.children).forEach((child, i) => walk(child, copiedChildren[i], key));
  };
  walk(svg, copy, "");
  for (const name of ["role", "aria-label", "tabindex"]) copy.removeAttribute(name);
  copy.setAttribute("width", svg.dataset.width);
  copy.setAttribute("height", svg.dataset.height);
  copy.setAttribute("style", `display:block;font-family:${FONT}`);
  return copy;
}

// How wide text stands at font px, as a canvas measures it.
let measuring = null;
function textWidth(text, px) {
  measuring = measuring || document.createElement("canvas").getContext("2d");
  measuring.font = `${px}px ${FONT}`;
  return measuring.measureText(text).width;
}

// The lines words take at font px across width, greedily.
function wrapped(words, px, width) {
  const lines = [];
  let line = "";
  for (const word of words.split(" ")) {
    const longer = line ? `${line} ${word}` : word;
    if (line && textWidth(longer, px) > width) {
      lines.push(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (line) lines.push(line);
  return lines;
}

// The heading of a step: where it stands, and in what.
export function stepHeading(facts) {
  const what = facts.line === null ? "a pair entered" : `the ${facts.search}`;
  return `${facts.position}, ${what}`;
}

// The legend's marks, as the player shows them (those of the other search
// hidden): each one's swatch and words.
export function legendMarks(list) {
  return Array.from(list.querySelectorAll("li"))
    .filter((item) => !item.hidden)
    .map((item) => ({ swatch: item.querySelector("svg"), words: item.textContent.replace(/\s+/g, " ").trim() }));
}

// The picture of a step (facts from lesson_steps.js) as the text of
// an SVG file; waiting names the stack or the queue.
export function stepPicture(facts, marks, waiting) {
  const drawing = facts.svg ? drawingCopy(facts.svg) : null;
  const drawnWidth = drawing ? Number(drawing.getAttribute("width")) : 0;
  const width = Math.ceil(Math.max(NARROWEST, drawnWidth) + 2 * MARGIN);
  const inner = width - 2 * MARGIN;
  const picture = element("svg", { width, "font-family": FONT });
  element("title", {}, picture).textContent = `Varnel: ${stepHeading(facts)}`;
  element("desc", {}, picture).textContent = facts.words;
  const background = element("rect", { width: "100%", height: "100%", fill: "#fff" }, picture);
  let y = MARGIN;
  const text = (content, attributes) => {
    y += LINE_PX;
    const made = element("text", { x: MARGIN, y: y - 5, fill: "#000", "font-size": WORDS_PX, ...attributes }, picture);
    made.textContent = content;
    return made;
  };
  text(stepHeading(facts), { "font-size": 16, "font-weight": "bold" });
  // The trace line as the program wrote it, its spaces kept.
  if (facts.line !== null) {
    text(facts.line, { "font-family": "monospace", class: "trace-line" })
      .setAttributeNS("http://www.w3.org/XML/1998/namespace", "xml:space", "preserve");
  }
  for (const line of wrapped(facts.words, WORDS_PX, inner)) text(line, { class: "words" });
  y += MARGIN / 2;
  if (drawing) {
    // Scaled to the text block's width (its viewBox keeps its shapes' own
    // coordinates), so that a small graph reads as well as the words.
    const drawnHeight = (Number(drawing.getAttribute("height")) * inner) / drawnWidth;
    drawing.setAttribute("width", inner);
    drawing.setAttribute("height", drawnHeight);
    drawing.setAttribute("x", MARGIN);
    drawing.setAttribute("y", y);
    drawing.setAttribute("class", "drawing");
    picture.appendChild(drawing);
    y += drawnHeight;
  } else {
    text("The graph is not drawn here.", {});
  }
  if (facts.waiting !== null) {
    text(`${waiting}: ${facts.waiting.length ? facts.waiting.join(" ") : "(empty)"}`, { class: "waiting" });
  }
  y += MARGIN / 2;
  // The legend, its marks flowing in rows across the picture.
  const legend = element("g", { class: "legend", "font-size": 12, fill: "#000" }, picture);
  let x = MARGIN;
  y += 4;
  for (const { swatch, words } of marks) {
    const across = Number(swatch.getAttribute("width")), tall = Number(swatch.getAttribute("height"));
    const itemWidth = across + 6 + textWidth(words, 12);
    if (x > MARGIN && x + itemWidth > width - MARGIN) {
      x = MARGIN;
      y += 24;
    }
    const mark = swatch.cloneNode(true);
    mark.removeAttribute("aria-hidden");
    mark.setAttribute("x", x);
    mark.setAttribute("y", y + (20 - tall) / 2);
    legend.appendChild(mark);
    const label = element("text", { x: x + across + 6, y: y + 14 }, legend);
    label.textContent = words;
    x += itemWidth + 18;
  }
  const height = Math.ceil(y + 24 + MARGIN);
  picture.setAttribute("height", height);
  picture.setAttribute("viewBox", `0 0 ${width} ${height}`);
  background.setAttribute("height", height);
  return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(picture)}\n`;
}

// The player's "Save step as SVG" link: the picture of the step shown,
// made when the link is followed, or its menu opened to save it. steps:
// the lesson's steps (lesson_steps.js); waiting: the stack's or queue's
// view; legend: the legend's list; $: the page's elements by id.
export function saveStepLink({ steps, waiting, legend, $ }) {
  const link = $("player-save-step");
  const said = $("lesson-status");
  let made = null;
  // The step's picture behind the link: the step's label and file, or null.
  const makePicture = () => {
    if (steps.count() === 0) return null;
    const at = steps.at();
    let picture = "", shown = null;
    steps.each(at, at, (facts) => {
      picture = stepPicture(facts, legendMarks(legend), waiting.title());
      shown = { label: facts.label, file: `varnel-${facts.kind === "pair" ? "pair" : "step"}-${facts.number}.svg` };
    });
    if (made) URL.revokeObjectURL(made);
    made = URL.createObjectURL(new Blob([picture], { type: "image/svg+xml" }));
    link.href = made;
    link.download = shown.file;
    return shown;
  };
  link.addEventListener("click", () => {
    const shown = makePicture();
    if (shown !== null) said.textContent = `${shown.label} saved as an SVG picture, ${shown.file}.`;
  });
  link.addEventListener("contextmenu", makePicture);
}
