// Sala 7: de nuevo en la calle. El héroe sale de la alcantarilla, pierde a
// María Juana bajo las ruedas del coche de los ladrones y lo sigue hasta un
// garaje cerrado. Al sur está el Tío Penas, que tiene los alicates.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// Las líneas de la narración llegan hasta 93 caracteres.
constexpr std::string_view kDescripcion[] = {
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

constexpr std::string_view kSalidas[] = {
    "Puedo ir al SUR, es la única salida que hay.",
};

// La descripción del garaje se escribe debajo de la línea en blanco.
constexpr std::string_view kAbrirConAlicates[] = {
    "Unos buenos alicates de hierro, nunca fallan a la hora de abrir candados.",
    "",
};
constexpr std::string_view kGarajeCerrado[] = {
    "Este garaje está totalmente cerrado, tendré que encontrar la manera de abrirlo.",
};

}  // namespace

const DatosSala& DeNuevoEnLaCalle() {
    static const DatosSala sala{
        .numero = kDeNuevoEnLaCalle,
        .descripcion = {{.lineas = kDescripcion}},
        .salidas = {{.lineas = kSalidas}},
        .reglas = {
            {.nombre = "abrir el garaje con los alicates", .patrones = {"ALICATES GARAJE"}, .pruebas = {{&Estado::Alicates, kLoLleva}},
             .efecto = ResponderYSeguir(kAbrirConAlicates, {}, kGaraje)},
            {.nombre = "el garaje cerrado",                .patrones = {"GARAJE"},          .efecto = Responder(kGarajeCerrado)},
            {.nombre = "al sur",                           .patrones = {"SUR"},             .efecto = IrA(kTioPenas)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
