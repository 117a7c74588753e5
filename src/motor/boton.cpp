#include "motor/boton.h"

#include <array>
#include <utility>

namespace zarpon {

namespace {

// Un registro guardado nombra sus botones así: los nombres no cambian nunca.
constexpr std::array<std::pair<Boton, std::string_view>, 7> kNombres = {{
    {Boton::Objetos, "objetos"},
    {Boton::Descripcion, "descripcion"},
    {Boton::Salidas, "salidas"},
    {Boton::Guardar, "guardar"},
    {Boton::Cargar, "cargar"},
    {Boton::Ayuda, "ayuda"},
    {Boton::Fin, "fin"},
}};

}  // namespace

std::string_view NombreDe(Boton boton) {
    for (const auto& [b, nombre] : kNombres)
        if (b == boton) return nombre;
    return {};
}

std::optional<Boton> BotonLlamado(std::string_view nombre) {
    for (const auto& [boton, suyo] : kNombres)
        if (suyo == nombre) return boton;
    return std::nullopt;
}

}  // namespace zarpon
