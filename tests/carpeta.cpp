#include "carpeta.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zarpon::pruebas {

CarpetaTemporal::CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zarpon-prueba-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code error;
    std::filesystem::remove_all(ruta_, error);
}

}  // namespace zarpon::pruebas
