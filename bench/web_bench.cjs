// Measures the page of the web build beside native varnel:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/web_bench.cjs SITE VARNEL [ROUNDS]
//
// The site's size, file by file (the reference manual in api/ apart); the
// time from loading the page to its first prompt, in headless Chromium, as it
// is and on Lighthouse's slow mobile profile (150 ms round trips, 1.6 Mbit/s
// down, 750 kbit/s up, the CPU slowed 4x, applied by Chromium itself, with
// nothing cached, the site served gzip-compressed as static hosts serve
// it); and the time to replay, through a link, the
// session of the session benchmark (500 vertices, 2,000 edges, 20,000
// queries), against native VARNEL on the same input with its output on
// /dev/null. Medians of ROUNDS runs (3 by default), taken in turn.
"use strict";

const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { serve, launch, replayFragment, endOfSession } = require("../tests/web/PageServer.cjs");

const [site, varnel, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function benchmarkSession() {
  const run = spawnSync("python3", ["-c",
    "import random, sys, session_bench; sys.stdout.buffer.write(session_bench.session(random.Random(5)))"],
    { cwd: __dirname, maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error(String(run.stderr));
  return run.stdout;
}

function nativeSeconds(input) {
  const file = path.join(fs.mkdtempSync("/tmp/varnel-web-bench-"), "session.in");
  fs.writeFileSync(file, input);
  const start = process.hrtime.bigint();
  const run = spawnSync("sh", ["-c", `"$0" < "$1" > /dev/null`, varnel, file]);
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  if (run.status !== 0) throw new Error("native varnel failed");
  return seconds;
}

(async () => {
  let total = 0;
  for (const name of fs.readdirSync(site).sort()) {
    if (fs.statSync(path.join(site, name)).isDirectory()) continue;
    const size = fs.statSync(path.join(site, name)).size;
    total += size;
    console.log(`  ${name.padEnd(16)} ${(size / 1024).toFixed(1).padStart(8)} KiB`);
  }
  console.log(`site: ${(total / 1024).toFixed(1)} KiB in all`);

  const input = benchmarkSession();
  const server = await serve(site);
  const compressed = await serve(site, { gzip: true });
  const browser = await launch();
  const firstPrompt = [], slowFirstPrompt = [], replay = [], native = [];
  const firstPromptAfter = async (slow) => {
    const page = await browser.newPage();
    if (slow) {
      const session = await page.createCDPSession();
      await session.send("Network.enable");
      await session.send("Network.setCacheDisabled", { cacheDisabled: true });
      await session.send("Network.emulateNetworkConditions", {
        offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
      await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    }
    await page.goto(slow ? compressed.url : server.url);
    await page.waitForFunction(() => performance.getEntriesByName("varnel-first-output").length > 0,
                               { timeout: 120000 });
    const seconds = await page.evaluate(() =>
      performance.getEntriesByName("varnel-first-output")[0].startTime / 1000);
    await page.close();
    return seconds;
  };
  try {
    for (let i = 0; i < rounds; ++i) {
      firstPrompt.push(await firstPromptAfter(false));
      slowFirstPrompt.push(await firstPromptAfter(true));
      let page;

      page = await browser.newPage();
      await page.goto(server.url + replayFragment(input));
      const { transcript } = await endOfSession(page, 600000);
      replay.push(await page.evaluate(() =>
        performance.getEntriesByName("varnel-end")[0].startTime / 1000));
      await page.close();
      native.push(nativeSeconds(input));
      if (i === 0) console.log(`replayed transcript: ${transcript.length} bytes`);
    }
  } finally {
    await browser.close();
    await server.close();
    await compressed.close();
  }
  console.log(`first prompt after loading: ${median(firstPrompt).toFixed(3)} s, on the slow profile ` +
              `${median(slowFirstPrompt).toFixed(2)} s (medians of ${rounds})`);
  console.log(`replay of the benchmark session: ${median(replay).toFixed(2)} s from loading, ` +
              `native varnel ${median(native).toFixed(3)} s: ` +
              `${(median(replay) / median(native)).toFixed(0)}x`);
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
