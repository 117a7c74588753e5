// Las partidas de esta carpeta, jugadas por el motor: cada una tiene que
// escribir lo mismo, línea a línea (guion.h cuenta el formato).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "carpeta.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

class Transcripcion : public testing::TestWithParam<fs::path> {};

TEST_P(Transcripcion, ElJuegoEscribeLoMismoLineaALinea) {
    const fs::path& fichero = GetParam();
    const CarpetaTemporal carpeta;
    const EnLengua lengua(LenguaDe(fichero));
    EXPECT_EQ(TranscribirConElMotor(LeerGuion(fichero, lengua), carpeta / "partida.dat", lengua), Contenido(fichero)) << fichero;
}

INSTANTIATE_TEST_SUITE_P(Partidas, Transcripcion,
                         testing::ValuesIn(Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones")),
                         [](const testing::TestParamInfo<fs::path>& info) { return NombreDePrueba(info.param); });

// Las mismas partidas en inglés: las mismas salas y reglas, con sus textos.
INSTANTIATE_TEST_SUITE_P(
    EnIngles, Transcripcion,
    testing::ValuesIn(Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones" / "en")),
    [](const testing::TestParamInfo<fs::path>& info) { return NombreDePrueba(info.param); });

}  // namespace
}  // namespace zarpon::pruebas
