// Lays out the page's drawings with Graphviz, away from the page's thread:
// each message { number, dot } is answered with { number, svg } or
// { number, error }.
"use strict";

importScripts("viz-global.js");
const graphviz = Viz.instance();

onmessage = async (event) => {
  const { number, dot } = event.data;
  const viz = await graphviz;
  try {
    postMessage({ number, svg: viz.renderString(dot, { format: "svg" }) });
  } catch (error) {
    postMessage({ number, error: String(error.message || error) });
  }
};
