// Sala 5, dentro de la alcantarilla: los donuts a la rata abren el camino, y
// sin ellos la rata sólo corretea por encima del pie.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

// Bajó con la tapa abierta y el dinero encima; los donuts, como se diga.
constexpr Estado Abajo(Valor donuts, Valor pantalla = kAlcantarilla) {
    return {.AlcantarillaAbierta = kAbierta, .Donuts = donuts, .pantalla = pantalla, .churro = kYaNoLoTiene, .Dinero = kLoLleva};
}

const CasoRegla kCasos[] = {
    // los donuts a la rata
    {"DarDonutsALaRata", Abajo(kLoLleva), "DAR DONUTS A LA RATA", LaRegla("donuts a la rata"), Abajo(kYaNoLoTiene, kCaminoAlcantarilla)},
    {"DonutsRaton", Abajo(kLoLleva), "DONUTS RATON", LaRegla("donuts a la rata"), Abajo(kYaNoLoTiene, kCaminoAlcantarilla)},
    {"EcharLosDonutsAlRaton", Abajo(kLoLleva), "echar los donuts al ratón", LaRegla("donuts a la rata"),
     Abajo(kYaNoLoTiene, kCaminoAlcantarilla)},
    // la rata, sin donuts que darle o con la orden mal dicha
    {"DonutsAlFinalDeLaOrden", Abajo(kLoLleva), "DAR A LA RATA LOS DONUTS", LaRegla("la rata"), Abajo(kLoLleva)},
    {"DonutsRataSinDonuts", Abajo(kNoLoTiene), "DONUTS RATA", LaRegla("la rata"), Abajo(kNoLoTiene)},
    {"DonutsRataYaComidos", Abajo(kYaNoLoTiene), "DAR DONUTS A LA RATA", LaRegla("la rata"), Abajo(kYaNoLoTiene)},
    {"MirarRata", Abajo(kLoLleva), "MIRAR RATA", LaRegla("la rata"), Abajo(kLoLleva)},
    {"VerRata", Abajo(kNoLoTiene), "ver la rata", LaRegla("la rata"), Abajo(kNoLoTiene)},
    // La cola común
    {"DonutsRatonSinDonuts", Abajo(kNoLoTiene), "DONUTS RATON", kNoEntiendo, Abajo(kNoLoTiene)},
    {"SubirPorDondeVino", Abajo(kLoLleva), "ABRIR LA ALCANTARILLA", kNoEntiendo, Abajo(kLoLleva)},
    {"Mirar", Abajo(kLoLleva), "MIRAR", kMirarGenerico, Abajo(kLoLleva)},
    {"MirarElRatonNoLeDaLosDonuts", Abajo(kLoLleva), "MIRAR EL RATON", kMirarGenerico, Abajo(kLoLleva)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // los donuts a la rata, con el camino debajo
    DiceYPasa("donuts a la rata", {
        "¡Caray! La rata tenía un hambre que no veas y se ha zampado los donuts.",
        "Ahora se escapa por un agujero de la pared.",
        "No había visto antes ese agujero; la rata lo acaba de destapar y por él entra un poco",
        "de luz, así que por fin puedo ver algo.",
        "Parece que hay un camino hacia el norte. Lo seguiré.",
        "",
    }),
    // la rata
    Dice("la rata", {
        "Lo que me pasa por encima del pie debe de ser una rata.",
        "Parece que quiere algo de mí.",
    }),
};

class Sala05Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala05Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla << ", Donuts " << p.estado().Donuts;
}

INSTANTIATE_TEST_SUITE_P(Alcantarilla, Sala05Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala05, LosDonutsDejanDoceLineasConElCaminoDebajo) {
    Partida p;
    p.Poner(Abajo(kLoLleva));
    const Lineas& lista = p.Orden("dar donuts a la rata");
    ASSERT_EQ(lista.size(), 12u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(lista[i].empty()) << i;
    EXPECT_EQ(lista[5], "");
    EXPECT_EQ(lista[6], "- CAMINANDO POR LA ALCANTARILLA");
    EXPECT_EQ(p.estado().pantalla, kCaminoAlcantarilla);
    EXPECT_EQ(p.estado().Donuts, kYaNoLoTiene);
}

TEST(Sala05, LaRataContestaConDosLineas) {
    Partida p;
    p.Poner(Abajo(kNoLoTiene));
    EXPECT_EQ(p.Orden("mirar la rata").size(), 2u);
}

TEST(Sala05, Descripcion) {
    EXPECT_EQ(DescripcionDe(Abajo(kLoLleva)), esperado::descripcion::kAlcantarilla);
}

// Las salidas son las mismas antes y después de dar de comer a la rata.
class Sala05Salidas : public ::testing::TestWithParam<Valor> {};

TEST_P(Sala05Salidas, SiempreLasMismasTresLineas) {
    const Lineas esperadas = {
        "La única salida que había era la entrada a la alcantarilla y",
        "la has cerrado (se abre desde fuera). Está todo muy oscuro y",
        "no ves nada.",
    };
    EXPECT_EQ(SalidasDe(Abajo(GetParam())), esperadas);
}

INSTANTIATE_TEST_SUITE_P(Alcantarilla, Sala05Salidas, ::testing::Values(kNoLoTiene, kLoLleva, kYaNoLoTiene),
                         [](const auto& info) {
                             switch (info.param) {
                                 case kNoLoTiene: return std::string("SinDonuts");
                                 case kLoLleva: return std::string("ConDonuts");
                                 default: return std::string("DonutsComidos");
                             }
                         });

}  // namespace
}  // namespace zarpon::pruebas
