// How long the page's worker takes to lay out a graph with Graphviz:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/web_draw_bench.cjs SITE VARNEL_DOT [ROUNDS]
//
// For random graphs of V vertices and E distinct edges, searched from vertex
// 0, VARNEL_DOT writes the document the page draws after the search; the
// page's own draw_worker.js lays it out in headless Chromium, and the median
// of ROUNDS (3 by default) is taken, milliseconds from the message to its
// answer; layouts vary with the graph, so each size is drawn for five
// graphs, and the slowest and the median of them are printed. The first drawing, which also loads Graphviz, is timed apart.
//
// Then a session typed pair by pair (VARNEL_DRAW_TYPED, 200 vertices and 200
// distinct pairs by default): the document after each pair is drawn in turn,
// each drawing awaited and handed the places of the one before as the
// page's drawing client hands them (those of the vertices with an edge, held,
// and every vertex's), and the median and slowest drawing are printed, with
// how many of them moved no vertex, and how many a vertex that had an edge.
"use strict";

const { spawnSync } = require("child_process");
const { serve, launch } = require("../tests/web/PageServer.cjs");
const { distinctPairs } = require("../tests/web/DistinctPairs.cjs");

const [site, varnelDot, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const sizes = process.env.VARNEL_DRAW_SIZES
  ? JSON.parse(process.env.VARNEL_DRAW_SIZES)
  : [[30, 60], [50, 100], [50, 150], [50, 200], [75, 150], [75, 200], [100, 100], [100, 150],
     [100, 200], [100, 250], [101, 200], [150, 150], [200, 200]];
const graphsPerSize = 5;
const typed = process.env.VARNEL_DRAW_TYPED ? JSON.parse(process.env.VARNEL_DRAW_TYPED) : [200, 200];

// The same graphs on every run.
function randomSession(vertices, edges, seed) {
  return `${vertices}\n${distinctPairs(vertices, edges, seed).join("\n")}\n-1 -1\n0\n`;
}

function dotOf(session) {
  const run = spawnSync(varnelDot, [], { input: session, maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error("varnel-dot failed: " + run.stderr);
  return String(run.stdout);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await page.evaluate(() => {
      const worker = new Worker("drawing/draw_worker.js");
      let number = 0;
      window.timeDrawing = (dot) => new Promise((resolve, reject) => {
        const start = performance.now();
        worker.onmessage = (event) => event.data.error ? reject(new Error(event.data.error))
                                                       : resolve(performance.now() - start);
        worker.postMessage({ number: ++number, dot });
      });
      // One drawing of a typed session, with the places the client would
      // hand it; resolves to its time and whether any vertex moved.
      let held = {}, drawn = {};
      window.startTyping = () => { held = {}; drawn = {}; };
      window.timeTypedDrawing = (dot) => new Promise((resolve, reject) => {
        const start = performance.now();
        worker.onmessage = (event) => {
          if (event.data.error) return reject(new Error(event.data.error));
          const time = performance.now() - start;
          const { places, linked } = event.data;
          // Graphviz may shift a whole drawing: a vertex moved when its
          // shift differs from the others'.
          const movedOf = (before) => {
            const shifts = Object.entries(before).filter(([name]) => places[name] !== undefined)
              .map(([name, [x, y]]) => [places[name][0] - x, places[name][1] - y]);
            return shifts.some(([dx, dy]) => Math.hypot(dx - shifts[0][0], dy - shifts[0][1]) > 0.5);
          };
          const [moved, heldMoved] = [movedOf(drawn), movedOf(held)];
          drawn = places;
          for (const name of linked) held[name] = places[name];
          resolve({ time, moved, heldMoved });
        };
        worker.postMessage({ number: ++number, dot, places: held, drawn });
      });
    });
    const first = await page.evaluate((dot) => window.timeDrawing(dot), dotOf("3\n0 1\n1 2\n-1 -1\n1\n"));
    console.log(`first drawing, Graphviz loaded with it: ${first.toFixed(0)} ms`);
    for (const [vertices, edges] of sizes) {
      const perGraph = [];
      for (let graph = 0; graph < graphsPerSize; ++graph) {
        const dot = dotOf(randomSession(vertices, edges, vertices * 7919 + edges * 31 + graph));
        const times = [];
        for (let i = 0; i < rounds; ++i) times.push(await page.evaluate((d) => window.timeDrawing(d), dot));
        perGraph.push(median(times));
      }
      console.log(`${String(vertices).padStart(4)} vertices ${String(edges).padStart(5)} edges: ` +
                  `slowest ${Math.max(...perGraph).toFixed(0).padStart(6)} ms, ` +
                  `median ${median(perGraph).toFixed(0).padStart(6)} ms`);
    }
    const [vertices, edges] = typed;
    const pairs = distinctPairs(vertices, edges, 4099);
    const documents = pairs.map((_, k) => dotOf(`${vertices}\n${pairs.slice(0, k + 1).join("\n")}\n-1 -1\n0\n`));
    await page.evaluate(() => window.startTyping());
    // The drawing before the first pair: every vertex, no edge.
    await page.evaluate((d) => window.timeTypedDrawing(d), dotOf(`${vertices}\n-1 -1\n0\n`));
    const times = [];
    let still = 0, heldMoves = 0;
    for (const dot of documents) {
      const { time, moved, heldMoved } = await page.evaluate((d) => window.timeTypedDrawing(d), dot);
      times.push(time);
      if (!moved) ++still;
      if (heldMoved) ++heldMoves;
    }
    console.log(`typed pair by pair, ${vertices} vertices, ${edges} pairs: median ${median(times).toFixed(0)} ms, ` +
                `slowest ${Math.max(...times).toFixed(0)} ms; ${still} of ${times.length} drawings moved no vertex, ` +
                `${heldMoves} moved a vertex that had an edge`);
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
