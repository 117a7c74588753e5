// Un catálogo de gettext ya compilado (un .mo, lo que escribe msgfmt), leído
// en memoria. Los textos del juego son castellanos y son las claves: lo que
// el catálogo no trae se queda en castellano.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon::idioma {

class Catalogo {
public:
    // Un catálogo vacío: todo se queda en castellano.
    Catalogo() = default;

    // Lee un .mo de cualquiera de los dos órdenes de bytes (revisión 0). Un
    // fichero dañado (corto, con otra firma, con un texto o una tabla que se
    // salen del fichero, un texto sin su cero final o un mensaje repetido) no
    // se lee: nullopt, y en error el porqué si se pide.
    static std::optional<Catalogo> Leer(std::string bytes, std::string* error = nullptr);
    static std::optional<Catalogo> Cargar(const std::filesystem::path& fichero, std::string* error = nullptr);

    // La traducción de id con ese msgctxt (vacío: un mensaje sin msgctxt), o
    // el propio id si el catálogo no la trae. Lo devuelto vive lo que viva el
    // catálogo (o, si es el id, lo que viva el id).
    std::string_view Traducir(std::string_view contexto, std::string_view id) const;
    std::string_view Traducir(std::string_view id) const { return Traducir({}, id); }

    // La traducción, o nullopt si no la trae.
    std::optional<std::string_view> Buscar(std::string_view contexto, std::string_view id) const;

    struct Mensaje {
        std::string_view contexto;  // vacío si no tiene
        std::string_view id;
        std::string_view texto;
    };
    // Los mensajes traducidos, ordenados por contexto e id como los ordena
    // msgfmt. Sin la cabecera.
    std::vector<Mensaje> Mensajes() const;
    std::size_t Tamano() const { return entradas_.size(); }

    // ¿Es una copia del mismo catálogo leído?
    bool MismosDatos(const Catalogo& otro) const { return datos_ == otro.datos_; }

    // La cabecera del catálogo (el msgstr del msgid vacío: Language,
    // Content-Type...), o vacía.
    std::string_view Cabecera() const { return cabecera_; }

private:
    struct Entrada {
        std::string_view clave;  // «contexto\x04id», o el id sin contexto
        std::string_view texto;
    };

    // Los bytes del fichero, compartidos por las copias: las vistas de
    // entradas_ y cabecera_ apuntan dentro.
    std::shared_ptr<const std::string> datos_;
    std::vector<Entrada> entradas_;  // ordenadas por clave
    std::string_view cabecera_;
};

}  // namespace zarpon::idioma
