// The player's layouts, off the page's thread: a DOT document and the
// engine to lay it out with in, Graphviz's JSON layout of it out.
"use strict";

importScripts("viz-global.js");
const graphviz = Viz.instance();

onmessage = async (message) => {
  try {
    const viz = await graphviz;
    postMessage({ layout: viz.renderJSON(message.data.dot, { engine: message.data.engine }) });
  } catch (error) {
    postMessage({ error: String(error && error.message ? error.message : error) });
  }
};
