// A new graph to practise on, the view of graph_generator.js: the kind, the
// size and the seed chosen (an empty seed draws a new one), then the page
// opens the practice's link, &practice=KIND&size=N&seed=S, with the
// exercise (&exercise=1) asking the kinds of question chosen, on the search
// played. Opened with no session to replay, the link's graph
// is typed into the dialogue line by line as it asks, as keys would: the
// vertex count, each pair, the pair that ends them, the root, then the end
// of the input; the dialogue judges what it reads, and the player opens on
// its search. Share's link keeps the practice's parts beside the input.
import { KINDS, SMALLEST, LARGEST, makeGraph, refusal, sessionLines } from "./graph_generator.js";
import { practiceLink } from "../address/address.js";

export const KIND_WORDS = {
  tree: "a tree",
  cycles: "a graph with cycles",
  "forward-cross": "a graph with forward and cross edges",
  parts: "a graph in parts",
};

const CTRL_D = "\x04";

// What the practice graph is, in words.
export const practiceWords = ({ kind, size, seed }) => `${KIND_WORDS[kind]} of ${size} vertices, seed ${seed}`;

const newSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

// dialogue: the dialogue (dialogue.js), typed on; asked: what the address
// asked for when the page loaded (address.js); $: the page's elements by id;
// kept(): the link's parts a new graph keeps (the search played, the kinds
// of question chosen), "&search=breadth" say. Returns { graph (the
// practice's, or null), linkSuffix(), words() }.
export function practiceView({ dialogue, asked, $, kept = () => "" }) {
  const form = $("practice-form");
  for (const kind of KINDS) {
    const option = document.createElement("option");
    option.value = kind;
    option.textContent = KIND_WORDS[kind][0].toUpperCase() + KIND_WORDS[kind].slice(1);
    $("practice-kind").appendChild(option);
  }
  Object.assign($("practice-size"), { min: String(SMALLEST), max: String(LARGEST) });

  const say = (words) => { $("practice-status").textContent = words; };

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const seedText = $("practice-seed").value.trim();
    const chosen = {
      kind: $("practice-kind").value,
      size: Number($("practice-size").value),
      seed: seedText === "" ? newSeed() : /^\d+$/.test(seedText) ? Number(seedText) : NaN,
    };
    const refused = refusal(chosen);
    if (refused) {
      say(refused);
      return;
    }
    history.pushState(null, "", `${location.href.split("#")[0]}#${practiceLink(chosen).slice(1)}&exercise=1${kept()}`);
    location.reload();
  });

  const graph = graphAsked(asked.practice, say);
  if (graph === null) return { graph: null, linkSuffix: () => "", words: () => null };
  $("practice-kind").value = graph.kind;
  $("practice-size").value = String(graph.size);
  const words = practiceWords(graph);
  if (asked.input !== null || dialogue.resumed() !== null) {
    say(`Practising on ${words}.`);
  } else {
    say(`Practising on ${words}: typing it into the dialogue as it asks.`);
    typeInto(dialogue, sessionLines(graph), () => say(`Practising on ${words}: typed into the dialogue. ` +
                                                      "Share gives its link."));
  }
  return { graph, linkSuffix: () => practiceLink(graph), words: () => words };
}

// The graph the link asks for, or null; a link without a seed is given one
// (and keeps it, so that the address makes the same graph again).
function graphAsked(practice, say) {
  if (practice === null) return null;
  const chosen = { ...practice };
  if (chosen.seed === null) {
    chosen.seed = newSeed();
    const parts = location.hash.slice(1).split("&").filter((part) => !part.startsWith("seed="));
    history.replaceState(history.state, "", `${location.href.split("#")[0]}#${parts.join("&")}&seed=${chosen.seed}`);
  }
  const refused = refusal(chosen);
  if (refused) {
    say(`The link's practice graph is not made: ${refused}`);
    return null;
  }
  return makeGraph(chosen);
}

// Each line typed when the dialogue next waits for one, then the input
// ended as Ctrl-D on an empty line ends it; done() once it is.
function typeInto(dialogue, lines, done) {
  const left = [...lines];
  const waited = () => {
    // Typed as its own task, after the prompt's turn is over.
    setTimeout(() => {
      if (!dialogue.waitsForInput()) return;
      if (left.length > 0) {
        dialogue.line.type(`${left.shift()}\r`);
        return;
      }
      dialogue.events.removeEventListener("waiting", waited);
      dialogue.line.type(CTRL_D);
      done();
    }, 0);
  };
  dialogue.events.addEventListener("waiting", waited);
}
