// El terminal no puede ver la ventana.
#include "ventanas/form1.h"
