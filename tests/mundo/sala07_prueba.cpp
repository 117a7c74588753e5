// Sala 7, de nuevo en la calle: el garaje sólo se abre nombrando los alicates
// y llevándolos encima; el sur lleva al Tío Penas.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr std::string_view kAbrirConAlicates =
    "Unos buenos alicates de hierro, nunca fallan a la hora de abrir candados.";
constexpr std::string_view kGarajeCerrado =
    "Este garaje está totalmente cerrado, tendré que encontrar la manera de abrirlo.";

constexpr Estado EnLaCalle(Valor alicates) { return {.pantalla = kDeNuevoEnLaCalle, .Alicates = alicates}; }

const CasoPantalla kCasos[] = {
    {.nombre = "AlicatesEnElGarajeAbrenYDescribenDebajo",
     .antes = EnLaCalle(kLoLleva), .orden = "usar los alicates en el garaje",
     .lineas = 8, .primera = kAbrirConAlicates,
     .despues = {.pantalla = kGaraje, .Alicates = kLoLleva}, .en = 2, .dice = "- DENTRO DEL GARAJE"},
    {.nombre = "EntreLaLineaYElGarajeVaUnaEnBlanco",
     .antes = EnLaCalle(kLoLleva), .orden = "ALICATES GARAJE",
     .lineas = 8, .primera = kAbrirConAlicates,
     .despues = {.pantalla = kGaraje, .Alicates = kLoLleva}, .en = 1, .dice = ""},
    {.nombre = "AlicatesAlFinalDeLaOrdenNoCuentan",
     .antes = EnLaCalle(kLoLleva), .orden = "ABRIR GARAJE CON ALICATES",
     .lineas = 1, .primera = kGarajeCerrado, .despues = EnLaCalle(kLoLleva)},
    {.nombre = "SinAlicatesElGarajeSigueCerrado",
     .antes = EnLaCalle(kNoLoTiene), .orden = "USAR ALICATES GARAJE",
     .lineas = 1, .primera = kGarajeCerrado, .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "ConLosAlicatesRequisadosTampoco",
     .antes = EnLaCalle(kYaNoLoTiene), .orden = "USAR ALICATES GARAJE",
     .lineas = 1, .primera = kGarajeCerrado, .despues = EnLaCalle(kYaNoLoTiene)},
    {.nombre = "HayQueNombrarLosAlicates",
     .antes = EnLaCalle(kLoLleva), .orden = "ABRIR GARAJE",
     .lineas = 1, .primera = kGarajeCerrado, .despues = EnLaCalle(kLoLleva)},
    {.nombre = "ElGarajeVaAntesQueElSur",
     .antes = EnLaCalle(kNoLoTiene), .orden = "IR AL SUR DEL GARAJE",
     .lineas = 1, .primera = kGarajeCerrado, .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "AlSurEstaElTioPenas",
     .antes = EnLaCalle(kNoLoTiene), .orden = "ir al sur",
     .lineas = 13, .primera = "- EL TÍO PENAS",
     .despues = {.pantalla = kTioPenas}},
    {.nombre = "SurDentroDeOtraPalabraTambienVaAlSur",
     .antes = EnLaCalle(kLoLleva), .orden = "SURCAR LAS CALLES",
     .lineas = 13, .primera = "- EL TÍO PENAS",
     .despues = {.pantalla = kTioPenas, .Alicates = kLoLleva}},
    {.nombre = "RetroNoEsDeEstaSala",
     .antes = EnLaCalle(kNoLoTiene), .orden = "RETRO",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "MirarSinMasVaALaColaComun",
     .antes = EnLaCalle(kNoLoTiene), .orden = "MIRAR",
     .lineas = 1, .primera = esperado::kMirarGenerico[0],
     .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "Descripcion",
     .antes = EnLaCalle(kNoLoTiene), .boton = &Juego::Command1_Click,
     .lineas = 20, .primera = "- DE NUEVO EN LA CALLE", .despues = EnLaCalle(kNoLoTiene),
     .en = 1, .dice = ""},
    {.nombre = "Salidas",
     .antes = EnLaCalle(kLoLleva), .boton = &Juego::Command2_Click,
     .lineas = 1, .primera = "Puedo ir al SUR, es la única salida que hay.", .despues = EnLaCalle(kLoLleva)},
};

class Sala07 : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(Sala07, ContestaYDejaElEstado) {
    ComprobarPantalla(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala07, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::pruebas
