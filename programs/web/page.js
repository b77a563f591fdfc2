// The page around the game: loading (the program and the asset packages), the store kept in
// IndexedDB, the leave dialog, downloads, the back button, full screen, sound at the first touch
// and quiet when hidden, offline use, and the script entry (window.quorrin) that drives the game
// as `quorrin --headless --script` does.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const DATA_DIR = "/data";
  // The one-writer lock of the saved progress: the tab or window holding it is the only one that
  // copies the store into IndexedDB; the others show what is saved, keep what is earned there and
  // wait for the lock (see "a tab without the lock" below).
  const STORE_LOCK = "quorrin-saved-progress";
  // How long the browser may take to hand back the saved progress before the game starts without it.
  const STORE_OPEN_TIMEOUT_MS = 4000;
  // A copy into IndexedDB that has not finished by then has failed: a full quota aborts it without
  // an answer. The next change starts a new copy; a failed one is tried again after these waits.
  const STORE_COPY_TIMEOUT_MS = 5000;
  const STORE_RETRY_MS = [1000, 3000, 10000, 30000];

  let readyResolve;
  const status = {
    ready: new Promise((resolve) => { readyResolve = resolve; }),
    firstFrameMs: null,   // page time of the first drawn frame
    framesDrawn: 0,       // frames the program drew (a still frame is not drawn again)
    storeKept: true,      // false once progress cannot be kept (the notice has been shown)
    storeOpen: false,     // the saved progress was read from IndexedDB: copies may go back
    persisted: null,      // the browser's answer to keeping the site's storage (asked at the first tap)
    storeLock: null,      // "held", "elsewhere" (another tab has it), "taking" (it came; reading
                          // the saved progress again) or "unsupported" (no Web Locks)
    handOvers: 0,         // records of gone tabs' progress this tab took over and dropped
    syncs: 0,             // copies of the store into IndexedDB finished
    copiedUpTo: 0,        // the number (in syncAttempts) of the last copy that finished
    syncAttempts: 0,      // copies started
    syncFailures: 0,      // copies that failed or never finished
    scheduled: false,     // a copy is due once the program's current call has returned
    syncing: false,
    pending: false,
    packagesIn: [],       // asset packages unpacked into the program's files, in order
    fetchRetries: 0,      // fetches of the site's files tried again after a failure
    downloads: [],        // names of pictures offered as downloads
    leaveAsked: 0,
    log: [],
  };

  // ---- the site's files ------------------------------------------------------------------------
  // index.html names this build's program and asset packages by their hashed names, with their
  // sizes (scripts/assemble_web.py). The first package (the first screens' pictures and sounds)
  // comes with the program; the others are fetched one at a time once the game shows, the one a
  // loading screen waits for first. Each arrives once: the service worker keeps them as they come.
  const site = JSON.parse($("site").textContent);
  const ASSET_DIR = "/assets";
  const FIRST = "menu";
  const COMMON = "common";  // what every game needs besides its own package
  const packages = {};
  for (const [name, [url, size]] of Object.entries(site.packages)) packages[name] = { name, url, size, bytes: null, in: false };
  const fetched = [];  // addresses of the files this page fetched, for the offline copy
  const wanted = [];   // packages asked for, the most urgent first
  let fetchingAhead = false;
  let aheadStarted = false;

  // The loading bar: the program's and the first package's bytes as they come.
  const firstBytes = { done: 0, total: site.wasm[1] + site.packages[FIRST][1] };
  function counted(response) {
    if (!response.body || typeof TransformStream === "undefined") return response;
    const counter = new TransformStream({
      transform(chunk, controller) {
        firstBytes.done += chunk.byteLength;
        $("loading-fill").style.width = Math.min(100, Math.round(100 * firstBytes.done / firstBytes.total)) + "%";
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter), { status: response.status, headers: response.headers });
  }

  // A fetch that does not give up: a phone's network comes and goes, and the game waits.
  function fetchRetrying(url, read) {
    let delay = 500;
    const attempt = () => fetch(url).then((r) => {
      if (!r.ok) throw new Error(url + ": " + r.status);
      return read(r);
    }).catch((e) => {
      if (status.fetchRetries++ === 0) console.warn("fetching again: " + e);
      return new Promise((resolve) => setTimeout(resolve, delay)).then(() => {
        delay = Math.min(delay * 2, 8000);
        return attempt();
      });
    });
    return attempt().then((value) => {
      fetched.push(new URL(url, location.href).href);
      tellOfflineCopy([fetched[fetched.length - 1]]);
      return value;
    });
  }

  function startFetch(p) {
    if (!p.bytes) p.bytes = fetchRetrying(p.url, (r) => (p.name === FIRST ? counted(r) : r).arrayBuffer());
    return p.bytes;
  }

  // A package is a 4-byte length, a JSON list of [path, size], then the files one after another.
  function unpack(p, buffer) {
    const FS = Module.FS;
    const head = new DataView(buffer).getUint32(0, true);
    const list = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, head)));
    let offset = 4 + head;
    for (const [path, size] of list) {
      const file = ASSET_DIR + "/" + path;
      FS.mkdirTree(file.slice(0, file.lastIndexOf("/")));
      FS.writeFile(file, new Uint8Array(buffer, offset, size));
      offset += size;
    }
    p.in = true;
    status.packagesIn.push(p.name);
    // Once the game runs: a sound that was asked for before its file came plays now.
    if (Module._quorrin_files_arrived) Module._quorrin_files_arrived();
  }

  // Fetches and unpacks a package (the program's files must exist by then).
  function bringIn(p) {
    return painted.then(() => startFetch(p)).then((buffer) => { if (!p.in) unpack(p, buffer); });
  }

  function nextAhead() {
    const order = wanted.concat(Object.values(packages));
    return order.find((p) => !p.in);
  }

  function fetchAhead() {
    aheadStarted = true;
    if (fetchingAhead) return;
    const p = nextAhead();
    if (!p) return;
    fetchingAhead = true;
    bringIn(p).then(() => {
      fetchingAhead = false;
      fetchAhead();
    });
  }

  // Asked by the program (a loading screen): are a game's files in? If not, they come next.
  function assetGroupArrived(group) {
    const needs = [packages[COMMON], packages[group]].filter((p) => p && !p.in);
    if (needs.length === 0) return true;
    for (const p of needs.reverse()) {
      const at = wanted.indexOf(p);
      if (at >= 0) wanted.splice(at, 1);
      wanted.unshift(p);
    }
    fetchAhead();
    return false;
  }

  // The loading picture is painted before the large downloads begin: on a slow network the
  // player sees it at once, not after the program's first bytes.
  // A tab opened behind others paints nothing: there the downloads wait a moment at most.
  const painted = new Promise((resolve) => {
    const after = () => setTimeout(resolve, 0);
    try {
      new PerformanceObserver((list, observer) => {
        if (list.getEntriesByName("first-contentful-paint").length === 0) return;
        observer.disconnect();
        after();
      }).observe({ type: "paint", buffered: true });
    } catch (e) {
      requestAnimationFrame(after);  // a browser that does not report its paints
    }
    setTimeout(resolve, 1000);
  });
  // The program, compiled while it downloads; started by the emscripten runtime (quorrin.js).
  const program = painted.then(() => fetchRetrying(site.wasm[0], (r) => r));
  painted.then(() => {
    startFetch(packages[FIRST]);
    if (params.has("script")) Object.values(packages).forEach(startFetch);  // a script waits for nothing
  });

  function instantiateWasm(imports, receive) {
    program.then((response) => {
      const streamed = WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(counted(response.clone()), imports)
        : Promise.reject(new Error("no streaming"));
      // A server that does not say application/wasm: compiled from the whole file instead.
      return streamed.catch(() => response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)));
    }).then((r) => receive(r.instance, r.module), (e) => console.error("the program did not load: " + e));
    return {};
  }

  // The first screens' files before the program starts; for a script, every package.
  function bringInFirstFiles() {
    const first = params.has("script") ? Object.values(packages) : [packages[FIRST]];
    for (const p of first) {
      Module.addRunDependency("assets-" + p.name);
      bringIn(p).then(() => Module.removeRunDependency("assets-" + p.name));
    }
  }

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
      ? "Quorrin is already open in another tab or window: scores made here are kept, and saved once that one is closed."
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
      if (state === "elsewhere") waitForStoreLock();
      return true;
    };
    // A browser that never answers: this page writes nothing rather than risk another's progress.
    setTimeout(() => answer("elsewhere"), STORE_OPEN_TIMEOUT_MS);
    navigator.locks.request(STORE_LOCK, { ifAvailable: true }, (lock) => {
      if (lock === null) { answer("elsewhere"); return undefined; }
      // Granted after the timeout had already decided: it came late, as it comes to a waiting tab.
      if (!answer("held")) return storeLockCame();
      return new Promise(() => {});  // never settles: held until the page goes
    }).catch((e) => {
      console.warn("no one-writer lock: " + e);
      answer("unsupported");
    });
  }

  // The program's data folder lives in IndexedDB; it is read in before the program starts.
  let storeMounted = false;
  function openStore() {
    const FS = Module.FS;
    FS.mkdir(DATA_DIR);
    let IDBFS = FS.filesystems.IDBFS;
    try {
      if (typeof indexedDB === "undefined" || indexedDB === null) throw new Error("no IndexedDB");
      FS.mount(IDBFS, {}, DATA_DIR);
      storeMounted = true;
    } catch (e) {
      progressNotKept(String(e));
      return;
    }
    Module.addRunDependency("store");
    let done = false;
    const finish = (err) => {
      if (done) return;
      done = true;
      // Progress that could not be read is never written over: the saved copy may still be there.
      if (err) progressNotKept(String(err));
      else status.storeOpen = true;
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
  // A copy that fails or never finishes shows the notice once, is tried again a little later and
  // never holds back the next one.
  let failuresInARow = 0;
  let retry = null;
  function syncStore() {
    // A page without the lock never writes: its copy would overwrite the writer's progress.
    if (!status.storeOpen || status.storeLock === "elsewhere" || status.storeLock === "taking") return;
    if (status.syncing) { status.pending = true; return; }
    clearTimeout(retry);
    status.syncing = true;
    status.pending = false;
    const attempt = ++status.syncAttempts;
    let settled = false;
    const settle = (err) => {
      if (settled) return;
      settled = true;
      clearTimeout(deadline);
      status.syncing = false;
      if (err) {
        status.syncFailures++;
        progressNotKept(String(err));
        retry = setTimeout(syncStore, STORE_RETRY_MS[Math.min(failuresInARow++, STORE_RETRY_MS.length - 1)]);
      } else {
        failuresInARow = 0;
        status.syncs++;
        status.copiedUpTo = attempt;
      }
      if (status.pending) setTimeout(syncStore, 0);
    };
    const deadline = setTimeout(() => settle(new Error("IndexedDB did not finish the copy")), STORE_COPY_TIMEOUT_MS);
    try {
      Module.FS.syncfs(false, (err) => settle(err));
    } catch (e) {
      settle(e);
    }
  }

  // ---- a tab without the lock ------------------------------------------------------------------
  // A tab that did not get the one-writer lock keeps what is earned there (the program's store
  // keeps it as additions to totals and floors under bests and flags) and waits in the background
  // for the lock. When the lock comes (the writing tab closed, reloaded or went elsewhere), the
  // saved progress is read again from IndexedDB, this tab's progress lands on it and this tab
  // writes from then on. Until then the program hands the page a record of what the tab owes
  // after each change; the page keeps it in localStorage under the tab's own id and holds a lock of
  // that id for the tab's whole life. The writer waits for that lock too: it comes free when the
  // tab has gone, however it went, and the writer then takes the record over. The store takes each
  // id over once only (a mark in its own file, written in the same transaction), so a record is
  // dropped only once the mark is in IndexedDB. The mark stays a day longer (the drops are listed
  // under HANDED_OVER): localStorage reaches the disk a little after IndexedDB, and a record that
  // comes back after a crash of the browser must find its mark.
  const TAB_ID = "tab-" + (crypto.randomUUID ? crypto.randomUUID() : Date.now() + "-" + Math.random().toString(36).slice(2));
  const HANDOVER_PREFIX = "quorrin-handover-";
  const TAB_LOCK_PREFIX = "quorrin-tab-";
  const HANDED_OVER = "quorrin-handed-over";  // {id: when its record was dropped, in ms}
  const MARK_KEPT_MS = 24 * 3600 * 1000;
  const later = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

  function waitForStoreLock() {
    try {
      const refused = (e) => console.warn("no waiting for the lock: " + e);
      navigator.locks.request(TAB_LOCK_PREFIX + TAB_ID, () => new Promise(() => {})).catch(refused);
      navigator.locks.request(STORE_LOCK, storeLockCame).catch(refused);
    } catch (e) {
      console.warn("no waiting for the lock: " + e);
    }
  }

  let lockCame = false;
  function storeLockCame() {
    if (!lockCame) {
      lockCame = true;
      status.ready.then(takeOverSaving);
    }
    return new Promise(() => {});  // never settles: held until the page goes
  }

  // No deadline on this read: one answered late would overwrite what this tab has written since.
  function takeOverSaving() {
    if (!storeMounted) return;  // no IndexedDB: nothing to read or to write
    status.storeLock = "taking";
    const reread = (err) => {
      if (err) {
        console.warn("the saved progress could not be read again: " + err);
        later(STORE_RETRY_MS[1]).then(takeOverSaving);
        return;
      }
      status.storeOpen = true;
      status.storeLock = "held";
      landOwnProgress();
    };
    try {
      Module.FS.syncfs(true, reread);
    } catch (e) {
      reread(e);
    }
  }

  // Until the store writes, this tab's record stays: it is what another writer would take over.
  function landOwnProgress() {
    if (Module.ccall("quorrin_store_lock_granted", "number", ["string"], [TAB_ID]) !== 1) {
      later(STORE_RETRY_MS[1]).then(landOwnProgress);
      return;
    }
    ownLanded = true;
    progressKeptAgain();
    copiedFromNow().then(() => {
      dropRecord(TAB_ID);
      collectHandOvers();
    });
  }

  function progressKeptAgain() {
    if (status.storeKept) return;
    status.storeKept = true;
    $("notice").hidden = true;
    console.log("this tab saves the progress now");
  }

  // Resolves once a copy of the store begun after this call has finished.
  function copiedFromNow() {
    const after = status.syncAttempts;
    window.backendPage.storeWritten();
    return new Promise((resolve) => {
      const check = () => (status.copiedUpTo > after ? resolve() : setTimeout(check, 100));
      check();
    });
  }

  let recordRefused = false;
  let ownLanded = false;  // this tab's kept progress is in the store's file (it holds the lock)
  // Kept until this tab's progress has landed, also while the lock has come and the store has not
  // written yet; a tab that wrote from the start owes nothing and keeps no record.
  function keepOwed(record) {
    if (ownLanded) return;
    try {
      if (record) localStorage.setItem(HANDOVER_PREFIX + TAB_ID, record);
      else localStorage.removeItem(HANDOVER_PREFIX + TAB_ID);
    } catch (e) {
      if (!recordRefused) console.warn("what this tab earns is kept only while it is open: " + e);
      recordRefused = true;
    }
  }

  function handedOver() {
    try {
      const list = JSON.parse(localStorage.getItem(HANDED_OVER) || "{}");
      return list && typeof list === "object" && !Array.isArray(list) ? list : {};
    } catch (e) {
      return {};
    }
  }

  // A record is listed as dropped only once it is gone for sure.
  function dropRecord(id) {
    try {
      localStorage.removeItem(HANDOVER_PREFIX + id);
      if (localStorage.getItem(HANDOVER_PREFIX + id) !== null) return;
      const list = handedOver();
      list[id] = Date.now();
      localStorage.setItem(HANDED_OVER, JSON.stringify(list));
    } catch (e) { /* the mark stays: a record without its mark would land again */ }
  }

  // The marks of records dropped a day ago or more (by the clock's word: set back, it keeps them).
  function forgetOldMarks() {
    const list = handedOver();
    let changed = false;
    for (const [id, at] of Object.entries(list)) {
      const age = Date.now() - Number(at);
      if (!(age >= MARK_KEPT_MS)) continue;
      try {
        if (localStorage.getItem(HANDOVER_PREFIX + id) === null) Module.ccall("quorrin_store_forget_hand_over", null, ["string"], [id]);
      } catch (e) {
        continue;
      }
      delete list[id];
      changed = true;
    }
    try {
      if (changed) localStorage.setItem(HANDED_OVER, JSON.stringify(list));
    } catch (e) { /* listed again next time */ }
  }

  const watched = new Set();
  function collectHandOvers() {
    if (status.storeLock !== "held" || !status.storeOpen || status.firstFrameMs === null) return;  // the program runs first
    const ids = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const key = localStorage.key(i);
        if (key && key.startsWith(HANDOVER_PREFIX)) ids.push(key.slice(HANDOVER_PREFIX.length));
      }
    } catch (e) {
      return;
    }
    forgetOldMarks();
    for (const id of ids) {
      if (id === TAB_ID || watched.has(id)) continue;
      watched.add(id);
      // Granted once that tab has gone: its record changes no more.
      navigator.locks.request(TAB_LOCK_PREFIX + id, () => takeOver(id)).catch((e) => console.warn("no hand-over: " + e));
    }
  }

  // Held (the tab lock of `id`) until the record is dropped, so no second writer takes it meanwhile.
  function takeOver(id) {
    let record = null;
    try {
      record = localStorage.getItem(HANDOVER_PREFIX + id);
    } catch (e) { /* none to take */ }
    if (record === null) return undefined;  // taken over and dropped already
    const landed = Module.ccall("quorrin_store_take_hand_over", "number", ["string", "string"], [id, record]);
    if (landed === 0) return later(STORE_RETRY_MS[2]).then(() => takeOver(id));
    return (landed > 0 ? copiedFromNow() : Promise.resolve()).then(() => {
      dropRecord(id);
      status.handOvers++;
    });
  }

  window.addEventListener("storage", (e) => {
    if (e.key === null || e.key.startsWith(HANDOVER_PREFIX)) collectHandOvers();
  });
  status.ready.then(collectHandOvers);

  window.Module = {
    canvas: $("canvas"),
    preRun: [() => takeStoreLock(openStore), bringInFirstFiles],
    instantiateWasm,
    print: (text) => console.log(text),
    printErr: (text) => { console.log(text); if (status.log.length < 200) status.log.push(text); },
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
    // The game shows: now the rest, while the child is on the menu, and the offline copy.
    fetchAhead();
    keepOffline();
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
    storeOwed: keepOwed,
    storeHeldElsewhere: () => status.storeLock === "elsewhere",
    frameDrawn,
    assetGroupArrived,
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
  // The browser may clear a site's storage when it runs short; asked at the first tap (browsers
  // answer only then), it keeps the progress and the offline copy unless the player clears them.
  let persistAsked = false;
  function askToPersist() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((kept) => { status.persisted = kept; }, () => { status.persisted = false; });
  }

  function onGesture() {
    armBack();
    askToPersist();
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  for (const type of ["pointerup", "touchend", "keyup", "click"]) window.addEventListener(type, onGesture, true);

  // ---- a hidden page is quiet --------------------------------------------------------------------
  // The program stops its clock and pauses its music on the same event (engine/web/WebHost.cpp);
  // here the sound output itself stops, so that the browser calls no sound code in a hidden tab.
  let soundBeforeHiding = false;
  document.addEventListener("visibilitychange", () => {
    const sdl = Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (!context) return;
    if (document.hidden) {
      soundBeforeHiding = context.state === "running";
      if (soundBeforeHiding) context.suspend();
    } else if (soundBeforeHiding) {
      context.resume();
    }
  });

  // One finger tap is one touch: no mouse events made up after it.
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    $("canvas").addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  $("canvas").addEventListener("contextmenu", (e) => e.preventDefault());

  // ---- full screen and landscape --------------------------------------------------------------
  const root = document.documentElement;
  const canFullscreen = !!(root.requestFullscreen || root.webkitRequestFullscreen);
  $("fullscreen").hidden = !canFullscreen;
  // The button says what it does: into full screen, or back out of it.
  const fullscreenChanged = () => {
    const active = !!(document.fullscreenElement || document.webkitFullscreenElement);
    root.classList.toggle("in-fullscreen", active);
    const label = active ? "Leave full screen" : "Full screen";
    $("fullscreen").setAttribute("aria-label", label);
    $("fullscreen").title = label;
  };
  document.addEventListener("fullscreenchange", fullscreenChanged);
  document.addEventListener("webkitfullscreenchange", fullscreenChanged);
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
  // Registered once the game shows, so that it takes nothing from the first screen's bandwidth; it
  // keeps what this page fetched from the browser's cache (sw.js), and is told of each file this
  // page fetches before the worker sees the page's requests.
  const offline = "serviceWorker" in navigator && !params.has("nosw") && location.protocol.startsWith("http");
  let workers = null;
  function tellOfflineCopy(urls) {
    if (!workers) return;
    workers.then((r) => {
      for (const w of [r.installing, r.waiting, r.active]) if (w) w.postMessage({ fetched: urls });
    });
  }
  function keepOffline() {
    if (!offline || workers) return;
    workers = navigator.serviceWorker.register("sw.js");
    workers.catch((e) => console.warn("no offline copy: " + e));
    tellOfflineCopy(fetched.slice());
    // What arrived while the worker was being installed, once more to the worker that now runs.
    navigator.serviceWorker.ready.then((r) => r.active && r.active.postMessage({ fetched: fetched.slice() }));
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
