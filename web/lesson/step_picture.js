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

// A style written on a shape ("name:value;..."), some of its values changed.
function restyled(style, changes) {
  const kept = style.split(";").filter((pair) => !(pair.split(":")[0] in changes));
  return [...kept, ...Object.entries(changes).map(([name, value]) => `${name}:${value}`)].join(";");
}

// Paper's look for a vertex done: a white disc in a double rim, where the
// screen has a black disc; ink in print goes to lines and words.
const DONE_RIM = { fill: "#fff", stroke: "#1a1a1a", "stroke-width": "2.5" };
function outlineDone(copy) {
  for (const group of copy.querySelectorAll("g.v.done")) {
    const disc = group.querySelector("circle:not(.ring)");
    disc.setAttribute("style", restyled(disc.getAttribute("style"), DONE_RIM));
    const inner = disc.cloneNode(false);
    inner.setAttribute("r", String(Number(disc.getAttribute("r")) - 3.5));
    inner.setAttribute("class", "rim");
    inner.setAttribute("style", restyled(disc.getAttribute("style"), { fill: "none", "stroke-width": "1.2" }));
    disc.after(inner);
    const label = group.querySelector("text");
    if (label) label.setAttribute("style", restyled(label.getAttribute("style"), { fill: "#000" }));
  }
}

// The legend's swatch of a vertex done, as paper shows it.
function outlinedSwatch(swatch) {
  const made = swatch.cloneNode(true);
  const disc = made.querySelector("circle");
  for (const [name, value] of Object.entries(DONE_RIM)) disc.setAttribute(name, value);
  const inner = disc.cloneNode(false);
  inner.setAttribute("r", String(Number(disc.getAttribute("r")) - 2.5));
  inner.setAttribute("fill", "none");
  inner.setAttribute("stroke-width", "1");
  disc.after(inner);
  return made;
}

// A copy of the player's drawing as it stands, each shape's style written
// on it, its groups hidden at the step (the edges not yet entered) left out;
// for paper, the vertices done in outline.
export function drawingCopy(svg, styles = new StyleCache(), { paper = false } = {}) {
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
  if (paper) outlineDone(copy);
  return sized(svg, copy);
}

// The copy of a drawing, made a picture of its own size.
function sized(svg, copy) {
  for (const name of ["role", "aria-label", "tabindex"]) copy.removeAttribute(name);
  copy.setAttribute("width", svg.dataset.width);
  copy.setAttribute("height", svg.dataset.height);
  copy.setAttribute("style", `display:block;font-family:${FONT}`);
  return copy;
}

// The graph alone, for the learner to mark: every vertex and edge drawn
// plain in black, whatever the step, no ring.
const PLAIN = {
  circle: "fill:#fff;stroke:#1a1a1a;stroke-width:1.5",
  text: "fill:#000;font-family:sans-serif;font-size:14px;font-weight:normal",
  path: "fill:none;stroke:#1a1a1a;stroke-width:1.2",
  polygon: "fill:#1a1a1a;stroke:#1a1a1a;stroke-width:1",
};
export function plainDrawing(svg) {
  const copy = svg.cloneNode(true);
  for (const ring of copy.querySelectorAll("circle.ring")) ring.remove();
  for (const group of copy.querySelectorAll("g.v, g.e")) {
    group.setAttribute("class", group.classList.contains("v") ? "v" : "e");
    for (const shape of group.children) shape.setAttribute("style", PLAIN[shape.localName] || "");
  }
  return sized(svg, copy);
}

// The legend of the graph drawn plain: all its marks are a vertex and an
// edge, in the same strokes.
export function plainMarks() {
  const swatch = (width, height) => element("svg", { width, height, "aria-hidden": "true" });
  const vertex = swatch(20, 20);
  element("circle", { cx: 10, cy: 10, r: 8, style: PLAIN.circle }, vertex);
  const edge = swatch(28, 12);
  element("path", { d: "M1 6H21", style: PLAIN.path }, edge);
  element("polygon", { points: "20,2 27,6 20,10", style: PLAIN.polygon }, edge);
  return [{ swatch: vertex, words: "a vertex, its id inside" },
          { swatch: edge, words: "an edge, its arrow at the vertex it leads to" }];
}

// How wide text stands at font px, as a canvas measures it; style: a
// font's weight and family, as CSS writes them.
let measuring = null;
function textWidth(text, px, style = FONT) {
  measuring = measuring || document.createElement("canvas").getContext("2d");
  measuring.font = style.includes(" ") ? style.replace(/ ([^ ]+)$/, ` ${px}px $1`) : `${px}px ${style}`;
  return measuring.measureText(text).width;
}

// The lines words take at font px across width, greedily.
function wrapped(words, px, width, style = FONT) {
  const lines = [];
  let line = "";
  for (const word of words.split(" ")) {
    const longer = line ? `${line} ${word}` : word;
    if (line && textWidth(longer, px, style) > width) {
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
// For paper, the vertices done in outline, as the drawings are.
export function legendMarks(list, { paper = false } = {}) {
  return Array.from(list.querySelectorAll("li"))
    .filter((item) => !item.hidden)
    .map((item) => {
      const swatch = item.querySelector("svg");
      return { swatch: paper && item.dataset.mark === "done" ? outlinedSwatch(swatch) : swatch,
               words: item.textContent.replace(/\s+/g, " ").trim() };
    });
}

// A swatch of the legend scale times its size, for paper read at arm's length.
export function largerSwatch(swatch, scale) {
  const made = swatch.cloneNode(true);
  const [across, tall] = ["width", "height"].map((name) => Number(swatch.getAttribute(name)));
  made.setAttribute("viewBox", `0 0 ${across} ${tall}`);
  made.setAttribute("width", String(across * scale));
  made.setAttribute("height", String(tall * scale));
  return made;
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

// The picture of a step in a slide's shape, 16:9: the drawing on the left,
// as large as the slide's height leaves room for; the heading, trace line,
// words, stack or queue and legend in a column on the right, in type that
// reads from the back of a room (smaller only when the column would
// overflow the slide).
export const SLIDE = { width: 1600, height: 900, margin: 40, drawingShare: 0.6 };

export function slidePicture(facts, marks, waiting) {
  const { width, height, margin } = SLIDE;
  const picture = element("svg", { width, height, viewBox: `0 0 ${width} ${height}`, "font-family": FONT });
  element("title", {}, picture).textContent = `Varnel: ${stepHeading(facts)}`;
  element("desc", {}, picture).textContent = facts.words;
  element("rect", { width, height, fill: "#fff" }, picture);
  const left = Math.round(width * SLIDE.drawingShare);
  const column = { x: left + margin / 2, width: width - left - margin / 2 - margin };
  const room = height - 2 * margin;
  if (facts.svg) {
    // Scaled to its box, its shape kept and centred (the viewBox's meet).
    const drawing = drawingCopy(facts.svg);
    for (const [name, value] of Object.entries({ x: margin, y: margin, width: left - margin, height: room,
                                                class: "drawing" })) drawing.setAttribute(name, value);
    picture.appendChild(drawing);
  } else {
    element("text", { x: margin, y: height / 2, "font-size": 28, fill: "#000" }, picture)
      .textContent = "The graph is not drawn here.";
  }
  // The column at scale 1, else shrunk to fit the slide's height.
  let text = slideColumn(facts, marks, waiting, column, 1);
  const tall = text.bottom - margin;
  if (tall > room) text = slideColumn(facts, marks, waiting, column, room / tall);
  picture.appendChild(text.group);
  return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(picture)}\n`;
}

// The slide's column at scale: its group, and where its last line ends.
function slideColumn(facts, marks, waiting, { x, width }, scale) {
  const group = element("g", { class: "column", fill: "#000" });
  let y = SLIDE.margin;
  const line = (content, px, attributes = {}) => {
    y += px * 1.3;
    const made = element("text", { x, y: y - px * 0.3, "font-size": px.toFixed(1), ...attributes }, group);
    made.textContent = content;
    return made;
  };
  const px = (size) => size * scale;
  for (const part of wrapped(stepHeading(facts), px(30), width, `bold ${FONT}`)) {
    line(part, px(30), { "font-weight": "bold" });
  }
  if (facts.line !== null) {
    // The trace line whole, its spaces kept: smaller type if it is long.
    const size = Math.min(px(22), (px(22) * width) / textWidth(facts.line, px(22), "monospace"));
    line(facts.line, size, { "font-family": "monospace", class: "trace-line" })
      .setAttributeNS("http://www.w3.org/XML/1998/namespace", "xml:space", "preserve");
  }
  y += px(8);
  for (const part of wrapped(facts.words, px(26), width)) line(part, px(26), { class: "words" });
  if (facts.waiting !== null) {
    y += px(8);
    const said = `${waiting}: ${facts.waiting.length ? facts.waiting.join(" ") : "(empty)"}`;
    for (const part of wrapped(said, px(26), width)) line(part, px(26), { class: "waiting" });
  }
  y += px(16);
  // The legend, a mark a line, its swatch twice its size on screen.
  const legend = element("g", { class: "legend", "font-size": px(20).toFixed(1) }, group);
  for (const { swatch, words } of marks) {
    const mark = largerSwatch(swatch, 2 * scale);
    mark.removeAttribute("aria-hidden");
    const across = Number(mark.getAttribute("width")), tall = Number(mark.getAttribute("height"));
    const parts = wrapped(words, px(20), width - px(64));
    // A row as tall as its swatch, a line of words at the least.
    const row = Math.max(px(28), tall + px(4));
    mark.setAttribute("x", x);
    mark.setAttribute("y", y + (row - tall) / 2);
    legend.appendChild(mark);
    parts.forEach((part, i) => {
      y += i === 0 ? row : px(28);
      element("text", { x: x + Math.max(across, px(56)) + px(8), y: y - (i === 0 ? (row - px(20)) / 2 + px(4) : px(8)) },
              legend).textContent = part;
    });
  }
  return { group, bottom: y };
}

// The player's "Save step as SVG" link: the picture of the step shown,
// made when the link is followed, or its menu opened to save it. steps:
// the lesson's steps (lesson_steps.js); waiting: the stack's or queue's
// view; legend: the legend's list; $: the page's elements by id.
export function saveStepLink({ steps, waiting, legend, $ }) {
  savingLink($("player-save-step"), "", stepPicture, { steps, waiting, legend, $ });
  savingLink($("player-save-slide"), "-slide", slidePicture, { steps, waiting, legend, $ });
}

// A link that saves the step shown as the picture draw makes, its file
// named with suffix; its status says so.
function savingLink(link, suffix, draw, { steps, waiting, legend, $ }) {
  const said = $("lesson-status");
  let made = null;
  // The step's picture behind the link: the step's label and file, or null.
  const makePicture = () => {
    if (steps.count() === 0) return null;
    const at = steps.at();
    let picture = "", shown = null;
    steps.each(at, at, (facts) => {
      picture = draw(facts, legendMarks(legend), waiting.title());
      shown = { label: facts.label, file: `varnel-${facts.kind === "pair" ? "pair" : "step"}-${facts.number}${suffix}.svg` };
    });
    if (made) URL.revokeObjectURL(made);
    made = URL.createObjectURL(new Blob([picture], { type: "image/svg+xml" }));
    link.href = made;
    link.download = shown.file;
    return shown;
  };
  link.addEventListener("click", () => {
    const shown = makePicture();
    if (shown !== null) {
      said.textContent = `${shown.label} saved as ${suffix ? "a 16:9 slide" : "an SVG picture"}, ${shown.file}.`;
    }
  });
  link.addEventListener("contextmenu", makePicture);
}
