#include "idioma/catalogo.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace zarpon::idioma {

namespace {

// La firma de un .mo escrito en el orden de bytes de quien lo escribió; leída
// al revés, es que lo escribió una máquina del otro orden.
constexpr std::uint32_t kFirma = 0x950412de;
constexpr std::uint32_t kFirmaAlReves = 0xde120495;

// La cabecera: firma, revisión, número de mensajes, dónde empiezan la tabla
// de originales y la de traducciones, tamaño de la tabla hash y dónde está.
constexpr std::size_t kCabecera = 7 * 4;

// Separa el contexto del id en las claves: «contexto\x04id».
constexpr char kSeparadorDeContexto = '\x04';

class Lector {
public:
    Lector(std::string_view datos, bool alReves) : datos_(datos), alReves_(alReves) {}

    // La palabra de 32 bits en pos; quien llama ya sabe que cabe.
    std::uint32_t Palabra(std::size_t pos) const {
        std::uint32_t p = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(datos_[pos + static_cast<std::size_t>(alReves_ ? i : 3 - i)]);
            p = (p << 8) | byte;
        }
        return p;
    }

    // Si [desde, desde + largo) está dentro del fichero, sin desbordar.
    bool Cabe(std::uint64_t desde, std::uint64_t largo) const {
        return desde <= datos_.size() && largo <= datos_.size() - desde;
    }

    // El texto n de la tabla que empieza en tabla: largo y posición, seguido
    // de su cero. Sólo hasta el primer cero (las formas del plural van detrás:
    // se usa la primera).
    std::optional<std::string_view> Texto(std::uint32_t tabla, std::uint32_t n) const {
        const std::size_t celda = tabla + std::size_t{8} * n;
        const std::uint32_t largo = Palabra(celda);
        const std::uint32_t desde = Palabra(celda + 4);
        if (!Cabe(desde, std::uint64_t{largo} + 1) || datos_[desde + std::size_t{largo}] != '\0') return std::nullopt;
        const std::string_view texto = datos_.substr(desde, largo);
        return texto.substr(0, texto.find('\0'));
    }

private:
    std::string_view datos_;
    bool alReves_;
};

bool Fallar(std::string* error, std::string porque) {
    if (error != nullptr) *error = std::move(porque);
    return false;
}

}  // namespace

std::optional<Catalogo> Catalogo::Leer(std::string bytes, std::string* error) {
    Catalogo catalogo;
    auto datos = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view d = *datos;

    if (d.size() < kCabecera) {
        Fallar(error, "no es un catálogo: ocupa " + std::to_string(d.size()) + " bytes, menos que la cabecera");
        return std::nullopt;
    }
    const std::uint32_t firma = Lector(d, false).Palabra(0);
    if (firma != kFirma && firma != kFirmaAlReves) {
        Fallar(error, "no es un catálogo: no empieza con la firma de un .mo");
        return std::nullopt;
    }
    // Leída como little-endian, la firma sale al revés si el fichero es
    // big-endian: desde aquí todo se lee en su orden.
    const Lector lector(d, firma == kFirmaAlReves);
    const std::uint32_t revision = lector.Palabra(4);
    if ((revision >> 16) != 0) {
        Fallar(error, "revisión " + std::to_string(revision >> 16) + " del formato, que no sé leer");
        return std::nullopt;
    }
    const std::uint32_t n = lector.Palabra(8);
    const std::uint32_t originales = lector.Palabra(12);
    const std::uint32_t traducciones = lector.Palabra(16);
    const std::uint32_t tamanoHash = lector.Palabra(20);
    const std::uint32_t hash = lector.Palabra(24);
    if (!lector.Cabe(originales, std::uint64_t{n} * 8)) {
        Fallar(error, "la tabla de originales se sale del fichero");
        return std::nullopt;
    }
    if (!lector.Cabe(traducciones, std::uint64_t{n} * 8)) {
        Fallar(error, "la tabla de traducciones se sale del fichero");
        return std::nullopt;
    }
    // La tabla hash no se usa, pero si se sale del fichero, el fichero está
    // roto. Con tamaño 0 no hay tabla, y su posición no dice nada.
    if (tamanoHash != 0 && !lector.Cabe(hash, std::uint64_t{tamanoHash} * 4)) {
        Fallar(error, "la tabla hash se sale del fichero");
        return std::nullopt;
    }

    catalogo.entradas_.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto clave = lector.Texto(originales, i);
        const auto texto = lector.Texto(traducciones, i);
        if (!clave || !texto) {
            Fallar(error, "el mensaje " + std::to_string(i) + " se sale del fichero o no acaba en cero");
            return std::nullopt;
        }
        if (clave->empty()) {
            catalogo.cabecera_ = *texto;
        } else if (!texto->empty()) {
            // Una traducción vacía es un mensaje sin traducir.
            catalogo.entradas_.push_back({*clave, *texto});
        }
    }
    std::sort(catalogo.entradas_.begin(), catalogo.entradas_.end(),
              [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
    const auto repetida = std::adjacent_find(catalogo.entradas_.begin(), catalogo.entradas_.end(),
                                             [](const Entrada& a, const Entrada& b) { return a.clave == b.clave; });
    if (repetida != catalogo.entradas_.end()) {
        Fallar(error, "un mensaje está dos veces");
        return std::nullopt;
    }
    catalogo.datos_ = std::move(datos);
    return catalogo;
}

std::optional<Catalogo> Catalogo::Cargar(const std::filesystem::path& fichero, std::string* error) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) {
        Fallar(error, "no se puede abrir " + fichero.string());
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) {
        Fallar(error, "no se puede leer " + fichero.string());
        return std::nullopt;
    }
    auto catalogo = Leer(std::move(bytes), error);
    if (!catalogo && error != nullptr) *error = fichero.string() + ": " + *error;
    return catalogo;
}

std::optional<std::string_view> Catalogo::Buscar(std::string_view contexto, std::string_view id) const {
    std::string conContexto;
    std::string_view clave = id;
    if (!contexto.empty()) {
        conContexto.reserve(contexto.size() + 1 + id.size());
        conContexto.append(contexto).push_back(kSeparadorDeContexto);
        conContexto.append(id);
        clave = conContexto;
    }
    const auto e = std::lower_bound(entradas_.begin(), entradas_.end(), clave,
                                    [](const Entrada& a, std::string_view c) { return a.clave < c; });
    if (e == entradas_.end() || e->clave != clave) return std::nullopt;
    return e->texto;
}

std::string_view Catalogo::Traducir(std::string_view contexto, std::string_view id) const {
    return Buscar(contexto, id).value_or(id);
}

std::vector<Catalogo::Mensaje> Catalogo::Mensajes() const {
    std::vector<Mensaje> mensajes;
    mensajes.reserve(entradas_.size());
    for (const Entrada& e : entradas_) {
        const auto separador = e.clave.find(kSeparadorDeContexto);
        if (separador == std::string_view::npos) {
            mensajes.push_back({{}, e.clave, e.texto});
        } else {
            mensajes.push_back({e.clave.substr(0, separador), e.clave.substr(separador + 1), e.texto});
        }
    }
    return mensajes;
}

}  // namespace zarpon::idioma
