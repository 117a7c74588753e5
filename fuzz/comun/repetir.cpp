// Sin libFuzzer (con g++, en las pruebas de siempre), cada objetivo se enlaza
// con este main: pasa por LLVMFuzzerTestOneInput cada fichero de las carpetas
// que se le den y, si se pide, un número fijo de variaciones de esos ficheros
// sacadas con una semilla fija. Siempre las mismas entradas: es una prueba de
// regresión, no una búsqueda.
//
// Uso: fuzz_x [--variaciones N] [--semilla S] carpeta-o-fichero...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<std::uint8_t>;

bool LeerFichero(const std::filesystem::path& ruta, Bytes& bytes) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

void Probar(const Bytes& bytes) { LLVMFuzzerTestOneInput(bytes.data(), bytes.size()); }

// Unos cuantos cambios pequeños, como los de un fuzzer: invertir un bit, meter
// o quitar un byte, repetir un trozo o pegar un trozo de otra entrada.
Bytes Variar(const std::vector<Bytes>& corpus, std::mt19937_64& azar) {
    auto uniforme = [&azar](std::size_t n) {
        return n == 0 ? std::size_t{0} : static_cast<std::size_t>(azar() % n);
    };
    Bytes bytes = corpus[uniforme(corpus.size())];
    const std::size_t cambios = 1 + uniforme(4);
    for (std::size_t i = 0; i < cambios; ++i) {
        switch (uniforme(5)) {
            case 0:
                if (!bytes.empty()) bytes[uniforme(bytes.size())] ^= static_cast<std::uint8_t>(1u << uniforme(8));
                break;
            case 1:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(uniforme(bytes.size() + 1)),
                             static_cast<std::uint8_t>(azar()));
                break;
            case 2:
                if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(uniforme(bytes.size())));
                break;
            case 3:
                if (!bytes.empty()) {
                    const std::size_t desde = uniforme(bytes.size());
                    const std::size_t largo = 1 + uniforme(std::min<std::size_t>(16, bytes.size() - desde));
                    const Bytes trozo(bytes.begin() + static_cast<std::ptrdiff_t>(desde),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(desde + largo));
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(uniforme(bytes.size() + 1)),
                                 trozo.begin(), trozo.end());
                }
                break;
            default: {
                const Bytes& otra = corpus[uniforme(corpus.size())];
                if (otra.empty()) break;
                const std::size_t desde = uniforme(otra.size());
                const std::size_t largo = 1 + uniforme(otra.size() - desde);
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(uniforme(bytes.size() + 1)),
                             otra.begin() + static_cast<std::ptrdiff_t>(desde),
                             otra.begin() + static_cast<std::ptrdiff_t>(desde + largo));
                break;
            }
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    long variaciones = 0;
    std::uint64_t semilla = 20061990;
    std::vector<std::filesystem::path> rutas;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--variaciones" && i + 1 < argc) {
            variaciones = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--semilla" && i + 1 < argc) {
            semilla = std::strtoull(argv[++i], nullptr, 10);
        } else {
            rutas.push_back(std::filesystem::absolute(arg));
        }
    }
    // Algún objetivo se cambia de carpeta al empezar: las rutas ya son absolutas.
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::filesystem::path> ficheros;
    for (const auto& ruta : rutas) {
        std::error_code error;
        if (std::filesystem::is_directory(ruta, error)) {
            for (const auto& entrada : std::filesystem::directory_iterator(ruta, error))
                if (entrada.is_regular_file()) ficheros.push_back(entrada.path());
        } else if (std::filesystem::is_regular_file(ruta, error)) {
            ficheros.push_back(ruta);
        } else {
            std::fprintf(stderr, "no existe: %s\n", ruta.c_str());
            return 2;
        }
    }
    std::sort(ficheros.begin(), ficheros.end());
    if (ficheros.empty()) {
        std::fprintf(stderr, "no hay entradas que repetir\n");
        return 2;
    }

    std::vector<Bytes> corpus;
    for (const auto& fichero : ficheros) {
        Bytes bytes;
        if (!LeerFichero(fichero, bytes)) {
            std::fprintf(stderr, "no se puede leer: %s\n", fichero.c_str());
            return 2;
        }
        std::fprintf(stderr, "%s\n", fichero.c_str());
        Probar(bytes);
        corpus.push_back(std::move(bytes));
    }

    std::mt19937_64 azar(semilla);
    for (long i = 0; i < variaciones; ++i) Probar(Variar(corpus, azar));

    std::fprintf(stderr, "%zu entradas del corpus y %ld variaciones, sin fallos\n", corpus.size(),
                 variaciones);
    return 0;
}
