// La partida guardada: el formato de la línea, la lectura valor a valor y lo
// que pasa cuando el fichero falta, está mal o no se puede escribir.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "carpeta.h"
#include "doble.h"
#include "partida/partida.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;
using Lineas = std::vector<std::string>;

// The whole message list after a failed load must be exactly this one line, so the text is
// compared word for word.
const std::string kNoSePuedeCargar =
    "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.";
// Shown as the only line when Guardar fails, whatever the reason.
const std::string kNoSePuedeGuardar = "No se ha podido guardar la partida: si había otra guardada, sigue intacta.";

// Una carpeta vacía para cada prueba.
class ConCarpeta : public testing::Test {
protected:
    fs::path Fichero() const { return carpeta_ / "partida.dat"; }
    // Binary mode writes the bytes as given, so a "\r\n" in a test reaches the file unchanged.
    void EscribirFichero(const std::string& contenido) const {
        std::ofstream(Fichero(), std::ios::binary) << contenido;
    }
    // Reads the file byte for byte, so the trailing CR LF of a saved line can be checked exactly.
    std::string LeerFichero() const {
        std::ifstream f(Fichero(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    CarpetaTemporal carpeta_;
};

// Each value is a sign slot (a space or '-') followed by its digits, values are joined by one
// space and the line ends in CR LF: 1 becomes " 1", -32768 becomes "-32768", giving "-1  32767  0"
// for the first three values here.
TEST(LineaDePartida, NueveValoresConSuSignoYCrLf) {
    EXPECT_EQ(partida::Linea(Estado{.pantalla = 1}), " 0  0  0  0  1  0  0  0  0\r\n");
    EXPECT_EQ(partida::Linea(Estado{.Biblia = -1, .DarRevista = 32767, .pantalla = -32768, .Alicates = 2}),
              "-1  32767  0  0 -32768  0  0  0  2\r\n");
}

// leidos counts the values accepted before reading stopped; completa is true only when all nine
// were read.
struct CasoLectura {
    const char* nombre;
    const char* contenido;
    bool completa;
    int leidos;
};

TEST(LeerPartida, ValorAValor) {
    // Spaces, tabs, commas, line breaks and a leading '+' all separate or prefix values, and
    // anything after the ninth is ignored. Reading stops at the first bad token: "x" or "3a" in
    // third place leaves 2, 32768 in fourth place leaves 3, a lone '-' or an empty field between
    // commas leaves 1, and "1.5" leaves 0.
    const CasoLectura casos[] = {
        {"ComoLaEscribeElJuego", " 1  2  1  1  11  2  2  2  2\r\n", true, 9},
        {"ConComas", "1,2,1,1,11,2,2,2,2", true, 9},
        {"ComasYBlancos", "1 , 2,1 ,1,  11,2,2,2,2\n", true, 9},
        {"EnVariasLineas", "1\n2\r\n1\n1\n11\n2\n2\n2\n2", true, 9},
        {"ConTabuladores", "1\t2\t1\t1\t11\t2\t2\t2\t2", true, 9},
        {"ConSignoMas", "+1 2 1 1 11 2 2 2 2", true, 9},
        {"BasuraTrasElNoveno", "1 2 1 1 11 2 2 2 2 lo que sea\x01\xff", true, 9},
        {"SoloCuatro", "1 2 1 1", false, 4},
        {"Vacio", "", false, 0},
        {"LetrasEnMedio", "1 2 x 1 11 2 2 2 2", false, 2},
        {"CifrasYLetras", "1 2 3a 1 11 2 2 2 2", false, 2},
        {"FueraDeRangoPorArriba", "1 2 1 32768 11 2 2 2 2", false, 3},
        {"FueraDeRangoPorAbajo", "1 2 1 1 -32769 2 2 2 2", false, 4},
        {"SignoSolo", "1 - 1", false, 1},
        {"DosComasSeguidas", "1,,1", false, 1},
        {"Decimales", "1.5 2 1 1 11 2 2 2 2", false, 0},
    };
    for (const auto& c : casos) {
        // Every field starts at 7, a value none of the expected ones takes, so a field the reader
        // did not touch is easy to spot.
        const Estado antes{.Biblia = 7, .DarRevista = 7, .AlcantarillaAbierta = 7, .Donuts = 7, .pantalla = 7,
                           .churro = 7, .Dinero = 7, .Revista = 7, .Alicates = 7};
        Estado estado = antes;
        const partida::Lectura lectura = partida::Leer(estado, c.contenido);
        EXPECT_EQ(lectura.completa, c.completa) << c.nombre;
        EXPECT_EQ(lectura.leidos, c.leidos) << c.nombre;
        // Los leídos se quedan puestos; los demás, como estaban.
        const Valor esperados[] = {1, 2, 1, 1, 11, 2, 2, 2, 2};
        for (int i = 0; i < 9; ++i) {
            // kVariablesEnOrden gives the fields in line order (Biblia, DarRevista,
            // AlcantarillaAbierta, Donuts, pantalla, churro, Dinero, Revista, Alicates), so index
            // i matches the i-th value read.
            const Valor v = estado.*kVariablesEnOrden[i];
            EXPECT_EQ(v, i < c.leidos ? esperados[i] : Valor{7}) << c.nombre << " valor " << i;
        }
    }
}

TEST(LeerPartida, LosExtremosDeDieciseisBits) {
    Estado estado;
    // The accepted range is that of a signed 16-bit value, both ends included; "-0" reads as zero.
    ASSERT_TRUE(partida::Leer(estado, "-32768 32767 0 0 1 0 0 0 -0").completa);
    EXPECT_EQ(estado.Biblia, -32768);
    EXPECT_EQ(estado.DarRevista, 32767);
}

TEST_F(ConCarpeta, GuardarYCargarDevuelveElEstadoYLaSala) {
    Partida p(Fichero().string());
    p.Orden("coger churro");
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(p.frontal.lista, Lineas{"Partida guardada"});
    // After taking the churro in the first room, pantalla and churro both go out as 1.
    EXPECT_EQ(LeerFichero(), " 0  0  0  0  1  1  0  0  0\r\n");

    // Leaving the room and overwriting the state gives Cargar something to undo.
    p.Orden("puerta");
    p.Poner({.Donuts = 1, .pantalla = kCalle, .churro = 2});
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.estado(), (Estado{.pantalla = kChurreria, .churro = kLoLleva}));
    // Cargar also describes the restored room: fourteen lines, headed by the churrería's title.
    ASSERT_EQ(p.frontal.lista.size(), 14u);
    EXPECT_EQ(p.frontal.lista[0], "- LA CHURRERÍA.");
}

TEST_F(ConCarpeta, GuardarNoTocaElEstadoNiElDibujo) {
    Partida p(Fichero().string());
    p.Poner({.DarRevista = 5, .pantalla = kCuartel, .Revista = 2});
    p.frontal.orden = "a medias";
    p.juego.Pulsar(Boton::Guardar);
    // Saving changes nothing in the state, adds no picture and empties the order box that held "a
    // medias".
    EXPECT_EQ(p.estado(), (Estado{.DarRevista = 5, .pantalla = kCuartel, .Revista = 2}));
    EXPECT_TRUE(p.frontal.imagenes.empty());
    EXPECT_EQ(p.frontal.orden, "");
    // kCuartel goes out as 11 in the fifth slot.
    EXPECT_EQ(LeerFichero(), " 0  5  0  0  11  0  0  2  0\r\n");
    // No quedan temporales en la carpeta.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_.ruta()), fs::directory_iterator()), 1);
}

TEST_F(ConCarpeta, CargarSinFicheroSoloDiceQueNoPuede) {
    Partida p(Fichero().string());
    p.Orden("coger churro");
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.frontal.lista, Lineas{kNoSePuedeCargar});
    // With no file, only the message appears; the state is the one before Cargar.
    EXPECT_EQ(p.estado(), (Estado{.pantalla = kChurreria, .churro = kLoLleva}));
}

TEST_F(ConCarpeta, CargarUnFicheroCortoCambiaSoloLoLeido) {
    EscribirFichero("1 2 1 1\r\n");
    Partida p(Fichero().string());
    p.Orden("coger churro");
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.frontal.lista, Lineas{kNoSePuedeCargar});
    // The four values read before the file ran out stay applied even though the load reports
    // failure.
    EXPECT_EQ(p.estado(), (Estado{.Biblia = 1, .DarRevista = 2, .AlcantarillaAbierta = 1, .Donuts = 1,
                                  .pantalla = kChurreria, .churro = kLoLleva}));
}

TEST_F(ConCarpeta, CargarUnaPantallaQueNoExisteDejaLaListaVacia) {
    // Pantalla 0 and 13 name no room, so after loading them no message and no description are
    // shown.
    for (const char* contenido : {"0 0 0 0 0 0 0 0 0", "0 0 0 0 13 0 0 0 0"}) {
        EscribirFichero(contenido);
        Partida p(Fichero().string());
        p.juego.Pulsar(Boton::Cargar);
        EXPECT_TRUE(p.frontal.lista.empty()) << contenido;
    }
}

// A failed load leaves nothing behind that would make a later save or load fail.
TEST_F(ConCarpeta, UnaCargaFallidaNoEstorbaALasSiguientes) {
    EscribirFichero("basura");
    Partida p(Fichero().string());
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.frontal.lista, Lineas{kNoSePuedeCargar});
    p.Orden("coger churro");
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(p.frontal.lista, Lineas{"Partida guardada"});
    p.Poner({.pantalla = kChurreria});
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.estado().churro, kLoLleva);
}

TEST_F(ConCarpeta, SiNoSePuedeGuardarLaPartidaAnteriorSigueIntacta) {
    EscribirFichero(" 0  0  0  0  1  1  0  0  0\r\n");
    const std::string anterior = LeerFichero();
    // partida.dat es una carpeta dentro de una carpeta sin permisos: ni el
    // temporal ni el cambio de nombre pueden salir bien.
    const fs::path sinPermiso = carpeta_ / "bloqueada";
    // partida.dat is a directory here, so the save cannot put a file in its place; afterwards
    // bloqueada must hold only that directory, meaning no temporary file is left over.
    fs::create_directories(sinPermiso / "partida.dat");
    Partida bloqueada((sinPermiso / "partida.dat").string());
    bloqueada.Poner({.pantalla = kBanco, .Dinero = 1});
    bloqueada.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(bloqueada.frontal.lista, Lineas{kNoSePuedeGuardar});
    EXPECT_EQ(bloqueada.estado(), (Estado{.pantalla = kBanco, .Dinero = 1}));
    EXPECT_TRUE(fs::is_directory(sinPermiso / "partida.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(sinPermiso), fs::directory_iterator()), 1)
        << "no quedan temporales";

    // Y una carpeta que no existe.
    Partida perdida((carpeta_ / "no" / "existe" / "partida.dat").string());
    perdida.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(perdida.frontal.lista, Lineas{kNoSePuedeGuardar});
    EXPECT_EQ(LeerFichero(), anterior);
}

// Los permisos de partida.dat: 0 quiere decir que no había fichero.
struct CasoPermisos {
    const char* nombre;
    // Applied to the process only while Guardar runs.
    mode_t umask;
    fs::perms antes;
    fs::perms despues;
};

// A new file gets 0666 less the umask (022 gives 0644, 077 gives 0600); an existing file keeps its
// own mode whatever the umask, so 0600 stays 0600 under 022 and 0660 stays 0660 under 077.
TEST_F(ConCarpeta, GuardarConservaLosPermisosDeLaPartidaQueHabia) {
    using fs::perms;
    const CasoPermisos casos[] = {
        {"NuevaConUmask022", 022, perms::none, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
        {"NuevaConUmask077", 077, perms::none, perms::owner_read | perms::owner_write},
        {"SoloDelDueno", 022, perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_write},
        {"DelGrupo", 077, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write,
         perms::owner_read | perms::owner_write | perms::group_read | perms::group_write},
    };
    for (const auto& c : casos) {
        // Each case starts from no file, or from one with exactly the mode under test.
        fs::remove(Fichero());
        if (c.antes != perms::none) {
            EscribirFichero("1 1 1 1 1 1 1 1 1\r\n");
            fs::permissions(Fichero(), c.antes);
        }
        // umask is process-wide, so it is restored right after the save to keep it from leaking
        // into later cases and tests.
        const mode_t anterior = ::umask(c.umask);
        Partida p(Fichero().string());
        p.juego.Pulsar(Boton::Guardar);
        ::umask(anterior);
        EXPECT_EQ(p.frontal.lista, Lineas{"Partida guardada"}) << c.nombre;
        EXPECT_EQ(fs::status(Fichero()).permissions(), c.despues) << c.nombre;
        // A fresh Partida starts in room 1 with everything else at zero.
        EXPECT_EQ(LeerFichero(), " 0  0  0  0  1  0  0  0  0\r\n") << c.nombre;
    }
}

TEST_F(ConCarpeta, GuardarEnUnEnlaceEscribeEnSuDestinoYElEnlaceSigue) {
    // partida.dat -> guardadas/la-buena.dat, que aún no existe (un enlace roto).
    fs::create_directories(carpeta_ / "guardadas");
    const fs::path destino = carpeta_ / "guardadas" / "la-buena.dat";
    // The link target is relative, so it resolves from the folder holding the link; the target
    // doesn't exist yet.
    fs::create_symlink(fs::path("guardadas") / "la-buena.dat", Fichero());

    Partida p(Fichero().string());
    p.Orden("coger churro");
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(p.frontal.lista, Lineas{"Partida guardada"});
    EXPECT_TRUE(fs::is_symlink(Fichero()));
    // Reading through the link shows the line landed in the destination file.
    EXPECT_EQ(LeerFichero(), " 0  0  0  0  1  1  0  0  0\r\n");

    // Otra vez, con el destino ya escrito: se reemplaza el destino, no el enlace.
    p.Orden("mirar");
    // A second save must replace the destination's contents while partida.dat stays a link, not
    // become a regular file.
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_TRUE(fs::is_symlink(Fichero()));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(destino)));
    // Ni temporales junto al enlace ni junto al destino.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_.ruta()), fs::directory_iterator()), 2);
    // The top folder holds only the link and guardadas, and guardadas only the destination, so no
    // temporary file survives on either side.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_ / "guardadas"), fs::directory_iterator()), 1);

    p.Poner({.pantalla = kBanco});
    p.juego.Pulsar(Boton::Cargar);
    // Loading through the link brings back the saved room and churro.
    EXPECT_EQ(p.estado(), (Estado{.pantalla = kChurreria, .churro = kLoLleva}));
}

TEST_F(ConCarpeta, UnEnlaceQueDaVueltasNoSeGuardaNiSeCuelga) {
    // partida.dat points to itself, so following it can never reach a file: the save must fail
    // with its message and stop, leaving the link as it was.
    fs::create_symlink("partida.dat", Fichero());
    Partida p(Fichero().string());
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(p.frontal.lista, Lineas{"No se ha podido guardar la partida: si había otra guardada, sigue intacta."});
    EXPECT_TRUE(fs::is_symlink(Fichero()));
}

}  // namespace
}  // namespace zarpon::pruebas
