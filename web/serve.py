#!/usr/bin/env python3
"""Serves the web build (standard library only): the page, its script, its WebAssembly and its
packed assets, gzip-compressed for browsers that take it. Prints the address to open.

    python3 web/serve.py [--dir build/web] [--host 127.0.0.1] [--port 8080]

--host 0.0.0.0 opens it to a phone on the same network (the address printed then is this
machine's; nothing else is exposed but the build folder).
"""
import argparse
import functools
import gzip
import http.server
import os
import socket
import sys
import threading

COMPRESSED = {".html", ".js", ".wasm", ".data", ".json", ".css"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }
    # One compressed copy per file and modification time, made on first request.
    cache = {}
    cache_lock = threading.Lock()

    def end_headers(self):
        # A rebuilt game is picked up by the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        if self.path in ("/", "/index.html"):
            self.send_response(302)
            self.send_header("Location", "/stickfling.html")
            self.end_headers()
            return
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and ext in COMPRESSED and os.path.isfile(path)):
            return super().do_GET()
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self.cache_lock:
            body = self.cache.get(key)
        if body is None:
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), compresslevel=6, mtime=0)
            with self.cache_lock:
                self.cache[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, fmt, *args):
        if os.environ.get("STICKFLING_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def lan_address():
    # The name other machines on the network may reach this one by.
    try:
        return socket.gethostbyname(socket.gethostname())
    except OSError:
        return socket.gethostname()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    args = ap.parse_args()
    root = os.path.abspath(args.dir)
    if not os.path.isfile(os.path.join(root, "stickfling.html")):
        sys.exit(f"serve: no web build in {root} (run scripts/web.sh build)")
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    port = server.server_address[1]
    shown = lan_address() if args.host in ("0.0.0.0", "") else args.host
    print(f"serving {root}", flush=True)
    print(f"open http://{shown}:{port}/stickfling.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
