// Sala 9: dentro del garaje. La puerta del garaje ya no se puede abrir sin
// que se enteren; en la mesa del fondo hay una revista, y la puerta de la
// izquierda lleva a la guarida de los ladrones.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DENTRO DEL GARAJE",
    "",
    "Entras en el garaje y cierras la puerta con cuidado para no hacer ruido, y te das cuenta",
    "de que no podrás volver a abrirla, porque chirría tanto al abrirse que te delataría.",
    "Está bastante oscuro, pero distingues una mesa al fondo, y también hay una puerta a tu",
    "izquierda.",
};

constexpr std::string_view kSalidas[] = {
    "No puedes salir de aquí, si abres la puerta del garaje harías mucho ruido.",
    "Pero puedes utilizar la puerta que hay a tu izquierda.",
};

constexpr std::string_view kMirarPuerta[] = {
    "Es una puerta muy bonita, la verdad.",
};
constexpr std::string_view kMesa[] = {
    "En la mesa hay bastantes cosas, pero lo único que podría interesarme es una revista",
    "sobre cómo sobrevivir cuando uno está solo y sin comida.",
    "Aunque no creo que me sirva de mucho.",
};
constexpr std::string_view kCogerRevista[] = {
    "Ya tengo la revista ...",
};

}  // namespace

const DatosSala& Garaje() {
    static const DatosSala sala{
        .numero = kGaraje,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "mirar la puerta",  .patrones = {"MIRAR PUERTA"},  .efecto = Responder(kMirarPuerta)},
            // Se pasa por la puerta con revista o sin ella.
            {.nombre = "la puerta",        .patrones = {"PUERTA"},        .efecto = IrA(kEncarcelado)},
            {.nombre = "la mesa",          .patrones = {"MESA"},          .efecto = Responder(kMesa)},
            {.nombre = "coger la revista", .patrones = {"COGER REVISTA"}, .efecto = Responder(kCogerRevista, {Poner(&Estado::Revista, kLoLleva)})},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
