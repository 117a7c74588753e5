// Los textos de las dos ventanas del final: el titular tal cual y un párrafo
// que cabe en su recuadro.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

struct CasoFinal {
    const char* nombre;
    Final final;
    std::string_view titular;
    std::size_t minimo;  // el párrafo ronda los 590 y los 320 caracteres,
    std::size_t maximo;  // lo que cabe en la etiqueta de cada ventana
    std::string_view seVe;     // algo que sólo cuenta este final
    std::string_view noSeVe;   // algo que sólo cuenta el otro
};

void PrintTo(const CasoFinal& c, std::ostream* os) { *os << c.nombre; }

const CasoFinal kFinales[] = {
    {"Victoria", Final::Victoria, "¡Enhorabuena, te has pasado el juego!", 540, 640, "salto", "atropellado"},
    {"Derrota", Final::Derrota, "Lo siento, has fallado en la misión", 290, 350, "atropellado", "salto"},
};

class Finales : public ::testing::TestWithParam<CasoFinal> {};

TEST_P(Finales, TitularYParrafo) {
    const CasoFinal& c = GetParam();
    const mundo::TextoFinal& texto = mundo::FinalOriginal(c.final);
    EXPECT_EQ(texto.titular, c.titular);
    EXPECT_GE(Caracteres(texto.parrafo), c.minimo);
    EXPECT_LE(Caracteres(texto.parrafo), c.maximo);
    // Un solo párrafo: la etiqueta lo parte sola por palabras.
    EXPECT_EQ(texto.parrafo.find('\n'), std::string_view::npos);
    EXPECT_NE(texto.parrafo.find("María Juana"), std::string_view::npos);
    EXPECT_NE(texto.parrafo.find("hospital"), std::string_view::npos);
    EXPECT_NE(texto.parrafo.find(c.seVe), std::string_view::npos);
    EXPECT_EQ(texto.parrafo.find(c.noSeVe), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Finales, ::testing::ValuesIn(kFinales),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::pruebas
