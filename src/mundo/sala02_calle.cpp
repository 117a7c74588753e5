// Sala 2: la calle ante el banco. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- EN LA CALLE.",
};

}  // namespace

const DatosSala& Calle() {
    static const DatosSala sala{
        .numero = kCalle,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
