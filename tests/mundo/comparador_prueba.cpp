// El comparador de órdenes con el vocabulario del juego, caso por caso.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "motor/coincide.h"
#include "mundo/mundo.h"

namespace zarpon {
namespace {

// La tabla con la que juega El Zarpón.
bool Coincide(std::string_view patron, std::string_view orden) {
    // Binds the game's own substitution table, so each row supplies only a pattern and an order;
    // inside this namespace the unqualified two-argument call resolves here and the qualified call
    // reaches the engine's three-argument version.
    return zarpon::Coincide(patron, orden, mundo::ElMundoOriginal().sustituciones);
}
// Also bound to the game's table; used to show the normalized order in failure messages and to
// check normalization on its own.
std::string NormalizarOrden(std::string_view orden) {
    return zarpon::NormalizarOrden(orden, mundo::ElMundoOriginal().sustituciones);
}

// One row of the table: a unique name for gtest, the pattern as a rule writes it, the order as the
// player types it, and whether they must match.
struct Caso {
    const char* nombre;
    const char* patron;
    const char* orden;
    bool coincide;
};

// Prints only the row name, so gtest output names the failing case instead of dumping the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class Coincidencia : public testing::TestWithParam<Caso> {};

// A failure reports the normalized order too, because most surprises come from substitutions
// applied inside other words, such as "conversar" becoming "CONMIRARSAR".
TEST_P(Coincidencia, SegunLasReglasDelComparador) {
    const Caso& c = GetParam();
    EXPECT_EQ(Coincide(c.patron, c.orden), c.coincide)
        << "patrón «" << c.patron << "», orden «" << c.orden << "», normalizada «"
        << NormalizarOrden(c.orden) << "»";
}

// The lambda turns each row name into the test name, so names must be unique and contain only
// letters, digits or underscores. In "ConversarSeRompeAntes", for example, the order normalizes to
// "CONMIRARSAR CON EL POLICIA", which has no HABLAR, so the expected result is false.
INSTANTIATE_TEST_SUITE_P(
    Casos, Coincidencia,
    testing::Values(
        // Puntuación y espacios
        Caso{"PuntoFinalSeQuita", "COGER CHURRO", "coger el churro.", true},
        Caso{"OrdenAlReves", "COGER CHURRO", "churro coger", false},
        Caso{"ComaPegaLasPalabras", "COGER CHURRO", "coger,churro", false},
        Caso{"ComaYEspacio", "COGER CHURRO", "coger, churro", true},
        Caso{"VariosEspacios", "COGER CHURRO", "COGER    CHURRO", true},
        Caso{"PuntoDentroDePalabra", "COGER CHURRO", "co.ger churro", true},
        Caso{"InterrogacionesNoEstorban", "MIRAR CHURRO", "¿mirar churro?", true},
        Caso{"TabuladorNoEsEspacio", "COGER CHURRO", "coger\tchurro", false},
        // Palabras dentro de otras
        Caso{"DentroDeRecoger", "COGER CHURRO", "recoger churro", true},
        Caso{"ChurroDentroDeChurros", "COGER CHURRO", "coger los churros", true},
        Caso{"UltimaPalabraSinEspacio", "DAR CHURRO POLICIA", "dar al policia el churro", false},
        Caso{"UltimaPalabraAlFinal", "DAR CHURRO POLICIA", "dar el churro al policia", true},
        Caso{"PalabrasSolapadas", "SALTO SALTAR", "saltar", false},
        Caso{"UnaPalabraDentroDeOtra", "FIN", "afinar", true},
        Caso{"FinalContieneFin", "FIN", "mirar el final", true},
        // Mayúsculas y acentos
        Caso{"AcentoEnMayuscula", "HABLAR TIO PENAS", "Hablar con el Tío Penas", true},
        Caso{"TodosLosAcentos", "AEIOU", "áéíóú", true},
        Caso{"EnieSeQueda", "NINO", "niño", false},
        Caso{"EnieEnMayuscula", "NIÑO", "niño", true},
        Caso{"DieresisSeQueda", "PINGUINO", "pingüino", false},
        Caso{"DieresisEnMayuscula", "PINGÜINO", "pingüino", true},
        Caso{"PatronEnMinusculas", "coger churro", "COGER CHURRO", true},
        // Sinónimos, en su orden
        Caso{"VerEsMirar", "MIRAR CHURRO", "ver churro", true},
        Caso{"ObservarEsMirar", "MIRAR CHURRO", "observar churro", true},
        Caso{"VolverContieneMirar", "MIRAR", "volver", true},
        Caso{"MoverEsSacar", "SACAR", "mover", true},
        Caso{"RemoverAcabaEnResacar", "SACAR", "remover", true},
        Caso{"CharlarYPicoleto", "HABLAR POLICIA", "charlar con el picoleto", true},
        Caso{"CharrarYGuardia", "HABLAR POLICIA", "charrar con el guardia", true},
        Caso{"ConversarSeRompeAntes", "HABLAR POLICIA", "conversar con el guardia", false},
        Caso{"ConversarNuncaCoincide", "CONVERSAR POLICIA", "conversar con el guardia", false},
        Caso{"ConversarContieneMirar", "MIRAR", "conversar con el guardia", true},
        Caso{"VerBasuraNuncaCoincide", "VER BASURA", "ver basura", false},
        Caso{"GuardiaDentroDeGuardia", "POLICIA", "guardias", true},
        // Vacíos
        Caso{"OrdenVacia", "MIRAR", "", false},
        Caso{"SoloBlancos", "MIRAR", "     ", false}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

struct Normalizacion {
    const char* orden;
    const char* esperada;
};

// The expectations show substitutions applied to substrings in table order, for example "remover"
// becomes "RESACAR" because "mover" becomes SACAR. Commas and final periods are dropped, accents
// on vowels are removed, and Ñ, Ü, ¡, !, ; and : are kept along with outer spaces.
TEST(NormalizarOrden, AplicaLaTablaEnSuOrden) {
    const Normalizacion casos[] = {
        {"coger el churro.", "COGER EL CHURRO"},
        {"remover", "RESACAR"},
        {"volver", "VOLMIRAR"},
        {"conversar con el guardia", "CONMIRARSAR CON EL POLICIA"},
        {"charlar con el picoleto", "HABLAR CON EL POLICIA"},
        {"¡Ñandú, pingüino!", "¡ÑANDU PINGÜINO!"},
        {"observar", "MIRAR"},
        {"ver y mover", "MIRAR Y SACAR"},
        {"  a;b:c  ", "  A;B:C  "},
    };
    // The raw order is attached to each failure to identify which row broke.
    for (const auto& c : casos) EXPECT_EQ(NormalizarOrden(c.orden), c.esperada) << c.orden;
}

// El motor normaliza la orden una vez por turno y la compara con cada patrón
// ya normalizada: tiene que dar lo mismo que comparar la orden tal cual.
struct CasoNormalizada {
    // The normalized text is written out so a change in the table fails here before the match
    // check.
    const char* patron;
    const char* orden;
    const char* normalizada;
    bool coincide;
};

// Each row checks three things in order: the normalization, the match on the pre-normalized text,
// and the match on the raw order. The last two must agree.
TEST(CoincideNormalizada, DaLoMismoQueCompararLaOrdenTalCual) {
    const CasoNormalizada casos[] = {
        {"COGER CHURRO", "coger el churro.", "COGER EL CHURRO", true},
        {"HABLAR POLICIA", "charlar con el picoleto", "HABLAR CON EL POLICIA", true},
        {"HABLAR POLICIA", "conversar con el guardia", "CONMIRARSAR CON EL POLICIA", false},
        {"MIRAR", "conversar", "CONMIRARSAR", true},
        {"VER BASURA", "ver basura", "MIRAR BASURA", false},
    };
    for (const auto& c : casos) {
        const std::string normalizada = NormalizarOrden(c.orden);
        EXPECT_EQ(normalizada, c.normalizada) << c.orden;
        EXPECT_EQ(CoincideNormalizada(c.patron, normalizada), c.coincide) << c.patron << " / " << c.orden;
        EXPECT_EQ(Coincide(c.patron, c.orden), c.coincide) << c.patron << " / " << c.orden;
    }
}

}  // namespace
}  // namespace zarpon
