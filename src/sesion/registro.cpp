#include "sesion/registro.h"


#include "sesion/botones.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "mundo/traduccion.h"

namespace zarpon::sesion {

namespace {

constexpr std::string_view kCabeceraViva = "zarpon-sesion 2";
constexpr std::string_view kCabeceraSellada = "zarpon-sesion-trozo 2";
constexpr std::string_view kCabeceraVivaV1 = "zarpon-sesion 1";
constexpr std::string_view kCabeceraSelladaV1 = "zarpon-sesion-trozo 1";
// Más trozos que esto no salen de ninguna sesión que quepa bajo el tope.
constexpr std::size_t kMaxTrozos = 100000;

// FNV-1a de 64 bits: basta para notar un trozo que no es el que se selló.
std::string Huella(std::string_view texto) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : texto) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Dieciséis cifras hexadecimales en minúscula, con ceros delante. A mano:
    // en la página, snprintf se llevaría todo printf al WebAssembly.
    std::string cifras(16, '0');
    for (std::size_t i = 16; i-- > 0; h >>= 4) cifras[i] = "0123456789abcdef"[h & 0xf];
    return cifras;
}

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

// Corta en trozos por un separador; el último trozo puede ser vacío.
std::vector<std::string_view> Partir(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t hasta = texto.find(separador, desde);
        if (hasta == std::string_view::npos) {
            partes.push_back(texto.substr(desde));
            return partes;
        }
        partes.push_back(texto.substr(desde, hasta - desde));
        desde = hasta + 1;
    }
}

template <typename Entero>
bool Numero(std::string_view texto, Entero& valor) {
    if (texto.empty()) return false;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return error == std::errc() && fin == texto.data() + texto.size();
}

char LetraDeImagen(Imagen imagen) {
    switch (imagen) {
        case Imagen::Retrato: return '1';
        case Imagen::Titulo: return '2';
        case Imagen::Ayuda: break;
    }
    return '3';
}

std::optional<Imagen> ImagenDeLetra(std::string_view letra) {
    if (letra == "1") return Imagen::Retrato;
    if (letra == "2") return Imagen::Titulo;
    if (letra == "3") return Imagen::Ayuda;
    return std::nullopt;
}

// Los botones de la versión 1, por su posición.
constexpr Boton kBotonesV1[] = {Boton::Objetos, Boton::Descripcion, Boton::Salidas, Boton::Guardar,
                                Boton::Cargar,  Boton::Ayuda,       Boton::Fin};

void EscribirEstado(std::string& salida, const Estado& estado) {
    bool primero = true;
    for (const Variable v : kVariablesEnOrden) {
        if (!primero) salida += ',';
        primero = false;
        salida += std::to_string(estado.*v);
    }
}

bool LeerEstado(std::string_view texto, Estado& estado) {
    const std::vector<std::string_view> valores = Partir(texto, ',');
    if (valores.size() != kVariablesEnOrden.size()) return false;
    for (std::size_t i = 0; i < valores.size(); ++i)
        if (!Numero(valores[i], estado.*kVariablesEnOrden[i])) return false;
    return true;
}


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
    if (texto.empty()) return true;
    for (const std::string_view numero : Partir(texto, ' ')) {
        std::uint32_t n = 0;
        if (!Numero(numero, n) || n >= locales.size()) return false;
        lineas.push_back(locales[n]);
    }
    return true;
}

}  // namespace


std::uint32_t Registro::Id(std::string_view linea) {
    const auto [posicion, nueva] = ids_.try_emplace(std::string(linea), static_cast<std::uint32_t>(lineas_.size()));
    if (nueva) lineas_.emplace_back(linea);
    return posicion->second;
}

void Registro::Anadir(Evento evento) {
    // Un inicio no tiene nada detrás que deshacer, aunque sea un recorte.
    if (evento.tipo == Evento::Tipo::Inicio) pasos_.clear();
    if (evento.EsPaso()) pasos_.push_back(eventos_.size());
    // Tras un recorte, un deshacer puede ir a un paso que ya no está.
    if (evento.tipo == Evento::Tipo::Deshacer && !pasos_.empty()) pasos_.pop_back();
    eventos_.push_back(std::move(evento));
}

void Registro::RehacerPasos() {
    pasos_.clear();
    for (std::size_t i = 0; i < eventos_.size(); ++i) {
        const Evento& e = eventos_[i];
        if (e.tipo == Evento::Tipo::Inicio) pasos_.clear();
        if (e.EsPaso()) pasos_.push_back(i);
        if (e.tipo == Evento::Tipo::Deshacer && !pasos_.empty()) pasos_.pop_back();
    }
}

std::vector<std::uint32_t> Registro::ListaTras(std::size_t i) const {
    // Se vuelve atrás hasta el último evento que vació la lista.
    std::size_t desde = i;
    while (desde > 0 && !eventos_[desde].borro) --desde;
    std::vector<std::uint32_t> lista;
    for (std::size_t j = desde; j <= i; ++j)
        lista.insert(lista.end(), eventos_[j].lineas.begin(), eventos_[j].lineas.end());
    return lista;
}

std::vector<std::string> Registro::Ordenes() const {
    std::vector<std::string> ordenes;
    for (const Evento& e : eventos_)
        if (e.tipo == Evento::Tipo::Orden) ordenes.push_back(e.texto);
    return ordenes;
}

std::vector<std::string> Registro::Transcribir(std::size_t i, const mundo::Edicion& edicion) const {
    const Evento& e = eventos_[i];
    std::vector<std::string> salida;
    switch (e.tipo) {
        case Evento::Tipo::Inicio:
            if (e.recorte) salida.emplace_back(edicion.Tr(kTranscripcionRecortada));
            break;
        case Evento::Tipo::Orden:
            salida.push_back("> " + e.texto);
            break;
        case Evento::Tipo::Boton:
            salida.push_back("> [" + std::string(Rotulo(e.boton, edicion.catalogo())) + "]");
            break;
        case Evento::Tipo::Deshacer:
            salida.push_back("> [" + std::string(edicion.Tr(kCaptionDeshacer)) + "]");
            break;
    }
    for (const std::uint32_t id : e.lineas) salida.push_back(lineas_[id]);
    if (e.final) {
        const mundo::TextoFinal& texto = edicion.Final(*e.final);
        salida.emplace_back(texto.titular);
        salida.emplace_back(texto.parrafo);
    }
    return salida;
}

Evento Registro::Situacion(std::size_t i) const {
    // Un inicio recortado que pone la pantalla, el dibujo y el estado de
    // como estaba todo al acabar el evento i.
    Evento inicio;
    inicio.recorte = true;
    inicio.estado = eventos_[i].estado;
    inicio.imagen = eventos_[i].imagen;
    inicio.borro = true;
    inicio.lineas = ListaTras(i);
    return inicio;
}

void Registro::Serializar(std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo, Locales& locales,
                          std::string& salida) const {
    // Las líneas que aún no tiene el trozo, con su número del trozo.
    const auto definir = [&](const std::vector<std::uint32_t>& ids) {
        for (const std::uint32_t id : ids) {
            const auto [posicion, nueva] =
                locales.numeros.try_emplace(id, static_cast<std::uint32_t>(locales.ids.size()));
            if (!nueva) continue;
            locales.ids.push_back(id);
            salida += "T\t";
            Escapar(salida, lineas_[id]);
            salida += '\n';
        }
    };
    const auto numeros = [&](const std::vector<std::uint32_t>& ids) {
        std::vector<std::uint32_t> n;
        n.reserve(ids.size());
        for (const std::uint32_t id : ids) n.push_back(locales.numeros.at(id));
        return n;
    };
    for (std::size_t i = desde; i < hasta; ++i) {
        const Evento& e = eventos_[i];
        if (i == inicioDelTrozo && e.tipo != Evento::Tipo::Inicio && i > 0) {
            // Cómo estaba todo antes: lo que este trozo necesita para leerse solo.
            const std::vector<std::uint32_t> antes = ListaTras(i - 1);
            definir(antes);
            salida += "P\t";
            salida += LetraDeImagen(eventos_[i - 1].imagen);
            salida += '\t';
            EscribirEstado(salida, eventos_[i - 1].estado);
            salida += '\t';
            EscribirLineas(salida, numeros(antes));
            salida += '\n';
        }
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
        if (i > inicioDelTrozo && eventos_[i - 1].estado == e.estado) {
            salida += '=';
        } else {
            EscribirEstado(salida, e.estado);
        }
        salida += e.borro ? "\t1\t" : "\t0\t";
        salida += !e.final ? '-' : *e.final == Final::Victoria ? 'V' : 'D';
        salida += '\t';
        EscribirLineas(salida, numeros(e.lineas));
        salida += '\n';
    }
}

Registro::Trozo Registro::LeerCuerpo(std::string_view cuerpo, bool hueco, Locales* leidas) {
    Locales propias;
    Locales& locales = leidas != nullptr ? *leidas : propias;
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
            const std::uint32_t id = Id(*linea);
            locales.numeros.try_emplace(id, static_cast<std::uint32_t>(locales.ids.size()));
            locales.ids.push_back(id);
            continue;
        }
        if (campos.size() == 4 && campos[0] == "P" && primero && !antes) {
            Evento inicio;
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
        if (e.recorte && e.tipo != Evento::Tipo::Inicio) return Trozo::Cortado;
        std::optional<std::string> texto = Desescapar(campos[4]);
        if (!texto) return Trozo::Cortado;
        e.texto = std::move(*texto);
        const std::optional<Imagen> imagen = ImagenDeLetra(campos[5]);
        if (!imagen) return Trozo::Cortado;
        e.imagen = *imagen;
        if (campos[6] == "=") {
            if (primero) return Trozo::Cortado;
            e.estado = eventos_.back().estado;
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
                if (!eventos_.empty() && !hueco && !e.recorte) return Trozo::Cortado;
            } else if (eventos_.empty() || hueco) {
                if (!antes) return Trozo::Cortado;
                Anadir(std::move(*antes));
            }
            primero = false;
        } else if (e.tipo == Evento::Tipo::Inicio && !e.recorte) {
            // Sólo hay un inicio de partida; un recorte en medio es lo que
            // quedó tras un trozo perdido.
            return Trozo::Cortado;
        }
        // Sólo se deshace un paso que hubo, salvo tras un recorte, que
        // puede haberse llevado el paso.
        if (e.tipo == Evento::Tipo::Deshacer && pasos_.empty() &&
            std::none_of(eventos_.begin(), eventos_.end(), [](const Evento& x) { return x.recorte; }))
            return Trozo::Cortado;
        Anadir(std::move(e));
    }
    return Trozo::Entero;
}

std::string Registro::Cabecera() const {
    std::string cabecera(kCabeceraViva);
    cabecera += "\ntrozos ";
    cabecera += std::to_string(sellados_.size());
    for (const Sellado& s : sellados_) {
        cabecera += ' ';
        cabecera += std::to_string(s.numero);
        cabecera += ':';
        cabecera += s.huella;
    }
    cabecera += '\n';
    return cabecera;
}

Registro::Leido Registro::Leer(Cajon& cajon) {
    Leido leido;
    const std::optional<std::string> vivo = cajon.LeerVivo();
    if (!vivo && !cajon.HaySesion()) return leido;
    if (vivo && vivo->starts_with(std::string(kCabeceraVivaV1) + "\n")) return LeerV1(cajon, *vivo);

    Registro registro;
    bool perdido = false;
    // Los sellados que nombra el vivo, si se puede leer su cabecera; si no,
    // los que haya en el cajón, en orden.
    struct Nombrado {
        std::size_t numero;
        std::optional<std::string> huella;
    };
    std::vector<Nombrado> nombrados;
    std::string_view cuerpoVivo;
    bool vivoLegible = false;
    if (vivo) {
        const std::string_view texto(*vivo);
        const std::size_t fin1 = texto.find('\n');
        const std::size_t fin2 = fin1 == std::string_view::npos ? fin1 : texto.find('\n', fin1 + 1);
        if (fin2 != std::string_view::npos && texto.substr(0, fin1) == kCabeceraViva) {
            const std::vector<std::string_view> trozos = Partir(texto.substr(fin1 + 1, fin2 - fin1 - 1), ' ');
            std::size_t n = 0;
            if (trozos.size() >= 2 && trozos[0] == "trozos" && Numero(trozos[1], n) && n <= kMaxTrozos &&
                trozos.size() == n + 2) {
                vivoLegible = true;
                for (std::size_t k = 0; k < n && vivoLegible; ++k) {
                    const std::vector<std::string_view> par = Partir(trozos[k + 2], ':');
                    std::size_t numero = 0;
                    if (par.size() != 2 || !Numero(par[0], numero) || numero == 0 ||
                        (!nombrados.empty() && numero <= nombrados.back().numero))
                        vivoLegible = false;
                    else
                        nombrados.push_back({numero, std::string(par[1])});
                }
                cuerpoVivo = texto.substr(fin2 + 1);
            }
        }
    }
    if (!vivoLegible) {
        perdido = true;
        nombrados.clear();
        for (const std::size_t n : cajon.Sellados()) nombrados.push_back({n, std::nullopt});
    }

    bool hueco = false;
    for (const Nombrado& nombrado : nombrados) {
        const std::optional<std::string> sellado = cajon.LeerSellado(nombrado.numero);
        const std::size_t antes = registro.eventos_.size();
        bool entero = false;
        if (sellado && sellado->starts_with(std::string(kCabeceraSellada) + "\n")) {
            entero = registro.LeerCuerpo(std::string_view(*sellado).substr(kCabeceraSellada.size() + 1), hueco) ==
                         Trozo::Entero &&
                     (!nombrado.huella || Huella(*sellado) == *nombrado.huella);
        }
        const std::size_t leidos = registro.eventos_.size() - antes;
        if (leidos > 0) {
            registro.sellados_.push_back(
                {nombrado.numero, sellado ? Huella(*sellado) : std::string(), sellado ? sellado->size() : 0, leidos});
            registro.eventosSellados_ += leidos;
        }
        registro.siguienteSellado_ = nombrado.numero + 1;
        if (!entero) perdido = true;
        hueco = !entero;
    }
    if (vivoLegible) {
        // Las líneas del vivo, para seguir añadiéndole eventos que las citen.
        if (registro.LeerCuerpo(cuerpoVivo, hueco, &registro.localesVivo_) != Trozo::Entero) perdido = true;
        // Un vivo que se lee entero y sin huecos se puede seguir tal cual.
        if (!perdido) {
            registro.cuerpoVivo_ = std::string(cuerpoVivo);
            registro.bytesVivo_ = vivo->size();
            registro.enVivo_ = registro.eventos_.size();
            registro.vivoAlDia_ = true;
        }
    }
    // Los sellados que haya en el cajón con número mayor no se pisan.
    for (const std::size_t n : cajon.Sellados()) registro.siguienteSellado_ = std::max(registro.siguienteSellado_, n + 1);

    if (registro.eventos_.empty()) {
        leido.lectura = Lectura::Ilegible;
        return leido;
    }
    if (perdido || !registro.vivoAlDia_) {
        // Se escribe de nuevo entero, sólo con lo que se ha podido leer.
        registro.reescribir_ = true;
    }
    leido.lectura = perdido ? Lectura::ConPerdidas : Lectura::Entera;
    leido.registro = std::move(registro);
    return leido;
}

bool Registro::Guardar(Cajon& cajon) {
    if (reescribir_) return Reescribir(cajon);
    // Lo nuevo, al cuerpo del vivo.
    const std::size_t enCuerpo = cuerpoVivo_.size();
    Serializar(enVivo_, eventos_.size(), eventosSellados_, localesVivo_, cuerpoVivo_);
    const std::string_view nuevo = std::string_view(cuerpoVivo_).substr(enCuerpo);
    enVivo_ = eventos_.size();
    // Lo normal: las líneas nuevas al final del vivo. Si no se puede (no
    // estaba, o falló a medias), el vivo entero de una vez.
    bool bien = vivoAlDia_ && (nuevo.empty() || cajon.AnadirAlVivo(nuevo));
    if (bien) bytesVivo_ += nuevo.size();
    bool cabeceraNueva = !bien;
    // Lleno: se sella tal cual y el vivo vuelve a empezar.
    if (bien && eventos_.size() - eventosSellados_ >= kEventosPorTrozo) {
        std::string trozo(kCabeceraSellada);
        trozo += '\n';
        trozo += cuerpoVivo_;
        if (cajon.EscribirSellado(siguienteSellado_, trozo)) {
            sellados_.push_back({siguienteSellado_, Huella(trozo), trozo.size(), eventos_.size() - eventosSellados_});
            ++siguienteSellado_;
            eventosSellados_ = eventos_.size();
            cuerpoVivo_.clear();
            localesVivo_ = Locales();
            cabeceraNueva = true;
        }
    }
    // Pasado del tope: se olvida el sellado más antiguo, uno por evento.
    if (sellados_.size() >= 2 && bytesGuardados() > cajon.tope()) {
        SoltarPrimerSellado();
        cabeceraNueva = true;
    }
    if (!cabeceraNueva) return bien;
    const std::string cabecera = Cabecera();
    bytesVivo_ = cabecera.size() + cuerpoVivo_.size();
    vivoAlDia_ = cajon.EscribirVivo(cabecera + cuerpoVivo_);
    // Lo que el vivo ya no nombra (el sellado olvidado) se quita después,
    // cuando el vivo nuevo ya está en su sitio.
    if (vivoAlDia_) Limpiar(cajon);
    return vivoAlDia_;
}

bool Registro::Reescribir(Cajon& cajon) {
    // Sellados nuevos, con números que no se han usado, y luego el vivo que
    // los nombra: si se para a medias, el registro de antes sigue entero.
    std::vector<Sellado> sellados;
    std::size_t siguiente = siguienteSellado_;
    std::size_t desde = 0;
    while (eventos_.size() - desde > kEventosPorTrozo) {
        const std::size_t hasta = desde + kEventosPorTrozo;
        Locales locales;
        std::string trozo(kCabeceraSellada);
        trozo += '\n';
        Serializar(desde, hasta, desde, locales, trozo);
        if (!cajon.EscribirSellado(siguiente, trozo)) return false;
        sellados.push_back({siguiente, Huella(trozo), trozo.size(), hasta - desde});
        ++siguiente;
        desde = hasta;
    }
    std::string cuerpo;
    Locales locales;
    Serializar(desde, eventos_.size(), desde, locales, cuerpo);
    std::swap(sellados_, sellados);
    const std::string cabecera = Cabecera();
    if (!cajon.EscribirVivo(cabecera + cuerpo)) {
        std::swap(sellados_, sellados);
        return false;
    }
    siguienteSellado_ = siguiente;
    eventosSellados_ = desde;
    cuerpoVivo_ = std::move(cuerpo);
    localesVivo_ = std::move(locales);
    enVivo_ = eventos_.size();
    bytesVivo_ = cabecera.size() + cuerpoVivo_.size();
    vivoAlDia_ = true;
    reescribir_ = false;
    Limpiar(cajon);
    return true;
}

void Registro::SoltarPrimerSellado() {
    const std::size_t k = sellados_.front().eventos;
    Evento inicio = Situacion(k - 1);
    eventos_.erase(eventos_.begin(), eventos_.begin() + static_cast<std::ptrdiff_t>(k));
    eventos_.insert(eventos_.begin(), std::move(inicio));
    sellados_.erase(sellados_.begin());
    // El inicio recortado sale del que ahora es el primer sellado: su P.
    sellados_.front().eventos += 1;
    eventosSellados_ -= k - 1;
    enVivo_ -= k - 1;
    RehacerPasos();
}

void Registro::Limpiar(Cajon& cajon) const {
    std::vector<std::size_t> nombrados;
    for (const Sellado& s : sellados_) nombrados.push_back(s.numero);
    cajon.Limpiar(nombrados);
}

void Registro::Olvidar(Cajon& cajon) {
    cajon.Vaciar();
    sellados_.clear();
    eventosSellados_ = 0;
    cuerpoVivo_.clear();
    localesVivo_ = Locales();
    enVivo_ = 0;
    bytesVivo_ = 0;
    vivoAlDia_ = false;
    reescribir_ = false;
}

std::size_t Registro::bytesGuardados() const {
    std::size_t total = bytesVivo_;
    for (const Sellado& s : sellados_) total += s.bytes;
    return total;
}

// --- La versión 1 ---

bool Registro::LeerTrozoV1(std::string_view texto, std::string_view cabecera) {
    if (texto.empty() || texto.back() != '\n') return false;
    texto.remove_suffix(1);
    const std::vector<std::string_view> renglones = Partir(texto, '\n');
    if (renglones.empty() || renglones.front() != cabecera) return false;
    // Cada trozo escribe entero el estado de su primer evento.
    bool primeroDelTrozo = true;
    for (std::size_t r = 1; r < renglones.size(); ++r) {
        const std::vector<std::string_view> campos = Partir(renglones[r], '\t');
        if (campos.size() == 2 && campos[0] == "T") {
            const std::optional<std::string> linea = Desescapar(campos[1]);
            if (!linea || ids_.contains(*linea)) return false;
            Id(*linea);
            continue;
        }
        if (campos.size() != 8 || campos[0] != "E") return false;
        Evento e;
        const std::string_view tipo = campos[1];
        if (tipo == "I" || tipo == "O" || tipo == "D") {
            e.tipo = static_cast<Evento::Tipo>(tipo[0]);
        } else if (tipo.size() == 2 && tipo[0] == 'B' && tipo[1] >= '0' &&
                   static_cast<std::size_t>(tipo[1] - '0') < kBotones.size()) {
            e.tipo = Evento::Tipo::Boton;
            e.boton = kBotonesV1[tipo[1] - '0'];
        } else {
            return false;
        }
        // Una sesión empieza por su inicio, y sólo ahí hay uno.
        if ((e.tipo == Evento::Tipo::Inicio) != eventos_.empty()) return false;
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
            if (primeroDelTrozo) return false;
            e.estado = eventos_.back().estado;
        } else if (!LeerEstado(campos[4], e.estado)) {
            return false;
        }
        if (campos[5] != "0" && campos[5] != "1") return false;
        e.borro = campos[5] == "1";
        if (campos[6] != "-") return false;
        if (!campos[7].empty()) {
            for (const std::string_view numero : Partir(campos[7], ' ')) {
                std::uint32_t id = 0;
                if (!Numero(numero, id) || id >= lineas_.size()) return false;
                e.lineas.push_back(id);
            }
        }
        Anadir(std::move(e));
        primeroDelTrozo = false;
    }
    return true;
}

Registro::Leido Registro::LeerV1(Cajon& cajon, const std::string& vivo) {
    // La versión 1: el vivo nombra sus sellados 1 ... n por su huella, y
    // todos comparten los números de las líneas; se lee entera o nada.
    Leido leido;
    leido.lectura = Lectura::Ilegible;
    const std::size_t fin1 = vivo.find('\n');
    const std::size_t fin2 = vivo.find('\n', fin1 + 1);
    if (fin2 == std::string::npos) return leido;
    const std::vector<std::string_view> trozos = Partir(std::string_view(vivo).substr(fin1 + 1, fin2 - fin1 - 1), ' ');
    std::size_t n = 0;
    if (trozos.size() < 2 || trozos[0] != "trozos" || !Numero(trozos[1], n) || n > kMaxTrozos ||
        trozos.size() != n + 2)
        return leido;
    Registro registro;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::optional<std::string> sellado = cajon.LeerSellado(k);
        if (!sellado || Huella(*sellado) != trozos[k + 1]) return leido;
        if (!registro.LeerTrozoV1(*sellado, kCabeceraSelladaV1)) return leido;
    }
    std::string resto(kCabeceraVivaV1);
    resto += std::string_view(vivo).substr(fin2);
    if (!registro.LeerTrozoV1(resto, kCabeceraVivaV1) || registro.eventos_.empty()) return leido;
    // Se pasa a la versión 2 en cuanto se guarde, con sellados nuevos.
    for (const std::size_t s : cajon.Sellados()) registro.siguienteSellado_ = std::max(registro.siguienteSellado_, s + 1);
    registro.reescribir_ = true;
    leido.lectura = Lectura::Entera;
    leido.registro = std::move(registro);
    return leido;
}

}  // namespace zarpon::sesion
