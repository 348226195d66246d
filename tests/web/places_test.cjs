// The places of the vertices in the page's drawings, in headless Chromium:
//
//     node places_test.cjs SITE
//
// A session typed pair by pair, each pair's drawing awaited: every vertex
// with an edge in one drawing must keep its place in the next (the layout's
// positions, relative to vertex 0's, within half a point); a drawing that
// brings no vertex its first edge moves none at all; and the
// player's drawing must put every vertex where the page's last drawing put
// it, so that the graph has one picture.
"use strict";

const { runPageTest } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// Two cycles joined, a tail, an isolated vertex and a refused pair.
const pairs = ["0 1", "1 2", "2 0", "0 3", "3 4", "4 5", "5 1", "4 4", "2 6", "6 3"];
const session = ["8", ...pairs, "-1 -1", "0"];

// Each place relative to vertex 0's, rounded to half a point.
function relative(places) {
  const [x0, y0] = places["0"];
  const result = {};
  for (const [v, [x, y]] of Object.entries(places)) result[v] = [Math.round(2 * (x - x0)) / 2, Math.round(2 * (y - y0)) / 2];
  return result;
}

runPageTest(site, failures, async (browser, server) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
    await page.goto(server.url);
    await page.waitForFunction(() => window.varnelPage && varnelPage.waitsForInput());
    // Every drawing shown: each vertex's centre, in the layout's points (y down).
    await page.evaluate(() => {
      window.drawings = [];
      varnelPage.events.addEventListener("drawn", ({ detail }) => {
        const places = {};
        for (const node of detail.svg.querySelectorAll("g.node")) {
          const ellipse = node.querySelector("ellipse");
          places[node.querySelector("text").textContent] = [Number(ellipse.getAttribute("cx")), Number(ellipse.getAttribute("cy"))];
        }
        window.drawings.push({ places, text: detail.text });
      });
    });
    await page.click("#terminal");
    // A drawing follows the vertex count, each pair, and the search.
    const due = [1, ...pairs.map((_, i) => i + 2), pairs.length + 1, pairs.length + 2];
    for (const [k, line] of session.entries()) {
      await page.keyboard.type(line + "\n");
      await page.waitForFunction((count) => (window.drawings.length >= count && varnelPage.drawingSettled()) ||
                                 /failed/.test(document.getElementById("drawing-status").textContent), {}, due[k]);
    }
    expect("the drawing's status", await page.$eval("#drawing-status", (status) => status.textContent), "");
    const drawings = await page.evaluate(() => window.drawings);
    expect("drawings, one for the vertex count, one per pair and one for the search", drawings.length,
           pairs.length + 2);
    // The vertices with an edge, after each drawing's pair.
    const linked = [];
    for (let i = 0, ends = new Set(); i < drawings.length; ++i) {
      const pair = (pairs[i - 1] || "").split(" ");
      if (pair.length === 2 && pair[0] !== pair[1]) pair.forEach((v) => ends.add(v));
      linked.push(new Set(ends));
    }
    for (let i = 0; i + 1 < drawings.length; ++i) {
      const before = relative(drawings[i].places), after = relative(drawings[i + 1].places);
      const moved = [...linked[i]].filter((v) => JSON.stringify(before[v]) !== JSON.stringify(after[v]));
      expect(`vertices moved from drawing ${i + 1} to ${i + 2}`, moved.map((v) => `${v}: ${before[v]} to ${after[v]}`), []);
    }
    // A pair joining two vertices that both had an edge, a refused pair and
    // the search draw no vertex anew: every vertex, those without an edge
    // too, stays where the drawing before had it.
    for (let i = 0; i + 1 < drawings.length; ++i) {
      const pair = (pairs[i] || "").split(" ");
      const joinsLinked = pair.length === 2 && pair.every((v) => linked[i].has(v));
      if (i < pairs.length && !joinsLinked && pair[0] !== pair[1]) continue;
      const before = relative(drawings[i].places), after = relative(drawings[i + 1].places);
      const moved = Object.keys(before).filter((v) => JSON.stringify(before[v]) !== JSON.stringify(after[v]));
      expect(`vertices moved by drawing ${i + 2} (${pairs[i] || "the search"})`, moved.map((v) => `${v}: ${before[v]} to ${after[v]}`), []);
    }

    // The player's picture: every vertex where the last drawing has it.
    await page.click("#end-input");
    await page.waitForSelector("#player[data-drawn]");
    const player = await page.$$eval("#player-drawing g.v", (groups) => Object.fromEntries(groups.map((g) => {
      const circle = g.querySelector("circle:not(.ring)");
      return [g.dataset.v, [Number(circle.getAttribute("cx")), Number(circle.getAttribute("cy"))]];
    })));
    expect("the player's places against the page's last drawing", relative(player), relative(drawings[drawings.length - 1].places));
    await page.close();
    console.log(`${drawings.length} drawings, ${Object.keys(player).length} vertices in the player`);
});
