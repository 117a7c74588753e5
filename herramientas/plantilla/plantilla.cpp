// La plantilla de los catálogos, po/zarpon.pot, sacada del juego mismo: se
// recorren los datos del mundo (cada sala, su descripción, sus salidas, cada
// regla con sus patrones y sus líneas; lo común, la ayuda y los finales), la
// tabla de botones, los textos de la sesión, del terminal, de la ventana y de
// la página, y los ficheros que no son C++ (los .ui, el .desktop y el
// AppStream), leídos como lo que son. Cada mensaje lleva su contexto cuando
// el juego lo busca con uno, unos comentarios que dicen de dónde sale (y el
// ancho que no ha de pasar la traducción) y referencias «#:» al sitio en que
// está escrito.
//
// Uso: zarpon-plantilla RAIZ SALIDA.pot
//
// Las referencias se buscan en el fichero que define cada texto; si un texto
// no está donde el recorrido dice, la plantilla no se escribe.
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "idioma/eleccion.h"
#include "mundo/comun.h"
#include "mundo/mundo.h"
#include "mundo/traduccion.h"
#include "notas.h"
#include "portada.h"
#include "sesion/botones.h"
#include "sesion/ordenes.h"
#include "sesion/textos.h"
#include "texto/textos.h"
#include "textos_de_la_pagina.h"
#include "ventanas/textos.h"

namespace zarpon::plantilla {

namespace fs = std::filesystem;

// Lo que se le dice al traductor de cada sala: su nombre.
constexpr std::string_view kNombreDeSala[] = {
    "la churrería",
    "la calle ante el banco",
    "dentro del banco",
    "el callejón",
    "dentro de la alcantarilla",
    "el camino por la alcantarilla",
    "de nuevo en la calle",
    "el Tío Penas",
    "dentro del garaje",
    "encarcelado",
    "el cuartel",
    "el acto final",
};
// Each room from kPrimeraSala to kUltimaSala inclusive needs exactly one name here, because
// ElMundo reads it as kNombreDeSala[n - kPrimeraSala]; adding or removing a room without touching
// this table stops the build.
static_assert(std::size(kNombreDeSala) == kUltimaSala - kPrimeraSala + 1);

// Los patrones que una sala traduce a su manera, con el contexto
// «patrones|salaNN» que el juego busca antes que el general: el mismo patrón
// castellano lleva en inglés a sitios distintos según la sala.
struct PatronDeSala {
    Valor sala;
    std::string_view patrones;
};
// ContextoDePatrones reads this table; an entry applies only when both the room and the whole
// joined pattern string match, e.g. the Garaje rule whose patterns are exactly "PUERTA".
constexpr PatronDeSala kPatronesDeSala[] = {
    {kCallejon, "RETRO"},
    {kTioPenas, "RETRO"},
    {kGaraje, "PUERTA"},
};

// Escribir adds this note to every message whose context starts with "patrones", so it is not
// stored in each Mensaje and is not merged by Anadir.
constexpr std::string_view kSobreLosPatrones =
    "Patrones de una regla, separados por «|»: cada uno en palabras mayúsculas, sin artículos ni "
    "preposiciones. Cada palabra de un patrón tiene que estar en la orden normalizada: escríbanse con "
    "las palabras de la derecha del vocabulario. Puede haber más alternativas que en castellano.";

// El ancho de una línea, en caracteres (no en bytes).
std::size_t Caracteres(std::string_view texto) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once: "año" is 4 bytes but 3 characters.
    return static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The separator goes only between items, never after the last: {"A","B"} with '|' gives "A|B", and
// an empty Texto gives "".
std::string Unir(Texto lineas, char separador) {
    std::string unido;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) unido.push_back(separador);
        unido.append(lineas[i]);
    }
    return unido;
}

// Wraps the vector's data and size in a Texto and joins through the overload above.
std::string Unir(const std::vector<std::string_view>& trozos, char separador) {
    return Unir(Texto(trozos.data(), trozos.size()), separador);
}

// One entry of the .pot. An empty contexto means no msgctxt line; ancho, when set, is the
// narrowest width any source asked for.
struct Mensaje {
    std::string contexto;
    std::string id;
    std::vector<std::string> comentarios;
    std::vector<std::string> referencias;
    std::optional<std::size_t> ancho;
};

class Plantilla {
public:
    explicit Plantilla(fs::path raiz) : raiz_(std::move(raiz)) {}

    // Un mensaje más, o uno que ya estaba visto desde otro sitio: se juntan
    // sus comentarios y sus referencias, y vale el ancho más estrecho.
    void Anadir(std::string_view contexto, std::string_view id, std::string comentario, std::string referencia,
                std::optional<std::size_t> ancho = std::nullopt) {
        // An empty id is dropped because the header entry already uses msgid "", and gettext keys
        // each entry by context and id.
        if (id.empty()) return;
        const auto clave = std::make_pair(std::string(contexto), std::string(id));
        // indice_ maps (context, id) to a position in mensajes_, so the output keeps the order in
        // which each message was first added. try_emplace stores the future index only when the
        // key is new.
        auto [sitio, nuevo] = indice_.try_emplace(clave, mensajes_.size());
        if (nuevo) mensajes_.push_back({clave.first, clave.second, {}, {}, std::nullopt});
        // The reference is taken after the push_back, so a reallocation of mensajes_ cannot leave
        // it dangling.
        Mensaje& m = mensajes_[sitio->second];
        AnadirSinRepetir(m.comentarios, std::move(comentario));
        AnadirSinRepetir(m.referencias, std::move(referencia));
        // The narrowest width wins: a text added first with 40 and then with 32 keeps 32. A call
        // without a width leaves the stored width as it is.
        if (ancho) m.ancho = m.ancho ? std::min(*m.ancho, *ancho) : *ancho;
    }

    // «fichero:línea» de la primera línea del fichero en la que empieza el
    // literal de C++ del texto (su primer trozo, hasta un salto de línea o
    // una «|»). Los ficheros se dan desde la raíz del proyecto.
    std::string EnCodigo(const std::string& fichero, std::string_view texto) {
        // Multi-line texts and '|'-joined patterns are written in the source as separate literals,
        // so only the first piece is searched: "ABRIR PUERTA|EMPUJAR PUERTA" is looked for as
        // "ABRIR PUERTA".
        std::string_view trozo = texto.substr(0, texto.find_first_of("\n|"));
        // entero is true when the piece is the whole text or at most 40 bytes long. In that case a
        // match must also end the literal, so a short text is not found inside a longer one.
        const bool entero = trozo.size() == texto.size() || trozo.size() <= 40;
        // The needle starts with the opening quote and escapes quotes and backslashes as C++
        // source writes them. It stops before the 41st character (counted by lead bytes), so long
        // texts are matched on their first 40 characters only.
        std::string buscado = "\"";
        std::size_t caracteres = 0;
        for (const char c : trozo) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++caracteres > 40) break;
            if (c == '"' || c == '\\') buscado.push_back('\\');
            buscado.push_back(c);
        }
        const std::vector<std::string>& lineas = Lineas(fichero);
        for (std::size_t n = 0; n < lineas.size(); ++n) {
            std::size_t desde = 0;
            while ((desde = lineas[n].find(buscado, desde)) != std::string::npos) {
                const std::size_t tras = desde + buscado.size();
                // Un texto corto entero acaba ahí su literal (o sigue con un
                // escape, «\n»).
                if (!entero || caracteres > 40 || tras >= lineas[n].size() || lineas[n][tras] == '"' ||
                    lineas[n][tras] == '\\')
                    return fichero + ":" + std::to_string(n + 1);
                // Searching on after a rejected match lets a short text such as "SI" skip a line
                // with "SILLA" and still be found later on the same line.
                desde = tras;
            }
        }
        // A missing text is recorded as a failure, and main will then not write the template. Only
        // the file name is returned, so the walk goes on and gathers every failure in one run.
        Fallo(fichero + ": no está el texto «" + std::string(texto.substr(0, 60)) + "»");
        return fichero;
    }

    // «fichero:línea» de la primera línea en la que está el trozo tal cual.
    std::string Donde(const std::string& fichero, std::string_view trozo) {
        // Unlike EnCodigo, this is a plain substring search with no quoting and no check on where
        // the match ends.
        const std::vector<std::string>& lineas = Lineas(fichero);
        for (std::size_t n = 0; n < lineas.size(); ++n)
            if (lineas[n].find(trozo) != std::string::npos) return fichero + ":" + std::to_string(n + 1);
        Fallo(fichero + ": no está «" + std::string(trozo) + "»");
        return fichero;
    }

    // El fichero de una sala: src/mundo/salaNN_*.cpp.
    std::string FicheroDeSala(Valor sala) {
        // The room number is padded to two digits: room 7 gives "sala07_" and room 12 gives
        // "sala12_". The first directory entry that starts with the prefix and ends in .cpp is
        // used.
        const std::string prefijo = std::string(sala < 10 ? "sala0" : "sala") + std::to_string(sala) + "_";
        for (const auto& entrada : fs::directory_iterator(raiz_ / "src/mundo")) {
            const std::string nombre = entrada.path().filename().string();
            if (nombre.starts_with(prefijo) && nombre.ends_with(".cpp")) return "src/mundo/" + nombre;
        }
        Fallo("no hay fichero para la sala " + std::to_string(sala));
        return "src/mundo";
    }

    // Failures only accumulate here; nothing stops the walk, and main checks them all before
    // writing.
    void Fallo(std::string porque) { fallos_.push_back(std::move(porque)); }
    const std::vector<std::string>& fallos() const { return fallos_; }
    const fs::path& raiz() const { return raiz_; }

    // Las notas para el traductor, cada una en su mensaje.
    void PonerNotas() {
        // This searches mensajes_, so it has to run after every Anadir call; main calls it last.
        for (const Nota& nota : kNotas) {
            std::vector<Mensaje*> suyos;
            for (Mensaje& m : mensajes_) {
                // A note matches by context and by a prefix of the id. The prefix must be empty,
                // be the whole id, end the id's first line, or be at least 40 characters long. For
                // example, "Abres la puerta" matches "Abres la puerta\n…" but not "Abres la
                // puerta." or "Abres la puertas".
                if (m.contexto != nota.contexto || !std::string_view(m.id).starts_with(nota.empieza)) continue;
                const std::size_t tras = nota.empieza.size();
                if (tras == 0 || m.id.size() == tras || m.id[tras] == '\n' || Caracteres(nota.empieza) >= 40)
                    suyos.push_back(&m);
            }
            // Each note must land in exactly one message. Zero or several matches are a failure,
            // so an edited text or an ambiguous prefix is reported instead of the note being
            // dropped or duplicated.
            if (suyos.size() != 1) {
                Fallo("la nota de «" + std::string(nota.empieza) + "» cae en " + std::to_string(suyos.size()) +
                      " mensajes");
                continue;
            }
            AnadirSinRepetir(suyos.front()->comentarios, std::string(nota.nota));
        }
    }

    std::string Escribir() const;

private:
    // Empty strings are skipped, which covers the vocabulary's empty comment. A repeated comment
    // or reference is kept only once, in the order it was first given.
    static void AnadirSinRepetir(std::vector<std::string>& lista, std::string cosa) {
        if (!cosa.empty() && std::find(lista.begin(), lista.end(), cosa) == lista.end()) lista.push_back(std::move(cosa));
    }

    // Each file is read once and cached by its path under the root. An unreadable file records one
    // failure and caches an empty list, so every later lookup in it fails with "no está".
    const std::vector<std::string>& Lineas(const std::string& fichero) {
        auto [sitio, nuevo] = ficheros_.try_emplace(fichero);
        if (nuevo) {
            std::ifstream entrada(raiz_ / fichero);
            if (!entrada) Fallo(fichero + ": no se puede leer");
            for (std::string linea; std::getline(entrada, linea);) sitio->second.push_back(linea);
        }
        return sitio->second;
    }

    fs::path raiz_;
    std::vector<Mensaje> mensajes_;
    // Key (context, id) gives the index into mensajes_.
    std::map<std::pair<std::string, std::string>, std::size_t> indice_;
    // Lines of each source file, keyed by path relative to raiz_.
    std::map<std::string, std::vector<std::string>> ficheros_;
    std::vector<std::string> fallos_;
};

// Un texto como cadena de un .po: partida tras cada «\n», como la escribe
// gettext.
std::string CadenaPo(std::string_view texto) {
    // Starts with one empty line. Each newline is written as "\n" and then opens a new line, so
    // "Hola\nadiós" becomes the lines "Hola\n" and "adiós".
    std::vector<std::string> lineas(1);
    for (const char c : texto) {
        switch (c) {
            case '\\': lineas.back() += "\\\\"; break;
            case '"': lineas.back() += "\\\""; break;
            case '\t': lineas.back() += "\\t"; break;
            case '\n':
                lineas.back() += "\\n";
                lineas.emplace_back();
                break;
            default: lineas.back().push_back(c);
        }
    }
    // A trailing newline would leave an empty last line; dropping it keeps "A\n" in the short
    // single-line form.
    if (lineas.back().empty()) lineas.pop_back();
    // Zero or one line is written inline (an empty text gives ""). Longer texts use gettext's
    // style: an empty first string, then one quoted string per line.
    if (lineas.size() <= 1) return "\"" + (lineas.empty() ? std::string() : lineas.front()) + "\"";
    std::string salida = "\"\"";
    for (const std::string& l : lineas) salida += "\n\"" + l + "\"";
    return salida;
}

// The header ends with the msgid "" entry that every catalog needs before its messages.
constexpr std::string_view kCabecera =
    R"(# Plantilla de los catálogos de El Zarpón. No se edita: la escribe el
# juego mismo (herramientas/plantilla), con «cmake --build build --target
# plantilla», que además la mezcla en cada po/*.po. po/LEEME.md cuenta cómo
# se traduce.
#
# Los msgid son los textos castellanos tal como están en el código, byte a
# byte; cada texto de varias líneas de una sala es un solo mensaje, con sus
# líneas unidas por \n (la traducción puede tener otro número de líneas, pero
# ninguna más ancha de lo que dice su comentario). Los patrones de cada regla
# van en un solo mensaje con msgctxt "patrones" y las alternativas separadas
# por «|»; "patrones|salaNN" es la traducción propia de una sala, que se busca
# antes que la general. El vocabulario de cada lengua es el mensaje del
# contexto "vocabulario", cuyo msgid es la tabla castellana.
#
msgid ""
msgstr ""
"Project-Id-Version: zarpon 1.0.0\n"
"Report-Msgid-Bugs-To: \n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
"Language-Team: LANGUAGE\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
)";

// The order of each entry is: extracted comments (#.), the pattern note, the width, references
// (#:), the c-format flag, msgctxt, msgid and an empty msgstr. Each entry is preceded by a blank
// line.
std::string Plantilla::Escribir() const {
    std::string salida(kCabecera);
    for (const Mensaje& m : mensajes_) {
        salida += '\n';
        for (const std::string& c : m.comentarios) salida += "#. " + c + "\n";
        if (m.contexto.starts_with("patrones")) salida += "#. " + std::string(kSobreLosPatrones) + "\n";
        if (m.ancho)
            salida += "#. Ancho: ninguna línea de más de " + std::to_string(*m.ancho) + " caracteres.\n";
        for (const std::string& r : m.referencias) salida += "#: " + r + "\n";
        // Any '%' in the id marks the message as c-format, so gettext tools check that the
        // translation keeps the same format directives.
        if (m.id.find('%') != std::string::npos) salida += "#, c-format\n";
        if (!m.contexto.empty()) salida += "msgctxt " + CadenaPo(m.contexto) + "\n";
        salida += "msgid " + CadenaPo(m.id) + "\n";
        salida += "msgstr \"\"\n";
    }
    return salida;
}

// ------------------------------------------------------------------ el mundo

std::string ContextoDePatrones(Valor sala, std::string_view patrones) {
    // Only a pair listed in kPatronesDeSala gets a room context, padded to two digits
    // ("patrones|sala08" for a room numbered 8). Every other pattern shares the general "patrones"
    // context.
    for (const PatronDeSala& p : kPatronesDeSala) {
        if (p.sala == sala && p.patrones == patrones) {
            std::string contexto = "patrones|sala";
            if (sala < 10) contexto.push_back('0');
            return contexto + std::to_string(sala);
        }
    }
    return "patrones";
}

// Gives up to two messages per rule: its lines joined by '\n', which carry the room's width, and
// its patterns joined by '|', which carry no width. Both are located with EnCodigo in the same
// file.
void UnaRegla(Plantilla& p, const Regla& regla, Valor sala, const std::string& donde, const std::string& fichero,
            std::optional<std::size_t> ancho) {
    const std::string quien = donde + ", regla «" + std::string(regla.nombre) + "»";
    if (!regla.efecto.lineas.empty()) {
        const std::string texto = Unir(regla.efecto.lineas, '\n');
        p.Anadir({}, texto, quien + ".", p.EnCodigo(fichero, texto), ancho);
    }
    if (!regla.patrones.empty()) {
        const std::string patrones = Unir(regla.patrones, '|');
        const std::string contexto = ContextoDePatrones(sala, patrones);
        p.Anadir(contexto, patrones, quien + ": sus patrones.", p.EnCodigo(fichero, patrones));
    }
}

// Each variant is one message, with the same comment and width for all of them.
void Variantes(Plantilla& p, const std::vector<Variante>& variantes, const std::string& quien,
               const std::string& fichero, std::size_t ancho) {
    for (const Variante& v : variantes) {
        const std::string texto = Unir(v.lineas, '\n');
        p.Anadir({}, texto, quien, p.EnCodigo(fichero, texto), ancho);
    }
}

void ElMundo(Plantilla& p) {
    const Aventura& mundo = mundo::ElMundoOriginal();
    const std::string comunH = "src/mundo/include/mundo/comun.h", comunCpp = "src/mundo/comun.cpp";

    // El vocabulario va el primero: con él se escriben los patrones.
    p.Anadir(mundo::kContextoVocabulario, mundo::VocabularioCastellano(), "", p.Donde(comunH, "kSustituciones ="));

    // Rooms are walked in number order, which fixes their messages' order in the template after
    // the vocabulary.
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        // Dereferences without a check, so every number in the range must have a room.
        const DatosSala& sala = *mundo.sala(n);
        const std::string fichero = p.FicheroDeSala(n);
        const std::string donde =
            "Sala " + std::to_string(n) + ", " + std::string(kNombreDeSala[n - kPrimeraSala]);
        // The room's width covers its description, its exits and its rule lines, but not its
        // patterns.
        const std::size_t ancho = mundo::AnchoDeSala(n);
        Variantes(p, sala.descripcion, donde + ": la descripción.", fichero, ancho);
        Variantes(p, sala.salidas, donde + ": lo que dice el botón SALIDAS.", fichero, ancho);
        for (const Regla& regla : sala.reglas) UnaRegla(p, regla, n, donde, fichero, ancho);
    }

    const std::string comun = "Lo común a todas las salas";
    // The common rules are passed room 0 and are located in comun.cpp with the common width.
    UnaRegla(p, mundo.reglaPrevia, 0, comun, comunCpp, mundo::kAnchoComun);
    for (const Regla& regla : mundo.colaComun) UnaRegla(p, regla, 0, comun, comunCpp, mundo::kAnchoComun);
    // The look and end patterns are added straight to the "patrones" context, without a room
    // context or a width, and are found in comun.h.
    p.Anadir("patrones", mundo.patronMirar, comun + ": el patrón de mirar.", p.EnCodigo(comunH, mundo.patronMirar));
    for (const Texto& mirada : mundo.mirarGenerico) {
        const std::string texto = Unir(mirada, '\n');
        p.Anadir({}, texto, comun + ": una mirada.", p.EnCodigo(comunCpp, texto), mundo::kAnchoComun);
    }
    p.Anadir("patrones", mundo.patronFin, comun + ": el patrón de acabar.", p.EnCodigo(comunH, mundo.patronFin));
    // Single-line common texts, all located in comun.h and limited to the common width.
    const auto linea = [&](std::string_view texto, const char* que) {
        p.Anadir({}, texto, comun + ": " + que + ".", p.EnCodigo(comunH, texto), mundo::kAnchoComun);
    };
    for (const std::string_view texto : mundo.noEntiendo) linea(texto, "lo que no se entiende");
    linea(mundo.siempreEnObjetos, "una línea de OBJETOS");
    for (const LineaDeObjeto& objeto : mundo.objetos) linea(objeto.linea, "una línea de OBJETOS");
    linea(mundo.partidaGuardada, "Guardar Partida");
    linea(mundo.noSePuedeGuardar, "Guardar Partida");
    linea(mundo.noSePuedeCargar, "Cargar Partida");
    linea(comun::kDespedida, "la caja de la despedida");
    linea(comun::kTituloDespedida, "la caja de la despedida");

    const std::string ayudaCpp = "src/mundo/ayuda.cpp";
    const mundo::TextoAyuda& ayuda = mundo::AyudaOriginal();
    // The introduction and the points are each joined into one message with the help width; the
    // heading has no width.
    for (const Texto texto : {ayuda.introduccion, ayuda.puntos}) {
        const std::string unido = Unir(texto, '\n');
        p.Anadir({}, unido, "La ayuda.", p.EnCodigo(ayudaCpp, unido), mundo::kAnchoDeLaAyuda);
    }
    p.Anadir({}, ayuda.encabezado, "La ayuda.", p.EnCodigo(ayudaCpp, ayuda.encabezado));

    const std::string finalesCpp = "src/mundo/finales.cpp";
    // Both endings are walked; their titles and paragraphs come from finales.cpp and have no
    // width.
    for (const Final final : {Final::Victoria, Final::Derrota}) {
        const mundo::TextoFinal& texto = mundo::FinalOriginal(final);
        const std::string quien = final == Final::Victoria ? "El final bueno." : "El final malo.";
        p.Anadir({}, texto.titular, quien, p.EnCodigo(finalesCpp, texto.titular));
        p.Anadir({}, texto.parrafo, quien, p.EnCodigo(finalesCpp, texto.parrafo));
    }
}

// ------------------------------------------------- los frontales y la sesión

void LaSesion(Plantilla& p) {
    const std::string botones = "src/sesion/include/sesion/tabla_de_botones.h";
    // The label is limited to kAnchoDelRotulo, while the screen-reader description has no width.
    for (const sesion::DatosBoton& b : sesion::kBotones) {
        p.Anadir({}, b.rotulo, "El botón " + std::string(b.control) + ": su rótulo.", p.EnCodigo(botones, b.rotulo),
                 sesion::kAnchoDelRotulo);
        p.Anadir({}, b.descripcion, "El botón " + std::string(b.control) + ": lo que dice de él el lector de pantalla.",
                 p.EnCodigo(botones, b.descripcion));
    }
    const std::string textos = "src/sesion/include/sesion/textos.h";
    for (const std::string_view aviso : {sesion::kNadaQueDeshacer, sesion::kSesionPerdida, sesion::kSesionIncompleta,
                                         sesion::kSesionEnOtraCopia, sesion::kSesionSinGuardar})
        p.Anadir({}, aviso, "Aviso de la sesión, fuera de la lista.", p.EnCodigo(textos, aviso));
    for (const std::string_view texto : {sesion::kCaptionDeshacer, sesion::kTranscripcionRecortada})
        p.Anadir({}, texto, "La transcripción.", p.EnCodigo(textos, texto));
    const std::string ordenes = "src/sesion/include/sesion/ordenes.h";
    // Session orders live in their own context. When the castellana flag is false, the comment
    // warns that the Spanish id only names the message.
    for (const sesion::FilaDeOrdenDeSesion& fila : sesion::kOrdenesDeSesion)
        p.Anadir(sesion::kContextoOrdenesDeSesion, fila.id,
                 "Orden de la sesión: la línea que, escrita sola, " + std::string(fila.que) +
                     ". Una línea entera en mayúsculas; si son varias, separadas por «|»." +
                     (fila.castellana ? "" : " El castellano no la tiene: «" + std::string(fila.id) +
                                                 "» sólo nombra el mensaje."),
                 p.EnCodigo(ordenes, fila.id));
}

void ElTerminal(Plantilla& p) {
    const std::string textos = "src/texto/include/texto/textos.h";
    // Terminal texts have no width, unlike the help points below, which share the help width.
    for (const std::string_view texto : {texto::kUso, texto::kNoEntiendoLaOpcion, texto::kNoSePuedeEscribir})
        p.Anadir({}, texto, "El terminal.", p.EnCodigo(textos, texto));
    for (const std::string_view punto : texto::kPuntosDeLaAyuda)
        p.Anadir({}, punto, "La ayuda del terminal: un punto con las líneas que lo dicen en esa lengua.",
                 p.EnCodigo(textos, punto), mundo::kAnchoDeLaAyuda);
    p.Anadir({}, idioma::kNoHayEseIdioma, "La opción --idioma, en el terminal y en la ventana.",
             p.EnCodigo("src/idioma/include/idioma/eleccion.h", idioma::kNoHayEseIdioma));
}

// Los <string> de un .ui que se traducen (los que no llevan notr), con el
// control y la propiedad de cada uno.
void FormularioUi(Plantilla& p, const std::string& fichero) {
    // Qt's XML stream reader walks the form. controles is a stack of the names of the enclosing
    // widgets and actions, and propiedad is the last <property> name seen.
    QFile ui(QString::fromStdString((p.raiz() / fichero).string()));
    if (!ui.open(QIODevice::ReadOnly)) {
        p.Fallo(fichero + ": no se puede leer");
        return;
    }
    QXmlStreamReader xml(&ui);
    std::vector<std::string> controles;
    std::string propiedad;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto nombre = xml.name();
            if (nombre == QLatin1String("widget") || nombre == QLatin1String("action"))
                controles.push_back(xml.attributes().value("name").toString().toStdString());
            else if (nombre == QLatin1String("property"))
                propiedad = xml.attributes().value("name").toString().toStdString();
            else if (nombre == QLatin1String("string") && xml.attributes().value("notr") != QLatin1String("true")) {
                // The line number is taken before readElementText, which moves the reader past the
                // closing tag.
                const std::string linea = std::to_string(xml.lineNumber());
                const std::string texto = xml.readElementText().toStdString();
                // A string outside any widget or action is given an empty control name.
                const std::string control = controles.empty() ? "" : controles.back();
                p.Anadir({}, texto,
                         "La ventana, " + fs::path(fichero).filename().string() + ": " + propiedad + " de " + control +
                             ".",
                         fichero + ":" + linea);
            }
        } else if (xml.isEndElement()) {
            const auto nombre = xml.name();
            // Popping on each closing widget or action keeps the stack matched to the nesting, so
            // a string names its innermost control.
            if ((nombre == QLatin1String("widget") || nombre == QLatin1String("action")) && !controles.empty())
                controles.pop_back();
        }
    }
    // A parse error is recorded, but the strings read before it have already been added.
    if (xml.hasError()) p.Fallo(fichero + ": " + xml.errorString().toStdString());
}

void LaVentana(Plantilla& p) {
    // The four forms, in a fixed order that sets the order of their messages.
    for (const char* ui : {"src/ventanas/Form1.ui", "src/ventanas/Form2.ui", "src/ventanas/Form3.ui",
                           "src/ventanas/Transcripcion.ui"})
        FormularioUi(p, ui);
    const std::string textos = "src/ventanas/textos.h";
    for (const std::string_view texto :
         {ventanas::kAtajoDeshacer, ventanas::kAtajoTranscripcion, ventanas::kAtajoNuevaPartida,
          ventanas::kPreguntaNuevaPartida, ventanas::kSi, ventanas::kNo, ventanas::kGuardarLaTranscripcion,
          ventanas::kFicheroTranscripcion, ventanas::kFiltroTexto, ventanas::kNoSeGuardoLaTranscripcion})
        p.Anadir({}, texto, "La ventana.", p.EnCodigo(textos, texto));
}

void LaPagina(Plantilla& p) {
    const std::string textos = "web/textos_de_la_pagina.h";
    // A null atributo means the text belongs to the element's content rather than to an attribute.
    for (const web::TextoDeLaPagina& t : web::kTextosDeLaPagina)
        p.Anadir({}, t.texto,
                 "La página: " + (t.atributo ? "el atributo " + std::string(t.atributo) : std::string("el texto")) +
                     " de " + t.id + ".",
                 p.EnCodigo(textos, t.texto));
    for (const std::string_view texto : {web::kSinPartida, web::kFicheroTranscripcion, web::kSinCatalogo,
                                         web::kRegistroDeOtra, web::kRegistroPerdido})
        p.Anadir({}, texto, "La página.", p.EnCodigo(textos, texto));
    p.Anadir({}, web::kSinGuion, "La página, sin JavaScript.", p.EnCodigo(textos, web::kSinGuion));
    for (const web::AvisoDeArranque& aviso : web::kAvisosDeArranque)
        p.Anadir({}, aviso.texto, "La página, al arrancar: el aviso «" + std::string(aviso.clave) + "».",
                 p.EnCodigo(textos, aviso.texto));
    p.Anadir({}, web::kNombreDelJuego, "El manifiesto de la página: su nombre.",
             p.EnCodigo(textos, web::kNombreDelJuego));
    p.Anadir({}, web::kDescripcionDelJuego, "El manifiesto de la página: su descripción.",
             p.EnCodigo(textos, web::kDescripcionDelJuego));
}

// Only the subtitle takes its own context, kContextoPortada. The credits and the version go
// without a context, so they merge with any equal text elsewhere.
void LaPortada(Plantilla& p) {
    const std::string portada = "herramientas/pintor/portada.h";
    p.Anadir(pintor::kContextoPortada, pintor::kSubtitulo, "La portada.", p.EnCodigo(portada, pintor::kSubtitulo));
    for (const pintor::Credito& c : pintor::kCreditos) {
        p.Anadir({}, c.oficio, "La portada.", p.EnCodigo(portada, c.oficio));
        p.Anadir({}, c.quien, "La portada.", p.EnCodigo(portada, c.quien));
    }
    p.Anadir({}, pintor::kVersion, "La portada.", p.EnCodigo(portada, pintor::kVersion));
}

// El escritorio: las claves que se traducen del .desktop, y los textos del
// AppStream (nombre, resumen, quién lo hace y cada párrafo).
void ElEscritorio(Plantilla& p) {
    // Only the keys Name, GenericName, Comment and Keywords of the [Desktop Entry] group are
    // taken. A localized key such as Name[en] does not match, because its key keeps the brackets.
    const std::string desktop = "datos/es.elzarpon.zarpon.desktop";
    {
        std::ifstream entrada(p.raiz() / desktop);
        // On failure the loop below reads nothing, so no desktop messages are added.
        if (!entrada) p.Fallo(desktop + ": no se puede leer");
        std::string grupo;
        int n = 0;
        for (std::string linea; std::getline(entrada, linea);) {
            ++n;
            // The group changes on any line starting with '['. n counts lines from 1 for the
            // reference.
            if (linea.starts_with('[')) grupo = linea;
            const std::size_t igual = linea.find('=');
            if (grupo != "[Desktop Entry]" || igual == std::string::npos) continue;
            const std::string clave = linea.substr(0, igual);
            if (clave == "Name" || clave == "GenericName" || clave == "Comment" || clave == "Keywords")
                p.Anadir({}, linea.substr(igual + 1), "El escritorio: la clave " + clave + " del .desktop.",
                         desktop + ":" + std::to_string(n));
        }
    }
    const std::string metainfo = "datos/es.elzarpon.zarpon.metainfo.xml";
    QFile fichero(QString::fromStdString((p.raiz() / metainfo).string()));
    if (!fichero.open(QIODevice::ReadOnly)) {
        p.Fallo(metainfo + ": no se puede leer");
        return;
    }
    QXmlStreamReader xml(&fichero);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Matches name, summary, developer_name, p and li at any depth of the AppStream file.
        const std::string elemento = xml.name().toString().toStdString();
        if (elemento != "name" && elemento != "summary" && elemento != "developer_name" && elemento != "p" &&
            elemento != "li")
            continue;
        const std::string linea = std::to_string(xml.lineNumber());
        // Los espacios de la sangría, juntados como los junta quien lo lee.
        const std::string texto = xml.readElementText().simplified().toStdString();
        p.Anadir({}, texto, "El escritorio: <" + elemento + "> del AppStream.", metainfo + ":" + linea);
    }
    if (xml.hasError()) p.Fallo(metainfo + ": " + xml.errorString().toStdString());
}

}  // namespace zarpon::plantilla

// Walks every source into one Plantilla, attaches the notes, and writes the template only when no
// failure was recorded.
int main(int argc, char** argv) {
    using namespace zarpon::plantilla;
    // A wrong argument count exits with 2, which is kept apart from the 1 used for failures.
    if (argc != 3) {
        std::fputs("uso: zarpon-plantilla RAIZ SALIDA.pot\n", stderr);
        return 2;
    }
    Plantilla p{fs::path(argv[1])};
    // The order of these calls fixes the order of messages in the .pot, since each message stays
    // where it was first added.
    ElMundo(p);
    LaSesion(p);
    LaVentana(p);
    ElTerminal(p);
    LaPagina(p);
    LaPortada(p);
    ElEscritorio(p);
    // Notes are attached only after every message exists.
    p.PonerNotas();
    for (const std::string& fallo : p.fallos()) std::fprintf(stderr, "zarpon-plantilla: %s\n", fallo.c_str());
    // With any failure nothing is written, so an existing SALIDA.pot is left as it was.
    if (!p.fallos().empty()) return 1;
    const fs::path salida = argv[2];
    // Writing to a .tmp file and renaming it means SALIDA.pot is replaced only by a fully written
    // file.
    const fs::path temporal = salida.string() + ".tmp";
    {
        // Binary mode writes the '\n' line ends as they are, with no translation.
        std::ofstream f(temporal, std::ios::binary);
        f << p.Escribir();
        // The stream state is checked after the whole template is written, and the rename is
        // skipped on error.
        if (!f) {
            std::fprintf(stderr, "zarpon-plantilla: no se puede escribir %s\n", temporal.c_str());
            return 1;
        }
    }
    // The rename replaces any existing SALIDA.pot.
    fs::rename(temporal, salida);
    return 0;
}
