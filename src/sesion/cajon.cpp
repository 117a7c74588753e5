#include "sesion/cajon.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "partida/escritura.h"

namespace zarpon::sesion {

namespace {

// Nombres que salen de la sesión, nunca del jugador; aun así, ni rutas ni
// ficheros ocultos.
bool NombreValido(std::string_view nombre) {
    return !nombre.empty() && nombre.front() != '.' && nombre.find('/') == std::string_view::npos;
}

// Lo de la sesión: el vivo, los sellados y cualquier temporal de ellos,
// que empiezan todos por «sesion.».
bool EsDeLaSesion(std::string_view nombre) {
    return nombre == Cajon::kVivo ||
           (nombre.size() > Cajon::kVivo.size() + 1 && nombre.starts_with(Cajon::kVivo) &&
            nombre[Cajon::kVivo.size()] == '.');
}

// El número de un sellado («sesion.12»), sin ceros delante.
std::optional<std::size_t> NumeroDeSellado(std::string_view nombre) {
    if (!EsDeLaSesion(nombre) || nombre == Cajon::kVivo) return std::nullopt;
    const std::string_view cifras = nombre.substr(Cajon::kVivo.size() + 1);
    if (cifras.empty() || cifras.front() == '0') return std::nullopt;
    std::size_t n = 0;
    const auto [fin, error] = std::from_chars(cifras.data(), cifras.data() + cifras.size(), n);
    if (error != std::errc() || fin != cifras.data() + cifras.size()) return std::nullopt;
    return n;
}

constexpr std::string_view kApartado = "rota";

}  // namespace

bool Cajon::Anadir(std::string_view nombre, std::string_view texto) {
    std::optional<std::string> hay = Leer(nombre);
    if (!hay) return false;
    *hay += texto;
    return Escribir(nombre, *hay);
}

bool Cajon::Renombrar(std::string_view de, std::string_view a) {
    if (Leer(a)) return false;
    const std::optional<std::string> texto = Leer(de);
    if (!texto || !Escribir(a, *texto)) return false;
    Borrar(de);
    return true;
}

std::vector<std::size_t> Cajon::Sellados() {
    std::vector<std::size_t> sellados;
    for (const std::string& nombre : Nombres())
        if (const std::optional<std::size_t> n = NumeroDeSellado(nombre)) sellados.push_back(*n);
    std::sort(sellados.begin(), sellados.end());
    return sellados;
}

bool Cajon::HaySesion() {
    // Un temporal suelto no es una sesión: es una escritura que no llegó.
    const std::vector<std::string> nombres = Nombres();
    return std::any_of(nombres.begin(), nombres.end(),
                       [](const std::string& n) { return n == kVivo || NumeroDeSellado(n).has_value(); });
}

void Cajon::Limpiar(const std::vector<std::size_t>& sellados) {
    for (const std::string& nombre : Nombres()) {
        if (!EsDeLaSesion(nombre) || nombre == kVivo) continue;
        const std::optional<std::size_t> n = NumeroDeSellado(nombre);
        if (n && std::find(sellados.begin(), sellados.end(), *n) != sellados.end()) continue;
        Borrar(nombre);
    }
}

void Cajon::Vaciar() {
    Borrar(kVivo);
    for (const std::string& nombre : Nombres())
        if (EsDeLaSesion(nombre)) Borrar(nombre);
}

void Cajon::ApartarSesion() {
    const std::vector<std::string> nombres = Nombres();
    for (const std::string& nombre : nombres) {
        if (!EsDeLaSesion(nombre)) continue;
        // «rota.sesion», o «rota2.sesion» si ya hay una de otra vez ...
        for (int vez = 1; vez < 1000; ++vez) {
            std::string aparte(kApartado);
            if (vez > 1) aparte += std::to_string(vez);
            aparte += '.';
            aparte += nombre;
            if (std::find(nombres.begin(), nombres.end(), aparte) != nombres.end()) continue;
            if (Renombrar(nombre, aparte)) break;
        }
    }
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

std::vector<std::string> CajonEnMemoria::Nombres() {
    std::vector<std::string> nombres;
    for (const auto& [nombre, texto] : textos) nombres.push_back(nombre);
    return nombres;
}

CajonEnCarpeta::~CajonEnCarpeta() {
    if (cerrojo_ >= 0) ::close(cerrojo_);
}

bool CajonEnCarpeta::CrearCarpeta() {
    // La carpeta es sólo de su dueño, como toda carpeta de estado de XDG;
    // las de encima, como cualquier carpeta nueva.
    std::error_code error;
    if (carpeta_.has_parent_path()) std::filesystem::create_directories(carpeta_.parent_path(), error);
    if (error) return false;
    return ::mkdir(carpeta_.c_str(), 0700) == 0 || errno == EEXIST;
}

std::optional<std::string> CajonEnCarpeta::Leer(std::string_view nombre) {
    if (!NombreValido(nombre)) return std::nullopt;
    // Sólo un fichero normal, y sin esperar: una carpeta, una tubería o un
    // dispositivo en su sitio es una sesión que no se puede leer.
    const int fd = ::open((carpeta_ / std::string(nombre)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat datos {};
    std::optional<std::string> texto;
    if (::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode)) {
        texto.emplace();
        texto->reserve(static_cast<std::size_t>(datos.st_size));
        char trozo[65536];
        for (;;) {
            const ssize_t n = ::read(fd, trozo, sizeof trozo);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                texto.reset();
                break;
            }
            if (n == 0) break;
            texto->append(trozo, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return texto;
}

bool CajonEnCarpeta::Escribir(std::string_view nombre, std::string_view texto) {
    if (!NombreValido(nombre) || !CrearCarpeta()) return false;
    return partida::EscribirEntero(carpeta_ / std::string(nombre), texto, 0600);
}

bool CajonEnCarpeta::Anadir(std::string_view nombre, std::string_view texto) {
    if (!NombreValido(nombre)) return false;
    const int fd = ::open((carpeta_ / std::string(nombre)).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    // Una sola escritura: si el disco se llena a medias, falla y quien llama
    // reescribe el fichero entero. Lo que quede cortado al final lo salta
    // quien lee.
    const ssize_t escritos = ::write(fd, texto.data(), texto.size());
    const bool cerrado = ::close(fd) == 0;
    return escritos == static_cast<ssize_t>(texto.size()) && cerrado;
}

void CajonEnCarpeta::Borrar(std::string_view nombre) {
    if (!NombreValido(nombre)) return;
    ::unlink((carpeta_ / std::string(nombre)).c_str());
}

std::vector<std::string> CajonEnCarpeta::Nombres() {
    std::vector<std::string> nombres;
    std::error_code error;
    std::filesystem::directory_iterator i(carpeta_, error);
    for (; !error && i != std::filesystem::directory_iterator(); i.increment(error))
        nombres.push_back(i->path().filename().string());
    return nombres;
}

bool CajonEnCarpeta::Renombrar(std::string_view de, std::string_view a) {
    if (!NombreValido(de) || !NombreValido(a)) return false;
    const std::filesystem::path destino = carpeta_ / std::string(a);
    struct stat datos {};
    if (::lstat(destino.c_str(), &datos) == 0 || errno != ENOENT) return false;
    return ::rename((carpeta_ / std::string(de)).c_str(), destino.c_str()) == 0;
}

bool CajonEnCarpeta::Tomar() {
    if (cerrojo_ >= 0) return true;
    // Sin carpeta no hay nada que proteger: guardar fallará y se avisará.
    if (!CrearCarpeta()) return true;
    const int fd = ::open((carpeta_ / "cerrojo").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool otra = errno == EWOULDBLOCK;
        ::close(fd);
        // Un sistema de ficheros sin cerrojos no dice nada de otras copias.
        return !otra;
    }
    cerrojo_ = fd;
    return true;
}

std::filesystem::path CarpetaDeEstado() {
    const char* estado = std::getenv("XDG_STATE_HOME");
    if (estado != nullptr && estado[0] == '/') return std::filesystem::path(estado) / "zarpon";
    const char* casa = std::getenv("HOME");
    return std::filesystem::path(casa != nullptr ? casa : ".") / ".local" / "state" / "zarpon";
}

}  // namespace zarpon::sesion
