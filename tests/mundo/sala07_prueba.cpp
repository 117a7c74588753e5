// Sala 7, de nuevo en la calle: el garaje sólo se abre nombrando los alicates
// y llevándolos encima; el sur lleva al Tío Penas.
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

constexpr std::size_t kAnchoMaximo = 93;

constexpr std::string_view kAbrirConAlicates =
    "Unos buenos alicates de hierro, nunca fallan a la hora de abrir candados.";
constexpr std::string_view kGarajeCerrado =
    "Este garaje está totalmente cerrado, tendré que encontrar la manera de abrirlo.";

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

constexpr Estado EnLaCalle(Valor alicates) { return {.pantalla = kDeNuevoEnLaCalle, .Alicates = alicates}; }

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
     .lineas = 1, .primera = comun::kNoEntiendo[0], .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "MirarSinMasVaALaColaComun",
     .antes = EnLaCalle(kNoLoTiene), .orden = "MIRAR",
     .lineas = comun::kMirarGenerico[0].size(), .primera = comun::kMirarGenerico[0][0],
     .despues = EnLaCalle(kNoLoTiene)},
    {.nombre = "Descripcion",
     .antes = EnLaCalle(kNoLoTiene), .boton = &Juego::Command1_Click,
     .lineas = 20, .primera = "- DE NUEVO EN LA CALLE", .despues = EnLaCalle(kNoLoTiene),
     .en = 1, .dice = ""},
    {.nombre = "Salidas",
     .antes = EnLaCalle(kLoLleva), .boton = &Juego::Command2_Click,
     .lineas = 1, .primera = "Puedo ir al SUR, es la única salida que hay.", .despues = EnLaCalle(kLoLleva)},
};

class Sala07 : public ::testing::TestWithParam<Caso> {};

TEST_P(Sala07, ContestaYDejaElEstado) {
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

INSTANTIATE_TEST_SUITE_P(Reglas, Sala07, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala07Textos, NingunaLineaPasaDelAncho) {
    for (const auto linea : TodasLasLineas(mundo::DeNuevoEnLaCalle()))
        EXPECT_LE(Caracteres(linea), kAnchoMaximo) << linea;
}

}  // namespace
}  // namespace zarpon::pruebas
