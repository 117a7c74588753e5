// La transcripción del jugador y las de esta carpeta son una sola cosa: la
// sesión, jugando cada partida de la carpeta, escribe esa misma partida; y lo
// que zarpon-texto --transcripcion deja en su fichero se vuelve a jugar como
// una partida más de la carpeta.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "carpeta.h"
#include "programa.h"
#include "mentira/vista_de_mentira.h"
#include "partida/partida.h"
#include "sesion/cajon.h"
#include "sesion/sesion.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

// La sesión entera, con su vista de mentira, sin guardar la sesión.
class JugadorDeLaSesion : public Jugador {
public:
    explicit JugadorDeLaSesion(const fs::path& partida)
        : partida_(partida.string()), sesion_(vista_, partida_, cajon_, [] { return kHoraFija; }) {
        sesion_.Empezar();
    }

    std::vector<std::string>& Lista() override { return vista_.lista; }
    void Jugar(const Paso& paso) override {
        switch (paso.tipo) {
            case Paso::Tipo::Orden:
                vista_.orden = paso.orden;
                sesion_.Intro(paso.orden);
                return;
            case Paso::Tipo::Boton:
                sesion_.Pulsar(paso.boton);
                return;
            case Paso::Tipo::Deshacer:
                sesion_.Deshacer();
                return;
        }
    }
    std::optional<Final> FinalAbierto() override { return vista_.final; }
    bool Terminado() override { return sesion_.terminada(); }

    // Lo que la sesión ha ido transcribiendo, como un fichero.
    std::string Transcrita() const {
        std::string texto;
        for (const auto& linea : vista_.transcritas) texto += linea + "\n";
        return texto;
    }

private:
    VistaDeMentira vista_;
    partida::Fichero partida_;
    sesion::CajonVacio cajon_;
    sesion::Sesion sesion_;
};

std::string SinComentarios(const std::string& contenido) {
    std::string texto;
    std::size_t inicio = 0;
    while (inicio < contenido.size()) {
        std::size_t fin = contenido.find('\n', inicio);
        fin = fin == std::string::npos ? contenido.size() : fin + 1;
        if (contenido.compare(inicio, 2, "# ") != 0) texto.append(contenido, inicio, fin - inicio);
        inicio = fin;
    }
    return texto;
}

class TranscripcionDeLaSesion : public testing::TestWithParam<fs::path> {};

TEST_P(TranscripcionDeLaSesion, LaListaYLaTranscripcionSonLaPartida) {
    const fs::path& fichero = GetParam();
    const CarpetaTemporal carpeta;
    JugadorDeLaSesion sesion(carpeta / "partida.dat");
    const std::string contenido = Contenido(fichero);
    EXPECT_EQ(Transcribir(LeerGuion(fichero), sesion), contenido) << fichero;
    EXPECT_EQ(sesion.Transcrita(), SinComentarios(contenido)) << fichero;
}

INSTANTIATE_TEST_SUITE_P(Partidas, TranscripcionDeLaSesion,
                         testing::ValuesIn(Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones")),
                         [](const testing::TestParamInfo<fs::path>& info) { return NombreDePrueba(info.param); });

// Juega entrada.txt de la carpeta en el terminal, con su propia casa y sus
// carpetas XDG, en castellano salvo que las opciones pidan otra lengua, y
// con la transcripción en jugada.txt. Devuelve el código de salida.
int JugarEnElTerminal(const CarpetaTemporal& carpeta, const CarpetaTemporal& casa, const std::string& opciones) {
    return Correr("cd '" + carpeta.ruta().string() + "' && LANGUAGE=es " + EntornoEn(casa.ruta()) + " '" ZARPON_TEXTO "' " +
                  opciones + " --transcripcion jugada.txt < entrada.txt > salida.txt")
        .estado;
}

// Una partida corta en el terminal, sin nada al azar (el terminal juega con
// el reloj de verdad).
TEST(TranscripcionDelJugador, LaDelTerminalSeVuelveAJugarComoLasDeLaCarpeta) {
    const CarpetaTemporal carpeta;
    const CarpetaTemporal casa;
    std::ofstream(carpeta / "entrada.txt", std::ios::binary)
        << "coger el churro.\n:objetos\npuerta\n:ayuda\ndar churro policia\n:guardar\ncoger dinero\n"
           ":salidas\n:cargar\n:descripcion\nfin\n";
    ASSERT_EQ(JugarEnElTerminal(carpeta, casa, ""), 0);

    const fs::path jugada = carpeta / "jugada.txt";
    const Guion guion = LeerGuion(jugada);
    ASSERT_EQ(guion.pasos.size(), 11u) << Contenido(jugada);
    EXPECT_EQ(Linea(guion.pasos[1]), "[OBJETOS ]");
    EXPECT_EQ(guion.pasos[1].tipo, Paso::Tipo::Boton);
    EXPECT_EQ(guion.pasos[3].boton, Boton::Ayuda);
    EXPECT_EQ(guion.pasos[8].boton, Boton::Cargar);

    const CarpetaTemporal otra;
    EXPECT_EQ(TranscribirConElMotor(guion, otra / "partida.dat"), Contenido(jugada));
}

// En inglés igual: la transcripción cita los rótulos ingleses, y se vuelve
// a jugar en inglés.
TEST(TranscripcionDelJugador, LaDelTerminalEnInglesSeVuelveAJugarEnIngles) {
    const CarpetaTemporal carpeta;
    const CarpetaTemporal casa;
    std::ofstream(carpeta / "entrada.txt", std::ios::binary)
        << "take the churro\n:objetos\ni\ngo out\ngive the churro to the cop\nsave\nnick the money\n"
           ":salidas\n:cargar\nl\nq\n";
    ASSERT_EQ(JugarEnElTerminal(carpeta, casa, "--idioma en"), 0);

    const fs::path jugada = carpeta / "jugada.txt";
    const EnLengua ingles(LaLengua("en"));
    const Guion guion = LeerGuion(jugada, ingles);
    ASSERT_EQ(guion.pasos.size(), 11u) << Contenido(jugada);
    EXPECT_EQ(Linea(guion.pasos[1], ingles), "[INVENTORY]");
    EXPECT_EQ(guion.pasos[1].boton, Boton::Objetos);
    EXPECT_EQ(guion.pasos[2].orden, "i");
    EXPECT_EQ(guion.pasos[8].boton, Boton::Cargar);
    EXPECT_NE(Contenido(jugada).find("> [EXITS]\n"), std::string::npos) << Contenido(jugada);

    const CarpetaTemporal otra;
    EXPECT_EQ(TranscribirConElMotor(guion, otra / "partida.dat", ingles), Contenido(jugada));
}

// Un rótulo entre corchetes es su botón; cualquier otra cosa, una orden.
TEST(TranscripcionDelJugador, CadaLineaDeEventoEsLaQueSeLee) {
    struct Caso {
        const char* linea;
        Paso::Tipo tipo;
    };
    const Caso casos[] = {
        {"[OBJETOS ]", Paso::Tipo::Boton},       {"[DESCRIPCIÓN]", Paso::Tipo::Boton},
        {"[SALIDAS ]", Paso::Tipo::Boton},       {"[Guardar Partida]", Paso::Tipo::Boton},
        {"[Cargar Partida]", Paso::Tipo::Boton}, {"[Ayuda]", Paso::Tipo::Boton},
        {"[Fin del juego]", Paso::Tipo::Boton},  {"[Deshacer]", Paso::Tipo::Deshacer},
        {"[OBJETOS]", Paso::Tipo::Orden},        {"coger churro", Paso::Tipo::Orden},
        {":objetos", Paso::Tipo::Orden},
    };
    for (const auto& c : casos) {
        const Paso paso = LeerPaso(c.linea);
        EXPECT_EQ(paso.tipo, c.tipo) << c.linea;
        EXPECT_EQ(Linea(paso), c.linea);
    }
}

}  // namespace
}  // namespace zarpon::pruebas
