// The learner's result: each question of a practice or a lesson, the answer
// given, and whether it was right at the first try; and the small file it is
// saved as, which the page opens again to show it. No DOM.
//
// It is made of the answers as the exercise hands them over, an entry per
// answer given: { kind, step, prompt, given, right, firstTry }, and, when
// the exercise tells it, answer, the right one. A question
// answered more than once (tried again) has an entry per try, in order;
// it was right at the first try when its first entry was right and is not
// marked as a later try (firstTry false). The learner's name, typed beside
// the result, goes into the file with it ("" when none is typed).

export const FILE_NAME = "varnel-result.json";
const FORMAT = "varnel-result";
const VERSION = 1;

// What a file may hold: a result, not a document of any size.
const MOST_BYTES = 1 << 20;
const MOST_ENTRIES = 5000;
const MOST_TEXT = 2000;

// The text an answer given reads as: a vertex, a word, or a row of them.
export const givenText = (given) => (Array.isArray(given) ? given.map(String).join(" ") : String(given));

export class Summary {
  // title: what was practised; entries: the answers, as above; when: the
  // time it ended, as an ISO 8601 text; name: the learner's.
  constructor({ title, entries, when, name = "" }) {
    this.title = title;
    this.name = name;
    this.entries = entries.map((entry) => ({ ...entry }));
    this.when = when;
    this.questions = questionsOf(this.entries);
  }

  // How many questions were right at the first try.
  get rightFirst() { return this.questions.filter((q) => q.rightFirst).length; }

  // The line that counts them.
  get score() {
    const count = this.questions.length;
    return `${this.rightFirst} of ${count} ${count === 1 ? "question" : "questions"} right at the first try.`;
  }

  // Each question's row: its number, step, prompt, the answers given (the
  // first, then any tried after it), the right answer ("" when untold) and
  // its verdict.
  rows() {
    return this.questions.map((q, i) => ({
      number: i + 1,
      step: q.step,
      prompt: q.prompt,
      given: q.answers.length === 1 ? q.answers[0]
        : `${q.answers[0]}, then ${q.answers.slice(1).join(", then ")}`,
      answer: q.answer,
      verdict: q.rightFirst ? "Right at the first try" : q.rightAtLast ? "Right, not at the first try" : "Not right",
    }));
  }
}

// The entries grouped by question (the same kind, step and prompt, one
// after another), each with its answers and verdicts.
function questionsOf(entries) {
  const questions = [];
  for (const entry of entries) {
    const last = questions[questions.length - 1];
    const same = last && last.kind === entry.kind && last.step === entry.step && last.prompt === entry.prompt &&
                 entry.firstTry === false;
    if (same) {
      last.answers.push(givenText(entry.given));
      last.rightAtLast = entry.right;
      if (entry.answer !== undefined) last.answer = givenText(entry.answer);
      continue;
    }
    questions.push({
      kind: entry.kind, step: entry.step, prompt: entry.prompt, answers: [givenText(entry.given)],
      rightFirst: entry.right && entry.firstTry !== false, rightAtLast: entry.right,
      answer: entry.answer === undefined ? "" : givenText(entry.answer),
    });
  }
  return questions;
}

// The file's text: the title, the learner's name, the time and every
// entry, as JSON.
export function summaryFile(summary) {
  return JSON.stringify({ format: FORMAT, version: VERSION, title: summary.title, name: summary.name,
                          when: summary.when, entries: summary.entries }, null, 1) + "\n";
}

// The result in a file's text, or a SummaryRefused saying why it is none.
export class SummaryRefused extends Error {}

export function readSummaryFile(text) {
  if (text.length > MOST_BYTES) throw new SummaryRefused(`The file is larger than a result (${MOST_BYTES} bytes at most).`);
  let data;
  try {
    data = JSON.parse(text);
  } catch (error) {
    throw new SummaryRefused("The file is not a saved result: it is not JSON.");
  }
  if (!data || typeof data !== "object" || data.format !== FORMAT) {
    throw new SummaryRefused("The file is not a saved result of Varnel's page.");
  }
  if (data.version !== VERSION) throw new SummaryRefused(`The result is of version ${data.version}, not ${VERSION}.`);
  const checkedText = (value, what) => {
    if (typeof value !== "string" || value.length > MOST_TEXT) {
      throw new SummaryRefused(`The result's ${what} is not a text of ${MOST_TEXT} characters at most.`);
    }
    return value;
  };
  checkedText(data.title, "title");
  // A file saved before the name was asked for has none.
  const name = data.name === undefined ? "" : checkedText(data.name, "name");
  checkedText(data.when, "time");
  if (!Array.isArray(data.entries) || data.entries.length > MOST_ENTRIES) {
    throw new SummaryRefused(`The result's answers are not a list of ${MOST_ENTRIES} at most.`);
  }
  const entries = data.entries.map((entry, i) => entryOf(entry, i + 1, checkedText));
  return new Summary({ title: data.title, when: data.when, entries, name });
}

function entryOf(entry, n, text) {
  const refuse = (why) => { throw new SummaryRefused(`Answer ${n} of the result ${why}.`); };
  if (!entry || typeof entry !== "object" || Array.isArray(entry)) refuse("is not a record");
  text(entry.kind, `answer ${n}'s kind`);
  text(entry.prompt, `answer ${n}'s question`);
  if (!Number.isInteger(entry.step) || entry.step < 0) refuse("has no step");
  const { kind, step, prompt, given, answer, right, firstTry } = entry;
  if (!isAnswer(given)) refuse("has no answer given");
  text(givenText(given), `answer ${n}'s answer given`);
  if (answer !== undefined) {
    if (!isAnswer(answer)) refuse("has a right answer that is no answer");
    text(givenText(answer), `answer ${n}'s right answer`);
  }
  if (typeof right !== "boolean") refuse("does not say whether it was right");
  if (typeof firstTry !== "boolean") refuse("does not say whether it was the first try");
  return answer === undefined ? { kind, step, prompt, given, right, firstTry }
    : { kind, step, prompt, given, answer, right, firstTry };
}

// An answer as the exercise gives one: a text, a number, or a list of them.
function isAnswer(value) {
  const plain = (v) => typeof v === "string" || (typeof v === "number" && Number.isFinite(v));
  return plain(value) || (Array.isArray(value) && value.length <= MOST_TEXT && value.every(plain));
}
