/*
 * Holds the answers shared by every room: the rule tried before any room chain, the chain tried
 * after it, and the four generic looks. Both rule sets live in function-local statics, built on
 * the first call and kept for the whole program.
 */
#include "mundo/comun.h"

namespace zarpon::comun {

namespace {

constexpr std::string_view kMirarChurro[] = {
    "Está calentito y tiene sustansia ...",
};

constexpr std::string_view kMirarDinero[] = {
    "Tengo un montón de pasta, pero rico, lo que se dice rico, no soy ... ¡Leches!",
};

constexpr std::string_view kLeerRevista[] = {
    "«... y la rubia se quitó el liguero muy despacito ...» ¡Coño, si es una revista guarra!",
};

constexpr std::string_view kGuauu[] = {
    "¡Guauu!, que rematadamente bonito ...",
};
constexpr std::string_view kMuyBonito[] = {
    "Me parece muy bonito, ¿¿y ahora que hago??",
};
constexpr std::string_view kQueVistas[] = {
    "¡Ay, madre! Esto es tan impresionante que se me está poniendo dura la capa ...",
    "... y no precisamente la capa. Mejor miro para otro lado.",
};
constexpr std::string_view kCojonudo[] = {
    "¡Cojonudo!",
};

}  // namespace

// Four texts, matching the size the header declares; the motor picks one of them by a random
// index.
const std::array<Texto, 4> kMirarGenerico = {kGuauu, kMuyBonito, kQueVistas, kCojonudo};

const Regla& ReglaPrevia() {
    static const Regla previa{
        .nombre = "mirar el churro que se lleva",
        .patrones = {"MIRAR CHURRO"},
        .pruebas = {{&Estado::churro, kLoLleva}},
        .efecto = Responder(kMirarChurro),
    };
    return previa;
}

const std::vector<Regla>& ColaComun() {
    // Tried in order after the room chain. Each rule fires only while its object is carried, so
    // looking at money that is not carried falls through to whatever follows the chain.
    static const std::vector<Regla> cola = {
        // El dinero que se lleva encima.
        {.nombre = "mirar el dinero que se lleva",
         .patrones = {"MIRAR DINERO"},
         .pruebas = {{&Estado::Dinero, kLoLleva}},
         .efecto = Responder(kMirarDinero)},
        // La revista que se lleva encima, mirada o leída.
        {.nombre = "leer la revista",
         .patrones = {"MIRAR REVISTA", "LEER REVISTA"},
         .pruebas = {{&Estado::Revista, kLoLleva}},
         .efecto = Responder(kLeerRevista)},
        // Lo que queda, mirar sin más o no entender, va por azar: lo sortea el motor.
    };
    return cola;
}

}  // namespace zarpon::comun
