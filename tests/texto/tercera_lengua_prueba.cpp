// Una lengua nueva es su catálogo y una fila en la tabla de las lenguas: el
// terminal de las pruebas (zarpon-texto-prueba, el mismo main con la tabla de
// tests/lenguas-de-prueba.txt) ofrece la seudolengua como tercera, se elige
// con --idioma y se gana la partida en ella. El zarpon-texto que se instala
// no la conoce.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "carpeta.h"
#include "programa.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

// El programa en una carpeta suya, con su casa y sus carpetas XDG, y la
// lengua del entorno en castellano; lo que escribe por la salida de errores
// va a errores.txt.
Salida Ejecutar(const CarpetaTemporal& carpeta, const char* programa, const std::string& opciones,
                const std::string& entrada) {
    std::ofstream(carpeta / "entrada.txt", std::ios::binary) << entrada;
    const std::string c = "'" + carpeta.ruta().string() + "'";
    const std::string orden = "cd " + c + " && env LANGUAGE=es HOME=" + c + "/casa XDG_STATE_HOME=" + c +
                              "/estado XDG_CONFIG_HOME=" + c + "/config XDG_DATA_HOME=" + c + "/datos '" + programa +
                              "' " + opciones + " < entrada.txt 2> errores.txt";
    return Correr(orden);
}

TEST(TerceraLenguaEnElTerminal, ElTerminalLaEligeYSeGanaEnElla) {
    const CarpetaTemporal carpeta;
    // Las órdenes castellanas: la seudolengua no traduce los patrones.
    std::string entrada = ":objetos\n";
    for (const std::string& orden : CaminoGanador()) entrada += orden + "\n";
    const Salida s = Ejecutar(carpeta, ZARPON_TEXTO_PRUEBA, "--idioma seudo --transcripcion jugada.txt", entrada);
    EXPECT_EQ(s.estado, 0);
    EXPECT_TRUE(s.texto.starts_with("⟦- LA CHURRERÍA.⟧\n")) << s.texto;
    EXPECT_NE(s.texto.find("> ⟦- Llaves del coche⟧\n"), std::string::npos) << s.texto;
    // La ventana de la victoria: su titular y su párrafo, y nada más.
    const std::size_t final = s.texto.find("> ⟦¡Enhorabuena, te has pasado el juego!⟧\n⟦Lo primero que se te pasa");
    ASSERT_NE(final, std::string::npos) << s.texto;
    EXPECT_TRUE(s.texto.ends_with("¡Bien hecho, Zarpón!⟧\n")) << s.texto.substr(final);
    // La transcripción cita el botón con su rótulo en la seudolengua.
    std::ifstream f(carpeta / "jugada.txt", std::ios::binary);
    const std::string jugada{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(jugada.starts_with("⟦- LA CHURRERÍA.⟧\n")) << jugada;
    EXPECT_NE(jugada.find("> [⟦OBJETOS ⟧]\n"), std::string::npos) << jugada;
}

TEST(TerceraLenguaEnElTerminal, ElTerminalQueSeInstalaNoLaConoce) {
    const CarpetaTemporal carpeta;
    const Salida s = Ejecutar(carpeta, ZARPON_TEXTO, "--idioma seudo", "");
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.texto, "");
    std::ifstream f(carpeta / "errores.txt", std::ios::binary);
    const std::string errores{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(errores.starts_with(
        "zarpon-texto: --idioma: no hay idioma «seudo»; los del juego son es (castellano) y en (inglés)\n"))
        << errores;
}

}  // namespace
}  // namespace zarpon::pruebas
