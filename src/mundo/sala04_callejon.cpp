// Sala 4: el callejón sin salida. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- CALLEJÓN SIN SALIDA",
};

}  // namespace

const DatosSala& Callejon() {
    static const DatosSala sala{
        .numero = kCallejon,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
