// Sala 6: el camino por la alcantarilla que ha destapado la rata. La tapa de
// la salida está atascada: a buenas no se abre, hay que darle un golpe.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
    "- CAMINANDO POR LA ALCANTARILLA",
    "",
    "Avanzas sin saber hacia dónde; lejos del agujero, vuelves a estar a oscuras del todo.",
    "Gracias al hilillo de luz del principio has dado con este pequeño camino.",
    "Caminas hasta llegar a la salida, donde por suerte entra algo de luz por una esquina",
    "de la pared, e intentas abrir la tapa de la alcantarilla, pero está bien atascada.",
};

constexpr std::string_view kSalidas[] = {
    "La única salida es ABRIR LA ALCANTARILLA.",
};

// Tras la línea, un blanco; debajo va la descripción de la calle.
constexpr std::string_view kGolpetazo[] = {
    "Mira que sabía yo que de un golpetazo la abriría ...",
    "",
};
constexpr std::string_view kABuenasNo[] = {
    "Parece que a buenas no voy a poder abrir la alcantarilla.",
};

}  // namespace

const DatosSala& CaminoAlcantarilla() {
    static const DatosSala sala{
        .numero = kCaminoAlcantarilla,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "golpear la tapa", .patrones = {"GOLPEAR ALCANTARILLA", "EMPUJAR ALCANTARILLA", "PEGAR ALCANTARILLA"}, .efecto = ResponderYSeguir(kGolpetazo, {}, kDeNuevoEnLaCalle)},
            {.nombre = "la alcantarilla", .patrones = {"ALCANTARILLA"},                                                       .efecto = Responder(kABuenasNo)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
