// The page's one entry: it builds the program's bridge (the dialogue), the
// models and the views, hands each what it uses, and follows the address.
// Every part of the page, and who is handed what, stands here.
//
// The one global is the WebAssembly runtime's Module: the program's script
// (varnel.js, a classic script loaded after this module) takes its
// settings from it, and calls the page through it.
import { asked, followAddress } from "./address/address.js";
import { sameBytes } from "./address/links.js";
import { dialogue, connect } from "./terminal/dialogue.js";
import { pairPickerView } from "./pairs/pair_picker_view.js";
import { pairUndo } from "./pairs/pair_undo.js";
import { PlayerModel } from "./player/player_model.js";
import { SectionView } from "./player/section_view.js";
import { ControlsView } from "./player/controls_view.js";
import { WordsView } from "./player/words_view.js";
import { DrawingView } from "./player/drawing_view.js";
import { WaitingView } from "./player/waiting_view.js";
import { TraceView } from "./player/trace_view.js";
import { VertexTableView } from "./player/vertex_table_view.js";
import { EdgeTableView } from "./player/edge_table_view.js";
import { LegendView } from "./player/legend_view.js";
import { PanelsView } from "./player/panels_view.js";
import { ListsView } from "./player/lists_view.js";
import { PseudocodeView } from "./player/pseudocode_view.js";
import { FoundView } from "./player/found_view.js";
import { PartsView } from "./player/parts_view.js";
import { ModeView } from "./modes/mode_view.js";
import { exercise } from "./exercise/exercise_view.js";
import { lessonSteps } from "./lesson/lesson_steps.js";
import { saveStepLink } from "./lesson/step_picture.js";
import { handouts } from "./lesson/handouts.js";
import { fillGallery } from "./lesson/gallery.js";
import { lessonView } from "./lesson/lesson_view.js";
import { practiceView } from "./practice/practice_view.js";
import { summaryView } from "./practice/summary_view.js";
import { searchName } from "./player/step_words.js";

const $ = (id) => document.getElementById(id);
const Module = {};
window.Module = Module;

// ---- Building the graph: the terminal's dialogue, and pairs chosen in
// the live drawing, taken back and put back.
pairPickerView({ dialogue, drawing: $("drawing"), words: $("pick-words") });
const undo = pairUndo({ dialogue, $ });

// ---- Watching the search: the player's model and its views, each drawing
// itself from the step's record.
const player = new PlayerModel();
const section = new SectionView($);
const words = new WordsView($);
// A vertex clicked in the drawing answers the lesson's or the exercise's
// question, or else marks the vertex's trace lines.
const drawing = new DrawingView(player, $, {
  layOut: dialogue.layout,
  clicked: (v) => (lesson.running() ? lesson.answerVertex(v)
    : practice.running() ? practice.answerVertex(v) : player.choose(v)),
});
const trace = new TraceView(player, $, { hovered: (index) => drawing.hover(index) });
const waiting = new WaitingView($);
const legend = $("player-legend");
// The stack, the row by finish time and the parts come before the panels that keep
// their current line in view: they change the room the panels have.
for (const view of [section, new ControlsView(player, $), words, drawing, waiting, new FoundView(player, $),
                    new PartsView($), new VertexTableView(player, $), trace, new EdgeTableView($),
                    new LegendView(legend), new ListsView($), new PseudocodeView($)]) {
  player.addView(view);
}

new PanelsView($);

// ---- Practising: the exercise holds the player at its questions; and the
// page laid out for what the learner does.
const practice = exercise({ player, trace, words, $, changed: (running) => modes.set(running ? "practise" : "watch") });

// ---- A lesson a teacher wrote: opened from a file, a link or the gallery;
// its session replayed, then walked step by step, the player held as the
// exercise holds it.
const lesson = lessonView({
  dialogue, player, trace, words, $, asked: asked(),
  changed: (walking) => {
    document.documentElement.dataset.lesson = walking ? "walking" : "open";
    modes.set(walking ? "practise" : "watch");
  },
  ended: (entries, title) => result.show(entries, title),
});
// Practise, while a lesson is open, goes back to it; leaving the mode
// leaves whichever holds the player.
const modes = new ModeView({ player, practice: {
  start: () => (lesson.holds() ? lesson.resume() : practice.start()),
  running: () => lesson.running() || practice.running(),
  leave: () => (lesson.running() ? lesson.leave() : practice.leave()),
} });

// ---- Taking the lesson away: the step as a picture, the steps printed,
// and the sessions to start from.
const steps = lessonSteps(player, drawing);
saveStepLink({ steps, waiting, legend, $ });
handouts({ steps, waiting, legend, $ });
fillGallery($("gallery-sessions"), $("gallery-lessons"));

// ---- Practising on a new graph, typed into the dialogue as it asks; and
// the learner's result at the end of a practice or a lesson, printed,
// saved and opened again.
const result = summaryView({ $ });
// The exercise's end: its answers as the result, named by the search and
// the practice graph.
practice.events.addEventListener("finished", ({ detail }) => {
  const graph = newGraph.words();
  result.show(detail.answers, `Practice on the ${searchName(player.search)}${graph ? ` of ${graph}` : ""}`);
});

// ---- The program's calls, and the session's end.
const replayed = lesson.holds() ? lesson.input() : asked().input;
connect(Module, {
  replay: replayed,
  // A lesson's session is shared as the session it is, with its search.
  linkSuffix: () => (lesson.holds() ? (player.searchKind === "depth" ? "" : `&search=${player.searchKind}`)
                                    : player.linkSuffix() + practice.linkSuffix() + newGraph.linkSuffix()),
  resumed: undo.resumed,
});
// A new graph keeps the search played and the questions chosen.
const newGraph = practiceView({
  dialogue, asked: asked(), $,
  kept: () => (player.searchKind === "depth" ? "" : `&search=${player.searchKind}`) + practice.linkSuffix(),
});
Module.varnelEvent = (type, a, b) => player.record(type, a, b);
Module.varnelTrace = (text) => player.trace(text);
dialogue.events.addEventListener("ended", () => {
  // A lesson's session opens at its search's first step, the search it names.
  const now = lesson.holds() ? { ...asked(), search: lesson.search(), at: null, pair: null, step: null, exercise: false }
                             : asked();
  if (!player.open(now)) return;
  modes.set("watch");
  section.bringForward();
  if (lesson.holds()) lesson.begin();
  else practice.follow(now);
  // For the benchmark: how long a replay takes to its player.
  performance.mark("varnel-player-ready");
  drawing.lay();
});

// ---- The address: a new session reloads the page; another step, search
// or the exercise of the same session moves the parts there.
followAddress((now, oldURL) => {
  if (lesson.follow(now, oldURL)) return;
  if ((now.input !== null && !sameBytes(now.input, replayed)) || (now.input === null && otherPractice(now))) {
    location.reload();
    return;
  }
  player.follow(now);
  // The exercise closed lets the player follow the link as it now can.
  if (practice.follow(now) === "left") player.follow(now);
});

// A practice graph other than the one the page made (or one asked where
// none was) makes a new session.
function otherPractice(now) {
  const made = newGraph.graph;
  if (now.practice === null || made === null) return now.practice !== made;
  return ["kind", "size", "seed"].some((part) => now.practice[part] !== made[part]);
}

// For tests and benchmarks, which reach the page's parts only through here.
Module.varnel = {
  page: dialogue,
  player: { show: (index) => player.show(index), steps: () => ({ length: player.count }) },
  // Each answer and the exercise's end ("answered", "finished"), as a
  // summary would hear them.
  exercise: { events: practice.events },
  result,
};
