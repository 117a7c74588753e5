// El lector de catálogos .mo con cualquier fichero: los bytes de la entrada
// son el fichero. Lo lee o lo rechaza justo cuando lo hace una lectura lenta
// y sin trucos de aquí abajo, y lo que lee es lo mismo: la cabecera, cada
// mensaje y su traducción, que Traducir encuentra.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/comun/exigir.h"
#include "idioma/catalogo.h"

namespace {

using zarpon::fuzz::Escapar;
using zarpon::idioma::Catalogo;

struct Referencia {
    std::string cabecera;
    std::map<std::string, std::string> mensajes;  // «contexto\x04id» → traducción
};

// La lectura lenta: byte a byte, con las cuentas en 64 bits sin signo, que
// con palabras de 32 no se desbordan.
std::optional<Referencia> LeerDespacio(std::string_view d) {
    bool alReves = false;
    auto byte = [&](std::uint64_t i) -> std::optional<std::uint64_t> {
        if (i >= d.size()) return std::nullopt;
        return static_cast<unsigned char>(d[i]);
    };
    auto palabra = [&](std::uint64_t i) -> std::optional<std::uint64_t> {
        std::uint64_t p = 0;
        for (std::uint64_t k = 0; k < 4; ++k) {
            const auto b = byte(i + k);
            if (!b) return std::nullopt;
            p |= *b << (8 * (alReves ? 3 - k : k));
        }
        return p;
    };
    // Un texto: sus bytes hasta el largo, y un cero justo detrás.
    auto texto = [&](std::uint64_t celda) -> std::optional<std::string> {
        const auto largo = palabra(celda);
        const auto desde = palabra(celda + 4);
        if (!largo || !desde) return std::nullopt;
        const auto cero = byte(*desde + *largo);
        if (!cero || *cero != 0) return std::nullopt;
        std::string t(d.substr(*desde, *largo));
        return t.substr(0, t.find('\0'));
    };

    const auto firma = palabra(0);
    if (!firma || d.size() < 28) return std::nullopt;
    if (*firma == 0xde120495) alReves = true;
    else if (*firma != 0x950412de) return std::nullopt;
    if (*palabra(4) >= 0x10000) return std::nullopt;
    const std::uint64_t n = *palabra(8), originales = *palabra(12), traducciones = *palabra(16);
    const std::uint64_t tamanoHash = *palabra(20), hash = *palabra(24);
    if (originales + 8 * n > d.size() || traducciones + 8 * n > d.size()) return std::nullopt;
    if (tamanoHash != 0 && hash + 4 * tamanoHash > d.size()) return std::nullopt;

    Referencia r;
    for (std::uint64_t i = 0; i < n; ++i) {
        const auto clave = texto(originales + 8 * i);
        const auto traduccion = texto(traducciones + 8 * i);
        if (!clave || !traduccion) return std::nullopt;
        if (clave->empty()) {
            r.cabecera = *traduccion;
        } else if (!traduccion->empty() && !r.mensajes.emplace(*clave, *traduccion).second) {
            return std::nullopt;
        }
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tamano);
    std::string error;
    const auto catalogo = Catalogo::Leer(bytes, &error);
    const auto referencia = LeerDespacio(bytes);
    const std::string donde = "fichero \"" + Escapar(bytes) + "\"";
    ZARPON_EXIGE(catalogo.has_value() == referencia.has_value(),
                 donde + (catalogo ? ": se lee y la referencia no" : ": no se lee (" + error + ") y la referencia sí"));
    ZARPON_EXIGE(catalogo || !error.empty(), donde + ": rechazado sin decir por qué");
    if (!catalogo) return 0;

    ZARPON_EXIGE(catalogo->Cabecera() == referencia->cabecera, donde + ": otra cabecera");
    ZARPON_EXIGE(catalogo->Tamano() == referencia->mensajes.size(),
                 donde + ": " + std::to_string(catalogo->Tamano()) + " mensajes, la referencia " +
                     std::to_string(referencia->mensajes.size()));
    auto esperado = referencia->mensajes.begin();
    for (const auto& m : catalogo->Mensajes()) {
        const std::string clave =
            m.contexto.empty() && esperado->first.find('\x04') != 0 ? std::string(m.id)
                                                                      : std::string(m.contexto) + '\x04' + std::string(m.id);
        ZARPON_EXIGE(clave == esperado->first && m.texto == esperado->second,
                     donde + ": el mensaje \"" + Escapar(clave) + "\" no es el \"" + Escapar(esperado->first) + "\"");
        // Sin contexto, o con uno: Traducir lo encuentra. (Un msgctxt vacío
        // no se puede pedir: un contexto vacío es no tener contexto.)
        if (!m.contexto.empty() || clave.find('\x04') == std::string::npos) {
            ZARPON_EXIGE(catalogo->Traducir(m.contexto, m.id) == m.texto,
                         donde + ": Traducir no encuentra \"" + Escapar(clave) + "\"");
        }
        ++esperado;
    }
    return 0;
}
