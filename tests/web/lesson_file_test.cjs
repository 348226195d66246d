// A lesson a teacher writes, in headless Chromium and Firefox:
//
//     node lesson_file_test.cjs SITE WEB_MD
//
// - a lesson of two sessions, written here as a teacher would, opened from a
//   file (the Open lesson field), from a file dropped on the page and from a
//   link: each session's input replayed into the dialogue (its bytes as
//   typed), the search it names played, walked step by step with the
//   teacher's words at their steps and nowhere else, its questions asked at
//   their steps and Next step held until each is answered, Next session
//   going on to the next, the result at the lesson's end; Back goes to the
//   session before, and the session the page held before the lesson stays
//   one Back away;
// - a table of malformed lessons, each dropped on a page holding a session
//   with its player moved: refused with its line and why, and the page
//   exactly as it stood (not reloaded, the same input, terminal, player
//   step, mode and address); one opened by the field, and a link to one
//   changed in the tab, refused the same way, the address put back;
// - words and questions a session's search cannot hold left out, every
//   kind of them, each named with its line, why, and the nearest steps
//   where it would fit, in a note for the lesson's author; a lesson too
//   long for a link kept in the history's state, and one past the cap a
//   browser sets on that state refused, the page as it stood;
// - every lesson of the gallery, and the worked example of WEB_MD (the
//   page's documents), walked to its end with nothing left out;
// - the gallery's lists on phones (390 and 320 px wide) and a laptop: in
//   every item the link begins the item's first line, none of its words
//   split over two lines, and its line follows it on the link's last line
//   and then runs under it, from the link's left edge, within the screen.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { replayFragment, endOfSession, runPageTest, chromiumOnly, axeViolations, engine } = require("./PageServer.cjs");

const [site, docs] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

// The lesson, as a teacher types it: comments, blank lines, an indented
// line going on with the words above it, pairs on two lines, a refused
// pair, the search named two ways.
const LESSON = `# Depth-first, breadth-first, then the whole graph, on two small graphs.
lesson Two graphs

session A cycle
graph 4
pairs 0 1, 1 2
pairs 2 3, 3 0, 2 2
root 0
query 3
search depth-first
at step 1: The root, 0, goes on the stack.
at step 5: 3 → 0 leads back to 0:
      a back edge, and so a cycle.
ask next at step 3
ask edge-kind at step 5 about 3 0
ask time at step 5 about 3

session Forward and cross
graph 4
pairs 0 1 1 2 0 2 0 3 3 2
root 0
search breadth-first
at step 6: Three vertices wait in the queue.
at end: The queue is empty.
ask distance at step 4 about 1
ask waiting at step 7

session In order
graph 4
pairs 0 1, 1 2, 0 2, 0 3, 3 2
root 0
search whole graph
ask order at end
`;

// What each session must replay, play and show: its input as typed, its
// search, the teacher's words by step, the steps its questions are asked
// at (the step before the one each is about) with a word its prompt
// holds, and its count of steps.
const SESSIONS = [
  { title: "A cycle", input: "4\n0 1\n1 2\n2 3\n3 0\n2 2\n-1 -1\n0\n3\n", search: "depth", steps: 7,
    words: { 1: "The root, 0, goes on the stack.", 5: "3 → 0 leads back to 0: a back edge, and so a cycle." },
    asked: [[2, "Where does it go next?"], [4, "What kind of edge is 3 → 0?"], [4, "time?"]] },
  { title: "Forward and cross", input: "4\n0 1\n1 2\n0 2\n0 3\n3 2\n-1 -1\n0\n", search: "breadth", steps: 12,
    words: { 6: "Three vertices wait in the queue.", 12: "The queue is empty." },
    asked: [[3, "What is its distance from the root, 0?"], [6, "What does the queue hold after the next step?"]] },
  { title: "In order", input: "4\n0 1\n1 2\n0 2\n0 3\n3 2\n-1 -1\n0\n", search: "whole", steps: null, words: {},
    asked: [[-1, "a topological order"]] },
];
const QUESTIONS = SESSIONS.reduce((n, s) => n + s.asked.length, 0);

// Malformed lessons: each refused at its line, for its reason.
const GOOD = "session S\ngraph 3\npairs 0 1, 1 2\nroot 0\n";
const malformed = [
  { text: "", line: 1, reason: "the lesson has no session: a session begins with a line “session” and its title." },
  { text: "# only a comment\n\n", line: 2,
    reason: "the lesson has no session: a session begins with a line “session” and its title." },
  { text: "graph 3\n" + GOOD, line: 1,
    reason: "“graph 3” stands before any session: a session begins with a line “session” and its title." },
  { text: GOOD + "colour red\n", line: 5, reason: "“colour red” is not a line of a lesson: each line begins with " +
    "lesson, session, graph, pairs, root, query, search, at, ask, or # for a comment." },
  { text: "session S\ngraph 0\nroot 0\n", line: 2, reason: "“0” is not a vertex count: “graph” takes a whole number from 1." },
  { text: "session S\ngraph many\nroot 0\n", line: 2,
    reason: "“many” is not a vertex count: “graph” takes a whole number from 1." },
  { text: "session S\ngraph 3\ngraph 4\nroot 0\n", line: 3, reason: "the session has a graph line already, on line 2." },
  { text: "session S\npairs 0 1\ngraph 3\nroot 0\n", line: 2, reason: "the pairs line comes before the session's " +
    "graph line: write “graph” and the vertex count first." },
  { text: "session S\ngraph 3\npairs 0 1, 1\nroot 0\n", line: 3, reason: "“1” is not a pair: a pair is two vertex ids, as “0 1”." },
  { text: "session S\ngraph 3\npairs 0 1 2\nroot 0\n", line: 3,
    reason: "the pairs line holds an odd count of ids (3): each pair is two." },
  { text: "session S\ngraph 3\npairs 0 -1\nroot 0\n", line: 3, reason: "“-1” is not a vertex id: an id is a whole " +
    "number from 0 (a negative pair ends the pairs, which the session does itself)." },
  { text: "session S\ngraph 3\npairs\nroot 0\n", line: 3, reason: "the pairs line has no pair: write them as “0 1, 1 2”." },
  { text: "session S\ngraph 3\nroot 3\n", line: 3,
    reason: "“3” is not a vertex of the graph, for the root: its ids run from 0 to 2." },
  { text: "session S\ngraph 3\npairs 0 1\n\nsession T\ngraph 2\nroot 1\n", line: 1,
    reason: "the session “S” has no root line: write “root” and the vertex to search from." },
  { text: "session S\nroot 0\n", line: 2, reason: "the root line comes before the session's graph line: write " +
    "“graph” and the vertex count first." },
  { text: "session Empty\n", line: 1, reason: "the session “Empty” has no graph line: write “graph” and its vertex count." },
  { text: GOOD + "search sideways\n", line: 5,
    reason: "“sideways” is not a search: write depth-first, breadth-first or whole-graph." },
  { text: GOOD + "search depth-first\nsearch breadth-first\n", line: 6, reason: "the session has a search line already, on line 5." },
  { text: GOOD + "at step 0: too soon\n", line: 5, reason: "“0” is not a step: the search's steps are numbered from 1." },
  { text: GOOD + "at step 2 no colon\n", line: 5, reason: "the at line needs a colon after its step, then the words to show." },
  { text: GOOD + "at step 2:\n", line: 5, reason: "the at line has no words after its colon." },
  { text: GOOD + "at noon: lunch\n", line: 5, reason: "the at line needs a step: “step 7”, or “end”, the search's last step." },
  { text: GOOD + "ask colour at step 2\n", line: 5, reason: "“colour” is not a kind of question: the kinds are " +
    "next, edge-kind, time, waiting, distance, order." },
  { text: GOOD + "ask next\n", line: 5, reason: "the ask line needs where to ask: “at step 4”, or “at end”." },
  { text: GOOD + "ask time at step 2 about 7\n", line: 5,
    reason: "“7” is not a vertex of the graph, for the question: its ids run from 0 to 2." },
  { text: GOOD + "ask time at step 2 soon\n", line: 5,
    reason: "“soon” cannot follow the question's step: only “about”, then what the question is about." },
  { text: GOOD + "query three\n", line: 5, reason: "“three” is not a vertex to ask about: a query is a whole number." },
  { text: "lesson One\nlesson Two\n" + GOOD, line: 2, reason: "the lesson has its title already, on line 1." },
  { text: GOOD + "lesson Late\n", line: 5, reason: "the lesson's title comes before its first session." },
  // Windows line ends count lines as any other.
  { text: GOOD.replace(/\n/g, "\r\n") + "root 1\r\n", line: 5, reason: "the session has a root line already, on line 4." },
  // A byte that is not UTF-8, on the third line.
  { bytes: Buffer.concat([Buffer.from("session S\ngraph 3\nroot "), Buffer.from([0xff]), Buffer.from("\n")]), line: 3,
    reason: "this is not text: a lesson is a text file in UTF-8." },
];

const refusalOf = (name, c) => `The lesson was not opened: ${name ? `${name}, ` : ""}line ${c.line}: ${c.reason}`;

// ---- The page as it stands, for what a refusal must leave alone.

function pageState(page) {
  return page.evaluate(() => ({
    marker: window.notReloaded === true,
    address: location.href,
    input: varnelPage.handedOver(),
    screen: varnelPage.screenText(),
    status: document.getElementById("status").textContent,
    mode: document.documentElement.dataset.mode,
    position: document.getElementById("player-position").textContent,
    words: document.getElementById("player-words").textContent,
    panel: document.getElementById("lesson-panel").hidden,
  }));
}

// A file handed to the page as a drop on it, as a browser hands a file
// dragged from the desktop.
function drop(page, name, bytes, on = "player-drawing") {
  return page.evaluate((fileName, data, id) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], fileName, { type: "text/plain" }));
    const target = document.getElementById(id);
    const over = new DragEvent("dragover", { bubbles: true, cancelable: true, dataTransfer: transfer });
    target.dispatchEvent(over);
    target.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: transfer }));
    return over.defaultPrevented;
  }, name, Array.from(bytes), on);
}

// The refusal the page shows, once it shows one; then it is put away, so
// that the next is seen afresh.
const refusalShown = (page) =>
  page.waitForFunction(() => !document.getElementById("lesson-refusal").hidden)
    .then(() => page.evaluate(() => {
      const words = document.getElementById("lesson-refusal-words").textContent;
      document.getElementById("lesson-refusal-close").click();
      return words;
    }));

async function checkRefusals(browser, url, folder) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url + replayFragment(Buffer.from(SESSIONS[0].input)));
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  await page.evaluate(() => {
    Player.show(8);
    window.notReloaded = true;
  });
  const before = await pageState(page);
  for (const c of malformed) {
    const bytes = c.bytes || Buffer.from(c.text);
    const at = `the malformed lesson ${JSON.stringify(bytes.toString("latin1").slice(0, 60))}`;
    expect(`${at}: the drop taken`, await drop(page, "bad.txt", bytes), true);
    expect(`${at}: refused`, await refusalShown(page), refusalOf("bad.txt", c));
    expect(`${at}: the page as it stood`, await pageState(page), before);
  }
  // Dropped on the box that opens a saved result: the result's, not the lesson's.
  await drop(page, "two-graphs.txt", Buffer.from(LESSON), "result-drop");
  await page.waitForFunction(() => document.getElementById("result-open-status").textContent !== "");
  expect("a lesson dropped on the result's box: not the lesson's", [await page.$eval("#lesson-refusal", (r) => r.hidden),
         await pageState(page)], [true, before]);
  // By the field that Open lesson opens.
  const file = path.join(folder, "broken.lesson");
  fs.writeFileSync(file, malformed[4].text);
  if (chromiumOnly("the file chooser that Open lesson opens")) {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#lesson-open")]);
    await chooser.accept([file]);
  } else {
    await (await page.$("#lesson-file")).uploadFile(file);
  }
  expect("a malformed lesson opened by the field: refused", await refusalShown(page), refusalOf("broken.lesson", malformed[4]));
  expect("a malformed lesson opened by the field: the page as it stood", await pageState(page), before);
  // A link to a malformed lesson, changed in the tab: the address put back.
  const bad = malformed[12];
  await page.evaluate((hash) => { location.hash = hash; }, "#lesson=" + encodeURIComponent(bad.text) + "&part=1");
  expect("a link to a malformed lesson: refused", await refusalShown(page), refusalOf("", bad));
  expect("a link to a malformed lesson: the page as it stood, its address put back", await pageState(page), before);
  await page.close();
  // A link to a malformed lesson, loaded: refused, and the page a new session.
  const fresh = await browser.newPage();
  await fresh.goto(url + "#lesson=" + encodeURIComponent(bad.text));
  expect("a malformed lesson's link, loaded: refused", await refusalShown(fresh), refusalOf("", bad));
  await fresh.waitForFunction(() => varnelPage.waitsForInput());
  expect("a malformed lesson's link, loaded: nothing replayed", await fresh.evaluate(() => varnelPage.handedOver()), []);
  await fresh.close();
  return malformed.length;
}

// ---- Walking a lesson.

function walkState(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const box = $("lesson-question-box");
    return {
      title: $("lesson-title").textContent,
      position: $("lesson-position").textContent,
      player: $("player-position").textContent,
      words: Array.from($("lesson-words").children, (p) => p.textContent),
      wordsShown: !$("lesson-words").hidden,
      question: box.hidden ? null : $("lesson-question").textContent,
      choices: box.hidden ? [] : Array.from($("lesson-choices").children, (b) => (b.disabled ? "" : b.textContent)),
      typed: !$("lesson-typed").hidden,
      // A question waits for its answer: its field, or a choice to press.
      pending: !box.hidden && (!$("lesson-typed").hidden ||
                               Array.from($("lesson-choices").children).some((b) => !b.disabled)),
      verdict: $("lesson-verdict").textContent,
      next: !$("lesson-next").disabled,
      nextSession: !$("lesson-next-session").hidden,
      over: $("lesson-over").hidden ? null : $("lesson-over").textContent,
      // The learner's result, once the lesson is over.
      result: $("summary").hidden ? null : {
        score: $("summary-score").textContent,
        rows: Array.from($("summary-table").tBodies[0].rows, (row) => Array.from(row.cells, (c) => c.textContent)),
      },
      focus: document.activeElement && document.activeElement.id,
      leftOut: Array.from($("lesson-left-out").children, (li) => li.textContent),
      authorNote: !$("lesson-author").hidden,
      mode: document.documentElement.dataset.mode,
      trace: document.querySelectorAll("#player-trace li:not([hidden])").length,
      live: $("lesson-live").textContent,
    };
  });
}

// Waits for the lesson's session part (from 1) to be open, walking.
async function sessionOpen(page, title) {
  await endOfSession(page);
  await page.waitForFunction((t) => !document.getElementById("lesson-panel").hidden &&
                                    document.getElementById("lesson-title").textContent.endsWith(t), {}, title);
}

// Walks the lesson's session, from its first step to its last, against
// what it must show; answers each question with its first choice.
// Returns the verdicts given.
async function walkSession(page, at, expected, { right }) {
  const verdicts = [], offered = [];
  expect(`${at}: the input replayed`, Buffer.from(await page.evaluate(() => varnelPage.handedOver())).toString(),
         expected.input);
  expect(`${at}: the search played`, await page.$eval("input[name=player-kind]:checked", (r) => r.value), expected.search);
  const asked = [];
  const steps = expected.steps || Number((await walkState(page)).player.replace(/^Step 1 of /, ""));
  expected.stepsSeen = steps;
  for (let step = 1; ; ++step) {
    let state = await walkState(page);
    const where = `${at}, step ${step}`;
    expect(`${where}: the player held there`, state.player, `Step ${step} of ${steps}`);
    expect(`${where}: the trace up to it`, state.trace, step);
    expect(`${where}: practising`, state.mode, "practise");
    const words = expected.words[step];
    expect(`${where}: the teacher's words`, [state.wordsShown, state.words], words ? [true, [words]] : [false, []]);
    if (words && !state.live.includes(`The teacher: ${words}`)) failures.push(`${where}: the words not said: ${state.live}`);
    while (state.pending) {
      const [at, says] = expected.asked[asked.length] || [];
      asked.push(step);
      if (step !== (at === -1 ? steps - 1 : at) || !state.question.includes(says)) {
        failures.push(`${where}: the question asked, ${JSON.stringify(state.question)}, not ${says} at step ${at}`);
      }
      expect(`${where}: Next step held while the question waits`, state.next, false);
      // A choice's answer is its first; a typed one, "0".
      offered.push(state.typed ? null : state.choices.filter((c) => c !== ""));
      if (state.typed) {
        await page.type("#lesson-answer", "0");
        await page.keyboard.press("Enter");
      } else {
        await page.click("#lesson-choices button");
      }
      state = await walkState(page);
      const isRight = state.verdict.startsWith("Right: ");
      if (!isRight && !state.verdict.startsWith("Not ")) {
        failures.push(`${where}: the verdict ${state.verdict}`);
      }
      if (isRight) ++right.count;
      verdicts.push(state.verdict);
      if (!(await page.evaluate(() => document.getElementById("lesson-question-box").contains(document.activeElement) ||
                                      document.activeElement.id.startsWith("lesson-")))) {
        failures.push(`${where}: the focus left the lesson after an answer`);
      }
    }
    if (step === steps) {
      expect(`${where}: Next step at the end`, state.next, false);
      return { asked, verdicts, offered, state };
    }
    expect(`${where}: Next step offered`, state.next, true);
    await page.click("#lesson-next");
  }
}

// Walks the whole lesson from its first session, open in page.
async function walkLesson(page, at) {
  const right = { count: 0 };
  let verdicts = [], offered = [];
  for (let part = 0; part < SESSIONS.length; ++part) {
    const expected = SESSIONS[part];
    await sessionOpen(page, expected.title);
    const title = await page.$eval("#lesson-title", (h) => h.textContent);
    expect(`${at}: session ${part + 1}'s title`, title,
           `Two graphs: session ${part + 1} of ${SESSIONS.length}, ${expected.title}`);
    const walked = await walkSession(page, `${at}, session ${part + 1}`, expected, { right });
    expect(`${at}, session ${part + 1}: the questions asked`, walked.asked.length, expected.asked.length);
    verdicts = verdicts.concat(walked.verdicts);
    offered = offered.concat(walked.offered);
    expect(`${at}, session ${part + 1}: nothing left out, no note`, [walked.state.leftOut, walked.state.authorNote], [[], false]);
    const last = part === SESSIONS.length - 1;
    expect(`${at}, session ${part + 1}: Next session`, walked.state.nextSession, !last);
    if (!last) {
      await Promise.all([page.waitForNavigation(), page.click("#lesson-next-session")]);
      continue;
    }
    expect(`${at}: the lesson's end`, walked.state.over,
           `The lesson is over: ${right.count} of ${QUESTIONS} questions answered right.`);
    const result = walked.state.result;
    expect(`${at}: the result, a row per question, each named with its session and step`,
           result && result.rows.map((row) => [row[1], row[2].replace(/:.*/s, "")]),
           SESSIONS.flatMap((s) => s.asked.map(([held]) => [String((held === -1 ? s.stepsSeen - 1 : held) + 1), s.title])));
    // A choice's right answer in the words of its button, never its value.
    expect(`${at}: the result's right answers, each a choice offered`,
           result && result.rows.map((row, i) => offered[i] === null || offered[i].includes(row[4])),
           offered.map(() => true));
    expect(`${at}: the result's count`, result && result.score,
           `${right.count} of ${QUESTIONS} questions right at the first try.`);
    expect(`${at}: the focus on the line that counts the answers`, walked.state.focus, "lesson-over");
    // The result closed, then a step back from the end and forward again:
    // it stays closed.
    await page.click("#summary-close");
    await page.click("#lesson-back");
    await page.click("#lesson-next");
    const again = await walkState(page);
    expect(`${at}: back at the end, the focus and the result closed`, [again.focus, again.result], ["lesson-over", null]);
  }
  return verdicts;
}

const LINK = "#lesson=" + Array.from(Buffer.from(LESSON), (b) => "%" + b.toString(16).padStart(2, "0")).join("");

async function checkRoundTrip(browser, url, folder) {
  const file = path.join(folder, "two-graphs.txt");
  fs.writeFileSync(file, LESSON);
  const ways = {
    // The field Open lesson opens, on a page holding a session typed.
    field: async (page) => {
      await page.goto(url);
      await page.click("#terminal");
      for (const line of ["3", "0 1", "-1 -1"]) {
        await page.waitForFunction(() => varnelPage.waitsForInput());
        await page.keyboard.type(line);
        await page.keyboard.press("Enter");
      }
      await page.waitForFunction(() => varnelPage.waitsForInput());
      await Promise.all([page.waitForNavigation(), (await page.$("#lesson-file")).uploadFile(file)]);
    },
    drop: async (page) => {
      await page.goto(url);
      await page.waitForFunction(() => varnelPage.waitsForInput());
      await Promise.all([page.waitForNavigation(), drop(page, "two-graphs.txt", Buffer.from(LESSON))]);
    },
    link: (page) => page.goto(url + LINK + "&part=1"),
  };
  const verdicts = {};
  for (const [way, open] of Object.entries(ways)) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await open(page);
    verdicts[way] = await walkLesson(page, `the lesson by the ${way}`);
    // The lesson's link, now in the address, holds the lesson as written.
    const hash = await page.evaluate(() => location.hash);
    const linked = /^#lesson=([^&]*)&part=(\d+)$/.exec(hash);
    expect(`the lesson by the ${way}: its link, the lesson as written at its last session`,
           linked && [decodeURIComponent(linked[1]), linked[2]], [LESSON, String(SESSIONS.length)]);
    // Back: the session before again.
    await Promise.all([page.waitForNavigation(), page.goBack()]);
    await sessionOpen(page, SESSIONS[1].title);
    expect(`the lesson by the ${way}, Back: the session before`,
           Buffer.from(await page.evaluate(() => varnelPage.handedOver())).toString(), SESSIONS[1].input);
    if (way === "field") {
      await Promise.all([page.waitForNavigation(), page.goBack()]);
      await sessionOpen(page, SESSIONS[0].title);
      await Promise.all([page.waitForNavigation(), page.goBack()]);
      await endOfSession(page);
      expect("Back again from the lesson: the session the page held before, as its link",
             Buffer.from(await page.evaluate(() => varnelPage.handedOver())).toString(), "3\n0 1\n-1 -1\n");
      expect("Back again from the lesson: no lesson", await page.$eval("#lesson-panel", (p) => p.hidden), true);
    } else if (way === "link") {
      // The session before walked again: its answers count once.
      const right = { count: 0 };
      await walkSession(page, "the session walked again", SESSIONS[1], { right });
      await Promise.all([page.waitForNavigation(), page.click("#lesson-next-session")]);
      await sessionOpen(page, SESSIONS[2].title);
      const end = await walkSession(page, "the last session walked again", SESSIONS[2], { right });
      expect("the lesson walked again from its second session: a result per question",
             end.state.result && end.state.result.rows.length, QUESTIONS);
    }
    await page.close();
  }
  expect("the same verdicts, by the drop and by the field", verdicts.drop, verdicts.field);
  expect("the same verdicts, by the link and by the field", verdicts.link, verdicts.field);
  expect("the verdicts given", verdicts.field.length, QUESTIONS);
}

// A lesson too long for a link (its comments past 2 MiB), dropped: kept in
// the history entry's state alone, the address naming its session; a
// reload finds it, and a malformed lesson's link changed in the tab leaves
// it as it stood.
async function checkLongLesson(browser, url) {
  const text = `# ${"a long comment ".repeat(50)}\n`.repeat(3000) + "session Long\ngraph 2\npairs 0 1\nroot 0\n" +
               "at step 2: still here\n";
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => varnelPage.waitsForInput());
  await Promise.all([page.waitForNavigation(), drop(page, "long.txt", Buffer.from(text))]);
  await sessionOpen(page, "Long");
  expect("a long lesson: its address", await page.evaluate(() => location.hash), "#part=1");
  await page.evaluate((hash) => { location.hash = hash; }, "#lesson=" + encodeURIComponent("graph 2\n") + "&part=1");
  await refusalShown(page);
  expect("a long lesson, a malformed link refused: the address put back", await page.evaluate(() => location.hash),
         "#part=1");
  await Promise.all([page.waitForNavigation(), page.reload()]);
  await sessionOpen(page, "Long");
  await page.click("#lesson-next");
  expect("a long lesson, reloaded: its input and its words", [
    Buffer.from(await page.evaluate(() => varnelPage.handedOver())).toString(), (await walkState(page)).words],
  ["2\n0 1\n-1 -1\n0\n", ["still here"]]);
  await page.close();
}

// A lesson past what a browser keeps in a history entry's state (Firefox
// caps it at 16 MiB; Chromium keeps more, and is given the same cap here),
// dropped on a page holding a session typed (its link not yet in the
// address): refused with the reason, the page exactly as it stood (not
// reloaded, its address, its history entry and their count). Then a
// history that refuses every entry, at Next session: refused the same way.
async function checkLessonPastTheCap(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(url);
  await page.click("#terminal");
  for (const line of ["3", "0 1", "-1 -1"]) {
    await page.waitForFunction(() => varnelPage.waitsForInput());
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  // The dialogue asks for the root, its words all written.
  await page.waitForFunction(() => varnelPage.waitsForInput() && /like to study \?\s*$/.test(varnelPage.screenText()));
  const cap = 16 * 1048576;
  await page.evaluate((most, stand) => {
    window.notReloaded = true;
    if (!stand) return;
    const push = History.prototype.pushState;
    History.prototype.pushState = function pushState(state, ...rest) {
      if (JSON.stringify(state).length > most) throw new DOMException("The state is too large.", "DataCloneError");
      return push.call(this, state, ...rest);
    };
  }, cap, engine === "chromium");
  const entry = () => page.evaluate(() => [history.length, JSON.stringify(history.state)]);
  const before = [await pageState(page), await entry()];
  // Its comments take it past the cap; it is built in the page, as large
  // a file as a test hands over whole.
  const bytes = await page.evaluate((most) => {
    const comment = `# ${"a comment past the cap ".repeat(40)}\n`;
    const text = comment.repeat(Math.ceil((most + 1048576) / comment.length)) + "session Huge\ngraph 2\npairs 0 1\nroot 0\n";
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], "huge.txt", { type: "text/plain" }));
    const target = document.getElementById("player-drawing");
    target.dispatchEvent(new DragEvent("dragover", { bubbles: true, cancelable: true, dataTransfer: transfer }));
    target.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: transfer }));
    return text.length;
  }, cap);
  const reason = (size) => `at ${size} MiB the lesson is too long for this browser to keep in the tab's history, ` +
                           "where a lesson too long for a link (2 MiB) is kept; split it into shorter lessons.";
  expect("a lesson past the history's cap: refused, with the reason", await refusalShown(page),
         `The lesson was not opened: huge.txt: ${reason((bytes / 1048576).toFixed(1))}`);
  expect("a lesson past the history's cap: the page as it stood", [await pageState(page), await entry()], before);
  // Next session, in a history that takes no more entries.
  await page.goto(url + "#lesson=" + encodeURIComponent("session One\ngraph 1\nroot 0\nsession Two\ngraph 1\nroot 0\n"));
  await sessionOpen(page, "One");
  await page.evaluate(() => {
    window.notReloaded = true;
    History.prototype.pushState = () => { throw new DOMException("The state is too large.", "DataCloneError"); };
  });
  const atEnd = [await pageState(page), await entry()];
  await page.click("#lesson-next-session");
  expect("Next session, the history full: refused, with the reason", await refusalShown(page),
         `Session 2 was not opened: ${reason("0.0")}`);
  expect("Next session, the history full: the page as it stood", [await pageState(page), await entry()], atEnd);
  await page.close();
}

// A lesson whose every kind of left-out line stands beside a line kept:
// its sessions, each with the lines it leaves out (by a line's start, the
// words each must say), and what stays. A depth-first search of 7 steps
// (an edge examined at steps 2 to 5 and 7; vertex 4 never reached), a
// breadth-first one of 12 (vertices reached at steps 4, 5 and 8, lists
// walked at 3, 7, 10 and 12), the whole graph's of 6 (a tree started at
// step 4).
const LEFT_OUT = [
  { title: "Depth", steps: 7, lines: [
    "graph 5", "pairs 0 1, 1 2, 2 3, 3 0, 0 2", "root 0",
    ["at step 2: here"],
    ["at step 9: too late", "the search has 7 steps; the last is step 7, or “at end”."],
    ["ask next at step 2"],
    ["ask next at step 1", "no question is about step 1: a question is asked at the step before its own; " +
                           "it fits at steps 2, 3 and 4."],
    ["ask next at step 30", "the search has 7 steps; it fits at steps 5, 6 and 7."],
    ["ask edge-kind at step 6", "step 6 examines no edge; steps 4, 5 and 7 do."],
    ["ask edge-kind at step 3 about 3 0", "step 3 does not examine 3 → 0; step 5 does."],
    ["ask time at step 4 about 4", "step 4 neither discovers nor finishes 4; it fits at no step of this search."],
    ["ask distance at step 3", "only a breadth-first search gives distances; this session's search is depth-first."],
    ["ask order at end", "only a search of the whole graph asks the order, at its end; this session's search is " +
                         "depth-first."]] },
  { title: "Breadth", steps: 12, lines: [
    "graph 4", "pairs 0 1, 0 2, 1 3, 2 3", "root 0", "search breadth-first",
    ["ask next at step 3", "step 3 neither reaches a vertex nor takes one from the queue; steps 2, 4 and 5 do."],
    ["ask waiting at step 7", "step 7 leaves the queue as it is; steps 5, 6 and 8 change it."],
    ["ask distance at step 6", "step 6 gives no vertex its distance; steps 4, 5 and 8 do."],
    ["ask distance at step 4 about 3", "step 4 does not give 3 its distance; step 8 does."],
    ["ask distance at step 8 about 3"],
    // Past the end too: no step of this search could hold it.
    ["ask order at step 30", "only a search of the whole graph asks the order, at its end; this session's search is " +
                             "breadth-first."]] },
  { title: "Whole", steps: 6, lines: [
    "graph 4", "pairs 0 1, 2 3, 3 0", "root 0", "search whole graph",
    ["ask next at step 4", "step 4 starts a new tree at the next vertex by id, not a move the lists decide; " +
                           "steps 2, 3 and 5 are."],
    ["ask order at step 3", "step 3 is not the search's end; step 6 is."],
    ["ask order at step 40", "the search has 6 steps; it fits at step 6."],
    ["ask order at end"],
    ["ask distance at end", "only a breadth-first search gives distances; this session's search is of the whole graph, " +
                            "depth-first."],
    // Listed in the lesson's order, words and questions together.
    ["at step 9: after the questions", "the search has 6 steps; the last is step 6, or “at end”."]] },
];

// The lesson's text, and each session's left-out lines as the page must
// list them, numbered.
function leftOutLesson() {
  const lines = [], expected = [];
  for (const session of LEFT_OUT) {
    lines.push(`session ${session.title}`);
    const notes = [];
    for (const line of session.lines) {
      const [written, why] = Array.isArray(line) ? line : [line];
      lines.push(written);
      // Words are named by their step alone.
      if (why) notes.push(`Line ${lines.length}: ${written.replace(/^(at [^:]*):.*$/, "$1")}: ${why}`);
    }
    expected.push(notes);
  }
  return { text: lines.join("\n") + "\n", expected };
}

// Each session's left-out lines, each saying why and where it would fit,
// for the lesson's author: in a note closed under the walk, its count on
// it, apart from the learner's words and never said to the learner; the
// rest walked as written. Leave the lesson lets the player go, Back to the
// lesson takes it back at its step.
async function checkLeftOut(browser, url) {
  const { text, expected } = leftOutLesson();
  const page = await browser.newPage();
  for (const [i, session] of LEFT_OUT.entries()) {
    await page.goto("about:blank");
    await page.goto(`${url}#lesson=${encodeURIComponent(text)}&part=${i + 1}`);
    await sessionOpen(page, session.title);
    const state = await walkState(page);
    const where = `left out, session ${session.title}`;
    expect(`${where}: the lines, why, and where they would fit`, state.leftOut, expected[i]);
    expect(`${where}: for the author, closed, apart from the walk`, await page.evaluate(() => {
      const note = document.getElementById("lesson-author");
      return { shown: !note.hidden && note.getBoundingClientRect().height > 0, open: note.open,
               list: note.contains(document.getElementById("lesson-left-out")),
               inWalk: document.getElementById("lesson-walk").contains(note),
               count: document.getElementById("lesson-left-out-count").textContent };
    }), { shown: true, open: false, list: true, inWalk: false,
          count: `For the lesson's author: ${expected[i].length} lines of this session left out` });
    if (/Line \d+:|left out/.test(state.live)) failures.push(`${where}: said to the learner: ${state.live}`);
    expect(`${where}: the player's steps`, state.player, `Step 1 of ${session.steps}`);
  }
  // The first session again: what it keeps, walked.
  await page.goto("about:blank");
  await page.goto(`${url}#lesson=${encodeURIComponent(text)}&part=1`);
  await sessionOpen(page, "Depth");
  const state = await walkState(page);
  expect("left out: the question kept, at the step before the one it asks about",
         [state.question.startsWith("Question 1 of 1. "), state.question.endsWith(" Where does it go next?")], [true, true]);
  await page.click("#lesson-choices button");
  await page.click("#lesson-next");
  expect("left out: the words kept, at their step", (await walkState(page)).words, ["here"]);
  await page.click("#lesson-back");
  // For everyone: the lesson walking, its note for the author open, and a
  // refusal standing over it.
  await page.click("#lesson-left-out-count");
  await drop(page, "bad.txt", Buffer.from("colour red\n"));
  await page.waitForSelector("#lesson-refusal:not([hidden])");
  for (const width of [1200, 390]) {
    expect(`axe-core at ${width} px, the lesson walking and a refusal shown`,
           (await axeViolations(page, { width, height: 800 })).join("; "), "");
    expect(`targets under 24 px at ${width} px`, await page.$$eval(
      "#lesson-panel button:not([hidden]), #lesson-panel summary, #lesson-open, #lesson-refusal-close, #gallery-lessons a",
      (targets) => targets.filter((t) => { const r = t.getBoundingClientRect(); return r.width > 0 && (r.width < 24 || r.height < 24); })
        .map((t) => t.id || t.textContent)), []);
  }
  await page.click("#lesson-refusal-close");
  await page.click("#lesson-leave");
  expect("left: the player free", await page.evaluate(() => [document.documentElement.dataset.mode,
    document.getElementById("player-first").disabled]), ["watch", false]);
  await page.evaluate(() => Player.show(2));
  await page.click("#lesson-resume");
  const back = await walkState(page);
  expect("back to the lesson: where it stood", [back.player, back.question !== null, back.mode],
         ["Step 1 of 7", true, "practise"]);
  await page.close();
}

// A lesson open in page at its first session, walked to its end: each
// session's questions asked, as many as its ask lines, nothing left out;
// a choice's answer its first, a typed one "0".
async function walkThrough(page, text, at) {
  const sessions = text.split(/^session\b/m).slice(1);
  for (let part = 1; part <= sessions.length; ++part) {
    await endOfSession(page);
    await page.waitForFunction(() => !document.getElementById("lesson-panel").hidden);
    const where = `${at}, session ${part}`;
    let state = await walkState(page);
    expect(`${where}: nothing left out, no note`, [state.leftOut, state.authorNote], [[], false]);
    let asked = 0;
    for (;;) {
      if (state.pending) {
        ++asked;
        if (state.typed) {
          await page.type("#lesson-answer", "0");
          await page.keyboard.press("Enter");
        } else await page.click("#lesson-choices button");
      } else if (state.next) {
        await page.click("#lesson-next");
      } else break;
      state = await walkState(page);
    }
    expect(`${where}: its questions asked`, asked, (sessions[part - 1].match(/^ask /gm) || []).length);
    if (part < sessions.length) await Promise.all([page.waitForNavigation(), page.click("#lesson-next-session")]);
    else expect(`${where}: the lesson's end`, state.over !== null, true);
  }
}

// Every lesson of the gallery, by its link.
async function checkGallery(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  const lessons = await page.$$eval("#gallery-lessons a", (links) => links.map((a) => ({
    title: a.textContent, href: a.getAttribute("href") })));
  expect("the gallery's lessons", lessons.length >= 1, true);
  for (const lesson of lessons) {
    await Promise.all([page.waitForNavigation(), page.click(`#gallery-lessons a[href="${lesson.href}"]`)]);
    const text = decodeURIComponent(lesson.href.replace(/^#lesson=/, "").replace(/&part=1$/, ""));
    await walkThrough(page, text, `the gallery's lesson ${JSON.stringify(lesson.title)}`);
    await Promise.all([page.waitForNavigation(), page.goto(url)]);
  }
  await page.close();
  return lessons.length;
}

// Where each item of the gallery's lists stands: its title; the words of
// its link split over two lines; whether the link begins the item's first
// line; whether its line goes on right after the link, on the link's last
// line, and each of its later lines starts under the link, from its left
// edge, one under another; and whether anything runs past the screen.
const galleryLayout = (page) => page.$$eval("#gallery li", (items) => items.map((item) => {
  const link = item.querySelector("a");
  const says = link.nextSibling;
  const fragments = (node, from, to) => {
    const range = document.createRange();
    range.setStart(node, from);
    range.setEnd(node, to);
    return Array.from(range.getClientRects()).filter((r) => r.width > 0);
  };
  // A fragment per line, the first of each (a line's text may come in pieces).
  const lines = (rects) => rects.filter((r, i) => i === 0 || r.top > rects[i - 1].bottom - 4);
  const middle = (r) => (r.top + r.bottom) / 2;
  const title = link.firstChild;
  const split = Array.from(title.data.matchAll(/\S+/g)).filter((word) =>
    lines(fragments(title, word.index, word.index + word[0].length)).length > 1).map((word) => word[0]);
  const linkLines = lines(fragments(title, 0, title.data.length));
  const saysLines = lines(fragments(says, 0, says.data.length));
  const [first, last] = [linkLines[0], linkLines[linkLines.length - 1]];
  const box = item.getBoundingClientRect();
  return {
    title: title.data,
    split,
    begins: Math.abs(first.left - box.left) < 1 && first.top - box.top < first.height / 2,
    follows: Math.abs(middle(saysLines[0]) - middle(last)) < 4 && saysLines[0].left >= last.right - 1,
    under: saysLines.slice(1).every((line, i) => Math.abs(line.left - first.left) < 1 && line.top >= saysLines[i].bottom - 1),
    within: [...linkLines, ...fragments(says, 0, says.data.length)]
      .every((r) => r.left >= 0 && r.right <= window.innerWidth + 0.5),
  };
}));

async function checkGalleryLayout(browser, url) {
  const page = await browser.newPage();
  for (const [width, height] of [[390, 844], [320, 640], [1280, 800]]) {
    await page.setViewport({ width, height });
    await page.goto(url);
    const items = await galleryLayout(page);
    expect(`the gallery at ${width} px: its items`, items.length >= 7, true);
    for (const item of items) {
      expect(`the gallery at ${width} px, ${JSON.stringify(item.title)}: words split, the link first, its line after ` +
             "it then under it, within the screen", [item.split, item.begins, item.follows, item.under, item.within],
             [[], true, true, true, true]);
    }
  }
  await page.close();
}

// The worked example of the page's documents, as printed there (the block
// after "A worked example"): two graphs and five questions, walked through.
async function checkWorkedExample(browser, url, docs) {
  const lines = fs.readFileSync(docs, "utf8").split("\n");
  const first = lines.findIndex((l) => l.startsWith("A worked example")) + 2;
  let last = first;
  while (last < lines.length && (lines[last].startsWith("    ") || lines[last] === "")) ++last;
  const text = lines.slice(first, last).map((l) => l.slice(4)).join("\n").trim() + "\n";
  expect("the worked example: two sessions and five questions",
         [(text.match(/^session /gm) || []).length, (text.match(/^ask /gm) || []).length], [2, 5]);
  const page = await browser.newPage();
  await page.goto(url + "#lesson=" + encodeURIComponent(text));
  await walkThrough(page, text, "the worked example");
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "varnel-lessonfile-"));
  try {
    const refused = await checkRefusals(browser, server.url, folder);
    await checkRoundTrip(browser, server.url, folder);
    await checkLeftOut(browser, server.url);
    await checkLongLesson(browser, server.url);
    await checkLessonPastTheCap(browser, server.url);
    const gallery = await checkGallery(browser, server.url);
    await checkGalleryLayout(browser, server.url);
    await checkWorkedExample(browser, server.url, docs);
    console.log(`${refused} malformed lessons refused; a lesson of ${QUESTIONS} questions walked three ways; ` +
                `${gallery} gallery lessons walked`);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
