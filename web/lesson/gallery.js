// Sessions a teacher starts from: each a link that replays it (links.js's
// codec), with a line saying what its search shows. Each session is typed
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

export const linkOf = (session) =>
  "#input=" + linkText([new TextEncoder().encode(session.lines.join("\n") + "\n")]);

// The gallery's list, a session a line.
export function fillGallery(list) {
  for (const session of SESSIONS) {
    const item = document.createElement("li");
    const link = document.createElement("a");
    link.href = linkOf(session);
    link.textContent = session.title;
    item.append(link, `: ${session.says}`);
    list.appendChild(item);
  }
}
