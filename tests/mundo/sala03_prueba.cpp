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
constexpr Estado EnLaCalle(Valor dinero) { return {.pantalla = kCalle, .churro = kYaNoLoTiene, .Dinero = dinero}; }

const CasoRegla kCasos[] = {
    // 1: la puerta, antes que nada
    {"SalirPorLaPuerta", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA", LaRegla(1), EnLaCalle(kNoLoTiene)},
    {"SalirPorLaPuertaConElDineroNoLoCoge", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA CON EL DINERO", LaRegla(1),
     EnLaCalle(kNoLoTiene)},
    {"CogerDineroYSalirPorLaPuerta", EnElBanco(kNoLoTiene), "coger dinero y salir por la puerta", LaRegla(1),
     EnLaCalle(kNoLoTiene)},
    {"SalirConElDineroEnElBolsillo", EnElBanco(kLoLleva), "puerta", LaRegla(1), EnLaCalle(kLoLleva)},
    // 2: ya lleva el dinero
    {"CogerElDineroOtraVez", EnElBanco(kLoLleva), "COGER EL DINERO", LaRegla(2), EnElBanco(kLoLleva)},
    {"RobarDineroOtraVez", EnElBanco(kLoLleva), "robar dinero", LaRegla(2), EnElBanco(kLoLleva)},
    {"GuardarElDineroOtraVez", EnElBanco(kLoLleva), "GUARDAR EL DINERO", LaRegla(2), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerteOtraVez", EnElBanco(kLoLleva), "COGER DINERO DE LA CAJA FUERTE", LaRegla(2),
     EnElBanco(kLoLleva)},
    // 3: coger el dinero
    {"CogerElDinero", EnElBanco(kNoLoTiene), "COGER EL DINERO", LaRegla(3), EnElBanco(kLoLleva)},
    {"RobarDinero", EnElBanco(kNoLoTiene), "Robar dinero.", LaRegla(3), EnElBanco(kLoLleva)},
    {"GuardarElDinero", EnElBanco(kNoLoTiene), "guardar el dinero", LaRegla(3), EnElBanco(kLoLleva)},
    {"RecogerElDinero", EnElBanco(kNoLoTiene), "recoger el dinero", LaRegla(3), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerte", EnElBanco(kNoLoTiene), "COGER DINERO DE LA CAJA FUERTE", LaRegla(3), EnElBanco(kLoLleva)},
    {"CogerDineroTrasRequisarlo", EnElBanco(kYaNoLoTiene), "COGER DINERO", LaRegla(3), EnElBanco(kLoLleva)},
    // 4: el dinero sin más
    {"MirarElDinero", EnElBanco(kNoLoTiene), "MIRAR EL DINERO", LaRegla(4), EnElBanco(kNoLoTiene)},
    {"MirarElDineroQueLleva", EnElBanco(kLoLleva), "MIRAR EL DINERO", LaRegla(4), EnElBanco(kLoLleva)},
    {"VerElDinero", EnElBanco(kNoLoTiene), "ver el dinero", LaRegla(4), EnElBanco(kNoLoTiene)},
    {"DineroCogerNoLoCoge", EnElBanco(kNoLoTiene), "DINERO COGER", LaRegla(4), EnElBanco(kNoLoTiene)},
    // 5: la caja fuerte
    {"MirarLaCajaFuerte", EnElBanco(kNoLoTiene), "MIRAR LA CAJA FUERTE", LaRegla(5), EnElBanco(kNoLoTiene)},
    {"AbrirLaCajaFuerte", EnElBanco(kLoLleva), "abrir la caja fuerte.", LaRegla(5), EnElBanco(kLoLleva)},
    // La cola común: la policía pasa del héroe
    {"HablarConElPolicia", EnElBanco(kNoLoTiene), "HABLAR CON EL POLICIA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"FuerteCajaNoEsLaCaja", EnElBanco(kNoLoTiene), "FUERTE CAJA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"MirarElTecho", EnElBanco(kNoLoTiene), "mirar el techo", kMirarGenerico, EnElBanco(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, en su orden, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // 1: la puerta
    Pasa(),
    // 2: ya lleva el dinero
    Dice({"Ya he robado suficiente, si cojo más se darán cuenta ..."}),
    // 3: coger el dinero
    Dice({
        "Nadie se dará cuenta si me llevo unos cuantos millones ...",
        "El banco tiene pasta de sobra, y un gran superhéroe como yo",
        "necesita un poco de dinero de vez en cuando.",
    }),
    // 4: el dinero sin más
    Dice({
        "Aquí hay una cantidad de dinero enorme.",
        "Supongo que a los ladrones no les ha dado tiempo a llevárselo todo.",
    }),
    // 5: la caja fuerte
    Dice({"¡Hostia! La caja fuerte está completamente abierta, y dentro hay MUCHO dinero."}),
};

class Sala03Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala03Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla << ", Dinero " << p.estado().Dinero;
}

INSTANTIATE_TEST_SUITE_P(Banco, Sala03Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala03, CogerDosVecesDaElDineroUnaSolaVez) {
    Partida p;
    p.Poner(EnElBanco(kNoLoTiene));
    EXPECT_EQ(p.Orden("COGER EL DINERO"), kLoQueEscriben[2].lineas);
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
    EXPECT_EQ(p.Orden("COGER EL DINERO"), Lineas{"Ya he robado suficiente, si cojo más se darán cuenta ..."});
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
}

TEST(Sala03, DescripcionYSalidas) {
    EXPECT_EQ(DescripcionDe(EnElBanco(kNoLoTiene)), esperado::descripcion::kBanco);
    EXPECT_EQ(DescripcionDe(EnElBanco(kLoLleva)), esperado::descripcion::kBanco);
    EXPECT_EQ(SalidasDe(EnElBanco(kNoLoTiene)), Lineas{"La única salida es la PUERTA, que da a la calle."});
}

}  // namespace
}  // namespace zarpon::pruebas
