// El mundo del juego: doce salas, cada una con su descripción, sus salidas y
// su cadena de reglas, más los textos de la ayuda y de los dos finales.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "motor/aventura.h"
#include "motor/estado.h"
#include "motor/regla.h"

namespace zarpon {

// La tapa de la alcantarilla del callejón.
inline constexpr Valor kCerrada = 0;
inline constexpr Valor kAbierta = 1;

// Las doce pantallas del juego.
enum Sala : Valor {
    kChurreria = 1,
    kCalle = 2,
    kBanco = 3,
    kCallejon = 4,
    kAlcantarilla = 5,
    kCaminoAlcantarilla = 6,
    kDeNuevoEnLaCalle = 7,
    kTioPenas = 8,
    kGaraje = 9,
    kEncarcelado = 10,
    kCuartel = 11,
    kActoFinal = 12,
};
inline constexpr Valor kPrimeraSala = kChurreria;
inline constexpr Valor kUltimaSala = kActoFinal;

inline constexpr bool EsSala(Valor pantalla) {
    return pantalla >= kPrimeraSala && pantalla <= kUltimaSala;
}

}  // namespace zarpon

namespace zarpon::mundo {

// El ancho máximo de las líneas de cada sala, en caracteres: casi todas
// llegan a 90, y unas pocas se quedan algo más cortas o van algo más largas.
// Lo miran las pruebas de las salas en castellano, y la plantilla de los
// catálogos lo pide a cada traducción.
inline constexpr std::size_t kAnchoDeSala[] = {90, 90, 90, 90, 87, 88, 93, 89, 90, 90, 90, 90};
static_assert(std::size(kAnchoDeSala) == kUltimaSala - kPrimeraSala + 1);
inline constexpr std::size_t AnchoDeSala(Valor sala) { return kAnchoDeSala[sala - kPrimeraSala]; }
// Las respuestas comunes salen en la misma lista que las de las salas; las
// líneas de la ayuda, en el dibujo del panel, no pasan de la más larga del
// castellano.
inline constexpr std::size_t kAnchoComun = 90;
inline constexpr std::size_t kAnchoDeLaAyuda = 77;

// El Zarpón entero, tal como lo juega el motor, en castellano: el original,
// del que se traduce cada lengua (mundo::Edicion, en traduccion.h).
const Aventura& ElMundoOriginal();

// La sala número n, o nada si n no es una sala (sólo pasa al cargar una
// partida estropeada).
const DatosSala* BuscarSala(Valor n);

// Una unidad por sala.
const DatosSala& Churreria();
const DatosSala& Calle();
const DatosSala& Banco();
const DatosSala& Callejon();
const DatosSala& Alcantarilla();
const DatosSala& CaminoAlcantarilla();
const DatosSala& DeNuevoEnLaCalle();
const DatosSala& TioPenas();
const DatosSala& Garaje();
const DatosSala& Encarcelado();
const DatosSala& Cuartel();
const DatosSala& ActoFinal();

// Las dos ventanas del final: un titular y un párrafo.
struct TextoFinal {
    std::string_view titular;
    std::string_view parrafo;
};
// El original; en otra lengua, Edicion::Final.
const TextoFinal& FinalOriginal(Final final);

// Lo que dice el panel de ayuda, en el orden en que lo dice.
struct TextoAyuda {
    Texto introduccion;     // los párrafos de antes del encabezado
    std::string_view encabezado;  // «AYUDA», en rojo y subrayado
    Texto puntos;           // los tres puntos sobre los botones
};
// El original; en otra lengua, Edicion::Ayuda.
const TextoAyuda& AyudaOriginal();

}  // namespace zarpon::mundo
