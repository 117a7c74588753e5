// Sala 3, dentro del banco: la puerta primero, coger el dinero una sola vez,
// mirarlo, la caja fuerte, y la forma de sus textos.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

// Se llega al banco después de dar el churro.
constexpr Estado EnElBanco(Valor dinero) { return {.pantalla = kBanco, .churro = kYaNoLoTiene, .Dinero = dinero}; }
// Leaving the bank puts the hero on the open street, with the churro still given and Dinero
// unchanged, so the money taken inside is still carried outside.
constexpr Estado EnLaCalle(Valor dinero) { return {.pantalla = kCalle, .churro = kYaNoLoTiene, .Dinero = dinero}; }

// Rules are tried in order, and the first one that matches wins. Because the door comes first,
// "coger dinero y salir por la puerta" leaves without the money. "coger el dinero otra vez" only
// matches while carrying it, so it has to be checked before "coger el dinero". Seized money
// (kYaNoLoTiene) can be taken again. "DINERO COGER", with the words reversed, only reaches the
// look at the money. "FUERTE CAJA" and talk to the police get the not-understood reply.
const CasoRegla kCasos[] = {
    // la puerta, antes que nada
    {"SalirPorLaPuerta", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA", LaRegla("la puerta"), EnLaCalle(kNoLoTiene)},
    {"SalirPorLaPuertaConElDineroNoLoCoge", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA CON EL DINERO", LaRegla("la puerta"),
     EnLaCalle(kNoLoTiene)},
    {"CogerDineroYSalirPorLaPuerta", EnElBanco(kNoLoTiene), "coger dinero y salir por la puerta", LaRegla("la puerta"),
     EnLaCalle(kNoLoTiene)},
    {"SalirConElDineroEnElBolsillo", EnElBanco(kLoLleva), "puerta", LaRegla("la puerta"), EnLaCalle(kLoLleva)},
    // ya lleva el dinero
    {"CogerElDineroOtraVez", EnElBanco(kLoLleva), "COGER EL DINERO", LaRegla("coger el dinero otra vez"), EnElBanco(kLoLleva)},
    {"RobarDineroOtraVez", EnElBanco(kLoLleva), "robar dinero", LaRegla("coger el dinero otra vez"), EnElBanco(kLoLleva)},
    {"GuardarElDineroOtraVez", EnElBanco(kLoLleva), "GUARDAR EL DINERO", LaRegla("coger el dinero otra vez"), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerteOtraVez", EnElBanco(kLoLleva), "COGER DINERO DE LA CAJA FUERTE", LaRegla("coger el dinero otra vez"),
     EnElBanco(kLoLleva)},
    // coger el dinero
    {"CogerElDinero", EnElBanco(kNoLoTiene), "COGER EL DINERO", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    {"RobarDinero", EnElBanco(kNoLoTiene), "Robar dinero.", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    {"GuardarElDinero", EnElBanco(kNoLoTiene), "guardar el dinero", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    {"RecogerElDinero", EnElBanco(kNoLoTiene), "recoger el dinero", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerte", EnElBanco(kNoLoTiene), "COGER DINERO DE LA CAJA FUERTE", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    {"CogerDineroTrasRequisarlo", EnElBanco(kYaNoLoTiene), "COGER DINERO", LaRegla("coger el dinero"), EnElBanco(kLoLleva)},
    // el dinero sin más
    {"MirarElDinero", EnElBanco(kNoLoTiene), "MIRAR EL DINERO", LaRegla("mirar el dinero"), EnElBanco(kNoLoTiene)},
    {"MirarElDineroQueLleva", EnElBanco(kLoLleva), "MIRAR EL DINERO", LaRegla("mirar el dinero"), EnElBanco(kLoLleva)},
    {"VerElDinero", EnElBanco(kNoLoTiene), "ver el dinero", LaRegla("mirar el dinero"), EnElBanco(kNoLoTiene)},
    {"DineroCogerNoLoCoge", EnElBanco(kNoLoTiene), "DINERO COGER", LaRegla("mirar el dinero"), EnElBanco(kNoLoTiene)},
    // la caja fuerte
    {"MirarLaCajaFuerte", EnElBanco(kNoLoTiene), "MIRAR LA CAJA FUERTE", LaRegla("la caja fuerte"), EnElBanco(kNoLoTiene)},
    {"AbrirLaCajaFuerte", EnElBanco(kLoLleva), "abrir la caja fuerte.", LaRegla("la caja fuerte"), EnElBanco(kLoLleva)},
    // La cola común: la policía pasa del héroe
    {"HablarConElPolicia", EnElBanco(kNoLoTiene), "HABLAR CON EL POLICIA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"FuerteCajaNoEsLaCaja", EnElBanco(kNoLoTiene), "FUERTE CAJA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"MirarElTecho", EnElBanco(kNoLoTiene), "mirar el techo", kMirarGenerico, EnElBanco(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // la puerta
    Pasa("la puerta"),
    // ya lleva el dinero
    Dice("coger el dinero otra vez", {"Ya he robado suficiente, si cojo más se darán cuenta ..."}),
    // coger el dinero
    Dice("coger el dinero", {
        "Nadie se dará cuenta si me llevo unos cuantos millones ...",
        "El banco tiene pasta de sobra, y un gran superhéroe como yo",
        "necesita un poco de dinero de vez en cuando.",
    }),
    // el dinero sin más
    Dice("mirar el dinero", {
        "Aquí hay una cantidad de dinero enorme.",
        "Supongo que a los ladrones no les ha dado tiempo a llevárselo todo.",
    }),
    // la caja fuerte
    Dice("la caja fuerte", {"¡Hostia! La caja fuerte está completamente abierta, y dentro hay MUCHO dinero."}),
};

// Runs once per entry of kCasos.
class Sala03Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala03Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    // Pins the draw to 0 of 4, so kMirarGenerico ("mirar el techo") always expects the same one of
    // the four look answers.
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    // Esperadas builds the expected lines from the hand-copied texts, the rule that should answer,
    // and the resulting state. A door case therefore expects the street that follows.
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    // Screen and Dinero are the only fields this room changes, so those are what the failure
    // message shows.
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla << ", Dinero " << p.estado().Dinero;
}

// Case names become test names, so each nombre must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(Banco, Sala03Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The first take moves Dinero from kNoLoTiene to kLoLleva. The second take matches the "otra vez"
// rule, writes its single line and leaves Dinero as kLoLleva. No random answer is involved, so the
// clock is not set.
TEST(Sala03, CogerDosVecesDaElDineroUnaSolaVez) {
    Partida p;
    p.Poner(EnElBanco(kNoLoTiene));
    EXPECT_EQ(p.Orden("COGER EL DINERO"), Esperadas(kLoQueEscriben, LaRegla("coger el dinero"), EnElBanco(kLoLleva)));
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
    EXPECT_EQ(p.Orden("COGER EL DINERO"), Lineas{"Ya he robado suficiente, si cojo más se darán cuenta ..."});
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
}

// The description is the same with or without the money. The exits are checked only in the state
// without it.
TEST(Sala03, DescripcionYSalidas) {
    EXPECT_EQ(DescripcionDe(EnElBanco(kNoLoTiene)), esperado::descripcion::kBanco);
    EXPECT_EQ(DescripcionDe(EnElBanco(kLoLleva)), esperado::descripcion::kBanco);
    EXPECT_EQ(SalidasDe(EnElBanco(kNoLoTiene)), Lineas{"La única salida es la PUERTA, que da a la calle."});
}

}  // namespace
}  // namespace zarpon::pruebas
