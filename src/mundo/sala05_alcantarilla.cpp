// Sala 5: dentro de la alcantarilla. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DENTRO DE LA ALCANTARILLA",
};

}  // namespace

const DatosSala& Alcantarilla() {
    static const DatosSala sala{
        .numero = kAlcantarilla,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
