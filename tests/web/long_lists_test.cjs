// The player's long lists, in headless Chromium or Firefox:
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
// ink on every trace line in the box. The stack, deep on the path, and
// the queue of a star searched breadth-first, likewise: their tiles near
// the box alone, each where its place puts it, the stack's top or the
// queue's front in view. Print is print media in Chromium; in Firefox,
// which cannot emulate it, the events a print begins and ends with.
"use strict";

const { replayFragment, endOfSession, runPageTest, chromiumOnly } = require("./PageServer.cjs");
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

// The stack's or the queue's tiles as they stand: each one's text, its
// place in the whole row (its top from the row's first line, its left),
// whether it stands in the box; the spacers apart.
function tiles(page) {
  return page.evaluate(() => {
    const box = document.getElementById("player-waiting"), outer = box.getBoundingClientRect();
    const all = Array.from(box.querySelectorAll("li"), (tile) => {
      const r = tile.getBoundingClientRect();
      return { spacer: tile.classList.contains("row-spacer"), text: tile.textContent,
               top: r.top - outer.top + box.scrollTop, left: r.left - outer.left, height: r.height,
               inBox: r.top >= outer.top - 0.5 && r.bottom <= outer.bottom + 0.5 };
    });
    return { scrollTop: box.scrollTop, scrollHeight: box.scrollHeight, clientHeight: box.clientHeight,
             tiles: all.filter((t) => !t.spacer), spacers: all.filter((t) => t.spacer).length };
  });
}

const scrollTiles = (page, where) => page.evaluate((w) => {
  const box = document.getElementById("player-waiting");
  box.scrollTop = w * (box.scrollHeight - box.clientHeight);
}, where);

// The stack or the queue at the step shown against whole, its tiles in
// print: few tiles mounted, the end kept (the stack's top, the queue's
// front) in the box; scrolled to the top, the middle and the foot, the
// tiles in view a run of the whole, each on the line and in the column its
// place gives it, as far as the whole row and no further.
async function checkTiles(page, what, whole, kept) {
  const shown = await tiles(page);
  if (whole.length > 300) {
    expect(`${what}: fewer tiles mounted than the row's half`, shown.tiles.length < whole.length / 2, true);
    expect(`${what}: spacers`, shown.spacers > 0, true);
  }
  expect(`${what}: ${kept} in the box`, shown.tiles.filter((t) => t.inBox).map((t) => t.text).includes(kept), true);
  // As the step left it, then scrolled.
  for (const where of [null, 0, 0.5, 1]) {
    if (where !== null) {
      await scrollTiles(page, where);
      await frames(page);
    }
    const seen = where === null ? shown : await tiles(page);
    const inView = seen.tiles.filter((t) => t.inBox);
    const at = where === null ? `${what}, as the step left it` : `${what}, scrolled to ${where}`;
    expect(`${at}: tiles in view`, inView.length >= Math.min(3, whole.length), true);
    if (inView.length === 0) continue;
    const from = whole.indexOf(inView[0].text);
    expect(`${at}: each tile as in print, in its order`, inView.map((t) => t.text),
           whole.slice(Math.max(0, from), Math.max(0, from) + inView.length));
    if (where === 0) expect(`${at}: the row's first tile, at the top`, from, 0);
    if (where === 1) expect(`${at}: the row's last tile, at the foot`, from + inView.length, whole.length);
    // A line's height and the columns, from the first line's tiles.
    const columns = seen.tiles.filter((t) => Math.abs(t.top - seen.tiles[0].top) < 1).length;
    const second = seen.tiles.find((t) => t.top > seen.tiles[0].top + 1);
    if (!second) continue;
    const line = second.top - seen.tiles[0].top;
    const lefts = seen.tiles.slice(0, columns).map((t) => t.left);
    const misplaced = inView.map((t, n) => ({ t, j: from + n })).filter(({ t, j }) =>
      Math.abs(t.top - Math.floor(j / columns) * line) > 1.5 || Math.abs(t.left - lefts[j % columns]) > 1.5);
    expect(`${at}: tiles off the line and column of their place`, misplaced.map(({ t }) => t.text).slice(0, 5), []);
    const lines = Math.ceil(whole.length / columns);
    expect(`${at}: the row's height, as its ${lines} lines`,
           Math.abs(seen.scrollHeight - ((lines - 1) * line + second.height)) <= 2, true);
  }
}

// The ids from to to, as the tiles show them.
const ids = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));

// A star: 0 -> 1, ..., 0 -> n-1, searched breadth-first from 0, its queue
// holding every leaf at once.
function starSession(n) {
  const lines = [String(n)];
  for (let v = 1; v < n; ++v) lines.push(`0 ${v}`);
  lines.push("-1 -1", "0", "1");
  return Buffer.from(lines.join("\n") + "\n");
}

// What read() reads of the page as printed, every row mounted: Chromium
// emulates print media; Firefox, which cannot, is handed the events that
// begin and end a print.
async function inPrint(page, read) {
  const media = chromiumOnly("print media emulated");
  if (media) await page.emulateMediaType("print");
  else await page.evaluate(() => dispatchEvent(new Event("beforeprint")));
  await frames(page);
  const seen = await read();
  if (media) await page.emulateMediaType("screen");
  else await page.evaluate(() => dispatchEvent(new Event("afterprint")));
  await frames(page);
  return seen;
}

const wholeTiles = (page) => inPrint(page, async () => (await tiles(page)).tiles.map((t) => t.text));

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
    const whole = await inPrint(page, async () => {
      const all = {};
      for (const panel of Object.keys(BOXES)) all[panel] = (await rows(page, panel)).rows.filter((r) => !r.spacer);
      return all;
    });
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

  // The stack, deep and shallow: in print a run from the path's first
  // vertex; on screen, its top kept in view.
  for (const at of [pairs + 3, pairs + 500, pairs + 900]) {
    await page.evaluate((i) => Player.show(i), at);
    const whole = await wholeTiles(page);
    expect(`step ${at}: the stack in print, a run of the path from 0`, whole,
           whole.map((_, v) => String(v)));
    await page.evaluate((i) => { Player.show(i - 1); Player.show(i); }, at);
    await frames(page);
    await checkTiles(page, `step ${at}, the stack`, whole, whole[whole.length - 1]);
  }

  // Presenting on a projector, the deep stack in large type: the box
  // within the window, the top still in view once its tiles are larger.
  await page.evaluate((i) => Player.show(i), pairs + 500);
  await page.setViewport({ width: 1920, height: 1080 });
  await page.click('#modes [data-mode="present"]');
  await frames(page, 4);
  const presented = await tiles(page);
  const boxFoot = await page.$eval("#player-waiting", (box) => box.getBoundingClientRect().bottom - innerHeight);
  expect("presenting, the deep stack: its box within the window, the top in view",
         [boxFoot <= 0.5, presented.tiles.filter((t) => t.inBox).map((t) => t.text).includes("500")], [true, true]);
  await page.click('#modes [data-mode="watch"]');
  await page.setViewport({ width: 1280, height: 800 });
  await frames(page, 4);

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

  // The queue of a star searched breadth-first: the search's step 4 queues
  // leaf 1 and each step after the next leaf, up to 599 at step 602; from
  // step 603 each leaf is taken from the queue's front, every other step.
  // The front kept in view.
  const star = await browser.newPage();
  await star.setViewport({ width: 1280, height: 800 });
  await star.goto(server.url + replayFragment(starSession(N)) + "&search=breadth");
  await endOfSession(star);
  await star.waitForSelector("#player:not([hidden])");
  await star.waitForFunction(() => document.getElementById("player-waiting-title").textContent === "The queue");
  const starPairs = N - 1;
  for (const [step, queue] of [[5, ids(1, 2)], [401, ids(1, 398)], [603, ids(2, 599)],
                               [901, ids(151, 599)]]) {
    const at = starPairs + step - 1;
    await star.evaluate((i) => Player.show(i), at);
    const whole = await wholeTiles(star);
    expect(`the star, step ${step}: the queue in print`, whole, queue);
    await star.evaluate((i) => { Player.show(i - 1); Player.show(i); }, at);
    await frames(star);
    await checkTiles(star, `the star, step ${step}, the queue`, whole, whole[0]);
  }
  await star.close();

  // A broom: a path 0 -> ... -> 299 that forks into 300 -> ... -> 449 and
  // 450 -> ... -> 599. Shown deep in the second branch straight from deep
  // in the first, the stack's places past 299 hold other vertices: none of
  // the tiles shown before may stand for them.
  const broom = await browser.newPage();
  await broom.setViewport({ width: 1280, height: 800 });
  await broom.goto(server.url + replayFragment(broomSession()));
  await endOfSession(broom);
  await broom.waitForSelector("#player:not([hidden])");
  const broomLines = await inPrint(broom, () => broom.$$eval("#player-trace li:not(.row-spacer)",
                                                            (items) => items.map((li) => li.textContent)));
  const examines = (v) => broomLines.findIndex((line) => line.startsWith(`getAdjVertices() find vertices adjacent to ${v}:`));
  const [deepFirst, deepSecond] = [examines(440), examines(560)];
  expect("the broom's trace: both branches walked", [deepFirst > 0, deepSecond > deepFirst], [true, true]);
  const broomPairs = 599;
  const stacks = [];
  for (const [k, stack] of [[deepSecond, [...ids(0, 299), ...ids(450, 560)]], [deepFirst, ids(0, 440)]]) {
    await broom.evaluate((i) => Player.show(i), broomPairs + k);
    stacks.push(await wholeTiles(broom));
    expect(`the broom, search step ${k + 1}: the stack in print`, stacks[stacks.length - 1], stack);
  }
  // Each shown straight from the other, the tiles mounted there before.
  for (const [k, stack, what] of [[deepFirst, stacks[1], "from the second branch to the first"],
                                  [deepSecond, stacks[0], "from the first branch to the second"]]) {
    await broom.evaluate((i) => Player.show(i), broomPairs + k);
    await frames(broom);
    await checkTiles(broom, `the broom, ${what}`, stack, stack[stack.length - 1]);
  }
  await broom.close();
});

function broomSession() {
  const lines = ["600"];
  for (let v = 0; v < 299; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("299 300", "299 450");
  for (let v = 300; v < 449; ++v) lines.push(`${v} ${v + 1}`);
  for (let v = 450; v < 599; ++v) lines.push(`${v} ${v + 1}`);
  lines.push("-1 -1", "0", "599");
  return Buffer.from(lines.join("\n") + "\n");
}
