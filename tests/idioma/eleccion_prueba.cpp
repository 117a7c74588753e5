// Qué lengua sale de las variables del entorno y de --idioma, entre las de
// una tabla.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "idioma/eleccion.h"
#include "idioma/lenguas.h"

namespace zarpon::idioma {
namespace {

// La tabla de los programas, escrita aquí: la elección sólo mira códigos.
constexpr Lengua kTabla[] = {{"es", "Español", {}, ""}, {"en", "English", {}, "-en"}};
// kLenguas views kTabla, which has the program's codes in the same order but no catalogues, so
// only the choice logic is exercised.
constexpr Lenguas kLenguas = kTabla;
constexpr std::string_view kEs = "es";
constexpr std::string_view kEn = "en";

struct CasoEntorno {
    const char* nombre;
    Entorno entorno;  // language, lc_all, lc_messages, lang
    // The code the choice must yield.
    std::string_view idioma;
};
void PrintTo(const CasoEntorno& c, std::ostream* os) { *os << c.nombre; }

class Eleccion : public testing::TestWithParam<CasoEntorno> {};

TEST_P(Eleccion, SaleElIdiomaQuePideElEntorno) {
    const CasoEntorno& c = GetParam();
    // On failure all four variables are printed so the case can be reproduced.
    EXPECT_EQ(LenguaDelEntorno(c.entorno, kLenguas).codigo, c.idioma)
        << "LANGUAGE=" << c.entorno.language << " LC_ALL=" << c.entorno.lc_all
        << " LC_MESSAGES=" << c.entorno.lc_messages << " LANG=" << c.entorno.lang;
}

// These cases fix the rules: LANGUAGE is searched first, entry by entry, skipping empty ones; then
// the first non-empty of LC_ALL, LC_MESSAGES and LANG. A value matches by its part before '_', '.'
// or '@', and only as a whole code, so "eo" and "english" match nothing. If the first non-empty
// locale variable is exactly C or POSIX (not C.UTF-8), the result is es even over LANGUAGE. An
// unknown locale passes on to the next variable: LC_ALL=fr_FR with LANG=en_GB gives en. With no
// match at all, es.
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
    // An unset variable and one set to empty (next line) both read back as "".
    ASSERT_EQ(::unsetenv("LC_ALL"), 0);
    ASSERT_EQ(::setenv("LC_MESSAGES", "", 1), 0);
    ASSERT_EQ(::setenv("LANG", "de_DE.UTF-8", 1), 0);
    const Entorno e = EntornoDelProceso();
    EXPECT_EQ(e.language, "fr:en");
    EXPECT_EQ(e.lc_all, "");
    EXPECT_EQ(e.lc_messages, "");
    EXPECT_EQ(e.lang, "de_DE.UTF-8");
    // LANGUAGE "fr:en" gives en ahead of LANG de_DE, which on its own would give es.
    EXPECT_EQ(LenguaDelEntorno(e, kLenguas).codigo, kEn);
}

struct CasoOpcion {
    const char* nombre;
    const char* valor;
    // nullopt means the value must be rejected.
    std::optional<std::string_view> idioma;
};
void PrintTo(const CasoOpcion& c, std::ostream* os) { *os << c.nombre; }

class Opcion : public testing::TestWithParam<CasoOpcion> {};

TEST_P(Opcion, SoloEsOEn) {
    const CasoOpcion& c = GetParam();
    std::string error;
    // Returns the table entry whose code is exactly valor, or nullptr with error filled in.
    const Lengua* idioma = LenguaDeLaOpcion(c.valor, kLenguas, error);
    ASSERT_EQ(idioma != nullptr, c.idioma.has_value()) << error;
    if (c.idioma) {
        EXPECT_EQ(idioma->codigo, *c.idioma);
        EXPECT_EQ(error, "");
    } else {
        // The message quotes the value as given, including an empty one.
        EXPECT_EQ(error, std::string("--idioma: no hay idioma «") + c.valor +
                             "»; los del juego son es (castellano) y en (inglés)");
    }
}

// Unlike the environment, the option takes only an exact code: "EN", "en_GB", "es " and "english"
// are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Casos, Opcion,
    testing::Values(CasoOpcion{"Es", "es", kEs}, CasoOpcion{"En", "en", kEn},
                    CasoOpcion{"Fr", "fr", std::nullopt}, CasoOpcion{"Vacio", "", std::nullopt},
                    CasoOpcion{"Mayusculas", "EN", std::nullopt}, CasoOpcion{"ConTerritorio", "en_GB", std::nullopt},
                    CasoOpcion{"ConEspacio", "es ", std::nullopt}, CasoOpcion{"NombreEntero", "english", std::nullopt}),
    [](const testing::TestParamInfo<CasoOpcion>& i) { return i.param.nombre; });

TEST(Eleccion, LaTablaDeLosProgramas) {
    // La de src/idioma/lenguas.txt: el castellano primero, sin catálogo, y
    // el inglés con el suyo dentro y sus dibujos con «-en».
    const Lenguas lenguas = LenguasDelPrograma();
    ASSERT_EQ(lenguas.size(), 2u);
    EXPECT_EQ(lenguas[0].codigo, "es");
    EXPECT_EQ(lenguas[0].nombre, "Español");
    // An empty mo marks the language that is played with no catalogue.
    EXPECT_TRUE(lenguas[0].mo.empty());
    EXPECT_EQ(lenguas[0].sufijo, "");
    EXPECT_EQ(lenguas[1].codigo, "en");
    EXPECT_EQ(lenguas[1].nombre, "English");
    EXPECT_EQ(lenguas[1].sufijo, "-en");
    // The embedded English catalogue; its translation ends in a period, unlike the one in
    // prueba.mo.
    EXPECT_EQ(CatalogoIncluido(lenguas[1]).Traducir("Vale, he cogido un churro"), "Righto, I've grabbed a churro.");
}

// La opción en la línea de órdenes, como la leen los dos programas.
struct CasoLinea {
    const char* nombre;
    std::vector<const char*> argumentos;  // sin el programa
    std::string_view lengua;
    // The first rejected value, or nullopt when every --idioma value was accepted.
    std::optional<std::string> mala;
};
void PrintTo(const CasoLinea& c, std::ostream* os) { *os << c.nombre; }

class LineaDeOrdenes : public testing::TestWithParam<CasoLinea> {};

TEST_P(LineaDeOrdenes, LaUltimaQueValeYLaPrimeraQueNo) {
    const CasoLinea& c = GetParam();
    // argv[0] stands in the program-name slot as in main; the const_casts only fit the char**
    // parameter.
    std::vector<char*> argv{const_cast<char*>("zarpon")};
    for (const char* a : c.argumentos) argv.push_back(const_cast<char*>(a));
    // LANG=en_GB makes en the result whenever no valid --idioma is given.
    const LenguaPedida pedida =
        LenguaDelPrograma(static_cast<int>(argv.size()), argv.data(), {.lang = "en_GB.UTF-8"}, kLenguas);
    EXPECT_EQ(pedida.lengua->codigo, c.lengua);
    EXPECT_EQ(pedida.mala, c.mala);
}

// Traced: in LaPrimeraMala, fr is rejected and recorded, es is accepted, and de is rejected but
// not recorded because mala already holds fr, so the language is es. A trailing --idioma with no
// value records "" and keeps the environment's en; "--idiomas=es" is not the option at all.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeOrdenes,
    testing::Values(CasoLinea{"SinOpcionLaDelEntorno", {"--continuar"}, kEn, std::nullopt},
                    CasoLinea{"Separada", {"--idioma", "es"}, kEs, std::nullopt},
                    CasoLinea{"ConIgual", {"--idioma=es"}, kEs, std::nullopt},
                    CasoLinea{"LaUltimaGana", {"--idioma=es", "--idioma", "en"}, kEn, std::nullopt},
                    CasoLinea{"MalaSeApunta", {"--idioma=fr"}, kEn, std::string("fr")},
                    CasoLinea{"SinValorAlFinal", {"--idioma"}, kEn, std::string("")},
                    CasoLinea{"LaPrimeraMala", {"--idioma=fr", "--idioma=es", "--idioma=de"}, kEs, std::string("fr")},
                    CasoLinea{"OtroPrefijoNoEs", {"--idiomas=es"}, kEn, std::nullopt}),
    [](const testing::TestParamInfo<CasoLinea>& i) { return i.param.nombre; });

}  // namespace
}  // namespace zarpon::idioma
