// The player's exercise, its view: the kinds of question to practise
// (checkboxes) and how many (a number field, empty for every one), then a
// panel headed by what is asked, with the question, its choices as buttons
// or a field to type the answer in, and under them the verdict, the steps
// it then shows, and the count of right answers. The questions, right
// answers and reasons are question_kinds.js's.
// The exercise holds the player's model at the step before each question's
// step (player_model.js), and has the trace show no line after it. A link
// with &exercise=1 opens the exercise at its start, &kinds= and
// &questions= choosing what it asks (follow); Share gives that link while it
// runs.
//
// Its events, on the object's `events`: "answered", at each answer, its
// detail { kind, step, prompt, given, answer, right, firstTry } (given and
// the right answer as the page shows them: a choice's label, or the text
// typed; firstTry always true, as each question takes one answer, the step
// it asks about shown right after); "finished",
// at the end, { answers (those details, in order), right, count }.
import { KINDS, questionsFor } from "./question_kinds.js";
import { searchName } from "../player/step_words.js";

const DEFAULT_KINDS = ["next"];

// player: the player's model; trace and words: its trace's and words'
// views; $: the page's elements by id; changed(running): told when the
// exercise starts or ends.
export function exercise({ player, trace, words, $, changed = () => {} }) {
  const events = new EventTarget();
  const run = { questions: null, i: 0, right: 0, question: null, answers: [] };

  const running = () => run.questions !== null;
  const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

  // ---- What to practise.

  const kindBoxes = KINDS.map(({ id, label }) => {
    const box = document.createElement("input");
    box.type = "checkbox";
    box.name = "exercise-kind";
    box.value = id;
    box.id = `exercise-kind-${id}`;
    box.checked = DEFAULT_KINDS.includes(id);
    const named = document.createElement("label");
    named.append(box, ` ${label}`);
    $("exercise-kinds").appendChild(named);
    return box;
  });

  const chosenKinds = () => kindBoxes.filter((b) => b.checked).map((b) => b.value);
  // How many questions: a whole number from 1, or null for every one.
  const chosenCount = () => {
    const text = $("exercise-count").value.trim();
    return /^\d+$/.test(text) && Number(text) >= 1 ? Number(text) : null;
  };

  // What a link asks for: the kinds (those known) and the count.
  function choose(kinds, count) {
    if (kinds !== null) {
      const known = kinds.filter((id) => KINDS.some((k) => k.id === id));
      if (known.length) for (const box of kindBoxes) box.checked = known.includes(box.value);
    }
    if (count !== null) $("exercise-count").value = count >= 1 ? String(count) : "";
  }

  // What Share adds for the choice, when it is not the default.
  function linkSuffix() {
    const kinds = chosenKinds(), count = chosenCount();
    const same = kinds.length === DEFAULT_KINDS.length && kinds.every((k) => DEFAULT_KINDS.includes(k));
    return `${same || !kinds.length ? "" : `&kinds=${kinds.join(",")}`}${count === null ? "" : `&questions=${count}`}`;
  }

  // ---- Holding the player.

  // Holds the player at the search's step k (from 0), the trace shown up
  // to it; returns the step's words, as the player says them.
  function holdAt(k) {
    const index = player.searchStart() + k;
    player.hold(index);
    trace.showUpTo(index);
    return `${player.last.label}. ${player.last.words}`;
  }

  function say(text) { $("exercise-live").textContent = text; }

  // Practising, the panel shrinks no lower than its question and choices,
  // its verdict and what follows scrolling under them (exercise.css): at
  // once for each question, and as the window changes.
  function keepAskingRoom() {
    const box = $("exercise-panel").parentElement;
    const panel = getComputedStyle($("exercise-panel"));
    const below = parseFloat(panel.paddingBottom) + parseFloat(panel.borderBottomWidth);
    const tall = $("exercise-asking").getBoundingClientRect().bottom - box.getBoundingClientRect().top + below;
    box.style.setProperty("--exercise-asking", `${Math.ceil(Math.max(0, tall))}px`);
  }

  // ---- Asking.

  function button(choice, focusedLabel) {
    const made = document.createElement("button");
    made.type = "button";
    made.textContent = choice.label;
    made.value = choice.value;
    const vertex = /^(?:\w+ )?(\d+)$/.exec(choice.value);
    if (run.question.kind === "next" && vertex && !choice.value.startsWith("back")) made.dataset.vertex = vertex[1];
    made.addEventListener("click", () => answer(choice.value));
    if (choice.label === focusedLabel) made.dataset.focus = "";
    return made;
  }

  // The question's choices, or its field. A focused choice that goes keeps
  // the focus on the one of its label, or its place, or the first.
  function showAnswers(question) {
    const box = $("exercise-choices");
    const buttons = [...box.querySelectorAll("button")];
    const focused = buttons.indexOf(document.activeElement);
    const focusedLabel = focused === -1 ? null : buttons[focused].textContent;
    const typedFocused = document.activeElement === $("exercise-answer");
    box.replaceChildren(...(question.choices || []).map((c) => button(c, focusedLabel)));
    box.hidden = question.typed;
    $("exercise-typed").hidden = !question.typed;
    $("exercise-answer").value = "";
    const now = [...box.querySelectorAll("button")];
    if (question.typed) {
      if (focused !== -1 || typedFocused) $("exercise-answer").focus();
    } else if (focused !== -1 || typedFocused) {
      (now.find((b) => "focus" in b.dataset) || now[focused] || now[0]).focus();
    }
    for (const b of now) delete b.dataset.focus;
  }

  // The first control of the answers, for the focus.
  const firstAnswer = () => (run.question.typed ? $("exercise-answer") : $("exercise-choices").firstElementChild);

  function start() {
    const search = player.search;
    if (!search) return;
    const kinds = chosenKinds();
    const questions = questionsFor(player, { kinds: kinds.length ? kinds : DEFAULT_KINDS, count: chosenCount() });
    Object.assign(run, { questions, i: 0, right: 0, question: null, answers: [] });
    $("exercise-start").hidden = true;
    $("exercise-note").hidden = true;
    $("exercise-panel").hidden = false;
    for (const id of ["exercise-verdict", "exercise-happened", "exercise-score"]) $(id).textContent = "";
    $("exercise-verdict").className = "";
    // Fewer than asked for: said plainly, for as long as the exercise runs.
    const count = chosenCount();
    const room = count !== null && questions.length > 0 && questions.length < count
      ? `${plural(count, "question", "questions")} asked for: this search has room for ${questions.length}, ` +
        "one a step, none right after one that tells its answer." : "";
    $("exercise-room").textContent = room;
    $("exercise-room").hidden = !room;
    // What the player last said (a step past the question, maybe) goes:
    // the exercise speaks now.
    words.say("");
    document.documentElement.dataset.exercise = "running";
    changed(true);
    const name = searchName(search);
    if (questions.length === 0) {
      holdAt(search.count - 1);
      $("exercise-title").textContent = "Nothing to ask";
      $("exercise-question").textContent = search.count < 2
        ? "This search has no step to predict: it ends where it starts."
        : "No question of the kinds chosen belongs to this search: distances are breadth-first's, " +
          "the order or the cycle the whole graph's.";
      $("exercise-choices").hidden = true;
      $("exercise-typed").hidden = true;
      say($("exercise-question").textContent);
      $("exercise-leave").focus();
      return;
    }
    const asked = kinds.length ? kinds : DEFAULT_KINDS;
    const what = asked.length === 1 && asked[0] === "next" ? "What comes next? "
      : `Questions: ${KINDS.filter((k) => asked.includes(k.id)).map((k) => k.label.toLowerCase()).join("; ")}. `;
    ask(`${what}${plural(questions.length, "question", "questions")} on the ${name}. ${room ? `${room} ` : ""}`);
    firstAnswer().focus();
  }

  // Question run.i, the player held at the step before the one it asks
  // about; the live region says it, after any words given.
  function ask(said) {
    const question = run.questions[run.i];
    run.question = question;
    // The question made (which moves the search's model) before the player
    // is held, whose views read the model where it stands.
    const text = `Question ${run.i + 1} of ${run.questions.length}. ${question.prompt}`;
    showAnswers(question);
    holdAt(question.step - 2);
    document.documentElement.dataset.asking = question.kind;
    $("exercise-title").textContent = question.heading;
    $("exercise-question").textContent = text;
    keepAskingRoom();
    // The verdict before, and what follows it, from their top.
    $("exercise-after").scrollTop = 0;
    say(`${said}${text}`);
  }

  // The verdict, then the step asked about and the steps up to the next
  // question's, played through (none, when it is about the same step).
  // given: a choice's value or the text typed.
  function answer(given) {
    if (!running() || !run.question) return;
    const question = run.question;
    run.question = null;
    delete document.documentElement.dataset.asking;
    const { right, why } = question.check(given);
    if (right) ++run.right;
    const named = (value) => (question.choices || []).find((c) => c.value === value)?.label ?? value;
    const detail = { kind: question.kind, step: question.step, prompt: question.prompt, given: named(String(given)),
                     answer: named(question.answer), right, firstTry: true };
    run.answers.push(detail);
    $("exercise-verdict").textContent = why;
    $("exercise-verdict").className = right ? "right" : "wrong";
    ++run.i;
    const next = run.questions[run.i];
    const last = next ? next.step - 2 : player.search.count - 1;
    const happened = [];
    for (let k = question.step - 1; k <= last; ++k) happened.push(holdAt(k));
    $("exercise-happened").textContent = happened.join(" ");
    const said = `${why} ${happened.join(" ")}${happened.length ? " " : ""}`;
    events.dispatchEvent(new CustomEvent("answered", { detail }));
    if (next) {
      $("exercise-score").textContent = `Right so far: ${run.right} of ${run.i}.`;
      ask(said);
      return;
    }
    $("exercise-title").textContent = "The exercise is over";
    $("exercise-question").textContent = "The search is over.";
    $("exercise-choices").hidden = true;
    $("exercise-typed").hidden = true;
    const score = `${run.right} of ${run.questions.length} right.`;
    $("exercise-score").textContent = score;
    say(`${said}${score}`);
    $("exercise-score").focus();
    events.dispatchEvent(new CustomEvent("finished", {
      detail: { answers: run.answers.slice(), right: run.right, count: run.questions.length },
    }));
  }

  function leave() {
    run.questions = null;
    run.question = null;
    delete document.documentElement.dataset.asking;
    delete document.documentElement.dataset.exercise;
    player.hold(null);
    trace.showUpTo(null);
    $("exercise-panel").hidden = true;
    $("exercise-start").hidden = false;
    $("exercise-note").hidden = false;
    $("exercise-start").focus();
    words.say("The exercise is closed: the player steps freely again.");
    changed(false);
  }

  new ResizeObserver(keepAskingRoom).observe($("exercise-asking"));

  $("exercise-start").addEventListener("click", start);
  $("exercise-again").addEventListener("click", start);
  $("exercise-leave").addEventListener("click", leave);
  $("exercise-typed").addEventListener("submit", (event) => {
    event.preventDefault();
    answer($("exercise-answer").value);
  });
  // A session whose input ended before its root has no search to practise on.
  player.events.addEventListener("opened", () => {
    $("exercise-start").disabled = !player.search;
  });
  return {
    start, leave,
    running,
    events,
    linkSuffix,
    // A vertex chosen in the drawing: the answer its button gives, or, to a
    // typed question, its id added to the field.
    answerVertex(v) {
      if (!running() || !run.question) return;
      if (run.question.typed) {
        const field = $("exercise-answer");
        field.value = `${field.value.trim()} ${v}`.trim();
        field.focus();
      } else if (run.question.kind === "next") {
        const button = $("exercise-choices").querySelector(`button[data-vertex="${v}"]`);
        answer(button ? button.value : String(v));
      }
    },
    // The address: &exercise=1 opens the exercise, at the player's opening
    // or added in the tab, with the kinds and the count it names; taken
    // away, it closes. Returns what it did: "started", "left" or null.
    follow(asked) {
      choose(asked.kinds ?? null, asked.questions ?? null);
      if (!player.search) return null;
      if (asked.exercise && !running()) {
        start();
        return "started";
      }
      if (!asked.exercise && running()) {
        leave();
        return "left";
      }
      return null;
    },
  };
}
