#!/usr/bin/env python3
"""Runs varnel under conditions a transcript file cannot set up.

    run_case.py VARNEL CASE GOLDEN_DIR [EDGE_ARRAY_PROBE]

huge_garbage_line    50 MB of garbage without a newline: the expected output,
                     and memory that stays flat while it is skipped.
largest_count        a vertex count of 2,147,483,647, then the end of input: status
                     0 at once, touching little memory (skipped, status 77, where
                     the kernel never overcommits).
no_memory_for_heads  a vertex count whose heads array cannot be had under a
                     lowered address-space limit: "Out of memory. Abort.", 1;
                     a count beyond 32 bits, read as the largest int, likewise.
output_is_full       standard output is /dev/full: status 1 and one line on
                     standard error naming the failed write.
input_is_a_folder    standard input is a folder, so the first read fails: status 1
                     and one line on standard error naming the failed read,
                     after the output of a session whose input ended there.
small_stack          a session of 300 edges, a search and queries under a 64 KiB
                     stack: the same output as without the limit, status 0.
write_boundaries     a varied session with standard output on a socket that
                     keeps each write apart: the writes must fall where the
                     golden list has them, one per flushed line end and prompt.
sparse_edge_array    through the API (EDGE_ARRAY_PROBE), an edge array of one
                     pair over 50,000,000 vertices, under a 1 GiB address-space
                     limit: the constructor adds it alone instead of taking
                     12 bytes of scratch for every vertex.
"""
import os
import random
import resource
import socket
import subprocess
import sys
import tempfile
import threading

MiB = 1 << 20


def fail(message):
    print(message)
    sys.exit(1)


def expect(what, actual, expected):
    if actual != expected:
        fail(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


def golden(golden_dir, name):
    with open(os.path.join(golden_dir, name + ".out"), "rb") as f:
        return f.read()


def huge_garbage_line(varnel, golden_dir):
    # Written a piece at a time: this process's own memory counts in the
    # child's peak until the child execs.
    piece = bytes(range(33, 127)) * (MiB // 94)
    with tempfile.TemporaryFile() as session:
        session.write(b"3\n0 1\n0 ")
        for _ in range(50):
            session.write(piece)
        session.seek(0)
        run = subprocess.run([varnel], stdin=session, capture_output=True)
    expect("exit status", run.returncode, 0)
    expect("standard output", run.stdout, golden(golden_dir, "huge_garbage_line"))
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    if peak > 40 * MiB:
        fail(f"peak memory {peak} bytes: the garbage was buffered")


SKIPPED = 77


def largest_count(varnel, golden_dir):
    # Its 36 GB of heads are reserved, not committed, which a kernel that
    # never overcommits refuses.
    with open("/proc/sys/vm/overcommit_memory") as policy:
        if policy.read().strip() == "2":
            print("skipped: vm.overcommit_memory is 2, so nothing is reserved uncommitted")
            sys.exit(SKIPPED)
    run = subprocess.run([varnel], input=b"2147483647\n", capture_output=True, timeout=20)
    expect("exit status", run.returncode, 0)
    expect("standard output", run.stdout, golden(golden_dir, "largest_count"))
    expect("standard error", run.stderr, b"")
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    if peak > 64 * MiB:
        fail(f"peak memory {peak} bytes: the heads were touched")


def no_memory_for_heads(varnel, golden_dir):
    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (1024 * MiB, 1024 * MiB))

    for count, name in ((b"2000000000", "no_memory_for_heads"),
                        (b"99999999999", "no_memory_for_heads_beyond_32_bits")):
        run = subprocess.run([varnel], input=count + b"\n0 1\n", capture_output=True,
                             preexec_fn=limit_address_space)
        expect(f"{name}: exit status", run.returncode, 1)
        expect(f"{name}: standard output", run.stdout, golden(golden_dir, name))
        expect(f"{name}: standard error", run.stderr, b"")


def output_is_full(varnel, golden_dir):
    # Standard input stays open and silent: the failed write of the first
    # prompt must end the run without waiting for input.
    with open("/dev/full", "wb") as full:
        child = subprocess.Popen([varnel], stdin=subprocess.PIPE, stdout=full,
                                 stderr=subprocess.PIPE)
        try:
            status = child.wait(timeout=20)
            errors = child.stderr.read()
        except subprocess.TimeoutExpired:
            child.kill()
            fail("still waiting for input after its output failed")
        finally:
            child.stdin.close()
    expect("exit status", status, 1)
    expect("standard error", errors,
           b"varnel: write to standard output failed: No space left on device\n")


def input_is_a_folder(varnel, golden_dir):
    folder = os.open("/", os.O_RDONLY)
    try:
        run = subprocess.run([varnel], stdin=folder, capture_output=True, timeout=20)
    finally:
        os.close(folder)
    expect("exit status", run.returncode, 1)
    expect("standard output", run.stdout, golden(golden_dir, "input_is_a_folder"))
    expect("standard error", run.stderr,
           b"varnel: read from standard input failed: Is a directory\n")


def small_stack(varnel, golden_dir):
    rng = random.Random(3)
    lines = ["40"] + [f"{rng.randrange(42)} {rng.randrange(42)}" for _ in range(300)]
    lines += ["-1 -1", "0"] + [str(rng.randrange(-2, 42)) for _ in range(100)]
    session = ("\n".join(lines) + "\n").encode()

    def limit_stack():
        resource.setrlimit(resource.RLIMIT_STACK, (64 * 1024, 64 * 1024))

    unlimited = subprocess.run([varnel], input=session, capture_output=True)
    limited = subprocess.run([varnel], input=session, capture_output=True, preexec_fn=limit_stack)
    expect("exit status under a 64 KiB stack", limited.returncode, 0)
    expect("standard error under a 64 KiB stack", limited.stderr, b"")
    if limited.stdout != unlimited.stdout or b"Which vertex would" not in limited.stdout:
        fail("the output under a 64 KiB stack differs from the output without the limit")


WRITE_BOUNDARIES_SESSION = (b"4\n0 1 0 2\n2 2\n0 1\n5 1\nx\n1 3 -1 -1\n0\n3\n9\n"
                            b"-4 2\n")


def write_boundaries(varnel, golden_dir):
    # A sequenced-packet socket delivers each write as one message.
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    writes = []

    def collect():
        while message := ours.recv(1 << 20):
            writes.append(message)

    reader = threading.Thread(target=collect)
    reader.start()
    with theirs:
        run = subprocess.run([varnel], input=WRITE_BOUNDARIES_SESSION, stdout=theirs,
                             stderr=subprocess.PIPE, timeout=20)
    reader.join(timeout=20)
    ours.close()
    expect("exit status", run.returncode, 0)
    expect("standard error", run.stderr, b"")
    listed = b"".join(repr(w).encode() + b"\n" for w in writes)
    expect("the writes, one per line", listed, golden(golden_dir, "write_boundaries"))


def sparse_edge_array(probe, golden_dir):
    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (1024 * MiB, 1024 * MiB))

    run = subprocess.run([probe, "50000000", "0", "1"], capture_output=True,
                         preexec_fn=limit_address_space)
    expect("exit status", run.returncode, 0)
    expect("standard output", run.stdout, b"edges 1\n")


CASES = {f.__name__: f for f in (huge_garbage_line, input_is_a_folder, largest_count,
                                 no_memory_for_heads, output_is_full, small_stack,
                                 write_boundaries)}
PROBE_CASES = {f.__name__: f for f in (sparse_edge_array,)}

if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[2] in PROBE_CASES:
        PROBE_CASES[sys.argv[2]](sys.argv[4], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[2] in CASES:
        CASES[sys.argv[2]](sys.argv[1], sys.argv[3])
    else:
        fail(__doc__)
