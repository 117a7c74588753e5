// Sala 4, el callejón sin salida: RETRO antes que nada, la ranura que abre la
// alcantarilla con el dinero, el cubo de los donuts (que sólo los da una vez
// mientras se llevan) y la bajada a la alcantarilla, sólo con la tapa abierta.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

// El callejón con el dinero, la tapa y los donuts como se diga; el churro ya
// lo tiene el policía, que es lo normal al llegar aquí con dinero.
struct Callejon {
    Valor dinero = kNoLoTiene;
    Valor tapa = kCerrada;
    Valor donuts = kNoLoTiene;
    Valor pantalla = kCallejon;

    constexpr operator Estado() const {
        return {.AlcantarillaAbierta = tapa, .Donuts = donuts, .pantalla = pantalla, .churro = kYaNoLoTiene, .Dinero = dinero};
    }
};

constexpr Callejon kConDinero{.dinero = kLoLleva};
constexpr Callejon kAbierto{.dinero = kLoLleva, .tapa = kAbierta};
constexpr Callejon kConDonuts{.donuts = kLoLleva};

const CasoRegla kCasos[] = {
    // 1: RETRO, antes que cualquier otra regla
    {"Retro", Callejon{}, "RETRO", LaRegla(1), Callejon{.pantalla = kCalle}},
    {"Retroceder", kAbierto, "retroceder", LaRegla(1), Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kCalle}},
    {"RetroConElDineroEnLaRanuraNoAbre", kConDinero, "RETRO SIN METER DINERO RANURA", LaRegla(1),
     Callejon{.dinero = kLoLleva, .pantalla = kCalle}},
    // 2: el dinero en la ranura abre la tapa y el dinero sigue en el bolsillo
    {"DineroEnLaRanura", kConDinero, "METER EL DINERO EN LA RANURA", LaRegla(2), kAbierto},
    {"DineroEnLaRanuraOtraVez", kAbierto, "METER EL DINERO EN LA RANURA", LaRegla(2), kAbierto},
    {"DineroEnLaRanuraDelPanel", kConDinero, "dinero ranura panel", LaRegla(2), kAbierto},
    // 3: el panel, antes que la ranura y que el cubo
    {"MirarElPanel", Callejon{}, "MIRAR EL PANEL", LaRegla(3), Callejon{}},
    {"DineroEnElPanel", kConDinero, "METER DINERO EN EL PANEL", LaRegla(3), kConDinero},
    {"MirarLaRanuraDelPanel", Callejon{}, "MIRAR LA RANURA DEL PANEL", LaRegla(3), Callejon{}},
    {"MirarElCuboJuntoAlPanel", Callejon{}, "MIRAR EL CUBO JUNTO AL PANEL", LaRegla(3), Callejon{}},
    // 4: la ranura sin dinero que meter, o con el dinero mal nombrado
    {"MirarLaRanura", Callejon{}, "MIRAR LA RANURA", LaRegla(4), Callejon{}},
    {"DineroEnLaRanuraSinDinero", Callejon{}, "METER EL DINERO EN LA RANURA", LaRegla(4), Callejon{}},
    {"DineroEnLaRanuraRequisado", Callejon{.dinero = kYaNoLoTiene}, "METER EL DINERO EN LA RANURA", LaRegla(4),
     Callejon{.dinero = kYaNoLoTiene}},
    {"DineroAlFinalDeLaOrdenNoAbre", kConDinero, "METER EN LA RANURA EL DINERO", LaRegla(4), kConDinero},
    // 5 a 7: con los donuts ya encima, el cubo no da más
    {"MirarElCuboConDonuts", kConDonuts, "MIRAR EN EL CUBO DE LA BASURA", LaRegla(5), kConDonuts},
    {"VerElCuboConDonuts", kConDonuts, "VER EL CUBO", LaRegla(5), kConDonuts},
    {"EscarbarEnLaBasuraConDonuts", kConDonuts, "escarbar en la basura", LaRegla(6), kConDonuts},
    {"CogerElCuboConDonuts", kConDonuts, "COGER EL CUBO", LaRegla(7), kConDonuts},
    // 8 a 10: el cubo da los donuts
    {"MirarEnElCubo", Callejon{}, "MIRAR EN EL CUBO DE LA BASURA", LaRegla(8), kConDonuts},
    {"VerLaBasura", Callejon{}, "ver la basura", LaRegla(8), kConDonuts},
    {"ObservarElCuboConLosDonutsComidos", Callejon{.donuts = kYaNoLoTiene}, "observar el cubo", LaRegla(8), kConDonuts},
    {"EscarbarEnLaBasura", Callejon{}, "ESCARBAR EN LA BASURA", LaRegla(9), kConDonuts},
    {"EscarbarEnElCubo", Callejon{}, "escarbar en el cubo", LaRegla(9), kConDonuts},
    {"CogerElCubo", Callejon{}, "COGER EL CUBO", LaRegla(10), kConDonuts},
    {"CogerLaBasura", Callejon{}, "coger la basura", LaRegla(10), kConDonuts},
    // 11: la bajada, sólo con la tapa abierta
    {"EntrarEnLaAlcantarillaAbierta", kAbierto, "ENTRAR EN LA ALCANTARILLA", LaRegla(11),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"AbrirLaAlcantarillaAbierta", kAbierto, "ABRIR LA ALCANTARILLA", LaRegla(11),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"UsarLaAlcantarillaAbierta", kAbierto, "usar la alcantarilla", LaRegla(11),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"EntrarYMirarLaAlcantarillaAbierta", kAbierto, "ENTRAR Y MIRAR ALCANTARILLA", LaRegla(11),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    // 12 y 13: mirar la alcantarilla
    {"MirarLaAlcantarillaAbierta", kAbierto, "MIRAR LA ALCANTARILLA", LaRegla(12), kAbierto},
    {"MirarLaAlcantarillaCerrada", kConDinero, "MIRAR LA ALCANTARILLA", LaRegla(13), kConDinero},
    {"VerLaAlcantarillaCerrada", Callejon{}, "ver la alcantarilla", LaRegla(13), Callejon{}},
    // La cola común
    {"EntrarEnLaAlcantarillaCerrada", kConDinero, "ENTRAR EN LA ALCANTARILLA", kNoEntiendo, kConDinero},
    {"AbrirLaAlcantarillaCerrada", kConDinero, "ABRIR LA ALCANTARILLA", kNoEntiendo, kConDinero},
    {"UsarLaAlcantarillaCerrada", kConDinero, "USAR LA ALCANTARILLA", kNoEntiendo, kConDinero},
    {"CogerLosDonuts", Callejon{}, "COGER LOS DONUTS", kNoEntiendo, Callejon{}},
    {"MirarElCallejon", Callejon{}, "mirar el callejón", kMirarGenerico, Callejon{}},
};

// El cubo: lo que dice cuando da los donuts y cuando ya los lleva encima.
const Lineas kDonuts = {
    "Mmmm ... aquí hay donunts ... los cogeré, tienen buena pinta ...",
    "Que conste que un superhéroe como yo no va escarbando en la basura como un perro,",
    "es sólo que tengo hambre.",
};
const Lineas kNoVuelvoAEscarbar = {"Prefiero no volver a escabar ahí ..."};

// Lo que escribe cada regla de la sala, en su orden, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // 1: RETRO
    Pasa(),
    // 2: el dinero en la ranura
    Dice({
        "¡Anda la leche! Así que la ranura era para meter dinero ...",
        "¡Mierda, se ha tragado 20 €! Menos mal que no he metido más.",
        "Un momento ... ¡la alcantarilla se ha abierto! Pero mis 20 € ... ¡maldita sea!",
    }),
    // 3: el panel
    Dice({"Vaya panel más grande ... Tiene una ranura, ¿para qué servira?"}),
    // 4: la ranura
    Dice({"Una ranura larga, supongo que servirá para meter algo, pero ... ¿que?"}),
    // 5: mirar el cubo con los donuts encima
    Dice(kNoVuelvoAEscarbar),
    // 6: escarbar con los donuts encima
    Dice(kNoVuelvoAEscarbar),
    // 7: coger el cubo con los donuts encima
    Dice(kNoVuelvoAEscarbar),
    // 8: mirar el cubo: los donuts
    Dice(kDonuts),
    // 9: escarbar: los donuts
    Dice(kDonuts),
    // 10: coger el cubo: los donuts
    Dice(kDonuts),
    // 11: la bajada, con la tapa abierta
    Pasa(),
    // 12: mirar la alcantarilla abierta
    Dice({"La alcantarilla está abierta. ¡Manda huevos, los 20 € que me ha costado!"}),
    // 13: mirar la alcantarilla cerrada
    Dice({"Una alcantarilla cualquiera ... "}),
};

class Sala04Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala04Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    const Estado& e = p.estado();
    EXPECT_EQ(e, c.despues) << "pantalla " << e.pantalla << ", Dinero " << e.Dinero << ", AlcantarillaAbierta "
                            << e.AlcantarillaAbierta << ", Donuts " << e.Donuts;
}

INSTANTIATE_TEST_SUITE_P(Callejon, Sala04Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala04, ElCuboDaLosDonutsYLuegoYaNo) {
    Partida p;
    p.Poner(Callejon{});
    const Lineas primera = p.Orden("MIRAR EN EL CUBO DE LA BASURA");
    ASSERT_EQ(primera.size(), 3u);
    EXPECT_EQ(primera, kDonuts);
    EXPECT_EQ(p.estado().Donuts, kLoLleva);
    EXPECT_EQ(p.Orden("MIRAR EN EL CUBO DE LA BASURA"), kNoVuelvoAEscarbar);
}

TEST(Sala04, DescripcionYSalidasNoCambianConLaTapa) {
    EXPECT_EQ(DescripcionDe(Callejon{}), esperado::descripcion::kCallejon);
    EXPECT_EQ(DescripcionDe(kAbierto), esperado::descripcion::kCallejon);
    const Lineas salidas = {"La única salida es retroceder, para ello, escribe: RETRO."};
    EXPECT_EQ(SalidasDe(Callejon{}), salidas);
    EXPECT_EQ(SalidasDe(kAbierto), salidas);
}

}  // namespace
}  // namespace zarpon::pruebas
