#!/usr/bin/env python3
"""Serves the browser build (build-web/) as a web server would: gzip for the clients that take it,
the WebAssembly type for .wasm, and no caching, so that a new build is what a reload gets.

    scripts/web-serve.py [--host ADDR] [--port N] [--root DIR]
"""
import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}
COMPRESSED = {".html", ".js", ".wasm", ".data"}


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    cache = {}
    lock = threading.Lock()

    def log_message(self, fmt, *args):
        pass

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def serve(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        relative = os.path.normpath(path.lstrip("/"))
        if relative.startswith("..") or os.path.isabs(relative):
            self.send_error(404)
            return
        full = os.path.join(self.root, relative)
        if not os.path.isfile(full):
            self.send_error(404)
            return
        ext = os.path.splitext(full)[1]
        with open(full, "rb") as f:
            data = f.read()
        encoding = None
        if ext in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            key = (full, os.path.getmtime(full), len(data))
            with self.lock:
                packed = self.cache.get(key)
                if packed is None:
                    packed = gzip.compress(data, 6)
                    self.cache[key] = packed
            data, encoding = packed, "gzip"
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--root", default="build-web")
    args = parser.parse_args()
    if not 0 <= args.port < 65536:
        parser.error(f"--port {args.port}: a port is 1 to 65535 (0: any free one)")
    if not os.path.isfile(os.path.join(args.root, "index.html")):
        sys.exit(f"web-serve: {args.root}/index.html is missing (./run.sh web --build makes it)")
    Handler.root = args.root
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), Handler)
    except OSError as error:
        sys.exit(f"web-serve: cannot listen on {args.host}:{args.port}: {error.strerror}")
    host, port = server.server_address[:2]
    print(f"Serving Burrowburst on http://{host}:{port}/ (Ctrl+C stops)", file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
