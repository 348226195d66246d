// The player's long lists, in headless Chromium:
//
//     node long_lists_test.cjs SITE
//
// A path of 600 vertices searched from 0: 1,199 trace lines, 600 vertices'
// rows and 599 edges, more than the player mounts whole. In print every
// line and row stands, as the search has them; on screen, at steps across
// the search, only the rows near each box are mounted, yet every row
// scrolled to (at the box's top, middle and foot) holds what it holds in
// print, stands where its place in the whole list puts it, and the box
// scrolls as far as the whole list and no further; the current row and
// line are in their box; Up and Down walk the trace past the rows
// mounted; a line clicked shows its step; and a full-page capture shows
// ink on every trace line in the box.
"use strict";

const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");
const { blankLines } = require("./capture_test.cjs");


const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const N = 600;
function pathSession(n) {
  const lines = [String(n)];
  for (let v = 0; v + 1 < n; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("-1 -1", "0", String(n - 1));
  return Buffer.from(lines.join("\n") + "\n");
}

const BOXES = {
  tables: { box: ".player-table-box", rows: "#player-table tbody tr" },
  edges: { box: ".player-edges-box", rows: "#player-edges tbody tr" },
  trace: { box: "#player-trace", rows: "#player-trace li" },
};

const frames = (page, n = 2) => page.evaluate((count) => new Promise((resolve) => {
  const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
  next(count);
}), n);

// The rows of a panel as they stand: each row's text (cells joined by |),
// whether hidden, and its top from the first row's place in the whole list.
function rows(page, panel) {
  return page.evaluate(({ box, rows: selector }) => {
    const scroller = document.querySelector(box);
    const outer = scroller.getBoundingClientRect();
    return {
      scrollTop: scroller.scrollTop, scrollHeight: scroller.scrollHeight, clientHeight: scroller.clientHeight,
      rows: Array.from(document.querySelectorAll(selector), (row) => {
        const r = row.getBoundingClientRect();
        return {
          spacer: row.classList.contains("row-spacer"), hidden: row.hidden, current: row.classList.contains("current"),
          text: row.cells ? Array.from(row.cells, (c) => c.textContent).join("|") : row.textContent,
          top: r.top - outer.top + scroller.scrollTop, height: r.height,
          inBox: r.top >= outer.top - 0.5 && r.bottom <= outer.bottom + 0.5,
        };
      }),
    };
  }, BOXES[panel]);
}

runPageTest(site, failures, async (browser, server) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(server.url + replayFragment(pathSession(N)));
  await endOfSession(page);
  await page.waitForSelector("#player:not([hidden])");
  const count = await page.evaluate(() => Player.steps().length);
  const pairs = N - 1;
  expect("the player's steps", count, pairs + 2 * N - 1);

  for (const at of [pairs + 3, pairs + 700, count - 1]) {
    // In print, the whole: every row as the step has it.
    await page.evaluate((i) => Player.show(i), at);
    await page.emulateMediaType("print");
    await frames(page);
    const whole = {};
    for (const panel of Object.keys(BOXES)) whole[panel] = (await rows(page, panel)).rows.filter((r) => !r.spacer);
    await page.emulateMediaType("screen");
    await frames(page);
    expect(`step ${at}: rows in print`, Object.values(whole).map((r) => r.length), [N, N - 1, 2 * N - 1]);
    expect(`step ${at}: the current line in print`, whole.trace.filter((r) => r.current).map((r) => r.text),
           [whole.trace[at - pairs].text]);

    for (const panel of Object.keys(BOXES)) {
      await page.click(`.player-panels [data-panel="${panel}"]`);
      await page.evaluate((i) => { Player.show(i - 1); Player.show(i); }, at);
      await frames(page);
      const shownRows = whole[panel].filter((r) => !r.hidden);
      const first = await rows(page, panel);
      const mounted = first.rows.filter((r) => !r.spacer);
      const few = shownRows.length <= 20;
      if (!few) {
        expect(`step ${at}, ${panel}: fewer rows mounted than the list's half`, mounted.length < shownRows.length / 2,
               true);
      }
      if (whole[panel].some((r) => r.current)) {
        expect(`step ${at}, ${panel}: the current row in its box`, mounted.filter((r) => r.current).map((r) => r.inBox),
               [true]);
      }
      // The box scrolled to its top, its middle and its foot: the rows in
      // view are a run of the whole list's rows, as in print; at the top
      // its first, with nothing above; at the foot its last, with nothing
      // below; in the middle, those about halfway.
      for (const where of [0, 0.5, 1]) {
        await page.evaluate(({ box, where: w }) => {
          const scroller = document.querySelector(box);
          scroller.scrollTop = w * (scroller.scrollHeight - scroller.clientHeight);
        }, { box: BOXES[panel].box, where });
        await frames(page);
        const seen = (await rows(page, panel)).rows;
        const inView = seen.filter((r) => !r.spacer && !r.hidden && r.inBox);
        const what = `step ${at}, ${panel}, scrolled to ${where}`;
        expect(`${what}: rows in view`, inView.length >= Math.min(2, shownRows.length), true);
        if (inView.length === 0) continue;
        const from = shownRows.findIndex((r) => r.text === inView[0].text);
        expect(`${what}: each row as in print, in its order`, inView.map((r) => r.text),
               shownRows.slice(Math.max(0, from), Math.max(0, from) + inView.length).map((r) => r.text));
        if (where === 0) expect(`${what}: the list's first row, at the top`, [from, seen[0].spacer], [0, false]);
        if (where === 1) {
          expect(`${what}: the list's last row, at the foot`,
                 [from + inView.length, seen[seen.length - 1].spacer], [shownRows.length, false]);
        }
        if (where === 0.5 && !few) {
          expect(`${what}: rows about halfway (${from} of ${shownRows.length})`,
                 Math.abs(from / shownRows.length - 0.5) < 0.15, true);
        }
      }
      // Scrolled back to the step's row, as a user would, by the rows
      // between: the current row as it stood.
      const target = shownRows.findIndex((r) => r.current);
      let seenBack = [];
      for (let tries = 0; tries < 40 && target !== -1; ++tries) {
        seenBack = (await rows(page, panel)).rows.filter((r) => !r.spacer && !r.hidden && r.inBox);
        const indices = seenBack.map((r) => shownRows.findIndex((w) => w.text === r.text || (r.current && w.current)));
        if (indices.length === 0 || (target >= indices[0] && target <= indices[indices.length - 1])) break;
        const rowsAway = target - (indices[0] + indices[indices.length - 1]) / 2;
        await page.evaluate(({ box, by }) => { document.querySelector(box).scrollTop += by; },
                            { box: BOXES[panel].box, by: rowsAway * seenBack[0].height });
        await frames(page);
      }
      expect(`step ${at}, ${panel}, scrolled back: the current row`, seenBack.filter((r) => r.current).map((r) => r.text),
             whole[panel].filter((r) => r.current).map((r) => r.text));
    }
  }

  // Up and Down along the trace, past the lines mounted: 150 lines down
  // from the step's line, and a line clicked shows its step.
  await page.click('.player-panels [data-panel="trace"]');
  await page.evaluate((i) => Player.show(i), pairs + 10);
  await frames(page);
  await page.focus("#player-trace li.current");
  for (let n = 0; n < 150; ++n) await page.keyboard.press("ArrowDown");
  await frames(page);
  const focused = await page.evaluate(() => {
    const line = document.activeElement;
    const box = document.getElementById("player-trace").getBoundingClientRect(), r = line.getBoundingClientRect();
    return { step: Number(line.dataset.step), inBox: r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5,
             tabbable: document.querySelectorAll("#player-trace li[tabindex='0']").length };
  });
  expect("150 lines down the trace", focused, { step: pairs + 10 + 150 + 1, inBox: true, tabbable: 1 });
  await page.keyboard.press("Enter");
  expect("Enter on it: its step", await page.$eval("#player-trace li.current", (l) => Number(l.dataset.step)),
         pairs + 10 + 150 + 1);

  // A full-page capture: ink on every trace line in the box.
  await page.evaluate((i) => Player.show(i), pairs + 900);
  await frames(page);
  const captured = await blankLines(browser, page, (line) => line.shown);
  expect("lines in the trace's box, captured", captured.count > 5, true);
  expect("lines in the trace's box blank in a full-page capture", captured.blank, []);
  await page.close();
});
