// La sesión no puede ver la ventana: es la ventana la que la usa a ella.
#include "ventanas/form1.h"
