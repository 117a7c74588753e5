#include "sesion/teclas.h"

namespace zarpon::sesion {

Accion AccionDeTecla(const Tecla& tecla) {
    switch (tecla.nombre) {
        case Tecla::Nombre::Intro:
            return Accion::Intro;
        case Tecla::Nombre::Escape:
            return Accion::Escape;
        // Con Mayúsculas, Control o Alt la flecha no es del historial.
        case Tecla::Nombre::Arriba:
            return tecla.modificada() ? Accion::Ninguna : Accion::Anterior;
        case Tecla::Nombre::Abajo:
            return tecla.modificada() ? Accion::Ninguna : Accion::Siguiente;
        case Tecla::Nombre::Letra:
            // Sólo Control a secas: Control+Mayúsculas+Z es rehacer en muchas
            // cajas de texto, y AltGr llega como Control+Alt.
            if (!tecla.control || tecla.mayusculas || tecla.alt || tecla.meta) return Accion::Ninguna;
            switch (tecla.letra) {
                case 'z': return Accion::Deshacer;
                case 't': return Accion::Transcripcion;
                case 'n': return Accion::NuevaPartida;
                default: return Accion::Ninguna;
            }
        case Tecla::Nombre::Otra:
            break;
    }
    return Accion::Ninguna;
}

}  // namespace zarpon::sesion
