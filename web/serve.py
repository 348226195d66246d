#!/usr/bin/env python3
"""Serves the site on this machine, compressed as a static host would serve it.

    python3 web/serve.py [SITE] [--port PORT]

SITE is the folder to serve (build/web/web/site by default), PORT 8000 by
default; 0 takes any free one. Listens on 127.0.0.1 alone, and says where on
its first line. Text and WebAssembly go out gzip-compressed to a browser
that takes it, each file compressed once while it stays the same: on a
phone, the page's first paint waits on some 2.4 MB of script and
WebAssembly, which compress to a quarter. Needs only Python's standard
library; Ctrl-C stops it.
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import threading

COMPRESSED_TYPES = ("text/", "application/javascript", "application/wasm", "application/json",
                    "image/svg+xml")


def takes_gzip(accept_encoding):
    # "gzip", "gzip;q=0.8" and "*" take it; "gzip;q=0" refuses it.
    for item in accept_encoding.split(","):
        name, _, params = item.strip().partition(";")
        if name.strip().lower() not in ("gzip", "*"):
            continue
        quality = params.strip().lower()
        if not quality.startswith("q="):
            return True
        try:
            return float(quality[2:]) > 0
        except ValueError:
            return False
    return False


class CompressedFiles:
    """Each file's gzip form, made on its first request and kept while its
    size and modification time stay the same."""

    def __init__(self):
        self._kept = {}
        self._lock = threading.Lock()

    def get(self, path):
        status = os.stat(path)
        key = (status.st_mtime_ns, status.st_size)
        with self._lock:
            kept = self._kept.get(path)
        if kept is not None and kept[0] == key:
            return kept[1], status
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), compresslevel=9, mtime=0)
        with self._lock:
            self._kept[path] = (key, body)
        return body, status


class Handler(http.server.SimpleHTTPRequestHandler):
    compressed = CompressedFiles()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            # A folder without its slash, or without an index, is the plain
            # handler's: a redirect or a listing.
            index = os.path.join(path, "index.html")
            if not self.path.partition("?")[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        content_type = self.guess_type(path)
        if (not os.path.isfile(path) or not content_type.startswith(COMPRESSED_TYPES)
                or not takes_gzip(self.headers.get("Accept-Encoding", ""))):
            return super().send_head()
        try:
            body, status = self.compressed.get(path)
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
        self.end_headers()
        return io.BytesIO(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site", nargs="?", default=os.path.join("build", "web", "web", "site"))
    parser.add_argument("--port", type=int, default=8000)
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        sys.exit(f"serve.py: {options.site} holds no index.html: build the site first")
    handler = functools.partial(Handler, directory=options.site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"Serving {options.site} at http://127.0.0.1:{server.server_address[1]}/",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
