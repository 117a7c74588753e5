#include "sesion/registro.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "mundo/mundo.h"

namespace zarpon::sesion {

namespace {

constexpr std::string_view kCabeceraViva = "zarpon-sesion 1";
constexpr std::string_view kCabeceraSellada = "zarpon-sesion-trozo 1";
constexpr std::string_view kNombreVivo = "sesion";
// Más trozos que esto no salen de ninguna sesión que quepa bajo el tope.
constexpr std::size_t kMaxTrozos = 100000;

std::string NombreSellado(std::size_t n) { return std::string(kNombreVivo) + "." + std::to_string(n); }

// FNV-1a de 64 bits: basta para notar un trozo que no es el que se selló.
std::string Huella(std::string_view texto) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : texto) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char cifras[17];
    std::snprintf(cifras, sizeof cifras, "%016llx", static_cast<unsigned long long>(h));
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

// Un botón se guarda como el número de su fila en la tabla de botones.
int NumeroDeBoton(Boton boton) { return static_cast<int>(&DatosDe(boton) - kBotones.data()); }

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

}  // namespace

std::uint32_t Registro::Id(std::string_view linea) {
    const auto [posicion, nueva] = ids_.try_emplace(std::string(linea), static_cast<std::uint32_t>(lineas_.size()));
    if (nueva) lineas_.emplace_back(linea);
    return posicion->second;
}

void Registro::Anadir(Evento evento) {
    if (evento.EsPaso()) pasos_.push_back(eventos_.size());
    // Tras un recorte, un deshacer puede ir a un paso que ya no está.
    if (evento.tipo == Evento::Tipo::Deshacer && !pasos_.empty()) pasos_.pop_back();
    eventos_.push_back(std::move(evento));
    lineasTras_.push_back(static_cast<std::uint32_t>(lineas_.size()));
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

std::vector<std::string> Registro::Transcribir(std::size_t i) const {
    const Evento& e = eventos_[i];
    std::vector<std::string> salida;
    switch (e.tipo) {
        case Evento::Tipo::Inicio:
            if (e.texto == "R") salida.emplace_back(kTranscripcionRecortada);
            break;
        case Evento::Tipo::Orden:
            salida.push_back("> " + e.texto);
            break;
        case Evento::Tipo::Boton:
            salida.push_back("> [" + std::string(Rotulo(e.boton)) + "]");
            break;
        case Evento::Tipo::Deshacer:
            salida.push_back("> [" + std::string(kCaptionDeshacer) + "]");
            break;
    }
    for (const std::uint32_t id : e.lineas) salida.push_back(lineas_[id]);
    if (e.final) {
        const mundo::TextoFinal& texto = mundo::TextoDelFinal(*e.final);
        salida.emplace_back(texto.titular);
        salida.emplace_back(texto.parrafo);
    }
    return salida;
}

std::string Registro::Serializar(std::size_t desde, std::size_t hasta, std::size_t inicioDelTrozo) const {
    std::string salida;
    for (std::size_t i = desde; i < hasta; ++i) {
        const Evento& e = eventos_[i];
        for (std::uint32_t id = i == 0 ? 0 : lineasTras_[i - 1]; id < lineasTras_[i]; ++id) {
            salida += "T\t";
            Escapar(salida, lineas_[id]);
            salida += '\n';
        }
        salida += "E\t";
        salida += static_cast<char>(e.tipo);
        if (e.tipo == Evento::Tipo::Boton) salida += static_cast<char>('0' + NumeroDeBoton(e.boton));
        salida += '\t';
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
        bool primero = true;
        for (const std::uint32_t id : e.lineas) {
            if (!primero) salida += ' ';
            primero = false;
            salida += std::to_string(id);
        }
        salida += '\n';
    }
    return salida;
}

bool Registro::LeerTrozo(std::string_view texto, std::string_view cabecera) {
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
            e.boton = kBotones[static_cast<std::size_t>(tipo[1] - '0')].boton;
        } else {
            return false;
        }
        // Una sesión empieza por su inicio, y sólo ahí hay uno.
        if ((e.tipo == Evento::Tipo::Inicio) != eventos_.empty()) return false;
        std::optional<std::string> orden = Desescapar(campos[2]);
        if (!orden) return false;
        e.texto = std::move(*orden);
        if (e.tipo == Evento::Tipo::Inicio && !e.texto.empty() && e.texto != "R") return false;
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
        if (campos[6] == "V") {
            e.final = Final::Victoria;
        } else if (campos[6] == "D") {
            e.final = Final::Derrota;
        } else if (campos[6] != "-") {
            return false;
        }
        // De una ventana del final no se vuelve: la sesión acaba ahí.
        if (e.final) return false;
        if (!campos[7].empty()) {
            for (const std::string_view numero : Partir(campos[7], ' ')) {
                std::uint32_t id = 0;
                if (!Numero(numero, id) || id >= lineas_.size()) return false;
                e.lineas.push_back(id);
            }
        }
        if (e.tipo == Evento::Tipo::Deshacer && pasos_.empty() && eventos_.front().texto != "R") return false;
        Anadir(std::move(e));
        primeroDelTrozo = false;
    }
    return true;
}

std::optional<Registro> Registro::Leer(Cajon& cajon, bool& habia) {
    const std::optional<std::string> vivo = cajon.Leer(kNombreVivo);
    habia = vivo.has_value();
    if (!vivo) return std::nullopt;

    // Las dos primeras líneas del vivo: la versión y los trozos sellados.
    const std::size_t fin1 = vivo->find('\n');
    if (fin1 == std::string::npos || std::string_view(*vivo).substr(0, fin1) != kCabeceraViva)
        return std::nullopt;
    const std::size_t fin2 = vivo->find('\n', fin1 + 1);
    if (fin2 == std::string::npos) return std::nullopt;
    const std::vector<std::string_view> trozos =
        Partir(std::string_view(*vivo).substr(fin1 + 1, fin2 - fin1 - 1), ' ');
    std::size_t n = 0;
    if (trozos.size() < 2 || trozos[0] != "trozos" || !Numero(trozos[1], n) || n > kMaxTrozos ||
        trozos.size() != n + 2)
        return std::nullopt;

    Registro registro;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::optional<std::string> sellado = cajon.Leer(NombreSellado(k));
        if (!sellado || Huella(*sellado) != trozos[k + 1]) return std::nullopt;
        if (!registro.LeerTrozo(*sellado, kCabeceraSellada)) return std::nullopt;
        registro.huellas_.emplace_back(trozos[k + 1]);
        registro.tamanosSellados_.push_back(sellado->size());
    }
    registro.eventosSellados_ = registro.eventos_.size();
    // El resto del vivo se lee como un trozo más, con su propia cabecera.
    std::string resto(kCabeceraViva);
    resto += std::string_view(*vivo).substr(fin2);
    if (!registro.LeerTrozo(resto, kCabeceraViva) || registro.eventos_.empty()) return std::nullopt;
    registro.bytesVivo_ = vivo->size();
    registro.cuerpoVivo_ = vivo->substr(fin2 + 1);
    registro.enVivo_ = registro.eventos_.size();
    registro.vivoAlDia_ = true;
    return registro;
}

bool Registro::Guardar(Cajon& cajon) {
    if (bytesGuardados() > kTope) Recortar();
    while (eventos_.size() - eventosSellados_ > kEventosPorTrozo) {
        const std::size_t hasta = eventosSellados_ + kEventosPorTrozo;
        std::string trozo(kCabeceraSellada);
        trozo += '\n';
        trozo += Serializar(eventosSellados_, hasta, eventosSellados_);
        if (!cajon.Escribir(NombreSellado(huellas_.size() + 1), trozo)) return false;
        huellas_.push_back(Huella(trozo));
        tamanosSellados_.push_back(trozo.size());
        eventosSellados_ = hasta;
        cuerpoVivo_.clear();
        enVivo_ = hasta;
        vivoAlDia_ = false;
    }
    if (enVivo_ < eventosSellados_) {
        cuerpoVivo_.clear();
        enVivo_ = eventosSellados_;
        vivoAlDia_ = false;
    }
    const std::string nuevo = Serializar(enVivo_, eventos_.size(), eventosSellados_);
    cuerpoVivo_ += nuevo;
    enVivo_ = eventos_.size();

    std::string cabecera(kCabeceraViva);
    cabecera += "\ntrozos ";
    cabecera += std::to_string(huellas_.size());
    for (const std::string& h : huellas_) {
        cabecera += ' ';
        cabecera += h;
    }
    cabecera += '\n';
    bytesVivo_ = cabecera.size() + cuerpoVivo_.size();
    // Lo normal: una línea más al final del vivo. Si no se puede (no estaba,
    // o falló a medias), el vivo entero de una vez.
    if (vivoAlDia_ && (nuevo.empty() || cajon.Anadir(kNombreVivo, nuevo))) return true;
    vivoAlDia_ = cajon.Escribir(kNombreVivo, cabecera + cuerpoVivo_);
    return vivoAlDia_;
}

void Registro::Olvidar(Cajon& cajon) {
    // Primero el vivo: sin él no se retoma nada, aunque quede algún sellado.
    cajon.Borrar(kNombreVivo);
    for (std::size_t k = 1; k <= huellas_.size(); ++k) cajon.Borrar(NombreSellado(k));
    huellas_.clear();
    tamanosSellados_.clear();
    eventosSellados_ = 0;
    bytesVivo_ = 0;
    cuerpoVivo_.clear();
    enVivo_ = 0;
    vivoAlDia_ = false;
}

std::size_t Registro::bytesGuardados() const {
    std::size_t total = bytesVivo_;
    for (const std::size_t t : tamanosSellados_) total += t;
    return total;
}

void Registro::Recortar() {
    // Se queda la segunda mitad de los eventos, detrás de un inicio que
    // pone la lista, el dibujo y el estado de donde se corta.
    const std::size_t corte = eventos_.size() / 2;
    if (corte == 0) return;
    Registro nuevo;
    Evento inicio;
    inicio.texto = "R";
    inicio.estado = eventos_[corte - 1].estado;
    inicio.imagen = eventos_[corte - 1].imagen;
    inicio.borro = true;
    for (const std::uint32_t id : ListaTras(corte - 1)) inicio.lineas.push_back(nuevo.Id(lineas_[id]));
    nuevo.Anadir(std::move(inicio));
    for (std::size_t i = corte; i < eventos_.size(); ++i) {
        Evento e = eventos_[i];
        for (std::uint32_t& id : e.lineas) id = nuevo.Id(lineas_[id]);
        nuevo.Anadir(std::move(e));
    }
    // Los trozos sellados de antes se sobrescriben al sellar de nuevo; los
    // que sobren ya no los nombra el vivo.
    *this = std::move(nuevo);
}

}  // namespace zarpon::sesion
