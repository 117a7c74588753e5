// Sala 8, el Tío Penas: hablar y sobornar contestan distinto antes y después
// de conseguir los alicates, y RETRO es la única salida.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr std::string_view kHablarConAlicates = "Será mejor que deje en paz a este hombre.";
constexpr std::string_view kHablar =
    "ZARPÓN: ¿No tendrás por casualidad unos alicates de esos grandes, de hierro?";
constexpr std::string_view kSobornarConAlicates =
    "Mejor dejo tranquilo a este tío, antes de que me suelte una galleta.";
constexpr std::string_view kSobornar = "ZARPÓN: Te doy 1000 € por esos alicates de hierro que tienes.";
constexpr std::string_view kNombrarlo =
    "El Tío Penas parece enfadado, tiene una cara de mala leche increíble.";

constexpr Estado AnteElTioPenas(Valor alicates, Valor dinero = kLoLleva) {
    return {.pantalla = kTioPenas, .Dinero = dinero, .Alicates = alicates};
}

const CasoPantalla kCasos[] = {
    // Hablar: sin alicates, la negativa larga; con ellos, dejarlo en paz.
    {.nombre = "HablarSinAlicatesDaLaNegativa",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "HABLAR TIO PENAS",
     .lineas = 8, .primera = kHablar, .despues = AnteElTioPenas(kNoLoTiene),
     .en = 7, .dice = "TÍO PENAS: Déjame en paz."},
    {.nombre = "CharlarConElTioConTildeEsHablar",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "Charlar con el Tío Penas",
     .lineas = 8, .primera = kHablar, .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "HablarConAlicatesLoDejaEnPaz",
     .antes = AnteElTioPenas(kLoLleva), .orden = "HABLAR TIO PENAS",
     .lineas = 1, .primera = kHablarConAlicates, .despues = AnteElTioPenas(kLoLleva)},
    {.nombre = "HablarConLosAlicatesRequisadosVuelveALaNegativa",
     .antes = AnteElTioPenas(kYaNoLoTiene), .orden = "HABLAR TIO PENAS",
     .lineas = 8, .primera = kHablar, .despues = AnteElTioPenas(kYaNoLoTiene)},
    // Sobornar: el trato da los alicates, haya dinero o no, y el dinero se queda.
    {.nombre = "SobornarDaLosAlicates",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "SOBORNAR AL TIO PENAS",
     .lineas = 8, .primera = kSobornar, .despues = AnteElTioPenas(kLoLleva),
     .en = 7, .dice = "TÍO PENAS: Nada, nada. Vete y déjame solo con mis penas."},
    {.nombre = "SobornarSinDineroTambienSaleBien",
     .antes = AnteElTioPenas(kNoLoTiene, kNoLoTiene), .orden = "SOBORNAR TIO PENAS",
     .lineas = 8, .primera = kSobornar, .despues = AnteElTioPenas(kLoLleva, kNoLoTiene)},
    {.nombre = "DarDineroAlTioPenas",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "dar dinero al tío penas",
     .lineas = 8, .primera = kSobornar, .despues = AnteElTioPenas(kLoLleva)},
    {.nombre = "UsarDineroConElTioPenas",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "USAR DINERO CON EL TIO PENAS",
     .lineas = 8, .primera = kSobornar, .despues = AnteElTioPenas(kLoLleva)},
    {.nombre = "SobornarConAlicatesLoDejaTranquilo",
     .antes = AnteElTioPenas(kLoLleva), .orden = "SOBORNAR TIO PENAS",
     .lineas = 1, .primera = kSobornarConAlicates, .despues = AnteElTioPenas(kLoLleva)},
    {.nombre = "DarDineroConAlicatesLoDejaTranquilo",
     .antes = AnteElTioPenas(kLoLleva), .orden = "DAR DINERO AL TIO PENAS",
     .lineas = 1, .primera = kSobornarConAlicates, .despues = AnteElTioPenas(kLoLleva)},
    // Hablar va antes que sobornar.
    {.nombre = "HablarYDarDineroEsHablar",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "HABLAR Y DAR DINERO AL TIO PENAS",
     .lineas = 8, .primera = kHablar, .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "HablarYDarDineroConAlicatesEsHablar",
     .antes = AnteElTioPenas(kLoLleva), .orden = "HABLAR Y DAR DINERO AL TIO PENAS",
     .lineas = 1, .primera = kHablarConAlicates, .despues = AnteElTioPenas(kLoLleva)},
    // El nombre a secas, y lo que sólo parece un soborno.
    {.nombre = "MirarAlTioPenas",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "MIRAR TIO PENAS",
     .lineas = 1, .primera = kNombrarlo, .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "VerAlTioPenas",
     .antes = AnteElTioPenas(kLoLleva), .orden = "ver tio penas",
     .lineas = 1, .primera = kNombrarlo, .despues = AnteElTioPenas(kLoLleva)},
    {.nombre = "DineroAlFinalDeLaOrdenNoEsSoborno",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "DAR AL TIO PENAS EL DINERO",
     .lineas = 1, .primera = kNombrarlo, .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "DineroAlFinalConAlicatesTampoco",
     .antes = AnteElTioPenas(kLoLleva), .orden = "DAR AL TIO PENAS EL DINERO",
     .lineas = 1, .primera = kNombrarlo, .despues = AnteElTioPenas(kLoLleva)},
    // Lo que esta sala no entiende.
    {.nombre = "HablarPenasSinTio",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "HABLAR PENAS",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "DarDineroSinNombrarlo",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "DAR DINERO",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = AnteElTioPenas(kNoLoTiene)},
    {.nombre = "AlSurNoSePasa",
     .antes = AnteElTioPenas(kNoLoTiene), .orden = "SUR",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = AnteElTioPenas(kNoLoTiene)},
    // La única salida.
    {.nombre = "RetroVuelveALaCalle",
     .antes = AnteElTioPenas(kLoLleva), .orden = "RETRO",
     .lineas = 20, .primera = "- DE NUEVO EN LA CALLE",
     .despues = {.pantalla = kDeNuevoEnLaCalle, .Dinero = kLoLleva, .Alicates = kLoLleva}},
    {.nombre = "Descripcion",
     .antes = AnteElTioPenas(kNoLoTiene), .boton = &Juego::Command1_Click,
     .lineas = 13, .primera = "- EL TÍO PENAS", .despues = AnteElTioPenas(kNoLoTiene),
     .en = 12, .dice = "Estás delante del Tío Penas, que parece muy enfadado."},
    {.nombre = "Salidas",
     .antes = AnteElTioPenas(kNoLoTiene), .boton = &Juego::Command2_Click,
     .lineas = 1, .primera = "Puedes retroceder, escribiendo RETRO.", .despues = AnteElTioPenas(kNoLoTiene)},
};

class Sala08 : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(Sala08, ContestaYDejaElEstado) {
    ComprobarPantalla(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala08, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });


TEST(Sala08Textos, LaDescripcionSeparaNarracionYDialogoConLineasEnBlanco) {
    Partida p;
    p.Poner(AnteElTioPenas(kNoLoTiene));
    p.juego.Command1_Click();
    const auto& lista = p.frontal.lista;
    ASSERT_EQ(lista.size(), 13u);
    for (const std::size_t blanca : {1u, 5u, 9u}) EXPECT_EQ(lista[blanca], "") << blanca;
    EXPECT_TRUE(lista[6].starts_with("TÍO PENAS: "));
    EXPECT_TRUE(lista[7].starts_with("ZARPÓN: "));
    EXPECT_TRUE(lista[8].starts_with("TÍO PENAS: "));
}

// Los dos diálogos de ocho líneas: primero habla el héroe, y luego se turnan.
TEST(Sala08Textos, LosDialogosSeTurnanEmpezandoPorElHeroe) {
    for (const char* orden : {"HABLAR TIO PENAS", "SOBORNAR TIO PENAS"}) {
        Partida p;
        p.Poner(AnteElTioPenas(kNoLoTiene));
        const auto& lista = p.Orden(orden);
        ASSERT_EQ(lista.size(), 8u) << orden;
        for (std::size_t i = 0; i < lista.size(); ++i)
            EXPECT_TRUE(lista[i].starts_with(i % 2 == 0 ? "ZARPÓN: " : "TÍO PENAS: ")) << orden << " " << i;
    }
}

// Tras el soborno, los alicates salen en OBJETOS y la charla cambia.
TEST(Sala08Partida, SobornarYLuegoHablar) {
    Partida p;
    p.Poner(AnteElTioPenas(kNoLoTiene));
    p.Orden("SOBORNAR TIO PENAS");
    p.juego.Command3_Click();
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Dinero", "- Alicates"}));
    EXPECT_EQ(p.Orden("HABLAR TIO PENAS"), std::vector<std::string>{std::string(kHablarConAlicates)});
}

}  // namespace
}  // namespace zarpon::pruebas
