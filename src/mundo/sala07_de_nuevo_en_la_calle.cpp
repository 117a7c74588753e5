// Sala 7: de nuevo en la calle. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DE NUEVO EN LA CALLE",
};

}  // namespace

const DatosSala& DeNuevoEnLaCalle() {
    static const DatosSala sala{
        .numero = kDeNuevoEnLaCalle,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
