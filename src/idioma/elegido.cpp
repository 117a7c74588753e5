/*
 * Keeps the chosen language and its catalog in one function-local static, so Elegir replaces both
 * together and Tr translates with the last chosen catalog; until then it holds Castellano and a
 * default catalog.
 */
#include "idioma/elegido.h"

#include <utility>

namespace zarpon::idioma {

namespace {

struct Eleccion {
    Idioma idioma = Idioma::Castellano;
    Catalogo catalogo;
};

Eleccion& LaEleccion() {
    static Eleccion eleccion;
    return eleccion;
}

}  // namespace

void Elegir(Idioma idioma, Catalogo catalogo) {
    LaEleccion() = {idioma, std::move(catalogo)};
}

Idioma Elegido() { return LaEleccion().idioma; }

const Catalogo& CatalogoElegido() { return LaEleccion().catalogo; }

std::string_view Tr(std::string_view id) { return LaEleccion().catalogo.Traducir(id); }

std::string_view Tr(std::string_view contexto, std::string_view id) {
    return LaEleccion().catalogo.Traducir(contexto, id);
}

}  // namespace zarpon::idioma
