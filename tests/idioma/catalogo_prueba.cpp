// El lector de catálogos .mo: lo que compila msgfmt se lee en los dos órdenes
// de bytes, lo que falta se queda en castellano y un fichero dañado no se lee.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "idioma/catalogo.h"

namespace zarpon::idioma {
namespace {

// tests/idioma/prueba.po, compilado por msgfmt en los dos órdenes de bytes.
const std::filesystem::path kPrueba = ZARPON_CATALOGO_PRUEBA;
// The same catalogue in the other byte order; the reader has to turn it into exactly the same
// messages as kPrueba.
const std::filesystem::path kPruebaAlReves = ZARPON_CATALOGO_PRUEBA_AL_REVES;

// Reads the whole file as raw bytes so the damage cases can patch exact offsets; a file that
// cannot be opened fails the test but still yields an empty string.
std::string Bytes(const std::filesystem::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    EXPECT_TRUE(f) << fichero;
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// On failure the error goes into the test output and an empty Catalogo is returned, so later
// expectations fail with a readable diff instead of dereferencing an empty optional.
Catalogo Prueba() {
    std::string error;
    auto catalogo = Catalogo::Cargar(kPrueba, &error);
    EXPECT_TRUE(catalogo) << error;
    return catalogo ? *catalogo : Catalogo{};
}

// Lo que hay en prueba.po, en el orden de msgfmt (por bytes de «contexto\x04id»).
struct Esperado {
    std::string contexto, id, texto;
    bool operator==(const Esperado&) const = default;
};
// Worked order: "- LA…" (0x2D) < "RETRO" (0x52) < "Vale…" (0x56) < "fichero" (0x66) <
// "patrones\x04COGER…" < "patrones\x04RETRO" < "patrones|sala04\x04RETRO", because 0x04 sorts
// before '|'. The header entry, whose id is empty, is not listed.
const std::vector<Esperado> kMensajes = {
    {"", "- LA CHURRERÍA.\n\nLos 1500 € que habían robado los cacos.\n",
     "- THE CHURRO SHOP.\n\nThe €1500 the crooks had nicked.\n"},
    {"", "RETRO", "Reverse"},
    {"", "Vale, he cogido un churro", "Righto, I've grabbed a churro"},
    {"", "fichero", "file"},
    {"patrones", "COGER CHURRO", "TAKE CHURRO|EAT CHURRO"},
    {"patrones", "RETRO", "BACK|SOUTH"},
    {"patrones|sala04", "RETRO", "BACK|NORTH"},
};

// Copies each entry into owned strings, in the order Mensajes() yields them, so the whole list can
// be compared with kMensajes.
std::vector<Esperado> Todos(const Catalogo& c) {
    std::vector<Esperado> todos;
    for (const auto& m : c.Mensajes()) todos.push_back({std::string(m.contexto), std::string(m.id), std::string(m.texto)});
    return todos;
}

TEST(Catalogo, LeeTodoLoQueCompilaMsgfmt) {
    const Catalogo c = Prueba();
    EXPECT_EQ(Todos(c), kMensajes);
    // Seven, not eight: the file's count word holds 8 (checked in Danado), so the header entry
    // stays out of Tamano() and is reached through Cabecera().
    EXPECT_EQ(c.Tamano(), 7u);
    EXPECT_NE(c.Cabecera().find("Language: en\n"), std::string_view::npos) << c.Cabecera();
    EXPECT_NE(c.Cabecera().find("charset=UTF-8\n"), std::string_view::npos) << c.Cabecera();
}

TEST(Catalogo, ElDeLaOtraMaquinaDiceLoMismo) {
    // Without this guard a build that wrote the same byte order twice would make the rest of the
    // test prove nothing.
    ASSERT_NE(Bytes(kPrueba), Bytes(kPruebaAlReves)) << "msgfmt no ha escrito el otro orden de bytes";
    std::string error;
    const auto c = Catalogo::Cargar(kPruebaAlReves, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(Todos(*c), kMensajes);
    EXPECT_EQ(c->Traducir("patrones|sala04", "RETRO"), "BACK|NORTH");
}

struct CasoTraducir {
    const char* nombre;
    const char* contexto;
    const char* id;
    const char* texto;
};
void PrintTo(const CasoTraducir& c, std::ostream* os) { *os << c.nombre; }

class Traducir : public testing::TestWithParam<CasoTraducir> {};

TEST_P(Traducir, DaLaTraduccionOElCastellano) {
    const CasoTraducir& c = GetParam();
    const Catalogo catalogo = Prueba();
    // Traducir falls back to the id itself when there is no entry for that exact pair of context
    // and id.
    EXPECT_EQ(catalogo.Traducir(c.contexto, c.id), c.texto);
}

// These cases fix that context and id match byte for byte (a missing final newline or a lowercase
// letter is another id), that "patrones|sala09" does not fall back to "patrones", that a plural
// entry gives its first form, that fuzzy and untranslated entries are absent, and that the empty
// id, though it keys the header, still gives "".
INSTANTIATE_TEST_SUITE_P(
    Casos, Traducir,
    testing::Values(
        CasoTraducir{"Suelto", "", "Vale, he cogido un churro", "Righto, I've grabbed a churro"},
        CasoTraducir{"ConContexto", "patrones", "COGER CHURRO", "TAKE CHURRO|EAT CHURRO"},
        CasoTraducir{"ElMismoIdSinContexto", "", "RETRO", "Reverse"},
        CasoTraducir{"ElMismoIdConUnContexto", "patrones", "RETRO", "BACK|SOUTH"},
        CasoTraducir{"ElMismoIdConOtroContexto", "patrones|sala04", "RETRO", "BACK|NORTH"},
        CasoTraducir{"ContextoQueNoTiene", "patrones|sala09", "RETRO", "RETRO"},
        CasoTraducir{"SinContextoNoEsConContexto", "", "COGER CHURRO", "COGER CHURRO"},
        CasoTraducir{"VariasLineasConUtf8", "", "- LA CHURRERÍA.\n\nLos 1500 € que habían robado los cacos.\n",
                     "- THE CHURRO SHOP.\n\nThe €1500 the crooks had nicked.\n"},
        CasoTraducir{"SinElSaltoFinalNoEsElMismo", "", "- LA CHURRERÍA.\n\nLos 1500 € que habían robado los cacos.",
                     "- LA CHURRERÍA.\n\nLos 1500 € que habían robado los cacos."},
        CasoTraducir{"PluralDaLaPrimeraForma", "", "fichero", "file"},
        CasoTraducir{"FuzzySeQuedaEnCastellano", "", "Partida guardada", "Partida guardada"},
        CasoTraducir{"SinTraducirSeQuedaEnCastellano", "", "Partida cargada", "Partida cargada"},
        CasoTraducir{"QueNoEstaSeQuedaEnCastellano", "", "Partida perdida", "Partida perdida"},
        CasoTraducir{"IdVacioSigueVacio", "", "", ""},
        CasoTraducir{"MayusculasCuentan", "", "vale, he cogido un churro", "vale, he cogido un churro"}),
    [](const testing::TestParamInfo<CasoTraducir>& i) { return i.param.nombre; });

TEST(Catalogo, BuscarDiceSiLaTrae) {
    const Catalogo c = Prueba();
    // Buscar returns nullopt for a missing entry, so a caller can tell that apart from a
    // translation equal to its id, which Traducir cannot.
    EXPECT_EQ(c.Buscar("patrones", "RETRO"), std::optional<std::string_view>("BACK|SOUTH"));
    EXPECT_EQ(c.Buscar("", "Partida guardada"), std::nullopt);
}

TEST(Catalogo, VacioLoDejaTodoEnCastellano) {
    const Catalogo c;
    EXPECT_EQ(c.Traducir("Vale, he cogido un churro"), "Vale, he cogido un churro");
    EXPECT_EQ(c.Traducir("patrones", "RETRO"), "RETRO");
    EXPECT_EQ(c.Tamano(), 0u);
    EXPECT_EQ(c.Cabecera(), "");
}

// The original is destroyed before the copy is used, so the copy's texts must not point into
// storage the original owned.
TEST(Catalogo, UnaCopiaSobreviveAlOriginal) {
    std::optional<Catalogo> copia;
    {
        const Catalogo original = Prueba();
        copia = original;
    }
    EXPECT_EQ(copia->Traducir("Vale, he cogido un churro"), "Righto, I've grabbed a churro");
    EXPECT_EQ(Todos(*copia), kMensajes);
}

TEST(Catalogo, CargarUnFicheroQueNoEstaDiceCual) {
    std::string error;
    EXPECT_FALSE(Catalogo::Cargar(kPrueba.parent_path() / "no-esta.mo", &error));
    EXPECT_NE(error.find("no-esta.mo"), std::string::npos) << error;
}

// ---------------------------------------------------------- ficheros dañados

// Las palabras de 32 bits de prueba.mo, que está en el orden de esta máquina
// (little-endian) como lo escribió msgfmt.
std::uint32_t Palabra(const std::string& b, std::size_t pos) {
    // Assembles the four bytes at pos, lowest first: 08 00 00 00 gives 8. There is no bounds
    // check, so pos + 4 must not exceed b.size().
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + 3])) << 24;
}
void Poner(std::string& b, std::size_t pos, std::uint32_t valor) {
    for (int i = 0; i < 4; ++i) b[pos + static_cast<std::size_t>(i)] = static_cast<char>(valor >> (8 * i));
}
// Dónde empiezan las dos tablas y la hash, según la cabecera.
std::size_t Originales(const std::string& b) { return Palabra(b, 12); }
// Header layout used below: count at 8, originals table at 12, translations table at 16, hash size
// at 20, hash offset at 24; each table entry is 8 bytes, length at +0 and offset at +4.
std::size_t Traducciones(const std::string& b) { return Palabra(b, 16); }
// As an offset this points exactly one byte past the end of the file.
std::uint32_t Tamano(const std::string& b) { return static_cast<std::uint32_t>(b.size()); }

struct CasoDanado {
    const char* nombre;
    std::function<void(std::string&)> danar;
    const char* porque;  // un trozo del error, que dice que se rechaza por eso
};
void PrintTo(const CasoDanado& c, std::ostream* os) { *os << c.nombre; }

class Danado : public testing::TestWithParam<CasoDanado> {};

TEST_P(Danado, NoSeLee) {
    const CasoDanado& c = GetParam();
    std::string bytes = Bytes(kPrueba);
    // Palabra and Poner are little-endian, so the damage below only hits the intended fields if
    // the file is in that order.
    ASSERT_EQ(Palabra(bytes, 0), 0x950412deu) << "prueba.mo no es little-endian";
    // 8 is the 7 messages of kMensajes plus the header entry; the offsets in the cases assume
    // this.
    ASSERT_EQ(Palabra(bytes, 8), 8u) << "prueba.mo no tiene los 7 mensajes y la cabecera";
    c.danar(bytes);
    std::string error;
    const auto catalogo = Catalogo::Leer(bytes, &error);
    // The streamed message is only evaluated when the assertion fails, that is when catalogo holds
    // a value, so the dereference is never of an empty optional.
    ASSERT_FALSE(catalogo) << "se ha leído con " << catalogo->Tamano() << " mensajes";
    EXPECT_NE(error.find(c.porque), std::string::npos) << error;
}

// Worked numbers: the header takes 28 bytes, so 27 cuts it and 28 leaves no room for the 8 × 8 =
// 64-byte originals table; size − 32 leaves half of it outside. 0xFFFFFFFF entries × 8, and
// 0x40000000 hash slots × 4 bytes, both overflow 32 bits, the latter to exactly 0. Originales(b) +
// 8*3 is the length of original 3, +4 its offset; dropping the last byte removes message 7's final
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Casos, Danado,
    testing::Values(
        CasoDanado{"Vacio", [](std::string& b) { b.clear(); }, "cabecera"},
        CasoDanado{"MasCortoQueLaCabecera", [](std::string& b) { b.resize(27); }, "cabecera"},
        CasoDanado{"SoloLaCabecera", [](std::string& b) { b.resize(28); }, "tabla de originales"},
        CasoDanado{"CortadoALaMitad", [](std::string& b) { b.resize(b.size() / 2); }, "se sale"},
        CasoDanado{"SinElUltimoByte", [](std::string& b) { b.pop_back(); }, "mensaje 7"},
        CasoDanado{"FirmaEquivocada", [](std::string& b) { b[0] = 'X'; }, "firma"},
        CasoDanado{"FirmaDeOtroFormato", [](std::string& b) { b.replace(0, 4, "\x89PNG"); }, "firma"},
        CasoDanado{"RevisionUno", [](std::string& b) { Poner(b, 4, 0x00010000); }, "revisión 1"},
        CasoDanado{"TablaDeOriginalesFuera", [](std::string& b) { Poner(b, 12, Tamano(b)); }, "tabla de originales"},
        CasoDanado{"TablaDeOriginalesPorLaMitadFuera", [](std::string& b) { Poner(b, 12, Tamano(b) - 8 * 4); },
                   "tabla de originales"},
        CasoDanado{"TablaDeTraduccionesFuera", [](std::string& b) { Poner(b, 16, 0xFFFFFFF0u); },
                   "tabla de traducciones"},
        CasoDanado{"MuchisimosMensajes", [](std::string& b) { Poner(b, 8, 0xFFFFFFFFu); }, "tabla de originales"},
        CasoDanado{"TablaHashFuera", [](std::string& b) { Poner(b, 24, Tamano(b)); }, "hash"},
        CasoDanado{"TablaHashEnorme", [](std::string& b) { Poner(b, 20, 0x40000000u); }, "hash"},
        CasoDanado{"OriginalFuera", [](std::string& b) { Poner(b, Originales(b) + 8 * 3 + 4, Tamano(b)); },
                   "mensaje 3"},
        CasoDanado{"OriginalQueAcabaFuera", [](std::string& b) { Poner(b, Originales(b) + 8 * 3, Tamano(b)); },
                   "mensaje 3"},
        CasoDanado{"LargoQueDaLaVuelta", [](std::string& b) { Poner(b, Originales(b) + 8 * 3, 0xFFFFFFFFu); },
                   "mensaje 3"},
        CasoDanado{"TraduccionFuera", [](std::string& b) { Poner(b, Traducciones(b) + 8 * 5 + 4, 0xFFFFFFFFu); },
                   "mensaje 5"},
        CasoDanado{"TextoSinSuCero",
                   [](std::string& b) {
                       // A text ends at offset plus length, where its NUL belongs; writing 'x'
                       // there leaves message 2 unterminated.
                       const std::size_t fin = Palabra(b, Originales(b) + 8 * 2 + 4) + Palabra(b, Originales(b) + 8 * 2);
                       b[fin] = 'x';
                   },
                   "mensaje 2"},
        CasoDanado{"MensajeRepetido",
                   [](std::string& b) {
                       // El original 2 pasa a ser el mismo texto que el 3.
                       Poner(b, Originales(b) + 8 * 2, Palabra(b, Originales(b) + 8 * 3));
                       // With both length and offset copied, originals 2 and 3 are the same
                       // string, which must be rejected as a duplicate.
                       Poner(b, Originales(b) + 8 * 2 + 4, Palabra(b, Originales(b) + 8 * 3 + 4));
                   },
                   "dos veces"}),
    [](const testing::TestParamInfo<CasoDanado>& i) { return i.param.nombre; });

// Lo que no hace falta para leer no estorba.
TEST(Catalogo, SinTablaHashSeLeeIgual) {
    std::string bytes = Bytes(kPrueba);
    // A hash table of size 0 is not read, so the out-of-range offset written next must not cause a
    // rejection.
    Poner(bytes, 20, 0);
    Poner(bytes, 24, 0xFFFFFFFFu);
    std::string error;
    const auto c = Catalogo::Leer(bytes, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(Todos(*c), kMensajes);
}

TEST(Catalogo, LaRevisionMenorSeLee) {
    std::string bytes = Bytes(kPrueba);
    // Revision 1 is a minor revision and is read, whereas 0x00010000 (major revision 1, case
    // RevisionUno) is rejected.
    Poner(bytes, 4, 1);
    std::string error;
    const auto c = Catalogo::Leer(bytes, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(Todos(*c), kMensajes);
}

TEST(Catalogo, SinMensajesNoTraduceNada) {
    std::string bytes = Bytes(kPrueba);
    // A count of 0 is still a valid file; the catalogue has no entries and Traducir falls back to
    // the id.
    Poner(bytes, 8, 0);
    std::string error;
    const auto c = Catalogo::Leer(bytes, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->Tamano(), 0u);
    EXPECT_EQ(c->Traducir("Vale, he cogido un churro"), "Vale, he cogido un churro");
}

}  // namespace
}  // namespace zarpon::idioma
