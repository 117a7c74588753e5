// La página no puede ver la ventana: lo que comparten está en la sesión.
#include "ventanas/form1.h"
