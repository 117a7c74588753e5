// El Zarpón en el navegador: el motor de siempre detrás de index.html.
// main() engancha los eventos de la página, arranca el juego y vuelve; desde
// entonces todo pasa dentro de los eventos.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dom.h"
#include "idioma/lenguas.h"
#include "pagina.h"
#include "sesion/botones.h"

namespace {

using zarpon::web::Pagina;

Pagina* pagina = nullptr;

// La hora con la que el juego sortea, del reloj del navegador: segundos desde la
// medianoche local, con sus milésimas. Es lo mismo que da el reloj del
// motor, sin traer al juego las zonas horarias de la biblioteca de C.
EM_JS(double, zarpon_js_segundos_desde_medianoche, (), {
    var ahora = new Date();
    return ahora.getHours() * 3600 + ahora.getMinutes() * 60 + ahora.getSeconds() + ahora.getMilliseconds() / 1000;
});

double SegundosDesdeMedianoche() { return zarpon_js_segundos_desde_medianoche(); }

// Un botón de Form1: su elemento pulsa la fila `cual` de la tabla de botones.
EM_JS(void, zarpon_js_escuchar_boton, (const char* id, int cual), {
    document.getElementById(UTF8ToString(id)).addEventListener('click', function() { _zarpon_pulsar(cual); });
});

// Los demás eventos de la página, enganchados en un solo sitio: cada uno
// llama a una función de C++ con lo que hace falta saber de él. Los botones
// de la barra de debajo van por su número en zarpon_barra.
EM_JS(void, zarpon_js_escuchar, (), {
    ['Deshacer', 'NuevaPartida', 'Descargar', 'DescargarTranscripcion', 'SeguirAqui'].forEach(function(id, cual) {
        document.getElementById(id).addEventListener('click', function() { _zarpon_barra(cual); });
    });

    var nombres = {Enter: 1, Escape: 2, ArrowUp: 3, ArrowDown: 4};
    document.getElementById('Text1').addEventListener('keydown', function(evento) {
        // 229: la tecla es de un método de entrada que está componiendo.
        if (evento.isComposing || evento.keyCode === 229) return;
        var nombre = nombres[evento.key] || 0;
        var letra = 0;
        if (!nombre && evento.key.length === 1) {
            var minuscula = evento.key.toLowerCase();
            if (minuscula >= 'a' && minuscula <= 'z') {
                nombre = 5;
                letra = minuscula.charCodeAt(0);
            }
        }
        if (!nombre) return;
        var modificadores = (evento.ctrlKey ? 1 : 0) | (evento.shiftKey ? 2 : 0) | (evento.altKey ? 4 : 0) |
                            (evento.metaKey ? 8 : 0);
        if (_zarpon_tecla(nombre, letra, modificadores)) evento.preventDefault();
    });

    ['Form2', 'Form3', 'Salir'].forEach(function(id) {
        var dialogo = document.getElementById(id);
        // El botón de cada ventana y su control de cerrar acaban en el acto;
        // Escape la cierra, y al cerrarse también se acaba (dos veces no
        // hace nada).
        dialogo.querySelectorAll('button').forEach(function(boton) {
            boton.addEventListener('click', function() {
                _zarpon_dialogo_cerrado();
                if (dialogo.open) dialogo.close();
            });
        });
        dialogo.addEventListener('close', function() { _zarpon_dialogo_cerrado(); });
    });
    // La partida nueva: Sí la empieza en el acto; No, el control de cerrar y
    // Escape sólo cierran la pregunta.
    var nueva = document.getElementById('Nueva');
    document.getElementById('NuevaSi').addEventListener('click', function() {
        nueva.close();
        _zarpon_nueva_partida();
    });
    document.getElementById('NuevaNo').addEventListener('click', function() { nueva.close(); });
    document.getElementById('NuevaCerrar').addEventListener('click', function() { nueva.close(); });
    // Como en una ventana modal, un clic fuera de sus botones no le quita el
    // foco al botón. Sus textos sí se pueden seleccionar para copiarlos: al
    // soltar el ratón el foco vuelve al botón.
    document.querySelectorAll('dialog').forEach(function(dialogo) {
        dialogo.addEventListener('mousedown', function(evento) {
            if (!evento.target.closest('button, p')) evento.preventDefault();
        });
        dialogo.addEventListener('mouseup', function(evento) {
            if (evento.target.closest('p')) dialogo.querySelector('.cliente button').focus();
        });
    });

    // Cada enlace de #Idiomas pone su lengua sin dejar la página:
    // arranque.js trae su catálogo (si no lo tiene ya) y el juego se lo
    // queda. Si no llega, el juego lo dice y sigue en la suya.
    document.getElementById('Idiomas').addEventListener('click', function(evento) {
        var enlace = evento.target.closest('a[hreflang]');
        if (!enlace) return;
        evento.preventDefault();
        var lengua = enlace.hreflang;
        var idioma = function(datos) {
            var largo = lengthBytesUTF8(lengua) + 1;
            var codigo = _malloc(largo);
            stringToUTF8(lengua, codigo, largo);
            var bytes = new Uint8Array(datos || new ArrayBuffer(0));
            var memoria = _malloc(bytes.length + 1);
            HEAPU8.set(bytes, memoria);
            _zarpon_idioma(codigo, memoria, datos ? bytes.length : -1);
            _free(memoria);
            _free(codigo);
        };
        Module.traerCatalogo(lengua).then(idioma, function() { idioma(null); });
    });

    var fichero = document.getElementById('Fichero');
    document.getElementById('AbrirPartida').addEventListener('click', function() { fichero.click(); });
    fichero.addEventListener('change', function() {
        var elegido = fichero.files[0];
        fichero.value = "";
        if (!elegido) return;
        // Más de 64 KiB ya no es una partida; con un byte de más basta para
        // que la lectura lo vea.
        elegido.slice(0, 64 * 1024 + 1).arrayBuffer().then(function(datos) {
            var bytes = new Uint8Array(datos);
            var memoria = _malloc(bytes.length + 1);
            HEAPU8.set(bytes, memoria);
            _zarpon_abrir(memoria, bytes.length);
            _free(memoria);
        });
    });
});

using zarpon::sesion::kBotones;

}  // namespace

extern "C" {

// Una fila de la tabla de botones, por su número.
EMSCRIPTEN_KEEPALIVE void zarpon_pulsar(int cual) {
    if (cual >= 0 && static_cast<std::size_t>(cual) < kBotones.size())
        pagina->Pulsar(kBotones[static_cast<std::size_t>(cual)].boton);
}

// En el orden de la lista de zarpon_js_escuchar.
EMSCRIPTEN_KEEPALIVE void zarpon_barra(int cual) {
    switch (cual) {
        case 0: pagina->Deshacer(); break;
        case 1: pagina->PreguntarNuevaPartida(); break;
        case 2: pagina->Descargar(); break;
        case 3: pagina->DescargarTranscripcion(); break;
        case 4: pagina->SeguirAqui(); break;
        default: break;
    }
}

EMSCRIPTEN_KEEPALIVE int zarpon_tecla(int nombre, int letra, int modificadores) {
    using zarpon::sesion::Tecla;
    constexpr Tecla::Nombre kNombres[] = {Tecla::Nombre::Otra,   Tecla::Nombre::Intro, Tecla::Nombre::Escape,
                                          Tecla::Nombre::Arriba, Tecla::Nombre::Abajo, Tecla::Nombre::Letra};
    if (nombre < 0 || nombre > 5) return 0;
    Tecla tecla;
    tecla.nombre = kNombres[nombre];
    tecla.letra = static_cast<char>(letra);
    tecla.control = (modificadores & 1) != 0;
    tecla.mayusculas = (modificadores & 2) != 0;
    tecla.alt = (modificadores & 4) != 0;
    tecla.meta = (modificadores & 8) != 0;
    return pagina->Tecla(tecla) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zarpon_dialogo_cerrado() { pagina->Cerrar(); }

EMSCRIPTEN_KEEPALIVE void zarpon_nueva_partida() { pagina->NuevaPartida(); }

// La respuesta del navegador al pedir el registro (dom::PedirRegistro): 0
// sin cerrojos, 1 es de esta pestaña, 2 es de otra, 3 otra se lo ha llevado.
// La primera arranca el juego.
EMSCRIPTEN_KEEPALIVE void zarpon_registro(int que) {
    static bool arrancada = false;
    if (!arrancada) {
        arrancada = true;
        pagina->Arrancar(que != 2);
        return;
    }
    if (que == 1)
        pagina->RegistroTomado();
    else if (que == 3)
        pagina->RegistroPerdido();
}

// Un enlace de lengua: su código, con los bytes de su catálogo (bytes < 0:
// no hay).
EMSCRIPTEN_KEEPALIVE void zarpon_idioma(const char* lengua, const std::uint8_t* datos, int bytes) {
    std::optional<std::string> mo;
    if (bytes >= 0) mo.emplace(reinterpret_cast<const char*>(datos), static_cast<std::size_t>(bytes));
    pagina->CambiarIdioma(lengua, mo);
}

EMSCRIPTEN_KEEPALIVE void zarpon_abrir(const std::uint8_t* datos, int bytes) {
    pagina->Abrir(std::string_view(reinterpret_cast<const char*>(datos), static_cast<std::size_t>(bytes)));
}

}  // extern "C"

int main() {
    // La página, con las lenguas de su tabla: las ediciones de cada una viven
    // en ella, lo que dura la pestaña.
    static Pagina unica(SegundosDesdeMedianoche, zarpon::idioma::LenguasDelPrograma());
    pagina = &unica;
    // La lengua que eligió arranque.js, con el catálogo que trajo.
    pagina->ElegirIdioma(zarpon::web::dom::LenguaPedida(), zarpon::web::dom::CatalogoTraido());
    for (std::size_t cual = 0; cual < kBotones.size(); ++cual)
        zarpon_js_escuchar_boton(kBotones[cual].control, static_cast<int>(cual));
    zarpon_js_escuchar();
    // El juego arranca cuando el navegador dice de quién es el registro.
    zarpon::web::dom::PedirRegistro(zarpon::web::NombreDelRegistro(), false);
    return 0;
}
