// The lesson's questions, as the exercise asks them: questionAt(search,
// { kind, step, about }) gives { step, kind, prompt, choices, typed,
// answer, check(given) → { right, why } }, asked standing at step (from
// 1), or null where the kind has no question. The next step is asked as
// "What comes next?" asks it: standing at the step before the one asked
// about.
import { NextStepQuiz, judge, choiceLabel } from "../exercise/next_step_quiz.js";

export const ASKED_KINDS = ["next"];

export function questionAt(search, { kind, step }) {
  if (kind !== "next") return null;
  const quiz = new NextStepQuiz(search);
  const i = quiz.steps.indexOf(step - 1);
  if (i === -1) return null;
  const q = quiz.question(i);
  return {
    step: q.at + 1, kind, prompt: q.prompt, typed: false, answer: choiceLabel(q.right),
    choices: q.choices.map((c) => ({ label: choiceLabel(c), value: c })),
    check(given) {
      // The exercise's words name the choice first ("Not 3: ..."): the
      // reason is what follows.
      const verdict = judge(q, given.value);
      return { right: verdict.right, why: verdict.right ? "" : verdict.words.slice(verdict.words.indexOf(": ") + 2) };
    },
  };
}
