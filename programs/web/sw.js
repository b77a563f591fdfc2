// The offline copy: every file of this build, kept as the page fetches it, never fetched twice.
// Every file but the page itself carries its content's hash in its name, so a new build's worker
// takes whatever it shares with the last build from that build's copy and fetches only the rest.
"use strict";

const CACHE = "quorrin-@BUILD_ID@";
const FILES = @FILES@;
const PAGES = ["./", "index.html"];
// The asset packages and the program: the page fetches every one of them itself, ahead of need,
// and the worker keeps them from the browser's cache or on their way through it.
const PAGE_FETCHES = (path) => path.startsWith("assets/") || path.startsWith("quorrin.");

const here = (path) => new URL(path, self.registration.scope).href;
const kept = new Set(FILES.map(here));

// From an older build's copy, else from the browser's own cache without the network.
async function fromKept(cache, url, older) {
  for (const old of older) {
    const hit = await old.match(url);
    if (hit) { await cache.put(url, hit); return true; }
  }
  try {
    const cached = await fetch(new Request(url, { cache: "only-if-cached", mode: "same-origin" }));
    if (cached.ok) { await cache.put(url, cached); return true; }
  } catch (e) { /* not in the browser's cache */ }
  return false;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const older = [];
    for (const name of await caches.keys()) {
      if (name.startsWith("quorrin-") && name !== CACHE) older.push(await caches.open(name));
    }
    for (const path of FILES) {
      const url = here(path);
      if (PAGES.includes(path)) {
        // The page changes with every build: this build's, asked of the server (a revalidation
        // where the browser has it).
        const response = await fetch(new Request(url, { cache: "no-cache" }));
        if (response.ok) await cache.put(url, response);
      } else if (!(await fromKept(cache, url, older)) && !PAGE_FETCHES(path)) {
        // A file the page does not fetch (the large and maskable icons): once, now.
        const response = await fetch(new Request(url, { cache: "force-cache" }));
        if (response.ok) await cache.put(url, response);
      }
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("quorrin-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page says which files it has fetched before this worker saw its requests.
self.addEventListener("message", (event) => {
  const urls = (event.data && event.data.fetched) || [];
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const url of urls) {
      if (kept.has(url) && !(await cache.match(url))) await fromKept(cache, url, []);
    }
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address may carry a query ("?script&seed=1"): the file is the same.
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    const response = await fetch(request);
    const bare = url.origin + url.pathname;
    if (response.ok && kept.has(bare)) {
      const copy = response.clone();
      event.waitUntil(cache.put(bare, copy));
    }
    return response;
  })());
});
