// Sala 12: el acto final. El coche de los ladrones viene a por el héroe y
// sólo le da tiempo a una cosa: la primera orden que llega aquí decide la
// partida. Saltar gana; cualquier otra cosa, incluso no escribir nada, pierde.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- ACTO FINAL",
    "",
    "A lo lejos ves el coche que ha atropellado a tu amada. Viene directo hacia ti: los que",
    "van dentro quieren pasarte por encima. Sólo te da tiempo a hacer una cosa antes de que",
    "te alcance, un acto reflejo, lo que sea, con tal de no morir bajo sus ruedas.",
};

constexpr std::string_view kSalidas[] = {
    "Hay muchas salidas, pero tú ahora preocúpate del coche que quiere atropellarte ...",
};

}  // namespace

const DatosSala& ActoFinal() {
    static const DatosSala sala{
        .numero = kActoFinal,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        // Ninguna limpia ni escribe: la lista y la caja se quedan como estaban
        // detrás de la ventana del final.
        .reglas = {
            {.nombre = "saltar",              .patrones = {"SALTAR", "SALTO"}, .efecto = AbrirFinal(Final::Victoria)},
            {.nombre = "cualquier otra cosa", .efecto = AbrirFinal(Final::Derrota), .cualquierOrden = true},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
