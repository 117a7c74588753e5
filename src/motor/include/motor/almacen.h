// Dónde se guarda la partida: el motor sólo sabe pedir que se guarde o se
// cargue. Un fichero en el escritorio, el almacén del navegador en la página.
#pragma once

#include "motor/estado.h"

namespace zarpon {

class Almacen {
public:
    virtual ~Almacen() = default;

    // Falso si no se pudo guardar; la partida que hubiera sigue como estaba.
    virtual bool Guardar(const Estado& estado) = 0;

    // Verdadero sólo si se leyeron los nueve valores. Si la lectura falla a
    // medias, los valores que se llegaron a leer ya están puestos.
    virtual bool Cargar(Estado& estado) = 0;
};

}  // namespace zarpon
