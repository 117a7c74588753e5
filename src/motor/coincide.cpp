/*
 * Normalizes typed orders and tests them against patterns. NormalizarOrden uppercases the order,
 * then applies the substring table in its order. JuntarEspacios and CambiarPalabras serve
 * whole-word vocabularies, and CoincideNormalizada checks that every pattern word appears.
 * Patterns are only uppercased, never substituted, so the table's outputs must be spelled as the
 * patterns are.
 */
#include "motor/coincide.h"

#include <utility>

namespace zarpon {

namespace {

// Sustituye cada aparición de izquierda a derecha, sin solapes y sin volver a
// mirar lo que acaba de poner.
void SustituirTodas(std::string& texto, std::string_view busca, std::string_view pon) {
    // Una entrada sin nada que buscar no cambia nada (y no se queda dando vueltas).
    if (busca.empty()) return;
    std::size_t pos = texto.find(busca);
    // With no match the text is left untouched and nothing is allocated.
    if (pos == std::string::npos) return;
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t desde = 0;
    while (pos != std::string::npos) {
        resultado.append(texto, desde, pos - desde);
        resultado.append(pon);
        // Resuming after each match stops matches from overlapping, and the search runs over the
        // old text, so inserted text is never rescanned: «AAA» with AA→B gives «BA».
        desde = pos + busca.size();
        pos = texto.find(busca, desde);
    }
    resultado.append(texto, desde, std::string::npos);
    texto = std::move(resultado);
}

constexpr unsigned char kPrefijoLatin1 = 0xC3;   // á, é, ñ, ü… van tras este byte
constexpr unsigned char kMinusculaLatin1Desde = 0xA0;
constexpr unsigned char kMinusculaLatin1Hasta = 0xBE;
constexpr unsigned char kDivision = 0xB7;          // ÷ no es una letra
constexpr unsigned char kYDieresis = 0xBF;          // ÿ pasa a Ÿ, que vive en otro bloque
constexpr unsigned char kDistanciaMayuscula = 0x20;

}  // namespace

std::string Mayusculas(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size() + 1);
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        // Only ASCII lowercase letters shift; other ASCII bytes are copied.
        if (c >= 'a' && c <= 'z') {
            resultado.push_back(static_cast<char>(c - kDistanciaMayuscula));
            continue;
        }
        // These are two-byte UTF-8 letters led by 0xC3. Lowering the second byte gives the
        // uppercase, so é (C3 A9) becomes É (C3 89). A 0xC3 at the very end is copied.
        if (c == kPrefijoLatin1 && i + 1 < texto.size()) {
            const auto sigue = static_cast<unsigned char>(texto[i + 1]);
            if (sigue >= kMinusculaLatin1Desde && sigue <= kMinusculaLatin1Hasta &&
                sigue != kDivision) {
                resultado.push_back(static_cast<char>(c));
                resultado.push_back(static_cast<char>(sigue - kDistanciaMayuscula));
                ++i;
                continue;
            }
            if (sigue == kYDieresis) {
                resultado.append("\u0178");
                ++i;
                continue;
            }
        }
        // Any other byte, such as bytes of other scripts, passes through unchanged.
        resultado.push_back(static_cast<char>(c));
    }
    return resultado;
}

std::string NormalizarOrden(std::string_view orden, Sustituciones tabla) {
    std::string texto = Mayusculas(orden);
    // Each entry works on what the previous one left, so an earlier replacement can create or
    // destroy a later entry's match.
    for (const auto& [busca, pon] : tabla) SustituirTodas(texto, busca, pon);
    return texto;
}

std::string JuntarEspacios(std::string_view texto) {
    std::string resultado;
    resultado.reserve(texto.size());
    for (const char c : texto) {
        // A space is dropped when it would lead the text or follow another; only ' ' counts. «  IR
        // NORTE » gives «IR NORTE».
        if (c == ' ' && (resultado.empty() || resultado.back() == ' ')) continue;
        resultado.push_back(c);
    }
    if (!resultado.empty() && resultado.back() == ' ') resultado.pop_back();
    return resultado;
}

std::vector<std::string_view> Partir(std::string_view texto, char separador) {
    std::vector<std::string_view> trozos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find(separador, inicio);
        // Every separator ends a piece, so «a,,b» gives «a», «» and «b», and an empty text gives
        // one empty piece.
        if (fin == std::string_view::npos) {
            trozos.push_back(texto.substr(inicio));
            return trozos;
        }
        trozos.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
}

std::string CambiarPalabras(std::string_view normalizada, Sustituciones palabras) {
    std::string resultado = " ";
    std::size_t inicio = 0;
    // The <= lets the last word, which has no space after it, be handled; then inicio passes the
    // size and the loop stops. Empty input yields « ».
    while (inicio <= normalizada.size()) {
        std::size_t fin = normalizada.find(' ', inicio);
        if (fin == std::string_view::npos) fin = normalizada.size();
        std::string_view palabra = normalizada.substr(inicio, fin - inicio);
        // Empty pieces from repeated spaces are skipped, so «A  B» gives « A B ».
        if (!palabra.empty()) {
            for (const auto& [busca, pon] : palabras) {
                if (busca == palabra) {
                    // Only the first matching entry applies: «COGE LLAVE» with COGE→TOMA gives «
                    // TOMA LLAVE ».
                    palabra = pon;
                    break;
                }
            }
            resultado.append(palabra);
            resultado.push_back(' ');
        }
        inicio = fin + 1;
    }
    return resultado;
}

bool CoincideNormalizada(std::string_view patron, std::string_view normalizada) {
    const std::string palabras = Mayusculas(patron);
    std::size_t inicio = 0;
    while (inicio < palabras.size()) {
        // Cada palabra se lleva el espacio que la termina.
        std::size_t fin = palabras.find(' ', inicio);
        // «abre puerta» splits into «ABRE » and «PUERTA», so «ABRE LA PUERTAS» matches, because
        // the last word may sit inside a longer one. «ABREN PUERTA» does not match.
        fin = (fin == std::string::npos) ? palabras.size() : fin + 1;
        const std::string_view palabra(palabras.data() + inicio, fin - inicio);
        // Each word is sought on its own, so their order does not matter and one occurrence
        // satisfies repeated words.
        if (normalizada.find(palabra) == std::string_view::npos) return false;
        inicio = fin;
    }
    // An empty pattern matches nothing.
    return !palabras.empty();
}

bool Coincide(std::string_view patron, std::string_view orden, Sustituciones tabla) {
    return CoincideNormalizada(patron, NormalizarOrden(orden, tabla));
}

}  // namespace zarpon
