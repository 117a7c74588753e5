// Sala 1: la churrería. Aquí empieza toda partida nueva.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// Room text, one string per line; the empty string gives a blank line under the heading. Because
// these are constexpr arrays at namespace scope, they outlive the static DatosSala that refers to
// them.
constexpr std::string_view kDescripcion[] = {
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

// Only the door is offered here. It matches the PUERTA rule, which moves to kCalle.
constexpr std::string_view kSalidas[] = {
    "La única salida es la PUERTA, que da a la calle.",
};

// Reply to COGER CHURRO. The same rule sets churro to kLoLleva, the value the Calle rule for
// handing it to the policeman tests.
constexpr std::string_view kCogerChurro[] = {"Vale, he cogido un churro"};
constexpr std::string_view kMirarChurro[] = {
    "Son churros bien tostaditos y, a primera vista, parecen comestibles.",
};
// Eating is refused, and churro keeps whatever value it already had.
constexpr std::string_view kComerChurro[] = {
    "Ahora no tengo hambre, quizá luego.",
};
// Answer to any command matched by the bare HOMBRE pattern; it changes no state.
constexpr std::string_view kHombre[] = {
    "Me mira mientras se come una tostada. No parece peligroso, lo dejaré en paz.",
};

}  // namespace

// Built once, on the first call, as a function-local static, and returned by reference; C++ makes
// that first initialisation thread-safe. No rule here has tests, so each answer is the same
// whatever the state.
const DatosSala& Churreria() {
    static const DatosSala sala{
        .numero = kChurreria,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "coger el churro",   .patrones = {"COGER CHURRO"}, .efecto = Responder(kCogerChurro, {Poner(&Estado::churro, kLoLleva)})},
            {.nombre = "mirar los churros", .patrones = {"MIRAR CHURRO"}, .efecto = Responder(kMirarChurro)},
            {.nombre = "comer el churro",   .patrones = {"COMER CHURRO"}, .efecto = Responder(kComerChurro)},
            {.nombre = "el hombre",         .patrones = {"HOMBRE"},       .efecto = Responder(kHombre)},
            {.nombre = "la puerta",         .patrones = {"PUERTA"},       .efecto = IrA(kCalle)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
