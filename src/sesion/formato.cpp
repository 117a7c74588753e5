/*
 * Converts a session Registro to text and back. EscribirCuerpo writes version-2 chunk bodies, and
 * CabeceraViva and Sellado wrap them with the live or sealed header. LeerVivo, CuerpoSellado and
 * LeerCuerpo take those texts apart again, while the V1 functions only read the older format into
 * the same Registro. Each chunk numbers its own text lines through a Locales built from its T
 * rows, so every call for one chunk must share the same Locales. Huella gives the fingerprint that
 * the live header lists for each sealed chunk.
 */
#include "sesion/formato.h"

#include <charconv>
#include <utility>

#include "motor/coincide.h"
#include "sesion/tabla_de_botones.h"

namespace zarpon::sesion::formato {

namespace {

// Version-1 headers, used here only for reading; CabeceraViva and Sellado write the version-2
// headers.
constexpr std::string_view kCabeceraVivaV1 = "zarpon-sesion 1";
constexpr std::string_view kCabeceraSelladaV1 = "zarpon-sesion-trozo 1";
// Más trozos que esto no salen de ninguna sesión que quepa bajo el tope.
constexpr std::size_t kMaxTrozos = 100000;

// Appends texto with backslash, tab, newline and carriage return turned into two-character
// escapes, so no text can split a tab-separated field or a newline-ended row.
void Escapar(std::string& salida, std::string_view texto) {
    for (const char c : texto) {
        switch (c) {
            case '\\': salida += "\\\\"; break;
            case '\t': salida += "\\t"; break;
            case '\n': salida += "\\n"; break;
            case '\r': salida += "\\r"; break;
            default: salida += c;
        }
    }
}

// Inverse of Escapar: gives nothing on a raw carriage return, a lone backslash at the end, or any
// escape other than \\, \t, \n and \r.
std::optional<std::string> Desescapar(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r') return std::nullopt;
        if (c != '\\') {
            salida += c;
            continue;
        }
        // Steps past the backslash; a backslash as the last character is a cut-off escape.
        if (++i == texto.size()) return std::nullopt;
        switch (texto[i]) {
            case '\\': salida += '\\'; break;
            case 't': salida += '\t'; break;
            case 'n': salida += '\n'; break;
            case 'r': salida += '\r'; break;
            default: return std::nullopt;
        }
    }
    return salida;
}

// Parses all of texto as a decimal Entero; fails on empty text, text from_chars rejects, overflow,
// or trailing characters, so "12x" and "" both give false, and valor may already be written when
// trailing characters follow.
template <typename Entero>
bool Numero(std::string_view texto, Entero& valor) {
    if (texto.empty()) return false;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc() && fin == texto.data() + texto.size();
}

// Single-digit code for the dibujo field; Ayuda and any value not listed fall through to '3'.
char LetraDeImagen(Imagen imagen) {
    switch (imagen) {
        case Imagen::Retrato: return '1';
        case Imagen::Titulo: return '2';
        case Imagen::Ayuda: break;
    }
    return '3';
}

// Only exact one-character strings match, so "01" or "" gives nothing.
std::optional<Imagen> ImagenDeLetra(std::string_view letra) {
    if (letra == "1") return Imagen::Retrato;
    if (letra == "2") return Imagen::Titulo;
    if (letra == "3") return Imagen::Ayuda;
    return std::nullopt;
}

// Los botones de la versión 1, por su posición.
constexpr Boton kBotonesV1[] = {Boton::Objetos, Boton::Descripcion, Boton::Salidas, Boton::Guardar,
                                Boton::Cargar,  Boton::Ayuda,       Boton::Fin};

// Writes each Estado field reached through the member pointers of kVariablesEnOrden,
// comma-separated in that order; LeerEstado reads them back by the same order, so the order is
// part of the format.
void EscribirEstado(std::string& salida, const Estado& estado) {
    bool primero = true;
    for (const Variable v : kVariablesEnOrden) {
        if (!primero) salida += ',';
        primero = false;
        salida += std::to_string(estado.*v);
    }
}

// Needs exactly one value per entry of kVariablesEnOrden; fields parsed before a failing one stay
// written in estado.
bool LeerEstado(std::string_view texto, Estado& estado) {
    const std::vector<std::string_view> valores = Partir(texto, ',');
    if (valores.size() != kVariablesEnOrden.size()) return false;
    for (std::size_t i = 0; i < valores.size(); ++i)
        if (!Numero(valores[i], estado.*kVariablesEnOrden[i])) return false;
    return true;
}

// Space-separated decimals; an empty vector writes nothing, which LeerLineas reads back as no
// lines.
void EscribirLineas(std::string& salida, const std::vector<std::uint32_t>& numeros) {
    bool primero = true;
    for (const std::uint32_t n : numeros) {
        if (!primero) salida += ' ';
        primero = false;
        salida += std::to_string(n);
    }
}

// Los números de líneas de un trozo, pasados a los de todo el registro.
bool LeerLineas(std::string_view texto, const std::vector<std::uint32_t>& locales,
                std::vector<std::uint32_t>& lineas) {
    // An empty field is an empty list, not a parse error.
    if (texto.empty()) return true;
    for (const std::string_view numero : Partir(texto, ' ')) {
        std::uint32_t n = 0;
        // n is a chunk-local number, valid only if a T row of this chunk defined it; with locales
        // {7, 3}, the text "1 0" appends 3 then 7.
        if (!Numero(numero, n) || n >= locales.size()) return false;
        lineas.push_back(locales[n]);
    }
    return true;
}

// Un trozo de la versión 1, con su cabecera: cada uno escribe entero el
// estado de su primer evento, y todos comparten los números de las líneas.
bool LeerTrozoV1(std::string_view texto, std::string_view cabecera, Registro& registro) {
    // A version-1 chunk must end in a newline; that last one is dropped so the split gives no
    // empty final row.
    if (texto.empty() || texto.back() != '\n') return false;
    texto.remove_suffix(1);
    const std::vector<std::string_view> renglones = Partir(texto, '\n');
    if (renglones.empty() || renglones.front() != cabecera) return false;
    bool primeroDelTrozo = true;
    for (std::size_t r = 1; r < renglones.size(); ++r) {
        const std::vector<std::string_view> campos = Partir(renglones[r], '\t');
        if (campos.size() == 2 && campos[0] == "T") {
            const std::optional<std::string> linea = Desescapar(campos[1]);
            // In version 1 line numbers run across all chunks, so a text the registry already has
            // means the chunks do not fit together.
            if (!linea || registro.Tiene(*linea)) return false;
            registro.Id(*linea);
            continue;
        }
        // Eight fields: E, type, text, image, state, cleared flag, final and lines.
        if (campos.size() != 8 || campos[0] != "E") return false;
        Evento e;
        const std::string_view tipo = campos[1];
        if (tipo == "I" || tipo == "O" || tipo == "D") {
            // The type letter is cast straight to the enum, so the Evento::Tipo values are these
            // letters.
            e.tipo = static_cast<Evento::Tipo>(tipo[0]);
        } else if (tipo.size() == 2 && tipo[0] == 'B' && tipo[1] >= '0' &&
                   static_cast<std::size_t>(tipo[1] - '0') < kBotones.size()) {
            e.tipo = Evento::Tipo::Boton;
            // Bn is the button at position n of kBotonesV1, so B3 is Guardar.
            e.boton = kBotonesV1[tipo[1] - '0'];
        } else {
            return false;
        }
        // Una sesión empieza por su inicio, y sólo ahí hay uno.
        if ((e.tipo == Evento::Tipo::Inicio) != registro.vacio()) return false;
        std::optional<std::string> orden = Desescapar(campos[2]);
        if (!orden) return false;
        if (e.tipo == Evento::Tipo::Inicio) {
            // El recorte era el texto «R» del inicio.
            if (!orden->empty() && *orden != "R") return false;
            e.recorte = *orden == "R";
        } else {
            e.texto = std::move(*orden);
        }
        const std::optional<Imagen> imagen = ImagenDeLetra(campos[3]);
        if (!imagen) return false;
        e.imagen = *imagen;
        if (campos[4] == "=") {
            // "=" copies the previous event's state, which needs an earlier event in this same
            // chunk.
            if (primeroDelTrozo) return false;
            e.estado = registro.eventos().back().estado;
        } else if (!LeerEstado(campos[4], e.estado)) {
            return false;
        }
        if (campos[5] != "0" && campos[5] != "1") return false;
        e.borro = campos[5] == "1";
        // Version 1 stores no final; any other value rejects the chunk.
        if (campos[6] != "-") return false;
        if (!campos[7].empty()) {
            for (const std::string_view numero : Partir(campos[7], ' ')) {
                std::uint32_t id = 0;
                // These ids index the whole registry, so each must already exist: with three lines
                // registered, 3 is rejected.
                if (!Numero(numero, id) || id >= registro.lineas()) return false;
                e.lineas.push_back(id);
            }
        }
        registro.Anadir(std::move(e));
        primeroDelTrozo = false;
    }
    return true;
}

}  // namespace

// FNV-style 64-bit hash: each byte is XORed in, then the value is multiplied by the prime.
std::string Huella(std::string_view texto) {
    // El valor de partida no es el del FNV-1a publicado (le falta su última
    // cifra); con él se sellaron todos los registros guardados, y se queda.
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : texto) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Dieciséis cifras hexadecimales en minúscula, con ceros delante. A mano:
    // en la página, snprintf se llevaría todo printf al WebAssembly.
    std::string cifras(16, '0');
    // Fills from the last digit back, four low bits per step, so a hash of 0x1f becomes
    // 000000000000001f.
    for (std::size_t i = 16; i-- > 0; h >>= 4) cifras[i] = "0123456789abcdef"[h & 0xf];
    return cifras;
}

// --- La versión 2 ---

void EscribirCuerpo(const Registro& registro, std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo,
                    Locales& locales, std::string& salida) {
    const std::vector<Evento>& eventos = registro.eventos();
    // Las líneas que aún no tiene el trozo, con su número del trozo.
    const auto definir = [&](const std::vector<std::uint32_t>& ids) {
        for (const std::uint32_t id : ids) {
            // try_emplace offers the next local number; an id that already has one writes nothing,
            // so each line gets a single T row per chunk however often it is cited.
            const auto [posicion, nueva] =
                locales.numeros.try_emplace(id, static_cast<std::uint32_t>(locales.ids.size()));
            if (!nueva) continue;
            locales.ids.push_back(id);
            salida += "T\t";
            Escapar(salida, registro.Linea(id));
            salida += '\n';
        }
    };
    // Maps registry ids to this chunk's numbers; at() needs every id to have passed through
    // definir, which happens just before each use.
    const auto numeros = [&](const std::vector<std::uint32_t>& ids) {
        std::vector<std::uint32_t> n;
        n.reserve(ids.size());
        for (const std::uint32_t id : ids) n.push_back(locales.numeros.at(id));
        return n;
    };
    for (std::size_t i = desde; i < hasta; ++i) {
        const Evento& e = eventos[i];
        // The P row is written only when desde is the chunk's first event, that is, when the chunk
        // is written from its start; later calls that append events to the same chunk have desde
        // past inicioDelTrozo and skip it.
        if (i == inicioDelTrozo && e.tipo != Evento::Tipo::Inicio && i > 0) {
            // Cómo estaba todo antes: lo que este trozo necesita para leerse solo.
            const std::vector<std::uint32_t> antes = registro.ListaTras(i - 1);
            definir(antes);
            salida += "P\t";
            salida += LetraDeImagen(eventos[i - 1].imagen);
            salida += '\t';
            EscribirEstado(salida, eventos[i - 1].estado);
            salida += '\t';
            EscribirLineas(salida, numeros(antes));
            salida += '\n';
        }
        // Lines are defined before the E row that cites them, since the reader resolves local
        // numbers row by row.
        definir(e.lineas);
        salida += "E\t";
        salida += static_cast<char>(e.tipo);
        salida += '\t';
        salida += e.tipo == Evento::Tipo::Boton ? NombreDe(e.boton) : "-";
        salida += e.recorte ? "\t1\t" : "\t0\t";
        Escapar(salida, e.texto);
        salida += '\t';
        salida += LetraDeImagen(e.imagen);
        salida += '\t';
        // El estado sólo cuando cambia, salvo al principio de cada trozo.
        if (i > inicioDelTrozo && eventos[i - 1].estado == e.estado) {
            // The first event of each chunk always writes its state in full, so a reader never
            // needs an earlier chunk to resolve "=".
            salida += '=';
        } else {
            EscribirEstado(salida, e.estado);
        }
        salida += e.borro ? "\t1\t" : "\t0\t";
        // Writes V or D for a final and - otherwise; LeerCuerpo accepts only -.
        salida += !e.final ? '-' : *e.final == Final::Victoria ? 'V' : 'D';
        salida += '\t';
        EscribirLineas(salida, numeros(e.lineas));
        salida += '\n';
    }
}

// Sealed chunks 4 and 5 give "zarpon-sesion 2\ntrozos 2 4:<huella> 5:<huella>\n"; LeerVivo needs
// the numbers nonzero and rising.
std::string CabeceraViva(const std::vector<Nombrado>& sellados) {
    std::string cabecera(kCabeceraViva);
    cabecera += "\ntrozos ";
    cabecera += std::to_string(sellados.size());
    for (const Nombrado& s : sellados) {
        cabecera += ' ';
        cabecera += std::to_string(s.numero);
        cabecera += ':';
        cabecera += s.huella;
    }
    cabecera += '\n';
    return cabecera;
}

// Header, newline, body: CuerpoSellado strips exactly the first two.
std::string Sellado(std::string_view cuerpo) {
    std::string trozo(kCabeceraSellada);
    trozo += '\n';
    trozo += cuerpo;
    return trozo;
}

// Needs two newlines: the first line must be the version-2 header and the second "trozos", a count
// up to kMaxTrozos and exactly that many number:huella pairs. The body is a view into texto, valid
// only while texto lives.
std::optional<Vivo> LeerVivo(std::string_view texto) {
    const std::size_t fin1 = texto.find('\n');
    const std::size_t fin2 = fin1 == std::string_view::npos ? fin1 : texto.find('\n', fin1 + 1);
    if (fin2 == std::string_view::npos || texto.substr(0, fin1) != kCabeceraViva) return std::nullopt;
    const std::vector<std::string_view> trozos = Partir(texto.substr(fin1 + 1, fin2 - fin1 - 1), ' ');
    std::size_t n = 0;
    if (trozos.size() < 2 || trozos[0] != "trozos" || !Numero(trozos[1], n) || n > kMaxTrozos ||
        trozos.size() != n + 2)
        return std::nullopt;
    Vivo vivo;
    for (std::size_t k = 0; k < n; ++k) {
        // Cada uno con su número, de menor a mayor.
        const std::vector<std::string_view> par = Partir(trozos[k + 2], ':');
        std::size_t numero = 0;
        // Numbers must be nonzero and strictly rising, so "1:a 1:b" or "3:a 2:b" fails; the huella
        // is kept as written, not checked here.
        if (par.size() != 2 || !Numero(par[0], numero) || numero == 0 ||
            (!vivo.sellados.empty() && numero <= vivo.sellados.back().numero))
            return std::nullopt;
        vivo.sellados.push_back({numero, std::string(par[1])});
    }
    vivo.cuerpo = texto.substr(fin2 + 1);
    return vivo;
}

// Needs the header followed by a newline; the body after it may be empty.
std::optional<std::string_view> CuerpoSellado(std::string_view sellado) {
    if (!sellado.starts_with(kCabeceraSellada) || sellado.size() <= kCabeceraSellada.size() ||
        sellado[kCabeceraSellada.size()] != '\n')
        return std::nullopt;
    return sellado.substr(kCabeceraSellada.size() + 1);
}

// primero stays true until the first E row, and antes holds a P row until that E decides whether
// to add it to the registry.
Trozo LeerCuerpo(std::string_view cuerpo, bool hueco, Registro& registro, Locales& locales) {
    bool primero = true;
    std::optional<Evento> antes;  // lo que dice la P
    while (!cuerpo.empty()) {
        const std::size_t fin = cuerpo.find('\n');
        // Una línea sin su salto es una línea a medias.
        if (fin == std::string_view::npos) return Trozo::Cortado;
        const std::string_view renglon = cuerpo.substr(0, fin);
        cuerpo.remove_prefix(fin + 1);
        const std::vector<std::string_view> campos = Partir(renglon, '\t');
        if (campos.size() == 2 && campos[0] == "T") {
            const std::optional<std::string> linea = Desescapar(campos[1]);
            if (!linea) return Trozo::Cortado;
            const std::uint32_t id = registro.Id(*linea);
            // The local number is the position in ids; if the same id comes twice, try_emplace
            // keeps its first number.
            locales.numeros.try_emplace(id, static_cast<std::uint32_t>(locales.ids.size()));
            locales.ids.push_back(id);
            continue;
        }
        // A P row counts only before the first E row and only once; any other P falls through and
        // fails as a row that is not E.
        if (campos.size() == 4 && campos[0] == "P" && primero && !antes) {
            Evento inicio;
            // The P becomes a start event marked recorte and borro, carrying the earlier image,
            // state and lines.
            inicio.recorte = true;
            inicio.borro = true;
            const std::optional<Imagen> imagen = ImagenDeLetra(campos[1]);
            if (!imagen || !LeerEstado(campos[2], inicio.estado) ||
                !LeerLineas(campos[3], locales.ids, inicio.lineas))
                return Trozo::Cortado;
            inicio.imagen = *imagen;
            antes = std::move(inicio);
            continue;
        }
        // Ten fields: E, tipo, botón, recorte, texto, dibujo, estado, borró, final and líneas.
        if (campos.size() != 10 || campos[0] != "E") return Trozo::Cortado;
        Evento e;
        const std::string_view tipo = campos[1];
        if (tipo == "I" || tipo == "O" || tipo == "D" || tipo == "B") {
            e.tipo = static_cast<Evento::Tipo>(tipo[0]);
        } else {
            return Trozo::Cortado;
        }
        if (e.tipo == Evento::Tipo::Boton) {
            const std::optional<Boton> boton = BotonLlamado(campos[2]);
            if (!boton) return Trozo::Cortado;
            e.boton = *boton;
        } else if (campos[2] != "-") {
            return Trozo::Cortado;
        }
        if (campos[3] != "0" && campos[3] != "1") return Trozo::Cortado;
        e.recorte = campos[3] == "1";
        // Only a start may carry recorte.
        if (e.recorte && e.tipo != Evento::Tipo::Inicio) return Trozo::Cortado;
        std::optional<std::string> texto = Desescapar(campos[4]);
        if (!texto) return Trozo::Cortado;
        e.texto = std::move(*texto);
        const std::optional<Imagen> imagen = ImagenDeLetra(campos[5]);
        if (!imagen) return Trozo::Cortado;
        e.imagen = *imagen;
        if (campos[6] == "=") {
            // "=" needs an earlier event of this chunk to copy from.
            if (primero) return Trozo::Cortado;
            e.estado = registro.eventos().back().estado;
        } else if (!LeerEstado(campos[6], e.estado)) {
            return Trozo::Cortado;
        }
        if (campos[7] != "0" && campos[7] != "1") return Trozo::Cortado;
        e.borro = campos[7] == "1";
        // De una ventana del final no se vuelve: la sesión acaba ahí.
        if (campos[8] != "-") return Trozo::Cortado;
        if (!LeerLineas(campos[9], locales.ids, e.lineas)) return Trozo::Cortado;
        if (primero) {
            // El primer evento del trozo: o el inicio de la partida, o lo
            // que sigue a lo anterior. Tras un hueco, lo que dice su P.
            if (e.tipo == Evento::Tipo::Inicio) {
                // A first-event start is accepted on an empty registry, after a hueco, or as a
                // recorte; a plain start after existing events is rejected.
                if (!registro.vacio() && !hueco && !e.recorte) return Trozo::Cortado;
            } else if (registro.vacio() || hueco) {
                // A non-start first event with nothing before it, or after a hueco, needs the P
                // row, whose start event goes in just before it; otherwise it simply continues the
                // registry.
                if (!antes) return Trozo::Cortado;
                registro.Anadir(std::move(*antes));
            }
            primero = false;
        } else if (e.tipo == Evento::Tipo::Inicio && !e.recorte) {
            // Sólo hay un inicio de partida; un recorte en medio es lo que
            // quedó tras un trozo perdido.
            return Trozo::Cortado;
        }
        // Sólo se deshace un paso que hubo, salvo tras un recorte, que
        // puede haberse llevado el paso.
        if (e.tipo == Evento::Tipo::Deshacer && registro.pasos().empty() && !registro.HayRecorte())
            return Trozo::Cortado;
        registro.Anadir(std::move(e));
    }
    // An empty body gives Entero without adding anything.
    return Trozo::Entero;
}

// --- La versión 1 ---

bool EsVersionUno(std::string_view vivo) {
    // The header must be followed at once by a newline, so "zarpon-sesion 10" does not match.
    return vivo.starts_with(kCabeceraVivaV1) && vivo.size() > kCabeceraVivaV1.size() &&
           vivo[kCabeceraVivaV1.size()] == '\n';
}

// Checks the same trozos line as LeerVivo, without checking the first line, and returns the tokens
// after the count unparsed, as views into vivo in written order.
std::optional<std::vector<std::string_view>> SelladosV1(std::string_view vivo) {
    const std::size_t fin1 = vivo.find('\n');
    if (fin1 == std::string_view::npos) return std::nullopt;
    const std::size_t fin2 = vivo.find('\n', fin1 + 1);
    if (fin2 == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> trozos = Partir(vivo.substr(fin1 + 1, fin2 - fin1 - 1), ' ');
    std::size_t n = 0;
    if (trozos.size() < 2 || trozos[0] != "trozos" || !Numero(trozos[1], n) || n > kMaxTrozos ||
        trozos.size() != n + 2)
        return std::nullopt;
    return std::vector<std::string_view>(trozos.begin() + 2, trozos.end());
}

bool LeerSelladoV1(std::string_view sellado, Registro& registro) {
    return LeerTrozoV1(sellado, kCabeceraSelladaV1, registro);
}

bool LeerVivoV1(std::string_view vivo, Registro& registro) {
    if (!EsVersionUno(vivo)) return false;
    // Sin la línea de los trozos, que ya se ha leído.
    const std::size_t fin1 = vivo.find('\n');
    const std::size_t fin2 = fin1 == std::string_view::npos ? fin1 : vivo.find('\n', fin1 + 1);
    if (fin2 == std::string_view::npos) return false;
    // Header plus everything from the second newline on, newline included: the trozos line is
    // dropped so LeerTrozoV1 sees its header, then the event rows.
    std::string resto(kCabeceraVivaV1);
    resto += vivo.substr(fin2);
    return LeerTrozoV1(resto, kCabeceraVivaV1, registro);
}

}  // namespace zarpon::sesion::formato
