// Qué hace cada tecla. Cada frontal traduce sus teclas a Tecla y aquí se
// decide qué acción es: así la ventana y la página responden igual.
#pragma once

namespace zarpon::sesion {

struct Tecla {
    enum class Nombre { Intro, Escape, Arriba, Abajo, Letra, Otra };
    Nombre nombre = Nombre::Otra;
    char letra = 0;  // con Nombre::Letra, en minúscula
    bool control = false;
    bool mayusculas = false;
    bool alt = false;
    bool meta = false;

    bool modificada() const { return control || mayusculas || alt || meta; }
};

enum class Accion {
    Ninguna,        // la tecla es de la caja de órdenes
    Intro,          // juega la orden
    Escape,         // la despedida, y se acaba
    Anterior,       // flecha arriba: la orden de antes
    Siguiente,      // flecha abajo: la orden de después
    Deshacer,       // Control+Z
    Transcripcion,  // Control+T
    NuevaPartida,   // Control+N
};

Accion AccionDeTecla(const Tecla& tecla);

}  // namespace zarpon::sesion
