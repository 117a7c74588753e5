#include "idioma/eleccion.h"

#include <cstdlib>
#include <cstring>

#include "idioma/elegido.h"

namespace zarpon::idioma {

namespace {

// El idioma de un nombre de locale (idioma[_territorio][.juego][@variante]),
// si es uno de los del juego.
std::optional<Idioma> IdiomaDeLocale(std::string_view locale) {
    const std::string_view idioma = locale.substr(0, locale.find_first_of("_.@"));
    if (idioma == "en") return Idioma::Ingles;
    if (idioma == "es") return Idioma::Castellano;
    return std::nullopt;
}

std::string_view Variable(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor == nullptr ? std::string_view{} : std::string_view{valor};
}

}  // namespace

std::string_view Codigo(Idioma idioma) { return idioma == Idioma::Ingles ? "en" : "es"; }

Entorno EntornoDelProceso() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

Idioma IdiomaDelEntorno(const Entorno& entorno) {
    for (std::string_view v : {entorno.lc_all, entorno.lc_messages, entorno.lang}) {
        if (v.empty()) continue;
        if (v == "C" || v == "POSIX") return Idioma::Castellano;
        break;
    }

    std::string_view lista = entorno.language;
    while (!lista.empty()) {
        const auto dos_puntos = lista.find(':');
        if (const auto idioma = IdiomaDeLocale(lista.substr(0, dos_puntos))) return *idioma;
        lista = dos_puntos == std::string_view::npos ? std::string_view{} : lista.substr(dos_puntos + 1);
    }
    for (std::string_view v : {entorno.lc_all, entorno.lc_messages, entorno.lang}) {
        if (const auto idioma = IdiomaDeLocale(v)) return *idioma;
    }
    return Idioma::Castellano;
}

Idioma IdiomaDelPrograma(int argc, char** argv, const Entorno& entorno) {
    std::optional<Idioma> elegido;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view valor;
        // --language es el nombre inglés de la misma opción.
        if ((arg == "--idioma" || arg == "--language") && i + 1 < argc) {
            valor = argv[++i];
        } else if (arg.starts_with("--idioma=")) {
            valor = arg.substr(std::strlen("--idioma="));
        } else if (arg.starts_with("--language=")) {
            valor = arg.substr(std::strlen("--language="));
        } else {
            continue;
        }
        std::string error;
        if (const std::optional<Idioma> idioma = IdiomaDeLaOpcion(valor, error)) elegido = idioma;
    }
    return elegido.value_or(IdiomaDelEntorno(entorno));
}

std::optional<Idioma> IdiomaDeLaOpcion(std::string_view valor, std::string& error) {
    if (valor == "es") return Idioma::Castellano;
    if (valor == "en") return Idioma::Ingles;
    error = Tr("--idioma: no hay idioma «%s»; los del juego son es (castellano) y en (inglés)");
    error.replace(error.find("%s"), 2, valor);
    return std::nullopt;
}

}  // namespace zarpon::idioma
