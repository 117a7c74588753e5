// Los textos que ponen los frontales y no el juego: la ayuda de corrido para
// quien no ve el dibujo y los avisos de la sesión. Los de los botones están
// en su tabla (botones.h).
#pragma once

#include <string>
#include <string_view>

#include "mundo/mundo.h"

namespace zarpon::sesion {

// Lo que dice el panel de ayuda (el de una edición, o el original), de
// corrido: párrafo a párrafo y sin los guiones de los puntos, para leerlo en
// voz alta.
std::string TextoDeLaAyuda(const mundo::TextoAyuda& ayuda = mundo::AyudaOriginal());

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
