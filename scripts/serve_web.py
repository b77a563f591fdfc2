#!/usr/bin/env python3
"""Serves the browser site (build/web) on 127.0.0.1, for make web-run and the browser tests.

Usage: serve_web.py [SITE_DIR] [--port N]   (port 0, the default, takes a free one)
"""
import argparse
import functools
import http.server
import os
import threading


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".otf": "font/otf",
    }

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if os.environ.get("QUORRIN_SERVE_LOG"):
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def start(site, port=0):
    """Serves `site` in a background thread; returns (server, address)."""
    handler = functools.partial(SiteHandler, directory=site)
    server = Server(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "index.html")):
        raise SystemExit(f"no site in {args.site}: run make web first")
    handler = functools.partial(SiteHandler, directory=args.site)
    with Server(("127.0.0.1", args.port), handler) as server:
        print(f"Quorrin is served at http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
