// El Zarpón en el navegador: el motor de siempre detrás de index.html.
// main() engancha los eventos de la página, arranca el juego y vuelve; desde
// entonces todo pasa dentro de los eventos.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "pagina.h"

namespace {

using zarpon::web::Dialogo;
using zarpon::web::Pagina;

Pagina* pagina = nullptr;

int CodigoDeTecla(const EmscriptenKeyboardEvent& e) {
    const std::string_view tecla = e.key;
    const bool modificada = e.ctrlKey || e.shiftKey || e.altKey || e.metaKey;
    if (tecla == "Enter") return zarpon::web::kIntro;
    if (tecla == "Escape") return zarpon::web::kEscape;
    // Con Mayúsculas, Control o Alt la flecha no es del historial.
    if (!modificada && tecla == "ArrowUp") return zarpon::web::kArriba;
    if (!modificada && tecla == "ArrowDown") return zarpon::web::kAbajo;
    return 0;
}

EM_BOOL Text1_KeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    // 229: la tecla es de un método de entrada que está componiendo.
    if (e->keyCode == 229) return EM_FALSE;
    const int codigo = CodigoDeTecla(*e);
    return codigo != 0 && pagina->Tecla(codigo);
}

using Accion = void (Pagina::*)();

struct Boton {
    const char* selector;
    Accion accion;
};

constexpr Boton kBotones[] = {
    {"#Command1", &Pagina::Command1_Click}, {"#Command2", &Pagina::Command2_Click},
    {"#Command3", &Pagina::Command3_Click}, {"#Command4", &Pagina::Command4_Click},
    {"#Guardar", &Pagina::Guardar_Click},   {"#Cargar", &Pagina::Cargar_Click},
    {"#Acercade", &Pagina::Acercade_Click}, {"#Descargar", &Pagina::Descargar},
};

EM_BOOL Pulsar(int, const EmscriptenMouseEvent*, void* datos) {
    (pagina->*(static_cast<const Boton*>(datos)->accion))();
    return EM_TRUE;
}

struct Cierre {
    const char* selector;
    Dialogo dialogo;
};

// El botón de cada ventana y su control de cerrar.
constexpr Cierre kCierres[] = {
    {"#Form2Command1", Dialogo::Form2}, {"#Form2Cerrar", Dialogo::Form2},
    {"#Form3Command1", Dialogo::Form3}, {"#Form3Cerrar", Dialogo::Form3},
    {"#SalirOK", Dialogo::Salir},       {"#SalirCerrar", Dialogo::Salir},
};

EM_BOOL PulsarCierre(int, const EmscriptenMouseEvent*, void* datos) {
    pagina->Cerrar(static_cast<const Cierre*>(datos)->dialogo);
    return EM_TRUE;
}

// Lo que html5.h no trae: el cierre de un <dialog> (Escape es el cierre de
// las ventanas en un navegador), el foco dentro de ellos, y el fichero que se
// elige para abrir.
EM_JS(void, zarpon_js_escuchar, (), {
    ['Form2', 'Form3', 'Salir'].forEach(function(id, cual) {
        var dialogo = document.getElementById(id);
        dialogo.addEventListener('close', function() {
            _zarpon_dialogo_cerrado(cual);
        });
        // Como en una ventana modal, un clic fuera de sus botones no le
        // quita el foco al botón. Sus textos sí se pueden seleccionar para
        // copiarlos: al soltar el ratón el foco vuelve al botón.
        dialogo.addEventListener('mousedown', function(evento) {
            if (!evento.target.closest('button, p')) evento.preventDefault();
        });
        dialogo.addEventListener('mouseup', function(evento) {
            if (evento.target.closest('p')) dialogo.querySelector('.cliente button').focus();
        });
    });
    var fichero = document.getElementById('Fichero');
    document.getElementById('AbrirPartida').addEventListener('click', function() {
        fichero.click();
    });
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

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zarpon_dialogo_cerrado(int cual) {
    constexpr Dialogo kDialogos[] = {Dialogo::Form2, Dialogo::Form3, Dialogo::Salir};
    if (cual >= 0 && cual < 3) pagina->Cerrar(kDialogos[cual]);
}

EMSCRIPTEN_KEEPALIVE void zarpon_abrir(const std::uint8_t* datos, int bytes) {
    pagina->Abrir(std::string_view(reinterpret_cast<const char*>(datos), static_cast<std::size_t>(bytes)));
}

}  // extern "C"

int main() {
    static Pagina unica;
    pagina = &unica;

    emscripten_set_keydown_callback("#Text1", nullptr, EM_FALSE, Text1_KeyDown);
    for (const Boton& boton : kBotones)
        emscripten_set_click_callback(boton.selector, const_cast<Boton*>(&boton), EM_FALSE, Pulsar);
    for (const Cierre& cierre : kCierres)
        emscripten_set_click_callback(cierre.selector, const_cast<Cierre*>(&cierre), EM_FALSE, PulsarCierre);
    zarpon_js_escuchar();

    pagina->Arrancar();
    return 0;
}
