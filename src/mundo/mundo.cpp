/*
 * Builds the Castilian adventure once from the shared texts of comun. It hands out rooms by number
 * through BuscarSala, which the adventure keeps as its room lookup.
 */
#include "mundo/mundo.h"

#include <iterator>

#include "mundo/comun.h"

namespace zarpon::mundo {

const Aventura& ElMundoOriginal() {
    static const Aventura aventura{
        .primeraSala = kPrimeraSala,
        .sala = BuscarSala,
        .sustituciones = comun::kSustituciones,
        .patronFin = comun::kPatronFin,
        .reglaPrevia = comun::ReglaPrevia(),
        .colaComun = comun::ColaComun(),
        .patronMirar = comun::kPatronMirar,
        .mirarGenerico = {comun::kMirarGenerico.begin(), comun::kMirarGenerico.end()},
        .noEntiendo = {comun::kNoEntiendo.begin(), comun::kNoEntiendo.end()},
        .siempreEnObjetos = comun::kLlavesDelCoche,
        .objetos = {comun::kObjetos.begin(), comun::kObjetos.end()},
        .partidaGuardada = comun::kPartidaGuardada,
        .noSePuedeGuardar = comun::kNoSePuedeGuardar,
        .noSePuedeCargar = comun::kNoSePuedeCargar,
    };
    return aventura;
}

const DatosSala* BuscarSala(Valor n) {
    using Unidad = const DatosSala& (*)();
    // Listed in room order, so index n minus kPrimeraSala gives room n: for example, 4 gives index
    // 3, Callejon.
    static constexpr Unidad kSalas[] = {
        Churreria, Calle,       Banco,   Callejon,    Alcantarilla, CaminoAlcantarilla,
        DeNuevoEnLaCalle, TioPenas, Garaje, Encarcelado, Cuartel,     ActoFinal,
    };
    static_assert(std::size(kSalas) == kUltimaSala - kPrimeraSala + 1);
    // Numbers such as 0 or 13 give nullptr, which Juego treats as a room with nothing to describe.
    if (!EsSala(n)) return nullptr;
    return &kSalas[n - kPrimeraSala]();
}

}  // namespace zarpon::mundo
