// The exercise's question and its choices in view together, in headless
// Chromium or Firefox:
//
//     node exercise_view_test.cjs SITE
//
// At a laptop's 1280 × 800 (and 1366 × 768, 1024 × 800), a small window's
// 800 × 600 and a phone's 390 × 844, for sessions whose questions have many choices and long
// words, depth-first and breadth-first, every kind asked: the heading, the
// question's text and every choice (each button, or the field and its
// button) must stand wholly inside the window, unclipped by any box that
// scrolls, and be what the page shows at its middle, with the question just
// asked; then again with Questions to practise open and its last field
// focused, and after each of a run of wrong answers, whose reasons stand
// under the next question, their first line in view. The lesson's tools,
// which would print the steps ahead, are gone while the exercise runs.
"use strict";

const { replayFragment, endOfSession, runPageTest } = require("./PageServer.cjs");

const [site] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// Laptops' too, a little shorter or narrower.
const SIZES = [{ width: 1280, height: 800 }, { width: 800, height: 600 }, { width: 390, height: 844 },
               { width: 1366, height: 768 }, { width: 1024, height: 800 }];
const lines = (list) => Buffer.from([...list, ""].join("\n"));
const SESSIONS = [
  // Thirteen choices at each next step: every vertex, and back.
  ["twelve vertices", lines(["12", "0 1", "0 2", "1 3", "1 4", "2 5", "3 6", "4 6", "5 7", "6 8", "7 8", "8 9",
                             "9 10", "10 11", "11 4", "2 9", "5 0", "-1 -1", "0", "11"])],
  // Long lists, so long questions and reasons.
  ["a hub of twelve", lines(["12", "0 1", "0 2", "0 3", "0 4", "0 5", "0 6", "0 7", "0 8", "0 9", "0 10", "0 11",
                             "1 2", "2 3", "3 4", "4 5", "5 6", "6 7", "7 8", "8 9", "9 10", "10 11", "11 0",
                             "-1 -1", "0", "5"])],
];
const EVERY_KIND = "next,edge-kind,time,waiting,distance,order";

// What of the heading, the question and its choices is not wholly in view:
// outside the window, clipped by a box that scrolls or hides what
// overflows, or covered at its middle by something else.
const notInView = (page) => page.evaluate(() => {
  const typed = !document.getElementById("exercise-typed").hidden;
  const wanted = [["the heading", document.getElementById("exercise-title")],
                  ["the question", document.getElementById("exercise-question")],
                  ...(typed ? [["the field", document.getElementById("exercise-answer")],
                               ["its button", document.querySelector("#exercise-typed button")]]
                            : [...document.querySelectorAll("#exercise-choices button")].map((b) => [`choice ${b.textContent}`, b]))];
  const faults = [];
  for (const [name, element] of wanted) {
    if (element.getClientRects().length === 0) { faults.push(`${name}: not shown`); continue; }
    const r = element.getBoundingClientRect();
    let room = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
    for (let box = element.parentElement; box && box !== document.documentElement; box = box.parentElement) {
      const style = getComputedStyle(box);
      if (style.overflowX === "visible" && style.overflowY === "visible") continue;
      const b = box.getBoundingClientRect();
      room = { top: Math.max(room.top, b.top + box.clientTop), left: Math.max(room.left, b.left + box.clientLeft),
               bottom: Math.min(room.bottom, b.top + box.clientTop + box.clientHeight),
               right: Math.min(room.right, b.left + box.clientLeft + box.clientWidth) };
    }
    const at = (x) => x.toFixed(0);
    if (r.top < room.top - 0.5 || r.left < room.left - 0.5 || r.bottom > room.bottom + 0.5 || r.right > room.right + 0.5) {
      faults.push(`${name}: ${at(r.left)},${at(r.top)} to ${at(r.right)},${at(r.bottom)}, ` +
                  `in view ${at(room.left)},${at(room.top)} to ${at(room.right)},${at(room.bottom)}`);
      continue;
    }
    const middle = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    if (!element.contains(middle)) faults.push(`${name}: covered by ${middle ? middle.id || middle.className || middle.tagName : "nothing"}`);
  }
  return faults;
});

const question = (page) => page.$eval("#exercise-question", (p) => p.textContent);

// A wrong answer to the question standing: a number no answer is, or a
// choice not the right one (the first, else the second).
async function answerWrongly(page) {
  return page.evaluate(() => {
    if (!document.getElementById("exercise-typed").hidden) {
      document.getElementById("exercise-answer").value = "99";
      document.getElementById("exercise-typed").requestSubmit();
    } else {
      const buttons = [...document.querySelectorAll("#exercise-choices button")];
      buttons[0].click();
      if (document.getElementById("exercise-verdict").className === "right") return "right";
    }
    return document.getElementById("exercise-verdict").textContent + document.getElementById("exercise-happened").textContent;
  });
}

async function checkInView(browser, url, size, name, bytes, search) {
  const page = await browser.newPage();
  await page.setViewport(size);
  await page.goto(url + replayFragment(bytes) + `${search === "depth" ? "" : `&search=${search}`}&exercise=1&kinds=${EVERY_KIND}`);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  const at = `${name}, ${search}, ${size.width} × ${size.height}`;
  const first = await question(page);
  expect(`${at}, the first question: not in view`, await notInView(page), []);
  expect(`${at}: the lesson's tools, whose steps printed ahead tell the answers, gone`,
         await page.$eval("#handouts-print", (b) => b.getClientRects().length), 0);
  // Questions to practise opened, its last field focused (which scrolls
  // what holds it into view).
  await page.$eval("#exercise-choose", (d) => { d.open = true; });
  await page.focus("#exercise-count");
  expect(`${at}, Questions to practise open: not in view`, await notInView(page), []);
  expect(`${at}, Questions to practise open: the field focused in view`, await page.$eval("#exercise-count", (f) => {
    const r = f.getBoundingClientRect();
    return document.activeElement === f && f.contains(document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }), true);
  // A run of wrong answers, the picker still open, then closed.
  let longest = 0;
  for (let i = 0; i < 6; ++i) {
    const before = await question(page);
    const reason = await answerWrongly(page);
    longest = Math.max(longest, reason.length);
    if (/^The search is over/.test(await question(page))) break;
    if (i === 3) await page.$eval("#exercise-choose", (d) => { d.open = false; });
    expect(`${at}, after wrong answer ${i + 1}: a new question`, (await question(page)) !== before, true);
    expect(`${at}, after wrong answer ${i + 1} (${reason.length} characters): not in view`, await notInView(page), []);
    // The reason under the choices, read from its top, where the choices
    // leave a line under them (always, in a laptop's window).
    const reasonShown = await page.$eval("#exercise-verdict", (p) => {
      const r = p.getBoundingClientRect(), box = p.parentElement.getBoundingClientRect();
      if (Math.min(box.bottom, innerHeight) - box.top < 24) return "no room";
      return r.top >= box.top - 0.5 && r.top + 16 <= Math.min(box.bottom, innerHeight) + 0.5;
    });
    if (size.width === 1280 || reasonShown !== "no room") {
      expect(`${at}, after wrong answer ${i + 1}: the reason's first line in view`, reasonShown, true);
    }
  }
  expect(`${at}: a reason of 150 characters or more met`, longest >= 150, true);
  expect(`${at}: the first question asked`, first.startsWith("Question 1 of "), true);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  for (const size of SIZES) {
    for (const [name, bytes] of SESSIONS) {
      for (const search of ["depth", "breadth"]) await checkInView(browser, server.url, size, name, bytes, search);
    }
  }
  console.log(`the question and its choices in view: ${SIZES.length} sizes, ${SESSIONS.length} sessions, both searches`);
});
