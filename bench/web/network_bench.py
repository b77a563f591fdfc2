#!/usr/bin/env python3
"""network_bench: what the browser build costs a phone's network, beside an earlier build's site
in the same run.

  1. first frame, cold (fresh profile), with the test server shaping the network to the
     browser's Fast 3G and Fast 4G profiles (scripts/serve_web.py --shape);
  2. bytes of the first visit: everything the server sent until the service worker keeps every
     file (and, for a build with packages, every package is in), against the files' own sizes as
     served: a ratio of 1.00 means each byte came once;
  3. a new build that changes one file (page.js): what the second visit's update fetches;
  4. Lighthouse 12.2.3, mobile (its own simulated slow 4G and slower processor), where it is
     installed (make web-bench installs it into build/lighthouse with npm).

Usage: network_bench.py --site build/web [--before OLD_SITE] [--program build/web-build/programs/web]
                        [--lighthouse build/lighthouse] [--runs 1] [--lighthouse-runs 3]
                        [--only lighthouse] [--reports DIR]
Writes Markdown tables on standard output. Lighthouse's scores move between runs: each site is
measured --lighthouse-runs times, the sites taking turns, and the row is the run with the median
performance score (every run's score beside it). --only lighthouse skips parts 1 to 3; --reports
keeps every Lighthouse report (JSON, with its long tasks and main-thread breakdown) in DIR.
"""
import argparse
import contextlib
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [os.path.join(ROOT, "tests", "web"), os.path.join(ROOT, "scripts")]

import cdp  # noqa: E402
import serve_web  # noqa: E402

LOAD_TIMEOUT = 400  # an old build's first frame on Fast 3G took over 100 s


def worker_files(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        return json.loads(re.search(r"^const FILES = (.*);$", f.read(), re.M).group(1))


def build_id(site):
    with open(os.path.join(site, "build-id.txt"), encoding="utf-8") as f:
        return f.read().strip()


def packages_in(site):
    """How many packages the page of this site unpacks (0 for a site without packages)."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        m = re.search(r'<script id="site" type="application/json">(.*?)</script>', f.read(), re.S)
    return len(json.loads(m.group(1))["packages"]) if m else 0


def first_frame(site, shape):
    server, url = serve_web.start(site, shape=shape)
    browser = cdp.Browser()
    try:
        page = browser.new_page()
        page.set_viewport(915, 412, mobile=True, scale=2.625)
        page.navigate(url + "index.html")
        page.wait_for("window.quorrin && window.quorrin.status.firstFrameMs !== null", timeout=LOAD_TIMEOUT, interval=0.2)
        return page.evaluate("window.quorrin.status.firstFrameMs") / 1000
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


def wait_kept(page, site, timeout=LOAD_TIMEOUT):
    """Until the service worker's copy holds every file of this site's build."""
    count, cache = len(worker_files(site)), "quorrin-" + build_id(site)
    page.wait_for("navigator.serviceWorker.controller !== null", timeout=timeout)
    page.wait_for(f"caches.keys().then((k) => k.length === 1 && k[0] === '{cache}' && caches.open(k[0]))"
                  f".then((c) => c && c.keys()).then((r) => r && r.length === {count})", timeout=timeout, interval=0.2)
    wanted = packages_in(site)
    if wanted:
        page.wait_for(f"window.quorrin.status.packagesIn.length === {wanted}", timeout=timeout)


@contextlib.contextmanager
def visit(site):
    """A server of the site on loopback and a fresh browser: yields (server, page at index.html)."""
    server, url = serve_web.start(site)
    browser = cdp.Browser()
    try:
        page = browser.new_page()
        page.navigate(url + "index.html")
        yield server, page
    finally:
        browser.close()
        server.shutdown()
        server.server_close()


def first_visit(site):
    """[(path, bytes)] the server sent on a first visit until everything is kept."""
    with visit(site) as (server, page):
        wait_kept(page, site)
        return server.site.take_sent()


def one_file_changed(site, next_site):
    """[(path, bytes)] a returning visitor's browser fetched when the build changed to next_site."""
    with visit(site) as (server, page):
        wait_kept(page, site)
        server.site.folder = os.path.abspath(next_site)
        server.site.take_sent()
        page.evaluate("window.stale = true")
        page.reload()
        page.wait_for("!window.stale && window.quorrin && window.quorrin.status.firstFrameMs !== null", timeout=60)
        wait_kept(page, next_site)
        return server.site.take_sent()


def next_build_of_new(site, program, work):
    """The next build from the real assembler, with one change to page.js."""
    page = os.path.join(work, "page")
    shutil.copytree(os.path.join(ROOT, "programs", "web"), page)
    with open(os.path.join(page, "page.js"), "a", encoding="utf-8") as f:
        f.write("\n// the next build\n")
    target = os.path.join(work, "next")
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "assemble_web.py"), program, target, "--page", page,
                    "--work", os.path.join(os.path.dirname(os.path.abspath(program)), "small-pictures")],
                   check=True, stdout=subprocess.DEVNULL)
    return target


def next_build_of_old(site, work):
    """An earlier build's next build as its own assembler made it: a changed page.js (inside
    index.html in a build that puts it there) and a new build id in the worker."""
    target = os.path.join(work, "next-old")
    shutil.copytree(site, target)
    # page.js, or where the build put it inside index.html, index.html
    changed = os.path.join(target, "page.js")
    if not os.path.exists(changed):
        changed = os.path.join(target, "index.html")
    with open(changed, "a", encoding="utf-8") as f:
        f.write("\n<!-- the next build -->\n" if changed.endswith(".html") else "\n// the next build\n")
    old = build_id(site)
    for name in ("sw.js", "build-id.txt"):
        path = os.path.join(target, name)
        with open(path, encoding="utf-8") as f:
            text = f.read().replace(old, "0" * len(old))
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    # The server would send a compressed copy of the file as it was.
    for name in (changed, os.path.join(target, "sw.js")):
        for copy in (name + ".gz", name + ".br"):
            if os.path.exists(copy):
                os.remove(copy)
    return target


def lighthouse(site, folder, keep=None):
    cli = os.path.join(folder, "node_modules", "lighthouse", "cli", "index.js")
    if not os.path.exists(cli):
        return None
    server, url = serve_web.start(site)
    out = keep or tempfile.mktemp(suffix=".json")
    try:
        flags = "--headless=new --enable-unsafe-swiftshader --use-angle=swiftshader --no-first-run --mute-audio"
        if os.geteuid() == 0:
            flags += " --no-sandbox"
        subprocess.run(["node", cli, url + "index.html", "--quiet", "--output=json", f"--output-path={out}",
                        "--only-categories=performance,accessibility,best-practices", f"--chrome-flags={flags}"],
                       check=True, env=dict(os.environ, CHROME_PATH=cdp.CHROMIUM), timeout=600)
        with open(out, encoding="utf-8") as f:
            report = json.load(f)
        scores = {k: round(v["score"] * 100) for k, v in report["categories"].items()}
        audits = report["audits"]
        scores["tbt"] = audits["total-blocking-time"]["numericValue"]
        scores["lcp"] = audits["largest-contentful-paint"]["numericValue"]
        scores["fcp"] = audits["first-contentful-paint"]["numericValue"]
        scores["failing"] = sorted(k for k, a in audits.items()
                                   if a.get("score") is not None and a["score"] < 0.9
                                   and a.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings"))
        return scores
    finally:
        server.shutdown()
        server.server_close()
        if not keep and os.path.exists(out):
            os.remove(out)


def lighthouse_rows(sites, folder, runs, reports):
    """[(name, the median run's scores with every run's performance as "runs")]; the sites take
    turns, so that a busier moment of the machine falls on both."""
    results = {name: [] for name, _ in sites}
    for i in range(runs):
        for name, s in sites:
            keep = os.path.join(reports, f"{name.replace(' ', '-')}-{i + 1}.json") if reports else None
            r = lighthouse(s, folder, keep)
            if r is None:
                return []
            results[name].append(r)
    rows = []
    for name, _ in sites:
        ordered = sorted(results[name], key=lambda r: r["performance"])
        median = dict(ordered[(len(ordered) - 1) // 2])
        median["runs"] = [r["performance"] for r in results[name]]
        rows.append((name, median))
    return rows


def mb(n):
    return f"{n / 1e6:.2f} MB"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--before", help="an earlier build's site, measured beside this one")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "web-build", "programs", "web"))
    parser.add_argument("--lighthouse", default=os.path.join(ROOT, "build", "lighthouse"))
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--lighthouse-runs", type=int, default=3)
    parser.add_argument("--only", choices=["lighthouse"])
    parser.add_argument("--reports", help="a folder to keep every Lighthouse report in")
    args = parser.parse_args()
    if args.reports:
        os.makedirs(args.reports, exist_ok=True)
    sites = [("this build", args.site)] + ([("before", args.before)] if args.before else [])
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="quorrin-network-bench-")
    try:
        print("## Browser on a phone's network\n")
        print(f"Measured by `make web-bench` (bench/web/network_bench.py), {time.strftime('%Y-%m-%d')}, chromium "
              "headless emulating a 915 x 412 phone at DPR 2.625, the test server shaping the network.\n")
        if not args.only:
            print("| first frame, cold | " + " | ".join(n for n, _ in sites) + " |\n|---|" + "---:|" * len(sites))
            for shape in ("fast3g", "fast4g", None):
                times = [statistics.median(first_frame(s, shape) for _ in range(args.runs)) for _, s in sites]
                print(f"| {shape or 'loopback'} | " + " | ".join(f"{t:.1f} s" for t in times) + " |")

            print("\n| first visit | files | bytes sent | each file once | ratio |\n|---|---:|---:|---:|---:|")
            for name, s in sites:
                sent = first_visit(s)
                once = {}
                for path, size in sent:
                    once.setdefault(path, size)
                total, unique = sum(n for _, n in sent), sum(once.values())
                print(f"| {name} | {len(once)} | {mb(total)} | {mb(unique)} | {total / unique:.2f} |")

            print("\n| a new build changing page.js | files fetched | bytes |\n|---|---|---:|")
            for name, s in sites:
                following = next_build_of_new(s, args.program, work) if name == "this build" else next_build_of_old(s, work)
                sent = one_file_changed(s, following)
                paths = sorted({p for p, _ in sent})
                shown = ", ".join(paths) if len(paths) <= 6 else f"{len(paths)} files"
                print(f"| {name} | {shown} | {mb(sum(n for _, n in sent))} |")

        rows = lighthouse_rows(sites, args.lighthouse, args.lighthouse_runs, args.reports)
        if rows:
            print(f"\n| Lighthouse 12.2.3, mobile, median of {args.lighthouse_runs} | performance | runs | accessibility | "
                  "best practices | FCP | LCP | TBT | audits under 0.9 |\n|---|---:|---|---:|---:|---:|---:|---:|---|")
            for name, r in rows:
                if r:
                    print(f"| {name} | {r['performance']} | {' / '.join(map(str, r['runs']))} | {r['accessibility']} | {r['best-practices']} | "
                          f"{r['fcp'] / 1000:.1f} s | {r['lcp'] / 1000:.1f} s | {r['tbt']:.0f} ms | "
                          f"{', '.join(r['failing']) or 'none'} |")
        print(f"\n(bench took {time.monotonic() - started:.0f} s)")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
