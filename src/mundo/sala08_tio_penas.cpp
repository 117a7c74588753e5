// Sala 8: el Tío Penas. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- EL TÍO PENAS",
};

}  // namespace

const DatosSala& TioPenas() {
    static const DatosSala sala{
        .numero = kTioPenas,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
