// Los programas de las pruebas, lanzados por una tubería como los lanza un
// guion: cada uno con su casa (HOME y sus carpetas XDG) dentro de una
// carpeta de la prueba, para que ninguno vea la sesión ni la partida de otro.
#pragma once

#include <filesystem>
#include <string>

namespace zarpon::pruebas {

// «HOME=… XDG_CONFIG_HOME=… XDG_DATA_HOME=… XDG_STATE_HOME=…
// XDG_CACHE_HOME=… XDG_RUNTIME_DIR=…», todo dentro de `casa` (config,
// datos, estado, cache y la propia casa), listo para ir delante de la orden.
std::string EntornoEn(const std::filesystem::path& casa);

// Lo que escribe una orden de la shell por su salida, y cómo acaba.
struct Salida {
    std::string texto;
    std::string errores;  // sólo si quien llama lo lee de donde lo mandó
    int estado = -1;      // el código de salida; -1 si no acabó por sí sola
};
Salida Correr(const std::string& orden);

}  // namespace zarpon::pruebas
