// Sala 7, de nuevo en la calle: el garaje sólo se abre nombrando los alicates
// y llevándolos encima; el sur lleva al Tío Penas.
#include <gtest/gtest.h>

#include <string>

#include "ayudas.h"
#include "doble.h"

namespace zarpon::pruebas {
namespace {

constexpr Estado EnLaCalle(Valor alicates) { return {.pantalla = kDeNuevoEnLaCalle, .Alicates = alicates}; }

const CasoRegla kCasos[] = {
    // los alicates en el garaje, llevándolos encima
    {"AlicatesEnElGarajeAbrenYDescribenDebajo", EnLaCalle(kLoLleva), "usar los alicates en el garaje", LaRegla("abrir el garaje con los alicates"),
     {.pantalla = kGaraje, .Alicates = kLoLleva}},
    {"AlicatesGaraje", EnLaCalle(kLoLleva), "ALICATES GARAJE", LaRegla("abrir el garaje con los alicates"), {.pantalla = kGaraje, .Alicates = kLoLleva}},
    // el garaje cerrado
    {"AlicatesAlFinalDeLaOrdenNoCuentan", EnLaCalle(kLoLleva), "ABRIR GARAJE CON ALICATES", LaRegla("el garaje cerrado"),
     EnLaCalle(kLoLleva)},
    {"SinAlicatesElGarajeSigueCerrado", EnLaCalle(kNoLoTiene), "USAR ALICATES GARAJE", LaRegla("el garaje cerrado"),
     EnLaCalle(kNoLoTiene)},
    {"ConLosAlicatesRequisadosTampoco", EnLaCalle(kYaNoLoTiene), "USAR ALICATES GARAJE", LaRegla("el garaje cerrado"),
     EnLaCalle(kYaNoLoTiene)},
    {"HayQueNombrarLosAlicates", EnLaCalle(kLoLleva), "ABRIR GARAJE", LaRegla("el garaje cerrado"), EnLaCalle(kLoLleva)},
    {"ElGarajeVaAntesQueElSur", EnLaCalle(kNoLoTiene), "IR AL SUR DEL GARAJE", LaRegla("el garaje cerrado"), EnLaCalle(kNoLoTiene)},
    // al sur, el Tío Penas
    {"AlSurEstaElTioPenas", EnLaCalle(kNoLoTiene), "ir al sur", LaRegla("al sur"), {.pantalla = kTioPenas}},
    {"SurDentroDeOtraPalabraTambienVaAlSur", EnLaCalle(kLoLleva), "SURCAR LAS CALLES", LaRegla("al sur"),
     {.pantalla = kTioPenas, .Alicates = kLoLleva}},
    // La cola común
    {"RetroNoEsDeEstaSala", EnLaCalle(kNoLoTiene), "RETRO", kNoEntiendo, EnLaCalle(kNoLoTiene)},
    {"MirarSinMasVaALaColaComun", EnLaCalle(kNoLoTiene), "MIRAR", kMirarGenerico, EnLaCalle(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // los alicates abren el candado, y debajo el garaje
    DiceYPasa("abrir el garaje con los alicates", {
        "Unos buenos alicates de hierro, nunca fallan a la hora de abrir candados.",
        "",
    }),
    // el garaje cerrado
    Dice("el garaje cerrado", {"Este garaje está totalmente cerrado, tendré que encontrar la manera de abrirlo."}),
    // al sur
    Pasa("al sur"),
};

class Sala07Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala07Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

INSTANTIATE_TEST_SUITE_P(DeNuevoEnLaCalle, Sala07Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala07, DescripcionYSalidasNoCambianConLosAlicates) {
    for (const Valor alicates : {kNoLoTiene, kLoLleva, kYaNoLoTiene}) {
        EXPECT_EQ(DescripcionDe(EnLaCalle(alicates)), esperado::descripcion::kDeNuevoEnLaCalle) << alicates;
        EXPECT_EQ(SalidasDe(EnLaCalle(alicates)), Lineas{"Puedo ir al SUR, es la única salida que hay."}) << alicates;
    }
}

}  // namespace
}  // namespace zarpon::pruebas
