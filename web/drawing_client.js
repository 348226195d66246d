// The page's client of its drawing worker (draw_worker.js), which runs
// Graphviz away from the page's thread, loaded when first needed: drawings
// of the live graph, of which a newer one overtakes any still waiting, and
// JSON layouts for the player, each a promise.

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

  // Graphviz's JSON layout of a DOT document by the engine: a promise.
  layout(dot, engine) {
    return new Promise((resolve, reject) => {
      const number = ++this.layoutCount;
      this.layouts.set(number, { resolve, reject });
      this.started().postMessage({ layout: number, dot, engine });
    });
  }

  started() {
    if (this.worker === null) {
      this.worker = new Worker("draw_worker.js");
      this.worker.onmessage = (event) => {
        if (event.data.layout === undefined) this.made(event.data);
        else this.laidOut(event.data);
      };
    }
    return this.worker;
  }

  send() {
    if (this.busy !== null || this.pending === null) return;
    this.busy = this.pending;
    this.pending = null;
    this.started().postMessage({ number: this.busy.number, dot: this.busy.dot });
  }

  made({ number, svg, error }) {
    const job = this.busy;
    this.busy = null;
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
