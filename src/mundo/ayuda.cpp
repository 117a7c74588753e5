// Lo que cuenta el panel de ayuda. El dibujo se pinta a partir de este texto,
// y el terminal lo escribe tal cual.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kIntroduccion[] = {
    "Esto es una aventura conversacional: tú escribes las órdenes que El Zarpón",
    "tiene que llevar a cabo, y él las hará o no según lo que escribas.",
    "Puedes usar los verbos que quieras, por ejemplo 'Usar', 'Mirar', 'Coger' ...",
    "Los verbos se escriben siempre en infinitivo, nunca conjugados: para mirar la",
    "ventana la orden es 'Mirar la ventana'; 'Mira la ventana' no funciona.",
};

constexpr std::string_view kPuntos[] = {
    "- El botón OBJETOS te enseña lo que llevas encima.",
    "- El botón DESCRIPCIÓN te dice con más detalle en qué pantalla estás.",
    "- El botón SALIDAS te enseña por dónde puedes ir.",
};

}  // namespace

const TextoAyuda& AyudaOriginal() {
    static const TextoAyuda ayuda{
        .introduccion = kIntroduccion,
        .encabezado = "AYUDA",
        .puntos = kPuntos,
    };
    return ayuda;
}

}  // namespace zarpon::mundo
