/*
 * Creates a new, uniquely named directory under the system temporary directory, and removes it
 * with everything inside when destroyed.
 */
#include "carpeta.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace zarpon::pruebas {

CarpetaTemporal::CarpetaTemporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zarpon-prueba-XXXXXX").string();
    // mkdtemp fills in the X's in place and creates the directory for its owner only. A failure
    // throws with errno.
    if (::mkdtemp(plantilla.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
    // Antes de borrar, devolver los permisos que alguna prueba quitó.
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overloads keep the destructor from throwing. Each directory regains its
    // permissions while it is the current entry, before the iterator descends into it.
    fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(ruta_, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Symlinks are skipped, so nothing they point to gets its permissions changed.
        if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(ruta_, error);
}

}  // namespace zarpon::pruebas
