// Las referencias lentas con las que se comparan el fuzzing y las demás
// pruebas hostiles: primero tienen que acertar ellas. Cada fila es un caso
// conocido del comparador o del lector de la partida; el juego también tiene
// que dar lo mismo.
#include <gtest/gtest.h>

#include "entorno.h"
#include "fuzz/comun/referencia.h"
#include "motor/coincide.h"
#include "mundo/mundo.h"
#include "partida/partida.h"

namespace zarpon::hostil {
namespace {

using hostil::operator<<;

namespace ref = zarpon::referencia;

struct CasoDeOrden {
    const char* nombre;
    const char* patron;
    std::string_view orden;
    bool coincide;
};

const CasoDeOrden kOrdenes[] = {
    {"punto_final", "COGER CHURRO", "coger el churro.", true},
    {"al_reves", "COGER CHURRO", "churro coger", false},
    {"coma_pegada", "COGER CHURRO", "coger,churro", false},
    {"coma_y_espacio", "COGER CHURRO", "coger, churro", true},
    {"varios_espacios", "COGER CHURRO", "COGER    CHURRO", true},
    {"dentro_de_otra_palabra", "COGER CHURRO", "recoger churro", true},
    {"ver", "MIRAR CHURRO", "ver churro", true},
    {"observar", "MIRAR CHURRO", "observar churro", true},
    {"volver", "MIRAR", "volver", true},
    {"remover", "SACAR", "remover", true},
    {"charlar_picoleto", "HABLAR POLICIA", "charlar con el picoleto", true},
    {"conversar_no_es_hablar", "HABLAR POLICIA", "conversar con el guardia", false},
    {"conversar_no_es_conversar", "CONVERSAR POLICIA", "conversar con el guardia", false},
    {"conversar_es_mirar", "MIRAR", "conversar con el guardia", true},
    {"tio_con_acento", "HABLAR TIO PENAS", "Hablar con el Tío Penas", true},
    {"fin", "FIN", "fin", true},
    {"final", "FIN", "final", true},
    {"afinar", "FIN", "afinar", true},
    {"interrogaciones", "MIRAR CHURRO", "¿mirar churro?", true},
    {"vacia", "MIRAR", "", false},
    {"ver_basura_nunca", "VER BASURA", "ver basura", false},
    {"enye_no_es_ene", "ANO", "año", false},
    {"enye_en_mayuscula", "AÑO", "año", true},
    {"dieresis", "PINGÜINO", "pingüino", true},
    {"y_con_dieresis", "Ÿ", "ÿ", true},
    {"division_no_es_letra", "×", "÷", false},
    {"tabulador_no_es_espacio", "COGER CHURRO", "coger\tchurro", false},
    {"nul_no_es_espacio", "COGER CHURRO", std::string_view("coger\0churro", 12), false},
    {"utf8_cortado", "COGER CHURRO", "coger churro\xC3", true},
    {"latin1_suelto", "COGER CHURRO", "c\xF3ger churro", false},
};

class ReferenciaDeOrden : public ::testing::TestWithParam<CasoDeOrden> {};

// Each row is checked separately against the reference and against the game's own matcher with the
// original world's substitutions, so the streamed message shows which of the two disagrees with
// the table.
TEST_P(ReferenciaDeOrden, AciertaYElJuegoDaLoMismo) {
    const CasoDeOrden& caso = GetParam();
    EXPECT_EQ(ref::Coincide(caso.patron, caso.orden), caso.coincide) << "la referencia";
    EXPECT_EQ(Coincide(caso.patron, caso.orden, mundo::ElMundoOriginal().sustituciones), caso.coincide) << "el juego";
}

INSTANTIATE_TEST_SUITE_P(Casos, ReferenciaDeOrden, ::testing::ValuesIn(kOrdenes),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One known save file: `leidos` is how many values were accepted before reading stopped, and
// `completa` says whether all nine were read.
struct CasoDePartida {
    const char* nombre;
    std::string_view contenido;
    int leidos;
    bool completa;
};

// The rows fix where reading stops. In se_pasa_por_arriba, 32768 is rejected, so only the first 0
// counts (1 value). In basura_pegada_al_noveno, "9basura" is not a number, so eight values are
// read and the load is incomplete. In decimales, "1.5" rejects the first value, so nothing is
// read.
const CasoDePartida kPartidas[] = {
    {"la_del_juego", " 0  0  0  0  1  0  0  0  0\r\n", 9, true},
    {"con_comas", "1,2,1,2,10,2,1,1,1", 9, true},
    {"en_varias_lineas", "1\n2\n1\r\n2\n10\n2\n1\n1\n1", 9, true},
    {"comas_y_blancos", "1 , 2 ,\t1,2,10,2,1,1,1", 9, true},
    {"cuatro_valores", "1 2 3 4", 4, false},
    {"vacia", "", 0, false},
    {"limites", "-32768 32767 0 0 1 0 0 0 0", 9, true},
    {"se_pasa_por_arriba", "0 32768 0 0 1 0 0 0 0", 1, false},
    {"se_pasa_por_abajo", "0 0 -32769 0 1 0 0 0 0", 2, false},
    {"ceros_delante", "000000000000000000001 2 3 4 5 6 7 8 9", 9, true},
    {"menos_cero", "-0 +0 0 0 1 0 0 0 0", 9, true},
    {"signo_solo", "1 - 3", 1, false},
    {"letra_pegada", "1 2x 3", 1, false},
    {"dos_comas", "1,,2", 1, false},
    {"basura_tras_el_noveno", "1 2 3 4 5 6 7 8 9\r\nbasura", 9, true},
    {"basura_pegada_al_noveno", "1 2 3 4 5 6 7 8 9basura", 8, false},
    {"nul_delante", std::string_view("\0" "1 2 3 4 5 6 7 8 9", 18), 0, false},
    {"decimales", "1.5 2 3 4 5 6 7 8 9", 0, false},
};

class ReferenciaDePartida : public ::testing::TestWithParam<CasoDePartida> {};

TEST_P(ReferenciaDePartida, AciertaYElJuegoDaLoMismo) {
    const CasoDePartida& caso = GetParam();
    const ref::Lectura esperada = ref::LeerPartida(caso.contenido);
    EXPECT_EQ(static_cast<int>(esperada.valores.size()), caso.leidos) << "la referencia";
    EXPECT_EQ(esperada.completa, caso.completa) << "la referencia";

    // Every field starts at -5, so any field the reader writes shows up. The game's Leer writes
    // into `estado` directly. The reference reading is applied to the copy `previsto` by
    // ref::Aplicar. Equality then means both touched the same fields with the same values, not
    // only the same counts.
    Estado estado{-5, -5, -5, -5, -5, -5, -5, -5, -5};
    Estado previsto = estado;
    ref::Aplicar(esperada, previsto);
    const partida::Lectura lectura = partida::Leer(estado, caso.contenido);
    EXPECT_EQ(lectura.leidos, caso.leidos) << "el juego";
    EXPECT_EQ(lectura.completa, caso.completa) << "el juego";
    EXPECT_EQ(estado, previsto) << ref::Describir(estado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ReferenciaDePartida, ::testing::ValuesIn(kPartidas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// El lector no mira más allá de los primeros 64 KiB: lo que acaba antes vale,
// lo que llega hasta el muro o lo cruza, no.
struct CasoDeMuro {
    const char* nombre;
    std::size_t blancos;  // cuántos espacios delante, contados desde el muro
    std::string_view resto;
    int leidos;
    bool completa;
};

// With blancos = kMuro - 17 and the 17 bytes of kNueve, the content ends exactly at kMuro, so nine
// values are complete. Adding "\r\n" makes the content longer than the wall. The ninth value then
// reaches the wall without a visible end, so only eight values count. One more blank instead
// pushes the ninth past the wall, which also gives 8 and incomplete.
constexpr std::size_t kMuro = ref::kMaximoDeBytesLeidos;
constexpr std::string_view kNueve = "1 2 3 4 5 6 7 8 9";

const CasoDeMuro kMuros[] = {
    {"acaba_justo_en_el_muro_y_no_hay_mas", kMuro - kNueve.size(), kNueve, 9, true},
    {"acaba_justo_en_el_muro_y_hay_mas", kMuro - kNueve.size(), "1 2 3 4 5 6 7 8 9\r\n", 8, false},
    {"el_noveno_queda_detras_del_muro", kMuro - kNueve.size() + 1, kNueve, 8, false},
    {"acaba_antes_del_muro_y_sigue_basura", kMuro - kNueve.size() - 1, "1 2 3 4 5 6 7 8 9 xxxxxxxx", 9, true},
    {"solo_blancos_hasta_pasar_el_muro", kMuro + 10, "", 0, false},
};

class MuroDeLaPartida : public ::testing::TestWithParam<CasoDeMuro> {};

// Content is `blancos` spaces followed by `resto`, so the position of the last value relative to
// the wall is set by the row alone. Both readers must stop at the same value.
TEST_P(MuroDeLaPartida, LaReferenciaYElJuegoSeParanEnElMismoSitio) {
    const CasoDeMuro& caso = GetParam();
    const std::string contenido = std::string(caso.blancos, ' ') + std::string(caso.resto);
    const ref::Lectura esperada = ref::LeerPartida(contenido);
    EXPECT_EQ(static_cast<int>(esperada.valores.size()), caso.leidos) << "la referencia";
    EXPECT_EQ(esperada.completa, caso.completa) << "la referencia";
    // Only the count and the completeness flag are compared here. The starting Estado is not
    // checked against the reference, unlike in ReferenciaDePartida.
    Estado estado;
    const partida::Lectura lectura = partida::Leer(estado, contenido);
    EXPECT_EQ(lectura.leidos, caso.leidos) << "el juego";
    EXPECT_EQ(lectura.completa, caso.completa) << "el juego";
}

// Each row becomes its own test named after `nombre`, so a failure names the boundary case
// directly.
INSTANTIATE_TEST_SUITE_P(Casos, MuroDeLaPartida, ::testing::ValuesIn(kMuros),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::hostil
