#!/usr/bin/env python3
"""Serves the browser site (build/web) on 127.0.0.1, for make web-run, the browser tests and the
bench, as README.md's server configuration does: the precompressed .br or .gz copy when the browser
takes it, `application/wasm`, files with a hash in their name kept by browsers for a year,
index.html and sw.js asked again every visit (a revalidation).

Usage: serve_web.py [SITE_DIR] [--port N] [--shape fast3g|fast4g]
  --shape holds every response back by the profile's latency and shares its throughput among all
  responses, as the browser's own network profiles do (Fast 3G: 562.5 ms, 180 kB/s; Fast 4G:
  165 ms, 1.01 MB/s), so that the tests and the bench measure a phone's network.
"""
import argparse
import email.utils
import functools
import http.server
import os
import re
import socket
import threading
import time

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".pack": "application/octet-stream",
    ".js": "text/javascript",
    ".css": "text/css",
    ".html": "text/html; charset=utf-8",
    ".otf": "font/otf",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# name.0123456789ab.ext: the content's hash in the name, so the file never changes.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[^/]+$")
YEAR = 365 * 24 * 3600
# The browser's profiles: added latency (s) and throughput (bytes/s) shared by every response.
SHAPES = {"fast3g": (0.5625, 180_000), "fast4g": (0.165, 1_010_000)}


class Throttle:
    """One network: its latency before each response, its throughput shared by all of them."""

    def __init__(self, latency, rate):
        self.latency, self.rate = latency, rate
        self.lock = threading.Lock()
        self.free_at = time.monotonic()

    def send(self, write, data):
        step = 16 * 1024
        for i in range(0, len(data), step):
            chunk = data[i:i + step]
            with self.lock:
                start = max(self.free_at, time.monotonic())
                self.free_at = start + len(chunk) / self.rate
                until = self.free_at
            time.sleep(max(0.0, until - time.monotonic()))
            write(chunk)


class Site:
    """What the server knows besides its files: how it shapes the network and what it sent."""

    def __init__(self, folder, shape=None):
        self.folder = os.path.abspath(folder)
        self.throttle = Throttle(*SHAPES[shape]) if shape else None
        self.lock = threading.Lock()
        self.sent = []  # (path, body bytes on the wire), one per response with a body

    def record(self, path, size):
        with self.lock:
            self.sent.append((path, size))

    def take_sent(self):
        with self.lock:
            sent, self.sent = self.sent, []
        return sent


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, site, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if os.environ.get("QUORRIN_SERVE_LOG"):
            super().log_message(format, *args)

    def do_HEAD(self):  # noqa: N802 - the base class's name
        self.answer(body=False)

    def do_GET(self):  # noqa: N802
        self.answer(body=True)

    def answer(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        rel = os.path.normpath(path.lstrip("/"))
        full = os.path.join(self.site.folder, rel)
        if rel.startswith("..") or not os.path.isfile(full):
            self.send_error(404)
            return
        if self.site.throttle:
            time.sleep(self.site.throttle.latency)
        accepted = self.headers.get("Accept-Encoding", "")
        encoding, served = None, full
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if re.search(rf"\b{name}\b", accepted) and os.path.isfile(full + suffix):
                encoding, served = name, full + suffix
                break
        stat = os.stat(full)
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        # One tag per encoding: the copies differ byte for byte.
        tag = f'"{int(stat.st_mtime_ns):x}-{stat.st_size:x}{"-" + encoding if encoding else ""}"'
        cache = f"public, max-age={YEAR}, immutable" if HASHED.search(rel) else "no-cache"
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", cache)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(served, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(rel)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if not body:
            return
        self.site.record(rel.replace(os.sep, "/"), len(data))
        try:
            if self.site.throttle:
                self.site.throttle.send(self.wfile.write, data)
            else:
                self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away mid-file (a reload)


class Server(http.server.ThreadingHTTPServer):
    """Connections stay open between requests (HTTP/1.1, as a real host keeps them); closing the
    server closes them too, so that a stopped server answers nothing."""
    daemon_threads = True

    def __init__(self, *args, **kwargs):
        self.connections = set()
        self.connections_lock = threading.Lock()
        super().__init__(*args, **kwargs)

    def process_request(self, request, client_address):
        with self.connections_lock:
            self.connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self.connections_lock:
            self.connections.discard(request)
        super().shutdown_request(request)

    def handle_error(self, request, client_address):
        pass  # a browser that drops a connection (a reload, a closed tab) is no error of the site

    def server_close(self):
        super().server_close()
        with self.connections_lock:
            open_now, self.connections = list(self.connections), set()
        for connection in open_now:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def start(folder, port=0, shape=None):
    """Serves `folder` in a background thread; returns (server, address). server.site has the
    record of what was sent."""
    site = Site(folder, shape)
    server = Server(("127.0.0.1", port), functools.partial(SiteHandler, site=site))
    server.site = site
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--shape", choices=sorted(SHAPES))
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, "index.html")):
        raise SystemExit(f"no site in {args.site}: run make web first")
    site = Site(args.site, args.shape)
    with Server(("127.0.0.1", args.port), functools.partial(SiteHandler, site=site)) as server:
        print(f"Quorrin is served at http://127.0.0.1:{server.server_address[1]}/  (Ctrl+C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
