// Lo que no es de ninguna sala: las palabras que se cambian en cada orden, la
// pregunta por el churro, lo que se mira con el dinero o la revista en la
// mano, las respuestas a lo que no se entiende, los botones y la partida
// guardada.
#pragma once

#include <array>
#include <string_view>

#include "motor/aventura.h"
#include "motor/coincide.h"
#include "motor/regla.h"

namespace zarpon::comun {

// Lo que se cambia en cada orden antes de compararla, una entrada tras otra,
// también dentro de las palabras. El orden importa: MOVER va antes que
// REMOVER y VER antes que CONVERSAR, así que «remover» acaba en RESACAR,
// «conversar» en CONMIRARSAR y «volver» en VOLMIRAR. Por eso los patrones que
// llevan VER o CONVERSAR no casan nunca con ninguna orden.
inline constexpr std::array<Sustitucion, 16> kSustituciones = {{
    {",", ""},
    {".", ""},
    {"Á", "A"},
    {"É", "E"},
    {"Í", "I"},
    {"Ó", "O"},
    {"Ú", "U"},
    {"MOVER", "SACAR"},
    {"REMOVER", "SACAR"},
    {"VER", "MIRAR"},
    {"OBSERVAR", "MIRAR"},
    {"GUARDIA", "POLICIA"},
    {"PICOLETO", "POLICIA"},
    {"CONVERSAR", "HABLAR"},
    {"CHARLAR", "HABLAR"},
    {"CHARRAR", "HABLAR"},
}};

// Antes de la cadena de la sala: MIRAR CHURRO con el churro en la mano.
const Regla& ReglaPrevia();

// Después de la cadena: mirar el dinero o la revista que se llevan.
const std::vector<Regla>& ColaComun();

// Un MIRAR que nada más contesta: una de las cuatro miradas al azar.
inline constexpr std::string_view kPatronMirar = "MIRAR";
// Cualquier orden que contenga FIN acaba el programa.
inline constexpr std::string_view kPatronFin = "FIN";

// Lo que no contesta nada: se elige una al azar.
inline constexpr std::array<std::string_view, 2> kNoEntiendo = {
    "No puedo hacer eso, piensa otra cosa ...",
    "No entiendo lo que me quieres decir.",
};

// Mirar sin más: se elige una de las cuatro al azar.
extern const std::array<Texto, 4> kMirarGenerico;

// OBJETOS
inline constexpr std::string_view kLlavesDelCoche = "- Llaves del coche";

// El orden de la lista no es el de declaración.
inline constexpr std::array<LineaDeObjeto, 6> kObjetos = {{
    {&Estado::churro, "- Churro"},
    {&Estado::Dinero, "- Dinero"},
    {&Estado::Donuts, "- Donuts"},
    {&Estado::Alicates, "- Alicates"},
    {&Estado::Revista, "- Revista"},
    {&Estado::Biblia, "- Biblia"},
}};

// La partida guardada.
inline constexpr std::string_view kPartidaGuardada = "Partida guardada";
inline constexpr std::string_view kNoSePuedeGuardar =
    "No se ha podido guardar la partida: si había otra guardada, sigue intacta.";
inline constexpr std::string_view kNoSePuedeCargar =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el "
    "fichero.";

// Escape en la caja de órdenes.
inline constexpr std::string_view kDespedida = "¡Gracias por jugar!, y vuelva pronto";
inline constexpr std::string_view kTituloDespedida = "Salir";

}  // namespace zarpon::comun
