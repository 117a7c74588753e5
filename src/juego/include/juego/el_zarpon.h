// El Zarpón montado: el motor con las doce salas de este juego. Lo usan la
// ventana, el terminal, la página web y las pruebas; cada uno dice dónde se
// guarda la partida.
#pragma once

#include "motor/almacen.h"
#include "motor/azar.h"
#include "motor/estado.h"
#include "motor/frontal.h"
#include "motor/juego.h"
#include "mundo/mundo.h"
#include "partida/partida.h"

namespace zarpon {

// En el escritorio y en el terminal, la partida es este fichero de la carpeta
// desde la que se arranca.
inline constexpr const char* kFicheroPartida = "partida.dat";

// El mundo que juega es el que se le da (el de una mundo::Edicion), y tiene
// que vivir más que el juego; sin dárselo, el original castellano.
class ElZarpon : public Juego {
public:
    ElZarpon(Frontal& frontal, Almacen& almacen, Reloj reloj = SegundosDesdeMedianoche,
             const Estado& estado = {}, const Aventura& mundo = mundo::ElMundoOriginal());
};

}  // namespace zarpon
