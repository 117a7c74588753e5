// zarpon-texto con la salida en un terminal de verdad (un seudoterminal):
// cada línea se parte a su ancho entre palabras y sigue al terminal si
// cambia de tamaño. Por una tubería, las mismas palabras en las líneas de
// siempre.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "carpeta.h"
#include "programa.h"
#include "texto/terminal.h"

namespace zarpon {
namespace {

namespace fs = std::filesystem;

// Una partida guardada en el acto final: «correr» la pierde, y el párrafo de
// la derrota es una sola línea de cientos de caracteres.
constexpr const char* kActoFinal = " 2  2  1  2  12  2  2  2  2\r\n";

std::size_t Columnas(const std::string& linea) {
    std::size_t n = 0;
    for (const char c : linea)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream s(texto);
    std::string l;
    while (std::getline(s, l)) lineas.push_back(l);
    return lineas;
}

std::vector<std::string> Palabras(const std::string& texto) {
    std::vector<std::string> palabras;
    std::istringstream s(texto);
    std::string p;
    while (s >> p) palabras.push_back(p);
    return palabras;
}

// El programa en su carpeta, con su HOME y sus carpetas XDG en otra y la
// salida en un seudoterminal del ancho que se le diga. La entrada va por una
// tubería o, con `teclado`, por el mismo terminal (entonces lee readline).
class Seudoterminal {
public:
    Seudoterminal(const fs::path& carpeta, const fs::path& casa, unsigned short columnas, bool teclado = false)
        : teclado_(teclado) {
        winsize tamano{};
        tamano.ws_row = 24;
        tamano.ws_col = columnas;
        int esclavo = -1;
        if (::openpty(&maestro_, &esclavo, nullptr, nullptr, &tamano) != 0) throw std::runtime_error("openpty");
        int tubo[2] = {-1, -1};
        // Que el programa no herede el otro lado: con la tubería abierta en él,
        // su entrada no se acabaría nunca.
        if (!teclado_ && ::pipe2(tubo, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        ::fcntl(maestro_, F_SETFD, FD_CLOEXEC);
        const std::string c = casa.string();
        std::vector<std::string> entorno = {"LANGUAGE=es", "TERM=dumb", "HOME=" + c, "XDG_CONFIG_HOME=" + c + "/config",
                                            "XDG_DATA_HOME=" + c + "/datos", "XDG_STATE_HOME=" + c + "/estado",
                                            "XDG_CACHE_HOME=" + c + "/cache", "XDG_RUNTIME_DIR=" + c,
                                            "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& v : entorno) envp.push_back(v.data());
        envp.push_back(nullptr);
        const std::string dir = carpeta.string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(teclado_ ? esclavo : tubo[0], 0);
            ::dup2(esclavo, 1);
            ::dup2(nulo, 2);
            if (::chdir(dir.c_str()) != 0) ::_exit(127);
            char* argv[] = {const_cast<char*>("zarpon-texto"), nullptr};
            ::execve(ZARPON_TEXTO, argv, envp.data());
            ::_exit(127);
        }
        ::close(esclavo);
        if (!teclado_) {
            ::close(tubo[0]);
            entrada_ = tubo[1];
        } else {
            entrada_ = maestro_;
        }
    }
    ~Seudoterminal() {
        Acabar();
        ::close(maestro_);
    }

    void Ancho(unsigned short columnas) {
        winsize tamano{};
        tamano.ws_row = 24;
        tamano.ws_col = columnas;
        ::ioctl(maestro_, TIOCSWINSZ, &tamano);
    }

    // Lo que escribe el programa hasta pedir otra línea con «> » (o hasta
    // que acaba), sin los \r que pone el terminal. Por la tubería, el
    // indicador sale antes de leer la línea, y la respuesta va detrás de él.
    std::string HastaElIndicador() {
        std::string leido;
        while (!leido.ends_with("> "))
            if (!Leer(leido)) break;
        return SinRetornos(leido);
    }

    // Escribe una línea, como quien la teclea.
    void Escribir(const std::string& linea) {
        const std::string l = linea + "\n";
        ASSERT_EQ(::write(entrada_, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }

    // Acaba la entrada y lee hasta que el programa sale.
    std::string Acabar() {
        if (pid_ <= 0) return {};
        if (teclado_) {
            const char fin = 4;  // Control+D en una línea vacía
            (void)::write(maestro_, &fin, 1);
        } else {
            ::close(entrada_);
        }
        std::string leido;
        while (Leer(leido)) {
        }
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
        return SinRetornos(leido);
    }

private:
    bool Leer(std::string& leido) {
        std::array<char, 4096> trozo{};
        ssize_t n;
        do {
            n = ::read(maestro_, trozo.data(), trozo.size());
        } while (n < 0 && errno == EINTR);
        // Cerrado el terminal por el otro lado, read da EIO.
        if (n <= 0) return false;
        leido.append(trozo.data(), static_cast<std::size_t>(n));
        return true;
    }
    static std::string SinRetornos(std::string texto) {
        std::erase(texto, '\r');
        return texto;
    }

    bool teclado_;
    int maestro_ = -1;
    int entrada_ = -1;
    pid_t pid_ = -1;
};

class Ancho : public testing::Test {
protected:
    void SetUp() override { std::ofstream(carpeta_ / "partida.dat", std::ios::binary) << kActoFinal; }

    // Lo mismo por una tubería: cada línea de la lista, entera.
    std::string PorTuberia(const std::string& entrada) const {
        std::ofstream(carpeta_ / "entrada.txt", std::ios::binary) << entrada;
        return pruebas::Correr("cd '" + carpeta_.ruta().string() + "' && LANGUAGE=es " + pruebas::EntornoEn(casa_.ruta()) +
                               " '" ZARPON_TEXTO "' < entrada.txt 2>/dev/null")
            .texto;
    }

    pruebas::CarpetaTemporal carpeta_;
    pruebas::CarpetaTemporal casa_;
};

// Las órdenes de las pruebas: la salida, la partida del acto final y perderla.
constexpr const char* kOrdenes[] = {":salidas", ":cargar", "correr"};

TEST_F(Ancho, ACuarentaColumnasCadaLineaCabeYNingunaPalabraSeParte) {
    Seudoterminal t(carpeta_.ruta(), casa_.ruta(), 40);
    std::string todo = t.HastaElIndicador();
    const std::string descripcion = todo;
    t.Escribir(":salidas");
    const std::string salidas = t.HastaElIndicador();
    todo += salidas;
    t.Escribir(":cargar");
    todo += t.HastaElIndicador();
    t.Escribir("correr");
    todo += t.Acabar();

    // La respuesta va tras el indicador, en su misma línea: empieza en la
    // columna 2 («> La única salida es la PUERTA, que da a» son 40).
    EXPECT_EQ(salidas, "La única salida es la PUERTA, que da a\nla calle.\n> ");
    for (const std::string& linea : Lineas(todo)) EXPECT_LE(Columnas(linea), 40u) << linea;
    EXPECT_EQ(Lineas(descripcion).front(), "- LA CHURRERÍA.");
    EXPECT_EQ(Lineas(descripcion)[2], "Un malvado con aires de tirano ha vuelto");
    // Las mismas palabras que por la tubería, en el mismo orden: ninguna se
    // ha partido (todas caben en cuarenta columnas).
    std::string entrada;
    for (const char* orden : kOrdenes) entrada += std::string(orden) + "\n";
    const std::string tuberia = PorTuberia(entrada);
    EXPECT_EQ(Palabras(todo), Palabras(tuberia));
    EXPECT_GT(Lineas(todo).size(), Lineas(tuberia).size() + 20);
    // El párrafo de la derrota, de una sola línea por la tubería, en muchas.
    EXPECT_NE(tuberia.find("\nLos nervios te han jugado una mala pasada. Te han atropellado como a un conejo en la "
                           "carretera, y los ladrones"),
              std::string::npos);
    EXPECT_NE(todo.find("\nLos nervios te han jugado una mala\npasada. Te han atropellado como a un\n"),
              std::string::npos)
        << todo;
}

TEST_F(Ancho, ACienColumnasSaleComoPorLaTuberia) {
    Seudoterminal t(carpeta_.ruta(), casa_.ruta(), 100);
    std::string todo = t.HastaElIndicador();
    for (const char* orden : {":salidas", ":cargar"}) {
        t.Escribir(orden);
        todo += t.HastaElIndicador();
    }
    t.Escribir("correr");
    todo += t.Acabar();
    const std::vector<std::string> lineas = Lineas(todo);
    for (const std::string& linea : lineas) EXPECT_LE(Columnas(linea), 100u) << linea;
    // Las líneas de las salas caben en cien columnas: salen como siempre. Sólo
    // el párrafo de la derrota, que no cabe, se parte.
    std::string entrada;
    for (const char* orden : kOrdenes) entrada += std::string(orden) + "\n";
    const std::string tuberia = PorTuberia(entrada);
    const std::string derrota = "\nLos nervios te han jugado una mala pasada.";
    ASSERT_NE(tuberia.find(derrota), std::string::npos);
    ASSERT_NE(todo.find(derrota), std::string::npos);
    EXPECT_EQ(todo.substr(0, todo.find(derrota)), tuberia.substr(0, tuberia.find(derrota)));
    EXPECT_EQ(Palabras(todo), Palabras(tuberia));
    // «... carretera, y» son 97 columnas; con « los», 101.
    EXPECT_NE(todo.find("\nLos nervios te han jugado una mala pasada. Te han atropellado como a un conejo en la "
                        "carretera, y\nlos ladrones se han escapado"),
              std::string::npos)
        << todo;
}

TEST_F(Ancho, SigueAlTerminalSiCambiaDeTamano) {
    Seudoterminal t(carpeta_.ruta(), casa_.ruta(), 40);
    t.HastaElIndicador();
    const struct {
        unsigned short columnas;
        const char* salidas;
    } pasos[] = {
        {40, "La única salida es la PUERTA, que da a\nla calle.\n> "},
        {100, "La única salida es la PUERTA, que da a la calle.\n> "},
        {20, "La única salida es\nla PUERTA, que da a\nla calle.\n> "},
        {40, "La única salida es la PUERTA, que da a\nla calle.\n> "},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.columnas);
        t.Ancho(paso.columnas);
        t.Escribir(":salidas");
        EXPECT_EQ(t.HastaElIndicador(), paso.salidas);
    }
}

// Con el teclado en el terminal lee readline: el indicador sigue saliendo,
// y la respuesta empieza al principio de la línea siguiente a la orden.
TEST_F(Ancho, ConReadlineElIndicadorYLaRespuestaEnSuLinea) {
    Seudoterminal t(carpeta_.ruta(), casa_.ruta(), 40, true);
    const std::string inicio = t.HastaElIndicador();
    EXPECT_TRUE(inicio.ends_with("tendrás que salir por ella.\n> ")) << inicio;
    t.Escribir(":salidas");
    EXPECT_EQ(t.HastaElIndicador(), ":salidas\nLa única salida es la PUERTA, que da a\nla calle.\n> ");
}

// Cómo se parte una línea: entre palabras, donde se quitan los blancos; una
// palabra más ancha que el terminal, por dentro; cada carácter, una columna.
TEST(PartirEnRenglones, CadaCasoEnSuRenglon) {
    const struct {
        const char* nombre;
        const char* linea;
        std::size_t ancho;
        std::size_t columna;
        std::vector<std::string> renglones;
    } casos[] = {
        {"vacía", "", 10, 0, {""}},
        {"cabe justa", "uno dos tres", 12, 0, {"uno dos tres"}},
        {"entre palabras", "uno dos tres", 11, 0, {"uno dos", "tres"}},
        {"tildes y signos de una columna", "ÁÉÍÓÚ «€» ñ", 9, 0, {"ÁÉÍÓÚ «€»", "ñ"}},
        {"tras el indicador", "uno dos tres", 10, 2, {"uno dos", "tres"}},
        {"la primera no cabe tras el indicador", "abcdefghi j", 10, 2, {"", "abcdefghi", "j"}},
        {"palabra más ancha", "a abcdefghijklmnopqrstuvwxy b", 10, 0, {"a", "abcdefghij", "klmnopqrst", "uvwxy b"}},
        {"la sangría se queda", "  - punto largo", 10, 0, {"  - punto", "largo"}},
        {"los blancos de dentro se quedan si cabe", "a  b   c", 20, 0, {"a  b   c"}},
        {"y donde se parte se quitan", "abcd    efgh", 6, 0, {"abcd", "efgh"}},
        {"sin ancho, entera", "uno dos tres", 0, 0, {"uno dos tres"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(texto::PartirEnRenglones(c.linea, c.ancho, c.columna), c.renglones);
    }
}

}  // namespace
}  // namespace zarpon
