// Los idiomas no saben nada del juego: traducen los textos que les dan.
#include "motor/estado.h"
