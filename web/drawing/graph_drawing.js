// The player's drawing of the graph: Graphviz lays it out once, for the
// whole graph, so that no vertex moves from one step to the next, by the
// engine of the page's drawing and with its vertices where that drawing
// left them (drawing_client.js); an SVG group per vertex and per edge,
// whose classes each step sets.

const SVG = "http://www.w3.org/2000/svg";
// Graphviz lays labels out at this size, in points.
export const LABEL_POINTS = 14;

export function dotOf(vertices, edges) {
  const lines = ["digraph {", `node [shape=circle fixedsize=true width=0.5 fontsize=${LABEL_POINTS}];`];
  for (let v = 0; v < vertices; ++v) lines.push(`${v};`);
  for (const [a, b] of edges) lines.push(`${a} -> ${b};`);
  lines.push("}");
  return lines.join("\n");
}

function element(name, attributes, parent) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  if (parent) parent.appendChild(made);
  return made;
}

// The SVG of a Graphviz JSON layout: { svg, nodes (by vertex), edgeShapes
// (by "a b") }. Graphviz's y axis points up.
export function drawingOf(layout) {
  const [, , width, height] = layout.bb.split(",").map(Number);
  // Room for the rings around a vertex at the edge.
  const margin = 10;
  const svg = element("svg", { viewBox: `${-margin} ${-margin} ${width + 2 * margin} ${height + 2 * margin}`,
                               role: "img" });
  svg.dataset.width = String(width + 2 * margin);
  svg.dataset.height = String(height + 2 * margin);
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
