// Measures a step of the page's player on a long search, with a panel
// beside the drawing, for one site or for two side by side:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/player_step_bench.cjs SITE [OTHER_SITE [VERTICES [ROUNDS]]]
//
// The chain 0 -> 1 -> ... -> VERTICES-1 (3,000 by default) searched from 0,
// replayed through a link at 1280 x 800; once the player has opened, the
// Vertices panel (the vertices' table) and then the Trace panel are shown,
// and with each, 300 steps from the search's middle are shown one after
// another, each from a frame's start and timed with the style and layout it
// causes, and again to the end of its frame's rendering. The sites take
// turns, round by round (OTHER_SITE, say, the page before a change, built
// with the same WebAssembly). Medians and 95th percentiles over all the
// rounds' steps (3 rounds by default). Steps are timed once the terminal
// has taken in the session's output (below).
"use strict";

const { serve, launch, replayFragment, endOfSession } = require("../tests/web/PageServer.cjs");

const [site, otherSite, verticesText, roundsText] = process.argv.slice(2);
const vertices = Number(verticesText || 3000), rounds = Number(roundsText || 3);
const STEPS = 300;
const PANELS = (process.env.PANELS || "tables,trace").split(",");

function chainSession(n) {
  const lines = [String(n)];
  for (let v = 0; v + 1 < n; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("-1 -1", "0", String(n - 1));
  return Buffer.from(lines.join("\n") + "\n");
}

const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * q))];

async function measure(browser, url, input) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url + replayFragment(input));
  await endOfSession(page, 1800000);
  await page.waitForFunction(() => performance.getEntriesByName("varnel-player-ready").length > 0,
                             { timeout: 1800000, polling: 500 });
  // The terminal takes in what the session wrote (some 94 MB on the chain,
  // each pair's listing) for seconds after the player opens; its screen
  // reader mode comes on once it has. Steps are timed after that, so that
  // its parsing is not counted in theirs (WAIT_FOR_TERMINAL=0 times them
  // at once).
  if (process.env.WAIT_FOR_TERMINAL !== "0") {
    await page.waitForSelector("#terminal .xterm-accessibility", { timeout: 1800000 });
    await page.evaluate(() => new Promise((resolve) => varnelPage.terminal.write("", resolve)));
  }
  const byPanel = {};
  for (const panel of PANELS) {
    await page.click(`.player-panels [data-panel="${panel}"]`);
    byPanel[panel] = await page.evaluate(async (steps) => {
      const count = Player.steps().length, first = Math.floor(count / 2), step = [], frame = [];
      const channel = new MessageChannel();
      const afterRendering = () => new Promise((resolve) => {
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(0);
      });
      Player.show(first - 1);
      for (let i = first; i < first + steps && i < count; ++i) {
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
    }, STEPS);
  }
  await page.close();
  return byPanel;
}

(async () => {
  const input = chainSession(vertices);
  const sites = otherSite ? [site, otherSite] : [site];
  const servers = await Promise.all(sites.map((folder) => serve(folder)));
  const browser = await launch();
  const times = sites.map(() => Object.fromEntries(PANELS.map((panel) => [panel, { step: [], frame: [] }])));
  try {
    for (let round = 0; round < rounds; ++round) {
      for (let s = 0; s < sites.length; ++s) {
        const byPanel = await measure(browser, servers[s].url, input);
        for (const panel of PANELS) {
          times[s][panel].step.push(...byPanel[panel].step);
          times[s][panel].frame.push(...byPanel[panel].frame);
        }
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map((server) => server.close()));
  }
  const ms = (value) => `${value.toFixed(1)} ms`;
  const figures = (values) => `median ${ms(quantile(values, 0.5))}, p95 ${ms(quantile(values, 0.95))}`;
  console.log(`a chain of ${vertices} vertices, ${STEPS} steps from the search's middle, ${rounds} rounds`);
  for (const panel of PANELS) {
    for (let s = 0; s < sites.length; ++s) {
      const t = times[s][panel];
      console.log(`${panel === "tables" ? "vertices' table" : "trace"}, ${sites[s]}: a step with its layout ` +
                  `${figures(t.step)}; to its frame's end ${figures(t.frame)}`);
    }
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
