// Sala 3: dentro del banco robado. La caja fuerte sigue abierta y llena, y el
// dinero que el héroe se lleva de aquí es el que abrirá la alcantarilla.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// A single description with no tests, so the room reads the same before and after the money is
// taken.
constexpr std::string_view kDescripcion[] = {
    "- DENTRO DEL BANCO.",
    "",
    "Estás dentro del banco. No hay ni clientes ni empleados, y tampoco se ven señales de",
    "violencia. Los policías están reunidos en una esquina y pasan de ti por completo, cosa",
    "que no te importa lo más mínimo. Al mirar hacia arriba ves tres agujeros en el techo,",
    "hechos por tres balas. Al fondo está la caja fuerte, abierta de par en par.",
    "A tu espalda, la puerta por la que has entrado te devuelve a la calle.",
};

// This is the only exit listed; the PUERTA rule returns to kCalle.
constexpr std::string_view kSalidas[] = {
    "La única salida es la PUERTA, que da a la calle.",
};

// Shown once Dinero already equals kLoLleva, so repeating the command changes nothing.
constexpr std::string_view kYaHeRobado[] = {
    "Ya he robado suficiente, si cojo más se darán cuenta ...",
};
// First take. The rule sets Dinero to kLoLleva, which is what the Callejon slot rule tests before
// it opens the sewer.
constexpr std::string_view kCogerDinero[] = {
    "Nadie se dará cuenta si me llevo unos cuantos millones ...",
    "El banco tiene pasta de sobra, y un gran superhéroe como yo",
    "necesita un poco de dinero de vez en cuando.",
};
// Matched by the bare DINERO pattern, which sits after the three taking commands that also contain
// that word.
constexpr std::string_view kMirarDinero[] = {
    "Aquí hay una cantidad de dinero enorme.",
    "Supongo que a los ladrones no les ha dado tiempo a llevárselo todo.",
};
// The safe line only describes. No rule needs the safe to be looked at before the money can be
// taken.
constexpr std::string_view kCajaFuerte[] = {
    "¡Hostia! La caja fuerte está completamente abierta, y dentro hay MUCHO dinero.",
};

// Con el dinero ya en el bolsillo, el héroe no coge más.
constexpr Prueba kLlevaDinero{&Estado::Dinero, kLoLleva};

}  // namespace

// The two taking rules share their patterns and differ only in the kLlevaDinero test, and the
// tested one is listed first. The room is a function-local static, built on the first call.
const DatosSala& Banco() {
    static const DatosSala sala{
        .numero = kBanco,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "la puerta",                .patrones = {"PUERTA"},                                                                    .efecto = IrA(kCalle)},
            {.nombre = "coger el dinero otra vez", .patrones = {"COGER DINERO", "ROBAR DINERO", "GUARDAR DINERO"}, .pruebas = {kLlevaDinero}, .efecto = Responder(kYaHeRobado)},
            {.nombre = "coger el dinero",          .patrones = {"COGER DINERO", "ROBAR DINERO", "GUARDAR DINERO"},                            .efecto = Responder(kCogerDinero, {Poner(&Estado::Dinero, kLoLleva)})},
            {.nombre = "mirar el dinero",          .patrones = {"DINERO"},                                                                    .efecto = Responder(kMirarDinero)},
            {.nombre = "la caja fuerte",           .patrones = {"CAJA FUERTE"},                                                               .efecto = Responder(kCajaFuerte)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
