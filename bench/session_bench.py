#!/usr/bin/env python3
"""Times varnel on a large scripted session against a replay of its output.

    session_bench.py VARNEL REPLAY [--rounds K]

The session: 500 vertices, 2,000 random edges, 20,000 random queries. varnel's
output is recorded once, write by write; replay then writes the identical
bytes in the identical pieces, which is the least possible work for that
output. Both write to /dev/null, alternately, K times; the report gives the
median CPU time (user + system) of each and their ratio. First, strace -c
checks on a smaller session that varnel makes one write per flushed line end
and per prompt, and no other.
"""
import argparse
import array
import os
import random
import socket
import statistics
import subprocess
import sys
import tempfile

VERTICES, EDGES, QUERIES = 500, 2000, 20000

OPENED_BY_BARE_LINE_END = (b"Enter 2 vertex IDs", b"Adjacencies: All", b"Ready to perform",
                           b"Which vertex would")
PROMPTS = (b"How many nodes", b"Enter 2 vertex IDs", b"which vertex between",
           b"Which vertex would", b"That's not an integer")


def session(rng, vertices=VERTICES, edges=EDGES, queries=QUERIES):
    lines = [str(vertices)]
    lines += [f"{rng.randrange(vertices)} {rng.randrange(vertices)}" for _ in range(edges)]
    lines += ["-1 -1", str(rng.randrange(vertices))]
    lines += [str(rng.randrange(vertices)) for _ in range(queries)]
    return ("\n".join(lines) + "\n").encode()


def recorded_writes(varnel, input_path):
    """Every write varnel makes to standard output, as its own bytes: a
    sequenced-packet socket keeps each write a message of its own."""
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    theirs.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 8 << 20)
    with open(input_path, "rb") as stdin:
        child = subprocess.Popen([varnel], stdin=stdin, stdout=theirs)
    theirs.close()
    writes = []
    buffer = bytearray(8 << 20)
    view = memoryview(buffer)
    while size := ours.recv_into(buffer):
        writes.append(bytes(view[:size]))
    if child.wait() != 0:
        sys.exit("varnel failed while its writes were recorded")
    return writes


def expected_write_count(output):
    """One write per flushed line end and one per prompt: every line end but
    the bare ones (the banner's and those that open a text), plus the prompts."""
    bare = 1 + sum(output.count(b"\n" + text) for text in OPENED_BY_BARE_LINE_END)
    prompts = sum(output.count(text) for text in PROMPTS)
    return output.count(b"\n") - bare + prompts


def check_write_count(varnel, work):
    """strace -c on a smaller session: the writes it counts must be exactly
    one per flushed line end and per prompt."""
    input_path = os.path.join(work, "small.in")
    with open(input_path, "wb") as f:
        f.write(session(random.Random(6), 50, 200, 500))
    summary = os.path.join(work, "strace.txt")
    with open(input_path, "rb") as stdin:
        output = subprocess.run(["strace", "-c", "-e", "trace=write", "-o", summary, varnel],
                                stdin=stdin, capture_output=True, check=True).stdout
    with open(summary) as f:
        counted = next(int(line.split()[3]) for line in f if line.rstrip().endswith(" write"))
    expected = expected_write_count(output)
    verdict = "as it should" if counted == expected else "MISMATCH"
    print(f"writes (strace -c, small session): {counted}, expected {expected}: {verdict}")
    return counted == expected


def cpu_seconds(command, stdin_path):
    """User plus system CPU time of one run, writing to /dev/null."""
    with open(stdin_path or os.devnull, "rb") as stdin, open(os.devnull, "wb") as null:
        child = subprocess.Popen(command, stdin=stdin, stdout=null)
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("varnel")
    parser.add_argument("replay")
    parser.add_argument("--rounds", type=int, default=7)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        input_path = os.path.join(work, "session.in")
        output_path = os.path.join(work, "session.out")
        lengths_path = os.path.join(work, "lengths")
        with open(input_path, "wb") as f:
            f.write(session(random.Random(5)))
        writes = recorded_writes(args.varnel, input_path)
        lengths = [len(w) for w in writes]
        with open(output_path, "wb") as f:
            f.write(b"".join(writes))
        with open(lengths_path, "wb") as f:
            f.write(array.array("I", lengths).tobytes())

        writes_ok = check_write_count(args.varnel, work)
        varnel_times, replay_times = [], []
        for _ in range(args.rounds):
            varnel_times.append(cpu_seconds([args.varnel], input_path))
            replay_times.append(cpu_seconds([args.replay, output_path, lengths_path], None))

    varnel_cpu = statistics.median(varnel_times)
    replay_cpu = statistics.median(replay_times)
    print(f"output: {sum(lengths)} bytes in {len(lengths)} writes")
    print(f"varnel: {varnel_cpu:.3f} s CPU (median of {args.rounds})")
    print(f"replay: {replay_cpu:.3f} s CPU (median of {args.rounds})")
    print(f"ratio:  {varnel_cpu / replay_cpu:.3f}")
    return 0 if writes_ok else 1


if __name__ == "__main__":
    sys.exit(main())
