// zarpon-texto por una tubería, como lo usan los guiones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "carpeta.h"
#include "programa.h"
#include "mundo/mundo.h"

namespace zarpon {
namespace {

namespace fs = std::filesystem;

using pruebas::Salida;

// Lanza el programa en una carpeta vacía con la entrada dada, y con su HOME y
// sus carpetas XDG en otra.
class Terminal : public testing::Test {
protected:
    Salida Ejecutar(const std::string& entrada, const std::string& opciones = "") const {
        const fs::path fichero = carpeta_ / "entrada.txt";
        std::ofstream(fichero, std::ios::binary) << entrada;
        return pruebas::Correr("cd '" + carpeta_.ruta().string() + "' && LANGUAGE=es " + pruebas::EntornoEn(casa_.ruta()) +
                               " '" ZARPON_TEXTO "' " + opciones + " < entrada.txt");
    }

    std::string Partida() const {
        std::ifstream f(carpeta_ / "partida.dat", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    pruebas::CarpetaTemporal carpeta_;
    pruebas::CarpetaTemporal casa_;
};

std::string Descripcion(const DatosSala& sala) {
    std::string texto;
    for (const auto linea : sala.descripcion.back().lineas) texto += std::string(linea) + "\n";
    return texto;
}

TEST_F(Terminal, CogerGuardarYVerLosObjetos) {
    const Salida s = Ejecutar("coger el churro.\n:objetos\n:guardar\n");
    EXPECT_EQ(s.estado, 0);
    EXPECT_EQ(s.texto, Descripcion(mundo::Churreria()) +
                           "> Vale, he cogido un churro\n"
                           "> - Llaves del coche\n- Churro\n"
                           "> Partida guardada\n"
                           "> ");
    EXPECT_EQ(Partida(), " 0  0  0  0  1  1  0  0  0\r\n");
}

// Cada línea de botón de la tabla pulsa el suyo: lo primero que escribe tras
// el indicador es lo que escribe ese botón (y Fin del juego acaba sin más).
TEST_F(Terminal, CadaLineaDeBotonPulsaElSuyo) {
    const struct {
        const char* linea;
        const char* primera;  // nullptr: acaba
    } casos[] = {
        {":objetos", "- Llaves del coche"},
        {":descripcion", "- LA CHURRERÍA."},
        {":salidas", "La única salida es la PUERTA, que da a la calle."},
        {":guardar", "Partida guardada"},
        {":cargar", "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero."},
        {":ayuda", "Esto es una aventura conversacional: tú escribes las órdenes que El Zarpón"},
        {":fin", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::filesystem::remove(carpeta_ / "partida.dat");
        const Salida s = Ejecutar(std::string(c.linea) + "\n");
        EXPECT_EQ(s.estado, 0);
        const std::string inicio = Descripcion(mundo::Churreria()) + "> ";
        ASSERT_EQ(s.texto.substr(0, inicio.size()), inicio);
        const std::string resto = s.texto.substr(inicio.size());
        if (c.primera == nullptr) {
            EXPECT_EQ(resto, "");
        } else {
            EXPECT_EQ(resto.substr(0, resto.find('\n')), c.primera);
        }
    }
}

TEST_F(Terminal, LosBotonesSonLineasExactas) {
    // «:objetos » con un espacio detrás ya no es un botón: es una orden que el
    // héroe no entiende.
    const Salida s = Ejecutar(":salidas\n:objetos \n");
    const std::string inicio = Descripcion(mundo::Churreria()) +
                               "> La única salida es la PUERTA, que da a la calle.\n> ";
    ASSERT_EQ(s.texto.substr(0, inicio.size()), inicio);
    const std::string resto = s.texto.substr(inicio.size());
    EXPECT_TRUE(resto == "No puedo hacer eso, piensa otra cosa ...\n> " ||
                resto == "No entiendo lo que me quieres decir.\n> ")
        << resto;
}

TEST_F(Terminal, LaVentanaDelFinalSeEscribeYElProgramaAcaba) {
    const struct {
        const char* orden;
        Final final;
    } casos[] = {{"saltar", Final::Victoria}, {"correr", Final::Derrota}};
    for (const auto& c : casos) {
        std::ofstream(carpeta_ / "partida.dat") << " 2  2  1  2  12  2  2  2  2\r\n";
        const Salida s = Ejecutar(std::string(":cargar\n") + c.orden + "\n:objetos\n");
        const auto& final = mundo::FinalOriginal(c.final);
        const std::string cola = "> " + std::string(final.titular) + "\n" + std::string(final.parrafo) + "\n";
        EXPECT_EQ(s.estado, 0) << c.orden;
        ASSERT_GE(s.texto.size(), cola.size());
        EXPECT_EQ(s.texto.substr(s.texto.size() - cola.size()), cola) << c.orden;
    }
}

TEST_F(Terminal, CrDelFinalSeQuita) {
    const Salida s = Ejecutar("coger churro\r\n:salidas\r\n");
    EXPECT_NE(s.texto.find("> Vale, he cogido un churro\n"), std::string::npos);
    EXPECT_NE(s.texto.find("> La única salida es la PUERTA"), std::string::npos);
}

// El texto del panel, salvo sus puntos, que hablan de los botones de la
// ventana: en el terminal hablan de sus líneas, en la lengua de quien juega.
TEST_F(Terminal, AyudaEscribeElTextoDelPanelConLosPuntosDelTerminal) {
    const Salida s = Ejecutar(":ayuda\n");
    EXPECT_NE(s.texto.find(std::string(mundo::AyudaOriginal().introduccion[0])), std::string::npos);
    EXPECT_NE(s.texto.find("\nAYUDA\n- :objetos te enseña lo que llevas encima.\n"
                           "- :descripcion te dice con más detalle en qué pantalla estás.\n"
                           "- :salidas te enseña por dónde puedes ir.\n> "),
              std::string::npos)
        << s.texto;
    EXPECT_EQ(s.texto.find("botón"), std::string::npos) << s.texto;
    const Salida en = Ejecutar(":help\n", "--language en");
    EXPECT_NE(en.texto.find("\nHELP\n- :inventory (or I) shows you what you're carrying.\n"
                            "- :look (or L) describes where you are in more detail.\n"
                            "- :exits (or EXITS) shows you where you can go.\n> "),
              std::string::npos)
        << en.texto;
    EXPECT_EQ(en.texto.find("button"), std::string::npos) << en.texto;
}

// Una orden escrita que pide la ayuda escribe su texto, como su línea (y no
// la lista de antes, que no ha cambiado): AYUDA en castellano, HELP en
// inglés (también por el vocabulario inglés, con su punto), y las líneas
// :ayuda y :help en las dos lenguas.
TEST_F(Terminal, UnaOrdenQuePideLaAyudaEscribeLaAyuda) {
    const struct {
        const char* nombre;
        const char* opciones;
        const char* linea;
        const char* encabezado;
    } casos[] = {
        {"ayuda", "--idioma es", "ayuda", "\nAYUDA\n"},
        {"AYUDA con blancos", "--idioma es", "  AYUDA ", "\nAYUDA\n"},
        {":help en castellano", "--idioma es", ":help", "\nAYUDA\n"},
        {"help", "--language en", "help", "\nHELP\n"},
        {"Help con punto", "--language en", "Help.", "\nHELP\n"},
        {":help", "--language en", ":help", "\nHELP\n"},
        {":ayuda en inglés", "--language en", ":ayuda", "\nHELP\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Salida linea = Ejecutar(":objetos\n:ayuda\n", c.opciones);
        const Salida escrita = Ejecutar(std::string(":objetos\n") + c.linea + "\n", c.opciones);
        EXPECT_EQ(escrita.estado, 0);
        EXPECT_EQ(escrita.texto, linea.texto);
        const std::size_t ayuda = escrita.texto.find(c.encabezado);
        EXPECT_NE(ayuda, std::string::npos) << escrita.texto;
        // Tras la lista de :objetos, la ayuda, y nada más que el indicador.
        EXPECT_TRUE(escrita.texto.ends_with("\n> ")) << escrita.texto;
        EXPECT_EQ(escrita.texto.find("> ", ayuda), escrita.texto.size() - 2);
    }
}

// Las líneas de dos puntos en inglés hacen lo mismo que las castellanas, y
// las dos valen en cualquier lengua.
TEST_F(Terminal, LasLineasInglesasSonLasCastellanas) {
    const char* parejas[][2] = {
        {":objetos", ":inventory"}, {":descripcion", ":look"}, {":salidas", ":exits"}, {":guardar", ":save"},
        {":cargar", ":restore"},    {":ayuda", ":help"},       {":fin", ":quit"},      {":deshacer", ":undo"},
        {":nueva", ":restart"},
    };
    for (const char* opciones : {"--idioma es", "--idioma en"}) {
        for (const auto& pareja : parejas) {
            SCOPED_TRACE(std::string(opciones) + " " + pareja[1]);
            // Tras guardar y cargar (un paso que deshacer), con botones: lo
            // que no se entiende se contesta al azar, según la hora.
            const std::string antes = ":guardar\n:cargar\n";
            std::filesystem::remove(carpeta_ / "partida.dat");
            const Salida castellana = Ejecutar(antes + pareja[0] + "\n:objetos\n", opciones);
            std::filesystem::remove(carpeta_ / "partida.dat");
            const Salida inglesa = Ejecutar(antes + pareja[1] + "\n:objetos\n", opciones);
            EXPECT_EQ(inglesa.estado, 0);
            EXPECT_EQ(inglesa.texto, castellana.texto);
        }
    }
    // Exactas, como las castellanas: con algo más son órdenes.
    const Salida s = Ejecutar(":inventory \n", "--idioma es");
    EXPECT_EQ(s.texto.find("- Llaves del coche"), std::string::npos) << s.texto;
}

TEST_F(Terminal, DescripcionYCargarSinPartida) {
    const Salida s = Ejecutar(":descripcion\n:cargar\n");
    EXPECT_EQ(s.texto, Descripcion(mundo::Churreria()) + "> " + Descripcion(mundo::Churreria()) +
                           "> No se puede cargar la partida porque no hay ninguna guardada o no se ha "
                           "podido leer el fichero.\n> ");
}

TEST_F(Terminal, CadaManeraDeSalirAcabaEnElActoConCero) {
    for (const char* entrada : {"fin\ncoger churro\n", ":fin\n:objetos\n", "mirar el final\n", ""}) {
        const Salida s = Ejecutar(entrada);
        EXPECT_EQ(s.estado, 0) << entrada;
        EXPECT_EQ(s.texto, Descripcion(mundo::Churreria()) + "> ") << entrada;
    }
}

TEST_F(Terminal, UltimaLineaSinSaltoTambienCuenta) {
    const Salida s = Ejecutar("coger churro");
    EXPECT_EQ(s.texto, Descripcion(mundo::Churreria()) + "> Vale, he cogido un churro\n> ");
}

}  // namespace
}  // namespace zarpon
