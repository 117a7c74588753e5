// El registro de la sesión y su formato no hablan ninguna lengua: lo que la
// transcripción cita en la de cada momento se lo pone la sesión.
#include "idioma/catalogo.h"
