// Los siete botones del juego, tal como el motor los atiende. Cómo se llama
// cada uno en cada frontal (su rótulo, su orden en el terminal, su elemento
// en la página) lo dice la tabla de botones de la sesión.
#pragma once

#include <optional>
#include <string_view>

namespace zarpon {

enum class Boton {
    Objetos,      // lo que lleva el héroe
    Descripcion,  // la sala otra vez
    Salidas,      // por dónde se puede ir
    Guardar,      // la partida guardada
    Cargar,
    Ayuda,        // el panel de las instrucciones
    Fin,          // acabar el juego
};

// El nombre con que se escribe el botón en los ficheros del juego: el
// registro de la sesión y el vocabulario de cada lengua. No se traduce.
std::string_view NombreDe(Boton boton);

// El botón que tiene ese nombre, si alguno lo tiene.
std::optional<Boton> BotonLlamado(std::string_view nombre);

}  // namespace zarpon
