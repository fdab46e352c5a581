// The page's offline copy. Each build names its files and a hash of their contents; installing
// caches them all under that hash, and only a complete copy ever serves. A new build's worker
// waits until every tab of the old one is gone, so a page never mixes two builds; once it takes
// over, the old build's copy is deleted whole.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const PREFIX = `larkvane ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)))));
});

// The copy first, the network for anything it does not hold; the query never picks a file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit ?? fetch(event.request)));
});
