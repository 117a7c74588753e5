// El juego en el terminal con cualquier cosa por la entrada estándar, y sin
// nadie que lea la salida. Siempre acaba con 0, sin señal y sin escribir
// nada en la salida de errores; lo que escribe es suyo.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "entorno.h"
#include "fuzz/comun/referencia.h"

namespace zarpon::hostil {
namespace {

using hostil::operator<<;

namespace ref = zarpon::referencia;

constexpr std::size_t kMega = std::size_t{1} << 20;

std::string BytesAlAzar(std::size_t cuantos, std::uint64_t semilla) {
    std::mt19937_64 azar(semilla);
    std::string bytes(cuantos, '\0');
    for (char& c : bytes) c = static_cast<char>(azar());
    return bytes;
}

// Líneas al azar hechas de botones, palabras del juego y bytes sueltos.
std::string LineasAlAzar(std::size_t cuantas, std::uint64_t semilla) {
    static const char* const kTrozos[] = {
        ":guardar", ":cargar", ":objetos", ":descripcion", ":salidas", ":ayuda", "coger ", "churro",
        "puerta",   "mirar ",  "dar ",     "revista ",     "vigilante", " ",    "\t",     "\r",
        "\xC3",     "\xA1",    "á",        nullptr,  // nullptr: un NUL
    };
    std::mt19937_64 azar(semilla);
    std::string texto;
    for (std::size_t i = 0; i < cuantas; ++i) {
        const std::size_t trozos = azar() % 5;
        for (std::size_t j = 0; j < trozos; ++j) {
            const std::size_t k = azar() % std::size(kTrozos);
            if (kTrozos[k] == nullptr) {
                texto += '\0';
            } else {
                texto += kTrozos[k];
            }
        }
        texto += '\n';
    }
    return texto;
}

struct CasoDeEntrada {
    const char* nombre;
    std::function<std::string()> entrada;
    std::function<void(const fs::path& carpeta)> preparar = nullptr;
};

const CasoDeEntrada kEntradas[] = {
    {"nada", [] { return std::string(); }},
    {"bytes_al_azar", [] { return BytesAlAzar(256 * 1024, 1); }},
    {"bytes_al_azar_sin_saltos",
     [] {
         std::string bytes = BytesAlAzar(64 * 1024, 2);
         for (char& c : bytes)
             if (c == '\n') c = ' ';
         return bytes;
     }},
    {"lineas_al_azar", [] { return LineasAlAzar(20000, 3); }},
    {"orden_de_un_mega", [] { return std::string(kMega, 'x') + " coger churro\n:objetos\n"; }},
    {"sin_salto_al_final", [] { return std::string("coger churro"); }},
    {"solo_saltos", [] { return std::string(100000, '\n'); }},
    {"nul_cr_y_lf", [] { return std::string("\0\r\n\r\r\n\0\0\n", 9); }},
    {"crlf_de_otro_sistema", [] { return std::string("coger churro\r\n:objetos\r\n:guardar\r\n:cargar\r\n"); }},
    {"botones_casi_bien", [] { return std::string(":Guardar\n :cargar\n:cargar \n:\n::\n:fin2\n"); }},
    {"cargar_una_partida_rota",
     [] { return std::string(":cargar\n:objetos\n"); },
     [](const fs::path& carpeta) { EscribirFichero(carpeta / "partida.dat", BytesAlAzar(4096, 4)); }},
    {"cargar_una_partida_fuera_de_rango",
     [] { return std::string(":cargar\n:descripcion\n:salidas\n:objetos\nmirar\nxyzzy\n"); },
     [](const fs::path& carpeta) {
         EscribirFichero(carpeta / "partida.dat", "-32768 32767 -1 3 -32768 32767 7 -7 2\r\n");
     }},
    {"cargar_una_tuberia_con_nombre",
     [] { return std::string(":cargar\n:objetos\n"); },
     [](const fs::path& carpeta) { ::mkfifo((carpeta / "partida.dat").c_str(), 0600); }},
    {"guardar_sobre_una_carpeta",
     [] { return std::string(":guardar\n:cargar\n"); },
     [](const fs::path& carpeta) { fs::create_directory(carpeta / "partida.dat"); }},
};

class TerminalConEntradaHostil : public ::testing::TestWithParam<CasoDeEntrada> {};

TEST_P(TerminalConEntradaHostil, AcabaBienYSoloEscribeLoSuyo) {
    const CasoDeEntrada& caso = GetParam();
    CarpetaTemporal carpeta;
    CarpetaTemporal trabajo;
    ASSERT_TRUE(EscribirFichero(carpeta / "entrada", caso.entrada()));
    if (caso.preparar) caso.preparar(trabajo.ruta());

    Preparacion preparacion;
    preparacion.entrada = carpeta / "entrada";
    preparacion.carpeta = trabajo.ruta();
    preparacion.segundos = 30;
    const Ejecucion e = Ejecutar(ZARPON_TEXTO, preparacion);

    EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0) << Explicar(e.estado);
    EXPECT_EQ(e.errores, "");
    EXPECT_FALSE(e.salida.empty());
    const auto ajenas = ref::LineasAjenas(e.salida);
    EXPECT_TRUE(ajenas.empty()) << "escribe «" << ajenas.front() << "»";
}

INSTANTIATE_TEST_SUITE_P(Casos, TerminalConEntradaHostil, ::testing::ValuesIn(kEntradas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Pegar un mega de golpe da lo mismo que la orden corta con las mismas
// palabras (coger el churro no depende del azar).
TEST(TerminalConEntradaHostil, UnMegaDeGolpeContestaComoLaCorta) {
    CarpetaTemporal carpeta;
    std::string larga;
    while (larga.size() < kMega) larga += "coger churro ";
    ASSERT_TRUE(EscribirFichero(carpeta / "larga", larga + "\n:objetos\n"));
    std::string corta;
    for (int i = 0; i < 16; ++i) corta += "coger churro ";
    ASSERT_TRUE(EscribirFichero(carpeta / "corta", corta + "\n:objetos\n"));

    Preparacion preparacion;
    preparacion.carpeta = carpeta.ruta();
    preparacion.entrada = carpeta / "larga";
    const Ejecucion conLarga = Ejecutar(ZARPON_TEXTO, preparacion);
    preparacion.entrada = carpeta / "corta";
    const Ejecucion conCorta = Ejecutar(ZARPON_TEXTO, preparacion);

    EXPECT_TRUE(WIFEXITED(conLarga.estado) && WEXITSTATUS(conLarga.estado) == 0) << Explicar(conLarga.estado);
    EXPECT_EQ(conLarga.salida, conCorta.salida);
}

// Sin nadie que lea: el juego acaba callado, con 0, aunque le queden órdenes.
struct CasoDeSalida {
    const char* nombre;
    Preparacion::Salida salida;
    bool cerrarEntrada;
};

const CasoDeSalida kSalidas[] = {
    {"salida_cerrada", Preparacion::Salida::Cerrada, false},
    {"tuberia_sin_lector", Preparacion::Salida::TuberiaRota, false},
    {"disco_lleno", Preparacion::Salida::Llena, false},
    {"salida_cerrada_y_entrada_cerrada", Preparacion::Salida::Cerrada, true},
    {"entrada_cerrada", Preparacion::Salida::Fichero, true},
};

class TerminalSinSalida : public ::testing::TestWithParam<CasoDeSalida> {};

TEST_P(TerminalSinSalida, AcabaCalladoYBien) {
    const CasoDeSalida& caso = GetParam();
    if (caso.salida == Preparacion::Salida::Llena && !fs::exists("/dev/full"))
        GTEST_SKIP() << "este sistema no tiene /dev/full";
    CarpetaTemporal carpeta;
    std::string ordenes;
    for (int i = 0; i < 2000; ++i) ordenes += "coger churro\n:objetos\n:descripcion\n";
    ASSERT_TRUE(EscribirFichero(carpeta / "entrada", ordenes));

    Preparacion preparacion;
    preparacion.entrada = carpeta / "entrada";
    preparacion.cerrarEntrada = caso.cerrarEntrada;
    preparacion.salida = caso.salida;
    preparacion.carpeta = carpeta.ruta();
    preparacion.segundos = 30;
    const Ejecucion e = Ejecutar(ZARPON_TEXTO, preparacion);

    EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0) << Explicar(e.estado);
    EXPECT_EQ(e.errores, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, TerminalSinSalida, ::testing::ValuesIn(kSalidas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Una carpeta como entrada estándar: leer de ella falla, y eso es el final de
// la entrada.
TEST(TerminalConEntradaHostil, UnaCarpetaComoEntrada) {
    CarpetaTemporal carpeta;
    Preparacion preparacion;
    preparacion.entrada = carpeta.ruta();
    preparacion.carpeta = carpeta.ruta();
    const Ejecucion e = Ejecutar(ZARPON_TEXTO, preparacion);
    EXPECT_TRUE(WIFEXITED(e.estado) && WEXITSTATUS(e.estado) == 0) << Explicar(e.estado);
    EXPECT_EQ(e.errores, "");
}

// Con una persona delante la entrada es un terminal y las líneas pasan por
// readline, con su edición de línea y su historial. Líneas raras: bytes que no
// son UTF-8, NUL no (un terminal no los manda), letras con acento, botones y
// una línea de 64 KiB pegada de golpe. Nada de teclas de control (salvo las
// marcas del pegado): Control-C o Control-Z en un terminal paran el programa,
// y así debe ser.
std::vector<std::string> LineasDePersona(std::size_t cuantas, std::uint64_t semilla) {
    std::mt19937_64 azar(semilla);
    std::vector<std::string> lineas;
    while (lineas.size() < cuantas) {
        std::string linea;
        const std::size_t largo = azar() % 120;
        while (linea.size() < largo) {
            switch (azar() % 4) {
                case 0: linea += static_cast<char>(0x20 + azar() % 0x5F); break;
                case 1: linea += static_cast<char>(0x80 + azar() % 0x80); break;
                case 2: linea += "áéíóúñü¿¡"; break;
                default: linea += "coger churro mirar puerta dar revista "; break;
            }
        }
        // Una orden con FIN acabaría el juego antes de tiempo, y una que acaba
        // en el indicador confundiría a quien escribe.
        if (ref::Coincide("FIN", linea) || linea.ends_with("> ")) continue;
        lineas.push_back(linea);
        if (azar() % 10 == 0) lineas.emplace_back(azar() % 2 ? ":guardar" : ":cargar");
    }
    // Pegada como la pega un terminal, entre las marcas del pegado entre corchetes.
    lineas.push_back("\x1B[200~" + std::string(64 * 1024, 'x') + " coger churro\x1B[201~");
    lineas.emplace_back(":objetos");
    return lineas;
}

TEST(TerminalDePersona, LineasRarasNoLoTumban) {
    CarpetaTemporal carpeta;
    const auto e = EjecutarEnTerminal(ZARPON_TEXTO, LineasDePersona(300, 5), carpeta.ruta(), 120);
    if (!e) GTEST_SKIP() << "no se puede abrir un pseudoterminal";
    EXPECT_TRUE(WIFEXITED(e->estado) && WEXITSTATUS(e->estado) == 0) << Explicar(e->estado);
    EXPECT_EQ(e->errores, "");
    EXPECT_NE(e->salida.find("- Llaves del coche"), std::string::npos) << "no llega a la última orden";
}

}  // namespace
}  // namespace zarpon::hostil
