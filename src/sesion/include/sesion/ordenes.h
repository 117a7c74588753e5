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

#include "idioma/catalogo.h"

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
    // Lo que hace, para quien la traduce.
    std::string_view que;
};

inline constexpr std::string_view kContextoOrdenesDeSesion = "sesion";

inline constexpr std::array<FilaDeOrdenDeSesion, 4> kOrdenesDeSesion = {{
    {OrdenDeSesion::Ayuda, "AYUDA", true, "hace lo que el botón Ayuda"},
    {OrdenDeSesion::Deshacer, "DESHACER", true, "deshace la última orden o carga"},
    {OrdenDeSesion::NuevaPartida, "NUEVA PARTIDA", false, "empieza una partida nueva sin preguntar"},
    {OrdenDeSesion::OtraVez, "OTRA VEZ", false, "vuelve a jugar la última orden"},
}};

// Las líneas de esa orden en la lengua de ese catálogo (vacío: el
// castellano), en mayúsculas; ninguna si la lengua no la tiene.
std::vector<std::string> LineasDe(OrdenDeSesion orden, const idioma::Catalogo& catalogo = {});

// La orden de la sesión que es esta línea en esa lengua, si lo es.
std::optional<OrdenDeSesion> OrdenDeSesionDe(std::string_view linea, const idioma::Catalogo& catalogo = {});

}  // namespace zarpon::sesion
