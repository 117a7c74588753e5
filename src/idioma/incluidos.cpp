/*
 * Maps each language to its compiled catalogue and installs it with Elegir.
 * ElegirLenguaDelPrograma first settles the language from the arguments and environment. It then
 * takes the catalogue from the ZARPON_CATALOGO file when that file loads, and from the built-in
 * bytes otherwise.
 */
#include "idioma/incluidos.h"

#include <cstdlib>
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
    // Reached only by a value outside the enumerators, which gets no catalogue.
    return {};
}

Catalogo CatalogoIncluido(Idioma idioma) {
    const std::string_view mo = MoIncluido(idioma);
    if (mo.empty()) return {};
    // Lo compiló msgfmt al hacer el programa: se lee siempre.
    std::optional<Catalogo> catalogo = Catalogo::Leer(std::string(mo));
    // If the bytes fail to read, the empty catalogue leaves every text in Castilian instead of
    // stopping the program.
    return catalogo ? std::move(*catalogo) : Catalogo{};
}

void ElegirIncluido(Idioma idioma) { Elegir(idioma, CatalogoIncluido(idioma)); }

void ElegirLenguaDelPrograma(int argc, char** argv, const Entorno& entorno, std::string* error) {
    const Idioma idioma = IdiomaDelPrograma(argc, argv, entorno);
    const char* fichero = std::getenv("ZARPON_CATALOGO");
    // An empty variable counts the same as an unset one.
    if (fichero != nullptr && *fichero != '\0') {
        std::string porque;
        if (std::optional<Catalogo> catalogo = Catalogo::Cargar(fichero, &porque)) {
            Elegir(idioma, std::move(*catalogo));
            return;
        }
        // The chosen language stays either way; only the catalogue falls back, and the reason
        // carries the variable name and the path in front.
        if (error != nullptr) *error = std::string("ZARPON_CATALOGO: ") + fichero + ": " + porque;
    }
    ElegirIncluido(idioma);
}

}  // namespace zarpon::idioma
