// The terminal's words on a phone, in headless Chromium or Firefox:
//
//     node phone_words_test.cjs SITE TRANSCRIPTS
//
// Every transcript replayed at 390 x 844, and the example session typed
// there line by line at its prompts: no word the dialogue writes may be
// split across the terminal's rows (a word wider than a row aside), the
// saved transcript must be its .out byte for byte, and the terminal's text
// must read as it does on a screen wide enough to wrap nothing.
"use strict";

const fs = require("fs");
const path = require("path");
const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");

const [site, transcripts] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true };
const WIDE = { width: 3840, height: 1000 };

// The words split across rows: each row the next continues, whose last
// character and the next row's first are both of a word that fits a row.
function splitWords(page) {
  return page.evaluate(() => new Promise((resolve) => varnelPage.terminal.write("", () => {
    const terminal = varnelPage.terminal, buffer = terminal.buffer.active, cell = buffer.getNullCell();
    const split = [];
    const chars = (line) => {
      const out = [];
      for (let x = 0; x < line.length; ++x) {
        line.getCell(x, cell);
        out.push(cell.isInvisible() ? "" : cell.getChars() || " ");
      }
      return out;
    };
    for (let row = 0; row + 1 < buffer.length; ++row) {
      const next = buffer.getLine(row + 1);
      if (!next.isWrapped) continue;
      const [a, b] = [chars(buffer.getLine(row)), chars(next)];
      if (!/\S/.test(a[a.length - 1]) || !/\S/.test(b[0])) continue;
      let start = a.length - 1, end = 0;
      while (start > 0 && /\S/.test(a[start - 1])) --start;
      while (end + 1 < b.length && /\S/.test(b[end + 1])) ++end;
      const word = a.slice(start).join("") + b.slice(0, end + 1).join("");
      if (word.length <= terminal.cols) split.push(`${a.slice(start).join("")} / ${b.slice(0, end + 1).join("")}`);
    }
    resolve(split);
  })));
}

const screenText = (page) => page.evaluate(() => new Promise((resolve) =>
  varnelPage.terminal.write("", () => resolve(varnelPage.screenText()))));

// Sessions whose echoed lines run past a phone's rows: pairs on one line
// after the pairs' prompt, words that are no integer, a link's HTML. The
// lines of shown stand in the terminal's view at the end, as typed.
const ECHOED = [
  { name: "pairs on one line", input: "12\n1 10 10 11 11 2 2 3 3 10 10 11\n", shown: [] },
  { name: "words at the count's prompt", input: "the graph has twelve vertices\n3\nzero one, then one two\n",
    shown: ["the graph has twelve vertices", "zero one, then one two"] },
  { name: "HTML at the pairs' prompt", input: '4\n<b>bold</b> <img src=x onerror="window.__ran=1"> <a href=x>link</a>\n',
    shown: ['<b>bold</b> <img src=x onerror="window.__ran=1"> <a href=x>link</a>'] },
];

async function replayed(browser, url, size, input) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.goto(url + replayFragment(input));
  const end = await endOfSession(page);
  return { page, transcript: end.transcript };
}

runPageTest(site, failures, async (browser, server) => {
  const names = fs.readdirSync(transcripts).filter((name) => name.endsWith(".in")).sort();
  let splitAnywhere = 0;
  for (const name of names) {
    const input = fs.readFileSync(path.join(transcripts, name));
    const expected = fs.readFileSync(path.join(transcripts, name.replace(/\.in$/, ".out")));
    const phone = await replayed(browser, server.url, PHONE, input);
    expect(`${name}, on a phone: the transcript is the .out`, Buffer.compare(phone.transcript, expected), 0);
    const split = await splitWords(phone.page);
    splitAnywhere += split.length;
    expect(`${name}, on a phone: words split across rows`, split, []);
    const wide = await replayed(browser, server.url, WIDE, input);
    expect(`${name}, on a phone: the terminal's text as on a wide screen`, await screenText(phone.page),
           await screenText(wide.page));
    await Promise.all([phone.page.close(), wide.page.close()]);
  }

  // Lines echoed as the dialogue reads them, their words across a phone's
  // row ends: each breaks at a space alone, and the terminal's rows on the
  // page read as it was typed (a link's HTML among them, shown as text).
  for (const c of ECHOED) {
    const phone = await replayed(browser, server.url, PHONE, Buffer.from(c.input));
    expect(`${c.name}, on a phone: words split across rows`, await splitWords(phone.page), []);
    // The rows drawn at the terminal's top and at its foot (it draws those
    // in view alone, in an animation frame after it has taken the bytes in,
    // which a page in the background never has).
    const rows = await phone.page.evaluate(async () => {
      const drawn = [];
      for (const scroll of ["scrollToTop", "scrollToBottom"]) {
        drawn.push(await new Promise((resolve) => varnelPage.terminal.write("", () => {
          varnelPage.terminal[scroll]();
          requestAnimationFrame(() => requestAnimationFrame(() =>
            resolve(document.querySelector("#terminal .xterm-rows").textContent)));
        })));
      }
      return drawn;
    });
    for (const line of c.shown) {
      expect(`${c.name}, on a phone: "${line}" in the terminal's rows as typed`,
             rows.some((drawn) => drawn.includes(line)), true);
    }
    const wide = await replayed(browser, server.url, WIDE, Buffer.from(c.input));
    expect(`${c.name}, on a phone: the terminal's text as on a wide screen`, await screenText(phone.page),
           await screenText(wide.page));
    await Promise.all([phone.page.close(), wide.page.close()]);
  }

  // The example typed at each prompt on the phone.
  const input = fs.readFileSync(path.join(transcripts, "example_session.in"), "latin1");
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  await page.goto(server.url);
  const waitForInput = () => page.waitForFunction(() => window.varnelPage && varnelPage.waitsForInput());
  await waitForInput();
  await page.click("#terminal");
  for (const line of input.split("\n").slice(0, -1)) {
    await waitForInput();
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  await waitForInput();
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyD");
  await page.keyboard.up("Control");
  const end = await endOfSession(page);
  expect("the example typed on a phone: the transcript is the .out", Buffer.compare(end.transcript,
         fs.readFileSync(path.join(transcripts, "example_session.out"))), 0);
  expect("the example typed on a phone: words split across rows", await splitWords(page), []);
  await page.close();

  // Lines typed at the prompts, their words across the phone's row ends as
  // they are typed: once Enter ends each, no word split, and the terminal's
  // text as on a wide screen where the same lines are typed.
  const typedLines = ["the graph has twelve vertices", "3", "one two, two three, three one"];
  const typeAt = async (size, lines) => {
    const typed = await browser.newPage();
    await typed.setViewport(size);
    await typed.goto(server.url);
    await typed.waitForFunction(() => window.varnelPage && varnelPage.waitsForInput());
    await typed.click("#terminal");
    for (const typedLine of lines) {
      await typed.waitForFunction(() => varnelPage.waitsForInput());
      await typed.keyboard.type(typedLine);
      await typed.keyboard.press("Enter");
    }
    await typed.waitForFunction(() => varnelPage.waitsForInput());
    return typed;
  };
  const typing = await typeAt(PHONE, typedLines);
  const typingWaits = () => typing.waitForFunction(() => varnelPage.waitsForInput());
  // And a line that ends at a row's very end, a word across the row end
  // before it (the cursor then waits at the last column).
  const { cols, column } = await typing.evaluate(() => new Promise((resolve) => varnelPage.terminal.write("", () =>
    resolve({ cols: varnelPage.terminal.cols, column: varnelPage.terminal.buffer.active.cursorX }))));
  const length = 2 * cols - column, across = cols - column;
  let offset = 0;
  while ([across - 1, across, length - 1, 0].some((i) => (i + offset) % 5 === 4)) ++offset;
  const rowEnd = Array.from({ length }, (_, i) => ((i + offset) % 5 === 4 ? " " : "a")).join("");
  await typing.keyboard.type(rowEnd);
  await typing.keyboard.press("Enter");
  typedLines.push(rowEnd);
  await typingWaits();
  expect("lines typed on a phone: words split across rows", await splitWords(typing), []);
  const typedText = await screenText(typing);
  for (const typedLine of typedLines) {
    expect(`lines typed on a phone: "${typedLine}" in the terminal's text`, typedText.includes(typedLine), true);
  }
  const typedWide = await typeAt(WIDE, typedLines);
  expect("lines typed on a phone: the terminal's text as on a wide screen", typedText, await screenText(typedWide));
  await Promise.all([typing.close(), typedWide.close()]);
  console.log(`${names.length} transcripts replayed on a phone, and the example typed`);
});
