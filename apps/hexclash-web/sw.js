// The page's service worker: keeps every file of this version of the game, so the game starts
// and plays with no connection once it has been opened. scripts/web-dist fills in the list and
// the version. The program, its assets and the icons carry their content's hash in their names,
// so they are answered from the kept copy for ever; the page itself is asked of the network first
// (a new version is seen at once) and answered from the kept copy when the network fails.
"use strict";
const KEPT = /*HEXCLASH_KEPT*/[];
const CACHE = "hexclash-HEXCLASH_VERSION";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(KEPT)).then(() => self.skipWaiting()));
});

// Older versions' files are dropped once this one is in charge.
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("hexclash-") && name !== CACHE)
                                       .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then((response) => {
      const copy = response.clone();
      if (response.ok) caches.open(CACHE).then((cache) => cache.put("./", copy));
      return response;
    }).catch(() => caches.match("./", { cacheName: CACHE })));
    return;
  }
  event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true })
    .then((kept) => kept || fetch(request)));
});
