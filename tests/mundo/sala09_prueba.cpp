// Sala 9, dentro del garaje: la revista de la mesa y la puerta de la
// izquierda, que se puede cruzar con revista o sin ella.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "doble.h"
#include "motor/textos_comunes.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr std::size_t kAnchoMaximo = 90;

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

// Caracteres, no bytes: las tildes y las eñes ocupan dos bytes en UTF-8.
std::size_t Caracteres(std::string_view linea) {
    return static_cast<std::size_t>(std::count_if(
        linea.begin(), linea.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Todas las líneas que puede escribir la sala: descripción, salidas y reglas.
std::vector<std::string_view> TodasLasLineas(const DatosSala& sala) {
    std::vector<std::string_view> todas;
    for (const auto& v : sala.descripcion) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& v : sala.salidas) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& r : sala.reglas) todas.insert(todas.end(), r.efecto.lineas.begin(), r.efecto.lineas.end());
    return todas;
}

// El estado en claro, para que un fallo diga qué variable cambió.
std::string Ver(const Estado& e) {
    std::string s;
    const char* nombres[] = {"Biblia", "DarRevista", "AlcantarillaAbierta", "Donuts", "pantalla",
                             "churro", "Dinero", "Revista", "Alicates"};
    for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i)
        s += std::string(nombres[i]) + "=" + std::to_string(e.*kVariablesEnOrden[i]) + " ";
    return s;
}

// Una orden escrita (o un botón pulsado) con un estado de partida: cuántas
// líneas quedan, cuál es la primera, otra línea que mirar y el estado después.
struct Caso {
    const char* nombre;
    Estado antes;
    const char* orden = nullptr;
    void (Juego::*boton)() = nullptr;
    std::size_t lineas = 0;
    std::string_view primera;
    Estado despues;
    std::size_t en = 0;
    std::string_view dice = {};  // sin valor: no se mira ninguna otra línea
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }


const Caso kCasos[] = {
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
     .lineas = 1, .primera = comun::kNoEntiendo[0], .despues = EnElGaraje(kNoLoTiene)},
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

class Sala09 : public ::testing::TestWithParam<Caso> {};

TEST_P(Sala09, ContestaYDejaElEstado) {
    const Caso& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);  // la cola común saca siempre su primera respuesta
    p.Poner(c.antes);
    if (c.boton != nullptr) {
        (p.juego.*c.boton)();
    } else {
        p.Orden(c.orden);
    }
    const auto& lista = p.frontal.lista;
    ASSERT_EQ(lista.size(), c.lineas);
    EXPECT_EQ(lista.front(), c.primera);
    if (c.dice.data() != nullptr) {
        ASSERT_LT(c.en, lista.size());
        EXPECT_EQ(lista[c.en], c.dice);
    }
    EXPECT_EQ(Ver(p.estado()), Ver(c.despues));
    EXPECT_EQ(p.frontal.orden, "");
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala09, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });


TEST(Sala09Textos, NingunaLineaPasaDelAncho) {
    for (const auto linea : TodasLasLineas(mundo::Garaje()))
        EXPECT_LE(Caracteres(linea), kAnchoMaximo) << linea;
}

// Con la revista en la mano, OBJETOS la enseña y leerla la contesta la cola
// común, no la sala.
TEST(Sala09Partida, LaRevistaCogidaSaleEnObjetos) {
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner({.pantalla = kGaraje});
    p.Orden("COGER REVISTA");
    p.juego.Command3_Click();
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Revista"}));
    const auto& leer = p.Orden("LEER REVISTA");
    ASSERT_EQ(leer.size(), 1u);
    EXPECT_NE(leer[0], comun::kNoEntiendo[0]);
    EXPECT_NE(leer[0], kCogerRevista);
    EXPECT_EQ(p.estado().pantalla, kGaraje);
}

}  // namespace
}  // namespace zarpon::pruebas
