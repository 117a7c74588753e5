// El trabajador de servicio de la página estática, para medir el arranque sin
// red en bench/medir-web.py: guarda cada cosa que pasa por él la primera vez
// y después la da de lo guardado, sin preguntar a la red. Es lo menos que
// puede hacer un trabajador de servicio para que una página arranque sin red.
self.addEventListener('install', function () { self.skipWaiting(); });
self.addEventListener('activate', function (evento) { evento.waitUntil(self.clients.claim()); });
self.addEventListener('fetch', function (evento) {
  if (evento.request.method !== 'GET') return;
  evento.respondWith(caches.open('suelo').then(function (cache) {
    return cache.match(evento.request, {ignoreVary: true}).then(function (guardada) {
      return guardada || fetch(evento.request).then(function (respuesta) {
        if (respuesta.ok) cache.put(evento.request, respuesta.clone());
        return respuesta;
      });
    });
  }));
});
