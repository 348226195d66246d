// The player's trace in a capture of the whole page, in headless Chromium:
//
//     node capture_test.cjs SITE
//
// A 30-vertex path searched from 0 (59 trace lines, more than the trace's
// box shows), its player opened, then the page scrolled back to its top, so
// that the player lies below the window. A full-page screenshot must show
// ink on every trace line that the trace's box shows on screen; with print
// styles, the trace whole, ink on every one of its lines.
"use strict";

const { replayFragment, endOfSession, runPageTest, chromiumOnly } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

function pathSession(n) {
  const lines = [String(n)];
  for (let v = 0; v + 1 < n; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("-1 -1", "0", String(n - 1));
  return Buffer.from(lines.join("\n") + "\n");
}

// The trace lines, in page coordinates, and whether each lies within the
// box's visible part (its scrolled window, or the whole box in print).
function traceLines(page) {
  return page.evaluate(() => {
    const box = document.getElementById("player-trace").getBoundingClientRect();
    return Array.from(document.querySelectorAll("#player-trace li"), (li) => {
      const r = li.getBoundingClientRect();
      return { text: li.textContent, x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height,
               shown: r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5 };
    });
  });
}

// How many dark pixels lie in each rectangle of a PNG, read in a page of
// its own through a canvas.
async function inkIn(browser, png, rectangles) {
  const reader = await browser.newPage();
  try {
    return await reader.evaluate(async (data, rects) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const canvas = document.createElement("canvas");
      [canvas.width, canvas.height] = [image.width, image.height];
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return rects.map(({ x, y, width, height }) => {
        const pixels = context.getImageData(Math.round(x), Math.round(y), Math.round(width), Math.round(height)).data;
        let dark = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) < 100) ++dark;
        }
        return dark;
      });
    }, png, rectangles);
  } finally {
    await reader.close();
  }
}

// The lines with no ink of their own in a full-page screenshot.
async function blankLines(browser, page, which) {
  await page.evaluate(() => window.scrollTo(0, 0));
  const lines = (await traceLines(page)).filter(which);
  const png = await page.screenshot({ fullPage: true, encoding: "base64" });
  const ink = await inkIn(browser, png, lines);
  return { count: lines.length, blank: lines.filter((line, i) => ink[i] < 20).map((line) => line.text) };
}

// The long lists' test captures the page as this one does.
module.exports = { blankLines };
if (require.main === module) runPageTest(site, failures, async (browser, server) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
    await page.goto(server.url + replayFragment(pathSession(30)));
    await endOfSession(page);
    await page.waitForSelector("#player[data-drawn]");
    // The player takes the window under the header: the trace's box in the
    // first view, its lines past the box's foot out of it.
    const placed = await page.$eval("#player-trace", (box) => {
      const r = box.getBoundingClientRect();
      return [r.top >= 0 && r.bottom <= innerHeight, box.scrollHeight > box.clientHeight];
    });
    expect("the trace's box in the window, its lines outgrowing it", placed, [true, true]);

    const onScreen = await blankLines(browser, page, (line) => line.shown);
    expect("lines in the trace's box, captured", onScreen.count > 5, true);
    expect("lines in the trace's box blank in a full-page capture", onScreen.blank, []);

    if (chromiumOnly("print media emulated")) {
      await page.emulateMediaType("print");
      const printed = await blankLines(browser, page, () => true);
      expect("trace lines printed", printed.count, 59);
      expect("trace lines blank in print", printed.blank, []);
      console.log(`${printed.count} lines captured in print`);
    }
    await page.close();
    console.log(`${onScreen.count} lines captured on screen`);
});
