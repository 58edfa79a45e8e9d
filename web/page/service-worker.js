// Keeps the page, its module and the help pages, so that after one visit the
// calculator opens with no network. A kept file is answered at once and
// fetched afresh behind it for the next visit.

const CacheName = 'dalvino-2';
const PageFiles = [
  './', 'index.html', 'style.css', 'manifest.webmanifest',
  'main.js', 'core.js', 'marks.js', 'beep.js', 'message.js', 'menus.js', 'oneline.js', 'toolwindow.js', 'helppages.js',
  'storage.js', 'logfile.js', 'windows1253.js', 'history.js', 'historywindow.js',
  'agetablewindow.js', 'agetabletext.js', 'agechart.js',
  'basiswindow.js', 'basistables.js', 'logappend.js',
  'dalvino.js', 'dalvino.wasm',
  'help/odigies.html', 'help/ranta.html', 'help/genika.html', 'help/ergaleia.html',
  'icons/dalvino.svg', 'icons/dalvino.png',
];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CacheName).then(cache => cache.addAll(PageFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CacheName)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    const kept = await cache.match(request, { ignoreSearch: true });
    const fresh = fetch(request).then(response => {
      if (response.ok)
        cache.put(request, response.clone());
      return response;
    });
    if (kept) {
      event.waitUntil(fresh.catch(() => undefined));
      return kept;
    }
    return fresh;
  })());
});
