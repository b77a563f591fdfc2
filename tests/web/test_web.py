#!/usr/bin/env python3
"""make web-test: the browser build (build/web) driven in headless chromium over the DevTools
protocol, beside the desktop program run headless on the same scripts.

Usage: test_web.py --site build/web --desktop build/debug/quorrin [unittest options]
"""
import argparse
import json
import os
import shutil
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
import serve_web  # noqa: E402

SCRIPTS = os.path.join(HERE, "scripts")
OPTIONS = argparse.Namespace(site=None, desktop=None, keep=None)
SITE_URL = None

# Opening a game of buzzy bee, as the tour does; then `BUZZY_PLAY` keeps the bee near the middle
# until it falls, which earns a little nectar: a best score and a honey total worth keeping.
BUZZY_START = """wait 3.3
tap 506 194
wait 2.5
drag 900 450 100 450 20 0.4
wait 1
tap 630 450
wait 4.5
tap 931 703
wait 2.5
expect scene BuzzyBee"""
# The same once its instructions have been closed: the first tap is the game's own then.
BUZZY_AGAIN = BUZZY_START.replace("tap 931 703\n", "")
BUZZY_PLAY = """(() => {
  const q = window.quorrin;
  for (let i = 0; i < 3000; i++) {
    const nodes = JSON.parse(q.run("tree").out[0]).nodes;
    const bee = nodes.find((n) => n.picture === "ZQ_BB_bee_1.png" || n.picture === "ZQ_BB_bee_2.png");
    const y = bee ? bee.box[1] + bee.box[3] / 2 : 0;
    q.run(y < 420 ? "tap 500 400" : "frames 1");
    const state = JSON.parse(q.run("state").out[0]);
    if (state.scenes[state.scenes.length - 1].popups.length > 0) return state;
  }
  return null;
})()"""


def read_script(name):
    with open(os.path.join(SCRIPTS, name), encoding="utf-8") as f:
        return f.read()


def desktop(script_text, timeout=120):
    """Runs the desktop program headless on a fresh data folder (seed 1); returns its JSON lines."""
    folder = tempfile.mkdtemp(prefix="quorrin-desktop-")
    try:
        path = os.path.join(folder, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script_text)
        r = subprocess.run([OPTIONS.desktop, "--headless", "--seed", "1", "--script", path, "--data-dir", folder],
                           capture_output=True, text=True, timeout=timeout, cwd=folder)
        if r.returncode != 0:
            raise AssertionError(f"desktop run ended with {r.returncode}: {r.stderr[-2000:]}")
        return [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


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

    def open(self, query="", width=1024, height=768, before_load=None, browser=None, site=None):
        page = (browser or self.browser).new_page()
        page.set_viewport(width, height)
        if before_load:
            page.send("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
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

    def play_buzzy(self, page, first_time=True):
        """Opens buzzy bee and plays it to its result popup; returns the state there."""
        self.run_script(page, BUZZY_START if first_time else BUZZY_AGAIN)
        end = page.evaluate(BUZZY_PLAY, timeout=120)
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
        self.run_script(page, "wait 3.3\nexpect scene MainScreen")
        self.frames(page, 3)
        drawn = "window.quorrin.status.framesDrawn"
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
            "hive_repair": "wait 3.3\ntap 506 194\nwait 2.5\ntap 290 450\nwait 4.5\ntap 931 703\nwait 2.5\n"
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

    def test_one_tab_writes_and_a_second_one_keeps_nothing(self):
        """Two tabs of one profile: the second shows the progress, says so once and saves nothing;
        once the first has gone, a new tab takes over the saving."""
        saved = "[window.quorrin.status.storeLock, window.quorrin.status.storeKept, window.quorrin.status.syncs]"
        first = self.open("?script&seed=1")
        self.assertEqual(first.evaluate(saved)[:2], ["held", True])
        end = self.play_buzzy(first)
        best, honey = end["store"]["isLevelBestScore6"], end["store"]["isTotalHoneyBees"]
        self.assertGreater(honey, 0)
        first.evaluate("window.quorrin.stored()", timeout=20)

        second = self.open("?script&seed=1")
        self.assertEqual(second.evaluate(saved), ["elsewhere", False, 0])
        notice = second.evaluate("[document.getElementById('notice').hidden, document.getElementById('notice').textContent]")
        self.assertFalse(notice[0])
        self.assertIn("open in another tab", notice[1])
        shown = self.state(second)
        self.assertEqual((shown["session"]["totalHoney"], shown["session"]["bestScores"][6]), (honey, best))
        played = self.play_buzzy(second, first_time=False)
        self.assertGreater(played["session"]["totalHoney"], honey)  # it plays on from its own copy
        second.evaluate("window.quorrin.stored()", timeout=20)
        self.assertEqual(second.evaluate(saved), ["elsewhere", False, 0])
        self.assertEqual(sum("progress will not be kept" in line for line in second.console), 1)
        self.browser.close_page(second)

        first.send("Page.bringToFront")
        self.reload(first)
        self.assertEqual(first.evaluate(saved)[:2], ["held", True])
        after = self.state(first)
        self.assertEqual((after["store"]["isTotalHoneyBees"], after["store"]["isLevelBestScore6"]), (honey, best))
        self.browser.close_page(first)

        third = self.open("?script&seed=1")
        self.assertEqual(third.evaluate(saved)[:2], ["held", True])
        again = self.play_buzzy(third, first_time=False)
        total = again["store"]["isTotalHoneyBees"]
        self.assertGreater(total, honey)
        third.evaluate("window.quorrin.stored()", timeout=20)
        self.assertGreater(third.evaluate(saved)[2], 0)
        self.reload(third)
        self.assertEqual(self.state(third)["store"]["isTotalHoneyBees"], total)

    def test_without_web_locks_the_page_saves_as_before(self):
        page = self.open("?script", before_load="Object.defineProperty(Navigator.prototype, 'locks', {value: undefined});")
        page.evaluate("window.quorrin.stored()", timeout=20)  # the first launch seeds the store
        self.assertEqual(page.evaluate("[window.quorrin.status.storeLock, window.quorrin.status.storeKept, "
                                       "document.getElementById('notice').hidden, window.quorrin.status.syncs > 0]"),
                         ["unsupported", True, True, True])

    def test_store_that_cannot_open_leaves_the_game_playable(self):
        page = self.open(before_load="Object.defineProperty(window, 'indexedDB', {value: undefined});")
        self.assertFalse(page.evaluate("window.quorrin.status.storeKept"))
        self.assertTrue(page.evaluate("!document.getElementById('notice').hidden"))
        page.wait_for("window.quorrin.run('state').out.length > 0", timeout=10)
        # The game goes on to its main screen as ever.
        page.wait_for("JSON.parse(window.quorrin.run('state').out[0]).scenes[0].layer === 'MainScreen'", timeout=20)


class Offline(BrowserCase):
    def test_second_visit_starts_without_network(self):
        # A server of this test's own, stopped before the second visit: nothing answers any more.
        server, site = serve_web.start(OPTIONS.site)
        page = self.open(site=site)
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
        files = page.evaluate("caches.keys().then((k) => caches.open(k[0])).then((c) => c.keys()).then((r) => r.length)")
        self.assertGreaterEqual(files, 8)
        server.shutdown()
        server.server_close()
        page.offline(True)
        self.reload(page)
        page.wait_for("JSON.parse(window.quorrin.run('state').out[0]).time > 0.5", timeout=20)
        self.assertEqual(page.evaluate("fetch('build-id.txt').then(() => 'online', () => 'offline')"), "offline")


    def test_a_new_build_replaces_the_offline_copy(self):
        site = tempfile.mkdtemp(prefix="quorrin-site-")
        self.addCleanup(shutil.rmtree, site, True)
        shutil.rmtree(site)
        shutil.copytree(OPTIONS.site, site)
        with open(os.path.join(site, "build-id.txt"), encoding="utf-8") as f:
            old_id = f.read().strip()
        server, address = serve_web.start(site)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        page = self.open(site=address)
        page.wait_for("navigator.serviceWorker.controller !== null", timeout=30)
        self.assertEqual(page.evaluate("caches.keys()"), [f"quorrin-{old_id}"])
        # The next build: another id in the worker (and so another worker) and a changed page.
        worker = os.path.join(site, "sw.js")
        with open(worker, encoding="utf-8") as f:
            text = f.read()
        with open(worker, "w", encoding="utf-8") as f:
            f.write(text.replace(old_id, "next" + old_id[4:]))
        with open(os.path.join(site, "page.css"), "a", encoding="utf-8") as f:
            f.write("\n/* next build */\n")
        self.reload(page)
        page.wait_for(f"caches.keys().then((k) => k.length === 1 && k[0] === 'quorrin-next{old_id[4:]}')", timeout=30)
        css = page.evaluate("caches.open(`quorrin-next" + old_id[4:] + "`).then((c) => c.match('page.css'))"
                            ".then((r) => r.text())")
        self.assertIn("next build", css)


class Page(BrowserCase):
    def test_sound_runs_after_the_first_tap(self):
        page = self.open()
        page.wait_for("!!(Module.SDL2 && Module.SDL2.audioContext)", timeout=20)
        self.assertNotEqual(page.evaluate("Module.SDL2.audioContext.state"), "running")
        page.click(20, 400)
        page.wait_for("Module.SDL2.audioContext.state === 'running'", timeout=10)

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

    def test_hidden_tab_pauses_the_game(self):
        page = self.open()
        fake = ("(hidden) => { Object.defineProperty(document, 'hidden', {value: hidden, configurable: true}); "
                "Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', "
                "configurable: true}); document.dispatchEvent(new Event('visibilitychange')); }")
        page.evaluate(f"({fake})(true)")
        self.frames(page, 3)
        paused = self.state(page)
        self.assertFalse(paused["animating"])
        self.frames(page, 10)
        self.assertEqual(self.state(page)["time"], paused["time"])
        page.evaluate(f"({fake})(false)")
        self.frames(page, 10)
        shown = self.state(page)
        self.assertTrue(shown["animating"])
        self.assertGreater(shown["time"], paused["time"])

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
