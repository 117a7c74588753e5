// El comparador de órdenes con cualquier orden: los bytes de la entrada son la
// orden, tal como llegaría de la caja de texto. Contra cada patrón del juego,
// la respuesta tiene que ser la de la referencia lenta.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/comun/exigir.h"
#include "fuzz/comun/referencia.h"
#include "motor/coincide.h"
#include "mundo/mundo.h"

namespace {

using zarpon::fuzz::Escapar;
namespace ref = zarpon::referencia;

// Cada patrón con sus palabras ya sacadas por la referencia.
struct Patron {
    std::string texto;
    std::vector<std::string> palabras;
};

const std::vector<Patron>& Patrones() {
    static const std::vector<Patron> patrones = [] {
        std::vector<std::string> todos = ref::PatronesDelJuego();
        for (auto& p : ref::PatronesDificiles()) todos.push_back(std::move(p));
        std::vector<Patron> resultado;
        for (auto& p : todos) resultado.push_back({p, ref::Palabras(ref::Mayusculas(p))});
        return resultado;
    }();
    return patrones;
}

// Las palabras de letras A-Z de la orden normalizada, hasta tres, en el orden
// en que aparecen o al revés: patrones hechos a medida de la orden, para que
// también se prueben muchas coincidencias (y sus casi-coincidencias).
std::vector<std::string> PatronesDeLaOrden(std::string_view normalizada) {
    std::vector<std::string> palabras;
    std::string palabra;
    for (const char c : normalizada) {
        if (c >= 'A' && c <= 'Z') {
            palabra += c;
        } else if (!palabra.empty()) {
            palabras.push_back(palabra);
            palabra.clear();
        }
        if (palabras.size() == 3) break;
    }
    if (!palabra.empty() && palabras.size() < 3) palabras.push_back(palabra);
    if (palabras.empty()) return {};

    std::string derecho, reves;
    for (std::size_t i = 0; i < palabras.size(); ++i) {
        if (i > 0) derecho += ' ';
        derecho += palabras[i];
        if (i > 0) reves += ' ';
        reves += palabras[palabras.size() - 1 - i];
    }
    return {derecho, reves};
}

// La normalización ya se ha comparado entera: aquí la referencia busca las
// palabras en su propia orden normalizada.
void Comparar(const Patron& p, std::string_view orden, std::string_view normalizada) {
    const std::string_view patron = p.texto;
    const bool esperado = ref::CoincidenPalabras(p.palabras, normalizada);
    const bool coincide = zarpon::Coincide(patron, orden, zarpon::mundo::ElMundoOriginal().sustituciones);
    ZARPON_EXIGE(coincide == esperado,
                 "patrón \"" + std::string(patron) + "\", orden \"" + Escapar(orden) +
                     "\": el juego dice " + (coincide ? "sí" : "no") + ", la referencia " +
                     (esperado ? "sí" : "no"));
    ZARPON_EXIGE(zarpon::CoincideNormalizada(patron, normalizada) == esperado,
                 "CoincideNormalizada no da lo mismo que Coincide con el patrón \"" +
                     std::string(patron) + "\" y la orden \"" + Escapar(orden) + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string orden(reinterpret_cast<const char*>(datos), tamano);

    const std::string normalizada = zarpon::NormalizarOrden(orden, zarpon::mundo::ElMundoOriginal().sustituciones);
    const std::string esperada = ref::Normalizar(orden);
    ZARPON_EXIGE(normalizada == esperada, "orden \"" + Escapar(orden) + "\": el juego la deja en \"" +
                                              Escapar(normalizada) + "\", la referencia en \"" +
                                              Escapar(esperada) + "\"");

    for (const auto& patron : Patrones()) Comparar(patron, orden, normalizada);
    for (const auto& patron : PatronesDeLaOrden(esperada))
        Comparar({patron, ref::Palabras(ref::Mayusculas(patron))}, orden, normalizada);
    return 0;
}
