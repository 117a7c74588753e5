// Los dos finales: el titular y el párrafo de cada ventana. Viven con el
// mundo para que la ventana y el terminal digan lo mismo.
#include "mundo/mundo.h"

namespace zarpon::mundo {

const TextoFinal& TextoDelFinal(Final final) {
    // Por escribir: de momento sólo los titulares.
    static const TextoFinal kVictoria{
        .titular = "¡Enhorabuena, te has pasado el juego!",
        .parrafo = "",
    };
    static const TextoFinal kDerrota{
        .titular = "Lo siento, has fallado en la misión",
        .parrafo = "",
    };
    return final == Final::Victoria ? kVictoria : kDerrota;
}

}  // namespace zarpon::mundo
