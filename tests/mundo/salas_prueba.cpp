// Lo que se mira igual en las doce salas: que ninguna línea pase del ancho de
// su sala, y que DESCRIPCIÓN escriba la descripción tal cual.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

// Cada sala con el ancho máximo de sus líneas, en caracteres: el de la tabla
// del mundo (mundo::kAnchoDeSala), el mismo que la plantilla de los catálogos
// pide a cada traducción.
struct CasoAncho {
    const char* nombre;
    const DatosSala& (*sala)();
};

void PrintTo(const CasoAncho& c, std::ostream* os) { *os << c.nombre; }

const CasoAncho kAnchos[] = {
    {"Churreria", mundo::Churreria},
    {"Calle", mundo::Calle},
    {"Banco", mundo::Banco},
    {"Callejon", mundo::Callejon},
    {"Alcantarilla", mundo::Alcantarilla},
    {"CaminoAlcantarilla", mundo::CaminoAlcantarilla},
    {"DeNuevoEnLaCalle", mundo::DeNuevoEnLaCalle},
    {"TioPenas", mundo::TioPenas},
    {"Garaje", mundo::Garaje},
    {"Encarcelado", mundo::Encarcelado},
    {"Cuartel", mundo::Cuartel},
    {"ActoFinal", mundo::ActoFinal},
};

class Anchos : public ::testing::TestWithParam<CasoAncho> {};

TEST_P(Anchos, NingunaLineaPasaDelAnchoDeSuSala) {
    const CasoAncho& c = GetParam();
    const std::size_t anchoMaximo = mundo::AnchoDeSala(c.sala().numero);
    const auto lineas = TodasLasLineas(c.sala());
    ASSERT_FALSE(lineas.empty());
    for (const std::string_view linea : lineas) EXPECT_LE(Caracteres(linea), anchoMaximo) << linea;
}

INSTANTIATE_TEST_SUITE_P(Salas, Anchos, ::testing::ValuesIn(kAnchos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// DESCRIPCIÓN con la partida en cada sala (la calle, en sus dos fases).
struct CasoDescripcion {
    const char* nombre;
    Estado estado;
    const Lineas* descripcion;
};

void PrintTo(const CasoDescripcion& c, std::ostream* os) { *os << c.nombre; }

namespace d = esperado::descripcion;

const CasoDescripcion kDescripciones[] = {
    {"Churreria", {.pantalla = kChurreria}, &d::kChurreria},
    {"CalleVigilada", {.pantalla = kCalle, .churro = kLoLleva}, &d::kCalleVigilada},
    {"CalleAbierta", {.pantalla = kCalle, .churro = kYaNoLoTiene}, &d::kCalleAbierta},
    {"Banco", {.pantalla = kBanco, .churro = kYaNoLoTiene}, &d::kBanco},
    {"Callejon", {.pantalla = kCallejon}, &d::kCallejon},
    {"Alcantarilla", {.pantalla = kAlcantarilla}, &d::kAlcantarilla},
    {"CaminoAlcantarilla", {.pantalla = kCaminoAlcantarilla}, &d::kCaminoAlcantarilla},
    {"DeNuevoEnLaCalle", {.pantalla = kDeNuevoEnLaCalle}, &d::kDeNuevoEnLaCalle},
    {"TioPenas", {.pantalla = kTioPenas}, &d::kTioPenas},
    {"Garaje", {.pantalla = kGaraje}, &d::kGaraje},
    {"Encarcelado", {.pantalla = kEncarcelado}, &d::kEncarcelado},
    {"Cuartel", {.pantalla = kCuartel}, &d::kCuartel},
    {"ActoFinal", {.pantalla = kActoFinal}, &d::kActoFinal},
};

class Descripciones : public ::testing::TestWithParam<CasoDescripcion> {};

TEST_P(Descripciones, DescripcionEscribeLaSalaTalCual) {
    const CasoDescripcion& c = GetParam();
    EXPECT_EQ(DescripcionDe(c.estado), *c.descripcion);
}

INSTANTIATE_TEST_SUITE_P(Salas, Descripciones, ::testing::ValuesIn(kDescripciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::pruebas
