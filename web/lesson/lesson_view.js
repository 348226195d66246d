// A lesson a teacher wrote (lesson_text.js), on the page: opened from a
// file (Open lesson, or a file dropped on the page), from a link
// ("#lesson=...&part=N", links.js's codec) or from the gallery; then
// walked in order, a session a page load, since the program runs once a
// load: each session's input is replayed into the real dialogue, its
// player held step by step with the teacher's words at their steps and
// the questions asked; Next session loads the next.
//
// The lesson and the answers given so far stand in the history entry's
// state, so that a reload (or Back) finds them; the address holds the
// lesson's text too when it fits a link. A lesson that does not parse is
// refused with its line and why, and the page stays as it was: nothing is
// reloaded, and a link to it is put back to the address before.
import { parseLesson, parseLessonBytes, sessionInput } from "./lesson_text.js";
import { LessonWalk } from "./lesson_walk.js";
import { questionAt, stepsAsked } from "../exercise/question_kinds.js";
import { LONGEST_LINK, linkText } from "../address/links.js";

const KEY = "varnelLesson";
const decoder = new TextDecoder();
const encoder = new TextEncoder();
const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

// The lesson's link, or null when it is too long to be one.
export function lessonLink(base, text, part) {
  const link = `${base}#lesson=${linkText([encoder.encode(text)])}&part=${part}`;
  return link.length <= LONGEST_LINK ? link : null;
}

// The lesson this page load holds: { text, part, entries, lesson }, or
// { error } for a link to a lesson that does not parse, or null. The
// address's lesson comes before the entry's state (a link opened in a new
// tab has none).
export function lessonOf(asked, state) {
  const kept = state && state[KEY];
  let text, entries = [];
  if (asked.lesson !== null) {
    text = decoder.decode(asked.lesson);
    if (kept && kept.text === text) entries = kept.entries || [];
  } else if (kept) {
    ({ text } = kept);
    entries = kept.entries || [];
  } else {
    return null;
  }
  const parsed = parseLesson(text);
  if (parsed.error) return { error: parsed.error };
  const count = parsed.lesson.sessions.length;
  const asks = asked.lesson !== null ? asked.part : kept.part;
  const part = Math.max(1, Math.min(count, asks || 1));
  return { text, part, entries: entries.filter((e) => e.part < part), lesson: parsed.lesson };
}

// dialogue: the dialogue (dialogue.js); player: the player's model; trace:
// its trace's view; words: its words' view; $: the page's elements by id;
// changed(running): told when the walk holds the player, or lets it go.
// asked: what the address asked for when the page loaded (address.js);
// ended(entries, title): the learner's result, at the lesson's end
// (practice/summary_view.js's show).
export function lessonView({ dialogue, player, trace, words, $, asked, changed = () => {}, ended = () => {} }) {
  const base = () => location.href.split("#")[0];
  const opened = lessonOf(asked, history.state);
  const here = opened && !opened.error ? opened : null;
  const run = { walk: null, entries: here ? here.entries : [], walking: false, ended: false };
  const session = here ? here.lesson.sessions[here.part - 1] : null;

  // ---- Refusing, and opening.

  function refuse(error, name) {
    sayRefused(`The lesson was not opened: ${name ? `${name}, ` : ""}line ${error.line}: ${error.reason}`);
  }
  function sayRefused(words) {
    $("lesson-refusal-words").textContent = words;
    $("lesson-refusal").hidden = false;
  }
  $("lesson-refusal-close").addEventListener("click", () => { $("lesson-refusal").hidden = true; });

  // Opens the lesson text at its session part: the session the dialogue
  // holds stays one Back away, as its link (as New session leaves it).
  // A browser caps what a history entry keeps (Firefox at 16 MiB), and a
  // lesson too long for a link is kept there: past the cap, the lesson is
  // refused and the entry put back as it stood. False then.
  function go(text, part, entries) {
    const link = lessonLink(base(), text, part);
    const left = dialogue.sessionLink();
    const before = { state: history.state, address: location.href };
    const leaves = dialogue.input().length > 0 && left.length <= LONGEST_LINK && !here;
    try {
      if (leaves) history.replaceState(history.state, "", left);
      history.pushState({ [KEY]: { text, part, entries } }, "", link || `${base()}#part=${part}`);
    } catch (error) {
      if (leaves) history.replaceState(before.state, "", before.address);
      return false;
    }
    location.reload();
    return true;
  }

  const tooLong = (text) => `at ${(encoder.encode(text).length / 1048576).toFixed(1)} MiB the lesson is too long for ` +
    "this browser to keep in the tab's history, where a lesson too long for a link (2 MiB) is kept; split it into " +
    "shorter lessons.";

  function openBytes(bytes, name) {
    const parsed = parseLessonBytes(bytes);
    if (parsed.error) {
      refuse(parsed.error, name);
      return;
    }
    const text = decoder.decode(bytes);
    if (!go(text, 1, [])) sayRefused(`The lesson was not opened: ${name}: ${tooLong(text)}`);
  }

  async function openFile(file) {
    if (!file) return;
    openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
  }

  $("lesson-open").addEventListener("click", () => $("lesson-file").click());
  $("lesson-file").addEventListener("change", () => {
    const file = $("lesson-file").files[0];
    $("lesson-file").value = "";
    openFile(file);
  });
  // A file dragged over the page may be dropped anywhere on it.
  const carriesFiles = (event) => event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files");
  // A box of its own that takes a drop (a saved result's) has it first.
  document.addEventListener("dragover", (event) => {
    if (!carriesFiles(event) || event.defaultPrevented) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event) || event.defaultPrevented) return;
    event.preventDefault();
    openFile(event.dataTransfer.files[0]);
  });

  if (opened && opened.error) refuse(opened.error);

  // ---- The walk: the player held at the step shown, the trace up to it.

  const say = (text) => { $("lesson-live").textContent = text; };

  // The step the walk stands at: the player held there, the teacher's
  // words, its question; spoken after what came before (a verdict).
  function show(spoken = "") {
    const walk = run.walk;
    const index = player.searchStart() + walk.step - 1;
    player.hold(index);
    trace.showUpTo(index);
    const step = player.last;
    $("lesson-position").textContent = `${step.position}. ${step.words}`;
    const teacher = walk.wordsHere();
    $("lesson-words").replaceChildren(...teacher.map((text) => {
      const p = document.createElement("p");
      p.textContent = text;
      return p;
    }));
    $("lesson-words").hidden = teacher.length === 0;
    const question = showQuestion();
    $("lesson-back").disabled = !walk.canGoBack();
    $("lesson-next").disabled = !walk.canGoForward();
    const last = here.part === here.lesson.sessions.length;
    $("lesson-next-session").hidden = !walk.over || last;
    $("lesson-over").hidden = !(walk.over && last);
    if (walk.over && last) showResults();
    say([spoken, `${step.label}. ${step.words}`, ...teacher.map((t) => `The teacher: ${t}`),
         question && !question.verdict ? question.prompt : "", walk.over ? endWords(last) : ""]
      .filter(Boolean).join(" "));
  }

  const endWords = (last) => (last ? $("lesson-over").textContent
                                   : `The session is over: Next session opens session ${here.part + 1}.`);
  const verdictWords = (q) => q.verdict.why;

  // The step's first question not answered yet, or else its last one,
  // answered, with its verdict; null without one.
  function showQuestion() {
    const walk = run.walk;
    const all = walk.questionsHere();
    const pending = walk.pending();
    const question = pending || all[all.length - 1] || null;
    $("lesson-question-box").hidden = question === null;
    $("lesson-verdict").textContent = "";
    if (!question) return null;
    const number = walk.all().indexOf(question) + 1;
    $("lesson-question").textContent = `Question ${number} of ${walk.all().length}. ${question.prompt}`;
    const choices = $("lesson-choices");
    choices.replaceChildren(...(question.typed ? [] : question.choices.map((choice) => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = choice.label;
      button.disabled = !pending;
      button.addEventListener("click", () => answer(choice.value, choice.label));
      return button;
    })));
    choices.hidden = question.typed;
    $("lesson-typed").hidden = !question.typed || !pending;
    const verdict = question.verdict;
    $("lesson-verdict").textContent = verdict ? verdictWords(question) : "";
    $("lesson-verdict").className = verdict ? (verdict.right ? "right" : "wrong") : "";
    return question;
  }

  // Where the focus goes at the step shown: the question's first choice
  // or its field, else Next step, else Next session, else the result.
  function focusHere() {
    const pending = run.walk.pending();
    if (pending) {
      (pending.typed ? $("lesson-answer") : $("lesson-choices").querySelector("button")).focus();
    } else if (run.walk.canGoForward()) $("lesson-next").focus();
    else if (!$("lesson-next-session").hidden) $("lesson-next-session").focus();
    // At the lesson's end, the line that counts the answers.
    else if (!$("lesson-over").hidden) $("lesson-over").focus();
  }

  function answer(given, shown) {
    const question = run.walk.answer(given);
    if (!question) return;
    run.entries.push({ part: here.part, session: session.title, line: question.line, step: question.step,
                       kind: question.kind, prompt: question.prompt, given: shown, right: question.verdict.right,
                       answer: (question.choices || []).find((c) => c.value === question.answer)?.label ?? question.answer });
    history.replaceState({ ...history.state, [KEY]: { text: here.text, part: here.part, entries: run.entries } }, "");
    show(verdictWords(question));
    // A second question at the step stands under the first's verdict.
    if (run.walk.pending()) {
      $("lesson-verdict").textContent = verdictWords(question);
      $("lesson-verdict").className = question.verdict.right ? "right" : "wrong";
    }
    focusHere();
  }

  $("lesson-typed").addEventListener("submit", (event) => {
    event.preventDefault();
    const given = $("lesson-answer").value.trim();
    if (given === "") return;
    $("lesson-answer").value = "";
    answer(given, given);
  });
  $("lesson-next").addEventListener("click", () => {
    run.walk.forward();
    show();
    if ($("lesson-next").disabled) focusHere();
  });
  $("lesson-back").addEventListener("click", () => {
    run.walk.back();
    show();
  });
  $("lesson-next-session").addEventListener("click", () => {
    if (!go(here.text, here.part + 1, run.entries)) sayRefused(`Session ${here.part + 1} was not opened: ${tooLong(here.text)}`);
  });

  // The answers over the whole lesson: counted, and, the first time the
  // end is reached, handed to the learner's result (each question answered
  // once, so at its first try), each named with its session; once, so that
  // a result closed stays closed.
  function showResults() {
    const right = run.entries.filter((e) => e.right).length;
    $("lesson-over").textContent = `The lesson is over: ${right} of ${plural(run.entries.length, "question", "questions")} ` +
                                   "answered right.";
    if (run.ended) return;
    run.ended = true;
    ended(run.entries.map((e) => ({ kind: e.kind, step: e.step, prompt: `${e.session}: ${e.prompt}`, given: e.given,
                                    right: e.right, firstTry: true, answer: e.answer })), here.lesson.title);
  }

  // The lines this session's search cannot hold, for the lesson's author:
  // a closed note under the walk, apart from the learner's words.
  function showLeftOut(leftOut) {
    $("lesson-left-out").replaceChildren(...leftOut.map(({ text }) => {
      const item = document.createElement("li");
      item.textContent = text;
      return item;
    }));
    $("lesson-left-out-count").textContent =
      `For the lesson's author: ${plural(leftOut.length, "line", "lines")} of this session left out`;
    $("lesson-author").hidden = leftOut.length === 0;
  }

  function begin() {
    const search = player.search;
    run.walk = new LessonWalk(session, search.count, (q) => questionAt(player, q), (q) => stepsAsked(player, q));
    showLeftOut(run.walk.leftOut);
    resume(`${here.lesson.title}: session ${here.part} of ${here.lesson.sessions.length}, ${session.title}, ` +
           `${plural(search.count, "step", "steps")}.`);
  }

  function resume(spoken = "") {
    run.walking = true;
    words.say("");
    $("lesson-panel").hidden = false;
    $("lesson-walk").hidden = false;
    $("lesson-resume").hidden = true;
    changed(true);
    show(spoken);
    focusHere();
  }

  function leave() {
    if (!run.walking) return;
    run.walking = false;
    player.hold(null);
    trace.showUpTo(null);
    $("lesson-walk").hidden = true;
    $("lesson-resume").hidden = false;
    $("lesson-resume").focus();
    words.say("The lesson is left: the player steps freely; Back to the lesson goes on where it stood.");
    changed(false);
  }
  $("lesson-leave").addEventListener("click", leave);
  $("lesson-resume").addEventListener("click", () => resume());

  if (here) {
    $("lesson-title").textContent = `${here.lesson.title}: session ${here.part} of ${here.lesson.sessions.length}, ` +
                                    session.title;
  }

  return {
    // The bytes the dialogue replays for the lesson's session, or null.
    input: () => (session ? sessionInput(session) : null),
    // The search the session plays ("depth", "breadth" or "whole").
    search: () => (session ? session.search : null),
    holds: () => here !== null,
    running: () => run.walking,
    begin, leave, resume,
    // A vertex chosen in the drawing: the answer its button gives, or, to
    // a typed question, its id added to the field.
    answerVertex(v) {
      const pending = run.walking && run.walk.pending();
      if (!pending) return;
      if (pending.typed) {
        const field = $("lesson-answer");
        field.value = `${field.value.trim()} ${v}`.trim();
        field.focus();
      } else if (pending.kind === "next") {
        answer(String(v), String(v));
      }
    },
    // The address changed in the tab: a link to another lesson, or to
    // another session of this one, opens it; one that does not parse is
    // refused, and the address before it put back. True when the lesson
    // took the change.
    follow(now, oldURL) {
      if (now.lesson === null) {
        const kept = history.state && history.state[KEY];
        if (here && !(kept && kept.text === here.text && kept.part === here.part)) location.reload();
        return here !== null;
      }
      const text = decoder.decode(now.lesson);
      const parsed = parseLesson(text);
      if (parsed.error) {
        refuse(parsed.error);
        // The entry the link made holds nothing yet: the lesson open here,
        // if any, is kept in it with the address before.
        const state = here ? { [KEY]: { text: here.text, part: here.part, entries: run.entries } } : history.state;
        if (oldURL) history.replaceState(state, "", oldURL);
        return true;
      }
      const part = Math.max(1, Math.min(parsed.lesson.sessions.length, now.part || 1));
      if (here && text === here.text && part === here.part) return true;
      const kept = history.state && history.state[KEY];
      const entries = kept && kept.text === text ? kept.entries || [] : [];
      history.replaceState({ ...history.state, [KEY]: { text, part, entries } }, "");
      location.reload();
      return true;
    },
  };
}
