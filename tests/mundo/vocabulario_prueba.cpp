// El vocabulario del juego: la tabla de sustituciones, escrita aquí aparte
// entrada a entrada, y los patrones de todas las reglas, que tienen que casar
// consigo mismos salvo los cuatro que la tabla deja muertos a propósito.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "motor/coincide.h"
#include "mundo/comun.h"
#include "mundo/mundo.h"
#include "mundo/traduccion.h"

namespace zarpon {
namespace {

// --- La tabla -------------------------------------------------------------

struct Entrada {
    const char* nombre;
    std::size_t posicion;  // el orden importa
    std::string_view busca;
    std::string_view pon;
};

void PrintTo(const Entrada& e, std::ostream* os) { *os << e.nombre; }

const Entrada kTabla[] = {
    {"ComaFuera", 0, ",", ""},
    {"PuntoFuera", 1, ".", ""},
    {"ATildada", 2, "Á", "A"},
    {"ETildada", 3, "É", "E"},
    {"ITildada", 4, "Í", "I"},
    {"OTildada", 5, "Ó", "O"},
    {"UTildada", 6, "Ú", "U"},
    {"MoverEsSacar", 7, "MOVER", "SACAR"},
    {"RemoverEsSacar", 8, "REMOVER", "SACAR"},
    {"VerEsMirar", 9, "VER", "MIRAR"},
    {"ObservarEsMirar", 10, "OBSERVAR", "MIRAR"},
    {"GuardiaEsPolicia", 11, "GUARDIA", "POLICIA"},
    {"PicoletoEsPolicia", 12, "PICOLETO", "POLICIA"},
    {"ConversarEsHablar", 13, "CONVERSAR", "HABLAR"},
    {"CharlarEsHablar", 14, "CHARLAR", "HABLAR"},
    {"CharrarEsHablar", 15, "CHARRAR", "HABLAR"},
};

class TablaDelJuego : public testing::TestWithParam<Entrada> {};

TEST_P(TablaDelJuego, CadaEntradaEnSuSitio) {
    const Entrada& e = GetParam();
    const Sustituciones tabla = mundo::ElMundoOriginal().sustituciones;
    ASSERT_LT(e.posicion, tabla.size());
    EXPECT_EQ(tabla[e.posicion].busca, e.busca);
    EXPECT_EQ(tabla[e.posicion].pon, e.pon);
}

INSTANTIATE_TEST_SUITE_P(Vocabulario, TablaDelJuego, testing::ValuesIn(kTabla),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Vocabulario, NiSobraNiFaltaNingunaEntrada) {
    EXPECT_EQ(mundo::ElMundoOriginal().sustituciones.size(), std::size(kTabla));
    // El mundo juega con la tabla de lo común, no con una copia.
    EXPECT_EQ(mundo::ElMundoOriginal().sustituciones.data(), comun::kSustituciones.data());
}

// La tabla castellana en la forma del vocabulario de un catálogo (la del
// mensaje del vocabulario, una línea «cambiar» por entrada): así la lleva la
// plantilla, como msgid del vocabulario de cada lengua. Leída en esa forma,
// es la tabla del juego, entrada a entrada y en su orden.
TEST(Vocabulario, LaTablaCastellanaEnLaFormaDeLosCatalogos) {
    const std::string_view tabla = mundo::VocabularioCastellano();
    EXPECT_TRUE(tabla.starts_with("cambiar\t,\t\ncambiar\t.\t\ncambiar\tÁ\tA\n")) << tabla;
    EXPECT_TRUE(tabla.ends_with("\ncambiar\tCHARLAR\tHABLAR\ncambiar\tCHARRAR\tHABLAR")) << tabla;

    const mundo::Vocabulario leido = mundo::VocabularioDe(tabla);
    EXPECT_TRUE(leido.fallos.empty());
    EXPECT_TRUE(leido.ordenes.empty());
    EXPECT_TRUE(leido.palabras.empty());
    ASSERT_EQ(leido.sustituciones.size(), std::size(kTabla));
    for (const Entrada& e : kTabla) {
        EXPECT_EQ(leido.sustituciones[e.posicion].busca, e.busca) << e.nombre;
        EXPECT_EQ(leido.sustituciones[e.posicion].pon, e.pon) << e.nombre;
    }
    // Y es exactamente la tabla con que juega el castellano.
    ASSERT_EQ(leido.sustituciones.size(), comun::kSustituciones.size());
    for (std::size_t i = 0; i < leido.sustituciones.size(); ++i) {
        EXPECT_EQ(leido.sustituciones[i].busca, comun::kSustituciones[i].busca);
        EXPECT_EQ(leido.sustituciones[i].pon, comun::kSustituciones[i].pon);
    }
}

// --- Los patrones -----------------------------------------------------------

// Un patrón de una regla: en qué sala (0 si es de lo común), de qué regla y cuál.
using Patron = std::tuple<Valor, std::string, std::string>;

// Los patrones que no pueden casar con ninguna orden: llevan una palabra que
// la tabla cambia antes de comparar (CONVERSAR ya es CONMIRARSAR; VER ya es
// MIRAR). Se quedan así a propósito: el juego siempre fue así.
const std::set<Patron> kMuertosAProposito = {
    {kCalle, "se fue con el churro", "CONVERSAR POLICIA"},
    {kCalle, "hablar con el policía", "CONVERSAR POLICIA"},
    {kCallejon, "coger la basura", "VER BASURA"},
    {kCallejon, "coger la basura", "VER CUBO"},
};

std::vector<Patron> TodosLosPatrones() {
    std::vector<Patron> todos;
    auto anadir = [&](Valor sala, const Regla& regla) {
        for (const auto p : regla.patrones) todos.emplace_back(sala, regla.nombre, p);
    };
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n)
        for (const auto& regla : mundo::BuscarSala(n)->reglas) anadir(n, regla);
    const Aventura& mundo = mundo::ElMundoOriginal();
    anadir(0, mundo.reglaPrevia);
    for (const auto& regla : mundo.colaComun) anadir(0, regla);
    todos.emplace_back(0, "acabar", mundo.patronFin);
    todos.emplace_back(0, "mirar sin más", mundo.patronMirar);
    return todos;
}

// Jugado como orden, cada patrón tiene que casar consigo mismo: si no, su
// regla no se dispara nunca.
TEST(Vocabulario, CadaPatronCasaConsigoMismoSalvoLosMuertosAProposito) {
    const Sustituciones tabla = mundo::ElMundoOriginal().sustituciones;
    std::set<Patron> muertos;
    std::size_t cuantos = 0;
    for (const auto& patron : TodosLosPatrones()) {
        ++cuantos;
        const std::string& texto = std::get<2>(patron);
        if (!Coincide(texto, texto, tabla)) muertos.insert(patron);
    }
    EXPECT_GT(cuantos, 80u) << "¿dónde están los patrones de las salas?";
    EXPECT_EQ(muertos, kMuertosAProposito);
}

// Los muertos a propósito siguen en su regla: si una sala cambia, esta lista
// también.
TEST(Vocabulario, LosMuertosAPropositoSiguenEnSuRegla) {
    const std::vector<Patron> todos = TodosLosPatrones();
    for (const auto& muerto : kMuertosAProposito)
        EXPECT_NE(std::find(todos.begin(), todos.end(), muerto), todos.end())
            << "sala " << std::get<0>(muerto) << ", «" << std::get<1>(muerto) << "», " << std::get<2>(muerto);
}

// Las pruebas llaman a las reglas por su nombre: cada regla de cada sala
// tiene uno, y no se repite en su sala.
TEST(Vocabulario, CadaReglaDeCadaSalaTieneUnNombreSoloSuyo) {
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        std::set<std::string_view> vistos;
        for (const auto& regla : mundo::BuscarSala(n)->reglas) {
            EXPECT_FALSE(regla.nombre.empty()) << "sala " << n;
            EXPECT_TRUE(vistos.insert(regla.nombre).second) << "sala " << n << ": «" << regla.nombre << "» dos veces";
        }
    }
}

}  // namespace
}  // namespace zarpon
