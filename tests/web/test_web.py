#!/usr/bin/env python3
"""make web-test: the browser build (build/web) driven in headless chromium over the DevTools
protocol, beside the desktop program run headless on the same scripts.

Usage: test_web.py --site build/web --desktop build/debug/quorrin [unittest options]
"""
import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [HERE, os.path.join(ROOT, "scripts")]

import cdp  # noqa: E402
import png  # noqa: E402
import routes  # noqa: E402
import serve_web  # noqa: E402
import web_packages  # noqa: E402

SCRIPTS = os.path.join(HERE, "scripts")
# The state of the page's sound output (undefined until the sound device has opened).
SOUND = "(Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state)"
OPTIONS = argparse.Namespace(site=None, desktop=None, keep=None)
SITE_URL = None

# Opening a game of buzzy bee, as the tour does; then `BUZZY_PLAY` keeps the bee near the middle
# until it falls, which earns a little nectar: a best score and a honey total worth keeping (2 at
# seed 1). Other heights to hop at give other scores: a first game at `LOWER_AIM` makes 1, a
# replay at `HIGHER_AIM` after a game at 420 makes 3, one at `LOWER_AIM` after a game at 380, 2.
BUZZY_START = """wait 3.3
tap 506 194
wait 2.5
drag 900 450 100 450 20 0.4
wait 1
tap 630 450
wait 4.5
tap 818 703
wait 2.5
expect scene BuzzyBee"""
# The same once its instructions have been closed: the first tap is the game's own then.
BUZZY_AGAIN = BUZZY_START.replace("tap 818 703\n", "")
BUZZY_PLAY = """(() => {
  const q = window.quorrin;
  const AIM = 420;
  for (let i = 0; i < 3000; i++) {
    const nodes = JSON.parse(q.run("tree").out[0]).nodes;
    const bee = nodes.find((n) => n.picture === "ZQ_BB_bee_1.png" || n.picture === "ZQ_BB_bee_2.png");
    const y = bee ? bee.box[1] + bee.box[3] / 2 : 0;
    q.run(y < AIM ? "tap 500 400" : "frames 1");
    const state = JSON.parse(q.run("state").out[0]);
    if (state.scenes[state.scenes.length - 1].popups.length > 0) return state;
  }
  return null;
})()"""

# From buzzy bee's result popup: its replay button, into a new game.
BUZZY_REPLAY = """(() => {
  const q = window.quorrin;
  q.run("wait 2");
  const button = JSON.parse(q.run("tree").out[0]).nodes.find((n) => n.picture === "LC_NBF_replay.png");
  if (!button) return "no replay button";
  const [x, y] = [Math.round(button.box[0] + button.box[2] / 2), Math.round(button.box[1] + button.box[3] / 2)];
  const answer = q.run(`tap ${x} ${y}\nwait 3\nexpect scene BuzzyBee`);
  return answer.status === 0 ? "" : answer.err.join(" / ");
})()"""


LOWER_AIM = 380
HIGHER_AIM = 400


# The most pixels the page's canvas buffer holds: twice the design area (engine/host/CanvasBuffer.h).
MOST_CANVAS_PIXELS = 2 * 1024 * 768


def page_point(width, height, x, y):
    """The page's CSS pixel showing design point (x, y) (origin bottom left) under the true-shape
    fit: one scale for both axes, the design area in the middle of the page."""
    per = min(width / 1024, height / 768)
    left, bottom = (1024 - width / per) / 2, (768 - height / per) / 2
    return (x - left) * per, height - (y - bottom) * per


def read_script(name):
    with open(os.path.join(SCRIPTS, name), encoding="utf-8") as f:
        return f.read()


def desktop(script_text, timeout=120, assets=None, log=None):
    """Runs the desktop program headless on a fresh data folder (seed 1); returns its JSON lines.
    `assets` is another asset folder; `log` a list that gets the program's log lines."""
    folder = tempfile.mkdtemp(prefix="quorrin-desktop-")
    try:
        path = os.path.join(folder, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script_text)
        command = [OPTIONS.desktop, "--headless", "--seed", "1", "--script", path, "--data-dir", folder]
        if assets:
            command += ["--assets", assets]
        r = subprocess.run(command, capture_output=True, text=True, timeout=timeout, cwd=folder)
        if r.returncode != 0:
            raise AssertionError(f"desktop run ended with {r.returncode}: {r.stderr[-2000:]}")
        if log is not None:
            log += r.stderr.splitlines()
        return [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def site_listing(site):
    """The site's list of files as index.html gives it to the page."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        m = re.search(r'<script id="site" type="application/json">(.*?)</script>', f.read(), re.S)
    return json.loads(m.group(1))


def worker_files(site):
    """The files the site's service worker keeps."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        return json.loads(re.search(r"^const FILES = (.*);$", f.read(), re.M).group(1))


def next_build(site, changed, change):
    """Turns a copy of the site into the next build, as scripts/assemble_web.py would make it when
    only the file `changed` (a hashed name such as manifest.0123456789ab.webmanifest) differs:
    its text goes through `change` and it gets a new hash, index.html and sw.js name it, the
    worker has a new build id."""
    with open(os.path.join(site, changed), encoding="utf-8") as f:
        text = change(f.read())
    with open(os.path.join(site, changed), "w", encoding="utf-8") as f:
        f.write(text)
    digest = hashlib.sha256(text.encode()).hexdigest()[:12]
    renamed = re.sub(r"\.[0-9a-f]{12}\.", f".{digest}.", changed)
    os.replace(os.path.join(site, changed), os.path.join(site, renamed))
    for suffix in (".gz", ".br"):
        if os.path.exists(os.path.join(site, changed + suffix)):
            os.remove(os.path.join(site, changed + suffix))
    with open(os.path.join(site, "build-id.txt"), encoding="utf-8") as f:
        old_id = f.read().strip()
    new_id = "next" + old_id[4:]
    for name in ("index.html", "sw.js", "build-id.txt"):
        path = os.path.join(site, name)
        with open(path, encoding="utf-8") as f:
            content = f.read().replace(changed, renamed).replace(old_id, new_id)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        for suffix in (".gz", ".br"):
            if os.path.exists(path + suffix):
                os.remove(path + suffix)
    return renamed, new_id


def without_device(state):
    """The state without what names or depends on the sound device (nothing does today)."""
    state = json.loads(json.dumps(state))
    state.get("audio", {}).pop("device", None)
    return state


class BrowserCase(unittest.TestCase):
    """Each test gets its own chromium with a fresh profile (so IndexedDB and caches start empty)."""

    def setUp(self):
        # The little test server's sockets are closed by the garbage collector when chromium drops
        # a connection: not worth a line each.
        warnings.filterwarnings("ignore", category=ResourceWarning)
        self.browser = cdp.Browser()
        self.addCleanup(self.browser.close)

    def open(self, query="", width=1024, height=768, before_load=None, browser=None, site=None, setup=None):
        page = (browser or self.browser).new_page()
        page.set_viewport(width, height)
        if before_load:
            page.send("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        if setup:
            setup(page)
        page.navigate((site or SITE_URL) + "index.html" + query)
        self.wait_ready(page)
        return page

    def wait_ready(self, page, timeout=60):
        try:
            page.wait_for("window.quorrin && window.quorrin.status.firstFrameMs !== null", timeout=timeout)
        except cdp.DevToolsError:
            print("\n".join(page.console[-30:]), file=sys.stderr)
            raise

    def run_script(self, page, text, timeout=120):
        answer = page.evaluate(f"window.quorrin.run({json.dumps(text)})", timeout=timeout)
        self.assertEqual(answer["status"], 0, "script failed: " + " / ".join(answer["err"]))
        return [json.loads(line) for line in answer["out"]]

    def state(self, page):
        return self.run_script(page, "state")[0]

    def play_buzzy(self, page, first_time=True, aim=None, replay=False):
        """Opens buzzy bee (or, from its result popup, replays it) and plays it to its result
        popup; returns the state there."""
        if replay:
            self.assertEqual(page.evaluate(BUZZY_REPLAY, timeout=60), "")
        else:
            self.run_script(page, BUZZY_START if first_time else BUZZY_AGAIN)
        play = BUZZY_PLAY if aim is None else BUZZY_PLAY.replace("const AIM = 420;", f"const AIM = {aim};")
        end = page.evaluate(play, timeout=120)
        self.assertIsNotNone(end, "the bee never fell")
        return end

    def frames(self, page, n=2):
        """Waits for n browser frames."""
        page.evaluate(f"new Promise((r) => {{ let n = {n}; const f = () => (--n > 0 ? requestAnimationFrame(f) : r(1)); "
                      "requestAnimationFrame(f); })", timeout=10)

    def reload(self, page):
        """Reloads and waits for the new page's first frame (not the old page's)."""
        page.evaluate("window.quorrinStale = true")
        page.reload()
        page.wait_for("!window.quorrinStale && document.readyState !== 'loading'", timeout=60)
        self.wait_ready(page)


class ScriptedMode(BrowserCase):
    def test_tour_gives_the_desktop_states(self):
        """The tour from start-up through every game to a result popup: each `state` as on the desktop."""
        tour = read_script("tour.txt")
        expected = desktop(tour)
        page = self.open("?script&seed=1")
        actual = self.run_script(page, tour)
        self.assertEqual(len(actual), len(expected))
        for i, (a, e) in enumerate(zip(actual, expected)):
            self.assertEqual(without_device(a), without_device(e), f"state {i + 1} of the tour differs")
        games = [s["scenes"][0]["layer"] for s in actual]
        for game in ("BeeFarming", "NectarHunt", "HiveRepair", "HiveDefence", "FlyHunt", "BuzzyBee",
                     "MazeCollect"):
            self.assertIn(game, games)
        self.assertEqual(actual[-1]["scenes"][-1]["popups"], ["HoneyLifeResult"])

    def test_a_still_frame_is_not_drawn_again(self):
        """Between two scripts the game stands still: its frame is drawn once, then not again until it moves."""
        page = self.open("?script&seed=1")
        drawn = "window.quorrin.status.framesDrawn"
        before = page.evaluate(drawn)
        self.run_script(page, "wait 3.3\nexpect scene MainScreen")
        # The main screen's new pictures come in over a few browser frames, then it is drawn.
        page.wait_for(f"{drawn} > {before}", timeout=30)
        self.frames(page, 3)
        still = page.evaluate(drawn)
        self.frames(page, 30)
        self.assertEqual(page.evaluate(drawn), still)
        self.run_script(page, "wait 0.5")
        self.frames(page, 3)
        self.assertGreater(page.evaluate(drawn), still)

    def test_screens_look_like_the_desktop(self):
        """The canvas (WebGL) against the desktop's software picture of the same moment."""
        work = tempfile.mkdtemp(prefix="quorrin-shots-")
        self.addCleanup(shutil.rmtree, work, True)
        moments = {
            "main_screen": read_script("../../desktop/scripts/main_screen.txt"),
            "hive_repair": "wait 3.3\ntap 506 194\nwait 2.5\ntap 290 450\nwait 4.5\ntap 818 703\nwait 2.5\n"
                           "expect scene HiveRepair\n",
        }
        page = self.open("?script&seed=1")
        page.evaluate("document.getElementById('fullscreen').hidden = true")
        done = ""
        for name, script in moments.items():
            reference = os.path.join(work, name + ".desktop.png")
            desktop(done + script + f"screenshot {reference}\n")
            self.run_script(page, script)
            done += script
            self.frames(page, 3)
            shot = page.screenshot(os.path.join(work, name + ".browser.png"))
            mean, beyond = png.difference(shot, reference, threshold=48)
            print(f"\n  {name}: mean difference {mean:.2f}, {beyond:.2%} of the pixels beyond 48", file=sys.stderr)
            if OPTIONS.keep:
                os.makedirs(OPTIONS.keep, exist_ok=True)
                for p in (shot, reference):
                    shutil.copy(p, OPTIONS.keep)
            self.assertLess(mean, 4.0, f"{name}: mean difference {mean:.2f}")
            self.assertLess(beyond, 0.03, f"{name}: {beyond:.1%} of the pixels differ by more than 48")


class Progress(BrowserCase):
    def test_reload_and_restart_keep_best_score_and_honey(self):
        page = self.open("?script&seed=1")
        end = self.play_buzzy(page)
        best, honey = end["store"]["isLevelBestScore6"], end["store"]["isTotalHoneyBees"]
        self.assertGreater(best, 0)
        self.assertGreater(honey, 0)
        page.evaluate("window.quorrin.stored()", timeout=20)

        self.reload(page)
        after = self.state(page)
        self.assertEqual(after["store"]["isLevelBestScore6"], best)
        self.assertEqual(after["store"]["isTotalHoneyBees"], honey)
        self.assertEqual(after["session"]["totalHoney"], honey)
        self.assertEqual(after["session"]["bestScores"][6], best)

        # The same profile after the browser itself was closed.
        profile = tempfile.mkdtemp(prefix="quorrin-profile-")
        self.addCleanup(shutil.rmtree, profile, True)
        shutil.rmtree(profile)
        shutil.copytree(self.browser.profile, profile, ignore=shutil.ignore_patterns("Singleton*", "DevToolsActivePort"))
        self.browser.close()
        again = cdp.Browser(profile=profile)
        self.addCleanup(again.close)
        page = self.open("?script&seed=1", browser=again)
        self.assertEqual(self.state(page)["store"]["isTotalHoneyBees"], honey)

    LOCK = "[window.quorrin.status.storeLock, window.quorrin.status.storeKept]"
    RECORDS = "Object.keys(localStorage).filter((k) => k.startsWith('quorrin-handover-')).length"

    def saved(self, page):
        """The settings and the hand-over marks of the store's file as IndexedDB holds it now."""
        data = page.evaluate("""new Promise((resolve, reject) => {
          const open = indexedDB.open('/data');
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/settings.db');
            get.onsuccess = () => {
              open.result.close();
              const bytes = get.result ? get.result.contents : new Uint8Array(0);
              let text = '';
              for (const b of bytes) text += String.fromCharCode(b);
              resolve(btoa(text));
            };
          };
        })""", timeout=20)
        folder = tempfile.mkdtemp(prefix="quorrin-saved-")
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "settings.db")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        db = sqlite3.connect(path)
        try:
            values = dict(db.execute("SELECT key, value FROM settings"))
            has_marks = db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'handed_over'").fetchone()[0]
            marks = db.execute("SELECT count(*) FROM handed_over").fetchone()[0] if has_marks else 0
        finally:
            db.close()
        return values, marks

    def wait_saved(self, page, honey, best, marks, timeout=30):
        """Waits until IndexedDB's file holds this honey total, best score and number of marks of
        hand-overs taken over (each kept a day after its record was dropped)."""
        deadline = time.monotonic() + timeout
        while True:
            values, marked = self.saved(page)
            got = (values.get("isTotalHoneyBees"), values.get("isLevelBestScore6"), marked)
            if got == (honey, best, marks):
                return values
            if time.monotonic() > deadline:
                self.fail(f"IndexedDB holds honey, best, marks {got}, not {(honey, best, marks)}")
            time.sleep(0.1)

    def test_a_second_tab_keeps_its_progress_and_saves_it_once_the_first_closes(self):
        """The second tab plays read-only, waits for the lock, and when the first tab closes it
        reads the saved progress again, adds what it earned, raises the best and writes."""
        first = self.open("?script&seed=1")
        self.assertEqual(first.evaluate(self.LOCK), ["held", True])
        end = self.play_buzzy(first, aim=LOWER_AIM)
        honey, best = end["store"]["isTotalHoneyBees"], end["store"]["isLevelBestScore6"]
        self.assertGreater(honey, 0)
        first.evaluate("window.quorrin.stored()", timeout=20)

        second = self.open("?script&seed=1")
        self.assertEqual(second.evaluate(self.LOCK), ["elsewhere", False])
        notice = second.evaluate("[document.getElementById('notice').hidden, document.getElementById('notice').textContent]")
        self.assertFalse(notice[0])
        self.assertIn("open in another tab", notice[1])
        shown = self.state(second)
        self.assertEqual((shown["session"]["totalHoney"], shown["session"]["bestScores"][6]), (honey, best))
        self.play_buzzy(second, first_time=False)
        played = self.play_buzzy(second, aim=HIGHER_AIM, replay=True)
        second_honey = played["session"]["totalHoney"] - honey
        self.assertGreater(second_honey, 0)
        second_best = played["session"]["bestScores"][6]
        self.assertEqual(second.evaluate(self.RECORDS), 1)  # what it owes, kept for its tab
        self.assertEqual(self.saved(first)[0]["isTotalHoneyBees"], honey)  # it wrote nothing

        # The first tab plays on meanwhile: its progress is not lost either.
        first.send("Page.bringToFront")
        again = self.play_buzzy(first, aim=LOWER_AIM, replay=True)  # a best between the two
        first_honey = again["store"]["isTotalHoneyBees"] - honey
        self.assertGreater(first_honey, 0)
        first_best = again["store"]["isLevelBestScore6"]
        self.assertGreater(second_best, first_best)  # the best saved must come from the second tab
        first.evaluate("window.quorrin.stored()", timeout=20)
        self.browser.close_page(first)

        total, top = honey + first_honey + second_honey, second_best
        second.send("Page.bringToFront")
        second.wait_for("window.quorrin.status.storeLock === 'held' && window.quorrin.status.storeKept", timeout=30)
        self.assertTrue(second.evaluate("document.getElementById('notice').hidden"))
        self.wait_saved(second, total, top, 1)  # its own hand-over
        second.wait_for(f"{self.RECORDS} === 0", timeout=20)
        now = self.state(second)
        self.assertEqual((now["store"]["isTotalHoneyBees"], now["store"]["isLevelBestScore6"]), (total, top))
        self.assertEqual(now["saving"]["problem"], "")
        self.assertEqual(sum("progress will not be kept" in line for line in second.console), 1)

        # Reloaded, and the first opened again: the same values, counted once.
        self.reload(second)
        self.assertEqual(second.evaluate(self.LOCK), ["held", True])
        reopened = self.open("?script&seed=1")
        self.assertEqual(reopened.evaluate(self.LOCK), ["elsewhere", False])
        for page in (second, reopened):
            self.assertEqual(self.state(page)["store"]["isTotalHoneyBees"], total)
            self.assertEqual(self.state(page)["store"]["isLevelBestScore6"], top)
        self.wait_saved(second, total, top, 1)

    def test_a_second_tab_closed_while_read_only_hands_its_progress_over_once(self):
        """A tab that never got the lock: its record outlives it; the writer takes it over once,
        even when the record outlives the take-over (a tab gone before it could drop it)."""
        first = self.open("?script&seed=1")
        end = self.play_buzzy(first)
        honey, best = end["store"]["isTotalHoneyBees"], end["store"]["isLevelBestScore6"]
        first.evaluate("window.quorrin.stored()", timeout=20)

        second = self.open("?script&seed=1")
        self.assertEqual(second.evaluate(self.LOCK), ["elsewhere", False])
        played = self.play_buzzy(second, first_time=False, aim=LOWER_AIM)  # a lower score: the best stays
        total, top = played["session"]["totalHoney"], best
        self.assertGreater(total, honey)
        self.assertLess(total - honey, best)
        # The writer's record drops are refused from now on: as if it went before it dropped one.
        first.evaluate("Storage.prototype.removeItem = function () {}; true")
        self.browser.close_page(second)

        first.wait_for("window.quorrin.status.handOvers === 1 && "
                       f"JSON.parse(window.quorrin.run('state').out[0]).store.isTotalHoneyBees === {total}", timeout=30)
        self.wait_saved(first, total, top, 1)
        self.assertEqual(first.evaluate(self.RECORDS), 1)

        # Its next page finds the record again, and the mark: nothing is added twice.
        self.reload(first)
        self.assertEqual(first.evaluate(self.LOCK), ["held", True])
        first.wait_for(f"window.quorrin.status.handOvers === 1 && {self.RECORDS} === 0", timeout=30)
        self.wait_saved(first, total, top, 1)  # the mark stays a while after the record went
        self.assertEqual(self.state(first)["store"]["isTotalHoneyBees"], total)
        self.assertTrue(any("taken over before" in line for line in first.console))
        self.reload(first)
        self.assertEqual(self.state(first)["store"]["isTotalHoneyBees"], total)
        self.assertEqual(first.evaluate("window.quorrin.status.handOvers"), 0)
        self.wait_saved(first, total, top, 1)

        # A day after the record was dropped, a writer's next start drops the mark as well.
        dropped = first.evaluate("JSON.parse(localStorage.getItem('quorrin-handed-over'))")
        self.assertEqual(len(dropped), 1)
        first.evaluate("localStorage.setItem('quorrin-handed-over', JSON.stringify(Object.fromEntries("
                       "Object.keys(JSON.parse(localStorage.getItem('quorrin-handed-over'))).map((id) => "
                       "[id, Date.now() - 25 * 3600 * 1000])))); true")
        self.reload(first)
        self.wait_saved(first, total, top, 0)
        self.assertEqual(first.evaluate("localStorage.getItem('quorrin-handed-over')"), "{}")

    def test_three_tabs_closed_one_by_one_lose_nothing(self):
        """The writer closes first: the tab that waited longest takes the lock; then the third,
        still read-only, closes: the new writer takes its record over."""
        tabs = [self.open("?script&seed=1")]
        end = self.play_buzzy(tabs[0])
        honey, best = end["store"]["isTotalHoneyBees"], end["store"]["isLevelBestScore6"]
        tabs[0].evaluate("window.quorrin.stored()", timeout=20)
        gains = []
        for _ in range(2):
            tab = self.open("?script&seed=1")
            self.assertEqual(tab.evaluate(self.LOCK), ["elsewhere", False])
            gains.append(self.play_buzzy(tab, first_time=False)["session"]["totalHoney"] - honey)
            self.assertGreater(gains[-1], 0)
            tabs.append(tab)
        first, second, third = tabs
        self.browser.close_page(first)
        second.send("Page.bringToFront")
        second.wait_for("window.quorrin.status.storeLock === 'held'", timeout=30)
        self.assertEqual(third.evaluate("window.quorrin.status.storeLock"), "elsewhere")
        self.wait_saved(second, honey + gains[0], best, 1)  # the third's progress is still its own
        self.browser.close_page(third)
        second.wait_for(f"window.quorrin.status.handOvers === 1 && {self.RECORDS} === 0", timeout=30)
        self.wait_saved(second, honey + sum(gains), best, 2)
        self.reload(second)
        self.assertEqual(self.state(second)["store"]["isTotalHoneyBees"], honey + sum(gains))

    def test_a_writer_reloaded_hands_the_lock_to_the_waiting_tab_and_gets_it_back(self):
        first = self.open("?script&seed=1")
        end = self.play_buzzy(first)
        honey, best = end["store"]["isTotalHoneyBees"], end["store"]["isLevelBestScore6"]
        first.evaluate("window.quorrin.stored()", timeout=20)
        second = self.open("?script&seed=1")
        total = self.play_buzzy(second, first_time=False)["session"]["totalHoney"]
        self.assertGreater(total, honey)

        first.send("Page.bringToFront")
        self.reload(first)  # the lock goes with the old page, to the tab that waited for it
        second.wait_for("window.quorrin.status.storeLock === 'held'", timeout=30)
        self.assertEqual(first.evaluate(self.LOCK), ["elsewhere", False])
        self.wait_saved(second, total, best, 1)
        self.browser.close_page(second)
        first.send("Page.bringToFront")
        first.wait_for("window.quorrin.status.storeLock === 'held' && window.quorrin.status.storeKept", timeout=30)
        # It reads the progress again when the lock comes: what the second tab saved shows here.
        self.assertEqual(self.state(first)["store"]["isTotalHoneyBees"], total)
        self.wait_saved(first, total, best, 2)

    def test_a_new_tab_takes_over_saving_once_the_writer_has_gone(self):
        first = self.open("?script&seed=1")
        end = self.play_buzzy(first)
        honey = end["store"]["isTotalHoneyBees"]
        first.evaluate("window.quorrin.stored()", timeout=20)
        self.reload(first)
        self.assertEqual(first.evaluate(self.LOCK), ["held", True])
        self.assertEqual(self.state(first)["store"]["isTotalHoneyBees"], honey)
        self.browser.close_page(first)

        third = self.open("?script&seed=1")
        self.assertEqual(third.evaluate(self.LOCK), ["held", True])
        again = self.play_buzzy(third, first_time=False)
        total = again["store"]["isTotalHoneyBees"]
        self.assertGreater(total, honey)
        third.evaluate("window.quorrin.stored()", timeout=20)
        self.reload(third)
        self.assertEqual(self.state(third)["store"]["isTotalHoneyBees"], total)

    def test_without_web_locks_the_page_saves_as_before(self):
        page = self.open("?script", before_load="Object.defineProperty(Navigator.prototype, 'locks', {value: undefined});")
        page.evaluate("window.quorrin.stored()", timeout=20)  # the first launch seeds the store
        self.assertEqual(page.evaluate("[window.quorrin.status.storeLock, window.quorrin.status.storeKept, "
                                       "document.getElementById('notice').hidden, window.quorrin.status.syncs > 0]"),
                         ["unsupported", True, True, True])

    def test_a_copy_that_fails_says_so_once_and_is_tried_again(self):
        """A tiny quota: the copies into IndexedDB fail (the browser aborts them without an
        answer); the page says so once, goes on copying each change, and once there is room again
        a later copy keeps the game's score."""
        origin = SITE_URL.rstrip("/")
        quota = lambda size: lambda page: page.send("Storage.overrideQuotaForOrigin",  # noqa: E731
                                                    {"origin": origin, **({"quotaSize": size} if size else {})})
        # Without the offline copy, whose caches share the quota and would decide by their timing
        # which write fails first.
        # 2 KB: less than one page of the store's file, so that no copy can fit, however the
        # browser counts what is already there.
        page = self.open("?script&seed=1&nosw", setup=quota(2048))
        page.wait_for("window.quorrin.status.syncFailures > 0", timeout=30)
        self.assertFalse(page.evaluate("document.getElementById('notice').hidden"))
        self.assertIn("keep your progress", page.evaluate("document.getElementById('notice').textContent"))
        end = self.play_buzzy(page)
        best = end["store"]["isLevelBestScore6"]
        self.assertGreater(best, 0)
        attempts = page.evaluate("window.quorrin.status.syncAttempts")
        page.wait_for(f"window.quorrin.status.syncAttempts > {attempts}", timeout=30)  # not held back
        self.assertEqual(page.evaluate("window.quorrin.status.syncs"), 0)
        quota(None)(page)
        page.wait_for("window.quorrin.status.syncs > 0", timeout=60)
        self.assertEqual(sum("progress will not be kept" in line for line in page.console), 1)
        page.evaluate("window.quorrin.stored()", timeout=20)
        self.reload(page)
        self.assertEqual(self.state(page)["store"]["isLevelBestScore6"], best)

    def test_store_that_cannot_open_leaves_the_game_playable(self):
        page = self.open(before_load="Object.defineProperty(window, 'indexedDB', {value: undefined});")
        self.assertFalse(page.evaluate("window.quorrin.status.storeKept"))
        self.assertTrue(page.evaluate("!document.getElementById('notice').hidden"))
        page.wait_for("window.quorrin.run('state').out.length > 0", timeout=10)
        # The game goes on to its main screen as ever.
        page.wait_for("JSON.parse(window.quorrin.run('state').out[0]).scenes[0].layer === 'MainScreen'", timeout=20)


class Offline(BrowserCase):
    def visit_and_keep(self, address, site):
        """Opens the site and waits until the service worker keeps every file of the build."""
        page = self.open(site=address)
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
        count = len(worker_files(site))
        page.wait_for("caches.keys().then((k) => k.length === 1 && caches.open(k[0])).then((c) => c && c.keys())"
                      f".then((r) => r && r.length === {count})", timeout=60)
        return page

    def test_second_visit_starts_without_network(self):
        # A server of this test's own, stopped before the second visit: nothing answers any more.
        server, site = serve_web.start(OPTIONS.site)
        page = self.visit_and_keep(site, OPTIONS.site)
        server.shutdown()
        server.server_close()
        page.offline(True)
        self.reload(page)
        page.wait_for("JSON.parse(window.quorrin.run('state').out[0]).time > 0.5", timeout=20)
        self.assertEqual(page.evaluate("fetch('build-id.txt').then(() => 'online', () => 'offline')"), "offline")
        # Every package is in the copy: a game opens offline too.
        page.wait_for("window.quorrin.status.packagesIn.length === Object.keys(JSON.parse("
                      "document.getElementById('site').textContent).packages).length", timeout=30)

    def test_first_visit_fetches_each_file_once(self):
        """The page fetches the program and every package once, and the service worker keeps them
        from the browser's cache rather than fetching them again."""
        server, address = serve_web.start(OPTIONS.site)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        self.visit_and_keep(address, OPTIONS.site)
        sent = [path for path, _ in server.site.take_sent()]
        twice = sorted({p for p in sent if sent.count(p) > 1} - {"index.html"})
        self.assertEqual(twice, [])
        listing = site_listing(OPTIONS.site)
        for name, (path, _) in listing["packages"].items():
            self.assertIn(path, sent, name)
        self.assertIn(listing["wasm"][0], sent)

    def test_a_new_build_fetches_only_what_changed(self):
        site = tempfile.mkdtemp(prefix="quorrin-site-")
        self.addCleanup(shutil.rmtree, site, True)
        shutil.rmtree(site)
        shutil.copytree(OPTIONS.site, site)
        with open(os.path.join(site, "build-id.txt"), encoding="utf-8") as f:
            old_id = f.read().strip()
        server, address = serve_web.start(site)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        page = self.visit_and_keep(address, site)
        self.assertEqual(page.evaluate("caches.keys()"), [f"quorrin-{old_id}"])
        # The next build: one changed file (the app's manifest), with a new name; index.html and
        # sw.js name it.
        manifest = next(f for f in os.listdir(site) if re.fullmatch(r"manifest\.[0-9a-f]{12}\.webmanifest", f))
        renamed, new_id = next_build(site, manifest, lambda t: t.replace('"short_name": "Quorrin"',
                                                                         '"short_name": "Quorrin next build"'))
        server.site.take_sent()
        self.reload(page)
        count = len(worker_files(site))
        page.wait_for(f"caches.keys().then((k) => k.length === 1 && k[0] === 'quorrin-{new_id}' && caches.open(k[0]))"
                      f".then((c) => c && c.keys()).then((r) => r && r.length === {count})", timeout=60)
        text = page.evaluate(f"caches.open('quorrin-{new_id}').then((c) => c.match('{renamed}')).then((r) => r.text())")
        self.assertIn("next build", text)
        sent = {path for path, _ in server.site.take_sent()}
        self.assertIn(renamed, sent)
        self.assertLessEqual(sent, {renamed, "index.html", "sw.js"})


class Packages(unittest.TestCase):
    """The asset packages against the desktop program, which logs every file it cannot find."""

    def unpacked(self, names):
        folder = tempfile.mkdtemp(prefix="quorrin-packages-")
        self.addCleanup(shutil.rmtree, folder, True)
        listing = site_listing(OPTIONS.site)
        for name in names:
            for rel, data in web_packages.read(os.path.join(OPTIONS.site, listing["packages"][name][0])):
                os.makedirs(os.path.dirname(os.path.join(folder, rel)), exist_ok=True)
                with open(os.path.join(folder, rel), "wb") as f:
                    f.write(data)
        return folder

    def missing(self, log):
        return [line for line in log if "not found" in line or "could not be loaded" in line]

    def test_the_first_screens_need_only_the_first_package(self):
        """With their music, which comes on its own (it plays once it has arrived)."""
        log = []
        # The selection row scrolled to its end and back, then the loading screen of game 3.
        desktop(routes.TO_SELECTION + "drag 900 450 100 450 20 0.4\nwait 1\n" * 3
                + "drag 100 450 900 450 20 0.4\nwait 1\n" * 3 + "tap 290 450\nwait 1.5\nexpect scene LoadingScreen\n",
                assets=self.unpacked([web_packages.FIRST, web_packages.MUSIC]), log=log)
        self.assertEqual(self.missing(log), [])

    def test_each_game_needs_only_its_package_and_the_common_one(self):
        for number, folder in routes.FOLDERS.items():
            with self.subTest(game=folder):
                log = []
                names = [web_packages.FIRST, web_packages.MUSIC, web_packages.COMMON]
                if folder in site_listing(OPTIONS.site)["packages"]:
                    names.append(folder)
                # Its instructions, 15 s of play (or of its own help screens) and its pause button.
                desktop(routes.to_game(number, "wait 15\ntap 977 724\nwait 2\n"), assets=self.unpacked(names), log=log)
                self.assertEqual(self.missing(log), [])


class Page(BrowserCase):
    def test_sound_runs_after_the_first_tap(self):
        """The sound device opens at the first tap (the browser would keep it silent before) and
        plays the track the game set at its start."""
        page = self.open()
        self.frames(page, 5)
        self.assertFalse(page.evaluate(f"{SOUND} === 'running'"))
        page.click(20, 400)
        page.wait_for(f"{SOUND} === 'running'", timeout=10)
        self.assertTrue(self.state(page)["audio"]["musicPlaying"])

    def test_the_first_tap_asks_the_browser_to_keep_the_storage(self):
        page = self.open()
        self.assertIsNone(page.evaluate("window.quorrin.status.persisted"))
        page.click(20, 400)
        page.wait_for("window.quorrin.status.persisted !== null", timeout=10)

    def test_the_full_screen_button_leads_back_out(self):
        page = self.open()
        button = "document.getElementById('fullscreen')"
        shown = f"getComputedStyle({button}).display !== 'none'"
        self.assertTrue(page.evaluate(shown))
        box = page.evaluate(f"(() => {{ const r = {button}.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; }})()")
        page.click(*box)
        page.wait_for("!!document.fullscreenElement", timeout=10)
        page.wait_for(f"{shown} && {button}.getAttribute('aria-label') === 'Leave full screen'", timeout=10)
        box = page.evaluate(f"(() => {{ const r = {button}.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; }})()")
        page.click(*box)
        page.wait_for("!document.fullscreenElement", timeout=10)
        page.wait_for(f"{button}.getAttribute('aria-label') === 'Full screen'", timeout=10)

    def test_the_page_may_be_zoomed_and_has_a_maskable_icon(self):
        page = self.open()
        viewport = page.evaluate("document.querySelector('meta[name=viewport]').content")
        self.assertNotIn("user-scalable=no", viewport)
        self.assertNotIn("maximum-scale", viewport)
        self.assertEqual(page.evaluate("getComputedStyle(document.getElementById('canvas')).touchAction"), "none")
        size = page.evaluate("""fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())
          .then((m) => m.icons.find((i) => i.purpose === 'maskable'))
          .then((i) => new Promise((resolve) => { const im = new Image(); im.onload = () => resolve([im.width, im.height, i.sizes]);
            im.src = new URL(i.src, document.querySelector('link[rel=manifest]').href).href; }))""")
        self.assertEqual(size, [512, 512, "512x512"])

    def test_back_button_and_escape_ask_to_leave_on_the_main_screen(self):
        page = self.open("?script")
        self.run_script(page, "wait 5\nexpect scene MainScreen")  # the back key is on 2 s after the build
        page.key("a", "KeyA", 65)  # a first gesture lets the page hold a history entry
        self.frames(page)
        page.evaluate("history.back()")
        page.wait_for("!document.getElementById('leave').hidden", timeout=10)
        self.assertEqual(self.state(page)["host"]["exitpopup"], 1)
        page.key("Escape", "Escape", 27)  # the dialog's Stay
        page.wait_for("document.getElementById('leave').hidden", timeout=10)
        page.key("Escape", "Escape", 27)  # now the game's back key again
        page.wait_for("!document.getElementById('leave').hidden", timeout=10)
        self.assertEqual(self.state(page)["host"]["exitpopup"], 2)
        # Leave: a tab the page did not open cannot be closed, so the game starts afresh.
        page.evaluate("window.quorrinStale = true; document.getElementById('leave-go').click()")
        page.wait_for("!window.quorrinStale && document.readyState !== 'loading'", timeout=30)
        self.wait_ready(page)
        self.assertEqual(self.state(page)["scenes"][0]["layer"], "SplashScreen")
        # The page it replaced let go of the saved progress in time for this one to take it.
        self.assertEqual(page.evaluate("window.quorrin.status.storeLock"), "held")

    def test_a_tab_behind_another_is_quiet_and_still(self):
        """Really hidden (a second tab brought in front): the sound output and the game clock stop
        on the browser's event, though the hidden tab gets no frames; in front again, both go on."""
        page = self.open()
        page.click(20, 400)  # the first tap lets the sound start
        page.wait_for(f"{SOUND} === 'running'", timeout=10)
        clock = "JSON.parse(window.quorrin.run('state').out[0]).time"
        before = page.evaluate(clock)
        page.wait_for(f"{clock} > {before}", timeout=10)

        other = self.browser.new_page()
        self.addCleanup(self.browser.close_page, other)
        other.send("Page.bringToFront")
        page.wait_for("document.visibilityState === 'hidden'", timeout=10)
        page.wait_for("Module.SDL2.audioContext.state === 'suspended'", timeout=10)
        hidden = self.state(page)
        self.assertFalse(hidden["animating"])
        self.assertFalse(hidden["audio"]["musicPlaying"])
        # Frames of the tab in front are the time that passes; the hidden game's clock stays.
        self.frames(other, 30)
        self.assertEqual(self.state(page)["time"], hidden["time"])
        self.assertEqual(page.evaluate("Module.SDL2.audioContext.state"), "suspended")

        page.send("Page.bringToFront")
        page.wait_for("document.visibilityState === 'visible'", timeout=10)
        page.wait_for("Module.SDL2.audioContext.state === 'running'", timeout=10)
        page.wait_for(f"{clock} > {hidden['time']}", timeout=10)
        shown = self.state(page)
        self.assertTrue(shown["animating"])
        self.assertTrue(shown["audio"]["musicPlaying"])

    def test_share_offers_the_frame_as_a_picture_download(self):
        folder = tempfile.mkdtemp(prefix="quorrin-downloads-")
        self.addCleanup(shutil.rmtree, folder, True)
        page = self.open("?script")
        page.send("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        self.run_script(page, "wait 6\nexpect scene MainScreen")
        self.frames(page, 2)
        page.evaluate("window.quorrin.share()")
        picture = os.path.join(folder, "ScreenShot.png")
        deadline = time.monotonic() + 20
        while not os.path.exists(picture) and time.monotonic() < deadline:
            time.sleep(0.1)
        width, height, _ = png.read(picture)
        self.assertEqual((width, height), (1024, 768))
        self.assertEqual(page.evaluate("window.quorrin.status.downloads"), ["ScreenShot.png"])
        self.assertEqual(self.state(page)["host"]["share"], 1)
        # Nothing of it stays in the program's files.
        self.assertFalse(page.evaluate("Module.FS.analyzePath('/tmp/ScreenShot.png').exists"))

    def test_phone_held_upright_asks_to_turn_it(self):
        page = self.open()
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        shown = "getComputedStyle(document.getElementById('turn')).display !== 'none'"
        self.assertFalse(page.evaluate(shown))  # a desktop window
        page.set_viewport(390, 844, mobile=True, scale=3)
        page.wait_for(shown, timeout=5)
        page.set_viewport(844, 390, mobile=True, scale=3)
        page.wait_for("!(" + shown + ")", timeout=5)

    def test_an_upright_tablet_shows_the_turn_picture_and_the_game_waits_behind_it(self):
        page = self.open("?script&seed=1")
        shown = "getComputedStyle(document.getElementById('turn')).display !== 'none'"
        self.run_script(page, "wait 3.3\nexpect scene MainScreen")
        page.set_viewport(820, 1180, mobile=True, scale=2)
        page.wait_for(shown, timeout=5)
        page.wait_for("!window.quorrin.run('state').out[0].includes('\"animating\":true')", timeout=10)
        paused = self.state(page)
        self.run_script(page, "wait 2")  # a paused game does not step, even for a script
        self.assertEqual(self.state(page)["time"], paused["time"])
        page.set_viewport(1180, 820, mobile=True, scale=2)
        page.wait_for("!(" + shown + ")", timeout=5)
        page.wait_for("window.quorrin.run('state').out[0].includes('\"animating\":true')", timeout=10)
        self.run_script(page, "wait 0.5")
        self.assertGreater(self.state(page)["time"], paused["time"])

    def test_on_a_phone_the_pause_button_answers_beyond_its_drawing(self):
        """844 x 390 CSS pixels at DPR 3: a tap 22 pixels right of and above the middle of the game's
        pause button (outside its drawing, inside its 48 x 48 pixels) pauses the game."""
        page = self.open("?script&seed=1", width=844, height=390)
        page.set_viewport(844, 390, mobile=True, scale=3)
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
        self.run_script(page, "wait 3.3\ntap 506 194\nwait 2.5\ntap 290 450\nwait 4.5\ntap 818 703\nwait 2.5\n"
                              "expect scene HiveRepair")
        tree = self.run_script(page, "tree")[0]
        pause = next(n for n in tree["nodes"] if n["picture"] == "ZQ_SC_Pause.png")
        x, y, w, h = pause["box"]
        per = 390 / 768                          # CSS pixels per design unit, one scale for both axes
        left = (1024 - 844 / per) / 2            # the design x at the page's left edge
        cx, cy = (x + w / 2 - left) * per, 390 - (y + h / 2) * per
        self.assertLess(w * per / 2, 22, "the picture reaches the tapped point")
        page.tap(cx + 22, cy - 22)
        self.run_script(page, "frames 2\nexpect scene PausePopup")

    def test_fit_stretch_gives_the_stretched_layout(self):
        scales = {}
        for query in ("?script&seed=1", "?script&seed=1&fit=stretch"):
            page = self.open(query, width=1280, height=720)
            self.run_script(page, "wait 3.3\nexpect scene MainScreen")
            tree = self.run_script(page, "tree")[0]
            garden = next(n for n in tree["nodes"] if n["picture"] == "ZQ_MS_BG.png")
            scales[query] = garden["scale"]
        true_shape, stretched = scales.values()
        self.assertAlmostEqual(true_shape[0] / true_shape[1], 1.0, places=3)
        self.assertAlmostEqual(stretched[0] / stretched[1], (1280 / 1024) / (720 / 768), places=3)

    def test_on_a_phone_and_a_tablet_the_canvas_holds_the_pixels_the_pictures_have(self):
        """At a device pixel ratio of 3 the canvas's buffer keeps at most twice the design area, in
        the canvas's shape, while the canvas fills the page; the browser scales it up. A desktop
        window under the cap keeps its own pixels, and its buffer follows a new pixel ratio."""
        canvas = "document.getElementById('canvas')"
        for width, height, scale, mobile in ((844, 390, 3, True), (1180, 820, 3, True), (1024, 768, 1, False)):
            with self.subTest(screen=f"{width} x {height} at DPR {scale}"):
                page = self.open(width=width, height=height, setup=lambda p: p.set_viewport(width, height, mobile, scale))
                self.assertEqual(page.evaluate("devicePixelRatio"), scale)
                self.assertEqual(page.evaluate(f"[{canvas}.clientWidth, {canvas}.clientHeight]"), [width, height])
                buffer_w, buffer_h = page.evaluate(f"[{canvas}.width, {canvas}.height]")
                if width * height * scale * scale <= MOST_CANVAS_PIXELS:
                    self.assertEqual([buffer_w, buffer_h], [width * scale, height * scale])
                else:
                    self.assertLessEqual(buffer_w * buffer_h, MOST_CANVAS_PIXELS)
                    self.assertGreater(buffer_w * buffer_h, 0.99 * MOST_CANVAS_PIXELS)
                    self.assertAlmostEqual(buffer_w / buffer_h, width / height, delta=1.5 / buffer_h)
                self.browser.close_page(page)
        # A new pixel ratio on the same page size (the window moved to another screen): the buffer follows.
        page = self.open(width=1024, height=768)
        page.set_viewport(1024, 768, False, 2)
        page.wait_for(f"{canvas}.width === 1448 && {canvas}.height === 1086", timeout=10)
        self.assertEqual(page.evaluate(f"[{canvas}.clientWidth, {canvas}.clientHeight]"), [1024, 768])

    def test_with_its_buffer_capped_the_picture_fills_the_page_in_its_shape(self):
        """The same moment of the main screen on a phone and a tablet at DPR 3 (a capped buffer)
        and at DPR 1 (every pixel its own), captured at the page's CSS size: the same picture, in
        the same place and shape, from edge to edge (a buffer drawn cropped or stretched differs
        by far more)."""
        work = tempfile.mkdtemp(prefix="quorrin-capped-")
        self.addCleanup(shutil.rmtree, work, True)
        for width, height in ((844, 390), (1180, 820)):
            shots = {}
            for scale in (3, 1):
                page = self.open("?script&seed=1", width=width, height=height,
                                 setup=lambda p, s=scale: p.set_viewport(width, height, True, s))
                self.run_script(page, "wait 3.3\nexpect scene MainScreen")
                # Only the canvas: the page's own controls and notices (a second tab is told
                # another one holds the progress) hidden.
                page.evaluate("for (const id of ['fullscreen', 'notice']) document.getElementById(id).hidden = true")
                page.wait_for("document.getElementById('loading').hidden", timeout=10)
                self.frames(page, 3)
                shots[scale] = page.screenshot(os.path.join(work, f"{width}x{height}-dpr{scale}.png"), css_size=True)
                self.browser.close_page(page)
            w, h, rows = png.read(shots[3])
            self.assertEqual((w, h), (width, height))
            # No black strips: every edge row and column has the scenery's colours.
            edges = [rows[0], rows[-1], [r[0] for r in rows], [r[-1] for r in rows]]
            for edge in edges:
                self.assertLess(sum(max(p[:3]) < 16 for p in edge), len(edge) // 20)
            mean, beyond = png.difference(shots[3], shots[1], threshold=48)
            print(f"\n  {width} x {height}: capped against DPR 1: mean difference {mean:.2f}, "
                  f"{beyond:.2%} of the pixels beyond 48", file=sys.stderr)
            if OPTIONS.keep:
                os.makedirs(OPTIONS.keep, exist_ok=True)
                for p in shots.values():
                    shutil.copy(p, OPTIONS.keep)
            self.assertLess(mean, 4.0)
            self.assertLess(beyond, 0.03)

    def test_with_its_buffer_capped_a_tap_or_click_hits_the_button_under_it(self):
        """On a phone at DPR 3 (the buffer smaller than the device's pixels, larger than the CSS
        size), a finger and the mouse on the main screen's play button, off its middle, open the
        selection screen: SDL's mouse positions in buffer pixels are scaled back to the page's."""
        width, height = 844, 390
        for kind in ("touch", "mouse"):
            with self.subTest(input=kind):
                page = self.open("?script&seed=1", width=width, height=height,
                                 setup=lambda p: p.set_viewport(width, height, True, 3))
                if kind == "touch":
                    page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
                self.run_script(page, "wait 3.3\nexpect scene MainScreen")
                tree = self.run_script(page, "tree")[0]
                play = next(n for n in tree["nodes"] if n["picture"] == "ZQ_MS_play.png")
                x, y, w, h = play["box"]
                # Right of and below the middle, inside the drawing: scaled wrongly on either
                # axis, the press would land elsewhere.
                px, py = page_point(width, height, x + 0.75 * w, y + 0.3 * h)
                if kind == "touch":
                    page.tap(px, py)
                else:
                    page.click(px, py)
                self.frames(page, 3)  # the page's frames take the events SDL has queued
                self.run_script(page, "wait 1.5\nexpect scene SelectionScreen")
                self.browser.close_page(page)

    def test_a_finger_tap_is_one_touch_and_no_mouse_press(self):
        page = self.open("?script")
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
        page.evaluate("window.presses = {touch: 0, mouse: 0}; const c = document.getElementById('canvas'); "
                      "c.addEventListener('touchstart', () => presses.touch++); "
                      "c.addEventListener('mousedown', () => presses.mouse++); 1")
        page.tap(506, 768 - 194)
        self.frames(page, 3)
        self.assertEqual(page.evaluate("presses"), {"touch": 1, "mouse": 0})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build", "debug", "quorrin"))
    parser.add_argument("--keep", help="folder to keep the compared screenshots in")
    args, rest = parser.parse_known_args()
    OPTIONS.site, OPTIONS.desktop, OPTIONS.keep = os.path.abspath(args.site), os.path.abspath(args.desktop), args.keep
    for path in (os.path.join(args.site, "index.html"), args.desktop):
        if not os.path.exists(path):
            raise SystemExit(f"test_web.py: {path} is missing (make web, make build)")
    global SITE_URL
    server, SITE_URL = serve_web.start(args.site)
    try:
        unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
