// Sala 12: el acto final. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- ACTO FINAL",
};

}  // namespace

const DatosSala& ActoFinal() {
    static const DatosSala sala{
        .numero = kActoFinal,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
