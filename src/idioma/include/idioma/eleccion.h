// Qué lengua pide quien juega: las variables del entorno, como las lee
// gettext, o la opción --idioma de los programas. Se elige entre las filas de
// la tabla que se le pasa (lenguas.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "idioma/catalogo.h"
#include "idioma/lenguas.h"

namespace zarpon::idioma {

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

// La lengua que pide el entorno. Se miran, por orden, los idiomas de LANGUAGE
// (una lista separada por «:») y después LC_ALL, LC_MESSAGES y LANG; gana el
// primero que sea una de las de la tabla («en», «en_GB.UTF-8», «es_ES@euro»...:
// cuenta lo que va antes de «_», «.» o «@»). Si ninguno lo es, la primera
// (el castellano).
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
const Lengua& LenguaDelEntorno(const Entorno& entorno, Lenguas lenguas);

// La opción --idioma (o --language, su nombre inglés) en argv[i]: «--idioma
// X» (y entonces i pasa a X) o «--idioma=X». Da su valor (vacío si a la
// opción no le sigue nada), o nada si argv[i] es otra cosa. Es lo único que
// sabe de esa opción cada programa.
std::optional<std::string_view> OpcionIdioma(int argc, char** argv, int& i);

// La lengua de un valor de --idioma: su código en la tabla. Cualquier otro
// da nada y, en error, el porqué traducido con ese catálogo (sin el nombre
// del programa delante).
const Lengua* LenguaDeLaOpcion(std::string_view valor, Lenguas lenguas, std::string& error,
                               const Catalogo& catalogo = {});

// La lengua de un programa: la de la última --idioma que vale y, sin
// ninguna, la del entorno. La primera --idioma que no vale se apunta en
// `mala`: el programa dice el porqué ya en la lengua elegida.
struct LenguaPedida {
    const Lengua* lengua;
    std::optional<std::string> mala;
};
LenguaPedida LenguaDelPrograma(int argc, char** argv, const Entorno& entorno, Lenguas lenguas);
// Lo que dice ese error; %s es el valor que no es ninguna lengua.
inline constexpr std::string_view kNoHayEseIdioma =
    "--idioma: no hay idioma «%s»; los del juego son es (castellano) y en (inglés)";

}  // namespace zarpon::idioma
