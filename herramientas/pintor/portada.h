// Los textos que el pintor pone en la portada de cada lengua: el subtítulo,
// los créditos y la versión. Pasan por el catálogo de esa lengua; la
// plantilla de los catálogos los lee de aquí.
#pragma once

#include <string_view>

namespace zarpon::pintor {

// El subtítulo, bajo EL ZARPÓN, con su propio contexto: con otras palabras,
// es también la categoría del juego en el escritorio.
inline constexpr std::string_view kContextoPortada = "portada";
inline constexpr std::string_view kSubtitulo = "Aventura conversacional";

// Los créditos: cada oficio, en mayúsculas, y quién.
struct Credito {
    std::string_view oficio;
    std::string_view quien;
};
inline constexpr Credito kCreditos[] = {
    {"GUION Y PROGRAMACIÓN", "el equipo de El Zarpón"},
    {"DIBUJOS", "el taller de El Zarpón"},
    {"PRUEBAS", "los parroquianos de la churrería"},
};

// El pie de la portada de la ventana.
inline constexpr std::string_view kVersion = "Versión 1.0";

}  // namespace zarpon::pintor
