// Los catálogos de po/ van dentro del programa, ya compilados: para hablar
// otra lengua no hay que buscar ningún fichero, ni en el escritorio ni en el
// navegador.
#pragma once

#include <string>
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

// Lo que hacen los programas al arrancar: la lengua de --idioma o del
// entorno, con su catálogo incluido; salvo que la variable ZARPON_CATALOGO
// nombre un .mo, que entonces se lee en su lugar (quien traduce ve así su
// catálogo sin rehacer el programa, y las pruebas juegan la seudolengua).
// Si ese fichero no se puede leer, el porqué va a `error` y se sigue con el
// incluido.
void ElegirLenguaDelPrograma(int argc, char** argv, const Entorno& entorno, std::string* error = nullptr);

}  // namespace zarpon::idioma
