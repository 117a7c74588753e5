// Lo que el terminal dice por su cuenta, fuera del juego: su uso y sus
// avisos. Pasan por el catálogo de la lengua elegida; la plantilla de los
// catálogos los lee de aquí.
#pragma once

#include <string_view>

namespace zarpon::texto {

inline constexpr std::string_view kUso =
    "Uso: zarpon-texto [--continuar] [--transcripcion FICHERO] [--idioma es|en]\n"
    "El Zarpón en el terminal: escribe órdenes en infinitivo («coger churro») y pulsa Intro.\n"
    "Además de las órdenes, estas líneas exactas:\n"
    "  :objetos :descripcion :salidas   los botones de la ventana\n"
    "  :guardar :cargar                 la partida guardada (partida.dat, en esta carpeta)\n"
    "  :ayuda :fin                      la ayuda, y acabar\n"
    "  :deshacer                        vuelve a antes de la última orden o carga\n"
    "  :nueva                           empieza una partida nueva, sin preguntar\n"
    "Las órdenes AYUDA y DESHACER, escritas solas, hacen lo mismo que :ayuda y :deshacer.\n"
    "Opciones:\n"
    "  --continuar               sigue la partida de la ventana donde se quedó, y la deja\n"
    "                            guardada al salir sin FIN (la sesión, no partida.dat)\n"
    "  --transcripcion FICHERO   añade a FICHERO todo lo que se juega, según se juega\n"
    "  --idioma es|en            juega en castellano o en inglés (si no, la lengua del\n"
    "                            entorno: LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
    "  --help                    esta ayuda\n"
    "Las líneas y las opciones inglesas valen también: :inventory :look :exits :save\n"
    ":restore :help :quit :undo :restart, --continue, --transcript y --language.\n";

// Los puntos de la ayuda en el terminal: los del panel hablan de los botones
// de la ventana, y aquí son sus líneas.
inline constexpr std::string_view kPuntosDeLaAyuda[] = {
    "- :objetos te enseña lo que llevas encima.",
    "- :descripcion te dice con más detalle en qué pantalla estás.",
    "- :salidas te enseña por dónde puedes ir.",
};

// Una opción que no conoce; %s es la opción tal como se escribió.
inline constexpr std::string_view kNoEntiendoLaOpcion = "zarpon-texto: no entiendo «%s»\n";
// No se puede abrir el fichero de --transcripcion; %s es su nombre.
inline constexpr std::string_view kNoSePuedeEscribir = "zarpon-texto: no se puede escribir en %s\n";

}  // namespace zarpon::texto
