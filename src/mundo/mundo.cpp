#include "mundo/mundo.h"

#include "mundo/comun.h"

namespace zarpon::mundo {

const Aventura& ElMundo() {
    static const Aventura aventura{
        .primeraSala = kPrimeraSala,
        .salas = {&Churreria(), &Calle(), &Banco(), &Callejon(), &Alcantarilla(), &CaminoAlcantarilla(),
                  &DeNuevoEnLaCalle(), &TioPenas(), &Garaje(), &Encarcelado(), &Cuartel(), &ActoFinal()},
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
    for (const DatosSala* sala : ElMundo().salas)
        if (sala->numero == n) return sala;
    return nullptr;
}

}  // namespace zarpon::mundo
