// La ventana no puede ver el terminal.
#include "texto/terminal.h"
