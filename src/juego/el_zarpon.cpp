#include "juego/el_zarpon.h"

#include <utility>


namespace zarpon {

// Only forwards to Juego, which takes the world first and the clock by move.
ElZarpon::ElZarpon(Frontal& frontal, Almacen& almacen, Reloj reloj, const Estado& estado, const Aventura& mundo)
    : Juego(mundo, frontal, almacen, std::move(reloj), estado) {}

}  // namespace zarpon
