// Sala 11: en busca de la "justicia". El héroe va a denunciar al cuartel, se
// pelea con los picoletos y acaba otra vez en el calabozo, ahora con el Tío
// Penas de compañero. La biblia escondida en la cama es la salida.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// The room description, used as the single variant of `.descripcion`. Edicion joins these lines
// with '\n' and uses the result as the catalogue id, so changing any line, including the blank
// ones, changes the id that a translation must match.
constexpr std::string_view kDescripcion[] = {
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

// The only exit text for this room. It is wired as the single variant of `.salidas` and goes
// through the same joined-lines lookup as the description.
constexpr std::string_view kSalidas[] = {
    "Aquí no hay salidas, estás encarcelado.",
};

// The reply to "HABLAR TIO PENAS". The rule for it comes before the plain "TIO PENAS" rule, whose
// pattern is contained in this one.
constexpr std::string_view kHablarTioPenas[] = {
    "ZARPÓN: ¿Cómo sabías que nos volveríamos a ver?",
    "TÍO PENAS: Es el marketing del propio juego, chaval.",
    "ZARPÓN: ¿Qué juego?",
    "TÍO PENAS: Tú preocúpate sólo de salir de aquí.",
    "ZARPÓN: ¿Y cómo salgo?",
    "TÍO PENAS: Es la cosa más sencilla del mundo, pero es algo en lo que mucha gente",
    "no piensa nunca.",
    "ZARPÓN: ¡Pues dímelo de una puñetera vez, coño!",
    "TÍO PENAS: Si te lo digo, te destripo el juego.",
    "ZARPÓN: ¡A la mierda el juego!",
    "TÍO PENAS: Pues ahora no te digo nada.",
    "ZARPÓN: ¡Me cago en todo lo que se menea!",
};
// The reply when the player only names the Tío Penas, with pattern "TIO PENAS".
constexpr std::string_view kNombrarAlTioPenas[] = {
    "Supongo que le llaman el Tío Penas porque siempre está deprimido.",
    "Y no para de mirarme; me está poniendo nervioso.",
};
// One reply shared by two spellings, because the rule lists both "VATER" and "WATER".
constexpr std::string_view kVater[] = {
    "No pienso acercarme a ese váter, está hecho una mierda.",
};
// Answered to "MIRAR CAMA". This rule has no test, so it sets Biblia to kLoLleva every time it
// matches. It is the only rule in this room that gives the bible, and both bible rules below
// depend on it.
constexpr std::string_view kMirarCama[] = {
    "Aquí hay una biblia, la cogeré ...",
};
// The reply to any other order that matches "CAMA". It sits after "MIRAR CAMA" in the rule list.
constexpr std::string_view kCama[] = {
    "La cama parece muy incómoda.",
};
// The reply to "MIRAR BIBLIA" or "LEER BIBLIA". It is only reachable while Biblia equals kLoLleva,
// because of the rule's test; reading does not change Biblia.
constexpr std::string_view kLeerBiblia[] = {
    "¿Leer eso? Ni de coña, es un libro gordísimo.",
};
// La descripción del acto final se escribe debajo de la línea en blanco.
constexpr std::string_view kLanzarBiblia[] = {
    "Lanzas la biblia al aire y, por pura casualidad, le da en toda la cabeza al picoleto",
    "que estaba de guardia. Se cae al suelo y suelta las llaves que tenía en la mano (sí, ya",
    "sabemos que es poco probable, pero así ha sido).",
    "Coges las llaves y sales de la celda.",
    "",
};

}  // namespace

// Returns this room's data, built once and shared by reference. Edicion copies it before
// translating, so the original is never modified.
const DatosSala& Cuartel() {
    // A function-local static, so it is built on the first call and stays valid for the whole
    // program. The last rule needs the bible, sets Biblia to kYaNoLoTiene, and passes kActoFinal
    // to ResponderYSeguir with kLanzarBiblia.
    static const DatosSala sala{
        .numero = kCuartel,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "hablar con el tío Penas", .patrones = {"HABLAR TIO PENAS"},            .efecto = Responder(kHablarTioPenas)},
            {.nombre = "nombrar al tío Penas",    .patrones = {"TIO PENAS"},                   .efecto = Responder(kNombrarAlTioPenas)},
            {.nombre = "el váter",                .patrones = {"VATER", "WATER"},              .efecto = Responder(kVater)},
            {.nombre = "mirar la cama",           .patrones = {"MIRAR CAMA"},                  .efecto = Responder(kMirarCama, {Poner(&Estado::Biblia, kLoLleva)})},
            {.nombre = "la cama",                 .patrones = {"CAMA"},                        .efecto = Responder(kCama)},
            {.nombre = "leer la biblia",          .patrones = {"MIRAR BIBLIA", "LEER BIBLIA"}, .pruebas = {{&Estado::Biblia, kLoLleva}},
             .efecto = Responder(kLeerBiblia)},
            {.nombre = "lanzar la biblia",        .patrones = {"LANZAR BIBLIA", "TIRAR BIBLIA"}, .pruebas = {{&Estado::Biblia, kLoLleva}},
             .efecto = ResponderYSeguir(kLanzarBiblia, {Poner(&Estado::Biblia, kYaNoLoTiene)}, kActoFinal)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
