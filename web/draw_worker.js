// Lays out the page's drawings with Graphviz, away from the page's thread:
// each message { number, dot } is answered with { number, svg } or
// { number, error }; a message { layout, dot, engine } asks for Graphviz's
// JSON layout instead, and is answered with { layout, json } or
// { layout, error }.
"use strict";

importScripts("viz-global.js");
const graphviz = Viz.instance();

onmessage = async (event) => {
  const { number, layout, dot, engine } = event.data;
  const viz = await graphviz;
  const reply = layout === undefined ? { number } : { layout };
  try {
    if (layout === undefined) reply.svg = viz.renderString(dot, { format: "svg" });
    else reply.json = viz.renderJSON(dot, { engine });
  } catch (error) {
    reply.error = String(error.message || error);
  }
  postMessage(reply);
};
