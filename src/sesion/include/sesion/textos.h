// Los textos que ponen los frontales y no el juego: los de las ventanas del
// final y los avisos de la sesión. Los de los botones están en su tabla
// (botones.h).
#pragma once

#include <string>
#include <string_view>

namespace zarpon::sesion {

// Lo que dice una ventana del final: el titular y el párrafo que cierra la
// historia. La ayuda y los finales los da la sesión (sesion.h), en la lengua
// en que se juega.
struct TextoFinal {
    std::string titular;
    std::string parrafo;
};

// Avisos de la sesión, fuera de la lista.
inline constexpr std::string_view kNadaQueDeshacer = "No hay nada que deshacer.";
inline constexpr std::string_view kSesionPerdida =
    "No se ha podido retomar la partida anterior: empieza una nueva.";
inline constexpr std::string_view kSesionIncompleta =
    "Una parte de la partida anterior se ha perdido: sigue desde lo último que se pudo leer.";
inline constexpr std::string_view kSesionEnOtraCopia =
    "El juego ya está abierto en otra parte: esta partida no se podrá retomar si se cierra.";
inline constexpr std::string_view kSesionSinGuardar =
    "No se puede guardar la sesión: si se cierra el juego, no se podrá seguir por aquí.";

// La transcripción.
inline constexpr std::string_view kCaptionDeshacer = "Deshacer";
inline constexpr std::string_view kTranscripcionRecortada =
    "(Las primeras líneas de esta sesión ya no caben en la transcripción.)";

}  // namespace zarpon::sesion
