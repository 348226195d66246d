#!/usr/bin/env python3
"""Runs varnel or varnel-dot under conditions a transcript file cannot set up.

    run_case.py PROGRAM CASE GOLDEN_DIR [PROBE]

PROGRAM is varnel, or varnel-dot for the cases whose names begin with dot_.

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
short_write          standard output is a file that may grow only to the middle
                     of a session's output, so that one write is cut short: the
                     file holds the output up to the limit, and the run ends
                     with status 1 and one line on standard error.
fails_on_a_listing   the same limit, falling inside the first line of the
                     first listing, with standard input a pipe held open: the
                     run ends at once with status 1 instead of waiting for
                     the next pair.
dot_short_write      varnel-dot's document of a 300-vertex chain under a 4 KiB
                     limit: status 1 and one line on standard error.
dot_streams_the_document
                     the drawing of 10,000,000 vertices, to a socket that keeps
                     each write apart: its 109 MB leave in writes of a few
                     tens of KiB, while memory stays flat.
dot_input_is_a_folder
                     standard input is a folder: no document at all, status 1
                     and one line on standard error naming the failed read.
dot_no_memory        a vertex count whose heads cannot be had: no document,
                     status 1 and the out-of-memory line on standard error.
dot_output_fails     standard output /dev/full, then closed: a document of
                     2,147,483,647 vertices, --help and --version each end
                     at the first failed write with status 1 and one line on
                     standard error, within a few seconds of CPU time.
dot_marked_output_fails
                     through the API (DOT_PROBE), the document of
                     2,147,483,647 vertices drawn undirected, then with a
                     search to mark, ten times each to /dev/full: each ends
                     at the first failed write, within a few seconds of CPU
                     time.
sparse_edge_array    through the API (EDGE_ARRAY_PROBE), an edge array of one
                     pair over 50,000,000 vertices, under a 1 GiB address-space
                     limit: the constructor adds it alone instead of taking
                     12 bytes of scratch for every vertex.
"""
import os
import random
import resource
import signal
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


def skip_unless_overcommitted():
    # The heads of the largest count, 36 GB, are reserved, not committed,
    # which a kernel that never overcommits refuses.
    with open("/proc/sys/vm/overcommit_memory") as policy:
        if policy.read().strip() == "2":
            print("skipped: vm.overcommit_memory is 2, so nothing is reserved uncommitted")
            sys.exit(SKIPPED)


def largest_count(varnel, golden_dir):
    skip_unless_overcommitted()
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


def run_with_file_size_limit(program, session, limit, **options):
    """Runs program with standard output a new file that may grow to limit
    bytes; a write past it fails with EFBIG (the signal that would kill the
    program is ignored). Returns the run and what the file holds."""
    def limit_file_size():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    with tempfile.TemporaryFile() as output:
        run = subprocess.run([program], input=session, stdout=output, stderr=subprocess.PIPE,
                             preexec_fn=limit_file_size, timeout=20, **options)
        output.seek(0)
        return run, output.read()


def expect_cut_at(name, program, session, limit):
    # The run's output, cut at the limit, and a line naming the failure.
    full = subprocess.run([program], input=session, capture_output=True).stdout
    if len(full) <= limit:
        fail(f"{len(full)} bytes written: no write reaches the limit of {limit}")
    run, wrote = run_with_file_size_limit(program, session, limit)
    expect("exit status", run.returncode, 1)
    expect("standard error", run.stderr,
           name.encode() + b": write to standard output failed: File too large\n")
    expect("the file", wrote, full[:limit])


def chain_session(vertex_count):
    pairs = "".join(f"{v} {v + 1}\n" for v in range(vertex_count - 1))
    return f"{vertex_count}\n{pairs}-1 -1\n0\n".encode()


def short_write(varnel, golden_dir):
    # The listing after the last pair is one write; the limit falls inside it.
    session = chain_session(40)
    full = subprocess.run([varnel], input=session, capture_output=True).stdout
    last_listing = full.rfind(b"\nAdjacencies:")
    expect_cut_at("varnel", varnel, session, last_listing + 100)


def fails_on_a_listing(varnel, golden_dir):
    full = subprocess.run([varnel], input=b"3\n0 1\n", capture_output=True).stdout
    limit = full.index(b"\n0-> 1, \n") + 4

    def limit_file_size():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    with tempfile.TemporaryFile() as output:
        child = subprocess.Popen([varnel], stdin=subprocess.PIPE, stdout=output,
                                 stderr=subprocess.PIPE, preexec_fn=limit_file_size)
        child.stdin.write(b"3\n0 1\n")
        child.stdin.flush()
        try:
            status = child.wait(timeout=20)
            errors = child.stderr.read()
        except subprocess.TimeoutExpired:
            child.kill()
            fail("still waiting for input after a listing line failed")
        finally:
            child.stdin.close()
            child.stderr.close()
        output.seek(0)
        wrote = output.read()
    expect("exit status", status, 1)
    expect("standard error", errors, b"varnel: write to standard output failed: File too large\n")
    expect("the file", wrote, full[:limit])


def dot_short_write(varnel_dot, golden_dir):
    # The whole document, 9,959 bytes, is one write.
    expect_cut_at("varnel-dot", varnel_dot, chain_session(300), 4096)


def dot_streams_the_document(varnel_dot, golden_dir):
    count = 10000000
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    sizes = []
    received = []

    def collect():
        while message := ours.recv(4 * MiB):
            sizes.append(len(message))
            received.append(message)

    reader = threading.Thread(target=collect)
    reader.start()
    with theirs:
        run = subprocess.run([varnel_dot], input=f"{count}\n-1 -1\n".encode(), stdout=theirs,
                             stderr=subprocess.PIPE, timeout=60)
    reader.join(timeout=60)
    ours.close()
    expect("exit status", run.returncode, 0)
    expect("standard error", run.stderr, b"")
    document = b"".join(received)
    vertices = "".join(f"  {v};\n" for v in range(count)).encode()
    if document != b"digraph varnel {\n  node [shape=circle];\n" + vertices + b"}\n":
        fail(f"the document of {len(document)} bytes is not the graph's")
    if max(sizes) > 128 * 1024:
        fail(f"a write of {max(sizes)} bytes: the document was held, not streamed")
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    if peak > 40 * MiB:
        fail(f"peak memory {peak} bytes for a document of {len(document)}")


def dot_input_is_a_folder(varnel_dot, golden_dir):
    folder = os.open("/", os.O_RDONLY)
    try:
        run = subprocess.run([varnel_dot], stdin=folder, capture_output=True, timeout=20)
    finally:
        os.close(folder)
    expect("exit status", run.returncode, 1)
    expect("standard output", run.stdout, b"")
    expect("standard error", run.stderr,
           b"varnel-dot: read from standard input failed: Is a directory\n")


def dot_no_memory(varnel_dot, golden_dir):
    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (1024 * MiB, 1024 * MiB))

    run = subprocess.run([varnel_dot], input=b"2000000000\n0 1\n", capture_output=True,
                         preexec_fn=limit_address_space, timeout=20)
    expect("exit status", run.returncode, 1)
    expect("standard output", run.stdout, b"")
    expect("standard error", run.stderr, b"varnel-dot: Out of memory. Abort.\n")


def dot_output_fails(varnel_dot, golden_dir):
    skip_unless_overcommitted()
    # A document that would take half a minute to write after its output
    # failed is given CPU time for a small part of that.
    def limit_cpu():
        resource.setrlimit(resource.RLIMIT_CPU, (5, 5))

    def close_output():
        limit_cpu()
        os.close(1)

    with open("/dev/full", "wb") as full:
        for output, prepare, error in ((full, limit_cpu, b"No space left on device"),
                                       (None, close_output, b"Bad file descriptor")):
            for args, session in (([], b"2147483647\n-1 -1\n"), (["--help"], b""),
                                  (["--version"], b"")):
                what = " ".join(args) or "the document"
                run = subprocess.run([varnel_dot] + args, input=session, stdout=output,
                                     stderr=subprocess.PIPE, preexec_fn=prepare, timeout=120)
                expect(f"{what}, {error.decode()}: exit status", run.returncode, 1)
                expect(f"{what}, {error.decode()}: standard error", run.stderr,
                       b"varnel-dot: write to standard output failed: " + error + b"\n")


def dot_marked_output_fails(probe, golden_dir):
    # The loop over the lists that marks edges, which an undirected graph and
    # a search both take, stopped after a failed write as the others do.
    skip_unless_overcommitted()

    def limit_cpu():
        resource.setrlimit(resource.RLIMIT_CPU, (5, 5))

    with open("/dev/full", "wb") as full:
        for mode in ("undirected", "marked"):
            run = subprocess.run([probe, mode], stdout=full, stderr=subprocess.PIPE,
                                 preexec_fn=limit_cpu, timeout=120)
            expect(f"{mode}: exit status", run.returncode, 1)
            expect(f"{mode}: standard error", run.stderr, b"dot_probe: write failed\n")


def sparse_edge_array(probe, golden_dir):
    def limit_address_space():
        resource.setrlimit(resource.RLIMIT_AS, (1024 * MiB, 1024 * MiB))

    run = subprocess.run([probe, "50000000", "0", "1"], capture_output=True,
                         preexec_fn=limit_address_space)
    expect("exit status", run.returncode, 0)
    expect("standard output", run.stdout, b"edges 1\n")


CASES = {f.__name__: f for f in (huge_garbage_line, input_is_a_folder, largest_count,
                                 no_memory_for_heads, output_is_full, small_stack,
                                 write_boundaries, short_write, fails_on_a_listing,
                                 dot_short_write, dot_streams_the_document,
                                 dot_input_is_a_folder, dot_no_memory, dot_output_fails)}
PROBE_CASES = {f.__name__: f for f in (sparse_edge_array, dot_marked_output_fails)}

if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[2] in PROBE_CASES:
        PROBE_CASES[sys.argv[2]](sys.argv[4], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[2] in CASES:
        CASES[sys.argv[2]](sys.argv[1], sys.argv[3])
    else:
        fail(__doc__)
