// One session of a lesson, walked in order: the search's steps one by one,
// the teacher's words at their steps, and the questions, each asked at the
// step where it is put and answered before the walk goes past it. No DOM.
//
// The session's words and questions name their steps as the teacher wrote
// them (from 1, or "end", the search's last step); those that cannot stand
// in this search (a step past its end, a question its kind cannot ask
// there) are left out, each with its line and why (leftOut).

export class LessonWalk {
  // session: a parsed session (lesson_text.js); count: its search's steps;
  // ask({ kind, step, about }): the question as the exercise asks it
  // (question_kinds.js: { step, prompt, choices, typed, check }, about
  // its step, asked standing at the step before), or null when its kind
  // has no question there.
  constructor(session, count, ask) {
    this.count = count;
    this.step = 1;
    this.leftOut = [];
    this.words = new Map();
    this.questions = new Map();
    const stepOf = (entry, what) => {
      const step = entry.step === "end" ? count : entry.step;
      if (step > count) {
        this.leftOut.push({ line: entry.line, reason: `${what} at step ${step}, past the search's end: it has ` +
                                                      `${count === 1 ? "1 step" : `${count} steps`}.` });
        return null;
      }
      return step;
    };
    for (const entry of session.words) {
      const step = stepOf(entry, "the words");
      if (step !== null) this.add(this.words, step, entry.text);
    }
    for (const entry of session.questions) {
      const step = stepOf(entry, "the question");
      if (step === null) continue;
      const question = ask({ kind: entry.kind, step, about: entry.about });
      if (!question) {
        this.leftOut.push({ line: entry.line, reason: `no question of the kind ${entry.kind} can be asked at step ${step}.` });
        continue;
      }
      this.add(this.questions, question.step - 1,
               { ...question, line: entry.line, asked: entry, given: null, verdict: null });
    }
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
