// Partidas enteras, orden a orden, con todo lo que escribe el juego.
//
// Cada fichero .txt de esta carpeta es una partida: unas líneas de comentario
// que empiezan por «# », la lista al arrancar, y después cada orden tras «> »
// seguida de la lista tal como queda. Las órdenes que empiezan por «:» pulsan
// un botón, como en zarpon-texto. El reloj del azar está fijo, así que las
// respuestas al azar salen siempre iguales.
//
// Para rehacerlas tras cambiar un texto: cmake --build build --target regenerar-transcripciones
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "carpeta.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

const fs::path kCarpeta = fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones";
constexpr std::string_view kOrden = "> ";
constexpr std::string_view kComentario = "# ";
constexpr double kHoraFija = 36000.0;

struct Guion {
    std::vector<std::string> comentarios;
    std::vector<std::string> ordenes;
};

Guion LeerGuion(const fs::path& fichero) {
    std::ifstream f(fichero);
    Guion guion;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.starts_with(kComentario)) guion.comentarios.push_back(linea);
        else if (linea.starts_with(kOrden)) guion.ordenes.push_back(linea.substr(kOrden.size()));
    }
    return guion;
}

void Pulsar(Partida& p, const std::string& orden) {
    if (orden == ":objetos") p.juego.Command3_Click();
    else if (orden == ":descripcion") p.juego.Command1_Click();
    else if (orden == ":salidas") p.juego.Command2_Click();
    else if (orden == ":guardar") p.juego.Guardar_Click();
    else if (orden == ":cargar") p.juego.Cargar_Click();
    else if (orden == ":ayuda") p.juego.Acercade_Click();
    else if (orden == ":fin") p.juego.Command4_Click();
    else p.Orden(orden);
}

// Juega el guion en una carpeta vacía y escribe la transcripción entera.
std::string Jugar(const Guion& guion, const fs::path& carpeta) {
    Partida p((carpeta / "partida.dat").string());
    p.hora = kHoraFija;
    std::ostringstream out;
    for (const auto& c : guion.comentarios) out << c << "\n";
    auto escribirLista = [&] {
        for (const auto& l : p.frontal.lista) out << l << "\n";
    };
    escribirLista();
    for (const auto& orden : guion.ordenes) {
        if (p.juego.terminado()) break;
        out << kOrden << orden << "\n";
        Pulsar(p, orden);
        if (p.frontal.final) {
            const auto& texto = mundo::TextoDelFinal(*p.frontal.final);
            out << "[ventana del final]\n" << texto.titular << "\n" << texto.parrafo << "\n";
        } else if (p.frontal.terminaciones > 0) {
            out << "[fin del programa]\n";
        } else {
            escribirLista();
        }
    }
    return out.str();
}

std::string Contenido(const fs::path& fichero) {
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<fs::path> Transcripciones() {
    std::vector<fs::path> ficheros;
    for (const auto& e : fs::directory_iterator(kCarpeta))
        if (e.path().extension() == ".txt") ficheros.push_back(e.path());
    std::sort(ficheros.begin(), ficheros.end());
    return ficheros;
}

class Transcripcion : public testing::TestWithParam<fs::path> {};

TEST_P(Transcripcion, ElJuegoEscribeLoMismoLineaALinea) {
    const fs::path& fichero = GetParam();
    const CarpetaTemporal carpeta;
    const std::string obtenida = Jugar(LeerGuion(fichero), carpeta.ruta());
    if (std::getenv("ZARPON_REGENERAR_TRANSCRIPCIONES") != nullptr) {
        std::ofstream(fichero) << obtenida;
        GTEST_SKIP() << "rehecha: " << fichero;
    }
    EXPECT_EQ(obtenida, Contenido(fichero)) << fichero;
}

INSTANTIATE_TEST_SUITE_P(Partidas, Transcripcion, testing::ValuesIn(Transcripciones()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             std::string nombre = info.param.stem().string();
                             for (char& c : nombre)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nombre;
                         });

}  // namespace
}  // namespace zarpon::pruebas
