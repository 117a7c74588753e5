// Sala 5: dentro de la alcantarilla, a oscuras. La tapa sólo se abre desde
// fuera, así que la única forma de seguir es darle los donuts a la rata.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- DENTRO DE LA ALCANTARILLA",
    "",
    "Has bajado a la alcantarilla y la has vuelto a cerrar con mucho cuidado.",
    "Te acabas de dar cuenta de que ya no vas a poder abrirla otra vez, porque",
    "sólo se abre desde fuera.",
    "Está todo muy oscuro y no ves nada.",
    "Parece que una rata te está pasando por encima del pie.",
};

constexpr std::string_view kSalidas[] = {
    "La única salida que había era la entrada a la alcantarilla y",
    "la has cerrado (se abre desde fuera). Está todo muy oscuro y",
    "no ves nada.",
};

// Tras la última línea, un blanco; debajo va la descripción del camino.
constexpr std::string_view kDonutsALaRata[] = {
    "¡Caray! La rata tenía un hambre que no veas y se ha zampado los donuts.",
    "Ahora se escapa por un agujero de la pared.",
    "No había visto antes ese agujero; la rata lo acaba de destapar y por él entra un poco",
    "de luz, así que por fin puedo ver algo.",
    "Parece que hay un camino hacia el norte. Lo seguiré.",
    "",
};
constexpr std::string_view kRata[] = {
    "Lo que me pasa por encima del pie debe de ser una rata.",
    "Parece que quiere algo de mí.",
};

constexpr Prueba kLlevaDonuts{&Estado::Donuts, kLoLleva};

}  // namespace

const DatosSala& Alcantarilla() {
    static const DatosSala sala{
        .numero = kAlcantarilla,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "donuts a la rata", .patrones = {"DONUTS RATA", "DONUTS RATON"}, .pruebas = {kLlevaDonuts}, .efecto = ResponderYSeguir(kDonutsALaRata, {Poner(&Estado::Donuts, kYaNoLoTiene)}, kCaminoAlcantarilla)},
            {.nombre = "la rata",          .patrones = {"RATA"},                                                   .efecto = Responder(kRata)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
