// Lighthouse's scores of the page, desktop and mobile, in headless Chromium:
//
//     NODE_PATH=build/web/web/npm/node_modules node bench/web_lighthouse.cjs SITE [ROUNDS]
//
// Performance, accessibility and best practices, each the median of ROUNDS
// runs (3 by default); mobile is Lighthouse's own profile (a slow 4G network
// and a CPU slowed 4x, simulated), desktop its desktop preset. The page is
// served as the README serves it, by web/serve.py (gzip-compressed, with no
// caching headers).
"use strict";

const path = require("path");
const { spawn } = require("child_process");
const readline = require("readline");
const { pathToFileURL } = require("url");
const { launch } = require("../tests/web/PageServer.cjs");

// Starts web/serve.py on a free port: resolves to { url, close } once it
// says where it listens.
function serve(site) {
  const server = spawn("python3", [path.join(__dirname, "..", "web", "serve.py"), site, "--port", "0"],
                       { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.on("exit", (status) => reject(new Error(`web/serve.py ended with status ${status}`)));
    readline.createInterface({ input: server.stdout }).once("line", (line) => resolve({
      url: line.slice(line.lastIndexOf(" at ") + 4),
      close: async () => { server.kill(); },
    }));
  });
}

const [site, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const categories = ["performance", "accessibility", "best-practices"];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  // Lighthouse is an ES module, which NODE_PATH does not find.
  const home = path.dirname(require.resolve("lighthouse/package.json"));
  const load = (file) => import(pathToFileURL(path.join(home, file)).href).then((m) => m.default);
  const lighthouse = await load("core/index.js");
  const desktopConfig = await load("core/config/desktop-config.js");
  const server = await serve(site);
  const browser = await launch(["--remote-debugging-port=0"]);
  const port = Number(new URL(browser.wsEndpoint()).port);
  try {
    for (const [profile, config] of [["desktop", desktopConfig], ["mobile", undefined]]) {
      const scores = Object.fromEntries(categories.map((c) => [c, []]));
      const metrics = { "first-contentful-paint": [], "largest-contentful-paint": [], "total-blocking-time": [] };
      for (let i = 0; i < rounds; ++i) {
        const result = await lighthouse(server.url, { port, output: "json", logLevel: "error",
                                                      onlyCategories: categories }, config);
        for (const c of categories) scores[c].push(Math.round(result.lhr.categories[c].score * 100));
        for (const m of Object.keys(metrics)) metrics[m].push(result.lhr.audits[m].numericValue);
        if (i === 0) {
          const failed = Object.values(result.lhr.audits)
            .filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
            .map((a) => a.id);
          console.log(`${profile}: audits below 0.9: ${failed.join(", ") || "none"}`);
        }
      }
      console.log(`${profile}: ` + categories.map((c) => `${c} ${median(scores[c])}`).join(", ") + "; " +
                  Object.keys(metrics).map((m) => `${m} ${(median(metrics[m]) / 1000).toFixed(2)} s`).join(", ") +
                  ` (medians of ${rounds})`);
    }
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
