// El mundo no sabe dónde se guarda.
#include "partida/partida.h"
