// Los siete botones del juego en una tabla: lo que cada frontal necesita
// saber de cada uno. La ventana pone en sus botones el rótulo y la
// descripción, el terminal atiende sus órdenes, la página engancha sus
// elementos, y el registro y la transcripción los nombran. Un botón nuevo es
// una fila más (y su sitio en la ventana y en la página).
//
// Sólo los datos, en castellano: el registro la lee sin saber de lenguas.
// Lo traducido está en botones.h.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "motor/boton.h"

namespace zarpon::sesion {

struct DatosBoton {
    Boton boton;
    // El rótulo tal como se ve en el botón, con su espacio final si lo lleva;
    // la transcripción lo cita.
    std::string_view rotulo;
    // Lo que el lector de pantalla dice de él.
    std::string_view descripcion;
    // La línea que lo pulsa en el terminal.
    std::string_view orden;
    // El nombre del control en Form1, que es también el id de su elemento en
    // la página.
    const char* control;
};

// En el orden en que se enganchan y se listan. El registro los guarda por su
// nombre (el del motor), así que se pueden reordenar sin estropear ninguna sesión guardada.
inline constexpr std::array<DatosBoton, 7> kBotones = {{
    {Boton::Objetos, "OBJETOS ", "Dice lo que llevas encima.", ":objetos", "Command3"},
    {Boton::Descripcion, "DESCRIPCIÓN", "Vuelve a describir la pantalla en la que estás.", ":descripcion",
     "Command1"},
    {Boton::Salidas, "SALIDAS ", "Dice por dónde puedes ir desde aquí.", ":salidas", "Command2"},
    {Boton::Guardar, "Guardar Partida", "Guarda la partida en partida.dat, en esta carpeta.", ":guardar",
     "Guardar"},
    {Boton::Cargar, "Cargar Partida",
     "Vuelve a la partida guardada en partida.dat y describe la pantalla en la que se quedó.", ":cargar",
     "Cargar"},
    {Boton::Ayuda, "Ayuda", "Enseña en el panel de dibujos las instrucciones del juego y vacía la caja de la orden.",
     ":ayuda", "Acercade"},
    {Boton::Fin, "Fin del juego", "Acaba el juego en el acto, sin guardar la partida.", ":fin", "Command4"},
}};

// Ningún rótulo, en ninguna lengua, de más caracteres que éste: no caben en
// sus botones.
inline constexpr std::size_t kAnchoDelRotulo = 15;

}  // namespace zarpon::sesion
