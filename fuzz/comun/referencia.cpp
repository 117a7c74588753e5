/*
 * Reference versions of the command matcher, the saved-game reader and the game's output, against
 * which fuzz targets compare the real code. A command is matched in stages: Mayusculas uppercases
 * it, Normalizar applies the world's substitution table, Palabras splits the pattern, and
 * CoincidenPalabras looks for each word as a substring. LeerPartida yields a Lectura that Aplicar
 * copies into an Estado. TextosDelJuego and TextosDelTerminal build their sets once, on first use,
 * and LineasAjenas checks each output line against both.
 */
#include "fuzz/comun/referencia.h"

#include <limits>
#include <sstream>
#include <utility>

#include "mundo/comun.h"
#include "mundo/mundo.h"

namespace zarpon::referencia {

namespace {

// Las minúsculas latinas con acento y su mayúscula, escritas tal cual.
constexpr std::pair<std::string_view, std::string_view> kLetras[] = {
    {"à", "À"}, {"á", "Á"}, {"â", "Â"}, {"ã", "Ã"}, {"ä", "Ä"}, {"å", "Å"}, {"æ", "Æ"},
    {"ç", "Ç"}, {"è", "È"}, {"é", "É"}, {"ê", "Ê"}, {"ë", "Ë"}, {"ì", "Ì"}, {"í", "Í"},
    {"î", "Î"}, {"ï", "Ï"}, {"ð", "Ð"}, {"ñ", "Ñ"}, {"ò", "Ò"}, {"ó", "Ó"}, {"ô", "Ô"},
    {"õ", "Õ"}, {"ö", "Ö"}, {"ø", "Ø"}, {"ù", "Ù"}, {"ú", "Ú"}, {"û", "Û"}, {"ü", "Ü"},
    {"ý", "Ý"}, {"þ", "Þ"}, {"ÿ", "Ÿ"},
};

// Index i in one string is the uppercase of index i in the other; Mayusculas relies on that
// alignment.
constexpr std::string_view kMinusculas = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kMayusculas = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool EmpiezaEn(std::string_view texto, std::size_t pos, std::string_view trozo) {
    // An empty piece matches at any position up to the end of the text.
    if (pos + trozo.size() > texto.size()) return false;
    for (std::size_t i = 0; i < trozo.size(); ++i)
        if (texto[pos + i] != trozo[i]) return false;
    return true;
}

// Recorre el texto de izquierda a derecha: donde empieza lo buscado, pone lo
// otro y sigue detrás de lo buscado; si no, copia un byte.
std::string Sustituir(std::string_view texto, std::string_view busca, std::string_view pon) {
    // Matches do not overlap, and inserted text is not scanned again. For example, "AAA" with
    // busca "AA" and pon "B" gives "BA".
    std::string resultado;
    std::size_t pos = 0;
    while (pos < texto.size()) {
        if (EmpiezaEn(texto, pos, busca)) {
            resultado += pon;
            pos += busca.size();
        } else {
            resultado += texto[pos];
            ++pos;
        }
    }
    return resultado;
}

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }
bool EsSalto(char c) { return c == '\r' || c == '\n'; }
bool TerminaValor(char c) { return EsBlanco(c) || EsSalto(c) || c == ','; }
bool EsCifra(char c) { return c >= '0' && c <= '9'; }

// Un valor es un signo optativo y al menos una cifra; cabe si, quitados los
// ceros de delante, su valor está entre -32768 y 32767.
bool Convertir(std::string_view trozo, Valor& valor) {
    bool negativo = false;
    if (!trozo.empty() && (trozo[0] == '-' || trozo[0] == '+')) {
        negativo = trozo[0] == '-';
        trozo.remove_prefix(1);
    }
    if (trozo.empty()) return false;
    for (const char c : trozo)
        if (!EsCifra(c)) return false;
    while (trozo.size() > 1 && trozo[0] == '0') trozo.remove_prefix(1);
    // More than five significant digits can never fit, and rejecting them here also keeps n from
    // overflowing the long.
    if (trozo.size() > 5) return false;
    long n = 0;
    for (const char c : trozo) n = n * 10 + (c - '0');
    if (negativo) n = -n;
    if (n < std::numeric_limits<Valor>::min() || n > std::numeric_limits<Valor>::max()) return false;
    valor = static_cast<Valor>(n);
    return true;
}

void Anadir(std::set<std::string, std::less<>>& textos, Texto lineas) {
    // The set drops duplicate lines and keeps them sorted.
    for (const auto linea : lineas) textos.emplace(linea);
}

void Anadir(std::set<std::string, std::less<>>& textos, const std::vector<Variante>& variantes) {
    for (const auto& variante : variantes) Anadir(textos, variante.lineas);
}

void Anadir(std::set<std::string, std::less<>>& textos, const std::vector<Regla>& reglas) {
    for (const auto& regla : reglas) Anadir(textos, regla.efecto.lineas);
}

void AnadirPatrones(std::vector<std::string>& patrones, const Regla& regla) {
    for (const auto p : regla.patrones) {
        const std::string patron(p);
        bool esta = false;
        // A linear search instead of a set, so patterns keep the order in which they were first
        // seen.
        for (const auto& otro : patrones) esta = esta || otro == patron;
        if (!esta) patrones.push_back(patron);
    }
}

}  // namespace

std::string Mayusculas(std::string_view texto) {
    std::string resultado;
    std::size_t pos = 0;
    while (pos < texto.size()) {
        bool hecho = false;
        // Multi-byte accented letters are tried before the ASCII mapping, and hecho stops a second
        // table entry from also matching at the same position.
        for (const auto& [minuscula, mayuscula] : kLetras) {
            if (!hecho && EmpiezaEn(texto, pos, minuscula)) {
                resultado += mayuscula;
                pos += minuscula.size();
                hecho = true;
            }
        }
        if (hecho) continue;
        // Bytes outside a-z, including stray UTF-8 bytes, are copied one at a time unchanged, so
        // "ñu" becomes "ÑU".
        const std::size_t letra = kMinusculas.find(texto[pos]);
        resultado += letra == std::string_view::npos ? texto[pos] : kMayusculas[letra];
        ++pos;
    }
    return resultado;
}

std::string Normalizar(std::string_view orden) {
    // La tabla es la del mundo, la misma que juega el motor: lo que aquí se
    // comprueba es cómo se aplica. Que cada entrada sea la que debe lo dice
    // la prueba del vocabulario, que la tiene escrita aparte.
    std::string texto = Mayusculas(orden);
    // Each substitution runs on the output of the previous one, so a later table entry can rewrite
    // text an earlier entry produced.
    for (const auto& [busca, pon] : mundo::ElMundoOriginal().sustituciones) texto = Sustituir(texto, busca, pon);
    return texto;
}

std::vector<std::string> Palabras(std::string_view patron) {
    std::vector<std::string> palabras;
    std::string palabra;
    for (const char c : patron) {
        // The space is appended before the split, so every word but possibly the last keeps its
        // trailing space. "DAR CHURRO POLICIA" gives "DAR ", "CHURRO ", "POLICIA", and a double
        // space yields a word that is a lone space.
        palabra += c;
        if (c == ' ') {
            palabras.push_back(palabra);
            palabra.clear();
        }
    }
    if (!palabra.empty()) palabras.push_back(palabra);
    return palabras;
}

bool Coincide(std::string_view patron, std::string_view orden) {
    return CoincideNormalizada(patron, Normalizar(orden));
}

bool CoincideNormalizada(std::string_view patron, std::string_view normalizada) {
    return CoincidenPalabras(Palabras(Mayusculas(patron)), normalizada);
}

bool CoincidenPalabras(const std::vector<std::string>& palabras, std::string_view normalizada) {
    // An empty pattern never matches.
    if (palabras.empty()) return false;
    for (const auto& palabra : palabras) {
        bool encontrada = false;
        // Words are searched independently, in any order and even overlapping. A word's trailing
        // space forces a space after it in the command, but nothing is required before it. The
        // last word has no space, so "POLICIA" also matches inside "POLICIAS".
        for (std::size_t pos = 0; pos + palabra.size() <= normalizada.size(); ++pos)
            encontrada = encontrada || EmpiezaEn(normalizada, pos, palabra);
        if (!encontrada) return false;
    }
    return true;
}

std::vector<std::string> PatronesDelJuego() {
    std::vector<std::string> patrones;
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        const DatosSala* sala = mundo::BuscarSala(n);
        // Room numbers with no room data are skipped.
        if (sala == nullptr) continue;
        for (const auto& regla : sala->reglas) AnadirPatrones(patrones, regla);
    }
    AnadirPatrones(patrones, comun::ReglaPrevia());
    for (const auto& regla : comun::ColaComun()) AnadirPatrones(patrones, regla);
    // FIN and MIRAR are wrapped in a throwaway Regla so they go through the same duplicate check.
    for (const auto p : {comun::kPatronFin, comun::kPatronMirar}) {
        Regla suelta;
        suelta.patrones = {p};
        AnadirPatrones(patrones, suelta);
    }
    return patrones;
}

std::vector<std::string> PatronesDificiles() {
    return {
        "FIN",          "MIRAR",         "SACAR",          "VER BASURA",
        "CONVERSAR POLICIA", "HABLAR POLICIA", "HABLAR TIO PENAS", "DAR REVISTA VIGILANTE",
        "COGER CHURRO", "DAR CHURRO POLICIA", "MIRAR REVISTA", "USAR REVISTA VIGILANTE",
    };
}

Lectura LeerPartida(std::string_view contenido) {
    // Más allá del máximo hay una pared: lo que llega hasta ella no vale.
    const bool cortado = contenido.size() > kMaximoDeBytesLeidos;
    // Truncating here means no value can be read from beyond the limit.
    if (cortado) contenido = contenido.substr(0, kMaximoDeBytesLeidos);

    Lectura lectura;
    std::size_t pos = 0;
    for (int n = 0; n < 9; ++n) {
        while (pos < contenido.size() && (EsBlanco(contenido[pos]) || EsSalto(contenido[pos]))) ++pos;
        const std::size_t inicio = pos;
        while (pos < contenido.size() && !TerminaValor(contenido[pos])) ++pos;
        Valor valor = 0;
        // An empty token, such as one at the end of input or one made by two commas, fails to
        // convert and returns the values read so far with completa false. "1,2" gives {1, 2},
        // incomplete.
        if (!Convertir(contenido.substr(inicio, pos - inicio), valor)) return lectura;
        // Un valor que llega hasta la pared podría seguir detrás: no cuenta.
        if (cortado && pos == contenido.size()) return lectura;
        lectura.valores.push_back(valor);
        while (pos < contenido.size() && EsBlanco(contenido[pos])) ++pos;
        if (pos < contenido.size() && contenido[pos] == ',') ++pos;
    }
    lectura.completa = true;
    return lectura;
}

void Aplicar(const Lectura& lectura, Estado& estado) {
    Valor* campos[] = {&estado.Biblia,  &estado.DarRevista, &estado.AlcantarillaAbierta,
                       &estado.Donuts,  &estado.pantalla,   &estado.churro,
                       &estado.Dinero,  &estado.Revista,    &estado.Alicates};
    // Only the values that were read are copied, so a partial Lectura leaves the remaining fields
    // as they were.
    for (std::size_t i = 0; i < lectura.valores.size() && i < 9; ++i) *campos[i] = lectura.valores[i];
}

const std::set<std::string, std::less<>>& TextosDelJuego() {
    // The lambda runs once, on first call, to fill a function-local static. The transparent
    // comparator std::less<> lets callers look up a string_view without building a std::string.
    static const std::set<std::string, std::less<>> textos = [] {
        std::set<std::string, std::less<>> t;
        for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
            const DatosSala* sala = mundo::BuscarSala(n);
            if (sala == nullptr) continue;
            Anadir(t, sala->descripcion);
            Anadir(t, sala->salidas);
            Anadir(t, sala->reglas);
        }
        Anadir(t, comun::ReglaPrevia().efecto.lineas);
        Anadir(t, comun::ColaComun());
        for (const auto linea : comun::kNoEntiendo) t.emplace(linea);
        for (const auto lineas : comun::kMirarGenerico) Anadir(t, lineas);
        t.emplace(comun::kLlavesDelCoche);
        for (const auto& objeto : comun::kObjetos) t.emplace(objeto.linea);
        t.emplace(comun::kPartidaGuardada);
        t.emplace(comun::kNoSePuedeGuardar);
        t.emplace(comun::kNoSePuedeCargar);
        return t;
    }();
    return textos;
}

const std::set<std::string, std::less<>>& TextosDelTerminal() {
    static const std::set<std::string, std::less<>> textos = [] {
        std::set<std::string, std::less<>> t;
        const auto& ayuda = mundo::AyudaOriginal();
        Anadir(t, ayuda.introduccion);
        t.emplace(ayuda.encabezado);
        // Los puntos del terminal, no los del panel (que hablan de los
        // botones de la ventana).
        t.emplace("- :objetos te enseña lo que llevas encima.");
        t.emplace("- :descripcion te dice con más detalle en qué pantalla estás.");
        t.emplace("- :salidas te enseña por dónde puedes ir.");
        // The empty string is listed so that blank lines in terminal output do not count as
        // foreign.
        t.emplace("");
        for (const Final f : {Final::Victoria, Final::Derrota}) {
            t.emplace(mundo::FinalOriginal(f).titular);
            t.emplace(mundo::FinalOriginal(f).parrafo);
        }
        return t;
    }();
    return textos;
}

std::vector<std::string> LineasAjenas(std::string_view salida) {
    std::vector<std::string> ajenas;
    std::size_t inicio = 0;
    while (inicio < salida.size()) {
        // Text after the last newline is still checked. A trailing newline does not add an empty
        // line, because the loop stops when inicio reaches the end.
        std::size_t fin = salida.find('\n', inicio);
        if (fin == std::string_view::npos) fin = salida.size();
        std::string_view linea = salida.substr(inicio, fin - inicio);
        while (linea.starts_with("> ")) linea.remove_prefix(2);
        if (TextosDelJuego().count(linea) == 0 && TextosDelTerminal().count(linea) == 0)
            ajenas.emplace_back(linea);
        inicio = fin + 1;
    }
    return ajenas;
}

bool ValorPosible(Variable variable, Valor valor) {
    // pantalla ranges from 1 to 12, DarRevista may be any non-negative value, AlcantarillaAbierta
    // is 0 or 1, and every other variable ranges from 0 to 2.
    if (variable == &Estado::pantalla) return valor >= 1 && valor <= 12;
    if (variable == &Estado::DarRevista) return valor >= 0;
    if (variable == &Estado::AlcantarillaAbierta) return valor == 0 || valor == 1;
    return valor >= 0 && valor <= 2;
}

std::string_view Nombre(Variable variable) {
    constexpr std::string_view kNombres[] = {"Biblia", "DarRevista", "AlcantarillaAbierta",
                                             "Donuts", "pantalla",   "churro",
                                             "Dinero", "Revista",    "Alicates"};
    // kNombres is indexed by position in kVariablesEnOrden, so the two must list the variables in
    // the same order. A variable that is not found gets "?".
    for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i)
        if (kVariablesEnOrden[i] == variable) return kNombres[i];
    return "?";
}

std::string Describir(const Estado& estado) {
    std::ostringstream salida;
    // Every pair is followed by a space, including the last one.
    for (const Variable v : kVariablesEnOrden) salida << Nombre(v) << '=' << estado.*v << ' ';
    return salida.str();
}

}  // namespace zarpon::referencia
