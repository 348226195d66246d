// Serves a folder of static files on 127.0.0.1, on a port of its own, and
// starts a headless browser for a test or a benchmark of the page: Chromium,
// or, with VARNEL_BROWSER=firefox, Firefox over WebDriver BiDi.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml",
};

// Resolves to { url, close } once the server listens. With gzip, text and
// WebAssembly go out compressed to a client that takes it, as static hosts
// send them.
function serve(folder, { gzip = false } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const headers = { "Content-Type": TYPES[path.extname(file)] || "text/plain" };
    if (gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      response.writeHead(200, { ...headers, "Content-Encoding": "gzip" });
      fs.createReadStream(file).pipe(zlib.createGzip({ level: 9 })).pipe(response);
      return;
    }
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done)),
    }));
  });
}

// The engine the page's tests drive. What only Chromium offers (its
// DevTools protocol: a page's policy bypassed to inject axe, print media
// emulated, touch emulated, downloads) is checked there alone, each check
// saying so through chromiumOnly.
const engine = process.env.VARNEL_BROWSER === "firefox" ? "firefox" : "chromium";

// The first of names found on PATH, or the program named by variable.
function programPath(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error(`no ${names[0]} on PATH; set ${variable}`);
}

// Whether a check that needs what only Chromium offers runs here; in
// Firefox it is named as skipped, once.
const skipped = new Set();
function chromiumOnly(what) {
  if (engine === "chromium") return true;
  if (!skipped.has(what)) console.log(`Chromium only, not checked in Firefox: ${what}`);
  skipped.add(what);
  return false;
}

// The longest a test waits for anything: a navigation, a selector, a
// condition (a call into the browser, twice that). The slowest wait takes
// about a second, idle or under a load of 30 on 15 cores, yet limits of
// 30 s have run out on machines loaded like that: this is four times as
// long. A fault that keeps the page from getting there fails after it.
const longestWait = 120000;

// Every error a page of the browser raised or logged, "address: text" (the
// address cut short); a page test fails if there is any.
const pageErrors = [];
const shortUrl = (page) => (page.url().length > 80 ? page.url().slice(0, 80) + "…" : page.url());

// Every page the browser opens waits as long as longestWait by default, and
// its errors go to pageErrors. Chromium is headless and quiet on a machine
// without a network; as root it cannot start sandboxed.
async function launch(extraArgs = []) {
  let browser;
  if (engine === "firefox") {
    browser = await puppeteer.launch({ browser: "firefox", headless: true, protocolTimeout: 2 * longestWait,
                                       executablePath: programPath("VARNEL_FIREFOX", ["firefox-esr", "firefox"]) });
  } else {
    const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-sync",
                  "--disable-background-networking", "--disable-component-update", ...extraArgs];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    browser = await puppeteer.launch({
      headless: true, args, protocolTimeout: 2 * longestWait,
      executablePath: programPath("VARNEL_CHROMIUM", ["chromium", "chromium-browser", "google-chrome"]),
    });
  }
  watchPages(browser);
  const createBrowserContext = browser.createBrowserContext.bind(browser);
  browser.createBrowserContext = async (...options) => watchPages(await createBrowserContext(...options));
  return browser;
}

// The pages that opener (a browser or one of its contexts) opens, watched.
function watchPages(opener) {
  const newPage = opener.newPage.bind(opener);
  opener.newPage = async (...options) => {
    const page = await newPage(...options);
    // The page's parts, as its entry hands them to tests and benchmarks
    // (its one global is the program's Module), by the names they use.
    // A page that sets such a global itself (a site built before) keeps it.
    await page.evaluateOnNewDocument(() => {
      const part = (global, name) => {
        let own;
        Object.defineProperty(window, global, {
          configurable: true,
          get: () => (own !== undefined ? own : window.Module && window.Module.varnel && window.Module.varnel[name]),
          set: (value) => { own = value; },
        });
      };
      part("varnelPage", "page");
      part("Player", "player");
    });
    page.setDefaultTimeout(longestWait);
    page.setDefaultNavigationTimeout(longestWait);
    page.on("pageerror", (error) => pageErrors.push(`${shortUrl(page)}: ${error.message || String(error)}`));
    // A file opened as a document (a test reads through one) has no icon of
    // its own: Chromium asks for /favicon.ico, which the site does not have.
    page.on("console", (message) => {
      if (message.type() !== "error" || /\/favicon\.ico$/.test(message.location().url || "")) return;
      pageErrors.push(`${shortUrl(page)}: console: ${message.text()}`);
    });
    return page;
  };
  return opener;
}

// The bytes of a session as a replay link's fragment: every byte %XX.
function replayFragment(bytes) {
  return "#input=" + Array.from(bytes, (b) => "%" + b.toString(16).toUpperCase().padStart(2, "0")).join("");
}

// Waits for the session's end (as long as the page's default, or timeout
// ms); resolves to its status and transcript bytes.
async function endOfSession(page, timeout) {
  await page.waitForSelector("#status[data-ended]", timeout === undefined ? {} : { timeout });
  return page.evaluate(() => ({
    status: Number(document.getElementById("status").dataset.ended),
    transcript: document.getElementById("save-transcript").href,
  })).then(({ status, transcript }) => ({
    status,
    transcript: Buffer.from(transcript.slice(transcript.indexOf(",") + 1), "base64"),
  }));
}

// Runs a test's body with a server of site and a browser, closes both, then
// prints the failures the body collected (the first `shown` of them) and the
// errors its pages raised or logged, and ends with status 1 if there are any,
// or if the body threw.
function runPageTest(site, failures, body, { shown = Infinity } = {}) {
  (async () => {
    const server = await serve(site);
    const browser = await launch();
    try {
      await body(browser, server);
    } finally {
      await browser.close();
      await server.close();
    }
    const errors = pageErrors.map((error) => `a page's error: ${error}`);
    if (failures.length || errors.length) {
      console.log([...failures.slice(0, shown), ...errors.slice(0, shown)].join("\n"));
      if (failures.length > shown) console.log(`${failures.length} failures`);
      if (errors.length > shown) console.log(`${errors.length} errors of the pages`);
      process.exit(1);
    }
  })().catch((error) => {
    console.log(error.stack || String(error));
    process.exit(1);
  });
}

// axe-core's violations on the page, each "rule: its targets"; it comes in
// evaluated by the browser's protocol, which the page's policy does not
// govern, as it would a script of the test's. Given a viewport, they are taken at that size once the terminal has been fitted
// to it: until then its rows stand wider than its box, over the page's white
// rather than the terminal's dark, and read as text without contrast.
async function axeViolations(page, viewport) {
  if (!(await page.evaluate(() => "axe" in window))) {
    await page.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
  }
  if (viewport) {
    await page.setViewport(viewport);
    await page.evaluate(() => new Promise((resolve) => {
      const box = document.getElementById("terminal");
      const fitted = () => {
        const screen = box && box.querySelector(".xterm-screen");
        return !screen || screen.getBoundingClientRect().width <= box.getBoundingClientRect().width + 1;
      };
      let framesFitted = 0;
      const frame = () => {
        framesFitted = fitted() ? framesFitted + 1 : 0;
        if (framesFitted >= 3) resolve();
        else requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    }));
  }
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
}

module.exports = { serve, launch, replayFragment, endOfSession, longestWait, runPageTest, axeViolations,
                   engine, chromiumOnly, pageErrors };
