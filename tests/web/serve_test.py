#!/usr/bin/env python3
"""The README's way to serve the site: every file of it, asked for as a
browser asks, comes back as it is on disk, compressed where it is text or
WebAssembly; a client that takes no gzip gets it plain; a file edited while
the server runs is served as it now is. Serves a copy of the site.

    serve_test.py SERVE_PY SITE
"""
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.request

COMPRESSED = (".html", ".js", ".css", ".wasm", ".svg")


def fetch(url, accept):
    request = urllib.request.Request(url, headers={"Accept-Encoding": accept} if accept else {})
    with urllib.request.urlopen(request, timeout=60) as response:
        return response.headers.get("Content-Encoding"), response.read()


def main():
    serve_py, built = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as scratch:
        site = os.path.join(scratch, "site")
        shutil.copytree(built, site)
        failures = check(serve_py, site)
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


def check(serve_py, site):
    server = subprocess.Popen([sys.executable, serve_py, site, "--port", "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    failures = []
    try:
        first = server.stdout.readline()
        base = first.rsplit(" at ", 1)[-1].strip()
        if not base.startswith("http://127.0.0.1:"):
            return [f"the server's first line names no address: {first!r}"]
        # Every file, in the page's folders too (the manual's excepted: a
        # site of its own beside the page).
        names = sorted(os.path.relpath(os.path.join(folder, n), site).replace(os.sep, "/")
                       for folder, subfolders, files in os.walk(site) for n in files
                       if os.path.relpath(folder, site).split(os.sep)[0] != "api")
        for name in [""] + names:
            on_disk = on_disk_of(site, name or "index.html")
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
        # Edited, the page is compressed again, not taken from before.
        edited = on_disk_of(site, "index.html") + b"<!-- edited -->\n"
        with open(os.path.join(site, "index.html"), "wb") as file:
            file.write(edited)
        encoding, body = fetch(base, "gzip")
        if encoding != "gzip" or gzip.decompress(body) != edited:
            failures.append("/ after an edit: not the edited file's bytes")
    finally:
        server.terminate()
        server.wait(timeout=30)
    return failures


def on_disk_of(site, name):
    with open(os.path.join(site, name), "rb") as file:
        return file.read()


if __name__ == "__main__":
    main()
