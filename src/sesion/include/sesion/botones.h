// Los botones del juego en la lengua de cada catálogo: sus rótulos, lo que
// dice de ellos el lector de pantalla y la línea del terminal que pulsa cada
// uno. Su tabla está en tabla_de_botones.h.
#pragma once

#include <optional>
#include <string_view>

#include "idioma/catalogo.h"
#include "motor/boton.h"
#include "sesion/tabla_de_botones.h"

namespace zarpon::sesion {

// La fila de un botón.
const DatosBoton& DatosDe(Boton boton);

// El rótulo en la lengua de ese catálogo (sin él, en castellano: el de su
// fila).
std::string_view Rotulo(Boton boton, const idioma::Catalogo& catalogo = {});
// La descripción, en la lengua de ese catálogo.
std::string_view Descripcion(Boton boton, const idioma::Catalogo& catalogo = {});

// El rótulo sin el espacio final: el nombre que oye el lector de pantalla.
std::string_view NombreAccesible(Boton boton, const idioma::Catalogo& catalogo = {});

// El botón que pulsa una línea del terminal, si la línea es una de ellas.
std::optional<Boton> BotonDeOrden(std::string_view linea);

}  // namespace zarpon::sesion
