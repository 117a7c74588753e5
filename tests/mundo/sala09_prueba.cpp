// Sala 9, dentro del garaje: la revista de la mesa y la puerta de la
// izquierda, que se puede cruzar con revista o sin ella.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr std::string_view kMirarPuerta = "Es una puerta muy bonita, la verdad.";
constexpr std::string_view kMesa =
    "En la mesa hay bastantes cosas, pero lo único que podría interesarme es una revista";
constexpr std::string_view kCogerRevista = "Ya tengo la revista ...";

constexpr Estado EnElGaraje(Valor revista) {
    return {.pantalla = kGaraje, .Dinero = kLoLleva, .Revista = revista, .Alicates = kLoLleva};
}
// Al otro lado de la puerta, la descripción de la celda le quita los
// alicates y el dinero.
constexpr Estado EnLaCelda(Valor revista) {
    return {.pantalla = kEncarcelado, .Dinero = kYaNoLoTiene, .Revista = revista, .Alicates = kYaNoLoTiene};
}

const CasoPantalla kCasos[] = {
    {.nombre = "MirarPuerta",
     .antes = EnElGaraje(kNoLoTiene), .orden = "MIRAR PUERTA",
     .lineas = 1, .primera = kMirarPuerta, .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "VerLaPuertaEsMirarla",
     .antes = EnElGaraje(kNoLoTiene), .orden = "ver la puerta",
     .lineas = 1, .primera = kMirarPuerta, .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "AbrirPuertaLlevaALaCelda",
     .antes = EnElGaraje(kLoLleva), .orden = "ABRIR PUERTA",
     .lineas = 13, .primera = "- ENCARCELADO", .despues = EnLaCelda(kLoLleva)},
    {.nombre = "LaPuertaDelGarajeTambienLlevaALaCelda",
     .antes = EnElGaraje(kLoLleva), .orden = "ABRIR PUERTA DEL GARAJE",
     .lineas = 13, .primera = "- ENCARCELADO", .despues = EnLaCelda(kLoLleva)},
    {.nombre = "SinRevistaTambienSePasa",
     .antes = EnElGaraje(kNoLoTiene), .orden = "PUERTA",
     .lineas = 13, .primera = "- ENCARCELADO", .despues = EnLaCelda(kNoLoTiene)},
    {.nombre = "Mesa",
     .antes = EnElGaraje(kNoLoTiene), .orden = "MESA",
     .lineas = 3, .primera = kMesa, .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "MirarMesa",
     .antes = EnElGaraje(kNoLoTiene), .orden = "mirar la mesa",
     .lineas = 3, .primera = kMesa, .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "CogerRevista",
     .antes = EnElGaraje(kNoLoTiene), .orden = "COGER REVISTA",
     .lineas = 1, .primera = kCogerRevista, .despues = EnElGaraje(kLoLleva)},
    {.nombre = "CogerRevistaOtraVez",
     .antes = EnElGaraje(kLoLleva), .orden = "COGER REVISTA",
     .lineas = 1, .primera = kCogerRevista, .despues = EnElGaraje(kLoLleva)},
    {.nombre = "CogerRevistaNoMiraLoQueHabia",
     .antes = EnElGaraje(kYaNoLoTiene), .orden = "coger la revista",
     .lineas = 1, .primera = kCogerRevista, .despues = EnElGaraje(kLoLleva)},
    {.nombre = "LaMesaVaAntesQueLaRevista",
     .antes = EnElGaraje(kNoLoTiene), .orden = "COGER LA REVISTA DE LA MESA",
     .lineas = 3, .primera = kMesa, .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "LeerRevistaSinTenerlaNoSeEntiende",
     .antes = EnElGaraje(kNoLoTiene), .orden = "LEER REVISTA",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnElGaraje(kNoLoTiene)},
    {.nombre = "Descripcion",
     .antes = EnElGaraje(kNoLoTiene), .boton = &Juego::Command1_Click,
     .lineas = 6, .primera = "- DENTRO DEL GARAJE", .despues = EnElGaraje(kNoLoTiene),
     .en = 1, .dice = ""},
    {.nombre = "Salidas",
     .antes = EnElGaraje(kNoLoTiene), .boton = &Juego::Command2_Click,
     .lineas = 2, .primera = "No puedes salir de aquí, si abres la puerta del garaje harías mucho ruido.",
     .despues = EnElGaraje(kNoLoTiene),
     .en = 1, .dice = "Pero puedes utilizar la puerta que hay a tu izquierda."},
};

class Sala09 : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(Sala09, ContestaYDejaElEstado) {
    ComprobarPantalla(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala09, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });


// Con la revista en la mano, OBJETOS la enseña y leerla la contesta la cola
// común, no la sala.
TEST(Sala09Partida, LaRevistaCogidaSaleEnObjetos) {
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner({.pantalla = kGaraje});
    p.Orden("COGER REVISTA");
    p.juego.Command3_Click();
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Revista"}));
    EXPECT_EQ(p.Orden("LEER REVISTA"), esperado::kLeerRevista);
    EXPECT_EQ(p.estado().pantalla, kGaraje);
}

}  // namespace
}  // namespace zarpon::pruebas
