#include "almacen_navegador.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "juego/el_zarpon.h"
#include "partida/partida.h"

namespace {

// El almacenamiento del navegador puede negarse a todo: sin espacio, con los
// datos de los sitios bloqueados, o sin localStorage siquiera. Entonces
// guardar da 0 y leer da nulo.
EM_JS(int, zarpon_js_guardar, (const char* clave, const char* texto, int bytes), {
    try {
        localStorage.setItem(UTF8ToString(clave), UTF8ToString(texto, bytes));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(char*, zarpon_js_leer, (const char* clave), {
    var texto = null;
    try {
        texto = localStorage.getItem(UTF8ToString(clave));
    } catch (e) {
        return 0;
    }
    if (texto === null) return 0;
    var bytes = lengthBytesUTF8(texto) + 1;
    var memoria = _malloc(bytes);
    stringToUTF8(texto, memoria, bytes);
    return memoria;
});

// La carpeta de la página: lo que va hasta la última barra de su camino.
EM_JS(char*, zarpon_js_carpeta, (), {
    var camino = location.pathname;
    var carpeta = camino.substring(0, camino.lastIndexOf('/') + 1);
    var bytes = lengthBytesUTF8(carpeta) + 1;
    var memoria = _malloc(bytes);
    stringToUTF8(carpeta, memoria, bytes);
    return memoria;
});

// Pasa lo guardado de una clave a otra que no tiene nada, y borra la vieja.
EM_JS(void, zarpon_js_mudar, (const char* vieja, const char* nueva), {
    try {
        var de = UTF8ToString(vieja), a = UTF8ToString(nueva);
        var texto = localStorage.getItem(de);
        if (texto === null || localStorage.getItem(a) !== null) return;
        localStorage.setItem(a, texto);
        localStorage.removeItem(de);
    } catch (e) {
    }
});

// La clave de la partida de esta copia. Una copia en una carpeta se queda
// la primera vez con la partida.dat sin carpeta que encuentre, la que
// guardaba antes de que cada copia tuviera la suya.
const std::string& Clave() {
    static const std::string clave = [] {
        const std::string prefijo = zarpon::web::PrefijoDeClaves();
        std::string clave = prefijo + zarpon::kFicheroPartida;
        if (!prefijo.empty()) zarpon_js_mudar(zarpon::kFicheroPartida, clave.c_str());
        return clave;
    }();
    return clave;
}

}  // namespace

namespace zarpon::web {

std::string PrefijoDeClaves() {
    static const std::string prefijo = [] {
        char* carpeta = zarpon_js_carpeta();
        std::string copia(carpeta);
        std::free(carpeta);
        return copia == "/" ? std::string() : copia;
    }();
    return prefijo;
}

bool AlmacenNavegador::Guardar(const Estado& estado) {
    const std::string linea = partida::Linea(estado);
    return zarpon_js_guardar(Clave().c_str(), linea.data(), static_cast<int>(linea.size())) != 0;
}

bool AlmacenNavegador::Cargar(Estado& estado) {
    std::optional<std::string> texto = std::exchange(abierta_, std::nullopt);
    if (!texto) texto = Texto();
    if (!texto) return false;
    return partida::Leer(estado, *texto).completa;
}

std::optional<std::string> AlmacenNavegador::Texto() const {
    char* texto = zarpon_js_leer(Clave().c_str());
    if (texto == nullptr) return std::nullopt;
    std::string copia(texto);
    std::free(texto);
    return copia;
}

bool AlmacenNavegador::Abrir(std::string_view contenido) {
    // Se prueba en una copia: un fichero malo no toca ni la partida en juego
    // ni la guardada.
    Estado leido;
    if (!partida::Leer(leido, contenido).completa) {
        abierta_ = std::string();
        return false;
    }
    // Se guarda como la escribe el juego; lo que hubiera detrás del noveno
    // valor no cuenta para nadie.
    Guardar(leido);
    abierta_ = partida::Linea(leido);
    return true;
}

}  // namespace zarpon::web
