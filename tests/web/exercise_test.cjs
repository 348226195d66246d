// The player's exercise "What comes next?", in headless Chromium:
//
//     node exercise_test.cjs SITE EXAMPLE_INPUT SCREENSHOT
//
// The example session opened from a link with &exercise=1, depth-first and
// breadth-first, and a session of 12 vertices, started by its button
// depth-first and from a link breadth-first: every
// question answered through the real buttons, rightly or wrongly on a
// pattern, some by the keyboard. The right answer is read off the search's
// trace lines, which the page lists (hidden until their step): the vertex
// a list line or a queue line names, or, at a fromVertex line, back to the
// vertex it names. Each verdict must say right or wrong and, when wrong,
// name the right answer; the player must then show the step asked about
// (the live region saying the verdict and the step); the count of right
// answers must stand at the end. While the exercise runs the player's own
// controls and keys stand still and no trace line past the step shown is
// in view; Share gives the exercise's link, which opens it at its start;
// leaving it gives the player back. A screenshot mid-exercise is saved as
// SCREENSHOT. axe-core must find no violation on it; a session without a
// search offers no exercise. Around the answers: Play pressed, then the
// exercise added to the link in the tab; mid-exercise a trace line clicked,
// the link's search and step changed, nothing moves and the player's live
// region says nothing; leaving, or the link's step, gives the player back;
// Start again counts anew; a root with no edges has nothing to predict.
"use strict";

const fs = require("fs");
const { replayFragment, endOfSession, runPageTest, axeViolations } = require("./PageServer.cjs");

const [site, exampleInput, screenshot] = process.argv.slice(2);
const failures = [];

function expect(what, actual, expected) {
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a !== e) failures.push(`${what}:\n  expected ${e}\n  actual   ${a}`);
}

async function openReplay(browser, url, bytes, suffix = "") {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000 });
  await page.goto(url + replayFragment(bytes) + suffix);
  await endOfSession(page);
  await page.waitForSelector("#player[data-drawn]");
  return page;
}

// What the page shows of the exercise and of the player.
const seen = (page) => page.evaluate(() => {
  const text = (id) => document.getElementById(id).textContent;
  return {
    running: !document.getElementById("exercise-panel").hidden,
    question: text("exercise-question"), verdict: text("exercise-verdict"), score: text("exercise-score"),
    live: text("exercise-live"),
    choices: [...document.querySelectorAll("#exercise-choices button")].filter((b) => !b.hidden)
      .map((b) => b.textContent),
    step: Number(document.getElementById("player").dataset.step),
    // The steps of the trace lines a learner sees.
    lines: [...document.querySelectorAll("#player-trace li")].filter((l) => !l.hidden && l.offsetParent)
      .map((l) => Number(l.dataset.step)),
    focus: document.activeElement.id || document.activeElement.textContent,
  };
});

// A vertex clicked in the player's drawing answers as its button does: in
// the example, 2 is right; then, at 2, whose list is empty, 0, which the
// search never reaches, is wrong for the list it is not in.
async function checkAnsweredInTheDrawing(browser, url, bytes) {
  const page = await openReplay(browser, url, bytes, "&exercise=1");
  const click = (v) => page.$eval(`#player-drawing g.v[data-v="${v}"]`, (g) =>
    g.dispatchEvent(new MouseEvent("click", { bubbles: true })));
  await click(2);
  const right = await seen(page);
  expect("a vertex clicked in the drawing: right", [right.verdict, right.score], ["Right: 2.", "Right so far: 1 of 1."]);
  await click(0);
  const wrong = await seen(page);
  expect("a vertex clicked in the drawing, never reached: wrong, and why",
         [wrong.verdict.startsWith("Not 0: 0 is not in 2's list; "), wrong.score], [true, "1 of 2 right."]);
  await page.close();
}

// Every trace line of the search, by the player's step (1-based), hidden or not.
const traceLines = (page) => page.$$eval("#player-trace li", (items) =>
  items.map((l) => [Number(l.dataset.step), l.textContent]));

// The right answer to the question about a step, as its trace line says,
// and how a wrong answer's reason must name it.
function answerOf(line) {
  let found;
  if ((found = /^getAdjVertices\(\) find vertices adjacent to (\d+):/.exec(line))) {
    return { label: found[1], named: `so the search goes to ${found[1]}.` };
  }
  if ((found = /^dfs\(\) setting fromVertex for \d+ to (\d+)$/.exec(line))) {
    return { label: `Back to ${found[1]}`, named: `the search goes back to ${found[1]}.` };
  }
  // Breadth-first, each choice is named by its act.
  if ((found = /^Dequeue {2}(\d+)$/.exec(line))) {
    return { label: `Take ${found[1]} from the queue`, vertex: found[1], named: `the queue's front is ${found[1]}` };
  }
  if ((found = /^bfs\(\): Distance to (\d+) = \d+$/.exec(line))) {
    return { label: `Reach ${found[1]}`, vertex: found[1], named: `so the search reaches ${found[1]}` };
  }
  return null;
}

// How a verdict names the choice labelled so.
const verdictName = (label) => label.replace(/^Back/, "back").replace(/^Reach (\d+)$/, "reaching $1")
  .replace(/^Take (\d+) from the queue$/, "taking $1 from the queue");

// Clicks the button named label, or reaches it by Tab or Shift+Tab from
// the focused choice and presses key on it.
async function choose(page, label, key) {
  if (!key) {
    const buttons = await page.$$("#exercise-choices button");
    for (const b of buttons) {
      // Focused and clicked in the page: a mouse's click at the button's
      // place could land elsewhere while a loaded machine lays the page out.
      if (await b.evaluate((e) => !e.hidden && e.textContent) === label) return b.evaluate((e) => { e.focus(); e.click(); });
    }
    throw new Error(`no choice ${label}`);
  }
  for (let i = 0; i < 400; ++i) {
    const [focused, target] = await page.evaluate((name) => {
      const shown = [...document.querySelectorAll("#exercise-choices button")].filter((b) => !b.hidden);
      return [shown.indexOf(document.activeElement), shown.findIndex((b) => b.textContent === name)];
    }, label);
    if (focused === -1) throw new Error(`the focus left the choices before ${label}`);
    if (focused === target) return page.keyboard.press(key);
    if (focused < target) await page.keyboard.press("Tab");
    else {
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
    }
  }
  throw new Error(`${label} not reached by Tab`);
}

// Answers every question of the exercise as pattern(i) says: { right,
// key }. Returns the rights counted.
async function answerAll(page, name, pattern, breadthFirst = false) {
  const lines = new Map(await traceLines(page));
  // The search's steps are numbered on their own, after the pairs'.
  const pairs = Math.min(...lines.keys()) - 1;
  const first = await seen(page);
  const count = Number(/^Question 1 of (\d+)\./.exec(first.question)[1]);
  let rights = 0;
  for (let i = 0; i < count; ++i) {
    const where = `${name}, question ${i + 1}`;
    const before = await seen(page);
    expect(`${where}: asked`, before.question.startsWith(`Question ${i + 1} of ${count}. `), true);
    expect(`${where}: the live region asks it`, before.live.endsWith(before.question), true);
    // No line past the step held is in view.
    expect(`${where}: the trace up to the step shown`, before.lines[before.lines.length - 1], before.step);
    // The step asked about: the next, but breadth-first a list line, which
    // is played through.
    let asked = before.step + 1;
    if (breadthFirst && /^getAdjVertices/.test(lines.get(asked))) ++asked;
    const answer = answerOf(lines.get(asked));
    const { right, key } = pattern(i);
    const wrongs = before.choices.filter((c) => c !== answer.label);
    const chosen = right ? answer.label : wrongs[(i * 7) % wrongs.length];
    await choose(page, chosen, key);
    const after = await seen(page);
    if (right) {
      ++rights;
      expect(`${where}: ${chosen}, right`, after.verdict, `Right: ${verdictName(chosen)}.`);
    } else {
      expect(`${where}: ${chosen}, wrong, and why`,
             [after.verdict.startsWith(`Not ${verdictName(chosen)}: `), after.verdict.includes(answer.named)],
             [true, true]);
    }
    expect(`${where}: the live region says the verdict, then the step`,
           after.live.startsWith(`${after.verdict} Step ${asked - pairs}. `), true);
    if (breadthFirst && /^Dequeue/.test(lines.get(asked))) {
      expect(`${where}: the list line after it played through`,
             after.live.includes(` Step ${asked + 1 - pairs}. The search walks the edges of vertex ${answer.vertex}.`), true);
    }
    if (i + 1 < count) {
      expect(`${where}: the count so far`, after.score, `Right so far: ${rights} of ${i + 1}.`);
      expect(`${where}: the focus stays on the choices`, after.choices.includes(after.focus), true);
    }
  }
  return { rights, count };
}

// The player's controls, and a key, while the exercise holds the player.
async function checkHeld(page, name) {
  const before = await seen(page);
  const disabled = await page.$$eval("#player-first, #player-back, #player-play, #player-forward, #player-last, " +
                                     "#player-search, #player-bar, input[name=player-kind]",
                                     (all) => all.map((e) => e.disabled));
  expect(`${name}: the player's controls stand disabled`, disabled.every((d) => d), true);
  const said = () => page.$eval("#player-live", (p) => p.textContent);
  const saidBefore = await said();
  await page.evaluate(() => document.activeElement.blur());
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("End");
  expect(`${name}: the player's keys move nothing, and say nothing`, [(await seen(page)).step, await said()],
         [before.step, saidBefore]);
  await page.focus("#exercise-choices button");
}

async function shareLink(page) {
  // Pressed in the page: the modes' layout may still settle (the exercise
  // just started) where a mouse's click would land.
  await page.$eval("#share", (b) => { b.focus(); b.click(); });
  const link = await page.$eval("#share-link", (f) => f.value);
  return link.slice(link.indexOf("&"));
}

// The example, depth-first from a link: its two questions, the first
// wrong; Share; leaving the exercise.
async function checkExampleDepthFirst(browser, url, bytes) {
  const page = await openReplay(browser, url, bytes, "&exercise=1");
  const opened = await seen(page);
  expect("the example, from a link: the exercise at its start", {
    running: opened.running, step: opened.step, choices: opened.choices, focus: opened.focus,
    question: opened.question, lines: opened.lines,
  }, {
    // Every vertex a choice: 0, which the search from 1 never reaches, too,
    // so that the choices tell nothing of what is reached.
    running: true, step: 3, choices: ["0", "1", "2"], focus: "0",
    question: "Question 1 of 2. The search is at 1; 1's list is 2. Where does it go next?", lines: [3],
  });
  expect("the example, from a link: the live region", opened.live,
         "What comes next? 2 questions on the depth-first search. " + opened.question);
  await checkHeld(page, "the example, depth-first");
  const { rights, count } = await answerAll(page, "the example, depth-first",
                                            (i) => ({ right: i === 1, key: i === 1 ? "Enter" : null }));
  const end = await seen(page);
  expect("the example, depth-first: the count at the end", [end.score, end.focus, end.live.endsWith(end.score)],
         [`${rights} of ${count} right.`, "exercise-score", true]);
  expect("the example, depth-first: one right of two", [rights, count], [1, 2]);
  expect("the example, depth-first: Share from the exercise", await shareLink(page), "&exercise=1");
  await page.click("#exercise-leave");
  const left = await seen(page);
  expect("the example, depth-first: left", [left.running, left.focus, left.lines.length],
         [false, "exercise-start", 3]);
  expect("the example, depth-first: Share once left", await shareLink(page), "&at=3");
  await page.click("#player-first");
  expect("the example, depth-first: the player's own again", (await seen(page)).step, 1);
  await page.close();
}

// The example, breadth-first, started by its button: three questions.
async function checkExampleBreadthFirst(browser, url, bytes) {
  const page = await openReplay(browser, url, bytes, "&search=breadth");
  await page.focus("#exercise-start");
  await page.keyboard.press("Enter");
  const opened = await seen(page);
  expect("the example, breadth-first: started by its button", [opened.running, opened.step, opened.focus],
         [true, 3, "Reach 0"]);
  await checkHeld(page, "the example, breadth-first");
  const link = await shareLink(page);
  expect("the example, breadth-first: Share from the exercise", link, "&search=breadth&exercise=1");
  await page.focus("#exercise-choices button");
  const { rights, count } = await answerAll(page, "the example, breadth-first",
                                            (i) => ({ right: i !== 1, key: [null, " ", "Enter"][i] }), true);
  expect("the example, breadth-first: the count", [(await seen(page)).score, count], [`${rights} of 3 right.`, 3]);
  // Again, from its start.
  await page.click("#exercise-again");
  const again = await seen(page);
  expect("the example, breadth-first: again", [again.question.startsWith("Question 1 of 3."), again.step, again.score],
         [true, 3, ""]);
  await page.close();
  // The link Share gave opens the exercise at its start.
  const linked = await openReplay(browser, url, bytes, link);
  const at = await seen(linked);
  expect("the example, breadth-first: the link opens the exercise at its start",
         [at.running, at.step, at.question.startsWith("Question 1 of 3. The search has begun: the queue holds 1.")],
         [true, 3, true]);
  // Taken away in the tab, the link closes it.
  await linked.evaluate(() => { location.hash = location.hash.replace("&exercise=1", ""); });
  await linked.waitForFunction(() => document.getElementById("exercise-panel").hidden, { timeout: 5000 })
    .catch(() => {});
  expect("the example, breadth-first: the link without the exercise", (await seen(linked)).running, false);
  await linked.close();
}

// A session of 12 vertices, depth-first, every third answer wrong; its
// screenshot, after a wrong answer.
const twelve = ["12", "0 1", "0 2", "1 3", "1 4", "2 5", "3 6", "4 6", "5 7", "6 8", "7 8", "8 9",
                "9 10", "10 11", "11 4", "2 9", "5 0", "-1 -1", "0", "11"];

async function checkTwelve(browser, url) {
  // axe-core is added as a script of the page's own, past its policy.
  const page = await openReplay(browser, url, Buffer.from(twelve.join("\n") + "\n"));
  await page.click("#exercise-start");
  const pattern = (i) => ({ right: i % 3 !== 1, key: i % 4 === 3 ? "Enter" : null });
  const lines = new Map(await traceLines(page));
  const { rights, count } = await answerAll(page, "12 vertices", pattern);
  expect("12 vertices: the count", (await seen(page)).score, `${rights} of ${count} right.`);
  expect("12 vertices: every step but the root's asked", count, lines.size - 1);
  await page.click("#exercise-again");
  for (let i = 0; i < 8; ++i) {
    const answer = answerOf(lines.get((await seen(page)).step + 1));
    const choices = (await seen(page)).choices.filter((c) => c !== answer.label);
    await choose(page, i === 7 ? choices[choices.length - 2] : answer.label);
  }
  await page.evaluate(() => { document.getElementById("player").scrollIntoView(); });
  const section = await page.$("#player");
  await section.screenshot({ path: screenshot });
  // axe-core, on the exercise after a wrong answer, wide and on a phone.
  for (const width of [1600, 390]) {
    const violations = await axeViolations(page, { width, height: 900 });
    expect(`axe-core on the exercise at ${width} px`, violations.join("; "), "");
  }
  await page.close();
}

// The same session breadth-first, from a link: each list line played
// through after the vertex taken from the queue.
async function checkTwelveBreadthFirst(browser, url) {
  const page = await openReplay(browser, url, Buffer.from(twelve.join("\n") + "\n"), "&search=breadth&exercise=1");
  const lines = new Map(await traceLines(page));
  const { rights, count } = await answerAll(page, "12 vertices, breadth-first",
                                            (i) => ({ right: i % 4 !== 2, key: i % 5 === 4 ? " " : null }), true);
  expect("12 vertices, breadth-first: the count", (await seen(page)).score, `${rights} of ${count} right.`);
  expect("12 vertices, breadth-first: every step asked but the root's and the list lines",
         count, [...lines.values()].filter((l) => /^(Dequeue|bfs)/.test(l)).length);
  await page.close();
}

// A session whose input ends before its root: no search, no exercise.
async function checkNoSearch(browser, url) {
  const page = await openReplay(browser, url, Buffer.from("3\n0 1\n-1 -1\n"), "&exercise=1");
  expect("no search: the exercise neither open nor to be started",
         await page.evaluate(() => [document.getElementById("exercise-panel").hidden,
                                    document.getElementById("exercise-start").disabled]), [true, true]);
  await page.close();
}

// What the exercise must leave alone, or set, around its answers: Play,
// the search, the trace lines hidden, and the verdict's class and the steps
// played through.
const around = (page) => page.evaluate(() => {
  const happened = document.getElementById("exercise-happened").textContent;
  const steps = [...happened.matchAll(/Step (\d+)\./g)].map((m) => Number(m[1]));
  return {
    step: Number(document.getElementById("player").dataset.step),
    // The pairs' steps, before the search's, which are numbered on their own.
    pairs: Number(document.querySelector("#player-trace li").dataset.step) - 1,
    breadthFirst: document.querySelector("input[name=player-kind][value=breadth]").checked,
    hidden: [...document.querySelectorAll("#player-trace li")].filter((l) => l.hidden).map((l) => l.dataset.step),
    play: [document.getElementById("player-play").textContent,
           document.getElementById("player-play").getAttribute("aria-pressed")],
    verdictClass: document.getElementById("exercise-verdict").className,
    lastPlayed: steps.length ? steps[steps.length - 1] : null,
    liveHasPlayed: document.getElementById("exercise-live").textContent.includes(happened),
    choicesRendered: [...document.querySelectorAll("#exercise-choices button")].filter((b) => b.offsetParent).length,
  };
});

const changeHash = async (page, change) => {
  await page.evaluate((c) => {
    location.hash = c.replace ? location.hash.replace(c.replace, c.by) : location.hash + c.add;
  }, change);
  await new Promise((resolve) => setTimeout(resolve, 300));
};

// The example: Play pressed, then &exercise=1 added in the tab; mid-exercise
// a trace line clicked and entered, the search and step changed in the
// link, Play pressed: nothing moves; left after question 1, the player
// stands still, every line shown.
async function checkExerciseAgainstPlayer(browser, url, bytes) {
  const page = await openReplay(browser, url, bytes);
  expect("the exercise's live region", await page.$eval("#exercise-live", (p) =>
    [p.getAttribute("role"), p.getAttribute("aria-live")]), ["status", "polite"]);
  await page.click("#player-play");
  await changeHash(page, { add: "&exercise=1" });
  const opened = await seen(page);
  // Every text the player's live region takes from now on.
  await page.evaluate(() => {
    window.playerSaid = [];
    new MutationObserver((records) => {
      for (const r of records) for (const n of r.addedNodes) window.playerSaid.push(n.textContent);
    }).observe(document.getElementById("player-live"), { childList: true });
  });
  expect("&exercise=1 added in the tab, Play pressed before", [opened.running, opened.question.slice(0, 16),
    opened.step, (await around(page)).play], [true, "Question 1 of 2.", 3, ["Play", "false"]]);
  if (!opened.running) return page.close();
  const lines = new Map(await traceLines(page));
  const answer = answerOf(lines.get(opened.step + 1));
  await choose(page, opened.choices.find((c) => c !== answer.label));
  const mid = await around(page);
  expect("question 1 answered wrongly", [mid.verdictClass, mid.lastPlayed, mid.liveHasPlayed],
         ["wrong", mid.step - mid.pairs, true]);
  await page.evaluate(() => [...document.querySelectorAll("#player-trace li")].find((l) => !l.hidden).click());
  await page.focus("#player-trace li");
  await page.keyboard.press("Enter");
  for (const add of ["&search=breadth", "&step=2"]) await changeHash(page, { add });
  await page.click("#player-play");
  expect("mid-exercise: a trace line clicked and entered, the link changed, Play pressed", await around(page), mid);
  await page.click("#exercise-leave");
  const left = await around(page);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  expect("left after question 1: every line shown, the player still a while after",
         [left.hidden, left.step, (await around(page)).step, left.play], [[], mid.step, mid.step, ["Play", "false"]]);
  expect("the player's live region, from the start to past leaving", await page.evaluate(() => window.playerSaid),
         ["The exercise is closed: the player steps freely again."]);
  await page.close();
}

// The example from a link, both answered rightly, then again: the count
// starts over; the end renders no choice; &exercise=1 made &step=5 in the
// tab closes the exercise at step 5.
async function checkAgainAndLinkedStep(browser, url, bytes) {
  const page = await openReplay(browser, url, bytes, "&exercise=1");
  const lines = new Map(await traceLines(page));
  const classes = [];
  for (let i = 0; i < 2; ++i) {
    await choose(page, answerOf(lines.get((await seen(page)).step + 1)).label);
    classes.push((await around(page)).verdictClass);
  }
  expect("both right: the verdicts' class, the choices rendered at the end",
         [classes, (await around(page)).choicesRendered, (await seen(page)).score],
         [["right", "right"], 0, "2 of 2 right."]);
  await page.click("#exercise-again");
  const again = await seen(page);
  await choose(page, again.choices.find((c) => c !== answerOf(lines.get(again.step + 1)).label));
  expect("again, question 1 wrong: the count of this run alone", (await seen(page)).score, "Right so far: 0 of 1.");
  await changeHash(page, { replace: "&exercise=1", by: "&step=5" });
  const closed = await seen(page);
  expect("&exercise=1 made &step=5 in the tab", [closed.running, closed.step], [false, 5]);
  await page.close();
}

// A root with no edges: nothing to predict; the player at the last step,
// the focus on Leave.
async function checkNothingToPredict(browser, url) {
  const page = await openReplay(browser, url, Buffer.from("3\n0 1\n-1 -1\n2\n0\n"), "&exercise=1");
  const opened = await seen(page);
  expect("a root with no edges", [opened.running, opened.question, opened.focus, opened.step],
         [true, "This search has no step to predict: it ends where it starts.", "exercise-leave",
          await page.evaluate(() => Player.steps().length)]);
  await page.close();
}

runPageTest(site, failures, async (browser, server) => {
  const bytes = fs.readFileSync(exampleInput);
  await checkExampleDepthFirst(browser, server.url, bytes);
  await checkExampleBreadthFirst(browser, server.url, bytes);
  await checkTwelve(browser, server.url);
  await checkTwelveBreadthFirst(browser, server.url);
  await checkNoSearch(browser, server.url);
  await checkExerciseAgainstPlayer(browser, server.url, bytes);
  await checkAnsweredInTheDrawing(browser, server.url, bytes);
  await checkAgainAndLinkedStep(browser, server.url, bytes);
  await checkNothingToPredict(browser, server.url);
  console.log("the exercise checked: the example and 12 vertices, both ways");
}, { shown: 40 });
