// Lo que contesta El Zarpón fuera de las salas: la pregunta por el churro,
// mirar el dinero o la revista que se llevan, mirar sin más, lo que no
// entiende, OBJETOS y los mensajes de la partida guardada. Con sus textos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doble.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

// One case for the common answers: a name that gtest prints on failure, the state loaded before
// the order, the typed order, and the exact lines expected back. The same state is also expected
// afterwards, because none of these answers changes anything.
struct CasoComun {
    const char* nombre;
    Estado estado;
    const char* orden;
    Lineas esperadas;
};

// The reading of money and the magazine depends on the item being carried;
// "MirarDineroRequisadoEsMirarSinMas" shows that with Dinero at kYaNoLoTiene the order falls
// through to the plain look, and its draw 0 gives the "¡Guauu!" line. Screen 13 with the churro in
// hand still gets the not-understood reply to "puerta".
TEST(Comun, RespuestasFueraDeLaSala) {
    // A la hora de HoraQueSaca(0, 4) el sorteo sale 0 entre dos y entre cuatro.
    const CasoComun casos[] = {
        {"MirarChurroQueLleva", {.pantalla = kBanco, .churro = kLoLleva}, "mirar el churro",
         {"Está calentito y tiene sustansia ..."}},
        {"MirarDineroQueLleva", {.pantalla = kChurreria, .Dinero = kLoLleva}, "mirar dinero",
         {"Tengo un montón de pasta, pero rico, lo que se dice rico, no soy ... ¡Leches!"}},
        {"VerDineroQueLleva", {.pantalla = kTioPenas, .Dinero = kLoLleva}, "ver el dinero",
         {"Tengo un montón de pasta, pero rico, lo que se dice rico, no soy ... ¡Leches!"}},
        {"LeerRevistaQueLleva", {.pantalla = kChurreria, .Revista = kLoLleva}, "leer la revista",
         {"«... y la rubia se quitó el liguero muy despacito ...» ¡Coño, si es una revista guarra!"}},
        {"MirarRevistaQueLleva", {.pantalla = kChurreria, .Revista = kLoLleva}, "mirar revista",
         {"«... y la rubia se quitó el liguero muy despacito ...» ¡Coño, si es una revista guarra!"}},
        {"MirarDineroRequisadoEsMirarSinMas", {.pantalla = kChurreria, .Dinero = kYaNoLoTiene}, "mirar dinero",
         {"¡Guauu!, que rematadamente bonito ..."}},
        {"LeerRevistaSinRevista", {.pantalla = kChurreria}, "leer revista",
         {"No puedo hacer eso, piensa otra cosa ..."}},
        {"FueraDeSala", {.pantalla = 13, .churro = kLoLleva}, "puerta", {"No puedo hacer eso, piensa otra cosa ..."}},
    };
    // Each case starts a fresh Partida, so no state or clock carries over from one case to the
    // next.
    for (const auto& c : casos) {
        Partida p;
        // The clock is set before the order runs, so both random answers draw 0.
        p.hora = HoraQueSaca(0, 4);
        p.Poner(c.estado);
        EXPECT_EQ(p.Orden(c.orden), c.esperadas) << c.nombre;
        // Checks the whole state, not just the screen, so a reading that consumed the item would
        // fail here.
        EXPECT_EQ(p.estado(), c.estado) << c.nombre;
    }
}

// HoraQueSaca(k, n) pins the draw to k out of n, so each answer is reached once; for example, k =
// 2 of 4 gives the only two-line look.
TEST(Comun, MirarSinMasYNoEntenderSalenAlAzar) {
    const Lineas miradas[] = {
        {"¡Guauu!, que rematadamente bonito ..."},
        {"Me parece muy bonito, ¿¿y ahora que hago??"},
        {"¡Ay, madre! Esto es tan impresionante que se me está poniendo dura la capa ...",
         "... y no precisamente la capa. Mejor miro para otro lado."},
        {"¡Cojonudo!"},
    };
    for (int k = 0; k < 4; ++k) {
        Partida p;
        p.hora = HoraQueSaca(k, 4);
        EXPECT_EQ(p.Orden("mirar"), miradas[k]) << k;
    }
    // "bailar" matches no rule, so only the two not-understood answers are possible, with draws 0
    // and 1.
    const char* noEntiendo[] = {"No puedo hacer eso, piensa otra cosa ...", "No entiendo lo que me quieres decir."};
    for (int k = 0; k < 2; ++k) {
        Partida p;
        p.hora = HoraQueSaca(k, 2);
        EXPECT_EQ(p.Orden("bailar"), Lineas{noEntiendo[k]}) << k;
    }
}

// The car keys come first even in the empty starting state. Then the list follows a fixed order
// (churro, money, donuts, pliers, magazine, Bible), not the order of the fields in Estado. A
// churro already handed over (kYaNoLoTiene) is left out.
TEST(Comun, ObjetosConLasLlavesDelanteYEnSuOrden) {
    const struct {
        const char* nombre;
        Estado estado;
        Lineas lista;
    } casos[] = {
        {"AlEmpezar", {}, {"- Llaves del coche"}},
        {"ChurroDado", {.churro = kYaNoLoTiene, .Dinero = kLoLleva}, {"- Llaves del coche", "- Dinero"}},
        {"TodoEnSuOrden",
         {.Biblia = 1, .Donuts = 1, .churro = 1, .Dinero = 1, .Revista = 1, .Alicates = 1},
         {"- Llaves del coche", "- Churro", "- Dinero", "- Donuts", "- Alicates", "- Revista", "- Biblia"}},
    };
    for (const auto& c : casos) {
        Partida p;
        p.Poner(c.estado);
        // The list is produced by pressing the button through juego, and it is read from
        // frontal.lista, not from the return value of an order.
        p.juego.Pulsar(Boton::Objetos);
        EXPECT_EQ(p.frontal.lista, c.lista) << c.nombre;
    }
}

}  // namespace
}  // namespace zarpon::pruebas
