#include "idioma/incluidos.h"

#include <string>

#include "idioma/elegido.h"

namespace zarpon::idioma {

// Los bytes de cada catálogo, en el .cpp que hace la compilación.
std::string_view MoIngles();

std::string_view MoIncluido(Idioma idioma) {
    switch (idioma) {
        case Idioma::Castellano: return {};
        case Idioma::Ingles: return MoIngles();
    }
    return {};
}

Catalogo CatalogoIncluido(Idioma idioma) {
    const std::string_view mo = MoIncluido(idioma);
    if (mo.empty()) return {};
    // Lo compiló msgfmt al hacer el programa: se lee siempre.
    std::optional<Catalogo> catalogo = Catalogo::Leer(std::string(mo));
    return catalogo ? std::move(*catalogo) : Catalogo{};
}

void ElegirIncluido(Idioma idioma) { Elegir(idioma, CatalogoIncluido(idioma)); }

}  // namespace zarpon::idioma
