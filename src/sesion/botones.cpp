/*
 * Finds a button's row in kBotones, either by value or by the text of its order. Labels and
 * descriptions go through the catalogue before they are returned.
 */
#include "sesion/botones.h"

#include "idioma/catalogo.h"

namespace zarpon::sesion {

std::string_view Rotulo(Boton boton, const idioma::Catalogo& catalogo) {
    return catalogo.Traducir(DatosDe(boton).rotulo);
}

std::string_view Descripcion(Boton boton, const idioma::Catalogo& catalogo) {
    return catalogo.Traducir(DatosDe(boton).descripcion);
}

// A linear search; if no row matches, the first row is returned.
const DatosBoton& DatosDe(Boton boton) {
    for (const DatosBoton& datos : kBotones)
        if (datos.boton == boton) return datos;
    // Cada valor de Boton tiene su fila (lo comprueban las pruebas).
    return kBotones.front();
}

// The label with trailing spaces removed; other spaces are kept.
std::string_view NombreAccesible(Boton boton, const idioma::Catalogo& catalogo) {
    std::string_view nombre = Rotulo(boton, catalogo);
    while (nombre.ends_with(' ')) nombre.remove_suffix(1);
    return nombre;
}

// An exact comparison with each row's order. The first match wins, and no match gives nullopt.
std::optional<Boton> BotonDeOrden(std::string_view linea) {
    for (const DatosBoton& datos : kBotones)
        if (datos.orden == linea) return datos.boton;
    return std::nullopt;
}

}  // namespace zarpon::sesion
