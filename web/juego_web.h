// El único sitio de la página que habla con el motor: crea el juego con su
// frontal y su almacén, y le pasa los eventos del jugador.
#pragma once

#include <memory>

#include "almacen_navegador.h"
#include "motor/frontal.h"

namespace zarpon {
class ElZarpon;
}

namespace zarpon::web {

class JuegoWeb {
public:
    JuegoWeb(Frontal& frontal, AlmacenNavegador& almacen);
    ~JuegoWeb();

    void Arrancar();        // Form_Load
    void Intro();           // Intro en la caja de órdenes
    void Descripcion();     // DESCRIPCIÓN
    void Salidas();         // SALIDAS
    void Objetos();         // OBJETOS
    void FinDelJuego();     // Fin del juego
    void GuardarPartida();  // Guardar Partida
    void CargarPartida();   // Cargar Partida
    void Ayuda();           // Ayuda
    void Terminar();        // el programa acaba (Escape, cerrar una ventana)

    bool terminado() const;

private:
    std::unique_ptr<ElZarpon> juego_;
};

}  // namespace zarpon::web
