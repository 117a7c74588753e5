// Qué idioma sale de las variables del entorno y de --idioma.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "idioma/eleccion.h"

namespace zarpon::idioma {
namespace {

constexpr Idioma kEs = Idioma::Castellano;
constexpr Idioma kEn = Idioma::Ingles;

struct CasoEntorno {
    const char* nombre;
    Entorno entorno;  // language, lc_all, lc_messages, lang
    Idioma idioma;
};
void PrintTo(const CasoEntorno& c, std::ostream* os) { *os << c.nombre; }

class Eleccion : public testing::TestWithParam<CasoEntorno> {};

TEST_P(Eleccion, SaleElIdiomaQuePideElEntorno) {
    const CasoEntorno& c = GetParam();
    EXPECT_EQ(Codigo(IdiomaDelEntorno(c.entorno)), Codigo(c.idioma))
        << "LANGUAGE=" << c.entorno.language << " LC_ALL=" << c.entorno.lc_all
        << " LC_MESSAGES=" << c.entorno.lc_messages << " LANG=" << c.entorno.lang;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Eleccion,
    testing::Values(
        // Lo de siempre.
        CasoEntorno{"NadaPuesto", {}, kEs},
        CasoEntorno{"LangEnGB", {.lang = "en_GB.UTF-8"}, kEn},
        CasoEntorno{"LangEnUS", {.lang = "en_US"}, kEn},
        CasoEntorno{"LangEnSolo", {.lang = "en"}, kEn},
        CasoEntorno{"LangEnConVariante", {.lang = "en_US@shaw"}, kEn},
        CasoEntorno{"LangEsES", {.lang = "es_ES.UTF-8"}, kEs},
        CasoEntorno{"LangFrDaCastellano", {.lang = "fr_FR.UTF-8"}, kEs},
        CasoEntorno{"LangCDaCastellano", {.lang = "C"}, kEs},
        CasoEntorno{"LangPosixDaCastellano", {.lang = "POSIX"}, kEs},
        CasoEntorno{"LangCUtf8DaCastellano", {.lang = "C.UTF-8"}, kEs},
        CasoEntorno{"EsperantoNoEsCastellano", {.lang = "eo.UTF-8"}, kEs},
        CasoEntorno{"EnglishNoEsEn", {.lang = "english"}, kEs},
        // LANGUAGE va antes que todas, y su lista por orden.
        CasoEntorno{"LanguageEnEs", {.language = "en:es", .lang = "es_ES.UTF-8"}, kEn},
        CasoEntorno{"LanguageEsEn", {.language = "es:en", .lang = "en_GB.UTF-8"}, kEs},
        CasoEntorno{"LanguageFrEn", {.language = "fr:en", .lang = "fr_FR.UTF-8"}, kEn},
        CasoEntorno{"LanguageConTerritorio", {.language = "en_GB:en", .lang = "es_ES.UTF-8"}, kEn},
        CasoEntorno{"LanguageSobreLcAll", {.language = "en", .lc_all = "es_ES.UTF-8"}, kEn},
        CasoEntorno{"LanguageConHuecos", {.language = "::fr::en:", .lang = "es_ES.UTF-8"}, kEn},
        CasoEntorno{"LanguageSinNingunoSigueConLang", {.language = "fr:de", .lang = "en_US.UTF-8"}, kEn},
        CasoEntorno{"LanguageSinLocaleCuenta", {.language = "en"}, kEn},
        CasoEntorno{"LanguageEsperantoNoEsCastellano", {.language = "eo:en", .lang = "fr_FR.UTF-8"}, kEn},
        // LC_ALL, LC_MESSAGES y LANG, por ese orden.
        CasoEntorno{"LcAllSobreLang", {.lc_all = "es_ES.UTF-8", .lang = "en_GB.UTF-8"}, kEs},
        CasoEntorno{"LcAllSobreLcMessages", {.lc_all = "en_GB.UTF-8", .lc_messages = "es_ES"}, kEn},
        CasoEntorno{"LcMessagesSobreLang", {.lc_messages = "en_US.UTF-8", .lang = "es_ES.UTF-8"}, kEn},
        CasoEntorno{"EsConEuroSobreLang", {.lc_all = "es_ES@euro", .lang = "en_GB.UTF-8"}, kEs},
        CasoEntorno{"LcAllFrSigueConLang", {.lc_all = "fr_FR.UTF-8", .lang = "en_GB.UTF-8"}, kEn},
        CasoEntorno{"VaciasSeSaltan", {.language = "", .lc_all = "", .lc_messages = "", .lang = "en_GB.UTF-8"}, kEn},
        // «C» o «POSIX» en la primera que manda: el original, diga lo que diga LANGUAGE.
        CasoEntorno{"LcAllCSobreLanguage", {.language = "en", .lc_all = "C", .lang = "en_GB.UTF-8"}, kEs},
        CasoEntorno{"LcMessagesPosixSobreLanguage", {.language = "en", .lc_messages = "POSIX"}, kEs},
        CasoEntorno{"LangCSobreLanguage", {.language = "en:es", .lang = "C"}, kEs},
        CasoEntorno{"LcAllCSobreLang", {.lc_all = "C", .lang = "en_GB.UTF-8"}, kEs},
        CasoEntorno{"CUtf8NoEsC", {.language = "en", .lang = "C.UTF-8"}, kEn},
        CasoEntorno{"CDebajoNoManda", {.language = "en", .lc_all = "fr_FR.UTF-8", .lang = "C"}, kEn}),
    [](const testing::TestParamInfo<CasoEntorno>& i) { return i.param.nombre; });

TEST(Eleccion, LeeLasVariablesDelProceso) {
    // Cada prueba es un proceso aparte (gtest_discover_tests): cambiar el
    // entorno aquí no toca a ninguna otra.
    ASSERT_EQ(::setenv("LANGUAGE", "fr:en", 1), 0);
    ASSERT_EQ(::unsetenv("LC_ALL"), 0);
    ASSERT_EQ(::setenv("LC_MESSAGES", "", 1), 0);
    ASSERT_EQ(::setenv("LANG", "de_DE.UTF-8", 1), 0);
    const Entorno e = EntornoDelProceso();
    EXPECT_EQ(e.language, "fr:en");
    EXPECT_EQ(e.lc_all, "");
    EXPECT_EQ(e.lc_messages, "");
    EXPECT_EQ(e.lang, "de_DE.UTF-8");
    EXPECT_EQ(IdiomaDelEntorno(e), kEn);
}

struct CasoOpcion {
    const char* nombre;
    const char* valor;
    std::optional<Idioma> idioma;
};
void PrintTo(const CasoOpcion& c, std::ostream* os) { *os << c.nombre; }

class Opcion : public testing::TestWithParam<CasoOpcion> {};

TEST_P(Opcion, SoloEsOEn) {
    const CasoOpcion& c = GetParam();
    std::string error;
    const auto idioma = IdiomaDeLaOpcion(c.valor, error);
    ASSERT_EQ(idioma.has_value(), c.idioma.has_value()) << error;
    if (c.idioma) {
        EXPECT_EQ(*idioma, *c.idioma);
        EXPECT_EQ(error, "");
    } else {
        EXPECT_EQ(error, std::string("--idioma: no hay idioma «") + c.valor +
                             "»; los del juego son es (castellano) y en (inglés)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Opcion,
    testing::Values(CasoOpcion{"Es", "es", kEs}, CasoOpcion{"En", "en", kEn},
                    CasoOpcion{"Fr", "fr", std::nullopt}, CasoOpcion{"Vacio", "", std::nullopt},
                    CasoOpcion{"Mayusculas", "EN", std::nullopt}, CasoOpcion{"ConTerritorio", "en_GB", std::nullopt},
                    CasoOpcion{"ConEspacio", "es ", std::nullopt}, CasoOpcion{"NombreEntero", "english", std::nullopt}),
    [](const testing::TestParamInfo<CasoOpcion>& i) { return i.param.nombre; });

TEST(Eleccion, LosCodigosSonLosDeLosCatalogos) {
    EXPECT_EQ(Codigo(Idioma::Castellano), "es");
    EXPECT_EQ(Codigo(Idioma::Ingles), "en");
}

}  // namespace
}  // namespace zarpon::idioma
