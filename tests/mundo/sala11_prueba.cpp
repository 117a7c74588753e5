// Sala 11, el cuartel: el Tío Penas de compañero de celda, la biblia de la
// cama y la huida al acto final.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr std::string_view kHablarTioPenas = "ZARPÓN: ¿Cómo sabías que nos volveríamos a ver?";
constexpr std::string_view kNombrarlo = "Supongo que le llaman el Tío Penas porque siempre está deprimido.";
constexpr std::string_view kVater = "No pienso acercarme a ese váter, está hecho una mierda.";
constexpr std::string_view kMirarCama = "Aquí hay una biblia, la cogeré ...";
constexpr std::string_view kCama = "La cama parece muy incómoda.";
constexpr std::string_view kLeerBiblia = "¿Leer eso? Ni de coña, es un libro gordísimo.";
constexpr std::string_view kLanzarBiblia =
    "Lanzas la biblia al aire y, por pura casualidad, le da en toda la cabeza al picoleto";

constexpr Estado EnElCuartel(Valor biblia) {
    return {.Biblia = biblia, .DarRevista = 2, .pantalla = kCuartel, .Revista = kYaNoLoTiene};
}

const CasoPantalla kCasos[] = {
    // El compañero de celda: hablarle va antes que nombrarlo.
    {.nombre = "HablarTioPenas",
     .antes = EnElCuartel(kNoLoTiene), .orden = "HABLAR TIO PENAS",
     .lineas = 12, .primera = kHablarTioPenas, .despues = EnElCuartel(kNoLoTiene),
     .en = 11, .dice = "ZARPÓN: ¡Me cago en todo lo que se menea!"},
    {.nombre = "CharlarConElTioConTildeEsHablar",
     .antes = EnElCuartel(kLoLleva), .orden = "Charlar con el Tío Penas",
     .lineas = 12, .primera = kHablarTioPenas, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "MirarAlTioPenas",
     .antes = EnElCuartel(kNoLoTiene), .orden = "MIRAR AL TIO PENAS",
     .lineas = 2, .primera = kNombrarlo, .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "HablarleNoEsHablar",  // HABLAR tiene que ir seguido de un espacio
     .antes = EnElCuartel(kNoLoTiene), .orden = "HABLARLE AL TIO PENAS",
     .lineas = 2, .primera = kNombrarlo, .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "HablarPenasSinTioNoSeEntiende",
     .antes = EnElCuartel(kNoLoTiene), .orden = "HABLAR PENAS",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnElCuartel(kNoLoTiene)},
    // El váter.
    {.nombre = "Vater",
     .antes = EnElCuartel(kNoLoTiene), .orden = "USAR EL VATER",
     .lineas = 1, .primera = kVater, .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "Water",
     .antes = EnElCuartel(kNoLoTiene), .orden = "water",
     .lineas = 1, .primera = kVater, .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "ElVaterVaAntesQueLaCama",
     .antes = EnElCuartel(kNoLoTiene), .orden = "MIRAR CAMA Y VATER",
     .lineas = 1, .primera = kVater, .despues = EnElCuartel(kNoLoTiene)},
    // La cama y la biblia.
    {.nombre = "MirarCamaDaLaBiblia",
     .antes = EnElCuartel(kNoLoTiene), .orden = "MIRAR CAMA",
     .lineas = 1, .primera = kMirarCama, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "VerLaCamaEsMirarla",
     .antes = EnElCuartel(kNoLoTiene), .orden = "ver la cama",
     .lineas = 1, .primera = kMirarCama, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "MirarCamaOtraVez",
     .antes = EnElCuartel(kLoLleva), .orden = "MIRAR CAMA",
     .lineas = 1, .primera = kMirarCama, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "MirarCamaNoMiraLoQueHabia",
     .antes = EnElCuartel(kYaNoLoTiene), .orden = "MIRAR CAMA",
     .lineas = 1, .primera = kMirarCama, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "CamaSinMirar",
     .antes = EnElCuartel(kNoLoTiene), .orden = "TUMBARSE EN LA CAMA",
     .lineas = 1, .primera = kCama, .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "MirarBibliaConBiblia",
     .antes = EnElCuartel(kLoLleva), .orden = "MIRAR BIBLIA",
     .lineas = 1, .primera = kLeerBiblia, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "LeerBibliaConBiblia",
     .antes = EnElCuartel(kLoLleva), .orden = "LEER BIBLIA",
     .lineas = 1, .primera = kLeerBiblia, .despues = EnElCuartel(kLoLleva)},
    {.nombre = "MirarBibliaSinBibliaEsUnMirarCualquiera",
     .antes = EnElCuartel(kNoLoTiene), .orden = "MIRAR BIBLIA",
     .lineas = 1, .primera = esperado::kMirarGenerico[0],
     .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "LeerBibliaSinBiblia",
     .antes = EnElCuartel(kNoLoTiene), .orden = "LEER BIBLIA",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnElCuartel(kNoLoTiene)},
    // La huida.
    {.nombre = "LanzarBibliaSaleAlActoFinal",
     .antes = EnElCuartel(kLoLleva), .orden = "LANZAR BIBLIA",
     .lineas = 10, .primera = kLanzarBiblia,
     .despues = {.Biblia = kYaNoLoTiene, .DarRevista = 2, .pantalla = kActoFinal, .Revista = kYaNoLoTiene},
     .en = 5, .dice = "- ACTO FINAL"},
    {.nombre = "TrasLaHuidaVaUnaLineaEnBlanco",
     .antes = EnElCuartel(kLoLleva), .orden = "tirar la biblia",
     .lineas = 10, .primera = kLanzarBiblia,
     .despues = {.Biblia = kYaNoLoTiene, .DarRevista = 2, .pantalla = kActoFinal, .Revista = kYaNoLoTiene},
     .en = 4, .dice = ""},
    {.nombre = "LanzarBibliaSinBiblia",
     .antes = EnElCuartel(kNoLoTiene), .orden = "LANZAR BIBLIA",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnElCuartel(kNoLoTiene)},
    {.nombre = "TirarBibliaYaLanzada",
     .antes = EnElCuartel(kYaNoLoTiene), .orden = "TIRAR BIBLIA",
     .lineas = 1, .primera = esperado::kNoEntiendo[0], .despues = EnElCuartel(kYaNoLoTiene)},
    // Los botones.
    {.nombre = "Descripcion",
     .antes = EnElCuartel(kNoLoTiene), .boton = &Juego::Command1_Click,
     .lineas = 25, .primera = "- EN BUSCA DE LA 'JUSTICIA'", .despues = EnElCuartel(kNoLoTiene),
     .en = 1, .dice = ""},
    {.nombre = "Salidas",
     .antes = EnElCuartel(kLoLleva), .boton = &Juego::Command2_Click,
     .lineas = 1, .primera = "Aquí no hay salidas, estás encarcelado.", .despues = EnElCuartel(kLoLleva)},
};

class Sala11 : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(Sala11, ContestaYDejaElEstado) {
    ComprobarPantalla(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala11, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });


// La biblia sale en OBJETOS mientras se lleva, y deja de salir al lanzarla.
TEST(Sala11Partida, LaBibliaEntraYSaleDeObjetos) {
    Partida p;
    p.Poner(EnElCuartel(kNoLoTiene));
    p.Orden("MIRAR CAMA");
    p.juego.Command3_Click();
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Biblia"}));
    p.Orden("LANZAR BIBLIA");
    p.juego.Command3_Click();
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche"}));
    EXPECT_EQ(p.estado().pantalla, kActoFinal);
}

// Quién habla en cada línea; sin voz, la línea sigue a la anterior o es
// narración.
TEST(Sala11Textos, CadaLineaLlevaSuVoz) {
    struct Voces {
        const char* nombre;
        const char* orden;  // nullptr: la descripción
        std::vector<const char*> voces;
    };
    const char* const z = "ZARPÓN: ";
    const char* const t = "TÍO PENAS: ";
    const char* const g = "PICOLETOS: ";
    const char* const blanco = "";
    const char* const sigue = nullptr;  // sin voz
    const Voces tabla[] = {
        {"Descripcion", nullptr,
         {sigue, blanco, sigue, sigue, sigue, sigue, blanco, z, g, z, g, z, g, sigue, sigue, z, blanco, sigue,
          blanco, g, sigue, blanco, sigue, sigue, sigue}},
        {"HablarTioPenas", "HABLAR TIO PENAS", {z, t, z, t, z, t, sigue, z, t, z, t, z}},
    };
    for (const auto& caso : tabla) {
        Partida p;
        p.Poner(EnElCuartel(kNoLoTiene));
        if (caso.orden == nullptr) {
            p.juego.Command1_Click();
        } else {
            p.Orden(caso.orden);
        }
        const auto& lista = p.frontal.lista;
        ASSERT_EQ(lista.size(), caso.voces.size()) << caso.nombre;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const char* voz = caso.voces[i];
            if (voz == nullptr) {
                EXPECT_FALSE(lista[i].empty()) << caso.nombre << " " << i;
                for (const char* v : {z, t, g}) EXPECT_FALSE(lista[i].starts_with(v)) << caso.nombre << " " << i;
            } else if (*voz == '\0') {
                EXPECT_EQ(lista[i], "") << caso.nombre << " " << i;
            } else {
                EXPECT_TRUE(lista[i].starts_with(voz)) << caso.nombre << " " << i << ": " << lista[i];
            }
        }
    }
}

}  // namespace
}  // namespace zarpon::pruebas
