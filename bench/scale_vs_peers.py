#!/usr/bin/env python3
"""Times Varnel's API against the Boost Graph Library and LEMON on large graphs.

    scale_vs_peers.py [--rounds K] [--workloads A,B] [--plot FILE.svg] BIN_DIR
    scale_vs_peers.py --check BIN_DIR

BIN_DIR holds varnel_api_harness, varnel_boost_peer, varnel_lemon_peer and
varnel_replay. Each program reads the same input (vertex count, pairs, root),
builds the graph refusing what Varnel refuses, and searches it from the root
depth-first and then breadth-first, writing Varnel's trace one line per write.

The workloads, each built through the edge-array constructor ("varnel") and
pair by pair through addEdge:
  random    1,000,000 vertices and 10,000,000 uniform random pairs
            (self-loops and repeats appear as they come);
  chain     1,000,000 vertices in a row;
  star      vertex 0 to each of 1,000,000 leaves (the peers, quadratic
            there, at 100,000 leaves);
  power-law 1,000,000 vertices, out-degrees from a Pareto law of shape 1.5
            capped at 100,000, uniform random targets;
  sources   10,000,000 pairs from 1,000 sources to uniform random targets
            among 1,000,000 vertices: lists of about 10,000 cells, with
            repeats found in them (LEMON left out: one run takes minutes);
  sparse    a star of 100,000 leaves over 200,002 vertices, which the
            edge-array constructor adds pair by pair, against the same star
            over 200,000 vertices, which it lays out.
The programs run as whole processes, alternately, K times each, with
standard output on /dev/null; the report gives medians of CPU time
(user + system), wall time and peak memory, the ratios of the first
program's figures to each other's, and the floor: the first program's
recorded output replayed with one write per line. Before timing, every
program's output must equal the first one's byte for byte. --baseline DIR
adds the harness of another build (say, of an earlier commit) to every
workload but the largest star, as "before" or "before pair by pair".

--plot FILE.svg draws the CPU medians as bars, per workload and program
(matplotlib). --check runs the same comparison of outputs on small random
graphs, as a test.
"""
import argparse
import array
import hashlib
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HARNESS, BOOST, LEMON, REPLAY = ("varnel_api_harness", "varnel_boost_peer", "varnel_lemon_peer",
                                 "varnel_replay")


def input_text(n, pairs, root):
    ids = " ".join(map(str, pairs))
    return f"{n} {len(pairs) // 2}\n{ids}\n{root}\n".encode()


def random_input(rng, n, pair_count, low, high, repeat_chance):
    pairs = []
    for i in range(pair_count):
        if i and rng.random() < repeat_chance:
            j = 2 * rng.randrange(i)
            pairs += [pairs[j], pairs[j + 1]]
        else:
            pairs += [rng.randint(low, high), rng.randint(low, high)]
    return input_text(n, pairs, rng.randrange(n))


LARGE_N = 1000000


def star_input(leaves, n):
    return input_text(n, [v * (k & 1) for v in range(1, leaves + 1) for k in (0, 1)], 0)


def power_law_input(n):
    rng = random.Random(15)
    pairs = []
    for v in range(n):
        degree = min(int(rng.paretovariate(1.5)), n // 10)
        pairs += [x for _ in range(degree) for x in (v, rng.randrange(n))]
    return input_text(n, pairs, 0)


def large_input(kind):
    if kind == "chain":
        return input_text(LARGE_N, [v + (k & 1) for v in range(LARGE_N - 1) for k in (0, 1)], 0)
    if kind == "star":
        return star_input(LARGE_N, LARGE_N + 1)
    if kind == "small-star":
        return star_input(LARGE_N // 10, LARGE_N // 10 + 1)
    if kind == "sparse-star":
        return star_input(LARGE_N // 10, 2 * LARGE_N // 10 + 2)
    if kind == "dense-star":
        return star_input(LARGE_N // 10, 2 * LARGE_N // 10)
    if kind == "power-law":
        return power_law_input(LARGE_N)
    # Bytes to ids in bulk: a call per id would take minutes at this size.
    words = array.array("I", random.Random(42).randbytes(8 * 10 * LARGE_N))
    if kind == "sources":
        return input_text(LARGE_N, [w % (1000 if i % 2 == 0 else LARGE_N)
                                    for i, w in enumerate(words)], 0)
    return input_text(LARGE_N, [w % LARGE_N for w in words], 0)


def write_large_input(kind, path):
    """In a process of its own: until a child execs, the memory of the process
    that started it counts in the child's peak."""
    subprocess.run([sys.executable, __file__, "--write-input", kind, path], check=True)


def commands(bin_dir, baseline=None):
    path = lambda name: os.path.join(bin_dir, name)
    programs = {
        "varnel": [path(HARNESS)],
        "varnel pair by pair": [path(HARNESS), "--pair-by-pair"],
        "boost": [path(BOOST)],
        "lemon": [path(LEMON)],
    }
    if baseline:
        programs["before"] = [os.path.join(baseline, HARNESS)]
        programs["before pair by pair"] = [os.path.join(baseline, HARNESS), "--pair-by-pair"]
    return programs


def output_of(command, input_path, output_path=None):
    with open(input_path, "rb") as stdin:
        if output_path is None:
            run = subprocess.run(command, stdin=stdin, capture_output=True)
            return run.returncode, run.stdout
        with open(output_path, "wb") as stdout:
            run = subprocess.run(command, stdin=stdin, stdout=stdout)
        return run.returncode, None


def check(bin_dir):
    """On 300 small random graphs, every program writes what the harness writes."""
    rng = random.Random(8)
    programs = commands(bin_dir)
    with tempfile.TemporaryDirectory() as work:
        input_path = os.path.join(work, "input")
        for round_ in range(300):
            n = rng.randint(1, 25)
            text = random_input(rng, n, rng.randrange(4 * n + 2), -2, n + 1, rng.choice((0, 0.3)))
            with open(input_path, "wb") as f:
                f.write(text)
            outputs = {name: output_of(command, input_path) for name, command in programs.items()}
            status, expected = outputs["varnel"]
            if status != 0:
                return f"round {round_}: the harness ended with status {status}"
            for name, (status, output) in outputs.items():
                if (status, output) != (0, expected):
                    return (f"round {round_}: {name} (status {status}) differs from the harness on"
                            f"\n{text.decode()}\nexpected:\n{expected.decode()}\n"
                            f"actual:\n{output.decode()}")
    print("300 small graphs: every program wrote what the harness wrote")
    return None


def run_measured(command, input_path):
    """CPU seconds (user + system), wall seconds and peak resident bytes of one run."""
    with open(input_path or os.devnull, "rb") as stdin, open(os.devnull, "wb") as null:
        start = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(command)} failed")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss * 1024


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        while block := f.read(1 << 20):
            h.update(block)
    return h.hexdigest()


def measure(workload, input_path, names, bin_dir, rounds, work, baseline=None):
    programs = commands(bin_dir, baseline)
    recorded = os.path.join(work, "recorded")
    status, _ = output_of(programs[names[0]], input_path, recorded)
    if status != 0:
        sys.exit(f"{workload}: the harness failed")
    expected = digest(recorded)
    other = os.path.join(work, "other")
    for name in names[1:]:
        status, _ = output_of(programs[name], input_path, other)
        if status != 0 or digest(other) != expected:
            sys.exit(f"{workload}: {name} wrote other bytes than the harness")
    os.remove(other)
    with open(recorded, "rb") as f:
        lines = sum(block.count(b"\n") for block in iter(lambda: f.read(1 << 20), b""))

    runs = {name: [] for name in names + ["floor"]}
    for _ in range(rounds):
        for name in names:
            runs[name].append(run_measured(programs[name], input_path))
        runs["floor"].append(run_measured([os.path.join(bin_dir, REPLAY), recorded], None))
    os.remove(recorded)

    medians = {name: [statistics.median(r[k] for r in results) for k in range(3)]
               for name, results in runs.items()}
    size = os.path.getsize(input_path)
    print(f"\n{workload}: {lines} lines of trace, input {size / 1e6:.0f} MB, "
          f"medians of {rounds} runs")
    print(f"  {'':24}{'CPU s':>8}{'wall s':>8}{'peak MB':>9}")
    for name, (cpu, wall, peak) in medians.items():
        peak_text = f"{peak / 1e6:9.0f}" if name != "floor" else f"{'-':>9}"
        print(f"  {name:24}{cpu:8.2f}{wall:8.2f}{peak_text}")
    varnel = medians[names[0]]
    for name in names[1:] + ["floor"]:
        peer = medians[name]
        memory = f", peak memory {varnel[2] / peer[2]:.2f}x" if name != "floor" else ""
        print(f"  {names[0]} / {name}: CPU {varnel[0] / peer[0]:.2f}x, "
              f"wall {varnel[1] / peer[1]:.2f}x{memory}")
    return {name: cpu for name, (cpu, _, _) in medians.items()}


def plot(table, path):
    """A bar per program and workload: the median CPU seconds of each."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    programs = []
    for cpus in table.values():
        programs += [name for name in cpus if name not in programs]
    figure, axes = plt.subplots(figsize=(10, 1.2 + 0.9 * len(table)))
    height = 0.8 / len(programs)
    for i, name in enumerate(programs):
        rows = [(row, cpus[name]) for row, (title, cpus) in enumerate(table.items())
                if name in cpus]
        axes.barh([row + i * height for row, _ in rows], [cpu for _, cpu in rows],
                  height=height, label=name)
    axes.set_yticks([row + 0.4 - height / 2 for row in range(len(table))])
    axes.set_yticklabels(list(table), fontsize=8)
    axes.invert_yaxis()
    axes.set_xlabel("CPU seconds, median of the runs (the floor replays Varnel's output)")
    axes.legend(fontsize=8, loc="upper right")
    figure.tight_layout()
    figure.savefig(path, format="svg", metadata={"Date": None})


# Each workload: its input, and the programs run on it, the first one measured
# against the others. --baseline leaves out the star of 1,000,000 leaves,
# which took the earlier builds about 1,000 s pair by pair.
WORKLOADS = {
    "random": [("random graph, edge-array constructor", "random", ["varnel", "boost", "lemon"]),
               ("random graph, pair by pair through addEdge", "random",
                ["varnel pair by pair", "varnel", "boost", "lemon"])],
    "chain": [("chain", "chain", ["varnel", "boost", "lemon"])],
    "star": [("star of 1,000,000 leaves", "star", ["varnel pair by pair", "varnel"]),
             ("star of 100,000 leaves", "small-star",
              ["varnel pair by pair", "varnel", "boost", "lemon"])],
    "power-law": [("power-law graph", "power-law",
                   ["varnel pair by pair", "varnel", "boost", "lemon"])],
    # LEMON's findArc walks a linked list of arcs: past 4 minutes for one run here.
    "sources": [("1,000 sources", "sources", ["varnel pair by pair", "varnel", "boost"])],
    "sparse": [("star of 100,000 leaves over 200,002 vertices (pair-by-pair fallback)",
                "sparse-star", ["varnel"]),
               ("star of 100,000 leaves over 200,000 vertices (laid out)", "dense-star",
                ["varnel"])],
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir", nargs="?")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--workloads", default=",".join(WORKLOADS),
                        help="comma-separated, from " + ", ".join(WORKLOADS))
    parser.add_argument("--baseline", help="a BIN_DIR of another build, measured beside")
    parser.add_argument("--plot", metavar="FILE.svg", help="draw the CPU figures as a plot")
    parser.add_argument("--write-input", nargs=2, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.write_input:
        kind, path = args.write_input
        with open(path, "wb") as f:
            f.write(large_input(kind))
        return 0
    if not args.bin_dir:
        parser.error("BIN_DIR is needed")
    if args.check:
        failure = check(args.bin_dir)
        if failure:
            print(failure)
            return 1
        return 0

    table = {}
    with tempfile.TemporaryDirectory() as work:
        for workload in args.workloads.split(","):
            if workload not in WORKLOADS:
                parser.error(f"no workload {workload!r}")
            for title, kind, names in WORKLOADS[workload]:
                input_path = os.path.join(work, kind + ".in")
                if not os.path.exists(input_path):
                    write_large_input(kind, input_path)
                if args.baseline and kind != "star":
                    names = names + ["before pair by pair" if "pair" in names[0] else "before"]
                table[title] = measure(title, input_path, names, args.bin_dir, args.rounds,
                                       work, args.baseline)
    if args.plot:
        plot(table, args.plot)
    return 0


if __name__ == "__main__":
    sys.exit(main())
