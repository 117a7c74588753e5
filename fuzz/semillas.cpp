// Las semillas del corpus que recorren el juego entero salen, al compilar, de
// las órdenes de la transcripción del camino ganador
// (tests/transcripciones/01_camino_ganador.txt): el camino no está escrito a
// mano en ningún fichero del corpus, y si cambia, las semillas cambian con él.
//
// Uso: fuzz_semillas transcripcion carpeta
//
// Escribe en carpeta/juego/ (con el formato de juego.cpp: partida nueva, y
// cada orden con su Intro)
//   camino_ganador       cada orden seguida de OBJETOS;
//   camino_con_botones   cada orden seguida de DESCRIPCIÓN, SALIDAS, Guardar
//                        Partida y Cargar Partida;
// y en carpeta/terminal/ (la entrada estándar de zarpon-texto)
//   camino_ganador       cada orden en su línea;
//   camino_perdedor      lo mismo, con la última orden cambiada por una que
//                        no es saltar: la ventana de la derrota.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Los eventos de juego.cpp que usan estas semillas.
constexpr char kOrden = 0;
constexpr char kDescripcion = 4;
constexpr char kSalidas = 5;
constexpr char kObjetos = 6;
constexpr char kGuardar = 7;
constexpr char kCargar = 8;

// Cada evento de la transcripción empieza por «> »; los botones van con su
// rótulo entre corchetes y no son órdenes. Las líneas de comentario («# ») y
// lo que escribe el juego no empiezan así.
std::vector<std::string> Ordenes(const fs::path& transcripcion) {
    std::ifstream f(transcripcion);
    std::vector<std::string> ordenes;
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.starts_with("> ")) continue;
        linea.erase(0, 2);
        if (linea.starts_with('[') && linea.ends_with(']')) continue;
        ordenes.push_back(linea);
    }
    return ordenes;
}

// Una partida nueva y, tras cada orden, esos botones.
std::string Partida(const std::vector<std::string>& ordenes, std::string_view botones) {
    std::string bytes(1, '\0');
    for (const std::string& orden : ordenes) {
        bytes += kOrden;
        bytes += static_cast<char>(orden.size());
        bytes += orden;
        bytes += botones;
    }
    return bytes;
}

std::string Lineas(const std::vector<std::string>& ordenes) {
    std::string texto;
    for (const std::string& orden : ordenes) texto += orden + "\n";
    return texto;
}

bool Escribir(const fs::path& fichero, const std::string& bytes) {
    fs::create_directories(fichero.parent_path());
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f << bytes;
    f.close();
    if (!f) std::fprintf(stderr, "fuzz_semillas: no se puede escribir %s\n", fichero.c_str());
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: fuzz_semillas transcripcion carpeta\n");
        return 2;
    }
    const std::vector<std::string> camino = Ordenes(argv[1]);
    if (camino.empty()) {
        std::fprintf(stderr, "fuzz_semillas: %s no tiene órdenes\n", argv[1]);
        return 1;
    }
    // El largo de cada orden va en un byte.
    for (const std::string& orden : camino)
        if (orden.size() > 255) {
            std::fprintf(stderr, "fuzz_semillas: la orden «%s» no cabe en una semilla\n", orden.c_str());
            return 1;
        }
    std::vector<std::string> perdedor = camino;
    perdedor.back() = "quedarse quieto";

    const fs::path carpeta = argv[2];
    const std::string objetos(1, kObjetos);
    const std::string botones{kDescripcion, kSalidas, kGuardar, kCargar};
    const bool bien = Escribir(carpeta / "juego" / "camino_ganador", Partida(camino, objetos)) &&
                      Escribir(carpeta / "juego" / "camino_con_botones", Partida(camino, botones)) &&
                      Escribir(carpeta / "terminal" / "camino_ganador", Lineas(camino)) &&
                      Escribir(carpeta / "terminal" / "camino_perdedor", Lineas(perdedor));
    return bien ? 0 : 1;
}
