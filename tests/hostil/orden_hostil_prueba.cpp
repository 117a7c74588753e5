// Órdenes que nadie escribiría a mano: un mega pegado de golpe, bytes que no
// son UTF-8, NUL, tabuladores, CR y LF en medio, órdenes de sólo blancos.
// El juego contesta a todas, y contesta lo mismo que a una orden corta con las
// mismas palabras.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "doble.h"
#include "entorno.h"
#include "fuzz/comun/referencia.h"
#include "motor/coincide.h"
#include "mundo/mundo.h"

namespace zarpon::hostil {
namespace {

using hostil::operator<<;

namespace ref = zarpon::referencia;
using pruebas::Partida;

constexpr std::size_t kMega = std::size_t{1} << 20;

std::string Repetir(std::string_view trozo, std::size_t veces) {
    std::string texto;
    texto.reserve(trozo.size() * veces);
    for (std::size_t i = 0; i < veces; ++i) texto += trozo;
    return texto;
}

// Lo que deja un turno: la lista, el estado y si el juego acabó.
struct Respuesta {
    std::vector<std::string> lista;
    Estado estado;
    bool terminado;
    bool operator==(const Respuesta&) const = default;
};

void PrintTo(const Respuesta& r, std::ostream* os) {
    *os << ref::Describir(r.estado) << (r.terminado ? "(terminado) " : "") << "lista:";
    for (const auto& linea : r.lista) *os << "\n  «" << linea << "»";
}

Respuesta Jugar(const CarpetaTemporal& carpeta, std::string_view orden, const Estado* desde = nullptr) {
    Partida p((carpeta / "partida.dat").string());
    p.hora = pruebas::HoraQueSaca(1, 2);
    if (desde != nullptr) p.Poner(*desde);
    p.Orden(orden);
    return {p.frontal.lista, p.estado(), p.juego.terminado()};
}

// --- Un mega de golpe -----------------------------------------------------

// La orden larga es principio + relleno repetido hasta pasar del mega + final;
// la corta, lo mismo con el relleno dieciséis veces: dentro caben todas las
// palabras de cualquier patrón, así que las dos tienen las mismas.
struct CasoLargo {
    const char* nombre;
    std::string_view principio;
    std::string_view relleno;
    std::string_view final;
};

const CasoLargo kLargos[] = {
    {"las_mismas_palabras_una_y_otra_vez", "", "coger churro ", ""},
    {"un_mega_de_espacios_en_medio", "coger", " ", "churro"},
    {"un_mega_de_comas_y_puntos", "coger ", ",.", "churro"},
    {"un_mega_de_acentos", "", "ó", " coger churro"},
    {"un_mega_de_sinonimos_que_crecen", "", "ver ", ""},
    {"un_mega_de_conversar", "", "conversar charlar charrar picoleto ", ""},
    {"un_mega_sin_sentido", "", "xyzzy ", ""},
    {"un_mega_de_una_letra", "", "c", ""},
    {"un_mega_de_casi_palabras", "", "coge churr ", ""},
    {"un_mega_de_bytes_raros", "coger ", "\xC3\xFF\x80\t\r", "churro"},
    {"un_mega_y_fin", "", " ", "fin"},
};

class OrdenDeUnMega : public ::testing::TestWithParam<CasoLargo> {};

// Lo que tarda se mide en build/bench/medir-turno (BM_TurnoOrdenEnorme), no
// aquí: con la máquina cargada una prueba con reloj falla sin haber fallo.
TEST_P(OrdenDeUnMega, ContestaComoLaCorta) {
    const CasoLargo& caso = GetParam();
    CarpetaTemporal carpeta;
    const std::size_t veces = kMega / caso.relleno.size() + 1;
    const std::string larga = std::string(caso.principio) + Repetir(caso.relleno, veces) + std::string(caso.final);
    const std::string corta = std::string(caso.principio) + Repetir(caso.relleno, 16) + std::string(caso.final);
    ASSERT_GE(larga.size(), kMega);

    const Respuesta respuesta = Jugar(carpeta, larga);
    EXPECT_EQ(respuesta, Jugar(carpeta, corta));
    EXPECT_TRUE(respuesta.terminado || !respuesta.lista.empty()) << "la orden se queda sin respuesta";
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdenDeUnMega, ::testing::ValuesIn(kLargos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- Bytes raros en medio -------------------------------------------------

// Los patrones sólo tienen letras A-Z y espacios: cualquier otro byte de la
// orden normalizada se puede cambiar por «_» sin que cambie qué patrones
// coinciden. Esa orden gemela, limpia, tiene que recibir la misma respuesta.
std::string Gemela(std::string_view orden) {
    std::string gemela = ref::Normalizar(orden);
    for (char& c : gemela)
        if (!((c >= 'A' && c <= 'Z') || c == ' ')) c = '_';
    return gemela;
}

struct CasoRaro {
    const char* nombre;
    std::string_view orden;
    bool cogeElChurro;  // en la churrería, con las reglas de coincidencia
};

using namespace std::string_view_literals;

const CasoRaro kRaros[] = {
    {"tabulador_entre_palabras", "coger\tchurro", false},
    {"tabulador_tras_espacio", "coger \tchurro", true},
    {"nul_entre_palabras", "coger\0churro"sv, false},
    {"nul_tras_espacio", "coger \0churro"sv, true},
    {"nul_delante_y_detras", "\0coger churro\0"sv, true},
    {"solo_nul", "\0\0\0"sv, false},
    {"cr_entre_palabras", "coger\rchurro", false},
    {"cr_al_final", "coger churro\r", true},
    {"lf_entre_palabras", "coger\nchurro", false},
    {"lf_tras_espacio", "coger \nchurro", true},
    {"crlf_al_final", "coger churro\r\n", true},
    {"utf8_cortado_al_final", "coger churro\xC3", true},
    {"utf8_cortado_en_medio", "cog\xC3" "er churro", false},
    {"continuacion_suelta", "coger \x80\xBF" "churro", true},
    {"bom_y_bytes_ff_fe", "\xEF\xBB\xBF\xFF\xFE" "coger churro", true},
    {"espacio_sobrelargo", "coger\xC0\xA0" "churro", false},
    {"espacio_duro", "coger\xC2\xA0" "churro", false},
    {"o_con_acento_en_mayuscula", "c\xC3\x93ger churro", true},
    {"o_con_acento_en_latin1", "c\xF3ger churro", false},
    {"secuencias_de_color", "\x1B[31mcoger churro\x1B[0m", true},
    {"emoji_pegado", "\xF0\x9F\x99\x82" "coger churro", true},
    {"sustituto_suelto", "\xED\xA0\x80 coger churro", true},
    {"todos_los_bytes_de_control", "\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F", false},
};

class OrdenRara : public ::testing::TestWithParam<CasoRaro> {};

TEST_P(OrdenRara, ContestaComoSuGemelaLimpia) {
    const CasoRaro& caso = GetParam();
    CarpetaTemporal carpeta;
    const std::string gemela = Gemela(caso.orden);
    ASSERT_EQ(ref::Normalizar(gemela), gemela) << "la gemela tiene que ser ya normal";
    ASSERT_EQ(ref::Coincide("COGER CHURRO", caso.orden), caso.cogeElChurro) << "la fila contradice las reglas";

    const Respuesta respuesta = Jugar(carpeta, caso.orden);
    EXPECT_EQ(respuesta, Jugar(carpeta, gemela));
    EXPECT_EQ(respuesta.estado.churro, caso.cogeElChurro ? kLoLleva : kNoLoTiene);
    for (const auto& linea : respuesta.lista) EXPECT_EQ(ref::TextosDelJuego().count(linea), 1u) << linea;
    for (const auto& patron : ref::PatronesDelJuego())
        EXPECT_EQ(Coincide(patron, caso.orden, mundo::ElMundoOriginal().sustituciones), ref::Coincide(patron, caso.orden)) << patron;
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdenRara, ::testing::ValuesIn(kRaros),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- Sólo blancos -----------------------------------------------------------

struct CasoBlanco {
    const char* nombre;
    std::string orden;
};

const CasoBlanco kBlancos[] = {
    {"un_espacio", " "},
    {"muchos_espacios", std::string(80, ' ')},
    {"tabuladores", "\t\t\t"},
    {"saltos_de_linea", "\r\n\r\n\n"},
    {"de_todo_un_poco", " \t \r\n \t"},
    {"espacios_duros", "\xC2\xA0\xC2\xA0"},
    {"comas_y_puntos", " , . ,, .. "},
    {"un_mega_de_espacios", std::string(kMega, ' ')},
};

class OrdenDeBlancos : public ::testing::TestWithParam<CasoBlanco> {};

// En las salas 1 a 11 una orden vacía recibe uno de los dos «no entiendo»;
// una de blancos, igual y el mismo.
TEST_P(OrdenDeBlancos, EsComoUnaOrdenVacia) {
    const CasoBlanco& caso = GetParam();
    CarpetaTemporal carpeta;
    for (Valor sala = kChurreria; sala <= kCuartel; ++sala) {
        SCOPED_TRACE("sala " + std::to_string(sala));
        Estado estado;
        estado.pantalla = sala;
        const Respuesta respuesta = Jugar(carpeta, caso.orden, &estado);
        EXPECT_EQ(respuesta, Jugar(carpeta, "", &estado));
        ASSERT_EQ(respuesta.lista.size(), 1u);
        EXPECT_EQ(respuesta.lista[0], "No entiendo lo que me quieres decir.");
        EXPECT_EQ(respuesta.estado, estado);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdenDeBlancos, ::testing::ValuesIn(kBlancos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::hostil
