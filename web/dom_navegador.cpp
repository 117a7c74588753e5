// Las llamadas del DOM en el navegador. Cada una pasa los textos con su
// largo, sin depender de que acaben en NUL.
#include <emscripten.h>

#include <cstdlib>

#include "dom.h"

namespace {

// Un texto de JavaScript en memoria del C++: se devuelve su largo en *bytes
// y quien lo recibe lo libera.
EM_JS(char*, zarpon_js_orden, (int* bytes), {
    var texto = document.getElementById('Text1').value;
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    if (!memoria) return 0;
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(void, zarpon_js_poner_orden, (const char* texto, int bytes), {
    document.getElementById('Text1').value = UTF8ToString(texto, bytes);
});

// Leer o poner scrollTop obliga a maquetar la página en el acto, en mitad
// del turno (lo tecleado en la caja ya la ha cambiado). Si la lista está
// arriba se sabe por sus eventos de desplazamiento, y casi siempre lo está:
// sólo se vuelve arriba cuando no.
EM_JS(void, zarpon_js_borrar_lista, (), {
    var lista = document.getElementById('List1');
    var vigia = Module.vigiaLista;
    if (!vigia) {
        vigia = Module.vigiaLista = {arriba: lista.scrollTop === 0};
        lista.addEventListener('scroll', function() { vigia.arriba = lista.scrollTop === 0; }, {passive: true});
    }
    lista.replaceChildren();
    if (!vigia.arriba) {
        lista.scrollTop = 0;
        vigia.arriba = true;
    }
});

EM_JS(void, zarpon_js_anadir_linea, (const char* texto, int bytes), {
    var linea = document.createElement('li');
    linea.textContent = UTF8ToString(texto, bytes);
    document.getElementById('List1').appendChild(linea);
});

// Sólo se toca el dibujo que cambia: lo demás no obliga a rehacer el estilo.
EM_JS(void, zarpon_js_mostrar_imagen, (int visible), {
    for (var i = 1; i <= 3; i++) {
        var dibujo = document.getElementById('Image' + i);
        if (dibujo.hidden !== (i != visible)) dibujo.hidden = i != visible;
    }
});

// La región viva lee lo que aparece: cada anuncio es un párrafo nuevo.
EM_JS(void, zarpon_js_anunciar, (const char* texto, int bytes), {
    var parrafo = document.createElement('p');
    parrafo.textContent = UTF8ToString(texto, bytes);
    document.getElementById('Anuncio').replaceChildren(parrafo);
});

// Un texto o un atributo que ya está como se pide no se toca: al arrancar en
// castellano, los de index.html ya lo están, y reescribirlos obligaría a
// rehacer el estilo y la maqueta de cada elemento antes de pintar la sala 1.
EM_JS(void, zarpon_js_texto, (const char* id, const char* texto, int bytes), {
    var elemento = document.getElementById(UTF8ToString(id));
    var nuevo = UTF8ToString(texto, bytes);
    if (elemento.textContent !== nuevo) elemento.textContent = nuevo;
});

EM_JS(void, zarpon_js_alternativo, (const char* id, const char* texto, int bytes), {
    var dibujo = document.getElementById(UTF8ToString(id));
    var nuevo = UTF8ToString(texto, bytes);
    if (dibujo.alt !== nuevo) dibujo.alt = nuevo;
});

EM_JS(void, zarpon_js_atributo, (const char* id, const char* atributo, const char* texto, int bytes), {
    var elemento = document.getElementById(UTF8ToString(id));
    var nombre = UTF8ToString(atributo);
    var nuevo = UTF8ToString(texto, bytes);
    if (elemento.getAttribute(nombre) !== nuevo) elemento.setAttribute(nombre, nuevo);
});

// Las otras lenguas llegan en una línea cada una: su código, un tabulador y
// su nombre.
EM_JS(void, zarpon_js_lengua, (const char* codigo, const char* otras, int bytes, int elegida), {
    var lengua = UTF8ToString(codigo);
    var raiz = document.documentElement;
    raiz.lang = lengua;
    raiz.classList.remove('traduciendo');
    Module.ponerDibujos(lengua);
    var manifiesto = document.querySelector('link[rel=manifest]');
    manifiesto.setAttribute('href', lengua === Module.lenguaOriginal ? 'manifest.webmanifest' : 'manifest.' + lengua + '.webmanifest');
    // Una dirección con ?idioma= sigue pidiendo la lengua de ahora al
    // recargarla; sin él, la elegida se recuerda en el almacén.
    var direccion = new URL(location.href);
    var pedida = direccion.searchParams.has('idioma');
    if (elegida && pedida && direccion.searchParams.get('idioma') !== lengua) {
        direccion.searchParams.set('idioma', lengua);
        history.replaceState(history.state, "", direccion.href);
    }
    document.querySelector('#Otra a').setAttribute('href', pedida ? './?idioma=' + lengua : './');
    // Un enlace por lengua, en #Idiomas, separados por « · »; el primero es
    // #Idioma, los demás #Idioma-<código>. Los que ya están se reutilizan.
    var caja = document.getElementById('Idiomas');
    var enlaces = caja.getElementsByTagName('a');
    var filas = UTF8ToString(otras, bytes).split('\n');
    filas.forEach(function(fila, i) {
        var campos = fila.split('\t');
        var enlace = enlaces[i];
        if (!enlace) {
            caja.append(' · ');
            enlace = caja.appendChild(document.createElement('a'));
        }
        enlace.id = i === 0 ? 'Idioma' : 'Idioma-' + campos[0];
        enlace.textContent = campos[1];
        enlace.lang = enlace.hreflang = campos[0];
        enlace.setAttribute('href', '?idioma=' + campos[0]);
    });
    while (enlaces.length > filas.length) {
        var sobra = enlaces[enlaces.length - 1];
        if (sobra.previousSibling && sobra.previousSibling.nodeType === 3) sobra.previousSibling.remove();
        sobra.remove();
    }
});

EM_JS(char*, zarpon_js_lengua_pedida, (int* bytes), {
    var lengua = Module.idioma || Module.lenguaOriginal;
    var largo = lengthBytesUTF8(lengua);
    var memoria = _malloc(largo + 1);
    stringToUTF8(lengua, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

// Los bytes del catálogo que trajo arranque.js; nulo si no trajo ninguno.
EM_JS(char*, zarpon_js_catalogo_traido, (int* bytes), {
    if (!Module.catalogo) return 0;
    var datos = new Uint8Array(Module.catalogo);
    Module.catalogo = null;
    var memoria = _malloc(datos.length + 1);
    HEAPU8.set(datos, memoria);
    HEAP32[bytes >> 2] = datos.length;
    return memoria;
});

EM_JS(void, zarpon_js_enfocar, (const char* id), {
    document.getElementById(UTF8ToString(id)).focus();
});

EM_JS(void, zarpon_js_mostrar, (const char* id, int visible), {
    document.getElementById(UTF8ToString(id)).hidden = !visible;
});

// El cerrojo del registro (Web Locks): lo pide arranque.js, que lo pidió ya
// al cargar la página. Se tiene mientras la página esté abierta, hasta que
// otra pestaña se lo lleve. Lo que pasa se cuenta con zarpon_registro: 0 sin
// cerrojos (como con una sola pestaña), 1 es de esta pestaña, 2 es de otra,
// 3 otra se lo ha llevado. Si ya se sabe, se cuenta antes de volver.
EM_JS(void, zarpon_js_pedir_registro, (const char* nombre, int bytes, int quitandoselo), {
    Module.pedirRegistro(UTF8ToString(nombre, bytes), !!quitandoselo, function(que) { _zarpon_registro(que); });
});

EM_JS(void, zarpon_js_form1_usable, (), {
    var form1 = document.getElementById('Form1');
    form1.inert = false;
    form1.removeAttribute('aria-busy');
    // Lo que se hizo con la sala 1 pintada antes de que llegara el juego.
    if (Module.usable) Module.usable();
});

EM_JS(void, zarpon_js_abrir_dialogo, (const char* id, const char* boton), {
    document.getElementById(UTF8ToString(id)).showModal();
    document.getElementById(UTF8ToString(boton)).focus();
});

EM_JS(void, zarpon_js_cerrar_dialogo, (const char* id), {
    var dialogo = document.getElementById(UTF8ToString(id));
    if (dialogo.open) dialogo.close();
});

// El juego ha acabado: fuera las ventanas, los controles de Form1
// desactivados uno a uno (la lista se sigue leyendo y seleccionando) y la
// línea de volver a jugar a la vista.
EM_JS(void, zarpon_js_acabar, (), {
    for (var id of ['Form2', 'Form3', 'Salir', 'Nueva']) {
        var dialogo = document.getElementById(id);
        if (dialogo.open) dialogo.close();
    }
    document.querySelectorAll('#Form1 button, #Form1 input').forEach(function(control) { control.disabled = true; });
    for (var id of ['AbrirPartida', 'Deshacer', 'NuevaPartida']) document.getElementById(id).disabled = true;
    var otra = document.getElementById('Otra');
    otra.hidden = false;
    otra.querySelector('a').focus();
});

EM_JS(void, zarpon_js_descargar, (const char* nombre, const char* texto, int bytes, const char* tipo), {
    var datos = new Blob([UTF8ToString(texto, bytes)], {type: UTF8ToString(tipo)});
    var enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(datos);
    enlace.download = UTF8ToString(nombre);
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(function() { URL.revokeObjectURL(enlace.href); }, 1000);
});

// La transcripción, debajo del juego, se escribe justo después de pintar el
// turno: lo primero que ve quien juega es la respuesta en la lista, y la
// transcripción, que crece con cada orden, no se maqueta en ese fotograma
// sino en el siguiente. Sus líneas esperan en orden en Module.transcripcion;
// vaciarla vacía también las que esperan. Con la página sin verse no hay
// fotogramas: se escriben en la tarea siguiente. Cada línea lleva la lengua
// en que se dijo, y se queda con ella aunque la página cambie de lengua.
// La transcripción sigue a su última línea, salvo que el jugador la haya
// subido para leer lo de antes: entonces se queda donde la dejó.
EM_JS(void, zarpon_js_vaciar_transcripcion, (), {
    if (Module.transcripcion) Module.transcripcion.length = 0;
    document.getElementById('TextoTranscripcion').replaceChildren();
});

EM_JS(void, zarpon_js_anadir_transcripcion, (const char* texto, int bytes, const char* lengua), {
    var pendientes = Module.transcripcion = Module.transcripcion || [];
    if (pendientes.push({texto: UTF8ToString(texto, bytes), lengua: UTF8ToString(lengua)}) > 1) return;
    function escribir() {
        var lista = document.getElementById('TextoTranscripcion');
        var alFondo = lista.scrollHeight - lista.scrollTop - lista.clientHeight < 4;
        pendientes.splice(0).forEach(function(linea) {
            var li = lista.appendChild(document.createElement('li'));
            li.textContent = linea.texto;
            li.lang = linea.lengua;
        });
        if (alFondo) lista.scrollTop = lista.scrollHeight;
    }
    if (document.visibilityState === 'hidden') setTimeout(escribir, 0);
    else requestAnimationFrame(function() { setTimeout(escribir, 0); });
});

// El almacenamiento del navegador puede negarse a todo: sin espacio, con los
// datos de los sitios bloqueados, o sin localStorage siquiera. Entonces
// guardar da 0 y leer da nulo.
//
// Lo que se guarda tras pintar espera en `pendientes` a que la página haya
// pintado el turno y esté desocupada, y entonces se escribe. Lo escrito en un evento anterior
// que aún espere se escribe antes de guardar nada del evento nuevo, y todo lo
// que espere se escribe al irse de la página o al dejar de verse: una pestaña
// que se mata pierde como mucho lo del evento que estaba en marcha. Si el
// navegador no lo deja guardar, se queda esperando y lo dice el siguiente
// guardado de esa clave, que se hace en el acto.
//
// Lo del registro de la sesión pasa además por su valla (Module.valla, de
// arranque.js): justo antes de escribirlo se mira, con una sola lectura, si
// la ficha apuntada en el almacén sigue siendo la de esta pestaña. Si otra se
// lo ha llevado, lo que esperaba del registro se tira, no se escribe nada
// más de él, y el juego se entera como cuando se lo cuenta el cerrojo
// (zarpon_registro con un 3): sigue en memoria y lo dice.
EM_JS(void, zarpon_js_preparar_almacen, (), {
    var almacen = Module.almacenDiferido = {pendientes: new Map(), fallidas: new Set(), deEsteEvento: false,
                                            citado: false, hay: true};
    // Sin almacenamiento ninguno (los datos de los sitios bloqueados), se
    // sabe ya: no se deja nada esperando.
    try {
        almacen.hay = !!window.localStorage;
    } catch (e) {
        almacen.hay = false;
    }
    var valla = Module.valla;
    almacen.delRegistro = function(clave) { return !!valla && clave.startsWith(valla.cercadas); };
    // Si el registro es ya de otra pestaña. Sin ficha (sin cerrojos, o sin el
    // registro) no hay valla; sin ficha apuntada, tampoco.
    almacen.ajeno = function() {
        if (!valla || !valla.ficha) return false;
        if (valla.fuera) return true;
        var apuntada = null;
        try {
            apuntada = localStorage.getItem(valla.clave);
        } catch (e) {
        }
        if (apuntada === null || apuntada === valla.ficha) return false;
        valla.fuera = true;
        almacen.pendientes.forEach(function(texto, clave) {
            if (almacen.delRegistro(clave)) almacen.pendientes.delete(clave);
        });
        almacen.fallidas.forEach(function(clave) {
            if (almacen.delRegistro(clave)) almacen.fallidas.delete(clave);
        });
        // Después del evento en marcha, no en mitad.
        queueMicrotask(function() {
            if (valla.fuera) _zarpon_registro(3);
        });
        return true;
    };
    almacen.escribir = function() {
        almacen.citado = false;
        var ajeno = null;
        almacen.pendientes.forEach(function(texto, clave) {
            if (almacen.delRegistro(clave)) {
                if (ajeno === null) ajeno = almacen.ajeno();
                if (ajeno) return;
            }
            try {
                localStorage.setItem(clave, texto);
                almacen.pendientes.delete(clave);
                almacen.fallidas.delete(clave);
            } catch (e) {
                almacen.fallidas.add(clave);
            }
        });
    };
    almacen.guardarTrasPintar = function(nombre, valor) {
        if (!almacen.deEsteEvento) {
            // Lo que quede de un evento anterior, ya.
            almacen.escribir();
            almacen.deEsteEvento = true;
            queueMicrotask(function() { almacen.deEsteEvento = false; });
        }
        // Fuera de la valla, lo del registro ya no se escribe.
        if (almacen.delRegistro(nombre) && valla.fuera) return 1;
        if (almacen.fallidas.has(nombre)) {
            if (almacen.delRegistro(nombre) && almacen.ajeno()) return 1;
            try {
                localStorage.setItem(nombre, valor);
            } catch (e) {
                almacen.pendientes.set(nombre, valor);
                return 0;
            }
            almacen.fallidas.delete(nombre);
            almacen.pendientes.delete(nombre);
            return 1;
        }
        almacen.pendientes.set(nombre, valor);
        if (!almacen.citado) {
            almacen.citado = true;
            // Cuando el navegador esté desocupado, después de pintar el turno
            // (sin eso, tras el fotograma que lo pinta); con la página sin verse
            // no hay fotogramas, y se escribe en la tarea siguiente.
            if (document.visibilityState === 'hidden') setTimeout(almacen.escribir, 0);
            else if (typeof requestIdleCallback === 'function') requestIdleCallback(almacen.escribir, {timeout: 500});
            else requestAnimationFrame(function() { setTimeout(almacen.escribir, 0); });
        }
        return 1;
    };
    addEventListener('pagehide', almacen.escribir);
    document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') almacen.escribir();
    });
});

EM_JS(int, zarpon_js_guardar, (const char* clave, int bytesClave, const char* texto, int bytes), {
    var nombre = UTF8ToString(clave, bytesClave);
    if (Module.almacenDiferido.delRegistro(nombre) && Module.almacenDiferido.ajeno()) return 1;
    try {
        localStorage.setItem(nombre, UTF8ToString(texto, bytes));
        Module.almacenDiferido.pendientes.delete(nombre);
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, zarpon_js_guardar_tras_pintar, (const char* clave, int bytesClave, const char* texto, int bytes), {
    var almacen = Module.almacenDiferido;
    if (!almacen.hay) return 0;
    return almacen.guardarTrasPintar(UTF8ToString(clave, bytesClave), UTF8ToString(texto, bytes));
});

// Lo de antes sale de lo que espera o del almacén, y no cruza al C++.
EM_JS(int, zarpon_js_anadir_tras_pintar, (const char* clave, int bytesClave, const char* texto, int bytes), {
    var almacen = Module.almacenDiferido;
    if (!almacen.hay) return 0;
    var nombre = UTF8ToString(clave, bytesClave);
    var antes = almacen.pendientes.get(nombre);
    if (antes === undefined) {
        try {
            antes = localStorage.getItem(nombre);
        } catch (e) {
            return 0;
        }
        if (antes === null) return 0;
    }
    return almacen.guardarTrasPintar(nombre, antes + UTF8ToString(texto, bytes));
});

EM_JS(char*, zarpon_js_leer, (const char* clave, int bytesClave, int* bytes), {
    var nombre = UTF8ToString(clave, bytesClave);
    var texto = Module.almacenDiferido.pendientes.get(nombre);
    if (texto === undefined) {
        try {
            texto = localStorage.getItem(nombre);
        } catch (e) {
            return 0;
        }
    }
    if (texto === null) return 0;
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(void, zarpon_js_borrar, (const char* clave, int bytesClave), {
    var nombre = UTF8ToString(clave, bytesClave);
    Module.almacenDiferido.pendientes.delete(nombre);
    Module.almacenDiferido.fallidas.delete(nombre);
    if (Module.almacenDiferido.delRegistro(nombre) && Module.almacenDiferido.ajeno()) return;
    try {
        localStorage.removeItem(nombre);
    } catch (e) {
    }
});

// Las claves del almacén, separadas por saltos de línea.
EM_JS(char*, zarpon_js_claves, (int* bytes), {
    var claves = [];
    try {
        for (var i = 0; i < localStorage.length; i++) claves.push(localStorage.key(i));
    } catch (e) {
        return 0;
    }
    var texto = claves.join('\n');
    var largo = lengthBytesUTF8(texto);
    var memoria = _malloc(largo + 1);
    stringToUTF8(texto, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

EM_JS(char*, zarpon_js_carpeta, (int* bytes), {
    var camino = location.pathname;
    var carpeta = camino.substring(0, camino.lastIndexOf('/') + 1);
    var largo = lengthBytesUTF8(carpeta);
    var memoria = _malloc(largo + 1);
    stringToUTF8(carpeta, memoria, largo + 1);
    HEAP32[bytes >> 2] = largo;
    return memoria;
});

int Largo(std::string_view texto) { return static_cast<int>(texto.size()); }

void PrepararAlmacen() {
    static const bool preparado = (zarpon_js_preparar_almacen(), true);
    (void)preparado;
}

// Se queda con el texto que dio JavaScript y lo libera.
std::string Tomar(char* texto, int bytes) {
    std::string copia(texto, static_cast<std::size_t>(bytes));
    std::free(texto);
    return copia;
}

}  // namespace

namespace zarpon::web::dom {

std::string Orden() {
    int bytes = 0;
    char* texto = zarpon_js_orden(&bytes);
    if (texto == nullptr) return {};
    return Tomar(texto, bytes);
}

void PonerOrden(std::string_view texto) { zarpon_js_poner_orden(texto.data(), Largo(texto)); }
void BorrarLista() { zarpon_js_borrar_lista(); }
void AnadirLinea(std::string_view linea) { zarpon_js_anadir_linea(linea.data(), Largo(linea)); }
void MostrarImagen(int numero) { zarpon_js_mostrar_imagen(numero); }
void Anunciar(std::string_view texto) { zarpon_js_anunciar(texto.data(), Largo(texto)); }
void PonerTexto(const char* id, std::string_view texto) { zarpon_js_texto(id, texto.data(), Largo(texto)); }
void PonerAlternativo(const char* id, std::string_view texto) {
    zarpon_js_alternativo(id, texto.data(), Largo(texto));
}
void PonerAtributo(const char* id, const char* atributo, std::string_view texto) {
    zarpon_js_atributo(id, atributo, texto.data(), Largo(texto));
}
void PonerLengua(std::string_view codigo, const std::vector<Enlace>& otras, bool elegida) {
    std::string lista;
    for (const Enlace& otra : otras) {
        if (!lista.empty()) lista += '\n';
        lista.append(otra.codigo).append("\t").append(otra.nombre);
    }
    zarpon_js_lengua(std::string(codigo).c_str(), lista.data(), Largo(lista), elegida ? 1 : 0);
}
std::string LenguaPedida() {
    int bytes = 0;
    char* texto = zarpon_js_lengua_pedida(&bytes);
    return Tomar(texto, bytes);
}
std::optional<std::string> CatalogoTraido() {
    int bytes = 0;
    char* datos = zarpon_js_catalogo_traido(&bytes);
    if (datos == nullptr) return std::nullopt;
    return Tomar(datos, bytes);
}
void Enfocar(const char* id) { zarpon_js_enfocar(id); }
void Mostrar(const char* id, bool visible) { zarpon_js_mostrar(id, visible ? 1 : 0); }
void Form1Usable() { zarpon_js_form1_usable(); }
void AbrirDialogo(const char* id, const char* boton) { zarpon_js_abrir_dialogo(id, boton); }
void CerrarDialogo(const char* id) { zarpon_js_cerrar_dialogo(id); }
void Acabar() { zarpon_js_acabar(); }
void Descargar(const char* nombre, std::string_view texto, const char* tipo) {
    zarpon_js_descargar(nombre, texto.data(), Largo(texto), tipo);
}
void VaciarTranscripcion() { zarpon_js_vaciar_transcripcion(); }
void AnadirTranscripcion(std::string_view linea, std::string_view lengua) {
    zarpon_js_anadir_transcripcion(linea.data(), Largo(linea), std::string(lengua).c_str());
}

std::string Carpeta() {
    int bytes = 0;
    char* texto = zarpon_js_carpeta(&bytes);
    return Tomar(texto, bytes);
}

std::optional<std::string> LeerClave(std::string_view clave) {
    PrepararAlmacen();
    int bytes = 0;
    char* texto = zarpon_js_leer(clave.data(), Largo(clave), &bytes);
    if (texto == nullptr) return std::nullopt;
    return Tomar(texto, bytes);
}

bool GuardarClave(std::string_view clave, std::string_view texto) {
    PrepararAlmacen();
    return zarpon_js_guardar(clave.data(), Largo(clave), texto.data(), Largo(texto)) != 0;
}

bool GuardarClaveTrasPintar(std::string_view clave, std::string_view texto) {
    PrepararAlmacen();
    return zarpon_js_guardar_tras_pintar(clave.data(), Largo(clave), texto.data(), Largo(texto)) != 0;
}

bool AnadirAClaveTrasPintar(std::string_view clave, std::string_view texto) {
    PrepararAlmacen();
    return zarpon_js_anadir_tras_pintar(clave.data(), Largo(clave), texto.data(), Largo(texto)) != 0;
}

void BorrarClave(std::string_view clave) {
    PrepararAlmacen();
    zarpon_js_borrar(clave.data(), Largo(clave));
}

void PedirRegistro(std::string_view nombre, bool quitandoselo) {
    zarpon_js_pedir_registro(nombre.data(), Largo(nombre), quitandoselo ? 1 : 0);
}

std::vector<std::string> Claves(std::string_view prefijo) {
    std::vector<std::string> claves;
    int bytes = 0;
    char* texto = zarpon_js_claves(&bytes);
    if (texto == nullptr) return claves;
    const std::string todas = Tomar(texto, bytes);
    std::size_t desde = 0;
    while (desde <= todas.size()) {
        std::size_t hasta = todas.find('\n', desde);
        if (hasta == std::string::npos) hasta = todas.size();
        const std::string_view clave = std::string_view(todas).substr(desde, hasta - desde);
        if (!clave.empty() && clave.starts_with(prefijo)) claves.emplace_back(clave);
        desde = hasta + 1;
    }
    return claves;
}

}  // namespace zarpon::web::dom
