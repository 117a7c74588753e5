#include "mundo/mundo.h"

#include <array>

namespace zarpon::mundo {

const DatosSala* BuscarSala(Valor n) {
    using Unidad = const DatosSala& (*)();
    static constexpr std::array<Unidad, kUltimaSala> kSalas = {
        Churreria, Calle,       Banco,   Callejon,    Alcantarilla, CaminoAlcantarilla,
        DeNuevoEnLaCalle, TioPenas, Garaje, Encarcelado, Cuartel,     ActoFinal,
    };
    if (!EsSala(n)) return nullptr;
    return &kSalas[static_cast<std::size_t>(n - kPrimeraSala)]();
}

}  // namespace zarpon::mundo
