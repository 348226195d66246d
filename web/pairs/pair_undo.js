// Undo pair and Redo pair: the last pair the dialogue read taken back, or
// put back again. The program runs once per page, so each starts the
// session again: the page reloads and replays the input that results
// (pair_history.js makes it) with the input left open, the dialogue asking
// for the next pair. What the reload replays, and the pairs taken back that
// Redo pair puts back, stand in the history entry's state, never in the
// address: Share's link is the session as it now stands. Anything the
// dialogue reads past the replay drops the pairs to put back.
//
// The page says when the dialogue asks for each pair ("pairasked"), once it
// has read it ("pairread") and once a negative pair has ended them
// ("pairsended").
import { PairHistory, withPair, withoutPair } from "./pair_history.js";

// dialogue: the dialogue (dialogue.js); $: the page's elements by id.
// Returns resumed(), what the dialogue replays with its input left open.
export function pairUndo({ dialogue, $: element }) {
  const undo = element("undo-pair");
  const redo = element("redo-pair");

  // { input, back: [pairs to put back, the last first out], said, pressed:
  // the id of the button pressed } once a pair has been taken back or put
  // back in this history entry. Once the replay is over and the dialogue
  // waits for what comes next, the focus goes back to that button, if it is
  // still offered, or else to the terminal: the keyboard takes back pair after
  // pair.
  const KEY = "varnelPairs";
  const resumed = (history.state && history.state[KEY]) || null;
  const toPutBack = resumed ? resumed.back : [];
  let replaying = resumed !== null;

  const pairs = new PairHistory();
  let inputEnded = false;


  dialogue.events.addEventListener("pairasked", ({ detail }) => {
    pairs.asks(detail.unread, detail.failed);
    updateControls();
  });
  dialogue.events.addEventListener("pairread", ({ detail }) => pairs.reads(detail.va, detail.vb));
  dialogue.events.addEventListener("pairsended", () => {
    pairs.ended();
    updateControls();
  });

  dialogue.events.addEventListener("read", ({ detail }) => {
    pairs.read(detail.bytes.length);
    if (replaying && pairs.bytesRead >= resumed.input.length) {
      replaying = false;
      const status = element("status");
      if (resumed.said) status.textContent = resumed.said + " " + status.textContent;
      focusBack(resumed.pressed);
      keep({ ...resumed, said: null, pressed: null });
    } else if (!replaying && toPutBack.length > 0) {
      toPutBack.length = 0;
      keep({ ...resumed, back: [], said: null, pressed: null });
      updateControls();
    }
  });
  dialogue.events.addEventListener("inputended", () => {
    inputEnded = true;
    updateControls();
  });

  // Offered while the dialogue reads pairs and waits for input.
  const offered = () => pairs.readingPairs && !inputEnded;

  function updateControls() {
    undo.disabled = !(offered() && pairs.last !== null);
    redo.disabled = !(offered() && toPutBack.length > 0);
  }
  updateControls();

  undo.addEventListener("click", () => {
    if (undo.disabled || !dialogue.waitsForInput()) return;
    const { input, back } = withoutPair(dialogue.input(), pairs.last);
    restart({ input, back: [...toPutBack, back], pressed: undo.id,
              said: `Pair ${back.va} ${back.vb} taken back: the session has been replayed without it.` });
  });

  redo.addEventListener("click", () => {
    if (redo.disabled || !dialogue.waitsForInput()) return;
    const back = toPutBack[toPutBack.length - 1];
    restart({ input: withPair(dialogue.input(), back), back: toPutBack.slice(0, -1),
              pressed: redo.id, said: `Pair ${back.va} ${back.vb} put back: the session has been replayed with it.` });
  });

  // The dialogue goes on from the replay's last read, in the same task, to its
  // next read, which waits: a task later the controls stand as offered.
  function focusBack(pressed) {
    setTimeout(() => {
      if (!dialogue.waitsForInput() && !inputEnded) {
        focusBack(pressed);
        return;
      }
      const button = pressed ? element(pressed) : null;
      if (button && !button.disabled) button.focus();
      else dialogue.terminal.focus();
    }, 0);
  }

  function keep(state) {
    history.replaceState({ ...history.state, [KEY]: state }, "");
  }

  function restart(state) {
    try {
      keep(state);
    } catch (error) {
      element("status").textContent = "This session is too long to start again: " + error.message;
      return;
    }
    location.reload();
  }

  return { resumed: () => (resumed ? resumed.input : null) };
}
