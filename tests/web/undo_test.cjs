// Undo pair and Redo pair, in headless Chromium:
//
//     node undo_test.cjs SITE
//
// Each session of the table is typed, then its pairs are taken back and put
// back, a new pair typed between them; after every step the page must stand
// as the same session typed without the pairs taken back: the transcript,
// the saved transcript's link, the Share link, the drawing's DOT and text,
// and the terminal's text alike, the status naming the pair, and the
// controls offered only while the dialogue reads pairs. The focus must come
// back to the control pressed while it is offered, else to the terminal; the
// terminal's live region must not read the replay out, but what follows.
"use strict";

const { runPageTest, axeViolations } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  if (actual !== expected) {
    failures.push(`${what}:\n  expected ${JSON.stringify(expected)}\n  actual   ${JSON.stringify(actual)}`);
  }
}

// Each step: what it does (undo or redo by a click, by a key with "-key",
// or "type:" a line), the lines typed that it must stand as, the pair the
// status names, and whether Undo pair and Redo pair are offered after it.
const cases = [
  { name: "a refused pair", typed: ["3", "0 1", "2 2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1"], said: "2 2", offered: [true, true] },
            { do: "redo", as: ["3", "0 1", "2 2"], said: "2 2", offered: [true, false] }] },
  { name: "several pairs on one line", typed: ["3", "0 1 1 2 2 0"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1 1 2"], said: "2 0", offered: [true, true] },
            { do: "undo", as: ["3", "0 1"], said: "1 2", offered: [true, true] },
            { do: "redo", as: ["3", "0 1 1 2"], said: "1 2", offered: [true, true] }] },
  { name: "a pair over two lines", typed: ["3", "0 1", "1", "2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1"], said: "1 2", offered: [true, true] },
            { do: "redo", as: ["3", "0 1", "1", "2"], said: "1 2", offered: [true, false] }] },
  { name: "two undos, then two redos, by keys", typed: ["4", "0 1", "1 2", "2 3"], offered: [true, false],
    steps: [{ do: "undo-key", as: ["4", "0 1", "1 2"], said: "2 3", offered: [true, true] },
            { do: "undo-key", as: ["4", "0 1"], said: "1 2", offered: [true, true] },
            { do: "redo-key", as: ["4", "0 1", "1 2"], said: "1 2", offered: [true, true] },
            { do: "redo-key", as: ["4", "0 1", "1 2", "2 3"], said: "2 3", offered: [true, false] }] },
  { name: "a new pair after an undo", typed: ["3", "0 1", "1 2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1"], said: "1 2", offered: [true, true] },
            { do: "type:2 0", as: ["3", "0 1", "2 0"], offered: [true, false] },
            { do: "undo", as: ["3", "0 1"], said: "2 0", offered: [true, true] },
            { do: "redo", as: ["3", "0 1", "2 0"], said: "2 0", offered: [true, false] }] },
  { name: "half a pair typed ahead", typed: ["3", "0 1", "1 2", "2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1"], said: "1 2", offered: [true, true] },
            { do: "redo", as: ["3", "0 1", "1 2", "2"], said: "1 2", offered: [true, false] }] },
  { name: "a token refused while the pair was read", typed: ["3", "0 1", "x", "1 2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3", "0 1"], said: "1 2", offered: [true, true] }] },
  { name: "a vertex count that is no integer", typed: ["abc", "0 0"], offered: [true, false],
    steps: [{ do: "undo", as: ["abc"], said: "0 0", offered: [false, true] }] },
  { name: "every pair, one on the count's line", typed: ["3 0 1", "1 2"], offered: [true, false],
    steps: [{ do: "undo", as: ["3 0 1"], said: "1 2", offered: [true, true] },
            { do: "undo", as: ["3"], said: "0 1", offered: [false, true] }] },
  { name: "before any pair", typed: ["3"], offered: [false, false], steps: [] },
  { name: "once the pairs have ended", typed: ["3", "0 1", "-1 -1"], offered: [false, false], steps: [] },
  { name: "once the input has ended", typed: ["3", "0 1"], end: true, offered: [false, false], steps: [] },
];

// The DOT of the newest drawing the page was handed, kept from before the
// page's own scripts run; and the saved transcript's text.
function watchDrawings() {
  window.savedTranscript = () =>
    atob((document.getElementById("save-transcript").getAttribute("href") || ",").split(",")[1]);
  // The page's entry hands its parts over on the runtime's Module.
  let runtime, parts;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => runtime,
    set(value) {
      runtime = value;
      Object.defineProperty(value, "varnel", {
        configurable: true,
        get: () => parts,
        set(handed) {
          parts = handed;
          handed.page.events.addEventListener("drawing", (event) => { window.newestDot = event.detail.dot; });
        },
      });
    },
  });
}

async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(watchDrawings);
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("status").textContent.startsWith("Running"));
  await page.click("#terminal");
  return page;
}

const waitForInput = (page) => page.waitForFunction(() => window.varnelPage.waitsForInput());

async function typeLines(page, lines) {
  for (const line of lines) {
    await waitForInput(page);
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  await waitForInput(page);
}

// What the page holds of its session, once the drawing is shown and the
// saved transcript has caught up.
async function sessionSeen(page) {
  await page.waitForFunction(() => window.varnelPage.drawingSettled());
  await page.evaluate(() => new Promise((resolve) => window.varnelPage.terminal.write("", resolve)));
  await page.waitForFunction(() => window.savedTranscript() === window.varnelPage.writtenText(),
                             { timeout: 10000 }).catch(() => {});
  const seen = await page.evaluate(() => ({
    written: window.varnelPage.writtenText(),
    saved: window.savedTranscript(),
    dot: window.newestDot === undefined ? null : window.newestDot,
    label: (document.querySelector("#drawing svg[role=img]") || { getAttribute: () => null }).getAttribute("aria-label"),
    screen: window.varnelPage.screenText(),
    offered: [!document.getElementById("undo-pair").disabled, !document.getElementById("redo-pair").disabled].join(),
  }));
  await page.click("#share");
  seen.link = await page.evaluate(() => document.getElementById("share-link").value.replace(/^[^#]*/, ""));
  await page.click("#terminal");
  return seen;
}

// Each session typed without the pairs, once.
const typedSessions = new Map();
async function typedWithout(browser, url, lines) {
  const key = lines.join("\n");
  if (!typedSessions.has(key)) {
    const page = await openPage(browser, url);
    await typeLines(page, lines);
    typedSessions.set(key, await sessionSeen(page));
    await page.close();
  }
  return typedSessions.get(key);
}

// Tab from the terminal, up to eight times, to the control: whether it
// got there.
async function tabTo(page, selector) {
  await page.click("#terminal");
  const there = () => page.$eval(selector, (e) => e === document.activeElement);
  for (let tab = 0; tab < 8 && !(await there()); ++tab) await page.keyboard.press("Tab");
  return there();
}

// axe-core's rules, and the controls' size, with both controls offered.
async function checkAccessibility(page, at) {
  const violations = await axeViolations(page);
  expect(`${at}: axe-core`, violations.join("; "), "");
  const small = await page.evaluate(() => ["undo-pair", "redo-pair"].filter((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.width < 24 || box.height < 24;
  }));
  expect(`${at}: controls smaller than 24 px`, small.join(), "");
}

async function act(page, step) {
  if (step.do.startsWith("type:")) {
    await page.click("#terminal");
    await page.keyboard.type(step.do.slice("type:".length));
    await page.keyboard.press("Enter");
    await waitForInput(page);
    // The live region takes what was written a moment after it is shown.
    await page.waitForFunction(heard, { timeout: 3000 }, true).catch(() => {});
    return { typed: true, ...(await page.evaluate(heard)) };
  }
  const undo = step.do.startsWith("undo");
  const id = undo ? "#undo-pair" : "#redo-pair";
  if (await page.$eval(id, (button) => button.disabled)) return { notOffered: "not offered" };
  const byKey = step.do.endsWith("-key");
  if (byKey && !(await tabTo(page, id))) return { notOffered: "not reached by Tab" };
  const press = byKey ? () => page.keyboard.press(undo ? "Enter" : " ") : () => page.click(id);
  await Promise.all([page.waitForNavigation(), press()]);
  const said = undo ? `Pair ${step.said} taken back: the session has been replayed without it.`
                    : `Pair ${step.said} put back: the session has been replayed with it.`;
  await page.waitForFunction(() => window.varnelPage && (window.varnelPage.waitsForInput() ||
                                                         document.getElementById("status").dataset.ended));
  // The focus comes back, and the terminal is read by screen readers, once
  // the replay is shown.
  await page.waitForFunction(() => document.activeElement !== document.body &&
                                   document.querySelector("#terminal .live-region") !== null, { timeout: 5000 })
    .catch(() => {});
  // What the terminal shows, it reads out a moment later.
  await page.evaluate(() => new Promise((resolve) =>
    window.varnelPage.terminal.write("", () => setTimeout(resolve, 300))));
  const seen = await page.evaluate(() => ({
    open: window.varnelPage.waitsForInput(),
    status: document.getElementById("status").textContent,
    focus: document.activeElement.closest("#terminal") !== null ? "the terminal" : document.activeElement.id,
  }));
  const offered = step.offered[undo ? 0 : 1];
  return { said: seen.status.startsWith(said) ? said : seen.status, expected: said,
           focusExpected: offered ? id.slice(1) : "the terminal", ...seen, ...(await page.evaluate(heard)) };
}

// What the terminal's voice says (xterm.js's own region, hidden from screen
// readers, says nothing to them), and the dialogue's last line; or, to wait
// for, whether the one says the other.
function heard(saysPrompt) {
  const own = document.querySelector("#terminal .live-region");
  const region = own && own.getAttribute("aria-hidden") === "true" ? document.getElementById("terminal-voice") : own;
  const written = window.varnelPage.writtenText().split("\n");
  const seen = { live: region ? region.textContent : null, prompt: written[written.length - 1].trim() };
  return saysPrompt ? seen.live !== null && seen.live.includes(seen.prompt) : seen;
}

async function takeBackAndPutBack(browser, url) {
  for (const c of cases) {
    const page = await openPage(browser, url);
    await typeLines(page, c.typed);
    if (c.end) {
      await page.click("#end-input");
      await page.waitForSelector("#status[data-ended]");
    }
    expect(`${c.name}: offered when typed`, (await sessionSeen(page)).offered, c.offered.join());
    for (const [number, step] of c.steps.entries()) {
      const at = `${c.name}, step ${number + 1} (${step.do})`;
      const done = await act(page, step);
      if (done && done.notOffered) {
        failures.push(`${at}: ${done.notOffered}`);
        break;
      }
      if (done && done.typed) {
        // What the dialogue writes after a replay is read out.
        expect(`${at}: the next prompt read out`, done.live !== null && done.live.includes(done.prompt), true);
      } else if (done) {
        expect(`${at}: the status`, done.said, done.expected);
        expect(`${at}: the focus`, done.focus, done.focusExpected);
        expect(`${at}: the input open`, done.open, true);
        // The replay itself is not read out, over the status's words.
        expect(`${at}: the terminal's live region`, done.live, "");
        if (!done.open) break;
      }
      const seen = await sessionSeen(page);
      const typed = await typedWithout(browser, url, step.as);
      for (const part of ["written", "link", "dot", "label", "screen"]) {
        expect(`${at}: ${part}, as typed`, seen[part], typed[part]);
      }
      expect(`${at}: the saved transcript, as typed`, seen.saved, typed.written);
      expect(`${at}: offered`, seen.offered, step.offered.join());
      if (c === cases[0] && number === 0) await checkAccessibility(page, at);
    }
    await page.close();
  }
}

// After Undo pair took back "1 2" from 3, 0 1, 1 2: lines typed on, then
// the page reloaded or not. The status must tell of the pair taken back
// only once; the pairs to put back go as soon as the dialogue reads
// anything, even half a pair, and stay gone through a reload, which
// replays what Undo pair left.
const afterUndo = [
  { name: "reloaded", then: [], reload: true, status: "Running:", handed: "3\n0 1\n", offered: [true, true] },
  { name: "half a pair typed", then: ["2"], status: "Pair 1 2 taken back", handed: "3\n0 1\n2\n",
    offered: [true, false] },
  { name: "a pair typed, then reloaded", then: ["2 0"], reload: true, status: "Running:", handed: "3\n0 1\n",
    offered: [true, false] },
];

async function onAfterUndo(browser, url) {
  for (const c of afterUndo) {
    const page = await openPage(browser, url);
    await typeLines(page, ["3", "0 1", "1 2"]);
    const done = await act(page, { do: "undo", said: "1 2", offered: [true, true] });
    expect(`after an undo, ${c.name}: the undo`, done.said, done.expected);
    await page.click("#terminal");
    await typeLines(page, c.then);
    if (c.reload) {
      await page.reload();
      await page.waitForFunction(() => window.varnelPage && window.varnelPage.waitsForInput());
    }
    const seen = await page.evaluate(() => ({
      status: document.getElementById("status").textContent,
      handed: String.fromCharCode(...window.varnelPage.handedOver()),
      offered: [!document.getElementById("undo-pair").disabled, !document.getElementById("redo-pair").disabled].join(),
    }));
    expect(`after an undo, ${c.name}: the status`, seen.status.slice(0, c.status.length), c.status);
    expect(`after an undo, ${c.name}: read`, seen.handed, c.handed);
    expect(`after an undo, ${c.name}: offered`, seen.offered, c.offered.join());
    await page.close();
  }
}

// Lines pasted, then Undo pair clicked before the dialogue has read them:
// it is not waiting for input, so nothing is taken back, and it reads them.
async function undoWhileReading(browser, url) {
  const page = await openPage(browser, url);
  await typeLines(page, ["3", "0 1"]);
  const seen = await page.evaluate(() => {
    window.varnelPage.terminal.paste("1 2\r2 0\r");
    const waits = window.varnelPage.waitsForInput();
    document.getElementById("undo-pair").click();
    return { waits, restarted: Boolean(history.state && history.state.varnelPairs) };
  });
  expect("undo while reading: waiting for input", seen.waits, false);
  expect("undo while reading: started again", seen.restarted, false);
  if (seen.restarted) return page.close();
  await waitForInput(page);
  expect("undo while reading: read",
         await page.evaluate(() => String.fromCharCode(...window.varnelPage.handedOver())), "3\n0 1\n1 2\n2 0\n");
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  await takeBackAndPutBack(browser, server.url);
  await onAfterUndo(browser, server.url);
  await undoWhileReading(browser, server.url);
  console.log(`${cases.length} sessions, ${cases.reduce((n, c) => n + c.steps.length, 0)} steps taken back, ` +
              "put back or typed");
});
