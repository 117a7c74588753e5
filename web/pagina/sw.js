// El trabajador de servicio de El Zarpón: guarda el sitio entero la primera
// vez, y desde entonces lo sirve de ahí, con o sin red. La lista y la versión
// las pone la compilación.
'use strict';
const CACHE = 'zarpon-@VERSION@';
const FICHEROS = [
@FICHEROS@];

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FICHEROS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches.keys()
      .then((nombres) => Promise.all(nombres.filter((n) => n.startsWith('zarpon-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (evento) => {
  const peticion = evento.request;
  if (peticion.method !== 'GET' || new URL(peticion.url).origin !== self.location.origin) return;
  // La página misma, se pida como se pida, es index.html.
  const buscada = peticion.mode === 'navigate' ? 'index.html' : peticion;
  evento.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(buscada, { ignoreSearch: true }).then((guardada) => guardada || fetch(peticion))));
});
