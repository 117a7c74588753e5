// Lo que la sesión pide a quien enseña el juego: la ventana, el terminal o
// la página. Es el frontal del motor y algo más: la sesión mira qué hay en
// la caja de órdenes (las flechas, Cargar Partida) y vuelve a poner una
// orden en ella (las flechas, deshacer), manda leer en voz alta lo que ha
// escrito cada evento y deja avisos breves fuera de la lista.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "motor/frontal.h"

namespace zarpon::sesion {

class Vista : public Frontal {
public:
    // El texto que hay ahora en la caja de órdenes.
    virtual std::string Orden() const = 0;
    // Pone `texto` en la caja de órdenes, como si se hubiera escrito.
    virtual void PonerOrden(std::string_view texto) = 0;

    // Las líneas que ha escrito un evento, juntas y separadas por saltos de
    // línea, para el lector de pantalla.
    virtual void Anunciar(std::string_view texto) = 0;

    // Un aviso breve fuera de la lista: no hay nada que deshacer, la sesión
    // no se podrá retomar ... La lista sigue siendo sólo del juego.
    virtual void Avisar(std::string_view aviso) = 0;

    // Las líneas nuevas de la transcripción, al acabar cada evento. Quien no
    // la enseña mientras se juega no hace nada.
    virtual void Transcribir(const std::vector<std::string>& lineas) { (void)lineas; }
};

}  // namespace zarpon::sesion
