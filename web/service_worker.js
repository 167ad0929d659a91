// The site's service worker: keeps every file of one build of the game in a cache of its
// own, so that the game opens and plays with no network once it has been visited. A new
// build is a new worker (web/make_site.cjs fills in the build and its files): the browser
// installs it beside the old one on the next visit, and it takes over when the page asks
// (before the player has begun) or when no page of the old build is left; then the old
// build's cache is deleted. Requests for anything else (the game's services) go to the
// network as they would without a worker.
const kBuild = '@BUILD@';
const kFiles = @FILES@;
const kCache = `inkwall-${kBuild}`;
const kPage = 'index.html';

// A file as fetched, kept as its plain content and its type: the server may have sent it
// compressed, and the browser has undone that already.
async function keep(cache, name) {
  // Past the browser's HTTP cache: an older build's file kept there would be mixed with
  // this one's.
  const response = await fetch(new Request(name, { cache: 'reload' }));
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const headers = { 'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream' };
  await cache.put(name, new Response(await response.blob(), { headers }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(kFiles.map((name) => keep(cache, name)))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('inkwall-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page of an older build, before the player has touched it, asks the new build to take
// over at once.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') event.waitUntil(self.skipWaiting());
});

// The name of a kept file that a request asks for, or null: a page of the site, with
// whatever address parameters, is the game's page.
function keptName(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && (name === '' || name === kPage)) return kPage;
  return kFiles.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = keptName(event.request);
  if (!name) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((kept) => kept || fetch(event.request)));
});
