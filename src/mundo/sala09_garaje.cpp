// Sala 9: dentro del garaje. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DENTRO DEL GARAJE",
};

}  // namespace

const DatosSala& Garaje() {
    static const DatosSala sala{
        .numero = kGaraje,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
