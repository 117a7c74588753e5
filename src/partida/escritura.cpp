#include "partida/escritura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

namespace zarpon::partida {

namespace {

constexpr std::string_view kLetras = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kLetrasDelTemporal = 6;

// Cierra el descriptor al salir, pase lo que pase.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Cerrar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Un temporal nuevo al lado del fichero, con `permisos` menos la umask, sin
// tener que preguntar la umask (cambiarla un instante se cruzaría con los
// otros hilos).
int CrearTemporal(const std::filesystem::path& fichero, mode_t permisos, std::string& temporal) {
    constexpr int kIntentos = 100;
    std::random_device azar;
    for (int intento = 0; intento < kIntentos; ++intento) {
        temporal = fichero.string() + ".";
        for (std::size_t i = 0; i < kLetrasDelTemporal; ++i) temporal += kLetras[azar() % kLetras.size()];
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permisos);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Si ya había fichero, el temporal se queda con sus permisos.
bool ConservarPermisos(int fd, const std::filesystem::path& fichero) {
    struct stat datos {};
    if (::stat(fichero.c_str(), &datos) != 0) return errno == ENOENT;
    return ::fchmod(fd, datos.st_mode & 07777) == 0;
}

// El renombrado queda en el disco cuando queda la carpeta. Una carpeta que
// no se deja abrir o pasar al disco (algunos sistemas de ficheros) no hace
// fallar la escritura: el fichero ya está entero en su sitio.
void PasarCarpetaAlDisco(const std::filesystem::path& fichero) {
    const std::filesystem::path carpeta = fichero.has_parent_path() ? fichero.parent_path() : ".";
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool EscribirEntero(const std::filesystem::path& fichero, std::string_view texto, mode_t permisos) {
    std::string temporal;
    Descriptor fd(CrearTemporal(fichero, permisos, temporal));
    if (fd.get() < 0) return false;
    const bool bien = ConservarPermisos(fd.get(), fichero) && EscribirTodo(fd.get(), texto) &&
                      ::fsync(fd.get()) == 0 && fd.Cerrar() && ::rename(temporal.c_str(), fichero.c_str()) == 0;
    if (!bien) {
        ::unlink(temporal.c_str());
        return false;
    }
    PasarCarpetaAlDisco(fichero);
    return true;
}

}  // namespace zarpon::partida
