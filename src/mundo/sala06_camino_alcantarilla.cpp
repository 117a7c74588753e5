// Sala 6: caminando por la alcantarilla. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- CAMINANDO POR LA ALCANTARILLA",
};

}  // namespace

const DatosSala& CaminoAlcantarilla() {
    static const DatosSala sala{
        .numero = kCaminoAlcantarilla,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
