#!/usr/bin/env python3
"""Serves sample outside services for Stick Fling on 127.0.0.1, so a person can try remote
tuning and cross promotion in a window.

    python3 scripts/dev-services.py [--port 8765] [--data-dir DIR]

  /config.json        the remote configuration: ad_timeout, audio_ad_duration and the
                      cross-promotion list ad_inhouse pointing at the two videos below
  /videos/gameN.mp4   two short made-up promotion videos (scripts/dev-services/)
  /store/gameN        a tiny page standing in for each promoted game's store page
  /collect            takes analytics batches (POST, JSON Lines) and prints them

With --data-dir the game's services settings (DIR/services.json) are written to point at this
server; start the game with the same --data-dir. Standard library only.
"""

import argparse
import json
import pathlib
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = pathlib.Path(__file__).resolve().parent / "dev-services"
GAMES = [(1, "game1", "Bounce Blast"), (2, "game2", "Stripe Runner")]


def config(base):
    # Fields of a list entry are joined by "-", entries by ";": no "-" in any address or name.
    entries = [f"{gid}-{base}/videos/{name}.mp4-{base}/store/{name}-{title}"
               for gid, name, title in GAMES]
    return {"ad_timeout": "20", "audio_ad_duration": "25", "ad_inhouse": ";".join(entries)}


class Handler(BaseHTTPRequestHandler):
    def base(self):
        return f"http://127.0.0.1:{self.server.server_port}"

    def answer(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path == "/config.json":
            return self.answer(200, json.dumps(config(self.base())).encode(), "application/json")
        for _, name, title in GAMES:
            if path == f"/videos/{name}.mp4":
                return self.answer(200, (HERE / f"{name}.mp4").read_bytes(), "video/mp4")
            if path == f"/store/{name}":
                page = f"<html><body><h1>{title}</h1><p>A made-up game of the same maker.</p>"
                return self.answer(200, (page + "</body></html>").encode(), "text/html")
        self.answer(404, b"not here\n", "text/plain")

    def do_POST(self):
        length = min(int(self.headers.get("Content-Length", "0") or 0), 1 << 20)
        body = self.rfile.read(length)
        if self.path.split("?", 1)[0] != "/collect":
            return self.answer(404, b"not here\n", "text/plain")
        for line in body.decode("utf-8", "replace").splitlines():
            print("analytics:", line, flush=True)
        self.answer(200, b"{}", "application/json")


def write_settings(data_dir, base):
    data_dir.mkdir(parents=True, exist_ok=True)
    settings_file = data_dir / "services.json"
    settings = json.loads(settings_file.read_text()) if settings_file.exists() else {}
    settings.setdefault("remoteConfig", {})["url"] = f"{base}/config.json"
    settings.setdefault("analytics", {})["collectorUrl"] = f"{base}/collect"
    settings_file.write_text(json.dumps(settings, indent=2) + "\n")
    print(f"wrote {settings_file}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--data-dir", type=pathlib.Path)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    base = f"http://127.0.0.1:{server.server_port}"
    if args.data_dir:
        write_settings(args.data_dir, base)
    print(f"serving {base}/config.json (Ctrl-C to stop)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
