// Sala 4: el callejón sin salida al norte de la calle. Aquí están el cubo de
// basura con los donuts y la alcantarilla, que sólo se abre metiendo dinero
// por la ranura del panel de al lado.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// Fixed description: opening the lid does not swap it. The lid state shows only through the MIRAR
// ALCANTARILLA rules.
constexpr std::string_view kDescripcion[] = {
    "- CALLEJÓN SIN SALIDA",
    "",
    "Te diriges hacia el norte, pero sólo hay un callejón sin salida.",
    "En el suelo hay un cubo de basura volcado; los gatos que rebuscaban en él han salido",
    "corriendo en cuanto has llegado. Las calles están mojadas por la lluvia de ayer y, por",
    "suerte, cerca hay una alcantarilla por la que se va el agua. Junto a ella hay un panel",
    "de hierro con una ranura larga. Te preguntas qué cojones será eso.",
};

// RETRO is matched by the first rule and leads back to kCalle.
constexpr std::string_view kSalidas[] = {
    "La única salida es retroceder, para ello, escribe: RETRO.",
};

// Reply to DINERO RANURA, which needs Dinero set to kLoLleva by the bank. Its effect sets
// AlcantarillaAbierta to kAbierta but leaves Dinero as it is, so the money is still carried
// afterwards.
constexpr std::string_view kDineroEnLaRanura[] = {
    "¡Anda la leche! Así que la ranura era para meter dinero ...",
    "¡Mierda, se ha tragado 20 €! Menos mal que no he metido más.",
    "Un momento ... ¡la alcantarilla se ha abierto! Pero mis 20 € ... ¡maldita sea!",
};
// PANEL and RANURA only give hints and change no state.
constexpr std::string_view kPanel[] = {
    "Vaya panel más grande ... Tiene una ranura, ¿para qué servira?",
};
constexpr std::string_view kRanura[] = {
    "Una ranura larga, supongo que servirá para meter algo, pero ... ¿que?",
};
// Shared by the three repeat rules for looking at, digging in or taking the bin once Donuts is
// kLoLleva.
constexpr std::string_view kNoVuelvoAEscarbar[] = {
    "Prefiero no volver a escabar ahí ...",
};
// Shared by the three first-time bin rules. Each also sets Donuts to kLoLleva, the value the
// Alcantarilla rat rule tests before moving on.
constexpr std::string_view kDonuts[] = {
    "Mmmm ... aquí hay donunts ... los cogeré, tienen buena pinta ...",
    "Que conste que un superhéroe como yo no va escarbando en la basura como un perro,",
    "es sólo que tengo hambre.",
};
// Chosen when AlcantarillaAbierta equals kAbierta; kAlcantarillaCerrada covers the same MIRAR
// ALCANTARILLA command otherwise.
constexpr std::string_view kAlcantarillaAbierta[] = {
    "La alcantarilla está abierta. ¡Manda huevos, los 20 € que me ha costado!",
};
constexpr std::string_view kAlcantarillaCerrada[] = {
    "Una alcantarilla cualquiera ... ",
};

// Same test as in the bank file. It is declared again because each file keeps its constants in an
// unnamed namespace, which gives them internal linkage.
constexpr Prueba kLlevaDinero{&Estado::Dinero, kLoLleva};
constexpr Prueba kLlevaDonuts{&Estado::Donuts, kLoLleva};
// Gates entering the sewer. No other rule in this room lists the USAR, ABRIR or ENTRAR
// ALCANTARILLA patterns.
constexpr Prueba kTapaAbierta{&Estado::AlcantarillaAbierta, kAbierta};

}  // namespace

// Each donut-tested repeat rule sits right before its untested twin with the same patterns, and
// the open-lid look sits before the closed one. Each pair splits one command by state, so keep the
// pairs in this order.
const DatosSala& Callejon() {
    static const DatosSala sala{
        .numero = kCallejon,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "volver a la calle",             .patrones = {"RETRO"},                                                                                     .efecto = IrA(kCalle)},
            {.nombre = "dinero en la ranura",           .patrones = {"DINERO RANURA"},                                                  .pruebas = {kLlevaDinero}, .efecto = Responder(kDineroEnLaRanura, {Poner(&Estado::AlcantarillaAbierta, kAbierta)})},
            {.nombre = "el panel",                      .patrones = {"PANEL"},                                                                                     .efecto = Responder(kPanel)},
            {.nombre = "la ranura",                     .patrones = {"RANURA"},                                                                                    .efecto = Responder(kRanura)},
            {.nombre = "mirar la basura otra vez",      .patrones = {"MIRAR BASURA", "MIRAR CUBO"},                                     .pruebas = {kLlevaDonuts}, .efecto = Responder(kNoVuelvoAEscarbar)},
            {.nombre = "escarbar la basura otra vez",   .patrones = {"ESCARBAR BASURA", "ESCARBAR CUBO"},                               .pruebas = {kLlevaDonuts}, .efecto = Responder(kNoVuelvoAEscarbar)},
            {.nombre = "coger la basura otra vez",      .patrones = {"COGER BASURA", "COGER CUBO"},                                     .pruebas = {kLlevaDonuts}, .efecto = Responder(kNoVuelvoAEscarbar)},
            {.nombre = "mirar la basura",               .patrones = {"MIRAR BASURA", "MIRAR CUBO"},                                                                .efecto = Responder(kDonuts, {Poner(&Estado::Donuts, kLoLleva)})},
            {.nombre = "escarbar la basura",            .patrones = {"ESCARBAR BASURA", "ESCARBAR CUBO"},                                                          .efecto = Responder(kDonuts, {Poner(&Estado::Donuts, kLoLleva)})},
            {.nombre = "coger la basura",               .patrones = {"COGER BASURA", "COGER CUBO", "VER BASURA", "VER CUBO"},                                      .efecto = Responder(kDonuts, {Poner(&Estado::Donuts, kLoLleva)})},
            {.nombre = "entrar en la alcantarilla",     .patrones = {"USAR ALCANTARILLA", "ABRIR ALCANTARILLA", "ENTRAR ALCANTARILLA"}, .pruebas = {kTapaAbierta}, .efecto = IrA(kAlcantarilla)},
            {.nombre = "mirar la alcantarilla abierta", .patrones = {"MIRAR ALCANTARILLA"},                                             .pruebas = {kTapaAbierta}, .efecto = Responder(kAlcantarillaAbierta)},
            {.nombre = "mirar la alcantarilla cerrada", .patrones = {"MIRAR ALCANTARILLA"},                                                                        .efecto = Responder(kAlcantarillaCerrada)},
        },
    };
    // Returns the same static object on every call.
    return sala;
}

}  // namespace zarpon::mundo
