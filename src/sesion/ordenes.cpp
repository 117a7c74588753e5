/*
 * Decides whether a typed line is one of the session's own commands. The line is trimmed, passed
 * through Mayusculas and JuntarEspacios, and compared with every line each table row has in the
 * catalog's language. A row's catalog text can hold several lines separated by '|'. A row missing
 * from the catalog has no lines, unless it is Castilian.
 */
#include "sesion/ordenes.h"

#include "motor/coincide.h"

namespace zarpon::sesion {

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trims only the six listed ASCII blanks, so an all-blank line ends up empty.
std::string_view SinBlancosAlosLados(std::string_view linea) {
    while (!linea.empty() && EsBlanco(linea.front())) linea.remove_prefix(1);
    while (!linea.empty() && EsBlanco(linea.back())) linea.remove_suffix(1);
    return linea;
}

}  // namespace

std::vector<std::string> LineasDe(OrdenDeSesion orden, const idioma::Catalogo& catalogo) {
    std::vector<std::string> lineas;
    for (const FilaDeOrdenDeSesion& fila : kOrdenesDeSesion) {
        if (fila.orden != orden) continue;
        std::optional<std::string_view> suyas = catalogo.Buscar(kContextoOrdenesDeSesion, fila.id);
        // A Castilian row untranslated by the catalog falls back to its own id, for example
        // "AYUDA".
        if (!suyas && fila.castellana) suyas = fila.id;
        if (!suyas) continue;
        for (const std::string_view suya : Partir(*suyas, '|')) {
            const std::string linea = JuntarEspacios(Mayusculas(SinBlancosAlosLados(suya)));
            // Pieces that end up empty, as in "AGAIN||G", are dropped, so no command has an empty
            // line.
            if (!linea.empty()) lineas.push_back(linea);
        }
    }
    return lineas;
}

std::optional<OrdenDeSesion> OrdenDeSesionDe(std::string_view linea, const idioma::Catalogo& catalogo) {
    const std::string escrita = JuntarEspacios(Mayusculas(SinBlancosAlosLados(linea)));
    // A blank line is rejected before scanning, so it never reaches the rules as a command.
    if (escrita.empty()) return std::nullopt;
    // Lines are rebuilt per row on each call, and the first row in table order that matches wins.
    for (const FilaDeOrdenDeSesion& fila : kOrdenesDeSesion)
        for (const std::string& suya : LineasDe(fila.orden, catalogo))
            if (suya == escrita) return fila.orden;
    return std::nullopt;
}

}  // namespace zarpon::sesion
