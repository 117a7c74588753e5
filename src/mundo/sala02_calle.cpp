// Sala 2: la calle ante el banco. Un policía guarda la puerta hasta que le
// dan el churro; desde entonces el banco queda abierto, la churrería cerrada
// para el héroe, y la descripción, las salidas y el policía cambian con ello.
#include "mundo/mundo.h"

namespace zarpon::mundo {

namespace {

// Con el churro ya en manos del policía.
constexpr std::string_view kDescripcionAbierta[] = {
    "- EN LA CALLE.",
    "",
    "Estás delante del banco, que sigue lleno de policías; la calle libre va hacia el norte.",
};

// Mientras el policía no tiene el churro.
constexpr std::string_view kDescripcionVigilada[] = {
    "- EN LA CALLE.",
    "",
    "Estás delante del banco, lleno de policías que no te dejan pasar. Uno de ellos te come con",
    "la mirada y, encantado de la vida, de vez en cuando te guiña un ojo. Al lado tienes la",
    "churrería, y la única calle que la policía no ha cortado sigue hacia el norte.",
};

constexpr std::string_view kSalidasAbierta[] = {
    "Puedes entrar en el BANCO, o ir al NORTE.",
};

constexpr std::string_view kSalidasVigilada[] = {
    "La policía lo ha cortado las calles.",
    "La única calle que hay libre es la del NORTE.",
    "También puedes volver a entrar a la CHURRERÍA.",
};

constexpr std::string_view kNoVuelvoALaChurreria[] = {
    "Prefiero no volver a entrar en la churrería: ahí dentro tendría que pedir algo,",
    "y no pienso gastarme ni un céntimo.",
};

constexpr std::string_view kSeFueConElChurro[] = {
    "El muy guarro se ha pirado con mi churro; no quiero ni saber qué estará haciendo con él.",
};

constexpr std::string_view kDialogoConElPolicia[] = {
    "ZARPÓN: Soy El Zarpón, y he venido a resolver el robo del banco.",
    "POLICÍA: Hola, macizo ... Llegas tarde, pero si quieres te hago un favorcito en el furgón.",
    "ZARPÓN: ¡Quita, degenerado! Lo que yo necesito es pasar.",
    "POLICÍA: Lo siento, cariño, pero mi jefe ha ordenado que no pase NADIE.",
    "ZARPÓN: Tengo que pasar para investigar y atrapar al culpable.",
    "POLICÍA: Te dejaré pasar si me das una alegría ... algo que me guste, ya me entiendes.",
    "ZARPÓN: ¡Joder, lo que hay que aguantar!",
};

// La entrega del churro. La tercera línea sigue la frase del policía.
constexpr std::string_view kEntregaDelChurro[] = {
    "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.",
    "POLICÍA: ¡Gracias, bombón! Ya puedes pasar. Y este churro tan largo y calentito",
    "               me lo voy a comer despacito, a mordisquitos ...",
    "ZARPÓN: ¡Cerdo asqueroso!",
    "POLICÍA: Ay, tesoro, no digas esas cosas tan feas.",
    "ZARPÓN: Anda, piérdete un rato y deja de tocarme los cojones.",
    "POLICÍA: Lo que tú digas, guapo.",
    "",
};

// El estado de la puerta del banco: si el policía tiene ya el churro, o si el
// héroe lo lleva encima para dárselo.
constexpr Prueba kChurroDado{&Estado::churro, kYaNoLoTiene};
constexpr Prueba kChurroEnLaMano{&Estado::churro, kLoLleva};

}  // namespace

const DatosSala& Calle() {
    static const DatosSala sala{
        .numero = kCalle,
        .descripcion = {
            {.pruebas = {kChurroDado}, .lineas = kDescripcionAbierta},
            {.lineas = kDescripcionVigilada},
        },
        .salidas = {
            {.pruebas = {kChurroDado}, .lineas = kSalidasAbierta},
            {.lineas = kSalidasVigilada},
        },
        .reglas = {
            {.nombre = "no vuelvo a la churrería", .patrones = {"CHURRERIA"},                                 .pruebas = {kChurroDado},     .efecto = Responder(kNoVuelvoALaChurreria)},
            {.nombre = "se fue con el churro",     .patrones = {"HABLAR POLICIA", "CONVERSAR POLICIA"},       .pruebas = {kChurroDado},     .efecto = Responder(kSeFueConElChurro)},
            {.nombre = "hablar con el policía",    .patrones = {"HABLAR POLICIA", "CONVERSAR POLICIA"},                                     .efecto = Responder(kDialogoConElPolicia)},
            {.nombre = "al banco",                 .patrones = {"BANCO"},                                     .pruebas = {kChurroDado},     .efecto = IrA(kBanco)},
            {.nombre = "a la churrería",           .patrones = {"CHURRERIA"},                                                               .efecto = IrA(kChurreria)},
            {.nombre = "dar el churro al policía", .patrones = {"USAR CHURRO POLICIA", "DAR CHURRO POLICIA"}, .pruebas = {kChurroEnLaMano}, .efecto = ResponderYSeguir(kEntregaDelChurro, {Poner(&Estado::churro, kYaNoLoTiene)}, kBanco)},
            {.nombre = "al norte",                 .patrones = {"NORTE"},                                                                   .efecto = IrA(kCallejon)},
        },
    };
    return sala;
}

}  // namespace zarpon::mundo
