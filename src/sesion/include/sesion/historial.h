// Las órdenes de esta partida, para recuperarlas con las flechas en la caja
// de órdenes, como en un terminal: arriba la anterior, y otra vez arriba la
// de antes; abajo la siguiente, y pasada la última, lo que hubiera a medio
// escribir al empezar a subir. Es parte de la sesión: se retoma con ella.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon::sesion {

class Historial {
public:
    // Una orden que se ha jugado con Intro. Las vacías (o sólo de blancos)
    // no se apuntan, y la misma orden dos veces seguidas se apunta una.
    // Deja de estar recorriendo: la próxima flecha arriba sale de abajo.
    void Apuntar(std::string_view orden);

    // Flecha arriba con `caja` escrito en la caja. Devuelve lo que hay que
    // poner en ella, o nada si no cambia (historial vacío, o ya en la más
    // antigua). Al salir de abajo se guarda `caja` para volver a ella.
    std::optional<std::string> Anterior(std::string_view caja);

    // Flecha abajo. Devuelve la orden siguiente, lo que había a medio
    // escribir si se pasa de la última, o nada si no se estaba recorriendo.
    std::optional<std::string> Siguiente();

    // La caja se ha vaciado por su cuenta (un turno, la ayuda): se deja de
    // recorrer y se olvida lo que había a medio escribir.
    void Soltar();

    const std::vector<std::string>& ordenes() const { return ordenes_; }
    bool recorriendo() const { return posicion_ < ordenes_.size(); }

private:
    std::vector<std::string> ordenes_;
    // ordenes_.size() es «abajo del todo»: no se está recorriendo.
    std::size_t posicion_ = 0;
    std::string aMedias_;
};

}  // namespace zarpon::sesion
