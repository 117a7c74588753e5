#include "juego/el_zarpon.h"

#include <utility>

#include "mundo/mundo.h"

namespace zarpon {

ElZarpon::ElZarpon(Frontal& frontal, Almacen& almacen, Reloj reloj, const Estado& estado)
    : Juego(mundo::ElMundo(), frontal, almacen, std::move(reloj), estado) {}

}  // namespace zarpon
