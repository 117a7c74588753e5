/*
 * Looks up rows of a language table and builds a program's catalogue, where a readable
 * ZARPON_CATALOGO file wins over the row's compiled bytes.
 */
#include "idioma/lenguas.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace zarpon::idioma {

const Lengua* LenguaDeCodigo(Lenguas lenguas, std::string_view codigo) {
    for (const Lengua& lengua : lenguas)
        if (lengua.codigo == codigo) return &lengua;
    return nullptr;
}

Catalogo CatalogoIncluido(const Lengua& lengua) {
    if (lengua.mo.empty()) return {};
    // Lo compiló msgfmt al hacer el programa: se lee siempre.
    std::optional<Catalogo> catalogo = Catalogo::Leer(std::string(lengua.mo));
    // A failed read gives the empty catalogue, so the texts stay in Castilian.
    return catalogo ? std::move(*catalogo) : Catalogo{};
}

Catalogo CatalogoDelPrograma(const Lengua& lengua, std::string* error) {
    const char* fichero = std::getenv("ZARPON_CATALOGO");
    if (fichero != nullptr && *fichero != '\0') {
        std::string porque;
        // A loaded file is used whatever the row's own catalogue would have been.
        if (std::optional<Catalogo> catalogo = Catalogo::Cargar(fichero, &porque)) return std::move(*catalogo);
        if (error != nullptr) *error = std::string("ZARPON_CATALOGO: ") + fichero + ": " + porque;
    }
    return CatalogoIncluido(lengua);
}

}  // namespace zarpon::idioma
