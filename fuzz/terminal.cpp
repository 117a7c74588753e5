// El juego en el terminal con cualquier entrada: los bytes son lo que llega
// por la entrada estándar, con sus saltos de línea, sus órdenes y sus
// botones (:guardar, :cargar…). El programa acaba con 0, y cada línea que
// escribe es el indicador «> », un texto del juego o de la ayuda o de un final.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/comun/exigir.h"
#include "fuzz/comun/lineas_dichas.h"
#include "fuzz/comun/referencia.h"
#include "texto/terminal.h"

namespace {

using zarpon::fuzz::Escapar;
namespace ref = zarpon::referencia;

std::string g_carpeta;

void ComprobarSalida(std::string_view salida, std::string_view entrada) {
    for (std::size_t inicio = 0; inicio < salida.size();) {
        std::size_t fin = salida.find('\n', inicio);
        if (fin == std::string_view::npos) fin = salida.size();
        std::string_view linea = salida.substr(inicio, fin - inicio);
        while (linea.starts_with("> ")) linea.remove_prefix(2);
        zarpon::fuzz::ApuntarLinea(linea);
        inicio = fin + 1;
    }
    const auto ajenas = ref::LineasAjenas(salida);
    ZARPON_EXIGE(ajenas.empty(), "el terminal escribe \"" + Escapar(ajenas.empty() ? "" : ajenas.front()) +
                                     "\" con la entrada \"" + Escapar(entrada) + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // :guardar escribe partida.dat en la carpeta de trabajo: que sea una nuestra.
    std::string plantilla =
        (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string()) +
        "/zarpon-fuzz-terminal-XXXXXX";
    if (::mkdtemp(plantilla.data()) == nullptr || ::chdir(plantilla.c_str()) != 0) {
        std::perror("carpeta de trabajo");
        std::abort();
    }
    g_carpeta = plantilla;
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(g_carpeta, error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    std::error_code error;
    std::filesystem::remove("partida.dat", error);

    std::string copia(reinterpret_cast<const char*>(datos), tamano);
    std::FILE* entrada = tamano == 0 ? std::fopen("/dev/null", "rb") : ::fmemopen(copia.data(), copia.size(), "rb");
    ZARPON_EXIGE(entrada != nullptr, "no se pudo abrir la entrada");

    char* buffer = nullptr;
    std::size_t largo = 0;
    std::FILE* salida = ::open_memstream(&buffer, &largo);
    ZARPON_EXIGE(salida != nullptr, "no se pudo abrir la salida");

    const int codigo = zarpon::texto::Jugar(entrada, salida);
    std::fclose(entrada);
    std::fclose(salida);
    const std::string escrito(buffer, largo);
    std::free(buffer);

    ZARPON_EXIGE(codigo == 0, "Jugar devuelve " + std::to_string(codigo));
    ComprobarSalida(escrito, copia);
    return 0;
}
