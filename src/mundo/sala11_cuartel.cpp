// Sala 11: en busca de la justicia. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- EN BUSCA DE LA 'JUSTICIA'",
};

}  // namespace

const DatosSala& Cuartel() {
    static const DatosSala sala{
        .numero = kCuartel,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
