// Para libFuzzer todas las reglas pasan por el mismo código: que una sala
// conteste algo nuevo no se nota en la cobertura. Estos contadores, uno por
// línea de texto del juego, sí los ve (la sección es la de sus contadores
// extra), así que guarda las entradas que hacen decir al juego algo que aún
// no había dicho y llega más lejos en la historia. Sin libFuzzer sólo cuentan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <string>
#include <string_view>

#include "fuzz/comun/referencia.h"

namespace zarpon::fuzz {

// Uno por objetivo: cada objetivo incluye esta cabecera en un solo fichero.
__attribute__((used, section("__libfuzzer_extra_counters"))) static std::uint8_t g_lineasDichas[1024];

inline void ApuntarLinea(std::string_view linea) {
    // Con una tabla de dispersión y no un árbol: las comparaciones de cadenas
    // del árbol le darían a libFuzzer textos del juego como palabras que probar.
    static const std::unordered_map<std::string, std::size_t> indices = [] {
        std::unordered_map<std::string, std::size_t> m;
        for (const auto& texto : referencia::TextosDelJuego()) m.emplace(texto, m.size() % sizeof g_lineasDichas);
        return m;
    }();
    const auto it = indices.find(std::string(linea));
    if (it != indices.end() && g_lineasDichas[it->second] < 255) ++g_lineasDichas[it->second];
}

}  // namespace zarpon::fuzz
