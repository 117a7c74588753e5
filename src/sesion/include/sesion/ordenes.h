// Las órdenes que atiende la sesión y no el juego. Escritas solas en la caja
// (sin contar mayúsculas ni los blancos de los extremos), hacen lo que quien
// juega quiere decir en cualquier frontal, antes de que el juego las vea:
// pedir la ayuda, deshacer, empezar de nuevo o repetir la última orden.
// Cualquier otra línea, aunque las lleve dentro («deshacer el nudo»), va a
// las reglas como siempre.
//
// En castellano son sólo dos: AYUDA (lo que hace el botón Ayuda) y DESHACER
// (lo que hace Deshacer). Otra lengua trae las suyas en su catálogo, en el
// contexto «sesion»: la traducción de cada id de la tabla son sus líneas,
// separadas por «|» («AGAIN|G»). Una lengua que no traduce un id se queda sin
// esa orden, salvo las castellanas, que entonces valen tal cual.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon::sesion {

enum class OrdenDeSesion {
    Ayuda,         // el botón Ayuda
    Deshacer,      // Sesion::Deshacer
    NuevaPartida,  // Sesion::NuevaPartida, sin preguntar
    OtraVez,       // la última orden que se jugó, otra vez
};

struct FilaDeOrdenDeSesion {
    OrdenDeSesion orden;
    // El id del catálogo; en castellano, la línea misma si `castellana`.
    std::string_view id;
    bool castellana;
};

inline constexpr std::string_view kContextoOrdenesDeSesion = "sesion";

inline constexpr std::array<FilaDeOrdenDeSesion, 4> kOrdenesDeSesion = {{
    {OrdenDeSesion::Ayuda, "AYUDA", true},
    {OrdenDeSesion::Deshacer, "DESHACER", true},
    {OrdenDeSesion::NuevaPartida, "NUEVA PARTIDA", false},
    {OrdenDeSesion::OtraVez, "OTRA VEZ", false},
}};

// Las líneas de esa orden en la lengua elegida, en mayúsculas; ninguna si la
// lengua no la tiene.
std::vector<std::string> LineasDe(OrdenDeSesion orden);

// La orden de la sesión que es esta línea, si lo es.
std::optional<OrdenDeSesion> OrdenDeSesionDe(std::string_view linea);

}  // namespace zarpon::sesion
