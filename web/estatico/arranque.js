// Lo único que hace la página por su cuenta, además de lo que pinta
// index.html antes que nada: traer el catálogo de su lengua, pedir el
// cerrojo del registro de la sesión, traer el juego (zarpon.js y
// zarpon.wasm) y arrancarlo en cuanto estén él y la página, jugar lo que se
// hizo con la sala 1 pintada antes de que llegara, decir en claro por qué
// no arranca si no puede, pararlo todo si el juego se rompe a medias, y
// apuntarse para poder jugar sin red. Todo lo demás lo hace el juego,
// también poner la página en su lengua.
// index.html lo carga con defer: no para el primer pintado de la página.
'use strict';

var Module = (function () {
  // Si en este tiempo no ha arrancado, se avisa; si arranca después, el
  // aviso se va.
  var ESPERA_MS = 30000;
  // Los avisos, por su clave, en castellano: los pone aquí la compilación,
  // de la tabla de textos de la página (textos_de_la_pagina.h).
  var MENSAJES = {};

  // La lengua y lo que ya se ha pintado los decide index.html, antes que
  // nada (primeraPantalla); si su guion no ha corrido, el castellano, con
  // Form1 esperando al juego.
  var carpeta = location.pathname.replace(/[^\/]*$/, '');
  // Las lenguas de la página, cada una con el sufijo de sus dibujos con
  // letra: las escribe aquí la construcción, de la tabla de las lenguas. La
  // primera es el castellano, el original.
  var lenguas = ZARPON_LENGUAS;
  var original = Object.keys(lenguas)[0];
  var primera = window.primeraPantalla || {lengua: original, pintada: false, enEspera: null, tecleado: '', dejada: ''};

  // El catálogo de otra lengua (en.mo, comprimido) se trae sólo si se juega
  // en ella: el juego lo lee antes de arrancar, o al cambiar de lengua. Si no
  // llega, se puede volver a pedir.
  var catalogos = {};
  function traerCatalogo(lengua) {
    if (lengua === original) return Promise.resolve(null);
    if (!catalogos[lengua]) {
      catalogos[lengua] = fetch(lengua + '.mo.gzip').then(function (respuesta) {
        if (!respuesta.ok) throw new Error(respuesta.status);
        return new Response(respuesta.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      });
      catalogos[lengua].catch(function () { delete catalogos[lengua]; });
    }
    return catalogos[lengua];
  }

  var idioma = primera.lengua;
  // Se pide con el juego (traerJuego): con la pantalla ya pintada, después
  // de pintarla, para no quitarle red ni tiempo.
  var catalogo = null;

  // El cartel del título y la ayuda llevan letra: cada lengua tiene los
  // suyos, con su sufijo (img/titulo.webp, img/titulo-en.webp; sin sufijo,
  // los castellanos). Se ponen ya, con la página
  // leída, para que no baje el de otra lengua; al cambiar de lengua los pone
  // el juego. Al trabajador de servicio se le dice en qué lengua se juega,
  // y guarda sus dibujos para jugar sin red.
  function ponerDibujos(lengua) {
    var sufijo = lenguas[lengua] || '';
    [['Image2', 'titulo'], ['Image3', 'ayuda']].forEach(function (dibujo) {
      var img = document.getElementById(dibujo[0]);
      var nombre = 'img/' + dibujo[1] + sufijo;
      if (img.getAttribute('src') === nombre + '.webp') return;
      img.srcset = nombre + '@2x.webp 2x';
      img.src = nombre + '.webp';
    });
    avisarAlTrabajador(lengua);
  }
  var apuntado = false;
  function avisarAlTrabajador(lengua) {
    if (!apuntado) return;
    navigator.serviceWorker.ready.then(function (registro) {
      registro.active.postMessage({ lengua: lengua });
    }).catch(function () {});
  }
  ponerDibujos(idioma);

  // El cerrojo del registro de la sesión (Web Locks), que es de una sola
  // pestaña: se pide ya, mientras llega el juego, y no cuando el juego
  // arranca, así que al arrancar la respuesta suele estar aquí y la sala 1 se
  // pinta sin esperar otra vuelta al navegador. Cada copia del juego tiene
  // el suyo, con la carpeta delante, como sus claves. Lo que pasa se cuenta
  // con un número: 0 sin cerrojos (como con una sola pestaña), 1 es de esta
  // pestaña, 2 es de otra, 3 otra se lo ha llevado. Hasta que el juego lo
  // escucha (pedirRegistro), se guarda.
  var registro = {
    clave: (carpeta === '/' ? '' : carpeta) + 'zarpon.sesion',
    respuestas: [],
    oyente: null,
    soltar: null
  };
  // La valla del registro. Web Locks le cuenta a la pestaña que pierde el
  // cerrojo que lo ha perdido, pero más tarde, en otra vuelta, y entre tanto
  // aún escribiría lo de un evento encima de lo de la pestaña que se lo ha
  // llevado. Por eso la que tiene el cerrojo apunta su ficha en el almacén
  // («registro.pestana», con la carpeta delante) en cuanto lo tiene, y antes
  // de escribir nada del registro (sus claves «zarpon.») se mira si la ficha
  // apuntada sigue siendo la suya (dom_navegador.cpp): si es la de otra, no
  // escribe nada más, y es como si se hubiera enterado de que lo perdió
  // (fuera). Sin cerrojos no hay ficha, y cada pestaña escribe como si fuera
  // la única.
  var valla = {
    clave: (carpeta === '/' ? '' : carpeta) + 'registro.pestana',
    cercadas: (carpeta === '/' ? '' : carpeta) + 'zarpon.',
    ficha: null,
    fuera: false
  };
  function pedirRegistro(clave, quitandoselo, contar) {
    var cerrojos = navigator.locks;
    // Sin cerrojos (una página sin https fuera de este ordenador, o un
    // navegador viejo), cada pestaña escribe como si fuera la única.
    if (!cerrojos) {
      contar(0);
      return;
    }
    var tenido = false;
    function tener(cerrojo) {
      if (!cerrojo) return 'ocupado';
      tenido = true;
      valla.ficha = valla.ficha || Math.random().toString(36).slice(2) + Date.now().toString(36);
      valla.fuera = false;
      try {
        localStorage.setItem(valla.clave, valla.ficha);
      } catch (e) {
      }
      contar(1);
      return new Promise(function (soltar) { registro.soltar = soltar; });
    }
    function fallo() { contar(tenido ? 3 : 0); }
    if (quitandoselo) {
      cerrojos.request(clave, {steal: true}, tener).catch(fallo);
      return;
    }
    cerrojos.request(clave, {ifAvailable: true}, tener).then(function (respuesta) {
      if (respuesta !== 'ocupado') return;
      // Al recargar, la página de antes puede tardar un poco en soltarlo:
      // se espera medio segundo antes de darlo por de otra pestaña.
      var parar = new AbortController();
      var reloj = setTimeout(function () { parar.abort(); }, 500);
      cerrojos.request(clave, {signal: parar.signal}, function (cerrojo) {
        clearTimeout(reloj);
        return tener(cerrojo);
      }).catch(function () { contar(tenido ? 3 : 2); });
    }, fallo);
  }

  var jugando = false;   // main ha vuelto: el juego atiende
  var parado = false;    // no ha arrancado o se ha roto: la página ya no atiende
  var reloj = null;

  function cuandoHayaPagina(hacer) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', hacer);
    else hacer();
  }

  // Los avisos en otra lengua (en.json) se traen la primera vez que hay que
  // decir uno; si no llegan, en castellano.
  var avisos = null;
  function decir(clave) {
    avisos = avisos || (idioma === original ? Promise.resolve({}) : fetch(idioma + '.json').then(function (respuesta) {
      return respuesta.ok ? respuesta.json() : {};
    }).catch(function () { return {}; }));
    avisos.then(function (traducidos) {
      cuandoHayaPagina(function () {
        document.getElementById('FalloTexto').textContent = traducidos[MENSAJES[clave]] || MENSAJES[clave];
        var fallo = document.getElementById('Fallo');
        fallo.hidden = false;
        if (parado) document.getElementById('Reintentar').focus();
      });
    });
  }

  // Un fallo sin arreglo: se dice, y la página deja de atender. Lo que hay a
  // la vista se queda, y se puede seguir leyendo.
  function parar(clave) {
    if (parado) return;
    parado = true;
    clearTimeout(reloj);
    // El registro se queda para otra pestaña en la que sí se juegue.
    if (registro.soltar) registro.soltar();
    cuandoHayaPagina(function () {
      // Lo que hay a la vista se queda, en castellano si el juego no llegó.
      document.documentElement.classList.remove('traduciendo');
      var form1 = document.getElementById('Form1');
      form1.removeAttribute('aria-busy');
      if (!jugando) form1.inert = true;
      document.querySelectorAll('button, input').forEach(function (control) {
        if (control.id !== 'Reintentar') control.disabled = true;
      });
      document.querySelectorAll('dialog').forEach(function (dialogo) {
        if (dialogo.open) dialogo.close();
      });
    });
    decir(clave);
  }

  // Un fichero que no llega: 404 o 410 es que no está; otro código, que el
  // servidor no lo da.
  function porCodigo(respuesta, falta) {
    return respuesta.status === 404 || respuesta.status === 410 ? falta : 'servidor';
  }

  // Parado el juego, ningún evento de la página llega a él: se cortan
  // antes de que lleguen a su elemento. Volver a intentarlo y volver a
  // jugar siguen funcionando, y también moverse con el tabulador y
  // seleccionar lo que se ve.
  ['click', 'keydown', 'keypress', 'close', 'cancel', 'change', 'input'].forEach(function (tipo) {
    window.addEventListener(tipo, function (evento) {
      if (!parado) return;
      var destino = evento.target;
      if (destino && destino.closest && destino.closest('#Reintentar, #Otra a')) return;
      evento.stopImmediatePropagation();
      if (tipo === 'click') evento.preventDefault();
    }, true);
  });

  // Quien se pone a escribir con el foco en un botón de Form1 (en OBJETOS,
  // que lo tiene al abrir) escribe la orden: la tecla va a la caja, y el
  // foco con ella. Intro y Espacio siguen pulsando el botón, y las teclas
  // con Control, Alt o Meta siguen siendo del navegador. Vale también con
  // la sala 1 pintada antes de que llegue el juego.
  document.getElementById('Form1').addEventListener('keydown', function (evento) {
    var boton = evento.target;
    if (boton.tagName !== 'BUTTON' || evento.isComposing || evento.keyCode === 229) return;
    if (evento.key.length !== 1 || evento.key === ' ' || evento.ctrlKey || evento.altKey || evento.metaKey) return;
    var caja = document.getElementById('Text1');
    if (caja.disabled) return;
    evento.preventDefault();
    caja.focus();
    caja.setRangeText(evento.key, caja.value.length, caja.value.length, 'end');
    caja.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: evento.key }));
  });

  // zarpon.js que no llega: se pregunta al servidor si es que no está, o si
  // lo que ha fallado es la conexión.
  window.addEventListener('error', function (evento) {
    var destino = evento.target;
    if (destino && destino.tagName === 'SCRIPT' && /(^|\/)zarpon\.js$/.test(new URL(destino.src).pathname)) {
      fetch(destino.src, { method: 'HEAD', cache: 'no-store' }).then(function (respuesta) {
        parar(respuesta.ok ? 'red' : porCodigo(respuesta, 'faltaJs'));
      }, function () {
        parar('red');
      });
    } else if (typeof WebAssembly === 'object' && evento.error instanceof WebAssembly.RuntimeError) {
      // Un error dentro del motor que no ha pasado por abort.
      parar(jugando ? 'parado' : 'error');
    }
  }, true);

  if (location.protocol === 'file:') {
    parar('fichero');
  } else if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    parar('wasm');
  } else {
    reloj = setTimeout(function () {
      if (!jugando && !parado) decir('lento');
    }, ESPERA_MS);
  }

  function arrancar() {
    if (parado) return;
    Module.callMain([]);
    if (parado) return;
    jugando = true;
    clearTimeout(reloj);
    document.getElementById('Fallo').hidden = true;
    ['Deshacer', 'NuevaPartida', 'Descargar', 'AbrirPartida', 'DescargarTranscripcion'].forEach(function (id) {
      document.getElementById(id).disabled = false;
    });
    apuntarse();
  }

  // Para jugar sin red: con el juego ya en marcha y la página entera
  // cargada, para no quitarle red ni tiempo al arranque, y cuando casi todo
  // lo que hay que guardar ya está en la caché del navegador. Cada copia del
  // juego se apunta con la carpeta en la que está; el trabajador de servicio
  // se busca siempre en el servidor, sin caché.
  function apuntarse() {
    if (!('serviceWorker' in navigator)) return;
    function apuntar() {
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(function () {});
      apuntado = true;
      avisarAlTrabajador(document.documentElement.lang);
    }
    if (document.readyState === 'complete') apuntar();
    else window.addEventListener('load', apuntar);
  }

  // zarpon.wasm lo trae la página, para saber por qué no llega si no llega.
  // Se compila según va llegando, mientras llega y corre zarpon.js; si el
  // servidor no lo da como application/wasm, entero cuando ha llegado.
  function compilarWasm() {
    return fetch('zarpon.wasm', { credentials: 'same-origin' }).then(function (respuesta) {
      if (!respuesta.ok) throw { clave: porCodigo(respuesta, 'faltaWasm') };
      if (typeof WebAssembly.compileStreaming === 'function' &&
          /^application\/wasm\b/i.test(respuesta.headers.get('Content-Type') || '')) {
        // Aquí un TypeError es la conexión que se corta a media descarga.
        return WebAssembly.compileStreaming(respuesta).catch(function (e) {
          throw { clave: e instanceof WebAssembly.CompileError ? 'wasm' : 'red' };
        });
      }
      return respuesta.arrayBuffer().catch(function () {
        throw { clave: 'red' };
      }).then(function (binario) {
        return WebAssembly.compile(binario).catch(function (e) {
          throw { clave: e instanceof WebAssembly.CompileError ? 'wasm' : 'error' };
        });
      });
    }, function (e) {
      throw e && e.clave ? e : { clave: 'red' };
    });
  }
  // Un CompileError es que el navegador no deja compilar (una política de
  // seguridad sin 'wasm-unsafe-eval', por ejemplo). La compilación empieza
  // a la vez que baja zarpon.js; su resultado lo recoge cargarWasm cuando
  // zarpon.js lo pide.
  var modulo = null;
  function traerJuego() {
    if (parado) return;
    catalogo = traerCatalogo(idioma).catch(function () { return null; });
    modulo = compilarWasm();
    modulo.catch(function () {});
    var guion = document.createElement('script');
    guion.src = 'zarpon.js';
    document.head.appendChild(guion);
  }
  // Con la sala 1 ya a la vista, el juego se trae cuando la página se ha
  // pintado de verdad (el primer pintado con contenido, que llega después
  // de cargarse la página), para no quitarle red ni tiempo. Si el
  // navegador no lo cuenta, o la pestaña está detrás y no se pinta, en el
  // acto; sin la sala 1, también. Pedirlo antes, mientras la página se
  // pinta (compilándolo ya y arrancando tras el primer pintado, o sólo
  // bajándolo y compilando después), se ha medido con bench/medir-web.py
  // --otro, frente a esto en la misma pasada: el juego atendía, como mucho,
  // unos milisegundos antes, y la sala 1 tardaba más en pintarse.
  function trasPintar(hacer) {
    var hecho = false;
    function una() {
      if (!hecho) setTimeout(hacer, 0);
      hecho = true;
    }
    var tipos = window.PerformanceObserver && PerformanceObserver.supportedEntryTypes;
    if (!tipos || tipos.indexOf('paint') < 0 || document.visibilityState === 'hidden') {
      una();
      return;
    }
    new PerformanceObserver(function (lista, vigia) {
      if (!lista.getEntriesByName('first-contentful-paint').length) return;
      vigia.disconnect();
      una();
    }).observe({ type: 'paint', buffered: true });
    document.addEventListener('visibilitychange', una);
  }
  if (!parado) {
    pedirRegistro(registro.clave, false, function (que) {
      if (registro.oyente) registro.oyente(que);
      else registro.respuestas.push(que);
    });
    if (primera.pintada) trasPintar(traerJuego);
    else traerJuego();
  }

  // Lo que el jugador hizo con la sala 1 pintada antes de que llegara el
  // juego, en orden, como si lo hiciera ahora: cada botón se pulsa, y cada
  // tecla va a la caja con lo que tenía la caja entonces. El juego, al
  // arrancar, vacía la caja y pone el foco en OBJETOS: lo que haya tecleado
  // después se le vuelve a poner, y el foco vuelve adonde lo tenía.
  function jugarLoEnEspera(espera, enfocado) {
    var caja = document.getElementById('Text1');
    if (enfocado && enfocado !== document.body && document.getElementById('Form1').contains(enfocado)) {
      enfocado.focus();
    }
    espera.forEach(function (hecho) {
      if (parado) return;
      if (hecho.boton) {
        document.getElementById(hecho.boton).click();
        return;
      }
      caja.value = hecho.orden;
      caja.dispatchEvent(new KeyboardEvent('keydown', Object.assign({ bubbles: true, cancelable: true }, hecho.tecla)));
    });
    if (primera.tecleado !== primera.dejada) caja.value = primera.tecleado;
  }

  // Ya compilado, se instancia en el acto, sin esperar otra vuelta: el juego
  // arranca en la misma tarea en la que acaba de llegar.
  function cargarWasm(importaciones, recibir) {
    if (parado) return {};
    modulo.then(function (compilado) {
      var instancia;
      try {
        instancia = new WebAssembly.Instance(compilado, importaciones);
      } catch (e) {
        throw { clave: e instanceof WebAssembly.CompileError ? 'wasm' : 'error' };
      }
      recibir(instancia, compilado);
    }).catch(function (e) {
      parar(e && e.clave ? e.clave : 'error');
    });
    return {};
  }

  return {
    noInitialRun: true,
    instantiateWasm: cargarWasm,
    traerCatalogo: traerCatalogo,
    ponerDibujos: ponerDibujos,
    valla: valla,
    // La primera de la tabla, el castellano: la que no lleva catálogo ni
    // manifiesto propio.
    lenguaOriginal: original,
    // El juego pide el registro de la sesión y escucha lo que pasa con él
    // (contar): el que se pidió al cargar la página, con lo que ya se sepa
    // contado en el acto, u otro (al quitárselo a otra pestaña, o si la
    // clave es otra).
    pedirRegistro: function (clave, quitandoselo, contar) {
      if (!quitandoselo && clave === registro.clave && !registro.oyente && !parado) {
        registro.oyente = contar;
        registro.respuestas.splice(0).forEach(contar);
        return;
      }
      pedirRegistro(clave, quitandoselo, contar);
    },
    // Form1 es ya del juego (dom::Form1Usable). Lo que esperaba se juega
    // cuando el juego acabe de arrancar, no en mitad, y sólo si el juego ha
    // pintado lo mismo que index.html: si no (el registro es de otra
    // pestaña, que juega aparte, o el juego sigue en castellano sin el
    // catálogo de la lengua pintada), se hizo ante otra pantalla y no se
    // juega; lo tecleado sin mandar se queda en la caja.
    usable: function () {
      var espera = primera.enEspera;
      primera.enEspera = null;
      if (!espera) return;
      if (primera.vistaDe() !== primera.vista) espera = [];
      var enfocado = document.activeElement;
      queueMicrotask(function () { jugarLoEnEspera(espera, enfocado); });
    },
    onRuntimeInitialized: function () {
      // El juego arranca en su lengua, o en castellano si no llega su catálogo.
      catalogo.then(function (bytes) {
        Module.idioma = idioma;
        Module.catalogo = bytes;
        cuandoHayaPagina(arrancar);
      });
    },
    onAbort: function () {
      parar(jugando ? 'parado' : 'error');
    }
  };
})();

document.addEventListener('DOMContentLoaded', function () {
  // La caja de órdenes admite mucho más de lo que ocupa cualquier orden de
  // verdad, pero no lo que se le eche: lo que se pega de más se corta.
  document.getElementById('Text1').maxLength = 32767;
  document.getElementById('Reintentar').addEventListener('click', function () {
    location.reload();
  });
});
