// Cuando una comprobación de un objetivo de fuzzing falla, se cuenta qué pasó
// y se aborta: libFuzzer guarda la entrada y la repetición del corpus muere
// con un mensaje que se puede leer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zarpon::fuzz {

// Los bytes tal cual no se pueden pegar en un terminal: con escapes.
inline std::string Escapar(std::string_view bytes, std::size_t maximo = 400) {
    std::string salida;
    for (std::size_t i = 0; i < bytes.size() && i < maximo; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            salida += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            salida += hex;
        }
    }
    if (bytes.size() > maximo) salida += "…(" + std::to_string(bytes.size()) + " bytes)";
    return salida;
}

[[noreturn]] inline void Fallo(const char* fichero, int linea, const char* condicion,
                               const std::string& detalle) {
    std::fprintf(stderr, "\n%s:%d: no se cumple: %s\n%s\n", fichero, linea, condicion,
                 detalle.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace zarpon::fuzz

// ZARPON_EXIGE(condición, detalle): el detalle es una std::string que sólo se
// construye si la condición falla.
#define ZARPON_EXIGE(condicion, detalle)                                          \
    do {                                                                          \
        if (!(condicion)) ::zarpon::fuzz::Fallo(__FILE__, __LINE__, #condicion, (detalle)); \
    } while (false)
