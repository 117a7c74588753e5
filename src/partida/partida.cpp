#include "partida/partida.h"

#include "partida/escritura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

namespace zarpon::partida {

namespace {

constexpr int kFinDeDatos = EOF;
// Lo que se lee después de los primeros kMaximoDeBytes: ni cifra, ni blanco,
// ni separador, así que ningún valor sigue ni empieza ahí.
constexpr int kDemasiado = EOF - 1;
// Una partida que escribe el juego ocupa menos de cien bytes. Si los nueve
// valores no acaban antes de esto, la carga falla sin leer más: un fichero de
// cien megas de ceros o de blancos no se lee entero.
constexpr long kMaximoDeBytes = 64 * 1024;

bool EsBlanco(int c) { return c == ' ' || c == '\t'; }
bool EsSaltoDeLinea(int c) { return c == '\r' || c == '\n'; }
bool EsDigito(int c) { return c >= '0' && c <= '9'; }

// Lee los valores de un flujo de caracteres. Antes de cada valor se saltan
// blancos y saltos de línea; un valor acaba en un blanco, una coma, un salto
// de línea o el final. Un valor es un signo opcional seguido de cifras, dentro
// de lo que cabe en 16 bits con signo.
template <typename Siguiente>
class Lector {
public:
    explicit Lector(Siguiente siguiente) : siguiente_(std::move(siguiente)) { Avanzar(); }

    std::optional<Valor> LeerValor() {
        while (EsBlanco(actual_) || EsSaltoDeLinea(actual_)) Avanzar();

        bool negativo = false;
        if (actual_ == '-' || actual_ == '+') {
            negativo = actual_ == '-';
            Avanzar();
        }
        // Se acumula en positivo hasta el límite del negativo (32768), y se
        // deja de leer en cuanto se pasa: un fichero de cien megas de cifras
        // falla en la sexta.
        constexpr long kLimite = -static_cast<long>(std::numeric_limits<Valor>::min());
        long magnitud = 0;
        int cifras = 0;
        while (EsDigito(actual_)) {
            magnitud = magnitud * 10 + (actual_ - '0');
            if (magnitud > kLimite) return std::nullopt;
            ++cifras;
            Avanzar();
        }
        if (cifras == 0) return std::nullopt;
        if (!(actual_ == kFinDeDatos || actual_ == ',' || EsBlanco(actual_) ||
              EsSaltoDeLinea(actual_)))
            return std::nullopt;
        const long valor = negativo ? -magnitud : magnitud;
        if (valor > std::numeric_limits<Valor>::max()) return std::nullopt;

        // Tras el valor, su separador: los blancos y una coma, si la hay.
        while (EsBlanco(actual_)) Avanzar();
        if (actual_ == ',') Avanzar();
        return static_cast<Valor>(valor);
    }

private:
    void Avanzar() {
        if (actual_ == kDemasiado) return;
        actual_ = siguiente_();
        if (actual_ != kFinDeDatos && ++leidos_ > kMaximoDeBytes) actual_ = kDemasiado;
    }

    Siguiente siguiente_;
    int actual_ = kFinDeDatos;
    long leidos_ = 0;
};

template <typename Siguiente>
Lectura LeerDe(Estado& estado, Siguiente siguiente) {
    Lector<Siguiente> lector(std::move(siguiente));
    Lectura lectura;
    for (const Variable variable : kVariablesEnOrden) {
        const std::optional<Valor> valor = lector.LeerValor();
        if (!valor) return lectura;
        estado.*variable = *valor;
        ++lectura.leidos;
    }
    lectura.completa = true;
    return lectura;
}

// El fichero en el que acaba escribiéndose: si la partida es un enlace
// simbólico, su destino (siguiendo una cadena de enlaces, con un límite para
// los que dan la vuelta).
std::filesystem::path Destino(std::filesystem::path fichero) {
    constexpr int kMaximoDeEnlaces = 40;
    for (int i = 0; i < kMaximoDeEnlaces; ++i) {
        std::error_code error;
        if (!std::filesystem::is_symlink(fichero, error)) return fichero;
        const std::filesystem::path destino = std::filesystem::read_symlink(fichero, error);
        if (error) return fichero;
        fichero = destino.is_absolute() ? destino : fichero.parent_path() / destino;
    }
    return fichero;
}

}  // namespace

std::string Linea(const Estado& estado) {
    std::string linea;
    for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i) {
        const Valor valor = estado.*kVariablesEnOrden[i];
        if (i > 0) linea += ' ';
        if (valor >= 0) linea += ' ';
        linea += std::to_string(valor);
    }
    linea += "\r\n";
    return linea;
}

bool Guardar(const Estado& estado, const std::filesystem::path& fichero) {
    // Una partida nueva tiene los permisos de cualquier fichero nuevo.
    return EscribirEntero(Destino(fichero), Linea(estado), 0666);
}

Lectura Leer(Estado& estado, std::string_view contenido) {
    std::size_t pos = 0;
    return LeerDe(estado, [contenido, pos]() mutable -> int {
        if (pos >= contenido.size()) return kFinDeDatos;
        return static_cast<unsigned char>(contenido[pos++]);
    });
}

Lectura Cargar(Estado& estado, const std::filesystem::path& fichero) {
    // Sólo un fichero normal. Se abre sin esperar: una tubería con nombre sin
    // nadie al otro lado dejaría el juego colgado en el open, y un dispositivo
    // como /dev/urandom no se acaba nunca.
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat datos {};
    if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return {};
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        ::close(fd);
        return {};
    }
    const Lectura lectura = LeerDe(estado, [f]() { return std::fgetc(f); });
    std::fclose(f);
    return lectura;
}

}  // namespace zarpon::partida
