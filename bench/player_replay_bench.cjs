// Measures a long session replayed in the page, to its player, beside
// native varnel:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/player_replay_bench.cjs SITE VARNEL [VERTICES [ROUNDS]]
//
// The chain 0 -> 1 -> ... -> VERTICES-1 (3,000 by default), entered pair by
// pair (each pair's listing makes the transcript grow with the square of
// the count: some 60 MB at 3,000) and searched from 0, replayed through a
// link in headless Chromium: the time from the page's start to its session's
// end and to its player's first step shown, the JS heap then (after a
// collection: transcript, terminal and player together), a step's time
// and a jump's, and where the
// page's time went, by script, from a CPU profile of the first round.
// Beside it, native VARNEL on the same input with its output on /dev/null.
// Medians of ROUNDS runs (3 by default).
"use strict";

const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { serve, launch, replayFragment } = require("../tests/web/PageServer.cjs");

const [site, varnel, verticesText, roundsText] = process.argv.slice(2);
const vertices = Number(verticesText || 3000), rounds = Number(roundsText || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function chainSession(n) {
  const lines = [String(n)];
  for (let v = 0; v + 1 < n; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("-1 -1", "0", String(n - 1));
  return Buffer.from(lines.join("\n") + "\n");
}

function nativeSeconds(input) {
  const file = path.join(fs.mkdtempSync(path.join(require("os").tmpdir(), "varnel-replay-bench-")), "session.in");
  fs.writeFileSync(file, input);
  const start = process.hrtime.bigint();
  const run = spawnSync("sh", ["-c", `"$0" < "$1" > /dev/null`, varnel, file]);
  if (run.status !== 0) throw new Error("native varnel failed");
  return Number(process.hrtime.bigint() - start) / 1e9;
}

// Self time by script (its file's name), from a CDP CPU profile.
function timeByScript(profile) {
  const byNode = new Map(profile.nodes.map((node) => [node.id, node]));
  const spent = new Map();
  profile.samples.forEach((id, i) => {
    const frame = byNode.get(id).callFrame;
    const name = frame.url ? path.basename(frame.url.split("?")[0]) || frame.url : frame.functionName;
    spent.set(name, (spent.get(name) || 0) + (profile.timeDeltas[i] || 0) / 1e6);
  });
  return [...spent.entries()].sort((a, b) => b[1] - a[1]);
}

(async () => {
  const input = chainSession(vertices);
  const native = [];
  for (let round = 0; round < rounds; ++round) native.push(nativeSeconds(input));
  const server = await serve(site);
  const browser = await launch();
  const ended = [], ready = [], heap = [], steps = [], jumps = [];
  let spent = null, transcriptBytes = 0;
  try {
    for (let round = 0; round < rounds; ++round) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1600, height: 1000 });
      const cdp = await page.createCDPSession();
      if (round === 0) {
        await cdp.send("Profiler.enable");
        await cdp.send("Profiler.setSamplingInterval", { interval: 1000 });
        await cdp.send("Profiler.start");
      }
      await page.goto(server.url + replayFragment(input));
      await page.waitForFunction(() => performance.getEntriesByName("varnel-player-ready").length > 0,
                                 { timeout: 1800000, polling: 1000 });
      if (round === 0) spent = timeByScript((await cdp.send("Profiler.stop")).profile);
      const [end, open] = await page.evaluate(() => ["varnel-end", "varnel-player-ready"].map((name) =>
        performance.getEntriesByName(name)[0].startTime / 1000));
      // Steps shown one after another from the search's start, each with the
      // style and layout it causes, and a jump from the last step to the first.
      const [step, jump] = await page.evaluate(() => {
        const count = Player.steps().length, start = count - Math.min(count - 1, 200), times = [];
        for (let i = start; i < count; ++i) {
          const begin = performance.now();
          Player.show(i);
          document.body.getBoundingClientRect();
          times.push(performance.now() - begin);
        }
        const begin = performance.now();
        Player.show(0);
        document.body.getBoundingClientRect();
        return [times.sort((a, b) => a - b)[Math.floor(times.length / 2)], performance.now() - begin];
      });
      steps.push(step);
      jumps.push(jump);
      ended.push(end);
      ready.push(open);
      await cdp.send("HeapProfiler.collectGarbage");
      heap.push((await page.metrics()).JSHeapUsedSize / 1048576);
      transcriptBytes = await page.evaluate(() => window.varnelPage.writtenText().length);
      await page.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const nativeTime = median(native);
  console.log(`a chain of ${vertices} vertices: ${input.length} bytes of input, a transcript of ` +
              `${(transcriptBytes / 1048576).toFixed(1)} MiB`);
  console.log(`native varnel: ${nativeTime.toFixed(2)} s`);
  console.log(`page: the session's end at ${median(ended).toFixed(1)} s (${(median(ended) / nativeTime).toFixed(0)}x ` +
              `native), the player ready at ${median(ready).toFixed(1)} s; JS heap then ${median(heap).toFixed(0)} MiB`);
  console.log(`a step shown: ${median(steps).toFixed(1)} ms (median of the last 200); the last step to the first: ` +
              `${median(jumps).toFixed(1)} ms`);
  const total = spent.reduce((sum, [, seconds]) => sum + seconds, 0);
  console.log("where the page's time went (first round, self time):");
  for (const [name, seconds] of spent.slice(0, 8)) {
    console.log(`  ${name.padEnd(24)} ${seconds.toFixed(1).padStart(6)} s  ${((100 * seconds) / total).toFixed(0)}%`);
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
