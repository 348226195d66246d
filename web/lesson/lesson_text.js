// A lesson a teacher writes in a text editor, read line by line: sessions
// of the dialogue, each with its search, the teacher's words at chosen
// steps, and questions. No DOM. doc/web.md shows the format with a worked
// example; in short:
//
//     # a comment
//     lesson Back edges
//     session A cycle
//     graph 4
//     pairs 0 1, 1 2, 2 3, 3 0
//     root 0
//     query 3
//     search depth-first
//     at step 5: 3 → 0 leads back to the root, on the stack.
//         A line indented deeper than the at line goes on with its words.
//     ask edge-kind at step 5 about 3 0
//     ask time at end about 1
//
// parseLesson(text) returns { lesson } or { error: { line, reason } }, the
// line counted from 1: the first line that cannot be read, and why.
import { KINDS } from "../exercise/question_kinds.js";

// The kinds of question the exercise asks.
export const QUESTION_KINDS = KINDS.map((kind) => kind.id);

// The searches a session may play, by the names a teacher writes, and the
// player's names for them.
const SEARCHES = {
  "depth-first": "depth", "depth": "depth",
  "breadth-first": "breadth", "breadth": "breadth",
  "whole-graph": "whole", "whole graph": "whole", "whole": "whole",
};

// The kinds of question that may say what they are about.
const ABOUT = {
  "edge-kind": { count: 2, what: "an edge, its two ids", example: "“about 3 0”" },
  time: { count: 1, what: "a vertex", example: "“about 3”" },
  distance: { count: 1, what: "a vertex", example: "“about 3”" },
};

const KEYWORDS = ["lesson", "session", "graph", "pairs", "root", "query", "search", "at", "ask"];

// Ids and counts are read as the dialogue reads them: 32-bit integers.
const LARGEST = 2147483647;

class Refusal extends Error {
  constructor(line, reason) {
    super(`Line ${line}: ${reason}`);
    this.line = line;
    this.reason = reason;
  }
}

const quoted = (text) => `“${text.length > 40 ? text.slice(0, 40) + "…" : text}”`;

// A whole number from 0 to LARGEST written in decimal, or null.
function wholeNumber(token) {
  if (!/^\d+$/.test(token)) return null;
  const n = Number(token);
  return n <= LARGEST ? n : null;
}

// "step N" or "end" (the search's last step, whatever its count), then
// the rest of the text: { step, rest }, step a number from 1 or "end".
function readStep(text, number, what) {
  const at = /^(?:step\s+(\S+)|(?:the\s+)?(end))(.*)$/i.exec(text);
  if (!at) throw new Refusal(number, `${what} needs a step: “step 7”, or “end”, the search's last step.`);
  if (at[2]) return { step: "end", rest: at[3] };
  const step = wholeNumber(at[1].replace(/:$/, ""));
  if (step === null || step < 1) {
    throw new Refusal(number, `${quoted(at[1].replace(/:$/, ""))} is not a step: the search's steps are numbered from 1.`);
  }
  return { step, rest: (at[1].endsWith(":") ? ":" : "") + at[3] };
}

class LessonReader {
  constructor() {
    this.title = null;
    this.sessions = [];
    this.session = null;
    this.words = null;     // the words an indented line may go on with, and the at line's indent
  }

  // One line of the text, its number from 1.
  read(raw, number) {
    const indent = /^[ \t]*/.exec(raw)[0].length;
    const text = raw.trim();
    if (this.words && indent > this.words.indent && text !== "") {
      this.words.entry.text += " " + text;
      return;
    }
    this.words = null;
    if (text === "" || text.startsWith("#")) return;
    const [, keyword, rest] = /^(\S+)\s*(.*)$/.exec(text);
    const name = keyword.toLowerCase().replace(/:$/, "");
    if (!KEYWORDS.includes(name)) {
      throw new Refusal(number, `${quoted(text)} is not a line of a lesson: each line begins with ` +
                                `${KEYWORDS.join(", ")}, or # for a comment.`);
    }
    if (name === "lesson") return this.lessonLine(rest, number);
    if (name === "session") return this.sessionLine(rest, number);
    if (this.session === null) {
      throw new Refusal(number, `${quoted(text)} stands before any session: a session begins with a line ` +
                                "“session” and its title.");
    }
    this[name + "Line"](rest, number, indent);
  }

  lessonLine(rest, number) {
    if (this.title !== null) throw new Refusal(number, `the lesson has its title already, on line ${this.title.line}.`);
    if (this.session !== null) throw new Refusal(number, "the lesson's title comes before its first session.");
    if (rest === "") throw new Refusal(number, "the lesson line needs the lesson's title after it.");
    this.title = { text: rest, line: number };
  }

  sessionLine(rest, number) {
    this.close();
    this.session = {
      title: rest || `Session ${this.sessions.length + 1}`, line: number,
      vertices: null, pairs: [], root: null, queries: [], search: null,
      words: [], questions: [], seen: {},
    };
  }

  // A line that may stand once in a session.
  once(name, number) {
    const seen = this.session.seen[name];
    if (seen) throw new Refusal(number, `the session has a ${name} line already, on line ${seen}.`);
    this.session.seen[name] = number;
  }

  // The vertex count must come first: the ids after it are read against it.
  needsGraph(name, number) {
    if (this.session.vertices === null) {
      throw new Refusal(number, `the ${name} line comes before the session's graph line: write “graph” and ` +
                                "the vertex count first.");
    }
  }

  graphLine(rest, number) {
    this.once("graph", number);
    const count = wholeNumber(rest);
    if (count === null || count < 1) {
      throw new Refusal(number, `${quoted(rest)} is not a vertex count: “graph” takes a whole number from 1.`);
    }
    this.session.vertices = count;
  }

  // Pairs as typed at the dialogue's prompts: "0 1, 1 2", or "0 1 1 2"
  // without commas. The dialogue judges each (a self-loop, an id out of
  // range and a pair entered twice are refused there, in its own words);
  // a negative id would end the pairs, which the session does itself.
  pairsLine(rest, number) {
    this.needsGraph("pairs", number);
    if (rest === "") throw new Refusal(number, "the pairs line has no pair: write them as “0 1, 1 2”.");
    const groups = rest.includes(",") ? rest.split(",").map((g) => g.trim()) : [rest];
    for (const group of groups) {
      const tokens = group.split(/\s+/).filter((t) => t !== "");
      if (rest.includes(",") && tokens.length !== 2) {
        throw new Refusal(number, `${quoted(group)} is not a pair: a pair is two vertex ids, as “0 1”.`);
      }
      if (tokens.length % 2 !== 0) {
        throw new Refusal(number, `the pairs line holds an odd count of ids (${tokens.length}): each pair is two.`);
      }
      const ids = tokens.map((t) => {
        const id = wholeNumber(t);
        if (id === null) {
          throw new Refusal(number, `${quoted(t)} is not a vertex id: an id is a whole number from 0 ` +
                                    "(a negative pair ends the pairs, which the session does itself).");
        }
        return id;
      });
      for (let i = 0; i < ids.length; i += 2) this.session.pairs.push([ids[i], ids[i + 1]]);
    }
  }

  // A vertex id of the graph, as a root or a question's vertex must be.
  vertexOf(token, number, what) {
    const n = this.session.vertices;
    const id = wholeNumber(token);
    if (id === null || id >= n) {
      throw new Refusal(number, `${quoted(token)} is not a vertex of the graph, for ${what}: its ids run from 0 to ${n - 1}.`);
    }
    return id;
  }

  rootLine(rest, number) {
    this.needsGraph("root", number);
    this.once("root", number);
    this.session.root = this.vertexOf(rest, number, "the root");
  }

  // The vertices the dialogue is asked about once it has searched: any
  // integers, as they would be typed (the dialogue answers one out of
  // range in its own words).
  queryLine(rest, number) {
    this.needsGraph("query", number);
    const tokens = rest.split(/[\s,]+/).filter((t) => t !== "");
    if (tokens.length === 0) throw new Refusal(number, "the query line names no vertex to ask about.");
    for (const token of tokens) {
      if (!/^-?\d+$/.test(token) || Math.abs(Number(token)) > LARGEST) {
        throw new Refusal(number, `${quoted(token)} is not a vertex to ask about: a query is a whole number.`);
      }
      this.session.queries.push(Number(token));
    }
  }

  searchLine(rest, number) {
    this.once("search", number);
    const search = SEARCHES[rest.toLowerCase().replace(/\s+/g, " ")];
    if (!search) {
      throw new Refusal(number, `${quoted(rest)} is not a search: write depth-first, breadth-first or whole-graph.`);
    }
    this.session.search = search;
  }

  // at step N: words (or at end: words); deeper-indented lines after it
  // go on with the words.
  atLine(rest, number, indent) {
    const { step, rest: after } = readStep(rest, number, "the at line");
    const words = /^\s*:\s*(.*)$/.exec(after);
    if (!words) throw new Refusal(number, "the at line needs a colon after its step, then the words to show.");
    if (words[1] === "") throw new Refusal(number, "the at line has no words after its colon.");
    const entry = { step, text: words[1], line: number };
    this.session.words.push(entry);
    this.words = { entry, indent };
  }

  // ask KIND at step N, or at end; "about V" names the vertex a question
  // of a vertex's time or distance asks about.
  askLine(rest, number) {
    const ask = /^(\S+)\s*(.*)$/.exec(rest);
    if (!ask) throw new Refusal(number, `the ask line needs a kind of question: ${QUESTION_KINDS.join(", ")}.`);
    const kind = ask[1].toLowerCase();
    if (!QUESTION_KINDS.includes(kind)) {
      throw new Refusal(number, `${quoted(ask[1])} is not a kind of question: the kinds are ${QUESTION_KINDS.join(", ")}.`);
    }
    const place = /^at\s+(.*)$/i.exec(ask[2]);
    if (!place) throw new Refusal(number, "the ask line needs where to ask: “at step 4”, or “at end”.");
    const { step, rest: after } = readStep(place[1], number, "the ask line");
    const question = { kind, step, about: null, line: number };
    const about = /^\s*about\s+(.*)$/i.exec(after);
    if (about) question.about = this.aboutOf(kind, about[1].trim(), number);
    else if (after.trim() !== "") {
      throw new Refusal(number, `${quoted(after.trim())} cannot follow the question's step: only “about”, then ` +
                                "what the question is about.");
    }
    this.session.questions.push(question);
  }

  // What a question is about: an edge "a b", for its kind; a vertex, for
  // a time or a distance; the ids as the exercise names them.
  aboutOf(kind, text, number) {
    const ids = ABOUT[kind];
    if (!ids) throw new Refusal(number, `a question of the kind ${kind} is about no vertex or edge: leave out “about”.`);
    this.needsGraph("ask", number);
    const tokens = text.split(/\s+/).filter((t) => t !== "");
    if (tokens.length !== ids.count) {
      throw new Refusal(number, `a question of the kind ${kind} is about ${ids.what}: ${ids.example}.`);
    }
    return tokens.map((t) => this.vertexOf(t, number, "the question")).join(" ");
  }

  // The session before is whole: its graph and its root.
  close() {
    const session = this.session;
    if (session === null) return;
    if (session.vertices === null) {
      throw new Refusal(session.line, `the session ${quoted(session.title)} has no graph line: write “graph” and its vertex count.`);
    }
    if (session.root === null) {
      throw new Refusal(session.line, `the session ${quoted(session.title)} has no root line: write “root” and the vertex to search from.`);
    }
    delete session.seen;
    session.search = session.search || "depth";
    this.sessions.push(session);
    this.session = null;
  }

  finish(lines) {
    this.close();
    if (this.sessions.length === 0) {
      throw new Refusal(Math.max(1, lines), "the lesson has no session: a session begins with a line “session” and its title.");
    }
    return { title: this.title ? this.title.text : "A lesson", sessions: this.sessions };
  }
}

export function parseLesson(text) {
  const lines = text.replace(/^\uFEFF/, "").split(/\r\n|\r|\n/);
  if (lines.length > 1 && lines[lines.length - 1] === "") lines.pop();
  const reader = new LessonReader();
  try {
    lines.forEach((line, i) => reader.read(line, i + 1));
    return { lesson: reader.finish(lines.length) };
  } catch (error) {
    if (!(error instanceof Refusal)) throw error;
    return { error: { line: error.line, reason: error.reason } };
  }
}

// A lesson from a file's bytes: UTF-8 text, or refused at the line of the
// first byte that is not (a line feed never stands inside a character).
export function parseLessonBytes(bytes) {
  const decoder = new TextDecoder("utf-8", { fatal: true });
  let line = 1, from = 0;
  try {
    for (let i = 0; i <= bytes.length; ++i) {
      if (i < bytes.length && bytes[i] !== 0x0a) continue;
      decoder.decode(bytes.subarray(from, i));
      ++line;
      from = i + 1;
    }
  } catch (error) {
    if (!(error instanceof TypeError)) throw error;
    return { error: { line, reason: "this is not text: a lesson is a text file in UTF-8." } };
  }
  return parseLesson(new TextDecoder().decode(bytes));
}

// The session's input, as typed at the dialogue's prompts: the vertex
// count, a pair a line, the negative pair that ends them, the root, then
// the vertices asked about.
export function sessionInput(session) {
  const lines = [String(session.vertices), ...session.pairs.map(([a, b]) => `${a} ${b}`), "-1 -1",
                 String(session.root), ...session.queries.map(String)];
  return new TextEncoder().encode(lines.join("\n") + "\n");
}
