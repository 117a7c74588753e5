// Sala 10: encarcelado. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- ENCARCELADO",
};

}  // namespace

const DatosSala& Encarcelado() {
    static const DatosSala sala{
        .numero = kEncarcelado,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
