// The drawings refitted as their boxes change, in headless Chromium or
// Firefox:
//
//     node refit_test.cjs SITE
//
// A page opened at one size and resized to another (a laptop's 800 × 600
// and 1366 × 768, a phone's 390 × 844) must show the live drawing and the
// player's drawing as a page opened at the new size shows them: the same
// size of drawing, in the same box; presenting, after the mode is chosen,
// too. The vertices stay where the layout put them (no new layout), the
// current vertex stays in the box, and a drawing the user zoomed keeps the
// scale chosen.
"use strict";

const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// A star and a chain of 24 vertices: drawn readable, it stands taller than
// the player's box on a laptop's small window, and wider than the live
// drawing's box beside the terminal.
const session = Buffer.from(["24", ...Array.from({ length: 23 }, (_, i) => `0 ${i + 1}`),
                             ...Array.from({ length: 22 }, (_, i) => `${i + 1} ${i + 2}`),
                             "-1 -1", "0", ""].join("\n"));
// A step late in the search, its vertex deep in the chain.
const STEP = 40;

const SMALL = { width: 800, height: 600 }, LARGE = { width: 1366, height: 768 }, PHONE = { width: 390, height: 844 };
const name = ({ width, height }) => `${width} × ${height}`;

// Resolves once the page has laid out and drawn twice: a resize's
// observers have run.
const settled = (page) => page.evaluate(() => new Promise((resolve) =>
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 50)))));

async function open(browser, url, size, mode) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.goto(url + replayFragment(session) + `&at=${STEP}`);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  if (mode !== "watch") await page.click(`#modes [data-mode="${mode}"]`);
  await settled(page);
  return page;
}

// Each drawing's size and its box's, in whole pixels; the player's
// vertices in the layout's coordinates; and whether its current vertex
// stands in its box.
function drawings(page) {
  return page.evaluate(() => {
    const size = (element) => {
      if (!element || element.getClientRects().length === 0) return "not shown";
      const r = element.getBoundingClientRect();
      return `${Math.round(r.width)} × ${Math.round(r.height)}`;
    };
    const box = document.getElementById("player-drawing");
    const current = box.querySelector(".v.current");
    const inBox = (() => {
      if (!current || box.getClientRects().length === 0) return "not shown";
      const b = box.getBoundingClientRect(), v = current.getBoundingClientRect();
      return v.left >= b.left - 0.5 && v.right <= b.right + 0.5 && v.top >= b.top - 0.5 && v.bottom <= b.bottom + 0.5;
    })();
    return {
      live: size(document.querySelector("#drawing svg")), liveBox: size(document.getElementById("drawing")),
      player: size(box.querySelector("svg")), playerBox: size(box), currentInBox: inBox,
      places: [...box.querySelectorAll("g.v circle:not(.ring)")].map((c) => `${c.getAttribute("cx")},${c.getAttribute("cy")}`),
    };
  });
}

const RESIZES = [
  { mode: "watch", from: SMALL, to: LARGE }, { mode: "watch", from: LARGE, to: SMALL },
  { mode: "watch", from: LARGE, to: PHONE }, { mode: "watch", from: PHONE, to: LARGE },
  { mode: "build", from: SMALL, to: LARGE }, { mode: "build", from: LARGE, to: SMALL },
  { mode: "present", from: SMALL, to: LARGE }, { mode: "present", from: LARGE, to: SMALL },
];

runPageTest(site, failures, async (browser, server) => {
  // As a page opened at each size shows them, in each mode.
  const fresh = {};
  for (const mode of ["watch", "build", "present"]) {
    for (const size of [SMALL, LARGE, PHONE]) {
      const page = await open(browser, server.url, size, mode);
      fresh[`${mode} ${name(size)}`] = await drawings(page);
      await page.close();
    }
  }
  // The cases must tell a fault: the player's drawing differs from one size
  // to the other, and on the small window overflows its box.
  expect("the player's drawing, watching on a small and a large window, differs",
         fresh[`watch ${name(SMALL)}`].player !== fresh[`watch ${name(LARGE)}`].player, true);
  for (const { mode, from, to } of RESIZES) {
    const at = `${mode}, ${name(from)} resized to ${name(to)}`;
    const page = await open(browser, server.url, from, mode);
    await page.setViewport(to);
    await settled(page);
    const seen = await drawings(page), wanted = fresh[`${mode} ${name(to)}`];
    for (const part of ["live", "liveBox", "player", "playerBox"]) expect(`${at}: ${part}`, seen[part], wanted[part]);
    expect(`${at}: the vertices' places`, seen.places, wanted.places);
    if (mode !== "build") expect(`${at}: the current vertex in the box`, seen.currentInBox, true);
    // And back: as it was first.
    await page.setViewport(from);
    await settled(page);
    const back = await drawings(page), first = fresh[`${mode} ${name(from)}`];
    for (const part of ["live", "player"]) expect(`${at}, and back: ${part}`, back[part], first[part]);
    await page.close();
  }

  // Zoomed, the drawing keeps its scale through a resize; Fit then fits
  // it whole to the box it has now, and so it stays through the next.
  const page = await open(browser, server.url, SMALL, "watch");
  await page.click("#player-zoom-in");
  const zoomed = (await drawings(page)).player;
  await page.setViewport(LARGE);
  await settled(page);
  expect("zoomed, resized: the drawing's size", (await drawings(page)).player, zoomed);
  const whole = () => page.evaluate(() => {
    const box = document.getElementById("player-drawing"), svg = box.querySelector("svg");
    const b = box.getBoundingClientRect(), r = svg.getBoundingClientRect();
    // Fitted whole, at most twice its size: one side meets the box's.
    return r.width <= b.width && r.height <= b.height && (b.width - r.width < 6 || b.height - r.height < 6 ||
                                                          Math.abs(r.width - 2 * Number(svg.dataset.width)) < 1);
  });
  await page.click("#player-fit");
  expect("Fit: the whole drawing fills the box", await whole(), true);
  await page.setViewport(SMALL);
  await settled(page);
  expect("Fit, resized: the whole drawing fills the box", await whole(), true);
  await page.close();
  console.log(`${RESIZES.length} resizes, both drawings`);
});
