// El registro de la sesión y su formato no saben nada de las salas ni de los
// textos de los finales.
#include "mundo/mundo.h"
