// Lo que necesitan las pruebas de entradas hostiles: carpetas temporales,
// procesos hijos con un tiempo máximo, un sistema de ficheros pequeño montado
// sólo para una prueba y la cuenta de bytes leídos del proceso.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carpeta.h"
#include "motor/estado.h"

namespace zarpon {
// Para que gtest enseñe un estado con sus nombres y no como bytes.
void PrintTo(const Estado& estado, std::ostream* salida);
}  // namespace zarpon

namespace zarpon::hostil {

namespace fs = std::filesystem;

// Para que gtest nombre cada fila de una tabla por su nombre (cada fichero de
// pruebas lo trae a su espacio con «using hostil::operator<<»).
template <typename Caso>
auto operator<<(std::ostream& salida, const Caso& caso) -> decltype(caso.nombre, salida) {
    return salida << caso.nombre;
}

using pruebas::CarpetaTemporal;

// Escribe el fichero entero; falso si no se pudo.
bool EscribirFichero(const fs::path& fichero, std::string_view contenido);
// El contenido entero, o nada si no se puede leer.
std::optional<std::string> LeerFichero(const fs::path& fichero);
// Los nombres de lo que hay en la carpeta, ordenados.
std::vector<std::string> Contenido(const fs::path& carpeta);

// Los bytes que este proceso lleva leídos con read() y compañía, según
// /proc/self/io; nada si el sistema no lo cuenta.
std::optional<std::uint64_t> BytesLeidos();

// Lo que devuelve waitpid, contado en palabras: «sale con 0», «muere por la
// señal 9»…
std::string Explicar(int estado);

// Corre la función en un proceso hijo que muere con SIGALRM si tarda más de
// los segundos dados. Devuelve el estado de waitpid; lo que devuelve la
// función es el código de salida del hijo.
int EnHijo(const std::function<int()>& funcion, unsigned segundos);

// Corre la escena en un proceso hijo con su propio espacio de montajes y un
// tmpfs recién montado (con las opciones dadas, p. ej. "size=64k") en una
// carpeta suya. La escena devuelve sus quejas (vacío si todo fue bien).
// Si no se puede montar (ni como root ni con un espacio de usuarios propio),
// devuelve nada y deja el motivo en *porque.
std::optional<std::string> EnMontajePropio(const std::string& opciones,
                                           const std::function<std::string(const fs::path&)>& escena,
                                           std::string* porque);

// Un programa ejecutado con la entrada, la salida y los errores preparados.
struct Ejecucion {
    int estado = 0;           // de waitpid
    std::string salida;       // si la salida fue a un fichero
    std::string errores;
};

struct Preparacion {
    std::optional<fs::path> entrada;         // fichero para la entrada estándar
    bool cerrarEntrada = false;              // la entrada estándar, cerrada
    enum class Salida { Fichero, Cerrada, TuberiaRota, Llena } salida = Salida::Fichero;
    fs::path carpeta;                        // carpeta de trabajo
    unsigned segundos = 60;                  // tiempo máximo antes de SIGALRM
};

Ejecucion Ejecutar(const fs::path& programa, const Preparacion& preparacion);

// El programa con un terminal de verdad (un pseudoterminal) como entrada y
// salida, como cuando lo usa una persona: cada línea se escribe cuando el
// programa está esperando con el indicador «> », y al final un Control-D.
// La salida de errores va aparte. Nada si no se puede abrir un
// pseudoterminal.
std::optional<Ejecucion> EjecutarEnTerminal(const fs::path& programa, const std::vector<std::string>& lineas,
                                            const fs::path& carpeta, unsigned segundos);

}  // namespace zarpon::hostil
