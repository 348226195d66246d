// What may have changed from the step a view last drew to the step it
// draws: the vertices and edges the steps between change, and those the
// two steps mark (the current vertex, the edges examined); null, for
// everything, after a pair's step, a new search or across many steps. Each
// view that draws only what changes keeps one.
const MOST_STEPS_TOUCHED = 64;

export class StepChanges {
  constructor() { this.before = null; }

  // Forgets the step drawn: the next draws everything.
  reset() { this.before = null; }

  since(step) {
    const before = this.before;
    const search = step.search;
    const examined = step.kind === "search" ? search.examinedBy(step.k) : [];
    this.before = step.kind === "search" ? { k: step.k, current: step.current, examined, search } : null;
    if (!before || step.kind !== "search" || before.search !== search ||
        Math.abs(before.k - step.k) > MOST_STEPS_TOUCHED) return null;
    const vertices = new Set([before.current, step.current]), edges = new Set([...before.examined, ...examined]);
    const [low, high] = before.k < step.k ? [before.k + 1, step.k] : [step.k + 1, before.k];
    for (let i = low; i <= high; ++i) {
      const changes = search.changedBy(i);
      for (const v of changes.vertices) vertices.add(v);
      for (const id of changes.edges) edges.add(id);
    }
    return { vertices, edges };
  }
}
