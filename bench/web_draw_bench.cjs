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
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
