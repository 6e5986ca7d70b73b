// The service worker that lets the game play offline. Installing caches the page and the code;
// when the page asks ("tinyday-cache"), every asset of every scene is cached too, in the
// background, and the page is told ("tinyday-cached"). From then on everything is answered from
// the cache first. scripts/web/site.mjs writes the build's version and the page's files in here;
// a new build is a new cache, and the old one goes when the new worker takes over.
"use strict";
const VERSION = "@VERSION@";
const SHELL = ["@SHELL@"];
const CACHE = `tinyday-${VERSION}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SHELL))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const key of await caches.keys()) if (key.startsWith("tinyday-") && key !== CACHE) await caches.delete(key);
      await self.clients.claim();
    })(),
  );
});

// Fetches what the cache lacks, a few at a time; a file that fails is tried again next visit.
async function cacheAssets() {
  const cache = await caches.open(CACHE);
  const packs = await (await cache.match("packs.json")).json();
  const files = [...new Set([...packs.shared, ...Object.values(packs.scenes).flat()])];
  const missing = [];
  for (const f of files) {
    const url = "assets/" + f.split("/").map(encodeURIComponent).join("/");
    if (!(await cache.match(url))) missing.push(url);
  }
  let failed = 0;
  async function worker() {
    for (let url; (url = missing.shift()); ) {
      try {
        const response = await fetch(url);
        if (response.ok) await cache.put(url, response);
        else ++failed;
      } catch {
        ++failed;
      }
    }
  }
  await Promise.all([worker(), worker(), worker(), worker()]);
  return failed === 0;
}

self.addEventListener("message", (event) => {
  if (event.data !== "tinyday-cache") return;
  event.waitUntil(
    cacheAssets().then((complete) => {
      if (complete && event.source) event.source.postMessage("tinyday-cached");
    }),
  );
});

// The game's own files only: anything else the game asks of the web (the list of our other
// apps, say) goes to the network as if there were no worker.
const scope = new URL("./", location).pathname;
const ours = new Set(SHELL.map((f) => new URL(f, location).pathname));
function isGameFile(url) {
  return url.origin === location.origin && (ours.has(url.pathname) || url.pathname.startsWith(scope + "assets/"));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || (request.mode !== "navigate" && !isGameFile(url))) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      // The page is one file whatever its address asks of the game (?scene=...).
      const hit = await cache.match(request, { ignoreSearch: request.mode === "navigate" });
      if (hit) return hit;
      const response = await fetch(request);
      if (response.ok && isGameFile(url)) cache.put(request, response.clone());
      return response;
    })(),
  );
});
