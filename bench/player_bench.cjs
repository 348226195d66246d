// Measures the page's player on the largest graph the page draws:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/player_bench.cjs SITE [ROUNDS [VERTICES EDGES]]
//
// A random session of 200 vertices and 200 distinct edges (the most the page
// draws, or VERTICES and EDGES), whose search from root 0 reaches every
// vertex, is replayed through a link; once the player has its layout, every
// step is shown in turn from a frame's start, each timed with the style and
// layout work it causes, and again to the end of its frame's rendering. Also: the time from the session's end to the
// player's drawing (Graphviz's layout in the page's drawing worker, behind
// any drawing of the page's still being made there), and the player's files (its
// view, drawing and models of the steps)
// against the whole site. Medians of ROUNDS runs (3 by default).
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launch, replayFragment, endOfSession } = require("../tests/web/PageServer.cjs");

const [site, roundsText, verticesText, edgesText] = process.argv.slice(2);
const vertices = Number(verticesText || 200), edgeCount = Number(edgesText || 200);
const rounds = Number(roundsText || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function largestSession() {
  let seed = 7;
  const below = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return Math.floor((seed / 2147483648) * n);
  };
  // A random tree from 0 first, so that the search reaches every vertex and
  // has a step for each line of its trace, then random edges; in a random
  // order.
  const edges = new Set();
  for (let v = 1; v < vertices && edges.size < edgeCount; ++v) edges.add(`${below(v)} ${v}`);
  while (edges.size < edgeCount) {
    const a = below(vertices), b = below(vertices);
    if (a !== b) edges.add(`${a} ${b}`);
  }
  const pairs = [...edges];
  for (let i = pairs.length - 1; i > 0; --i) {
    const j = below(i + 1);
    [pairs[i], pairs[j]] = [pairs[j], pairs[i]];
  }
  const lines = [String(vertices), ...pairs, "-1 -1", "0", String(vertices - 1)];
  return Buffer.from(lines.join("\n") + "\n");
}

(async () => {
  const server = await serve(site);
  const browser = await launch();
  const layout = [], stepMedian = [], stepWorst = [], frameMedian = [], frameWorst = [], frameHigh = [];
  let stepCount = 0;
  try {
    for (let round = 0; round < rounds; ++round) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1600, height: 1000 });
      await page.goto(server.url + replayFragment(largestSession()));
      await endOfSession(page, 120000);
      const opened = await page.evaluate(() => performance.now());
      await page.waitForSelector("#player[data-drawn]", { timeout: 600000 });
      layout.push((await page.evaluate(() => performance.now())) - opened);
      const times = await page.evaluate(async () => {
        const count = Player.steps().length, step = [], frame = [];
        const channel = new MessageChannel();
        const afterRendering = () => new Promise((resolve) => {
          channel.port1.onmessage = resolve;
          channel.port2.postMessage(0);
        });
        for (let i = 0; i < count; ++i) {
          await new Promise((resolve) => requestAnimationFrame(resolve));
          const start = performance.now();
          Player.show(i);
          document.body.getBoundingClientRect();
          step.push(performance.now() - start);
          // A message posted in a frame's callback runs once the frame is
          // rendered: its style, layout and paint.
          await afterRendering();
          frame.push(performance.now() - start);
        }
        return { step, frame };
      });
      stepCount = times.step.length;
      stepMedian.push(median(times.step));
      stepWorst.push(Math.max(...times.step));
      frameMedian.push(median(times.frame));
      frameWorst.push(Math.max(...times.frame));
      frameHigh.push([...times.frame].sort((a, b) => a - b)[Math.floor(times.frame.length * 0.95)]);
      await page.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const ms = (value) => `${value.toFixed(1)} ms`;
  console.log(`${vertices} vertices, ${edgeCount} edges: ${stepCount} steps`);
  console.log(`from the end to the player's drawing (its layout, once): ${ms(median(layout))}`);
  console.log(`a step, shown with its style and layout: median ${ms(median(stepMedian))}, ` +
              `worst ${ms(median(stepWorst))}`);
  console.log(`a step to the end of its frame's rendering: median ${ms(median(frameMedian))}, ` +
              `95th percentile ${ms(median(frameHigh))}, worst ${ms(median(frameWorst))}`);
  let total = 0, player = 0;
  const walk = (folder) => {
    for (const name of fs.readdirSync(path.join(site, folder))) {
      const file = path.join(folder, name);
      const stat = fs.statSync(path.join(site, file));
      if (stat.isDirectory()) walk(file);
      if (!stat.isFile()) continue;
      total += stat.size;
      if (folder === "player") player += stat.size;
    }
  };
  walk("");
  console.log(`the player's files: ${(player / 1024).toFixed(1)} KiB of the site's ${(total / 1024).toFixed(1)} KiB`);
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
