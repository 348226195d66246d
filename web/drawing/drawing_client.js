// The page's client of its drawing worker (draw_worker.js, which the site keeps
// in drawing/ beside Graphviz's script), which runs
// Graphviz away from the page's thread, loaded when first needed: drawings
// of the live graph, of which a newer one overtakes any still waiting, and
// JSON layouts for the player, each a promise.
//
// Each vertex with an edge keeps, in the drawings that follow, the place
// its first drawing with an edge gave it; the others keep the places of
// the drawing before, unless there is none to keep. A layout for the
// player waits for the newest drawing and places every vertex where that
// drawing did, so that the two agree.

export class DrawingClient {
  // shown(svg, text) is called with each newest drawing made; failed(message)
  // when it could not be.
  constructor({ shown, failed }) {
    this.shown = shown;
    this.failed = failed;
    this.worker = null;
    this.latest = 0;     // the number of the newest document
    this.busy = null;    // the document the worker draws
    this.pending = null; // the newest document, not yet sent
    this.layouts = new Map();
    this.layoutCount = 0;
    this.waitingLayouts = []; // layouts asked for while a drawing is due
    this.held = {};           // the places of the vertices with an edge
    this.placed = {};         // every vertex's place in the newest drawing
  }

  // A DOT document to draw, with its text alternative.
  draw(dot, text) {
    this.pending = { number: ++this.latest, dot, text };
    this.send();
  }

  // No drawing is due any more: any waiting or being made is dropped.
  drop() {
    ++this.latest;
    this.pending = null;
  }

  // Whether the newest drawing is made (or none is due).
  settled() { return this.busy === null && this.pending === null; }

  // Graphviz's JSON layout of a DOT document, its vertices where the
  // newest drawing has them: a promise.
  layout(dot) {
    return new Promise((resolve, reject) => {
      const number = ++this.layoutCount;
      this.layouts.set(number, { resolve, reject });
      this.waitingLayouts.push({ layout: number, dot });
      this.send();
    });
  }

  started() {
    if (this.worker === null) {
      this.worker = new Worker("drawing/draw_worker.js");
      this.worker.onmessage = (event) => {
        if (event.data.layout === undefined) this.made(event.data);
        else this.laidOut(event.data);
      };
    }
    return this.worker;
  }

  send() {
    if (this.busy !== null) return;
    if (this.pending === null) {
      for (const job of this.waitingLayouts) this.started().postMessage({ ...job, places: this.placed });
      this.waitingLayouts = [];
      return;
    }
    this.busy = this.pending;
    this.pending = null;
    this.started().postMessage({ number: this.busy.number, dot: this.busy.dot, places: this.held,
                                 drawn: this.placed });
  }

  made({ number, svg, error, places, linked }) {
    const job = this.busy;
    this.busy = null;
    if (error === undefined) {
      this.placed = places;
      for (const name of linked) this.held[name] = places[name];
    }
    if (number === this.latest) {
      if (error) this.failed(error);
      else this.shown(svg, job.text);
    }
    this.send();
  }

  laidOut({ layout, json, error }) {
    const { resolve, reject } = this.layouts.get(layout);
    this.layouts.delete(layout);
    if (error === undefined) resolve(json);
    else reject(new Error(error));
  }
}
