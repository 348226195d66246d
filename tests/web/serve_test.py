#!/usr/bin/env python3
"""The README's way to serve the site: every file of it, asked for as a
browser asks, comes back as it is on disk, compressed where it is text or
WebAssembly; a client that takes no gzip gets it plain.

    serve_test.py SERVE_PY SITE
"""
import gzip
import os
import subprocess
import sys
import urllib.request

COMPRESSED = (".html", ".js", ".css", ".wasm", ".svg")


def fetch(url, accept):
    request = urllib.request.Request(url, headers={"Accept-Encoding": accept} if accept else {})
    with urllib.request.urlopen(request, timeout=60) as response:
        return response.headers.get("Content-Encoding"), response.read()


def main():
    serve_py, site = sys.argv[1:3]
    server = subprocess.Popen([sys.executable, serve_py, site, "--port", "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    failures = []
    try:
        first = server.stdout.readline()
        base = first.rsplit(" at ", 1)[-1].strip()
        if not base.startswith("http://127.0.0.1:"):
            sys.exit(f"the server's first line names no address: {first!r}")
        names = sorted(n for n in os.listdir(site) if os.path.isfile(os.path.join(site, n)))
        for name in [""] + names:
            with open(os.path.join(site, name or "index.html"), "rb") as file:
                on_disk = file.read()
            compressible = (name or "index.html").endswith(COMPRESSED)
            for accept, compressed in (("gzip, deflate, br", compressible), ("", False),
                                       ("gzip;q=0, identity", False)):
                encoding, body = fetch(base + name, accept)
                if compressed and encoding == "gzip":
                    body = gzip.decompress(body)
                elif encoding is not None or compressed:
                    failures.append(f"/{name} with {accept!r}: Content-Encoding {encoding}")
                    continue
                if body != on_disk:
                    failures.append(f"/{name} with {accept!r}: not the file's bytes")
    finally:
        server.terminate()
        server.wait(timeout=30)
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
