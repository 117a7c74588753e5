// Una carpeta nueva y vacía, sólo de quien la crea, que se borra al acabar
// aunque alguna prueba le haya quitado los permisos. Así dos pruebas a la vez
// (ctest -j) nunca pisan la partida de la otra.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarpon::pruebas {

class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::filesystem::path& nombre) const { return ruta_ / nombre; }
    // La partida guardada de la prueba, dentro de la carpeta.
    std::string Fichero(std::string_view nombre = "partida.dat") const { return (ruta_ / nombre).string(); }

private:
    std::filesystem::path ruta_;
};

}  // namespace zarpon::pruebas
