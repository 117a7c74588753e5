// Los catálogos de po/ van dentro del programa, ya compilados: para hablar
// otra lengua no hay que buscar ningún fichero, ni en el escritorio ni en el
// navegador.
#pragma once

#include <string_view>

#include "idioma/catalogo.h"
#include "idioma/eleccion.h"

namespace zarpon::idioma {

// Los bytes del .mo de esa lengua; vacío para el castellano, que no lo
// necesita.
std::string_view MoIncluido(Idioma idioma);

// Ese catálogo, leído (vacío para el castellano).
Catalogo CatalogoIncluido(Idioma idioma);

// Elige la lengua con su catálogo incluido.
void ElegirIncluido(Idioma idioma);

}  // namespace zarpon::idioma
