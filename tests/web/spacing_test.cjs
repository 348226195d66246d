// The room between the vertices of the page's drawings, in headless Chromium:
//
//     node spacing_test.cjs SITE EXAMPLE_SESSION
//
// For a table of sessions (the one where a vertex was drawn over another,
// the gallery's DAG, the example session, and random ones of up to 20
// vertices, seeded), typed line by line with each drawing awaited, and
// then replayed through a link: in every drawing the page shows, live and
// in the player, no two vertices' shapes may overlap, and each pair of
// vertices must stand at least GAP points apart, room for an edge's
// arrowhead and a length of its line.
"use strict";

const fs = require("fs");
const { runPageTest, replayFragment } = require("./PageServer.cjs");

const [site, exampleSession] = process.argv.slice(2);
const failures = [];

// Graphviz's arrowhead is 10 points long; a gap of 16 leaves 6 of line.
const GAP = 16;

// A seeded generator (mulberry32), so that a failure can be typed again.
function generator(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function randomSession(seed) {
  const random = generator(seed);
  const vertices = 8 + Math.floor(random() * 13);
  const lines = [String(vertices)];
  const pairs = Math.floor(vertices * (0.8 + random()));
  for (let i = 0; i < pairs; ++i) lines.push(`${Math.floor(random() * vertices)} ${Math.floor(random() * vertices)}`);
  return { title: `random, seed ${seed}`, lines: [...lines, "-1 -1", "0"] };
}

// The circles' pairs too close, for circles { name: [x, y, r] }.
function tooClose(circles) {
  const names = Object.keys(circles), close = [];
  for (let i = 0; i < names.length; ++i) {
    for (let j = i + 1; j < names.length; ++j) {
      const [xa, ya, ra] = circles[names[i]], [xb, yb, rb] = circles[names[j]];
      const gap = Math.hypot(xa - xb, ya - yb) - ra - rb;
      if (gap < GAP) close.push(`${names[i]} and ${names[j]} ${gap.toFixed(1)} apart`);
    }
  }
  return close;
}

// The player's circles (the vertex's own, not its rings).
const playerCircles = (page) => page.$$eval("#player-drawing g.v", (groups) => Object.fromEntries(groups.map((g) => {
  const circle = g.querySelector("circle:not(.ring)");
  return [g.dataset.v, ["cx", "cy", "r"].map((name) => Number(circle.getAttribute(name)))];
})));

async function typed(browser, server, { title, lines }) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(server.url);
  await page.waitForFunction(() => window.varnelPage && varnelPage.waitsForInput());
  // Every drawing shown: each vertex's outermost ellipse, in the layout's points.
  await page.evaluate(() => {
    window.drawings = [];
    varnelPage.events.addEventListener("drawn", ({ detail }) => {
      const circles = {};
      for (const node of detail.svg.querySelectorAll("g.node")) {
        const ellipses = Array.from(node.querySelectorAll("ellipse"), (e) => ["cx", "cy", "rx", "ry"].map(
          (name) => Number(e.getAttribute(name))));
        const [x, y] = ellipses[0];
        circles[node.querySelector("text").textContent] = [x, y, Math.max(...ellipses.flatMap(([, , rx, ry]) => [rx, ry]))];
      }
      window.drawings.push(circles);
    });
  });
  await page.click("#terminal");
  // A drawing follows the vertex count, each pair and the root.
  const end = lines.indexOf("-1 -1");
  let due = 0;
  for (const [i, line] of lines.entries()) {
    if (i < end || i === end + 1) ++due;
    await page.keyboard.type(line + "\n");
    await page.waitForFunction((count) => (window.drawings.length >= count && varnelPage.drawingSettled()) ||
                               /failed/.test(document.getElementById("drawing-status").textContent), {}, due);
  }
  const drawings = await page.evaluate(() => window.drawings);
  if (drawings.length !== due) failures.push(`${title}, typed: ${drawings.length} drawings, ${due} expected`);
  drawings.forEach((circles, i) => {
    const close = tooClose(circles);
    if (close.length) failures.push(`${title}, typed, drawing ${i + 1}: ${close.join(", ")}`);
  });
  if (await page.$eval("#end-input", (button) => !button.disabled)) await page.click("#end-input");
  await page.waitForSelector("#player[data-drawn]");
  const close = tooClose(await playerCircles(page));
  if (close.length) failures.push(`${title}, typed, the player: ${close.join(", ")}`);
  await page.close();
  return drawings.length;
}

async function replayed(browser, server, { title, lines }) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(server.url + replayFragment(Buffer.from(lines.join("\n") + "\n")));
  await page.waitForSelector("#player[data-drawn]");
  const close = tooClose(await playerCircles(page));
  if (close.length) failures.push(`${title}, replayed, the player: ${close.join(", ")}`);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  // The gallery's sessions, as the page has them.
  const page = await browser.newPage();
  await page.goto(server.url);
  const dag = await page.evaluate(async () =>
    (await import("./lesson/gallery.js")).SESSIONS.find((session) => /DAG/.test(session.title)));
  await page.close();
  const sessions = [
    { title: "isolated vertices beside a cycle", lines: ["6", "0 1", "1 2", "2 0", "0 3", "-1 -1", "0"] },
    dag,
    { title: "the example session", lines: fs.readFileSync(exampleSession, "utf8").trim().split("\n") },
    ...[1, 2, 3].map(randomSession),
  ];
  let drawings = 0;
  for (const session of sessions) {
    drawings += await typed(browser, server, session);
    await replayed(browser, server, session);
  }
  console.log(`${sessions.length} sessions, ${drawings} live drawings and ${2 * sessions.length} of the player's`);
});
