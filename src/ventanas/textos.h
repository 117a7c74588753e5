// Lo que la ventana dice por su cuenta y no está en sus .ui: los atajos de
// la sesión, la pregunta de la partida nueva y el diálogo de guardar la
// transcripción. Pasan por el catálogo de la lengua elegida; la plantilla de
// los catálogos los lee de aquí (y los de los .ui, de los .ui).
#pragma once

#include <string_view>

namespace zarpon::ventanas {

// Los atajos de la sesión, en el menú de la lista. «Deshacer» es el mismo
// texto que cita la transcripción (sesion::kCaptionDeshacer).
inline constexpr std::string_view kAtajoDeshacer = "Deshacer";
inline constexpr std::string_view kAtajoTranscripcion = "Transcripción";
inline constexpr std::string_view kAtajoNuevaPartida = "Nueva partida";

// La pregunta antes de empezar una partida nueva; su título es el del atajo.
inline constexpr std::string_view kPreguntaNuevaPartida =
    "¿Empezar una partida nueva? Lo que no esté guardado se perderá.";
inline constexpr std::string_view kSi = "Sí";
inline constexpr std::string_view kNo = "No";

// Guardar la transcripción en un fichero.
inline constexpr std::string_view kGuardarLaTranscripcion = "Guardar la transcripción";
inline constexpr std::string_view kFicheroTranscripcion = "zarpon-transcripcion.txt";
inline constexpr std::string_view kFiltroTexto = "Texto (*.txt)";
inline constexpr std::string_view kNoSeGuardoLaTranscripcion = "No se ha podido guardar la transcripción.";

}  // namespace zarpon::ventanas
