/*
 * Builds a translated copy of the adventure from a catalogue. The constructor copies every room
 * from kPrimeraSala to kUltimaSala and every shared text of the original world, then replaces each
 * one with its catalogue entry. A text is looked up by its lines joined with '\n', and a pattern
 * list by its patterns joined with '|'. An empty catalogue marks the edition as original, and Sala
 * and Final then hand out the original data directly. A vocabulary table found in the catalogue
 * replaces the substitutions, whole orders and words; VocabularioDe parses it line by line and
 * records errors instead of stopping.
 */
#include "mundo/traduccion.h"

#include <utility>

#include "motor/coincide.h"
#include "mundo/comun.h"

namespace zarpon::mundo {

namespace {

// Puts the separator only between pieces, so {"A","B"} with '|' gives "A|B", and an empty list
// gives "".
template <typename Lista>
std::string Unir(const Lista& trozos, char separador) {
    std::string unido;
    bool primero = true;
    for (const std::string_view trozo : trozos) {
        if (!primero) unido.push_back(separador);
        unido.append(trozo);
        primero = false;
    }
    return unido;
}

// Pads only numbers below 10, so room 7 gives "patrones|sala07" and room 11 gives
// "patrones|sala11".
std::string ContextoDeSala(Valor sala) {
    std::string contexto = "patrones|sala";
    if (sala < 10) contexto.push_back('0');
    contexto += std::to_string(sala);
    return contexto;
}

// The fallback context for patterns. It is used when the room-specific lookup misses or when the
// number passed is not a room.
constexpr std::string_view kContextoPatrones = "patrones";

}  // namespace

// original_ reads catalogo_ in the initializer list, so catalogo_ must be declared before
// original_ to be already moved in at that point.
Edicion::Edicion(idioma::Catalogo catalogo, const idioma::Lengua* lengua)
    : catalogo_(std::move(catalogo)), lengua_(lengua), original_(catalogo_.Tamano() == 0) {
    // Sin catálogo, todo es el original: no hay nada que montar.
    if (original_) return;
    // Must run before the vocabulary copy below, because it sets tieneVocabulario_.
    LeerVocabulario();
    const Aventura& original = ElMundoOriginal();

    // Rooms are pushed in number order, which lets Sala find room n at index n - kPrimeraSala.
    // Each number in the range must exist, since the pointer is dereferenced without a check.
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        const DatosSala& suya = *original.sala(n);
        DatosSala sala = suya;
        sala.descripcion = Traducir(suya.descripcion);
        sala.salidas = Traducir(suya.salidas);
        // Passing n lets Patrones try this room's own context before the shared one.
        for (Regla& regla : sala.reglas) regla = Traducir(regla, n);
        salas_.push_back(std::move(sala));
    }

    // The whole original is copied first, so any field not overwritten below stays as in the
    // original.
    aventura_ = original;
    // The lambda captures this, so aventura_ is only usable while this Edicion is alive at the
    // same address.
    aventura_.sala = [this](Valor n) { return Sala(n); };
    // Un catálogo sin vocabulario propio se juega con el del original.
    if (tieneVocabulario_) {
        aventura_.sustituciones = sustituciones_;
        aventura_.ordenesEnteras = ordenes_;
        aventura_.palabras = palabras_;
    }
    // Texts outside the rooms are passed 0. Patrones tries a room context only when EsSala accepts
    // the number.
    aventura_.patronFin = Patrones({original.patronFin}, 0).front();
    aventura_.reglaPrevia = Traducir(original.reglaPrevia, 0);
    for (Regla& regla : aventura_.colaComun) regla = Traducir(regla, 0);
    aventura_.patronMirar = Patrones({original.patronMirar}, 0).front();
    for (Texto& mirada : aventura_.mirarGenerico) mirada = Traducir(mirada);
    // These lines are looked up one by one with the catalogue's own Traducir, not joined into a
    // single id.
    for (std::string_view& linea : aventura_.noEntiendo) linea = catalogo_.Traducir(linea);
    aventura_.siempreEnObjetos = catalogo_.Traducir(original.siempreEnObjetos);
    for (LineaDeObjeto& objeto : aventura_.objetos) objeto.linea = catalogo_.Traducir(objeto.linea);
    aventura_.partidaGuardada = catalogo_.Traducir(original.partidaGuardada);
    aventura_.noSePuedeGuardar = catalogo_.Traducir(original.noSePuedeGuardar);
    aventura_.noSePuedeCargar = catalogo_.Traducir(original.noSePuedeCargar);

    // Both endings are built with the same lookup; the ternary chooses which member receives each
    // one.
    for (const zarpon::Final final : {Final::Victoria, Final::Derrota}) {
        const TextoFinal& suyo = FinalOriginal(final);
        TextoFinal& nuestro = final == Final::Victoria ? victoria_ : derrota_;
        nuestro = {catalogo_.Traducir(suyo.titular), catalogo_.Traducir(suyo.parrafo)};
    }
    const TextoAyuda& ayuda = AyudaOriginal();
    ayuda_ = {Traducir(ayuda.introduccion), catalogo_.Traducir(ayuda.encabezado), Traducir(ayuda.puntos)};
}

// A number outside the room range gives nullptr in the translated case; the original case leaves
// that to BuscarSala.
const DatosSala* Edicion::Sala(Valor n) const {
    if (original_) return BuscarSala(n);
    if (!EsSala(n)) return nullptr;
    return &salas_[static_cast<std::size_t>(n - kPrimeraSala)];
}

const TextoFinal& Edicion::Final(zarpon::Final final) const {
    if (original_) return FinalOriginal(final);
    return final == Final::Victoria ? victoria_ : derrota_;
}

// For example, the lines {"- ACTO FINAL", "", "A lo lejos ..."} become one id with two '\n'. A hit
// is split back on '\n' and stored in lineas_, and the returned Texto refers to that stored copy.
// A miss returns the original lines, so untranslated texts stay in Castilian.
Texto Edicion::Traducir(Texto original) {
    const std::string unido = Unir(original, '\n');
    // Un texto vacío, o de una sola línea en blanco, se queda como está (el
    // id vacío es la cabecera del catálogo).
    if (unido.empty()) return original;
    const std::optional<std::string_view> traducido = catalogo_.Buscar({}, unido);
    if (!traducido) return original;
    return lineas_.emplace_back(Partir(*traducido, '\n'));
}

// Works on a copy; only each variant's lines change, and every other field is kept.
std::vector<Variante> Edicion::Traducir(const std::vector<Variante>& originales) {
    std::vector<Variante> variantes = originales;
    for (Variante& variante : variantes) variante.lineas = Traducir(variante.lineas);
    return variantes;
}

// For example, {"VATER","WATER"} in room 11 becomes the id "VATER|WATER". It is looked up under
// "patrones|sala11", then under "patrones". A translation "A|B|C" gives three patterns, so the
// count may differ from the original. An empty list returns at once, with no lookup.
std::vector<std::string_view> Edicion::Patrones(const std::vector<std::string_view>& originales, Valor sala) {
    if (originales.empty()) return originales;
    const std::string unidos = Unir(originales, '|');
    std::optional<std::string_view> traducidos;
    if (EsSala(sala)) traducidos = catalogo_.Buscar(ContextoDeSala(sala), unidos);
    if (!traducidos) traducidos = catalogo_.Buscar(kContextoPatrones, unidos);
    if (!traducidos) return originales;
    return Partir(*traducidos, '|');
}

// Only the patterns and the effect lines are translated; the name, the tests and the flags are
// copied as they are.
Regla Edicion::Traducir(const Regla& original, Valor sala) {
    Regla regla = original;
    regla.patrones = Patrones(original.patrones, sala);
    regla.efecto.lineas = Traducir(original.efecto.lineas);
    return regla;
}

// The catalogue id is the whole Castilian table built by VocabularioCastellano. A miss leaves
// tieneVocabulario_ false and the original vocabulary in use.
void Edicion::LeerVocabulario() {
    const std::optional<std::string_view> tabla = catalogo_.Buscar(kContextoVocabulario, VocabularioCastellano());
    if (!tabla) return;
    tieneVocabulario_ = true;
    Vocabulario vocabulario = VocabularioDe(*tabla);
    sustituciones_ = std::move(vocabulario.sustituciones);
    ordenes_ = std::move(vocabulario.ordenes);
    palabras_ = std::move(vocabulario.palabras);
    fallos_ = std::move(vocabulario.fallos);
}

// Line numbers count blank and '#' lines too, so errors point at the real line. A line must have
// exactly three tab-separated fields with a non-empty second one; the third may be empty. For
// "orden", a third field such as "[X]" is looked up as a button name, but "[]" has size 2 and is
// kept as plain replacement text.
Vocabulario VocabularioDe(std::string_view tabla) {
    Vocabulario vocabulario;
    int numero = 0;
    for (const std::string_view linea : Partir(tabla, '\n')) {
        ++numero;
        if (linea.empty() || linea.front() == '#') continue;
        const std::vector<std::string_view> campos = Partir(linea, '\t');
        const auto fallo = [&](std::string_view porque) {
            vocabulario.fallos.push_back("vocabulario, línea " + std::to_string(numero) + ": " + std::string(porque));
        };
        if (campos.size() != 3 || campos[1].empty()) {
            fallo("no son tres campos separados por tabuladores");
            continue;
        }
        const std::string_view clase = campos[0], busca = campos[1], pon = campos[2];
        if (clase == "cambiar") {
            vocabulario.sustituciones.push_back({busca, pon});
        } else if (clase == "palabra") {
            vocabulario.palabras.push_back({busca, pon});
        } else if (clase == "orden") {
            if (pon.size() > 2 && pon.front() == '[' && pon.back() == ']') {
                const std::optional<Boton> boton = BotonLlamado(pon.substr(1, pon.size() - 2));
                if (!boton) {
                    fallo("no hay ningún botón que se llame así");
                    continue;
                }
                vocabulario.ordenes.push_back({.orden = busca, .boton = boton});
            } else {
                vocabulario.ordenes.push_back({.orden = busca, .cambia = pon});
            }
        } else {
            fallo("la clase de entrada no es cambiar, orden ni palabra");
        }
    }
    return vocabulario;
}

// Writes one "cambiar\tbusca\tpon" line per substitution, joined by '\n' with no trailing newline,
// in the format VocabularioDe reads.
std::string TablaDeVocabulario(Sustituciones sustituciones) {
    std::string tabla;
    for (const Sustitucion& s : sustituciones) {
        if (!tabla.empty()) tabla.push_back('\n');
        tabla.append("cambiar\t").append(s.busca).append("\t").append(s.pon);
    }
    return tabla;
}

// Built once. Because it is the id LeerVocabulario searches for, any change to
// comun::kSustituciones changes the id that catalogues must carry.
std::string_view VocabularioCastellano() {
    static const std::string tabla = TablaDeVocabulario(comun::kSustituciones);
    return tabla;
}

// An empty catalogue makes original_ true, so this edition builds nothing and serves the original
// data.
const Edicion& EdicionOriginal() {
    static const Edicion original{idioma::Catalogo{}};
    return original;
}

}  // namespace zarpon::mundo
