// Los dos finales: el titular y el párrafo de cada ventana. Viven con el
// mundo para que la ventana y el terminal digan lo mismo.
#include "mundo/mundo.h"

namespace zarpon::mundo {

// Any value other than Final::Victoria gets the defeat text. Both texts are function-local
// statics, built on the first call, so the returned reference stays valid for the whole program.
const TextoFinal& FinalOriginal(Final final) {
    // The adjacent string literals join into a single paragraph with no line breaks.
    static const TextoFinal kVictoria{
        .titular = "¡Enhorabuena, te has pasado el juego!",
        .parrafo =
            "Lo primero que se te pasa por la cabeza es saltar y, como buen superhéroe que "
            "eres, pegas un salto altísimo. El coche, que no tenía ni idea de tus habilidades "
            "saltarinas, sigue de largo y se estampa contra el árbol que había justo detrás de "
            "ti. Al rato llegan los picoletos, la mar de contentos porque el mérito se lo van a "
            "llevar ellos, y detienen a los ladrones, que resultan ser los mismos que han "
            "robado el banco. Acabas de resolver tu primer caso como superhéroe, y quien más "
            "te lo va a agradecer es tu amada María Juana, que se está recuperando en un hospital. "
            "¡Bien hecho, Zarpón!",
    };
    static const TextoFinal kDerrota{
        .titular = "Lo siento, has fallado en la misión",
        .parrafo =
            "Los nervios te han jugado una mala pasada. Te han atropellado como a un conejo en "
            "la carretera, y los ladrones se han escapado sanos y salvos. La prensa te pone a "
            "parir y se ríe de ti a carcajadas, y hasta tu "
            "amada María Juana, que se recupera en un hospital, se avergüenza de que la vean "
            "contigo. A ver si la próxima vez ...",
    };
    return final == Final::Victoria ? kVictoria : kDerrota;
}

}  // namespace zarpon::mundo
