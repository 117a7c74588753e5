#include "almacen_navegador.h"

#include <utility>

#include "juego/el_zarpon.h"
#include "dom.h"
#include "partida/partida.h"

namespace zarpon::web {

namespace {

constexpr std::string_view kPrefijoSesion = "zarpon.";

std::string ClaveDeSesion(std::string_view nombre) {
    return PrefijoDeClaves() + std::string(kPrefijoSesion) + std::string(nombre);
}

// La clave de la partida de esta copia. Una copia en una carpeta se queda
// la primera vez con la partida.dat sin carpeta que encuentre, la que
// guardaba antes de que cada copia tuviera la suya, si no tiene ya una.
const std::string& Clave() {
    static const std::string clave = [] {
        const std::string prefijo = PrefijoDeClaves();
        std::string clave = prefijo + kFicheroPartida;
        if (!prefijo.empty() && !dom::LeerClave(clave)) {
            if (const std::optional<std::string> vieja = dom::LeerClave(kFicheroPartida)) {
                if (dom::GuardarClave(clave, *vieja)) dom::BorrarClave(kFicheroPartida);
            }
        }
        return clave;
    }();
    return clave;
}

}  // namespace

std::string PrefijoDeClaves() {
    static const std::string prefijo = [] {
        const std::string carpeta = dom::Carpeta();
        return carpeta == "/" ? std::string() : carpeta;
    }();
    return prefijo;
}

bool AlmacenNavegador::Guardar(const Estado& estado) {
    return dom::GuardarClave(Clave(), partida::Linea(estado));
}

bool AlmacenNavegador::Cargar(Estado& estado) {
    std::optional<std::string> texto = std::exchange(abierta_, std::nullopt);
    if (!texto) texto = Texto();
    if (!texto) return false;
    return partida::Leer(estado, *texto).completa;
}

std::optional<std::string> AlmacenNavegador::Texto() const { return dom::LeerClave(Clave()); }

bool AlmacenNavegador::Abrir(std::string_view contenido) {
    // Se prueba en una copia: un fichero malo no toca ni la partida en juego
    // ni la guardada.
    Estado leido;
    if (!partida::Leer(leido, contenido).completa) {
        abierta_ = std::string();
        return false;
    }
    // Se guarda como la escribe el juego; lo que hubiera detrás del noveno
    // valor no cuenta para nadie.
    Guardar(leido);
    abierta_ = partida::Linea(leido);
    return true;
}

std::optional<std::string> CajonNavegador::Leer(std::string_view nombre) {
    return dom::LeerClave(ClaveDeSesion(nombre));
}

bool CajonNavegador::Escribir(std::string_view nombre, std::string_view texto) {
    return dom::GuardarClaveTrasPintar(ClaveDeSesion(nombre), texto);
}

bool CajonNavegador::Anadir(std::string_view nombre, std::string_view texto) {
    return dom::AnadirAClaveTrasPintar(ClaveDeSesion(nombre), texto);
}

void CajonNavegador::Borrar(std::string_view nombre) { dom::BorrarClave(ClaveDeSesion(nombre)); }

std::vector<std::string> CajonNavegador::Nombres() {
    const std::string prefijo = ClaveDeSesion("");
    std::vector<std::string> nombres;
    for (const std::string& clave : dom::Claves(prefijo)) nombres.push_back(clave.substr(prefijo.size()));
    return nombres;
}

}  // namespace zarpon::web
