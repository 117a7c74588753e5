/*
 * Implements the page's DOM and localStorage calls on one process-wide DomDeMentira, so tests can
 * inspect what the page wrote without a browser. Each setter records its arguments into a field of
 * the struct that Dom() returns, and each getter reads back from it. The almacen map stands in for
 * localStorage. The struct lives for the whole process, so each test must call Limpiar first or it
 * will see state left by earlier tests.
 */
#include "dom_de_mentira.h"

#include "dom.h"

namespace zarpon::web::pruebas {

DomDeMentira& Dom() {
    // Function-local static, built on first call and shared by every caller, including both pages
    // in a two-tab test.
    static DomDeMentira dom;
    return dom;
}

// Assigning a default-built struct resets every field, e.g. imagen back to 2 and carpeta back to
// "/".
void Limpiar() { Dom() = DomDeMentira(); }

}  // namespace zarpon::web::pruebas

namespace zarpon::web::dom {

using pruebas::Dom;

std::string Orden() { return Dom().orden; }
void PonerOrden(std::string_view texto) { Dom().orden = texto; }
void BorrarLista() { Dom().lista.clear(); }
void AnadirLinea(std::string_view linea) { Dom().lista.emplace_back(linea); }
void MostrarImagen(int numero) { Dom().imagen = numero; }
void Anunciar(std::string_view texto) { Dom().anuncio = texto; }
void PonerTexto(const char* id, std::string_view texto) { Dom().textos[id] = texto; }
void PonerAlternativo(const char* id, std::string_view texto) { PonerAtributo(id, "alt", texto); }
void PonerAtributo(const char* id, const char* atributo, std::string_view texto) {
    // Key joins id and attribute with one space: "Command3" plus "aria-label" gives "Command3
    // aria-label".
    Dom().atributos[std::string(id) + " " + atributo] = texto;
}
void PonerLengua(std::string_view codigo, const std::vector<Enlace>& otras, bool elegida) {
    Dom().lengua = codigo;
    Dom().enlaceIdioma.clear();
    for (const Enlace& otra : otras) {
        // The separator goes only between entries: two links give "es Español | en English", and
        // none leaves the string empty.
        if (!Dom().enlaceIdioma.empty()) Dom().enlaceIdioma += " | ";
        Dom().enlaceIdioma += std::string(otra.codigo) + " " + std::string(otra.nombre);
    }
    Dom().lenguaElegida = elegida;
}
std::string LenguaPedida() { return Dom().lengua; }
// Always returns nullopt, so callers always see that no catalog was fetched.
std::optional<std::string> CatalogoTraido() { return std::nullopt; }
void Enfocar(const char*) {}
void Mostrar(const char* id, bool visible) {
    if (visible)
        Dom().escondidos.erase(id);
    else
        Dom().escondidos.insert(id);
}
void Form1Usable() { Dom().usable = true; }
void AbrirDialogo(const char* id, const char*) { Dom().dialogosAbiertos.insert(id); }
void CerrarDialogo(const char* id) { Dom().dialogosAbiertos.erase(id); }
void Acabar() {
    Dom().acabada = true;
    Dom().dialogosAbiertos.clear();
}
void Descargar(const char*, std::string_view, const char*) { ++Dom().descargas; }
void VaciarTranscripcion() {
    Dom().transcripcion.clear();
    Dom().lenguasTranscripcion.clear();
}
// Both vectors grow together, so entry i of lenguasTranscripcion is the language of transcription
// line i.
void AnadirTranscripcion(std::string_view linea, std::string_view lengua) {
    Dom().transcripcion.emplace_back(linea);
    Dom().lenguasTranscripcion.emplace_back(lengua);
}

std::string Carpeta() { return Dom().carpeta; }

std::optional<std::string> LeerClave(std::string_view clave) {
    const auto i = Dom().almacen.find(std::string(clave));
    if (i == Dom().almacen.end()) return std::nullopt;
    return i->second;
}

bool GuardarClave(std::string_view clave, std::string_view texto) {
    Dom().almacen[std::string(clave)] = texto;
    return true;
}

bool GuardarClaveTrasPintar(std::string_view clave, std::string_view texto) { return GuardarClave(clave, texto); }

bool AnadirAClaveTrasPintar(std::string_view clave, std::string_view texto) {
    const auto i = Dom().almacen.find(std::string(clave));
    // A missing key returns false and creates nothing; only an existing value is appended to.
    if (i == Dom().almacen.end()) return false;
    i->second += texto;
    return true;
}

void BorrarClave(std::string_view clave) { Dom().almacen.erase(std::string(clave)); }

void PedirRegistro(std::string_view nombre, bool quitandoselo) {
    Dom().registroPedido = std::string(nombre);
    Dom().registroQuitado = quitandoselo;
}

std::vector<std::string> Claves(std::string_view prefijo) {
    std::vector<std::string> claves;
    // std::map iterates in sorted key order, so the result is sorted, and an empty prefix returns
    // every key.
    for (const auto& [clave, texto] : Dom().almacen)
        if (clave.starts_with(prefijo)) claves.push_back(clave);
    return claves;
}

}  // namespace zarpon::web::dom
