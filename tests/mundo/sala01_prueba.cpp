// Sala 1, la churrería: coger el churro (una y otra vez), mirarlo, comérselo
// no, el hombre de la mesa de al lado y la puerta; y las órdenes que nombran
// dos cosas a la vez, que se las lleva la regla que va antes.
#include <gtest/gtest.h>

#include <string>

#include "ayudas.h"
#include "doble.h"

namespace zarpon::pruebas {
namespace {

constexpr Estado EnLaChurreria(Valor churro) { return {.pantalla = kChurreria, .churro = churro}; }
constexpr Estado EnLaCalle(Valor churro) { return {.pantalla = kCalle, .churro = churro}; }

const CasoRegla kCasos[] = {
    // coger el churro, lo tuviera o no
    {"CogerChurro", EnLaChurreria(kNoLoTiene), "COGER CHURRO", LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    {"CogerChurroOtraVez", EnLaChurreria(kLoLleva), "coger churro", LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    {"CogerOtroTrasDarlo", EnLaChurreria(kYaNoLoTiene), "COGER CHURRO", LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    {"CogerLosChurros", EnLaChurreria(kNoLoTiene), "COGER LOS CHURROS", LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    {"RecogerElChurroConPunto", EnLaChurreria(kNoLoTiene), "recoger el churro.", LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    // mirar los churros sin llevar ninguno
    {"MirarChurro", EnLaChurreria(kNoLoTiene), "MIRAR CHURRO", LaRegla("mirar los churros"), EnLaChurreria(kNoLoTiene)},
    {"VerLosChurros", EnLaChurreria(kNoLoTiene), "ver los churros", LaRegla("mirar los churros"), EnLaChurreria(kNoLoTiene)},
    {"MirarChurroYaDado", EnLaChurreria(kYaNoLoTiene), "mirar el churro", LaRegla("mirar los churros"), EnLaChurreria(kYaNoLoTiene)},
    // comer, que no cambia nada
    {"ComerChurroSinChurro", EnLaChurreria(kNoLoTiene), "COMER CHURRO", LaRegla("comer el churro"), EnLaChurreria(kNoLoTiene)},
    {"ComerChurroConChurro", EnLaChurreria(kLoLleva), "comer el churro", LaRegla("comer el churro"), EnLaChurreria(kLoLleva)},
    // el hombre de la mesa de al lado
    {"HablarConElHombre", EnLaChurreria(kNoLoTiene), "HABLAR CON EL HOMBRE", LaRegla("el hombre"), EnLaChurreria(kNoLoTiene)},
    {"MirarAlHombre", EnLaChurreria(kLoLleva), "mirar al hombre", LaRegla("el hombre"), EnLaChurreria(kLoLleva)},
    // la puerta, a la calle que toque según el churro
    {"Puerta", EnLaChurreria(kNoLoTiene), "PUERTA", LaRegla("la puerta"), EnLaCalle(kNoLoTiene)},
    {"MirarLaPuertaTambienSale", EnLaChurreria(kNoLoTiene), "MIRAR LA PUERTA", LaRegla("la puerta"), EnLaCalle(kNoLoTiene)},
    {"SalirPorLaPuertaConElChurro", EnLaChurreria(kLoLleva), "salir por la puerta", LaRegla("la puerta"), EnLaCalle(kLoLleva)},
    {"PuertaConElChurroDadoDaALaCalleAbierta", EnLaChurreria(kYaNoLoTiene), "PUERTA", LaRegla("la puerta"),
     EnLaCalle(kYaNoLoTiene)},
    // Órdenes que casan con dos reglas: gana la que va antes.
    {"CogerElChurroYComerloLoCoge", EnLaChurreria(kNoLoTiene), "COGER EL CHURRO Y COMERLO", LaRegla("coger el churro"),
     EnLaChurreria(kLoLleva)},
    {"CogerChurroYSalirPorLaPuertaNoSale", EnLaChurreria(kNoLoTiene), "COGER CHURRO Y SALIR POR LA PUERTA",
     LaRegla("coger el churro"), EnLaChurreria(kLoLleva)},
    {"MirarElChurroDelHombreEsElChurro", EnLaChurreria(kNoLoTiene), "MIRAR EL CHURRO DEL HOMBRE", LaRegla("mirar los churros"),
     EnLaChurreria(kNoLoTiene)},
    {"ComerChurroConElHombreEsComer", EnLaChurreria(kNoLoTiene), "COMER CHURRO CON EL HOMBRE", LaRegla("comer el churro"),
     EnLaChurreria(kNoLoTiene)},
    {"MirarAlHombreDeLaPuertaSeQueda", EnLaChurreria(kNoLoTiene), "MIRAR AL HOMBRE DE LA PUERTA", LaRegla("el hombre"),
     EnLaChurreria(kNoLoTiene)},
    // Antes de la sala: el churro que se lleva en la mano.
    {"MirarElChurroQueLleva", EnLaChurreria(kLoLleva), "MIRAR CHURRO", kReglaPrevia, EnLaChurreria(kLoLleva)},
    // La cola común
    {"SalirSinNombrarLaPuerta", EnLaChurreria(kNoLoTiene), "SALIR", kNoEntiendo, EnLaChurreria(kNoLoTiene)},
    {"ChurroAlRevesNoSeCoge", EnLaChurreria(kNoLoTiene), "CHURRO COGER", kNoEntiendo, EnLaChurreria(kNoLoTiene)},
    {"OrdenVacia", EnLaChurreria(kNoLoTiene), "", kNoEntiendo, EnLaChurreria(kNoLoTiene)},
    {"MirarSinMas", EnLaChurreria(kNoLoTiene), "mirar", kMirarGenerico, EnLaChurreria(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // coger el churro
    Dice("coger el churro", {"Vale, he cogido un churro"}),
    // mirar los churros
    Dice("mirar los churros", {"Son churros bien tostaditos y, a primera vista, parecen comestibles."}),
    // comer, que no cambia nada
    Dice("comer el churro", {"Ahora no tengo hambre, quizá luego."}),
    // el hombre
    Dice("el hombre", {"Me mira mientras se come una tostada. No parece peligroso, lo dejaré en paz."}),
    // la puerta
    Pasa("la puerta"),
};

class Sala01Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala01Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

INSTANTIATE_TEST_SUITE_P(Churreria, Sala01Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala01, UnaPartidaNuevaEmpiezaAquiSinChurro) {
    Partida p;
    EXPECT_EQ(p.frontal.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnLaChurreria(kNoLoTiene)));
}

TEST(Sala01, DescripcionYSalidasNoCambianConElChurro) {
    for (const Valor churro : {kNoLoTiene, kLoLleva, kYaNoLoTiene}) {
        EXPECT_EQ(DescripcionDe(EnLaChurreria(churro)), esperado::descripcion::kChurreria) << churro;
        EXPECT_EQ(SalidasDe(EnLaChurreria(churro)), Lineas{"La única salida es la PUERTA, que da a la calle."})
            << churro;
    }
}

// Coger el churro, mirarlo ya en la mano y salir con él a la calle vigilada.
TEST(Sala01, ConElChurroEnLaManoALaCalle) {
    Partida p;
    EXPECT_EQ(p.Orden("COGER CHURRO"), Lineas{"Vale, he cogido un churro"});
    EXPECT_EQ(p.Orden("MIRAR CHURRO"), esperado::kMirarElChurroQueLleva);
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (Lineas{"- Llaves del coche", "- Churro"}));
    EXPECT_EQ(p.Orden("PUERTA"), esperado::descripcion::kCalleVigilada);
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnLaCalle(kLoLleva)));
}

}  // namespace
}  // namespace zarpon::pruebas
