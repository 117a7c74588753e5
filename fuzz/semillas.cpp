// Las semillas del corpus que son el camino ganador, sacadas de la
// transcripción 01 (tests/transcripciones/01_camino_ganador.txt) en vez de
// escritas a mano: si el camino cambia, cambian con él.
//
//   juego/camino_ganador       cada orden, y OBJETOS tras cada una
//   juego/camino_con_botones   cada orden, y DESCRIPCIÓN, SALIDAS, Guardar
//                              Partida y Cargar Partida tras cada una
//   terminal/camino_ganador    cada orden en su línea, en minúsculas
//
// (el formato de las de juego está al principio de juego.cpp).
//
// Uso: fuzz_semillas CARPETA
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "transcripciones/guion.h"

namespace {

namespace fs = std::filesystem;

// Los eventos de fuzz_juego: 0 es una orden (con su largo delante), 4
// DESCRIPCIÓN, 5 SALIDAS, 6 OBJETOS, 7 Guardar Partida, 8 Cargar Partida.
constexpr char kOrden = 0, kDescripcion = 4, kSalidas = 5, kObjetos = 6, kGuardar = 7, kCargar = 8;
// El primer byte, par: la partida empieza en la churrería.
constexpr char kArrancar = 0;

std::string Juego(const std::vector<std::string>& camino, const std::string& tras) {
    std::string bytes(1, kArrancar);
    for (const std::string& orden : camino) {
        bytes += kOrden;
        bytes += static_cast<char>(orden.size());
        bytes += orden + tras;
    }
    return bytes;
}

std::string Terminal(const std::vector<std::string>& camino) {
    std::string texto;
    for (std::string orden : camino) {
        for (char& c : orden) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        texto += orden + "\n";
    }
    return texto;
}

bool Escribir(const fs::path& fichero, const std::string& bytes) {
    fs::create_directories(fichero.parent_path());
    std::ofstream f(fichero, std::ios::binary);
    f << bytes;
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("uso: fuzz_semillas CARPETA\n", stderr);
        return 2;
    }
    const fs::path carpeta = argv[1];
    const std::vector<std::string> camino = zarpon::pruebas::CaminoGanador();
    for (const std::string& orden : camino) {
        if (orden.size() > 255) {
            std::fputs("fuzz_semillas: una orden del camino no cabe en un byte de largo\n", stderr);
            return 1;
        }
    }
    const bool bien =
        Escribir(carpeta / "juego" / "camino_ganador", Juego(camino, std::string(1, kObjetos))) &&
        Escribir(carpeta / "juego" / "camino_con_botones",
                 Juego(camino, std::string{kDescripcion, kSalidas, kGuardar, kCargar})) &&
        Escribir(carpeta / "terminal" / "camino_ganador", Terminal(camino));
    if (!bien) {
        std::fprintf(stderr, "fuzz_semillas: no se puede escribir en %s\n", carpeta.c_str());
        return 1;
    }
    return 0;
}
