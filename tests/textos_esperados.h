// Lo que el juego tiene que escribir, copiado a mano: las descripciones de las
// doce salas y las respuestas fijas de antes y después de las salas. Las
// pruebas comparan con esto y no con los textos del propio juego, para que un
// texto cambiado, perdido o cambiado de sitio haga fallar alguna.
//
// Si se cambia un texto a propósito, se cambia aquí también (y se rehacen las
// transcripciones).
#pragma once

#include <string>
#include <vector>

#include "doble.h"

namespace zarpon::pruebas::esperado {

using Lineas = std::vector<std::string>;

// --- Antes y después de la cadena de la sala --------------------------------

// MIRAR CHURRO con el churro en la mano, antes que cualquier sala.
inline const Lineas kMirarElChurroQueLleva = {"Está calentito y tiene sustansia ..."};

// La primera de las dos respuestas a una orden que no se entiende.
inline const Lineas kNoEntiendo = {"No puedo hacer eso, piensa otra cosa ..."};

// La primera de las cuatro respuestas a un MIRAR cualquiera.
inline const Lineas kMirarGenerico = {"¡Guauu!, que rematadamente bonito ..."};

// Leer la revista que se lleva encima.
inline const Lineas kLeerRevista = {
    "«... y la rubia se quitó el liguero muy despacito ...» ¡Coño, si es una revista guarra!",
};

// --- Las descripciones -------------------------------------------------------

namespace descripcion {

// The opening room, and the text the terminal tests expect before the first prompt. Like every
// description here, it starts with a "- " heading, then an empty string that becomes a blank line,
// then the body. The lines must match the game's byte for byte, including accents, the euro sign
// and the ellipses, because tests compare whole lines.
inline const Lineas kChurreria = {
    "- LA CHURRERÍA.",
    "",
    "Un malvado con aires de tirano ha vuelto a atracar un banco, y te has enterado de los",
    "detalles por la televisión. El golpe le hace mucho daño a tu imagen: los periódicos dicen",
    "que El Zarpón está acabado, y que en su último intento de parar a un ladrón se esfumaron",
    "los 1500 € que habían robado los cacos.",
    "Lo que no sabe la prensa es que, hoy en día, un superhéroe también necesita dinero:",
    "la capa y las mallas no se pagan solas.",
    "Has ido directo al banco robado y has descubierto que justo al lado hay una churrería.",
    "Has entrado y has pedido media docena de churros.",
    "Ahora estás sentado tan tranquilo, con una taza de chocolate y los churros en la mesa.",
    "La churrería está casi vacía: sólo hay un hombre muy feo sentado en la mesa de al lado.",
    "A tu espalda queda la puerta que da a la calle; cuando quieras seguir investigando,",
    "tendrás que salir por ella.",
};

// The street while the policeman is still watching, chosen by Descripcion for any churro value
// other than kYaNoLoTiene. It differs from kCalleAbierta only in its body, so a check on the
// heading alone cannot tell the two apart.
inline const Lineas kCalleVigilada = {
    "- EN LA CALLE.",
    "",
    "Estás delante del banco, lleno de policías que no te dejan pasar. Uno de ellos te come con",
    "la mirada y, encantado de la vida, de vez en cuando te guiña un ojo. Al lado tienes la",
    "churrería, y la única calle que la policía no ha cortado sigue hacia el norte.",
};

// The shorter street text, used once the churro has been handed over. It keeps the same heading as
// kCalleVigilada, so only the body shows which branch the game took.
inline const Lineas kCalleAbierta = {
    "- EN LA CALLE.",
    "",
    "Estás delante del banco, que sigue lleno de policías; la calle libre va hacia el norte.",
};

// The bank interior. Its last line names the way back to the street, so a change to that exit's
// wording must be copied here too.
inline const Lineas kBanco = {
    "- DENTRO DEL BANCO.",
    "",
    "Estás dentro del banco. No hay ni clientes ni empleados, y tampoco se ven señales de",
    "violencia. Los policías están reunidos en una esquina y pasan de ti por completo, cosa",
    "que no te importa lo más mínimo. Al mirar hacia arriba ves tres agujeros en el techo,",
    "hechos por tres balas. Al fondo está la caja fuerte, abierta de par en par.",
    "A tu espalda, la puerta por la que has entrado te devuelve a la calle.",
};

// This heading has no trailing full stop, unlike the first four. Copy it exactly as it stands,
// because adding the stop would make the comparison fail.
inline const Lineas kCallejon = {
    "- CALLEJÓN SIN SALIDA",
    "",
    "Te diriges hacia el norte, pero sólo hay un callejón sin salida.",
    "En el suelo hay un cubo de basura volcado; los gatos que rebuscaban en él han salido",
    "corriendo en cuanto has llegado. Las calles están mojadas por la lluvia de ayer y, por",
    "suerte, cerca hay una alcantarilla por la que se va el agua. Junto a ella hay un panel",
    "de hierro con una ranura larga. Te preguntas qué cojones será eso.",
};

// The sewer room. Its body says the lid only opens from outside, so this text is only reached
// after going down from the alley.
inline const Lineas kAlcantarilla = {
    "- DENTRO DE LA ALCANTARILLA",
    "",
    "Has bajado a la alcantarilla y la has vuelto a cerrar con mucho cuidado.",
    "Te acabas de dar cuenta de que ya no vas a poder abrirla otra vez, porque",
    "sólo se abre desde fuera.",
    "Está todo muy oscuro y no ves nada.",
    "Parece que una rata te está pasando por encima del pie.",
};

// The walk through the sewer. It keeps the same heading and blank line as the other rooms,
// followed by four body lines.
inline const Lineas kCaminoAlcantarilla = {
    "- CAMINANDO POR LA ALCANTARILLA",
    "",
    "Avanzas sin saber hacia dónde; lejos del agujero, vuelves a estar a oscuras del todo.",
    "Gracias al hilillo de luz del principio has dado con este pequeño camino.",
    "Caminas hasta llegar a la salida, donde por suerte entra algo de luz por una esquina",
    "de la pared, e intentas abrir la tapa de la alcantarilla, pero está bien atascada.",
};

// The longest description, and the only one that ends with a question line. Line-by-line
// comparison means a reflowed sentence counts as a change, even if the words are the same.
inline const Lineas kDeNuevoEnLaCalle = {
    "- DE NUEVO EN LA CALLE",
    "",
    "Por fin has conseguido despistar a la policía y a la prensa, gracias al atajo que has",
    "encontrado por la alcantarilla.",
    "Ahora estás en la calle, y se te han quitado las ganas de pillar a quien ha robado el banco.",
    "Sólo piensas en gastarte el montón de pasta que te has llevado de la caja fuerte. Lo primero",
    "que has pensado es dárselo a los necesitados, pero luego has caído en la cuenta de que no hay",
    "nadie más necesitado que tú.",
    "De repente ves a María Juana, una chica guapísima a la que conoces desde la guardería",
    "(la que siempre quería jugar a los médicos contigo detrás del tobogán), y que sigue",
    "tan preciosa como siempre.",
    "Te preguntas si, por una pequeña cantidad de dinero, estaría dispuesta a echar un",
    "polvete contigo.",
    "Tras media hora de charla, ella rechaza tu oferta, y justo entonces la atropella un coche",
    "que se larga a toda pastilla. Para tu sorpresa, el coche coincide con la descripción que",
    "ha dado la policía del vehículo en el que han huido los ladrones del banco.",
    "Corriendo como sólo sabe correr un superhéroe, sigues al coche y ves cómo se mete en un",
    "garaje de las afueras de la ciudad, que queda cerrado con un candado. No se ve ninguna casa",
    "por los alrededores, sólo el garaje (o eso parece). La calle sigue hacia el sur.",
    "¿Qué vas a hacer ahora?",
};

// The body contains empty strings of its own around the dialogue, not just after the heading.
// Those blanks are part of the expected output, so removing one shifts every later line and the
// comparison fails.
inline const Lineas kTioPenas = {
    "- EL TÍO PENAS",
    "",
    "Vas hacia el sur, pero un hombre con un cinturón lleno de herramientas te corta el paso.",
    "Dice que le llaman el Tío Penas y que no puedes seguir andando por aquí, porque esto",
    "es su territorio.",
    "",
    "TÍO PENAS: ¡Por aquí no pasa nadie, esto es mi territorio!",
    "ZARPÓN: ¡Soy El Zarpón! He venido a atrapar a un villano.",
    "TÍO PENAS: Me importa un pimiento. Por aquí no pasa nadie, así que lárgate.",
    "",
    "Ves cómo se le hincha la vena de la frente al Tío Penas, así que crees que es mejor no",
    "volver a enfadarlo ni insistir en ir por ese camino.",
    "Estás delante del Tío Penas, que parece muy enfadado.",
};

// The garage. Its body says the door cannot be reopened, so nothing here expects a way back out.
inline const Lineas kGaraje = {
    "- DENTRO DEL GARAJE",
    "",
    "Entras en el garaje y cierras la puerta con cuidado para no hacer ruido, y te das cuenta",
    "de que no podrás volver a abrirla, porque chirría tanto al abrirse que te delataría.",
    "Está bastante oscuro, pero distingues una mesa al fondo, y también hay una puerta a tu",
    "izquierda.",
};

// Blank lines surround the dialogue, as in kTioPenas. The last line says the pliers and money are
// gone, so this text is the one that follows losing those items.
inline const Lineas kEncarcelado = {
    "- ENCARCELADO",
    "",
    "Entras tranquilamente por la puerta y resulta que da justo a la guarida de los ladrones.",
    "",
    "LADRONES: ¡Es El Zarpón!",
    "ZARPÓN: ¡Alto, canallas! He venido a traer la justicia y la paz a esta ciudad, y ...",
    "",
    "En mitad de tu discurso, alguien te estampa una botella en la cabeza y caes al suelo",
    "inconsciente.",
    "Unas horas más tarde te despiertas en una habitación pequeña y cerrada, en la que no",
    "hay absolutamente nada. Detrás de una puerta con barrotes, un vigilante te observa sin",
    "pestañear.",
    "También te han quitado los alicates y todo el dinero.",
};

// The single quotes around JUSTICIA and garaje are plain ASCII apostrophes, not typographic
// quotes. They must stay that way for the strings to compare equal.
inline const Lineas kCuartel = {
    "- EN BUSCA DE LA 'JUSTICIA'",
    "",
    "Sales corriendo del 'garaje' de los ladrones, te subes al primer taxi que pasa y le",
    "dices al taxista que te lleve al cuartel de la Guardia Civil.",
    "Unos 40 minutos después te bajas del taxi, que olía a demonios, delante del cuartel,",
    "convencido de que tu fama te precede. Al fin y al cabo, eres El Zarpón.",
    "",
    "ZARPÓN: Vengo a denunciar un atropello y un secuestro.",
    "PICOLETOS: ¿Y por qué no se toma usted la justicia por su mano, señor superhéroe?",
    "ZARPÓN: Porque no me sale de las narices, panda de inútiles.",
    "PICOLETOS: Oiga, que insultar a la autoridad ya es motivo de sobra para encerrarle.",
    "ZARPÓN: ¿Y qué cojones hay que hacer aquí para poner una denuncia?",
    "PICOLETOS: Muy fácil: primero nos lustra las botas con la lengua, luego nos lava a mano",
    "los calzoncillos de todo el cuartel y, para terminar, se pasea en pelotas por el patio",
    "cantando el himno de la Benemérita.",
    "ZARPÓN: ¡Y una mierda! Id a tomar por saco, picoletos de pacotilla.",
    "",
    "Después de tanta sinceridad, te vuelven a detener y te meten en el calabozo.",
    "",
    "PICOLETOS: ¡Ahí te pudras, listillo!",
    "¡Hay que joderse! Encima de que te queremos ayudar, nos insultas.",
    "",
    "Otra vez encarcelado. Miras a tu compañero de celda y lo reconoces: ya os habíais visto",
    "antes, es el Tío Penas. A su lado está la cama, y al fondo hay un váter atascado de",
    "porquería.",
};

// The final room, whose description asks for one reflex action. The outcome after it is checked
// elsewhere against the game's ending windows, not against anything in this header.
inline const Lineas kActoFinal = {
    "- ACTO FINAL",
    "",
    "A lo lejos ves el coche que ha atropellado a tu amada. Viene directo hacia ti: los que",
    "van dentro quieren pasarte por encima. Sólo te da tiempo a hacer una cosa antes de que",
    "te alcance, un acto reflejo, lo que sea, con tal de no morir bajo sus ruedas.",
};

}  // namespace descripcion

// La descripción que escribe la sala de ese estado; la calle tiene dos, según
// tenga ya el policía el churro o no.
inline const Lineas& Descripcion(const Estado& e) {
    // This is static so that the returned reference stays valid after the call returns; a local
    // would leave it dangling. It is empty, so an unlisted screen compares equal only to output
    // with no lines.
    static const Lineas kNinguna;
    // The choice depends only on e.pantalla, except for the street, which also reads e.churro. No
    // other field of Estado affects which text is returned.
    switch (e.pantalla) {
        case zarpon::kChurreria: return descripcion::kChurreria;
        // For example, a state with pantalla kCalle and churro equal to kYaNoLoTiene gets
        // kCalleAbierta. The same state with any other churro value gets kCalleVigilada.
        case zarpon::kCalle: return e.churro == kYaNoLoTiene ? descripcion::kCalleAbierta : descripcion::kCalleVigilada;
        case zarpon::kBanco: return descripcion::kBanco;
        case zarpon::kCallejon: return descripcion::kCallejon;
        case zarpon::kAlcantarilla: return descripcion::kAlcantarilla;
        case zarpon::kCaminoAlcantarilla: return descripcion::kCaminoAlcantarilla;
        case zarpon::kDeNuevoEnLaCalle: return descripcion::kDeNuevoEnLaCalle;
        case zarpon::kTioPenas: return descripcion::kTioPenas;
        case zarpon::kGaraje: return descripcion::kGaraje;
        case zarpon::kEncarcelado: return descripcion::kEncarcelado;
        case zarpon::kCuartel: return descripcion::kCuartel;
        case zarpon::kActoFinal: return descripcion::kActoFinal;
        // Any pantalla value outside the twelve rooms above ends up here and gets the empty list,
        // rather than failing outright.
        default: return kNinguna;
    }
}

}  // namespace zarpon::pruebas::esperado
