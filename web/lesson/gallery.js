// Sessions a teacher starts from: each a link that replays it (links.js's
// codec), with a line saying what its search shows; and lessons to open. Each session is typed
// as at the prompts: the vertex count, the pairs, a negative pair, the root,
// then vertices to ask about.
import { linkText } from "../address/links.js";

export const SESSIONS = [
  { title: "A cycle",
    says: "0 → 1 → 2 → 3 → 0: searched from 0, the last edge leads back to the root, on the stack: a back edge.",
    lines: ["4", "0 1", "1 2", "2 3", "3 0", "-1 -1", "0", "3"] },
  { title: "A tree",
    says: "Seven vertices in three levels from 0, each but 0 with one edge into it: every edge the search walks is a tree edge.",
    lines: ["7", "0 1", "0 2", "1 3", "1 4", "2 5", "2 6", "-1 -1", "0", "6", "4"] },
  { title: "A DAG with forward and cross edges",
    says: "No cycle; from 0, 0 → 2 is a forward edge (2 is done, reached after 0) and 3 → 2 a cross edge " +
          "(2 is done, reached before 3).",
    lines: ["4", "0 1", "1 2", "0 2", "0 3", "3 2", "-1 -1", "0", "2", "3"] },
  { title: "A graph in parts",
    says: "Two parts: the search from 0 never reaches 3, 4 and 5, and asked about 4 the dialogue finds no path.",
    lines: ["6", "0 1", "1 2", "3 4", "4 5", "5 3", "-1 -1", "0", "4", "2"] },
  { title: "Refused pairs",
    says: "A self-loop, a pair entered twice and an id out of range, each refused with its line; then a search.",
    lines: ["3", "0 1", "1 1", "0 1", "0 3", "1 2", "-1 -1", "0", "2"] },
];

// Lessons a teacher may open as they are, or save and change: each a
// lesson's text (lesson_text.js), opened by a link that holds it.
export const LESSONS = [
  { title: "Depth-first: tree, back, forward and cross edges",
    says: "A cycle, then a graph with no cycle: the back edge that closes the cycle, a forward and a cross edge, " +
          "then the whole graph's topological order.",
    text: `# Three sessions: depth-first from 0, then the whole graph.
lesson Depth-first: the kinds of edges

session A cycle
graph 4
pairs 0 1, 1 2, 2 3, 3 0
root 0
query 3
search depth-first
at step 1: The search starts at the root, 0, which goes on the stack.
at step 5: 3 → 0 leads back to 0, still on the stack: a back edge.
    An edge back to a vertex on the stack closes a cycle.
ask next at step 3
ask edge-kind at step 5 about 3 0

session Forward and cross edges
graph 4
pairs 0 1, 1 2, 0 2, 0 3, 3 2
root 0
query 2, 3
search depth-first
at step 4: 2 has no edge: it is done, and the search goes back to 1.
at step 6: 0 → 2 leads to 2, done and reached after 0: a forward edge.
at step 7: 3 → 2 leads to 2, done and reached before 3: a cross edge.
ask next at step 4
ask time at step 4 about 2
ask edge-kind at step 6 about 0 2
ask edge-kind at step 7 about 3 2

session The whole graph, in order
graph 4
pairs 0 1, 1 2, 0 2, 0 3, 3 2
root 0
search whole-graph
at end: No back edge: the vertices by decreasing finish time are a topological order.
ask order at end
`,
  },
  { title: "Breadth-first: the queue, level by level",
    says: "The graph with forward and cross edges searched breadth-first: each vertex taken from the queue's front, " +
          "its distance one more than the vertex whose list reached it.",
    text: `lesson Breadth-first: the queue
session Level by level
graph 4
pairs 0 1, 1 2, 0 2, 0 3, 3 2
root 0
search breadth-first
at step 1: The root goes into the queue, at distance 0.
at step 6: Every vertex 0's edges lead to is in the queue now, at distance 1.
at end: The queue is empty: every vertex reached is done.
ask next at step 4
ask distance at step 5 about 2
ask waiting at step 7
ask next at step 9
`,
  },
];

export const lessonLinkOf = (lesson) =>
  "#lesson=" + linkText([new TextEncoder().encode(lesson.text)]) + "&part=1";

export const linkOf = (session) =>
  "#input=" + linkText([new TextEncoder().encode(session.lines.join("\n") + "\n")]);

// The gallery's lists, a session or a lesson a line.
export function fillGallery(sessions, lessons) {
  const fill = (list, entries, linkTo) => {
    for (const entry of entries) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.href = linkTo(entry);
      link.textContent = entry.title;
      item.append(link, `: ${entry.says}`);
      list.appendChild(item);
    }
  };
  fill(sessions, SESSIONS, linkOf);
  fill(lessons, LESSONS, lessonLinkOf);
}
