// Sala 9, dentro del garaje: la revista de la mesa y la puerta de la
// izquierda, que se puede cruzar con revista o sin ella.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayudas.h"
#include "doble.h"

namespace zarpon::pruebas {
namespace {

constexpr Estado EnElGaraje(Valor revista) {
    return {.pantalla = kGaraje, .Dinero = kLoLleva, .Revista = revista, .Alicates = kLoLleva};
}
// Al otro lado de la puerta, la descripción de la celda le quita los
// alicates y el dinero.
constexpr Estado EnLaCelda(Valor revista) {
    return {.pantalla = kEncarcelado, .Dinero = kYaNoLoTiene, .Revista = revista, .Alicates = kYaNoLoTiene};
}

const CasoRegla kCasos[] = {
    // mirar la puerta no la cruza
    {"MirarPuerta", EnElGaraje(kNoLoTiene), "MIRAR PUERTA", LaRegla("mirar la puerta"), EnElGaraje(kNoLoTiene)},
    {"VerLaPuertaEsMirarla", EnElGaraje(kNoLoTiene), "ver la puerta", LaRegla("mirar la puerta"), EnElGaraje(kNoLoTiene)},
    // cualquier otra orden con la puerta lleva a la celda, con revista o sin ella
    {"AbrirPuertaLlevaALaCelda", EnElGaraje(kLoLleva), "ABRIR PUERTA", LaRegla("la puerta"), EnLaCelda(kLoLleva)},
    {"LaPuertaDelGarajeTambienLlevaALaCelda", EnElGaraje(kLoLleva), "ABRIR PUERTA DEL GARAJE", LaRegla("la puerta"),
     EnLaCelda(kLoLleva)},
    {"SinRevistaTambienSePasa", EnElGaraje(kNoLoTiene), "PUERTA", LaRegla("la puerta"), EnLaCelda(kNoLoTiene)},
    // la mesa, que va antes que la revista
    {"Mesa", EnElGaraje(kNoLoTiene), "MESA", LaRegla("la mesa"), EnElGaraje(kNoLoTiene)},
    {"MirarMesa", EnElGaraje(kNoLoTiene), "mirar la mesa", LaRegla("la mesa"), EnElGaraje(kNoLoTiene)},
    {"LaMesaVaAntesQueLaRevista", EnElGaraje(kNoLoTiene), "COGER LA REVISTA DE LA MESA", LaRegla("la mesa"),
     EnElGaraje(kNoLoTiene)},
    // coger la revista, la tuviera o no
    {"CogerRevista", EnElGaraje(kNoLoTiene), "COGER REVISTA", LaRegla("coger la revista"), EnElGaraje(kLoLleva)},
    {"CogerRevistaOtraVez", EnElGaraje(kLoLleva), "COGER REVISTA", LaRegla("coger la revista"), EnElGaraje(kLoLleva)},
    {"CogerRevistaNoMiraLoQueHabia", EnElGaraje(kYaNoLoTiene), "coger la revista", LaRegla("coger la revista"), EnElGaraje(kLoLleva)},
    // La cola común
    {"LeerRevistaSinTenerlaNoSeEntiende", EnElGaraje(kNoLoTiene), "LEER REVISTA", kNoEntiendo,
     EnElGaraje(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // mirar la puerta
    Dice("mirar la puerta", {"Es una puerta muy bonita, la verdad."}),
    // por la puerta, a la celda
    Pasa("la puerta"),
    // la mesa
    Dice("la mesa", {
        "En la mesa hay bastantes cosas, pero lo único que podría interesarme es una revista",
        "sobre cómo sobrevivir cuando uno está solo y sin comida.",
        "Aunque no creo que me sirva de mucho.",
    }),
    // coger la revista
    Dice("coger la revista", {"Ya tengo la revista ..."}),
};

class Sala09Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala09Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

INSTANTIATE_TEST_SUITE_P(Garaje, Sala09Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala09, DescripcionYSalidasNoCambianConLaRevista) {
    for (const Valor revista : {kNoLoTiene, kLoLleva}) {
        EXPECT_EQ(DescripcionDe(EnElGaraje(revista)), esperado::descripcion::kGaraje) << revista;
        EXPECT_EQ(SalidasDe(EnElGaraje(revista)),
                  (Lineas{"No puedes salir de aquí, si abres la puerta del garaje harías mucho ruido.",
                          "Pero puedes utilizar la puerta que hay a tu izquierda."}))
            << revista;
    }
}

// Con la revista en la mano, OBJETOS la enseña y leerla la contesta la cola
// común, no la sala.
TEST(Sala09Partida, LaRevistaCogidaSaleEnObjetos) {
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner({.pantalla = kGaraje});
    p.Orden("COGER REVISTA");
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Revista"}));
    EXPECT_EQ(p.Orden("LEER REVISTA"), esperado::kLeerRevista);
    EXPECT_EQ(p.estado().pantalla, kGaraje);
}

}  // namespace
}  // namespace zarpon::pruebas
