// Lays out the page's drawings with Graphviz, away from the page's thread:
// each message { number, dot, places, drawn } is answered with { number,
// svg, places, linked } or { number, error }; a message { layout, dot,
// places } asks for Graphviz's JSON layout instead, and is answered with
// { layout, json } or { layout, error }.
//
// Both kinds are laid out by neato, so that a graph has one picture in the
// page's drawing and in the player's, and the vertices named in places
// (vertex name to [x, y] in points, from an earlier layout) keep them. A
// drawing costs what changed: drawn holds every vertex's place in the
// drawing before, and when each vertex of the new graph stood there with
// its edges, or without any, it stays where it stood and only the edges
// are routed (Graphviz's nop engine). A vertex that has its first edge, or
// that the drawing before lacked, is set by its neighbours already placed,
// the rest held; neato lays the graph out only when there is nothing to
// hold, or nowhere to set a new vertex by. The answer's places are every
// vertex's, linked the names of those with an edge.
//
// neato's overlap removal cannot move held vertices, and moving the others
// back with them can put one on another; so each vertex not held is then
// moved, if it must be, to the nearest spot GAP clear of those settled
// before it (the held first), and held vertices thus never overlap either.
"use strict";

importScripts("viz-global.js");
const graphviz = Viz.instance();
// Points between two vertices' outlines: an arrowhead (10) and a length of
// line. neato's sep pads each vertex by half of it.
const GAP = 24;
const OPTIONS = { graphAttributes: { overlap: "false", sep: `+${GAP / 2}` } };

// The document with a position for each vertex placed: for neato in
// inches, "!" holding it still; for nop in points, as layouts give them.
function withPlaces(dot, places, forNeato) {
  const [unit, hold] = forNeato ? [72, "!"] : [1, ""];
  const lines = [];
  for (const [name, [x, y]] of places) lines.push(`"${name}" [pos="${x / unit},${y / unit}${hold}"];`);
  const end = dot.lastIndexOf("}");
  return `${dot.slice(0, end)}${lines.join("\n")}\n}\n`;
}

const positionOf = (object) => object.pos.split(",").map(Number);
// The layout's vertices: its objects but the subgraphs, such as the one
// that "0 -> {1 3}" makes.
const verticesOf = (layout) => (layout.objects || []).filter((object) => object.nodes === undefined);

// A vertex's radius in points: half its layout's larger side.
const radiusOf = (object) => (Math.max(Number(object.width), Number(object.height)) * 72) / 2;

// The circles settled, in a grid of cells as wide as the farthest two can
// be and still touch, so that a spot is checked against its neighbours'.
class Settled {
  constructor(largestRadius) {
    this.cell = 2 * largestRadius + GAP;
    this.cells = new Map();
  }

  // A cell's key: a number, which a Map finds faster than a string.
  static key(i, j) { return i * 1048576 + j; }

  add([x, y], r) {
    const key = Settled.key(Math.floor(x / this.cell), Math.floor(y / this.cell));
    if (!this.cells.has(key)) this.cells.set(key, []);
    this.cells.get(key).push([x, y, r]);
  }

  // Whether a circle of radius r at [x, y] stands GAP clear of them all.
  clear([x, y], r) {
    const [i, j] = [Math.floor(x / this.cell), Math.floor(y / this.cell)];
    for (let di = -1; di <= 1; ++di) {
      for (let dj = -1; dj <= 1; ++dj) {
        for (const [sx, sy, sr] of this.cells.get(Settled.key(i + di, j + dj)) || []) {
          const least = r + sr + GAP;
          if ((x - sx) * (x - sx) + (y - sy) * (y - sy) < least * least) return false;
        }
      }
    }
    return true;
  }

  // The nearest spot to [x, y] clear for a circle of radius r: [x, y]
  // itself, or the first clear one on rings around it a few points apart,
  // each ring walked from the angle start.
  nearestClear([x, y], r, start = 0) {
    if (this.clear([x, y], r)) return [x, y];
    const step = 6;
    for (let ring = 1; ; ++ring) {
      // Spots about a step apart along the ring.
      const spots = Math.ceil(2 * Math.PI * ring);
      for (let k = 0; k < spots; ++k) {
        const angle = start + (2 * Math.PI * k) / spots;
        const spot = [x + ring * step * Math.cos(angle), y + ring * step * Math.sin(angle)];
        if (this.clear(spot, r)) return spot;
      }
    }
  }
}

// neato moves a layout with vertices held as a whole: the others are moved
// back by the same amount, and the held ones keep their places exactly;
// then the others are set clear of one another and of the held.
function placedAround(viz, dot, places) {
  const first = JSON.parse(viz.renderString(withPlaces(dot, places, true), { ...OPTIONS, engine: "neato", format: "json" }));
  let dx = 0, dy = 0, held = 0;
  for (const object of verticesOf(first)) {
    const old = places.get(object.name);
    if (old === undefined) continue;
    const [x, y] = positionOf(object);
    dx += x - old[0];
    dy += y - old[1];
    ++held;
  }
  if (held > 0) [dx, dy] = [dx / held, dy / held];
  const vertices = verticesOf(first), all = new Map();
  const settled = new Settled(Math.max(...vertices.map(radiusOf)));
  for (const object of vertices) {
    if (places.has(object.name)) settled.add(places.get(object.name), radiusOf(object));
  }
  for (const object of vertices) {
    if (places.has(object.name)) {
      all.set(object.name, places.get(object.name));
      continue;
    }
    const [x, y] = positionOf(object);
    const spot = settled.nearestClear([x - dx, y - dy], radiusOf(object));
    settled.add(spot, radiusOf(object));
    all.set(object.name, spot);
  }
  return all;
}

// The result's output, or the error it failed with.
function outputOf(result) {
  if (result.status !== "success") throw new Error(result.errors.map((e) => e.message).join("; "));
  return result.output;
}

// nop draws the vertices where pos puts them, routing the edges between.
// (Without overlap=false, which would have nop spread them apart.)
const drawnAt = (viz, dot, places, formats) =>
  viz.renderFormats(withPlaces(dot, places, false), formats, { engine: "nop" });

// The graph's vertices, with their sizes, and its edges, laid out by no
// one: nop's JSON of the document as it stands, its edges not routed.
function structureOf(viz, dot) {
  const result = viz.renderFormats(dot, ["json0"], { engine: "nop", graphAttributes: { splines: "false" } });
  return result.status === "success" ? JSON.parse(result.output.json0) : null;
}

// The layout in the formats asked for (json always among them): with no
// vertex held, neato's own (its sep keeps the gap); else, where each vertex
// stood in the drawing before, or a new one can be set by its neighbours,
// nop's drawing of those places; else neato around the vertices held.
function laidOut(viz, dot, held, drawn, formats) {
  const structure = held.size === 0 && drawn.size === 0 ? null : structureOf(viz, dot);
  if (structure !== null) {
    // Only this graph's vertices: places of a graph before it are no one's.
    const known = new Map();
    for (const object of verticesOf(structure)) {
      const place = held.get(object.name) || drawn.get(object.name);
      if (place !== undefined) known.set(object.name, place);
    }
    const places = settledBeside(structure, arrivals(structure, held, known), known);
    if (places !== null) return outputOf(drawnAt(viz, dot, places, formats));
  }
  if (held.size === 0) return outputOf(viz.renderFormats(dot, formats, { ...OPTIONS, engine: "neato" }));
  return outputOf(drawnAt(viz, dot, placedAround(viz, dot, held), formats));
}

// The vertices a drawing must place anew: those with an edge that were not
// held, and those the drawing before did not have.
function arrivals(structure, held, known) {
  const { linked } = placesOf(structure);
  const arriving = new Set(linked.filter((name) => !held.has(name)));
  for (const object of verticesOf(structure)) if (!known.has(object.name)) arriving.add(object.name);
  return [...arriving];
}

// Every vertex's place: each not arriving where it was, each arriving at
// the nearest spot clear of those settled to the middle of its neighbours
// already placed, or, having none, where the drawing before had it.
// Null when an arriving vertex has neither.
function settledBeside(structure, arriving, known) {
  const vertices = verticesOf(structure);
  const radius = new Map(vertices.map((object) => [object.name, radiusOf(object)]));
  const neighbours = new Map(vertices.map((object) => [object.name, []]));
  for (const edge of structure.edges || []) {
    const [tail, head] = [structure.objects[edge.tail].name, structure.objects[edge.head].name];
    neighbours.get(tail).push(head);
    neighbours.get(head).push(tail);
  }
  const moving = new Set(arriving);
  const places = new Map();
  const settled = new Settled(Math.max(...radius.values()));
  for (const object of vertices) {
    if (moving.has(object.name)) continue;
    places.set(object.name, known.get(object.name));
    settled.add(known.get(object.name), radius.get(object.name));
  }
  // Each arriving vertex looks for room from an angle of its own, a golden
  // angle on from the last one's: set beside a neighbour, it lands neither
  // level with it nor where the one before did.
  const goldenAngle = Math.PI * (3 - Math.sqrt(5));
  for (const [k, name] of arriving.entries()) {
    const beside = neighbours.get(name).filter((other) => places.has(other));
    let spot = known.get(name);
    if (beside.length > 0) {
      const sum = beside.reduce(([x, y], other) => [x + places.get(other)[0], y + places.get(other)[1]], [0, 0]);
      spot = [sum[0] / beside.length, sum[1] / beside.length];
    }
    if (spot === undefined) return null;
    spot = settled.nearestClear(spot, radius.get(name), 1 + k * goldenAngle);
    settled.add(spot, radius.get(name));
    places.set(name, spot);
  }
  return places;
}

function placesOf(layout) {
  const places = {}, linked = new Set();
  for (const object of verticesOf(layout)) places[object.name] = positionOf(object);
  for (const edge of layout.edges || []) {
    linked.add(layout.objects[edge.tail].name);
    linked.add(layout.objects[edge.head].name);
  }
  return { places, linked: [...linked] };
}

onmessage = async (event) => {
  const { number, layout, dot } = event.data;
  const places = new Map(Object.entries(event.data.places || {}));
  // A layout for the player holds every vertex where the drawing has it.
  const drawn = layout === undefined ? new Map(Object.entries(event.data.drawn || {})) : places;
  const viz = await graphviz;
  const reply = layout === undefined ? { number } : { layout };
  try {
    if (layout === undefined) {
      const output = laidOut(viz, dot, places, drawn, ["svg", "json"]);
      Object.assign(reply, { svg: output.svg }, placesOf(JSON.parse(output.json)));
    } else {
      reply.json = JSON.parse(laidOut(viz, dot, places, drawn, ["json"]).json);
    }
  } catch (error) {
    reply.error = String(error.message || error);
  }
  postMessage(reply);
};
