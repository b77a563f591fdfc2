// The page around the game: loading, the store kept in IndexedDB, the leave dialog, downloads,
// the back button, full screen, sound at the first touch, offline use, and the script entry
// (window.quorrin) that drives the game as `quorrin --headless --script` does.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const DATA_DIR = "/data";
  // The one-writer lock of the saved progress: the tab or window holding it is the only one that
  // copies the store into IndexedDB; the others show what is saved and keep nothing.
  const STORE_LOCK = "quorrin-saved-progress";
  // How long the browser may take to hand back the saved progress before the game starts without it.
  const STORE_OPEN_TIMEOUT_MS = 4000;

  let readyResolve;
  const status = {
    ready: new Promise((resolve) => { readyResolve = resolve; }),
    firstFrameMs: null,   // page time of the first drawn frame
    framesDrawn: 0,       // frames the program drew (a still frame is not drawn again)
    storeKept: true,      // false once progress cannot be kept
    storeLock: null,      // "held", "elsewhere" (another tab has it) or "unsupported" (no Web Locks)
    syncs: 0,             // copies of the store into IndexedDB finished
    scheduled: false,     // a copy is due once the program's current call has returned
    syncing: false,
    pending: false,
    downloads: [],        // names of pictures offered as downloads
    leaveAsked: 0,
    log: [],
  };

  // ---- the program ---------------------------------------------------------------------------

  function showNotice(text) {
    const n = $("notice");
    n.textContent = text;
    n.hidden = false;
    setTimeout(() => { n.hidden = true; }, 8000);
    n.addEventListener("click", () => { n.hidden = true; }, { once: true });
  }

  function progressNotKept(reason, anotherTab) {
    if (!status.storeKept) return;
    status.storeKept = false;
    console.warn("progress will not be kept: " + reason);
    showNotice(anotherTab
      ? "Quorrin is already open in another tab or window: scores made here will be forgotten when you leave."
      : "This browser does not let Quorrin keep your progress: scores will be forgotten when you leave.");
  }

  // One writer across the site's tabs and windows, as one data folder has one on the desktop: the
  // lock is asked for once, without waiting, before the program starts, and the page that gets it
  // holds it for its whole life (the browser lets go when the page goes, however it goes). The
  // program is told the answer (storeHeldElsewhere) and opens its store read-only without it.
  function takeStoreLock(then) {
    if (!navigator.locks || typeof navigator.locks.request !== "function") {
      // No Web Locks (an older browser, or a page not served from a secure origin): every tab
      // writes as before, and the last one to save wins.
      status.storeLock = "unsupported";
      then();
      return;
    }
    Module.addRunDependency("store-lock");
    let answered = false;
    const answer = (state) => {
      if (answered) return false;
      answered = true;
      status.storeLock = state;
      then();
      Module.removeRunDependency("store-lock");
      return true;
    };
    // A browser that never answers: this page keeps nothing rather than risk another's progress.
    setTimeout(() => answer("elsewhere"), STORE_OPEN_TIMEOUT_MS);
    navigator.locks.request(STORE_LOCK, { ifAvailable: true }, (lock) => {
      if (lock === null) { answer("elsewhere"); return undefined; }
      // Granted after the timeout had already decided: not ours to keep.
      if (!answer("held")) return undefined;
      return new Promise(() => {});  // never settles: held until the page goes
    }).catch((e) => {
      console.warn("no one-writer lock: " + e);
      answer("unsupported");
    });
  }

  // The program's data folder lives in IndexedDB; it is read in before the program starts.
  function openStore() {
    const FS = Module.FS;
    FS.mkdir(DATA_DIR);
    let IDBFS = FS.filesystems.IDBFS;
    try {
      if (typeof indexedDB === "undefined" || indexedDB === null) throw new Error("no IndexedDB");
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (e) {
      progressNotKept(String(e));
      return;
    }
    Module.addRunDependency("store");
    let done = false;
    const finish = (err) => {
      if (done) return;
      done = true;
      if (err) progressNotKept(String(err));
      Module.removeRunDependency("store");
    };
    setTimeout(() => finish("IndexedDB did not answer"), STORE_OPEN_TIMEOUT_MS);
    try {
      FS.syncfs(true, (err) => finish(err));
    } catch (e) {
      finish(e);
    }
  }

  // Copies the data folder into IndexedDB; one copy at a time, the changes of the meantime next.
  function syncStore() {
    // A page without the lock never writes: its copy would overwrite the writer's progress.
    if (!status.storeKept || status.storeLock === "elsewhere") return;
    if (status.syncing) { status.pending = true; return; }
    status.syncing = true;
    status.pending = false;
    Module.FS.syncfs(false, (err) => {
      status.syncing = false;
      status.syncs++;
      if (err) progressNotKept(String(err));
      if (status.pending) setTimeout(syncStore, 0);
    });
  }

  window.Module = {
    canvas: $("canvas"),
    preRun: [() => takeStoreLock(openStore)],
    print: (text) => console.log(text),
    printErr: (text) => { console.log(text); if (status.log.length < 200) status.log.push(text); },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) $("loading-fill").style.width = Math.round(100 * Number(m[1]) / Number(m[2])) + "%";
    },
  };

  // ---- what the program asks of the page (engine/web/WebPage.cpp) -----------------------------

  function openLeave(question, leaveAnswer, stayAnswer) {
    status.leaveAsked++;
    if (question) $("leave-question").textContent = question;
    if (leaveAnswer) $("leave-go").textContent = leaveAnswer;
    if (stayAnswer) $("leave-stay").textContent = stayAnswer;
    $("leave").hidden = false;
    $("leave-stay").focus();
  }
  function closeLeave() { $("leave").hidden = true; }

  // Leaving: an installed game's window closes as the app would; a browser tab, which a page may
  // not close, starts afresh at the main screen, as the app does when opened again.
  function leave() {
    closeLeave();
    try { window.close(); } catch (e) { /* not ours to close */ }
    setTimeout(() => location.reload(), 300);
  }

  function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    status.downloads.push(name);
  }

  function frameDrawn() {
    if (status.framesDrawn++ > 0) return;
    status.firstFrameMs = performance.now();
    $("loading").classList.add("gone");
    setTimeout(() => { $("loading").hidden = true; }, 400);
    readyResolve();
  }

  window.backendPage = {
    askLeave: openLeave,
    leave,
    download,
    // SQLite syncs a few times in one flush: one copy after the flush has returned is enough.
    storeWritten: () => {
      if (status.scheduled) return;
      status.scheduled = true;
      setTimeout(() => { status.scheduled = false; syncStore(); }, 0);
    },
    progressNotKept,
    storeHeldElsewhere: () => status.storeLock === "elsewhere",
    frameDrawn,
  };

  $("leave-stay").addEventListener("click", closeLeave);
  $("leave-go").addEventListener("click", leave);

  // While the dialog is open its keys are its own: Escape stays, Enter leaves.
  const dialogKeys = (e) => {
    if ($("leave").hidden) return;
    e.stopPropagation();
    if (e.type === "keyup") return;
    if (e.key === "Escape" || e.key === "Backspace") { e.preventDefault(); closeLeave(); }
    if (e.key === "Enter") { e.preventDefault(); leave(); }
  };
  window.addEventListener("keydown", dialogKeys, true);
  window.addEventListener("keyup", dialogKeys, true);

  // ---- the browser's back button is the game's back key ----------------------------------------
  // An entry of our own sits on top of the history once the player has touched the page; going
  // back from it is the back key, and the entry is put back.
  function armBack() {
    if (!history.state || !history.state.quorrin) history.pushState({ quorrin: true }, "");
  }
  window.addEventListener("popstate", () => {
    if (!$("leave").hidden) closeLeave();
    else if (Module._quorrin_back_button) Module._quorrin_back_button();
    armBack();
  });

  // ---- sound starts at the first touch (the browser's rule) ------------------------------------
  function onGesture() {
    armBack();
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  for (const type of ["pointerup", "touchend", "keyup", "click"]) window.addEventListener(type, onGesture, true);

  // One finger tap is one touch: no mouse events made up after it.
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    $("canvas").addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  $("canvas").addEventListener("contextmenu", (e) => e.preventDefault());

  // ---- full screen and landscape --------------------------------------------------------------
  const root = document.documentElement;
  const canFullscreen = !!(root.requestFullscreen || root.webkitRequestFullscreen);
  $("fullscreen").hidden = !canFullscreen;
  $("fullscreen").addEventListener("click", () => {
    const active = document.fullscreenElement || document.webkitFullscreenElement;
    if (active) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      return;
    }
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    Promise.resolve(request.call(root, { navigationUI: "hide" }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => { /* the browser keeps its own orientation */ });
    $("canvas").focus();
  });

  // ---- offline: every file of the site is kept by the service worker ----------------------------
  if ("serviceWorker" in navigator && !params.has("nosw") && location.protocol.startsWith("http")) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy: " + e));
    });
  }

  // ---- the script entry -----------------------------------------------------------------------
  window.quorrin = {
    status,
    /** Runs a script (the commands of `quorrin --headless --script`); returns {status, out, err}. */
    run(text) {
      const answer = Module.ccall("quorrin_run_script", "string", ["string"], [String(text)]);
      return JSON.parse(answer);
    },
    /** Shares the current frame the game's way: the picture is offered as a download. */
    share() { Module._quorrin_share(); },
    /** Resolves when every change of the store is in IndexedDB. */
    stored() {
      return new Promise((resolve) => {
        const check = () => (status.scheduled || status.syncing || status.pending ? setTimeout(check, 20) : resolve(status.syncs));
        setTimeout(check, 0);
      });
    },
  };
})();
