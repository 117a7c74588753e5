// El motor no puede ver las salas.
#include "mundo/mundo.h"
