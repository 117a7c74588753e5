// La partida no sabe nada de salas.
#include "mundo/mundo.h"
