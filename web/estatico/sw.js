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
// Los dibujos con letra (el cartel del título y la ayuda) son de cada
// lengua, y de ésos sólo se guardan los de las lenguas en las que se ha
// jugado: quien juega en castellano no baja los del inglés. La página dice
// al trabajador en qué lengua juega, al arrancar y al cambiar de lengua; una
// versión nueva guarda los de las lenguas que guardaba la de antes. Sin red,
// un dibujo de una lengua que no se guardó se sirve en otra que sí.
//
// Cada copia del juego en el mismo servidor (una por carpeta) tiene su propio
// trabajador y su propia caché, con la carpeta en el nombre, y sólo toca las
// suyas.
'use strict';
const VERSION = '@VERSION@';
// [fichero, huella] o, los dibujos de una lengua, [fichero, huella, lengua].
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

// Trae del servidor los ficheros de la lista dada, cada uno comprobado con
// su huella; si uno no llega o no cuadra, falla entero.
function traer(lista) {
  return Promise.all(lista.map(async ([fichero, huella]) => {
    const respuesta = await fetch(new Request(direccion(fichero), { cache: 'no-cache', credentials: 'same-origin' }));
    if (!respuesta.ok) throw new Error(fichero + ': ' + respuesta.status);
    const datos = await respuesta.clone().arrayBuffer();
    if (hexadecimal(await crypto.subtle.digest('SHA-256', datos)) !== huella) throw new Error(fichero + ': otra versión');
    return [fichero, respuesta];
  }));
}

function guardar(cache, llegadas) {
  return Promise.all(llegadas.map(([fichero, respuesta]) => cache.put(direccion(fichero), respuesta)));
}

// Las lenguas de las que alguna versión de esta copia guardó dibujos. Sólo
// se mira, sin abrir ninguna caché, que abrirla la crearía.
async function lenguasGuardadas() {
  const guardadas = new Set();
  for (const nombre of await caches.keys()) {
    if (!nombre.startsWith(PREFIJO)) continue;
    for (const [fichero, , lengua] of FICHEROS) {
      if (lengua && !guardadas.has(lengua) && await caches.match(direccion(fichero), { cacheName: nombre })) {
        guardadas.add(lengua);
      }
    }
  }
  return guardadas;
}

async function guardarVersion() {
  const lenguas = await lenguasGuardadas();
  const llegadas = await traer(FICHEROS.filter(([, , lengua]) => !lengua || lenguas.has(lengua)));
  // Todo ha llegado y cuadra: ahora se guarda. Si no, el error deja la
  // versión sin instalar y se queda la que había.
  await guardar(await caches.open(CACHE), llegadas);
}

self.addEventListener('install', (evento) => {
  evento.waitUntil(guardarVersion().then(() => self.skipWaiting()));
});

// Los dibujos de la lengua en la que se juega, si aún no están. Sólo los
// guarda la versión en marcha y con su caché ya hecha, y nunca si viene otra
// detrás: la que se instala borra la caché de ésta al ponerse en marcha, y
// si ésta la abriera después volvería a crearla, y se quedaría para siempre.
// La caché se coge antes de ir a la red; si la versión nueva la borra
// mientras tanto, lo que se guarde en ella ya no está en ninguna parte.
async function guardarLengua(lengua) {
  const suyos = FICHEROS.filter(([, , l]) => l === lengua);
  const r = self.registration;
  if (!suyos.length || r.installing || r.waiting || r.active !== self.serviceWorker) return;
  if (!(await caches.has(CACHE))) return;
  const cache = await caches.open(CACHE);
  const faltan = [];
  for (const fichero of suyos) {
    if (!(await cache.match(direccion(fichero[0])))) faltan.push(fichero);
  }
  if (faltan.length) await guardar(cache, await traer(faltan));
}

self.addEventListener('message', (evento) => {
  const lengua = evento.data && evento.data.lengua;
  if (typeof lengua === 'string') evento.waitUntil(guardarLengua(lengua).catch(() => {}));
});

// Sin red, el mismo dibujo en otra lengua que sí esté guardada: titulo.webp
// por titulo-en.webp, y al revés.
function delMismoDibujo(fichero) {
  return fichero.replace(/-[a-z]{2}(?=(@2x)?\.webp$)/, '');
}
async function enOtraLengua(url) {
  const fichero = url.href.slice(AMBITO.length);
  if (!FICHEROS.some(([f, , lengua]) => lengua && f === fichero)) return undefined;
  for (const [otro, , lengua] of FICHEROS) {
    if (lengua && otro !== fichero && delMismoDibujo(otro) === delMismoDibujo(fichero)) {
      const guardado = await caches.match(direccion(otro), { cacheName: CACHE });
      if (guardado) return guardado;
    }
  }
  return undefined;
}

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
  evento.respondWith((async () => {
    const guardada = await caches.match(buscada, { cacheName: CACHE, ignoreSearch: true });
    if (guardada) return guardada;
    try {
      return await fetch(peticion);
    } catch (e) {
      const otra = await enOtraLengua(url);
      if (otra) return otra;
      throw e;
    }
  })());
});
