// Sala 10: encarcelado. Los ladrones dejan al héroe sin sentido y lo
// encierran sin los alicates ni el dinero; sólo sale de aquí si el
// vigilante acepta la revista, y el vigilante no la acepta hasta la tercera.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

constexpr std::string_view kDescripcion[] = {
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

constexpr std::string_view kSalidas[] = {
    "No hay salidas, te han encarcelado.",
};

// Tercera oferta: el vigilante cede. La descripción del cuartel se escribe
// debajo de la línea en blanco.
constexpr std::string_view kTerceraOferta[] = {
    "ZARPÓN: Venga, hombre, no te hagas de rogar, que estás deseando verla.",
    "VIGILANTE: Está bien, tú ganas. Dame la revista y lárgate ahora mismo.",
    "ZARPÓN: Tienes un gusto exquisito para las guarrerías, chaval.",
    "VIGILANTE: Pensándolo bien, podría quedarme la revista y dejarte aquí encerrado ...",
    "ZARPÓN: ¡Uy, qué tarde es! Me voy pitando.",
    "",
};
constexpr std::string_view kSegundaOferta[] = {
    "ZARPÓN: Mira qué revista tengo, llenita de tías en pelotas.",
    "VIGILANTE: Mmm ... ¡No! Ya te he dicho que yo no acepto sobornos.",
    "ZARPÓN: Es toda tuya si me dejas salir de aquí.",
    "VIGILANTE: N-n-no, q-que no acepto s-sobornos ...",
    "ZARPÓN: ¡Rediós, qué tío más terco!",
};
constexpr std::string_view kPrimeraOferta[] = {
    "ZARPÓN: Toma, échale un vistazo a esta revista.",
    "VIGILANTE: ¡Anda! ¡Si es la revista porno que perdí la semana pasada!",
    "ZARPÓN: Pues es tuya si me dejas salir de aquí.",
    "VIGILANTE: Es tentador ... pero no, yo no acepto sobornos.",
    "ZARPÓN: Vale, pues entonces me la quedo yo.",
};
constexpr std::string_view kHablarVigilante[] = {
    "ZARPÓN: Oye, vigilante, quería comentarte una cosa ...",
    "VIGILANTE: Como no te calles, te parto la cara.",
    "ZARPÓN: Vale, vale, ya me callo.",
};
constexpr std::string_view kVigilante[] = {
    "El vigilante me está mirando fijamente con cara de muy mala leche.",
};

}  // namespace

const DatosSala& Encarcelado() {
    static const DatosSala sala{
        .numero = kEncarcelado,
        .descripcion = {{.lineas = kDescripcion}},
        // Cada vez que se escribe la descripción le quitan otra vez los
        // alicates y el dinero: al entrar, con DESCRIPCIÓN y al cargar.
        .alDescribir = {Poner(&Estado::Alicates, kYaNoLoTiene), Poner(&Estado::Dinero, kYaNoLoTiene)},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "tercera oferta",                   .patrones = {"DAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
             .pruebas = {{&Estado::DarRevista, 2}, {&Estado::Revista, kLoLleva}},
             .efecto = ResponderYSeguir(kTerceraOferta, {Poner(&Estado::Revista, kYaNoLoTiene)}, kCuartel)},
            {.nombre = "segunda oferta",                   .patrones = {"DAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
             .pruebas = {{&Estado::DarRevista, 1}, {&Estado::Revista, kLoLleva}},
             .efecto = Responder(kSegundaOferta, {SumarUno(&Estado::DarRevista)})},
            // La primera oferta tiene dos caras: DAR exige llevar la revista y
            // USAR no mira si se lleva. Por eso son dos reglas seguidas con el
            // mismo efecto; juntas valen lo mismo que una con las dos caras.
            {.nombre = "primera oferta dando la revista",  .patrones = {"DAR REVISTA VIGILANTE"},
             .pruebas = {{&Estado::Revista, kLoLleva}},
             .efecto = Responder(kPrimeraOferta, {SumarUno(&Estado::DarRevista)})},
            {.nombre = "primera oferta usando la revista", .patrones = {"USAR REVISTA VIGILANTE"},
             .efecto = Responder(kPrimeraOferta, {SumarUno(&Estado::DarRevista)})},
            {.nombre = "hablar con el vigilante",          .patrones = {"HABLAR VIGILANTE"},
             .efecto = Responder(kHablarVigilante)},
            {.nombre = "el vigilante",                     .patrones = {"VIGILANTE"},
             .efecto = Responder(kVigilante)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
