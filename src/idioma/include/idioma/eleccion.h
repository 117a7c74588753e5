// Qué idioma pide quien juega: las variables del entorno, como las lee
// gettext, o la opción --idioma de los programas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarpon::idioma {

enum class Idioma { Castellano, Ingles };

// El código del idioma: «es» o «en» (el de --idioma y el de los catálogos).
std::string_view Codigo(Idioma idioma);

// Las variables que se miran (LC_ALL y LC_MESSAGES son macros de
// <locale.h>: por eso en minúsculas). Una vacía cuenta como si no estuviera.
struct Entorno {
    std::string_view language{};
    std::string_view lc_all{};
    std::string_view lc_messages{};
    std::string_view lang{};
};

// Las de este proceso (getenv). Las vistas apuntan al entorno: valen mientras
// nadie lo cambie.
Entorno EntornoDelProceso();

// El idioma que pide el entorno. Se miran, por orden, los idiomas de LANGUAGE
// (una lista separada por «:») y después LC_ALL, LC_MESSAGES y LANG; gana el
// primero que sea inglés o castellano («en», «en_GB.UTF-8», «es_ES@euro»...:
// cuenta lo que va antes de «_», «.» o «@»). Si ninguno lo es, castellano.
//
// Como gettext, si la primera no vacía de LC_ALL, LC_MESSAGES y LANG es «C»
// o «POSIX», LANGUAGE no cuenta y sale castellano: «LC_ALL=C programa» pide
// el texto original. «C.UTF-8» no es «C», como para gettext con glibc.
//
// A diferencia de gettext, sólo se miran los nombres, no qué locales tiene
// generados el sistema: LANG=en_GB.UTF-8 da inglés aunque ese locale no
// exista, y LANGUAGE cuenta aunque LC_ALL, LC_MESSAGES y LANG estén vacías
// (gettext lo toma entonces por «C»: quien sólo puso LANGUAGE=en pide inglés).
// Y un idioma sin catálogo no para la búsqueda: con LANGUAGE=fr y LANG=en_US
// sale inglés, no el original.
Idioma IdiomaDelEntorno(const Entorno& entorno);

// La lengua de un programa: la de su opción --idioma (--idioma X o
// --idioma=X; o --language, su nombre inglés) si vale, y si no, la del entorno. Una opción que no vale la
// deja el programa para decir el porqué en esa lengua.
Idioma IdiomaDelPrograma(int argc, char** argv, const Entorno& entorno);

// El valor de --idioma: «es» o «en». Cualquier otro da nullopt y, en error,
// el porqué en castellano (sin el nombre del programa delante).
std::optional<Idioma> IdiomaDeLaOpcion(std::string_view valor, std::string& error);

}  // namespace zarpon::idioma
