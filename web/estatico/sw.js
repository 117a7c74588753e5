// El trabajador de servicio de El Zarpón: guarda el sitio entero la primera
// vez, y desde entonces lo sirve de ahí, con o sin red. La lista, la huella
// de cada fichero y la versión las pone la compilación.
//
// La página lo apunta cuando el juego ya está en marcha, así que casi todo lo
// que guarda acaba de llegar a la caché del navegador: cada fichero se pide
// preguntando al servidor si ha cambiado, y si no, contesta sin mandarlo
// otra vez. En la primera visita cada fichero baja una sola vez.
//
// Una versión nueva se guarda entera, con lo que diga el servidor (nunca lo
// que el navegador tenga guardado sin preguntar, aunque su cabecera diga que
// aún vale), comprobada fichero a fichero con su huella, antes de ponerse en
// marcha; si algo no cuadra (un fichero de otra compilación, a medio subir),
// se queda la que había. La página que ya estaba abierta sigue con lo suyo;
// la siguiente carga ya es toda de la versión nueva.
//
// La página se guarda con la dirección de la carpeta, que es la que se
// visita; index.html se sirve de ahí también.
//
// Cada copia del juego en el mismo servidor (una por carpeta) tiene su propio
// trabajador y su propia caché, con la carpeta en el nombre, y sólo toca las
// suyas.
'use strict';
const VERSION = '@VERSION@';
const FICHEROS = [
@FICHEROS@];

const AMBITO = self.registration.scope;
const PREFIJO = 'zarpon ' + AMBITO + ' ';
const CACHE = PREFIJO + VERSION;
const ENTRADA = AMBITO + 'index.html';

// Dónde se pide y se guarda cada fichero de la lista.
function direccion(fichero) {
  return fichero === 'index.html' ? AMBITO : fichero;
}

function hexadecimal(datos) {
  return Array.from(new Uint8Array(datos), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function guardarVersion() {
  const llegadas = await Promise.all(FICHEROS.map(async ([fichero, huella]) => {
    const respuesta = await fetch(new Request(direccion(fichero), { cache: 'no-cache', credentials: 'same-origin' }));
    if (!respuesta.ok) throw new Error(fichero + ': ' + respuesta.status);
    const datos = await respuesta.clone().arrayBuffer();
    if (hexadecimal(await crypto.subtle.digest('SHA-256', datos)) !== huella) throw new Error(fichero + ': otra versión');
    return [fichero, respuesta];
  }));
  // Todo ha llegado y cuadra: ahora se guarda. Si no, el error deja la
  // versión sin instalar y se queda la que había.
  const cache = await caches.open(CACHE);
  await Promise.all(llegadas.map(([fichero, respuesta]) => cache.put(direccion(fichero), respuesta)));
}

self.addEventListener('install', (evento) => {
  evento.waitUntil(guardarVersion().then(() => self.skipWaiting()));
});

// Las cachés de antes de que cada copia llevara su carpeta en el nombre se
// reconocen por tener esta misma página.
async function esViejaMia(nombre) {
  if (!/^zarpon-[0-9a-f]{16}$/.test(nombre)) return false;
  const cache = await caches.open(nombre);
  return (await cache.match(ENTRADA)) !== undefined;
}

self.addEventListener('activate', (evento) => {
  evento.waitUntil((async () => {
    for (const nombre of await caches.keys()) {
      if ((nombre.startsWith(PREFIJO) && nombre !== CACHE) || await esViejaMia(nombre)) await caches.delete(nombre);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (evento) => {
  const peticion = evento.request;
  if (peticion.method !== 'GET') return;
  const url = new URL(peticion.url);
  if (url.origin !== self.location.origin) return;
  let buscada = peticion;
  if (peticion.mode === 'navigate') {
    // Sólo la entrada de esta copia es la página del juego; cualquier otra
    // dirección va al servidor, que dirá lo que tenga que decir.
    const camino = url.origin + url.pathname;
    if (camino !== AMBITO && camino !== ENTRADA) return;
    buscada = AMBITO;
  }
  evento.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(buscada, { ignoreSearch: true }).then((guardada) => guardada || fetch(peticion))));
});
