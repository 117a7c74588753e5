// El motor no puede ver el fichero de la partida.
#include "partida/partida.h"
