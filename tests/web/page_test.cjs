// The page, in headless Chromium:
//
//     node page_test.cjs SITE TRANSCRIPTS STATUS_1_NAMES SCREENSHOT
//
// Every transcript's replay link must write its .out byte for byte and end
// with its status (1 for the comma-separated STATUS_1_NAMES, 0 otherwise);
// the example session, typed key by key, must write the example transcript
// and draw its 3 vertices and 2 edges, and is saved as SCREENSHOT; a link
// whose bytes are HTML and script must be shown as input and run nothing.
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launch, replayFragment, endOfSession } = require("./PageServer.cjs");

const [site, transcripts, statusOneNames, screenshot] = process.argv.slice(2);
const endsWithStatusOne = new Set(statusOneNames.split(",").filter(Boolean));
const failures = [];

function expect(what, actual, expected) {
  const same = Buffer.isBuffer(expected) ? Buffer.compare(actual, expected) === 0
                                         : actual === expected;
  if (!same) failures.push(`${what}:\n  expected ${JSON.stringify(String(expected))}\n` +
                           `  actual   ${JSON.stringify(String(actual))}`);
}

async function replayEveryTranscript(browser, url) {
  const names = fs.readdirSync(transcripts).filter((f) => f.endsWith(".in")).sort();
  for (const file of names) {
    const name = file.slice(0, -3);
    const page = await browser.newPage();
    const bytes = fs.readFileSync(path.join(transcripts, file));
    await page.goto(url + replayFragment(bytes));
    const { status, transcript } = await endOfSession(page, 30000);
    expect(`${name}: transcript`, transcript, fs.readFileSync(path.join(transcripts, name + ".out")));
    expect(`${name}: status`, status, endsWithStatusOne.has(name) ? 1 : 0);
    await page.close();
  }
  return names.length;
}

async function typeTheExampleSession(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
  await page.click("#terminal");
  for (const line of ["3", "0 1", "1 2", "-1 -1", "1", "0", "2"]) {
    await page.keyboard.type(line, { delay: 5 });
    await page.keyboard.press("Enter");
  }
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyD");
  await page.keyboard.up("Control");
  const { status, transcript } = await endOfSession(page, 30000);
  expect("typed session: transcript", transcript,
         fs.readFileSync(path.join(transcripts, "example_session.out")));
  expect("typed session: status", status, 0);
  await page.waitForFunction(() => document.querySelectorAll("#drawing svg g.edge").length === 2,
                             { timeout: 10000 }).catch(() => {});
  const drawn = await page.evaluate(() => ({
    nodes: document.querySelectorAll("#drawing svg g.node").length,
    edges: document.querySelectorAll("#drawing svg g.edge").length,
    bold: document.querySelectorAll("#drawing svg g.edge path[stroke-width='2']").length,
  }));
  expect("typed session: vertices drawn", drawn.nodes, 3);
  expect("typed session: edges drawn", drawn.edges, 2);
  await page.screenshot({ path: screenshot });
  await page.close();
}

async function replayHtmlAndScript(browser, url) {
  const page = await browser.newPage();
  const text = '<img src=x onerror="window.__ran=1"><script>window.__ran=2</script>\n';
  await page.goto(url + replayFragment(Buffer.from(text)));
  const { status, transcript } = await endOfSession(page, 30000);
  const seen = await page.evaluate(() => ({
    ran: window.__ran === undefined ? 0 : window.__ran,
    images: document.querySelectorAll("img").length,
    shown: document.getElementById("terminal").textContent,
  }));
  expect("HTML in a link: scripts run", seen.ran, 0);
  expect("HTML in a link: images made", seen.images, 0);
  expect("HTML in a link: shown as input", seen.shown.includes("<img src=x onerror="), true);
  expect("HTML in a link: answered as input", transcript.includes("That's not an integer"), true);
  expect("HTML in a link: status", status, 0);
  await page.close();
}

(async () => {
  const server = await serve(site);
  const browser = await launch();
  try {
    const count = await replayEveryTranscript(browser, server.url);
    await typeTheExampleSession(browser, server.url);
    await replayHtmlAndScript(browser, server.url);
    console.log(`${count} transcripts replayed, the example session typed, a link of HTML replayed`);
  } finally {
    await browser.close();
    await server.close();
  }
  if (failures.length) {
    console.log(failures.join("\n"));
    process.exit(1);
  }
})().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
