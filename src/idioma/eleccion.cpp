/*
 * Picks the program's language, first from a --idioma or --language option on the command line,
 * then from the locale variables, and finally the first entry of the language table.
 * EntornoDelProceso takes a snapshot of the variables. LenguaDelEntorno applies their precedence.
 * LenguaDelPrograma scans argv through OpcionIdioma and falls back to the environment only when no
 * option named a known language.
 */
#include "idioma/eleccion.h"

#include <cstdlib>
#include <cstring>

namespace zarpon::idioma {

namespace {

// La lengua de un nombre de locale (idioma[_territorio][.juego][@variante]),
// si es una de las de la tabla.
const Lengua* LenguaDeLocale(std::string_view locale, Lenguas lenguas) {
    // Keeps only the language part, e.g. "pt_BR.UTF-8" gives "pt".
    const std::string_view idioma = locale.substr(0, locale.find_first_of("_.@"));
    if (idioma.empty()) return nullptr;
    return LenguaDeCodigo(lenguas, idioma);
}

std::string_view Variable(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor == nullptr ? std::string_view{} : std::string_view{valor};
}

// La opción, con su nombre castellano y el inglés.
constexpr std::string_view kOpciones[] = {"--idioma", "--language"};

}  // namespace

Entorno EntornoDelProceso() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

const Lengua& LenguaDelEntorno(const Entorno& entorno, Lenguas lenguas) {
    // Only the first non-empty of LC_ALL, LC_MESSAGES, LANG is checked: if it is C or POSIX,
    // LANGUAGE is ignored and the first language is used.
    for (std::string_view v : {entorno.lc_all, entorno.lc_messages, entorno.lang}) {
        if (v.empty()) continue;
        if (v == "C" || v == "POSIX") return lenguas.front();
        break;
    }

    std::string_view lista = entorno.language;
    // LANGUAGE is a colon-separated list tried in order, e.g. "xx:fr_FR" skips xx when it is not
    // in the table and tries fr.
    while (!lista.empty()) {
        const auto dos_puntos = lista.find(':');
        if (const Lengua* lengua = LenguaDeLocale(lista.substr(0, dos_puntos), lenguas)) return *lengua;
        lista = dos_puntos == std::string_view::npos ? std::string_view{} : lista.substr(dos_puntos + 1);
    }
    // Unlike the C/POSIX check, this tries every variable in turn.
    for (std::string_view v : {entorno.lc_all, entorno.lc_messages, entorno.lang}) {
        if (const Lengua* lengua = LenguaDeLocale(v, lenguas)) return *lengua;
    }
    return lenguas.front();
}

std::optional<std::string_view> OpcionIdioma(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    for (const std::string_view opcion : kOpciones) {
        if (arg == opcion) {
            // The separate form consumes the next argument by advancing the caller's i; with none
            // left, the value is empty.
            if (i + 1 < argc) return std::string_view(argv[++i]);
            return std::string_view{};
        }
        if (arg.starts_with(opcion) && arg.size() > opcion.size() && arg[opcion.size()] == '=')
            return arg.substr(opcion.size() + 1);
    }
    return std::nullopt;
}

const Lengua* LenguaDeLaOpcion(std::string_view valor, Lenguas lenguas, std::string& error,
                               const Catalogo& catalogo) {
    if (const Lengua* lengua = LenguaDeCodigo(lenguas, valor)) return lengua;
    error = catalogo.Traducir(kNoHayEseIdioma);
    error.replace(error.find("%s"), 2, valor);
    return nullptr;
}

LenguaPedida LenguaDelPrograma(int argc, char** argv, const Entorno& entorno, Lenguas lenguas) {
    LenguaPedida pedida{nullptr, std::nullopt};
    // A later valid option overrides an earlier one; of the unknown values only the first is kept.
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string_view> valor = OpcionIdioma(argc, argv, i);
        if (!valor) continue;
        if (const Lengua* lengua = LenguaDeCodigo(lenguas, *valor)) {
            pedida.lengua = lengua;
        } else if (!pedida.mala) {
            pedida.mala = std::string(*valor);
        }
    }
    if (pedida.lengua == nullptr) pedida.lengua = &LenguaDelEntorno(entorno, lenguas);
    return pedida;
}

}  // namespace zarpon::idioma
