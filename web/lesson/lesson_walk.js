// One session of a lesson, walked in order: the search's steps one by one,
// the teacher's words at their steps, and the questions, each asked at the
// step where it is put and answered before the walk goes past it. No DOM.
//
// The session's words and questions name their steps as the teacher wrote
// them (from 1, or "end", the search's last step); those that cannot stand
// in this search (a step past its end, a question its kind cannot ask
// there) are left out, each with its line, why, and the nearest steps
// where it would fit (leftOut, in the lesson's order).
import { leftOutLine } from "./left_out.js";

export class LessonWalk {
  // session: a parsed session (lesson_text.js); count: its search's steps;
  // ask({ kind, step, about }): the question as the exercise asks it
  // (question_kinds.js: { step, prompt, choices, typed, check }, about
  // its step, asked standing at the step before), or null when its kind
  // has no question there; asked({ kind, about }): the steps (from 1)
  // where ask gives one.
  constructor(session, count, ask, asked) {
    this.count = count;
    this.step = 1;
    this.leftOut = [];
    this.words = new Map();
    this.questions = new Map();
    const leave = (entry, steps) => {
      this.leftOut.push({ line: entry.line, text: leftOutLine(entry, { count, search: session.search, asked: steps }) });
    };
    const stepOf = (entry) => (entry.step === "end" ? count : entry.step);
    for (const entry of session.words) {
      if (stepOf(entry) > count) leave(entry);
      else this.add(this.words, stepOf(entry), entry.text);
    }
    for (const entry of session.questions) {
      const question = stepOf(entry) > count ? null : ask({ kind: entry.kind, step: stepOf(entry), about: entry.about });
      if (!question) {
        leave(entry, asked({ kind: entry.kind, about: entry.about }));
        continue;
      }
      this.add(this.questions, question.step - 1,
               { ...question, line: entry.line, asked: entry, given: null, verdict: null });
    }
    this.leftOut.sort((a, b) => a.line - b.line);
  }

  add(map, step, item) {
    if (!map.has(step)) map.set(step, []);
    map.get(step).push(item);
  }

  // The teacher's words at the step shown.
  wordsHere() { return this.words.get(this.step) || []; }

  // The questions asked standing at the step shown (each about the step
  // after it), in the lesson's order.
  questionsHere() { return this.questions.get(this.step) || []; }

  // The first question of the step shown not answered yet, or null.
  pending() { return this.questionsHere().find((q) => q.verdict === null) || null; }

  // Its answer: the verdict, kept with the answer given.
  answer(given) {
    const question = this.pending();
    if (!question) return null;
    question.given = given;
    question.verdict = question.check(given);
    return question;
  }

  // Every question of the session, answered or not, in step order.
  all() { return [...this.questions.keys()].sort((a, b) => a - b).flatMap((s) => this.questions.get(s)); }

  canGoForward() { return this.step < this.count && this.pending() === null; }
  canGoBack() { return this.step > 1; }
  get over() { return this.step === this.count && this.pending() === null; }

  forward() { if (this.canGoForward()) ++this.step; }
  back() { if (this.canGoBack()) --this.step; }
}
