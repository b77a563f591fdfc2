#!/usr/bin/env python3
"""frame_rate_bench: how smoothly the page plays on a tablet, beside an earlier build in one run.

Each site is opened in headless chromium (SwiftShader WebGL) emulating a 2360 x 1640 tablet
(1180 x 820 CSS pixels at a device pixel ratio of 2), taken to a screen by the page's script entry
and left to play on the real clock; then the page's own requestAnimationFrame times are taken
over SECONDS seconds. A frame "over 20 ms" is an interval between two browser frames longer than
20 ms (a missed refresh at 60 Hz). "GPU process per drawn frame" is the processor time of
chromium's GPU process (where SwiftShader draws the canvas and composites the page, on all its
threads) over the frames the program drew: it moves less with the machine's load. The sites take turns, screen by screen, ROUNDS times, so that
the machine's load falls on both alike; each row is the median of the rounds.

Usage: frame_rate_bench.py --site build/web [--before build/web-before/REV/build/web]
                           [--seconds 10] [--rounds 3] [--trace DIR]
  --trace DIR also writes a chromium trace (chrome://tracing, Perfetto) of 3 s of each screen of
  each site into DIR.
Writes a Markdown table on standard output.
"""
import argparse
import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [os.path.join(ROOT, "tests", "web"), os.path.join(ROOT, "scripts")]

import cdp  # noqa: E402
import serve_web  # noqa: E402

from routes import TO_SELECTION  # noqa: E402

TABLET = {"width": 1180, "height": 820, "scale": 2}
# From start-up to the screen; hive repair past its instructions (their close button), in play.
SCREENS = {"main screen": "wait 6\n",
           "hive repair": TO_SELECTION + "tap 290 450\nwait 4.5\ntap 818 703\nwait 2.5\nexpect scene HiveRepair\n"}
SETTLE_SECONDS = 2  # after the script: the screen's first frames make its textures

FRAME_TIMES = """(seconds) => new Promise((resolve) => {
  const times = [];
  const drawn = window.quorrin.status.framesDrawn;
  const tick = (t) => {
    times.push(t);
    if (t - times[0] < seconds * 1000) requestAnimationFrame(tick);
    else resolve({times, drawn: window.quorrin.status.framesDrawn - drawn});
  };
  requestAnimationFrame(tick);
})"""
BACKING = "[document.getElementById('canvas').width, document.getElementById('canvas').height]"


def gpu_process_seconds(browser):
    """Processor time so far of the browser's GPU process (SwiftShader draws there, on all its
    threads): steadier on a busy machine than the frame times themselves."""
    tick = os.sysconf("SC_CLK_TCK")
    stats = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read()  # chromium rewrites its own: not split at NULs
            with open(f"/proc/{pid}/stat", encoding="ascii") as f:
                stats[int(pid)] = (command, f.read().rsplit(")", 1)[1].split())
        except OSError:
            continue

    def descends(pid):  # from this browser (a helper process may stand between them)
        for _ in range(8):
            if pid == browser.process.pid:
                return True
            if pid not in stats:
                return False
            pid = int(stats[pid][1][1])
        return False

    for pid, (command, fields) in stats.items():
        if b"--type=gpu-process" in command and descends(pid):
            return (int(fields[11]) + int(fields[12])) / tick
    return float("nan")


def open_screen(browser, url, screen):
    page = browser.new_page()
    page.set_viewport(TABLET["width"], TABLET["height"], mobile=True, scale=TABLET["scale"])
    page.navigate(url + "index.html?seed=1&nosw")
    page.wait_for("window.quorrin && window.quorrin.status.firstFrameMs !== null", timeout=90)
    # Every package in first: a loading screen would otherwise wait for its game's.
    page.wait_for("window.quorrin.status.packagesIn.length === Object.keys(JSON.parse("
                  "document.getElementById('site').textContent).packages).length", timeout=90)
    answer = page.evaluate(f"window.quorrin.run({json.dumps(SCREENS[screen])})", timeout=120)
    if answer["status"] != 0:
        raise RuntimeError(f"{screen}: {answer['err']}")
    page.evaluate(f"new Promise((r) => setTimeout(r, {SETTLE_SECONDS * 1000}))", timeout=SETTLE_SECONDS + 10)
    return page


def measure(browser, url, screen, seconds):
    page = open_screen(browser, url, screen)
    try:
        gpu = gpu_process_seconds(browser)
        r = page.evaluate(f"({FRAME_TIMES})({seconds})", timeout=seconds + 30)
        gpu = gpu_process_seconds(browser) - gpu
        backing = page.evaluate(BACKING)
    finally:
        browser.close_page(page)
    t = r["times"]
    gaps = [b - a for a, b in zip(t, t[1:])]
    return {"fps": 1000 * len(gaps) / (t[-1] - t[0]), "over20": sum(g > 20 for g in gaps) / len(gaps),
            "p95": sorted(gaps)[int(0.95 * (len(gaps) - 1))], "drawn": r["drawn"] / (len(gaps) or 1),
            "backing": backing, "gpu": 1000 * gpu / max(1, r["drawn"])}


def trace(browser, url, screen, path, seconds=3):
    page = open_screen(browser, url, screen)
    try:
        page.send("Tracing.start", {"transferMode": "ReturnAsStream", "traceConfig": {
            "includedCategories": ["devtools.timeline", "disabled-by-default-devtools.timeline", "gpu", "viz",
                                   "cc", "blink", "toplevel", "disabled-by-default-devtools.timeline.frame"]}})
        page.evaluate(f"new Promise((r) => setTimeout(r, {seconds * 1000}))", timeout=seconds + 10)
        page.ws.send(json.dumps({"id": 10 ** 6, "method": "Tracing.end", "params": {}}))
        stream = None
        deadline = time.monotonic() + 60
        while stream is None and time.monotonic() < deadline:
            message = json.loads(page.ws.recv())
            if message.get("method") == "Tracing.tracingComplete":
                stream = message["params"]["stream"]
        chunks = []
        while stream:
            part = page.send("IO.read", {"handle": stream, "size": 1 << 20})
            chunks.append(part["data"])
            if part.get("eof"):
                page.send("IO.close", {"handle": stream})
                break
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(chunks))
    finally:
        browser.close_page(page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--before", help="an earlier build's site, measured in turn with this one")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--trace", help="a folder for chromium traces of each screen")
    args = parser.parse_args()

    sites = {"now": args.site}
    if args.before:
        sites = {"before": args.before, "now": args.site}
    servers, urls = [], {}
    for name, folder in sites.items():
        server, url = serve_web.start(folder)
        servers.append(server)
        urls[name] = url
    started = time.monotonic()
    results = {(s, n): [] for s in SCREENS for n in sites}
    try:
        browser = cdp.Browser()
        try:
            for _ in range(args.rounds):
                for screen in SCREENS:
                    for name in sites:
                        results[screen, name].append(measure(browser, urls[name], screen, args.seconds))
            if args.trace:
                os.makedirs(args.trace, exist_ok=True)
                for screen in SCREENS:
                    for name in sites:
                        path = os.path.join(args.trace, f"{name}-{screen.replace(' ', '-')}.json")
                        trace(browser, urls[name], screen, path)
                        print(f"trace: {path}", file=sys.stderr)
        finally:
            browser.close()
    finally:
        for server in servers:
            server.shutdown()

    print(f"Tablet {TABLET['width'] * TABLET['scale']} x {TABLET['height'] * TABLET['scale']} "
          f"({TABLET['width']} x {TABLET['height']} CSS pixels at DPR {TABLET['scale']}), chromium headless with "
          f"SwiftShader, {args.seconds:g} s of requestAnimationFrame a screen, median of {args.rounds} rounds "
          f"taken in turn:\n")
    print("| screen | build | canvas buffer | fps | frames over 20 ms | interval p95 | frames drawn | GPU process per drawn frame |")
    print("|---|---|---|---:|---:|---:|---:|---:|")
    for screen in SCREENS:
        for name in sites:
            runs = results[screen, name]
            med = lambda key: statistics.median(r[key] for r in runs)  # noqa: E731
            w, h = runs[-1]["backing"]
            print(f"| {screen} | {name} | {w} x {h} | {med('fps'):.1f} | {100 * med('over20'):.1f} % | "
                  f"{med('p95'):.1f} ms | {100 * med('drawn'):.0f} % | {med('gpu'):.1f} ms |")
        if args.before:
            b = statistics.median(r["fps"] for r in results[screen, "before"])
            n = statistics.median(r["fps"] for r in results[screen, "now"])
            gb = statistics.median(r["gpu"] for r in results[screen, "before"])
            gn = statistics.median(r["gpu"] for r in results[screen, "now"])
            print(f"| {screen} | now / before | | {n / b:.2f} | | | | {gn / gb:.2f} |")
    print(f"\n(bench took {time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    main()
