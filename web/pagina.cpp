#include "pagina.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "juego/el_zarpon.h"
#include "mundo/comun.h"
#include "mundo/mundo.h"

namespace {

// Lo que se hace en la página. Sólo tocan el DOM: qué hacer y qué escribir
// lo decide el C++.

// La orden, del largo que sea y con los caracteres que traiga (un nulo
// también): se devuelve su largo en bytes. Nulo si no cabe en la memoria.
EM_JS(char*, zarpon_js_orden, (int* largo), {
    var texto = document.getElementById('Text1').value;
    var bytes = lengthBytesUTF8(texto);
    var memoria = _malloc(bytes + 1);
    if (!memoria) return 0;
    stringToUTF8(texto, memoria, bytes + 1);
    HEAP32[largo >> 2] = bytes;
    return memoria;
});

EM_JS(void, zarpon_js_poner_orden, (const char* texto, int bytes), {
    document.getElementById('Text1').value = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_borrar_lista, (), {
    var lista = document.getElementById('List1');
    lista.replaceChildren();
    lista.scrollTop = 0;
});

EM_JS(void, zarpon_js_anadir_linea, (const char* texto, int bytes), {
    var linea = document.createElement('li');
    linea.textContent = UTF8ToString(texto, bytes);
    document.getElementById('List1').appendChild(linea);
});

EM_JS(void, zarpon_js_mostrar_imagen, (int visible), {
    for (var i = 1; i <= 3; i++) document.getElementById('Image' + i).hidden = i != visible;
});

// La región viva lee lo que aparece: cada anuncio es un párrafo nuevo.
EM_JS(void, zarpon_js_anunciar, (const char* texto, int bytes), {
    var parrafo = document.createElement('p');
    parrafo.textContent = UTF8ToString(texto, bytes);
    document.getElementById('Anuncio').replaceChildren(parrafo);
});

EM_JS(void, zarpon_js_texto, (const char* id, const char* texto, int bytes), {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_alternativo, (const char* id, const char* texto, int bytes), {
    document.getElementById(UTF8ToString(id)).alt = UTF8ToString(texto, bytes);
});

EM_JS(void, zarpon_js_enfocar, (const char* id), {
    document.getElementById(UTF8ToString(id)).focus();
});

EM_JS(void, zarpon_js_form1_usable, (), {
    var form1 = document.getElementById('Form1');
    form1.inert = false;
    form1.removeAttribute('aria-busy');
});

EM_JS(void, zarpon_js_abrir_dialogo, (const char* id, const char* boton), {
    document.getElementById(UTF8ToString(id)).showModal();
    document.getElementById(UTF8ToString(boton)).focus();
});

// El juego ha acabado: fuera las ventanas, Form1 tal como estaba pero con
// sus controles desactivados uno a uno (la lista se sigue leyendo, también
// con un lector de pantalla, y se puede seleccionar), y la línea de volver
// a jugar a la vista.
EM_JS(void, zarpon_js_acabar, (), {
    for (var id of ['Form2', 'Form3', 'Salir']) {
        var dialogo = document.getElementById(id);
        if (dialogo.open) dialogo.close();
    }
    document.querySelectorAll('#Form1 button, #Form1 input').forEach(function(control) {
        control.disabled = true;
    });
    document.getElementById('AbrirPartida').disabled = true;
    var otra = document.getElementById('Otra');
    otra.hidden = false;
    otra.querySelector('a').focus();
});

EM_JS(void, zarpon_js_descargar, (const char* nombre, const char* texto, int bytes), {
    var datos = new Blob([UTF8ToString(texto, bytes)], {type: 'application/octet-stream'});
    var enlace = document.createElement('a');
    enlace.href = URL.createObjectURL(datos);
    enlace.download = UTF8ToString(nombre);
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(function() { URL.revokeObjectURL(enlace.href); }, 1000);
});

constexpr const char* kIdImagen[] = {"Image1", "Image2", "Image3"};

int NumeroDeImagen(zarpon::Imagen imagen) {
    switch (imagen) {
        case zarpon::Imagen::Retrato: return 1;
        case zarpon::Imagen::Titulo: return 2;
        case zarpon::Imagen::Ayuda: return 3;
    }
    return 2;
}

void PonerTexto(const char* id, std::string_view texto) {
    zarpon_js_texto(id, texto.data(), static_cast<int>(texto.size()));
}

// Lo que se dice fuera de Form1, junto a los enlaces de la partida.
constexpr std::string_view kSinPartida = "No hay ninguna partida guardada en este navegador.";

}  // namespace

namespace zarpon::web {

std::string TextoDeLaAyuda() {
    const mundo::TextoAyuda& ayuda = mundo::Ayuda();
    // Los párrafos del dibujo van partidos en renglones: se leen de corrido.
    std::string texto;
    for (const auto linea : ayuda.introduccion) {
        if (!texto.empty()) texto += ' ';
        texto += linea;
    }
    texto += '\n';
    texto += ayuda.encabezado;
    // Los puntos empiezan con un guion, que no hace falta oír.
    for (auto punto : ayuda.puntos) {
        if (punto.starts_with("- ")) punto.remove_prefix(2);
        texto += '\n';
        texto += punto;
    }
    return texto;
}

Pagina::Pagina() : juego_(*this, almacen_) {}

void Pagina::Arrancar() {
    const std::string ayuda = TextoDeLaAyuda();
    zarpon_js_alternativo(kIdImagen[2], ayuda.data(), static_cast<int>(ayuda.size()));
    juego_.Arrancar();
    // La sala 1 no se anuncia: es lo primero que hay en la página.
    nuevas_.clear();
    zarpon_js_form1_usable();
    zarpon_js_enfocar("Command3");
}

bool Pagina::Tecla(int codigo) {
    if (acabada_ || juego_.terminado()) return false;
    switch (codigo) {
        case kIntro:
            // Se apunta antes del turno, que suele vaciar la caja.
            historial_.Apuntar(Orden());
            juego_.Intro();
            AnunciarRespuesta();
            return true;
        case kEscape:
            // La despedida, modal; al cerrarla se acaba (Cerrar).
            PonerTexto("SalirTitulo", comun::kTituloDespedida);
            PonerTexto("SalirTexto", comun::kDespedida);
            zarpon_js_abrir_dialogo("Salir", "SalirOK");
            return true;
        case kArriba:
        case kAbajo: {
            const std::optional<std::string> texto =
                codigo == kArriba ? historial_.Anterior(Orden()) : historial_.Siguiente();
            if (texto) zarpon_js_poner_orden(texto->data(), static_cast<int>(texto->size()));
            return true;
        }
        default:
            return false;
    }
}

void Pagina::Command1_Click() {
    juego_.Descripcion();
    AnunciarRespuesta();
}

void Pagina::Command2_Click() {
    juego_.Salidas();
    AnunciarRespuesta();
}

void Pagina::Command3_Click() {
    juego_.Objetos();
    AnunciarRespuesta();
}

void Pagina::Command4_Click() { juego_.FinDelJuego(); }

void Pagina::Guardar_Click() {
    if (acabada_) return;
    juego_.GuardarPartida();
    AnunciarRespuesta();
}

void Pagina::Cargar_Click() {
    if (acabada_) return;
    juego_.CargarPartida();
    AnunciarRespuesta();
}

// La ayuda no toca la lista: no hay nada que anunciar.
void Pagina::Acercade_Click() { juego_.Ayuda(); }

void Pagina::Cerrar(Dialogo dialogo) {
    if (acabada_) return;
    if (dialogo == Dialogo::Salir) {
        juego_.Terminar();
        return;
    }
    // De una ventana del final sólo se sale acabando; el motor ya dio la
    // partida por terminada al abrirla.
    Terminar();
}

void Pagina::Descargar() {
    const std::optional<std::string> texto = almacen_.Texto();
    if (!texto) {
        PonerTexto("Aviso", kSinPartida);
        return;
    }
    PonerTexto("Aviso", "");
    zarpon_js_descargar(kFicheroPartida, texto->data(), static_cast<int>(texto->size()));
}

void Pagina::Abrir(std::string_view contenido) {
    if (acabada_ || juego_.terminado()) return;
    PonerTexto("Aviso", "");
    // Bien o mal, se carga como con Cargar Partida: el almacén le da lo
    // abierto, o nada que leer si el fichero no vale.
    almacen_.Abrir(contenido);
    juego_.CargarPartida();
    AnunciarRespuesta();
}

std::string Pagina::Orden() const {
    int largo = 0;
    char* texto = zarpon_js_orden(&largo);
    if (texto == nullptr) return {};
    std::string orden(texto, static_cast<std::size_t>(largo));
    std::free(texto);
    return orden;
}

void Pagina::VaciarOrden() {
    zarpon_js_poner_orden("", 0);
    historial_.Soltar();
}

void Pagina::BorrarLista() {
    zarpon_js_borrar_lista();
    nuevas_.clear();
}

void Pagina::AnadirLinea(std::string_view linea) {
    zarpon_js_anadir_linea(linea.data(), static_cast<int>(linea.size()));
    nuevas_.emplace_back(linea);
}

void Pagina::AnunciarRespuesta() {
    if (nuevas_.empty()) return;
    std::string texto;
    for (const auto& linea : nuevas_) {
        if (!texto.empty()) texto += '\n';
        texto += linea;
    }
    nuevas_.clear();
    zarpon_js_anunciar(texto.data(), static_cast<int>(texto.size()));
}

void Pagina::MostrarImagen(Imagen imagen) { zarpon_js_mostrar_imagen(NumeroDeImagen(imagen)); }

void Pagina::AbrirFinal(Final final) {
    // Lo escrito antes de abrirla se anuncia ya; la ventana modal deja Form1
    // detrás tal como está y sin atender a nada.
    AnunciarRespuesta();
    const mundo::TextoFinal& texto = mundo::TextoDelFinal(final);
    const bool victoria = final == Final::Victoria;
    PonerTexto(victoria ? "Form2Label1" : "Form3Label1", texto.titular);
    PonerTexto(victoria ? "Form2Label2" : "Form3Label2", texto.parrafo);
    zarpon_js_abrir_dialogo(victoria ? "Form2" : "Form3",
                            victoria ? "Form2Command1" : "Form3Command1");
}

void Pagina::Terminar() {
    if (acabada_) return;
    acabada_ = true;
    nuevas_.clear();
    zarpon_js_acabar();
}

}  // namespace zarpon::web
