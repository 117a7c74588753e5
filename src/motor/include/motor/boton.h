// Los siete botones del juego, tal como el motor los atiende. Cómo se llama
// cada uno en cada frontal (su rótulo, su orden en el terminal, su elemento
// en la página) lo dice la tabla de botones de la sesión.
#pragma once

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

}  // namespace zarpon
