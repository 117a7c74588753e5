// Sala 3: dentro del banco. (Por escribir: de momento sólo el encabezado.)
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DENTRO DEL BANCO.",
};

}  // namespace

const DatosSala& Banco() {
    static const DatosSala sala{
        .numero = kBanco,
        .descripcion = {{.lineas = kDescripcion}},
    };
    return sala;
}

}  // namespace zarpon::mundo
