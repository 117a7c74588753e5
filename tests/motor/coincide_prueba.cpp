// El comparador aplica la tabla que le da la aventura, sea cual sea: aquí,
// tablas de juguete escritas en la prueba.
#include <gtest/gtest.h>

#include <string>

#include "motor/coincide.h"

namespace zarpon {
namespace {

constexpr Sustitucion kJuguete[] = {
    {"TOMAR", "COGER"},
    {"AR", "A"},           // sobre lo que dejaron las anteriores: TOMAR ya es COGER
    {"!", ""},
};

// Si lo que pone una entrada se volviera a mirar, no acabaría nunca.
constexpr Sustitucion kDoblar[] = {{"O", "OO"}};

struct Caso {
    const char* nombre;
    Sustituciones tabla;
    const char* orden;
    const char* normalizada;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class TablaDeSustituciones : public testing::TestWithParam<Caso> {};

TEST_P(TablaDeSustituciones, SeAplicaEntradaAEntradaEnSuOrden) {
    const Caso& c = GetParam();
    EXPECT_EQ(NormalizarOrden(c.orden, c.tabla), c.normalizada) << c.orden;
}

INSTANTIATE_TEST_SUITE_P(
    Juguete, TablaDeSustituciones,
    testing::Values(
        Caso{"SinTablaSoloMayusculas", {}, "ver, mover. Tío", "VER, MOVER. TÍO"},
        Caso{"LoPuestoNoSeVuelveAMirar", kDoblar, "oso", "OOSOO"},
        Caso{"CadaEntradaSobreLaAnterior", kJuguete, "tomar pan", "COGER PAN"},
        Caso{"DentroDeLasPalabras", kJuguete, "saltar!", "SALTA"},
        Caso{"SoloLoQueDiceLaTabla", kJuguete, "ver el churro.", "VER EL CHURRO."}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

TEST(TablaDeSustituciones, UnaEntradaSinNadaQueBuscarNoCambiaNada) {
    constexpr Sustitucion kVacia[] = {{"", "X"}, {"A", "B"}};
    EXPECT_EQ(NormalizarOrden("casa", kVacia), "CBSB");
}

TEST(TablaDeSustituciones, ElPatronNoPasaPorLaTabla) {
    EXPECT_TRUE(Coincide("COGER PAN", "tomar pan", kJuguete));
    EXPECT_FALSE(Coincide("TOMAR PAN", "tomar pan", kJuguete));
    EXPECT_TRUE(Coincide("TOMAR PAN", "tomar pan", {}));
}

// Las lenguas que cambian palabras enteras: la orden queda con un espacio a
// cada lado, y cada palabra, también la última, seguida de uno.
TEST(PalabrasEnteras, CambianSoloEnterasYLaOrdenQuedaEntreEspacios) {
    constexpr Sustitucion kPalabras[] = {{"X", "LOOK"}, {"GET", "TAKE"}, {"LOOK", "MIRA"}};
    const struct {
        const char* normalizada;
        const char* cambiada;
    } casos[] = {
        {"X BIN", " LOOK BIN "},          // lo puesto no se vuelve a mirar
        {"GET THE GETAWAY", " TAKE THE GETAWAY "},
        {"BOX X", " BOX LOOK "},
        {"X X", " LOOK LOOK "},           // dos seguidas, las dos
        {"", " "},
    };
    for (const auto& c : casos) EXPECT_EQ(CambiarPalabras(c.normalizada, kPalabras), c.cambiada) << c.normalizada;
    EXPECT_TRUE(CoincideNormalizada("TAKE BIN", CambiarPalabras("GET BIN", kPalabras)));
    EXPECT_FALSE(CoincideNormalizada("LOOK BOX", CambiarPalabras("XBOX", kPalabras)));
}

TEST(PalabrasEnteras, LosEspaciosSeJuntan) {
    EXPECT_EQ(JuntarEspacios("  TAKE   THE  CHURRO  "), "TAKE THE CHURRO");
    EXPECT_EQ(JuntarEspacios("   "), "");
    EXPECT_EQ(JuntarEspacios("I"), "I");
}

}  // namespace
}  // namespace zarpon
