#include "sesion/cajon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zarpon::sesion {

namespace {

// Nombres que salen de la sesión, nunca del jugador; aun así, ni rutas ni
// ficheros ocultos.
bool NombreValido(std::string_view nombre) {
    return !nombre.empty() && nombre.front() != '.' && nombre.find('/') == std::string_view::npos;
}

bool EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t escritos = ::write(fd, datos.data(), datos.size());
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        datos.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

}  // namespace

bool Cajon::Anadir(std::string_view nombre, std::string_view texto) {
    std::optional<std::string> hay = Leer(nombre);
    if (!hay) return false;
    *hay += texto;
    return Escribir(nombre, *hay);
}

std::optional<std::string> CajonEnMemoria::Leer(std::string_view nombre) {
    const auto i = textos.find(nombre);
    if (i == textos.end()) return std::nullopt;
    return i->second;
}

bool CajonEnMemoria::Escribir(std::string_view nombre, std::string_view texto) {
    textos.insert_or_assign(std::string(nombre), std::string(texto));
    return true;
}

void CajonEnMemoria::Borrar(std::string_view nombre) {
    if (const auto i = textos.find(nombre); i != textos.end()) textos.erase(i);
}

std::optional<std::string> CajonEnCarpeta::Leer(std::string_view nombre) {
    if (!NombreValido(nombre)) return std::nullopt;
    std::ifstream fichero(carpeta_ / std::string(nombre), std::ios::binary);
    if (!fichero) return std::nullopt;
    std::string texto{std::istreambuf_iterator<char>(fichero), std::istreambuf_iterator<char>()};
    if (fichero.bad()) return std::nullopt;
    return texto;
}

bool CajonEnCarpeta::Escribir(std::string_view nombre, std::string_view texto) {
    if (!NombreValido(nombre)) return false;
    // La carpeta es sólo de su dueño, como toda carpeta de estado de XDG;
    // las de encima, como cualquier carpeta nueva.
    std::error_code error;
    if (carpeta_.has_parent_path()) std::filesystem::create_directories(carpeta_.parent_path(), error);
    if (error) return false;
    if (::mkdir(carpeta_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const std::filesystem::path destino = carpeta_ / std::string(nombre);
    std::string temporal = destino.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporal.data());
    if (fd < 0) return false;
    const bool escrito = EscribirTodo(fd, texto);
    const bool cerrado = ::close(fd) == 0;
    if (!escrito || !cerrado || ::rename(temporal.c_str(), destino.c_str()) != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    return true;
}

bool CajonEnCarpeta::Anadir(std::string_view nombre, std::string_view texto) {
    if (!NombreValido(nombre)) return false;
    const int fd = ::open((carpeta_ / std::string(nombre)).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    // Una sola escritura: si el disco se llena a medias, falla y quien llama
    // reescribe el fichero entero.
    const ssize_t escritos = ::write(fd, texto.data(), texto.size());
    const bool cerrado = ::close(fd) == 0;
    return escritos == static_cast<ssize_t>(texto.size()) && cerrado;
}

void CajonEnCarpeta::Borrar(std::string_view nombre) {
    if (!NombreValido(nombre)) return;
    ::unlink((carpeta_ / std::string(nombre)).c_str());
}

std::filesystem::path CarpetaDeEstado() {
    const char* estado = std::getenv("XDG_STATE_HOME");
    if (estado != nullptr && estado[0] == '/') return std::filesystem::path(estado) / "zarpon";
    const char* casa = std::getenv("HOME");
    return std::filesystem::path(casa != nullptr ? casa : ".") / ".local" / "state" / "zarpon";
}

}  // namespace zarpon::sesion
