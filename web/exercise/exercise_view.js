// The exercise "What comes next?" in the player, its view: a panel with the
// question, the choices as buttons (every vertex of the graph, and,
// depth-first, back to the vertex below the stack's top), the verdict, the
// steps it then shows, and the count of right answers. The questions, right
// answers and reasons are next_step_quiz.js's. The exercise holds the
// player's model at the step before each question (player_model.js), and
// has the trace show no line after it. A link with &exercise=1 opens the
// exercise at its start (follow); Share gives that link while it runs.
import { NextStepQuiz, judge, choiceLabel } from "./next_step_quiz.js";

// player: the player's model; trace and words: its trace's and words'
// views; $: the page's elements by id; changed(running): told when the
// exercise starts or ends.
export function exercise({ player, trace, words, $, changed = () => {} }) {
  const run = { quiz: null, i: 0, right: 0, question: null, back: null };

  const running = () => run.quiz !== null;
  const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

  // Holds the player at the search's step k, the trace shown up to it;
  // returns the step's words, as the player says them.
  function holdAt(k) {
    const index = player.searchStart() + k;
    player.hold(index);
    trace.showUpTo(index);
    return `${player.last.label}. ${player.last.words}`;
  }

  function say(words) { $("exercise-live").textContent = words; }

  // A button per vertex, in id order, and one for going back. Every vertex
  // is offered, reached or not: a vertex left out would tell that the
  // search never reaches it.
  function choicesOf() {
    const box = $("exercise-choices");
    box.replaceChildren();
    for (let v = 0; v < player.vertices; ++v) box.appendChild(button(String(v), { kind: "vertex", vertex: v }));
    run.back = button("", null);
    run.back.hidden = true;
    box.appendChild(run.back);
  }

  function button(text, choice) {
    const made = document.createElement("button");
    made.type = "button";
    made.textContent = text;
    made.choice = choice;
    made.addEventListener("click", () => answer(made.choice));
    return made;
  }

  function start() {
    const search = player.search;
    if (!search) return;
    Object.assign(run, { quiz: new NextStepQuiz(search), i: 0, right: 0 });
    $("exercise-start").hidden = true;
    $("exercise-note").hidden = true;
    $("exercise-panel").hidden = false;
    for (const id of ["exercise-verdict", "exercise-happened", "exercise-score"]) $(id).textContent = "";
    $("exercise-verdict").className = "";
    choicesOf();
    // What the player last said (a step past the question, maybe) goes:
    // the exercise speaks now.
    words.say("");
    changed(true);
    const kind = search.breadthFirst ? "breadth-first" : "depth-first";
    if (run.quiz.count === 0) {
      holdAt(search.count - 1);
      $("exercise-question").textContent = "This search has no step to predict: it ends where it starts.";
      say($("exercise-question").textContent);
      $("exercise-leave").focus();
      return;
    }
    ask(`What comes next? ${plural(run.quiz.count, "question", "questions")} on the ${kind} search. `);
    $("exercise-choices").firstElementChild.focus();
  }

  // Question run.i, the player held at the step before the one it asks
  // about; the live region says it, after any words given.
  function ask(said) {
    const question = run.quiz.question(run.i);
    run.question = question;
    holdAt(question.at);
    const text = `Question ${run.i + 1} of ${run.quiz.count}. ${question.prompt}`;
    $("exercise-question").textContent = text;
    const back = question.choices.find((c) => c.kind === "back");
    // The focus on a choice that goes away moves to the first.
    if (!back && document.activeElement === run.back) $("exercise-choices").firstElementChild.focus();
    run.back.hidden = !back;
    if (back) {
      run.back.textContent = choiceLabel(back);
      run.back.choice = back;
    }
    $("exercise-choices").hidden = false;
    say(`${said}${text}`);
  }

  // The verdict, then the step asked about and the steps up to the next
  // question, played through.
  function answer(choice) {
    if (!running() || !run.question) return;
    const question = run.question;
    run.question = null;
    const verdict = judge(question, choice);
    if (verdict.right) ++run.right;
    $("exercise-verdict").textContent = verdict.words;
    $("exercise-verdict").className = verdict.right ? "right" : "wrong";
    ++run.i;
    const last = run.i < run.quiz.count ? run.quiz.steps[run.i] - 1 : player.search.count - 1;
    const happened = [];
    for (let k = question.step; k <= last; ++k) happened.push(holdAt(k));
    $("exercise-happened").textContent = happened.join(" ");
    const said = `${verdict.words} ${happened.join(" ")} `;
    if (run.i < run.quiz.count) {
      $("exercise-score").textContent = `Right so far: ${run.right} of ${run.i}.`;
      ask(said);
      return;
    }
    $("exercise-question").textContent = "The search is over.";
    $("exercise-choices").hidden = true;
    const score = `${run.right} of ${run.quiz.count} right.`;
    $("exercise-score").textContent = score;
    say(`${said}${score}`);
    $("exercise-score").focus();
  }

  function leave() {
    run.quiz = null;
    run.question = null;
    player.hold(null);
    trace.showUpTo(null);
    $("exercise-panel").hidden = true;
    $("exercise-start").hidden = false;
    $("exercise-note").hidden = false;
    $("exercise-start").focus();
    words.say("The exercise is closed: the player steps freely again.");
    changed(false);
  }

  $("exercise-start").addEventListener("click", start);
  $("exercise-again").addEventListener("click", start);
  $("exercise-leave").addEventListener("click", leave);
  // A session whose input ended before its root has no search to predict.
  player.events.addEventListener("opened", () => {
    $("exercise-start").disabled = !player.search;
  });
  return {
    start, leave,
    running,
    // A vertex chosen in the drawing, as its button would be.
    answerVertex(v) { answer({ kind: "vertex", vertex: v }); },
    // The address: &exercise=1 opens the exercise, at the player's opening
    // or added in the tab; taken away, it closes. Returns what it did:
    // "started", "left" or null.
    follow(asked) {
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
