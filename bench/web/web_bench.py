#!/usr/bin/env python3
"""web_bench: the browser build's costs, beside the desktop's in the same run.

  1. download sizes: the program and each asset package, raw and as served (brotli);
  2. page load to the first drawn frame over loopback: cold (fresh profile, nothing cached) and
     warm (the second and later visits: the service worker's copy and the compiled program);
  3. frame cost in headless chromium (SwiftShader WebGL): every screen, and the busiest screen
     that bench/render/render_bench finds on the desktop (llvmpipe under Xvfb, run here too) over
     600 frames, median and p99, with the browser/desktop ratio. A browser frame is timed from the
     start of the page's frame (events, game step, drawing) to a one-pixel read-back that waits
     for the GPU, as the desktop bench waits with glFinish.

Usage: web_bench.py --site build/web --desktop build/release/quorrin [--runs 5] [--frames 600]
Writes a Markdown table on standard output.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [os.path.join(ROOT, "tests", "web"), os.path.join(ROOT, "scripts")]

import cdp  # noqa: E402
import serve_web  # noqa: E402

from routes import SCREENS, route  # noqa: E402

FRAME_TIMER = """(frames) => new Promise((resolve) => {
  const gl = document.getElementById("canvas").getContext("webgl");
  const pixel = new Uint8Array(4);
  const costs = [], gaps = [];
  let start = 0, last = 0;
  Module.preMainLoop = () => { start = performance.now(); if (last) gaps.push(start - last); last = start; };
  Module.postMainLoop = () => {
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    costs.push(performance.now() - start);
    if (costs.length >= frames) {
      Module.preMainLoop = Module.postMainLoop = undefined;
      resolve({costs, gaps});
    }
  };
})"""


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(round(p / 100 * (len(s) - 1))))]


def sizes(site):
    """The program and the asset packages: raw, and as served (the .br copy where there is one)."""
    rows = []
    for folder in (site, os.path.join(site, "assets")):
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not os.path.isfile(path) or not (name.startswith("quorrin.") or name.endswith((".pack", ".data"))) \
                    or name.endswith((".gz", ".br")):
                continue
            served = path + ".br" if os.path.exists(path + ".br") else path
            rows.append((os.path.relpath(path, site), os.path.getsize(path), os.path.getsize(served)))
    return rows


def first_frame(page, url):
    page.evaluate("window.quorrinStale = true")
    page.navigate(url)
    page.wait_for("!window.quorrinStale && window.quorrin && window.quorrin.status.firstFrameMs !== null", timeout=60)
    return page.evaluate("window.quorrin.status.firstFrameMs")


def load_times(url, runs):
    cold, warm = [], []
    for _ in range(runs):
        browser = cdp.Browser()
        try:
            page = browser.new_page()
            page.set_viewport(1024, 768)
            cold.append(first_frame(page, url))
            page.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
            for _ in range(2):
                warm.append(first_frame(page, url))
        finally:
            browser.close()
    return cold, warm


def browser_frames(url, screens, frames):
    out = {}
    browser = cdp.Browser()
    try:
        for screen in screens:
            page = browser.new_page()
            page.set_viewport(1024, 768)
            first_frame(page, url + "?seed=1&nosw")
            answer = page.evaluate(f"window.quorrin.run({json.dumps(route(screen))})", timeout=120)
            if answer["status"] != 0:
                raise RuntimeError(f"{screen}: {answer['err']}")
            r = page.evaluate(f"({FRAME_TIMER})({frames[screen]})", timeout=120)
            out[screen] = r
            browser.close_page(page)
    finally:
        browser.close()
    return out


def desktop_busiest(desktop_bench):
    env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "4"))
    r = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", desktop_bench], capture_output=True,
                       text=True, env=env, timeout=900)
    m = re.search(r"Busiest screen: (.+?), (\d+) triangles\. .*?median ([\d.]+) ms, p99 ([\d.]+) ms", r.stdout)
    if not m:
        raise RuntimeError("render_bench gave no busiest screen:\n" + r.stdout[-2000:] + r.stderr[-2000:])
    return m.group(1), int(m.group(2)), float(m.group(3)), float(m.group(4))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--render-bench", default=os.path.join(ROOT, "build", "release", "bench", "render", "render_bench"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--frames", type=int, default=600)
    args = parser.parse_args()

    server, url = serve_web.start(args.site)
    started = time.monotonic()
    try:
        print("## Browser\n")
        print(f"Measured by `make web-bench` (bench/web/web_bench.py), {time.strftime('%Y-%m-%d')}, chromium "
              f"headless with SwiftShader WebGL, site served on 127.0.0.1.\n")
        print("| download | raw | as served |\n|---|---:|---:|")
        for name, raw, packed in sizes(args.site):
            print(f"| {name} | {raw / 1e6:.2f} MB | {packed / 1e6:.2f} MB |")

        cold, warm = load_times(url + "index.html", args.runs)
        print("\n| page load to first frame | median | min | max |\n|---|---:|---:|---:|")
        for label, t in (("cold (fresh profile)", cold), ("warm (offline copy, compiled program)", warm)):
            print(f"| {label}, {len(t)} loads | {statistics.median(t):.0f} ms | {min(t):.0f} ms | {max(t):.0f} ms |")

        name, triangles, d_median, d_p99 = desktop_busiest(args.render_bench)
        counts = {s: (args.frames if s == name else 300) for s in SCREENS}
        measured = browser_frames(url + "index.html", SCREENS, counts)
        print(f"\nFrame cost (events + game step + drawing + GPU wait), {counts[SCREENS[0]]} frames a screen, "
              f"{args.frames} for the busiest; gap = time between browser frames:\n")
        print("| screen | median | p99 | gap p99 | holds 60 fps |\n|---|---:|---:|---:|:---:|")
        for screen in SCREENS:
            c, g = measured[screen]["costs"], measured[screen]["gaps"]
            holds = "yes" if percentile(c, 99) < 1000 / 60 else "no"
            print(f"| {screen} | {statistics.median(c):.2f} ms | {percentile(c, 99):.2f} ms | "
                  f"{percentile(g, 99):.1f} ms | {holds} |")
        c = measured[name]["costs"]
        b_median, b_p99 = statistics.median(c), percentile(c, 99)
        print(f"\n| busiest screen: {name} ({triangles} triangles), {args.frames} frames | median | p99 |\n|---|---:|---:|")
        print(f"| browser (chromium, SwiftShader) | {b_median:.2f} ms | {b_p99:.2f} ms |")
        print(f"| desktop (render_bench, llvmpipe, LP_NUM_THREADS=4) | {d_median:.2f} ms | {d_p99:.2f} ms |")
        print(f"| ratio browser / desktop | {b_median / d_median:.2f} | {b_p99 / d_p99:.2f} |")
        print(f"\n(bench took {time.monotonic() - started:.0f} s)")
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
