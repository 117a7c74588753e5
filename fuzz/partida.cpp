// El lector de partida.dat con cualquier contenido. Partiendo de dos estados
// distintos, lo que asigna tiene que ser justo lo que asigna la referencia: los
// nueve valores, o los que se leyeron antes del fallo y ni uno más. Y leer el
// mismo contenido desde un fichero de verdad tiene que dar lo mismo.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/comun/exigir.h"
#include "fuzz/comun/referencia.h"
#include "partida/partida.h"

namespace {

using zarpon::Estado;
using zarpon::fuzz::Escapar;
namespace ref = zarpon::referencia;

std::filesystem::path g_fichero;

// Dos puntos de partida que no se parecen: si el lector tocara un valor que
// no debe, al menos en uno de los dos se notaría.
constexpr Estado kDesdeCeros{};
constexpr Estado kDesdeRaro{-1, 32767, -32768, 7, 13, -2, 3, 99, -99};

void Comprobar(const Estado& desde, std::string_view contenido, const Estado& resultado,
               const zarpon::partida::Lectura& lectura, const char* como) {
    const ref::Lectura esperada = ref::LeerPartida(contenido);
    Estado esperado = desde;
    ref::Aplicar(esperada, esperado);
    const std::string donde = std::string(como) + ", contenido \"" + Escapar(contenido) + "\"";
    ZARPON_EXIGE(lectura.completa == esperada.completa,
                 donde + ": completa=" + std::to_string(lectura.completa) + ", la referencia " +
                     std::to_string(esperada.completa));
    ZARPON_EXIGE(lectura.leidos == static_cast<int>(esperada.valores.size()),
                 donde + ": leídos " + std::to_string(lectura.leidos) + ", la referencia " +
                     std::to_string(esperada.valores.size()));
    ZARPON_EXIGE(resultado == esperado, donde + ":\n  queda    " + ref::Describir(resultado) +
                                            "\n  esperado " + ref::Describir(esperado));
}

bool Escribir(const std::filesystem::path& fichero, std::string_view contenido) {
    std::FILE* f = std::fopen(fichero.c_str(), "wb");
    if (f == nullptr) return false;
    // fwrite no admite un puntero nulo, ni con tamaño cero.
    const bool bien = contenido.empty() || std::fwrite(contenido.data(), 1, contenido.size(), f) == contenido.size();
    return std::fclose(f) == 0 && bien;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Los ficheros, en memoria si se puede: se escriben miles por segundo.
    std::string plantilla =
        (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string()) +
        "/zarpon-fuzz-partida-XXXXXX";
    if (::mkdtemp(plantilla.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_fichero = std::filesystem::path(plantilla) / "partida.dat";
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(g_fichero.parent_path(), error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);

    for (const Estado& desde : {kDesdeCeros, kDesdeRaro}) {
        Estado estado = desde;
        const auto lectura = zarpon::partida::Leer(estado, contenido);
        Comprobar(desde, contenido, estado, lectura, "Leer");
    }

    ZARPON_EXIGE(Escribir(g_fichero, contenido), "no se pudo escribir " + g_fichero.string());
    Estado estado = kDesdeRaro;
    const auto lectura = zarpon::partida::Cargar(estado, g_fichero);
    Comprobar(kDesdeRaro, contenido, estado, lectura, "Cargar");

    // Lo que se leyó entero se vuelve a escribir como lo escribe el juego, y
    // eso se lee igual.
    if (lectura.completa) {
        Estado otra{};
        const auto relectura = zarpon::partida::Leer(otra, zarpon::partida::Linea(estado));
        ZARPON_EXIGE(relectura.completa && otra == estado,
                     "la línea \"" + Escapar(zarpon::partida::Linea(estado)) + "\" no se lee igual");
    }
    return 0;
}
