// Keeps a copy of the build, so the game starts without the network after one visit. Each build
// has a cache of its own (build-info.js names it); a new build replaces the old copy once it is
// cached whole.
'use strict';
importScripts('build-info.js');

const build = self.BELLYBASH_BUILD;
const cacheName = 'bellybash-' + build.version;
const shell = ['./', 'index.html', 'page.js', 'build-info.js', 'manifest.webmanifest', 'icon.svg',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    // Past the browser's HTTP cache, which may still hold the files of the build before.
    .then((cache) => cache.addAll(shell.concat(Object.keys(build.files)).map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('bellybash-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's arguments are in its address; every address of the page is the one cached page.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
