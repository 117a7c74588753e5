// La tabla de las lenguas del juego. La hace la construcción a partir de
// src/idioma/lenguas.txt (cmake/lenguas.cmake), con el catálogo de cada una
// ya compilado dentro; los programas de las pruebas llevan además la
// seudolengua. Nadie la busca: cada main pide la suya y la pasa a quien la
// necesite.
#pragma once

#include <span>
#include <string_view>

#include "idioma/catalogo.h"

namespace zarpon::idioma {

struct Lengua {
    // «es», «en»: el de --idioma, el de la página y el de su catálogo.
    std::string_view codigo;
    // En ella misma: «Español», «English».
    std::string_view nombre;
    // Los bytes de su catálogo (.mo); vacío en castellano y en la página,
    // que trae el suyo cuando hace falta.
    std::string_view mo;
    // El de sus dibujos con letra («-en»); vacío: los castellanos.
    std::string_view sufijo;
};

// Una tabla de lenguas. La primera es siempre el castellano.
using Lenguas = std::span<const Lengua>;

// La tabla con que se ha hecho este programa: sólo la piden los main.
Lenguas LenguasDelPrograma();

// La fila de ese código, o nada.
const Lengua* LenguaDeCodigo(Lenguas lenguas, std::string_view codigo);

// El catálogo incluido de esa lengua, ya leído (vacío en castellano).
Catalogo CatalogoIncluido(const Lengua& lengua);

// El catálogo de un programa: el incluido de su lengua, salvo que la
// variable ZARPON_CATALOGO nombre un .mo, que entonces se lee en su lugar
// (quien traduce ve así su catálogo sin rehacer el programa). Si ese fichero
// no se puede leer, el porqué va a `error` y se sigue con el incluido.
Catalogo CatalogoDelPrograma(const Lengua& lengua, std::string* error = nullptr);

}  // namespace zarpon::idioma
