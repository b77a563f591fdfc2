"""A small DevTools protocol client for Debian's chromium: start it headless with a profile of
its own, open pages, send input, read values, take screenshots. Every wait is bounded.

Uses python3-websocket (Debian's package). Nothing here knows the game.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # python3-websocket

CHROMIUM = os.environ.get("QUORRIN_CHROMIUM", "/usr/bin/chromium")


class DevToolsError(RuntimeError):
    pass


class Browser:
    """One headless chromium. `profile` keeps its user data folder (IndexedDB, caches) across
    starts; without it a fresh folder is made and removed at close."""

    def __init__(self, profile=None, width=1024, height=768, extra_args=()):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="quorrin-chromium-")
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        args = [
            CHROMIUM, "--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--no-default-browser-check", "--disable-default-apps",
            "--disable-extensions", "--mute-audio", "--autoplay-policy=document-user-activation-required",
            "--disable-features=Translate,MediaRouter,OptimizationHints",
            f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
            f"--window-size={width},{height}", *extra_args, "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # chromium refuses to run as root with its sandbox
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError(f"chromium ended at start (status {self.process.returncode}); see {self.log.name}")
            try:
                with open(port_file, encoding="utf-8") as f:
                    self.port = int(f.readline())
                break
            except (OSError, ValueError):
                time.sleep(0.05)
        else:
            self.close()
            raise DevToolsError("chromium did not open its DevTools port within 30 s")

    def _http(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=10) as r:
            return json.loads(r.read().decode())

    def new_page(self, url="about:blank"):
        target = self._http("/json/new?" + urllib.request.quote(url, safe=":/?&=%#"), method="PUT")
        return Page(target["webSocketDebuggerUrl"], target["id"], self)

    def close_page(self, page):
        page.close()
        try:
            self._http(f"/json/close/{page.target_id}")
        except Exception:  # noqa: BLE001 - closing is best effort
            pass

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        self.log.close()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab, over its own DevTools connection."""

    def __init__(self, ws_url, target_id, browser):
        self.browser = browser
        self.target_id = target_id
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.console = []
        self.send("Page.enable")
        self.send("Runtime.enable")

    def close(self):
        try:
            self.ws.close()
        except Exception:  # noqa: BLE001
            pass

    def _take(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            d = message["params"]["exceptionDetails"]
            self.console.append("exception: " + d.get("exception", {}).get("description", d.get("text", "")))
        elif "method" in message:
            self.events.append(message)
            del self.events[:-500]

    def send(self, method, params=None, timeout=60):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params or {}}))
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"{method}: no answer within {timeout} s")
            self.ws.settimeout(left)
            try:
                message = json.loads(self.ws.recv())
            except websocket.WebSocketTimeoutException:
                raise DevToolsError(f"{method}: no answer within {timeout} s") from None
            if message.get("id") == mine:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            self._take(message)

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression; promises are awaited."""
        r = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                           "returnByValue": True, "timeout": int(timeout * 1000)}, timeout=timeout + 5)
        if "exceptionDetails" in r:
            d = r["exceptionDetails"]
            raise DevToolsError(f"{expression[:80]}: {d.get('exception', {}).get('description', d.get('text'))}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=30, interval=0.05):
        """Waits until the expression is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except DevToolsError as e:
                # A page in the middle of loading has no place to evaluate in yet: try again.
                if "navigated or closed" not in str(e) and "context" not in str(e).lower():
                    raise
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise DevToolsError(f"waited {timeout} s for {expression}")
            time.sleep(interval)

    def navigate(self, url, timeout=60):
        self.send("Page.navigate", {"url": url}, timeout=timeout)

    def reload(self, timeout=60):
        self.send("Page.reload", {"ignoreCache": False}, timeout=timeout)

    def set_viewport(self, width, height, mobile=False, scale=1):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def mouse(self, kind, x, y, pressed=True):
        params = {"type": kind, "x": x, "y": y, "button": "left" if pressed else "none"}
        if kind == "mouseMoved" and pressed:
            params["buttons"] = 1
        self.send("Input.dispatchMouseEvent", params)

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def key(self, key, code, keycode):
        for kind in ("keyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                 "windowsVirtualKeyCode": keycode, "nativeVirtualKeyCode": keycode})

    def screenshot(self, path, css_size=False):
        """The page as shown; `css_size` scales it to one picture pixel per CSS pixel."""
        params = {"format": "png"}
        if css_size:
            ratio, width, height = self.evaluate("[devicePixelRatio, innerWidth, innerHeight]")
            params["clip"] = {"x": 0, "y": 0, "width": width, "height": height, "scale": 1 / ratio}
        data = self.send("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return path

    def offline(self, on):
        self.send("Network.enable")
        self.send("Network.emulateNetworkConditions",
                  {"offline": on, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
