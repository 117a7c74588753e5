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
    // RETRO, antes que cualquier otra regla
    {"Retro", Callejon{}, "RETRO", LaRegla("volver a la calle"), Callejon{.pantalla = kCalle}},
    {"Retroceder", kAbierto, "retroceder", LaRegla("volver a la calle"), Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kCalle}},
    {"RetroConElDineroEnLaRanuraNoAbre", kConDinero, "RETRO SIN METER DINERO RANURA", LaRegla("volver a la calle"),
     Callejon{.dinero = kLoLleva, .pantalla = kCalle}},
    // el dinero en la ranura abre la tapa y el dinero sigue en el bolsillo
    {"DineroEnLaRanura", kConDinero, "METER EL DINERO EN LA RANURA", LaRegla("dinero en la ranura"), kAbierto},
    {"DineroEnLaRanuraOtraVez", kAbierto, "METER EL DINERO EN LA RANURA", LaRegla("dinero en la ranura"), kAbierto},
    {"DineroEnLaRanuraDelPanel", kConDinero, "dinero ranura panel", LaRegla("dinero en la ranura"), kAbierto},
    // el panel, antes que la ranura y que el cubo
    {"MirarElPanel", Callejon{}, "MIRAR EL PANEL", LaRegla("el panel"), Callejon{}},
    {"DineroEnElPanel", kConDinero, "METER DINERO EN EL PANEL", LaRegla("el panel"), kConDinero},
    {"MirarLaRanuraDelPanel", Callejon{}, "MIRAR LA RANURA DEL PANEL", LaRegla("el panel"), Callejon{}},
    {"MirarElCuboJuntoAlPanel", Callejon{}, "MIRAR EL CUBO JUNTO AL PANEL", LaRegla("el panel"), Callejon{}},
    // la ranura sin dinero que meter, o con el dinero mal nombrado
    {"MirarLaRanura", Callejon{}, "MIRAR LA RANURA", LaRegla("la ranura"), Callejon{}},
    {"DineroEnLaRanuraSinDinero", Callejon{}, "METER EL DINERO EN LA RANURA", LaRegla("la ranura"), Callejon{}},
    {"DineroEnLaRanuraRequisado", Callejon{.dinero = kYaNoLoTiene}, "METER EL DINERO EN LA RANURA", LaRegla("la ranura"),
     Callejon{.dinero = kYaNoLoTiene}},
    {"DineroAlFinalDeLaOrdenNoAbre", kConDinero, "METER EN LA RANURA EL DINERO", LaRegla("la ranura"), kConDinero},
    // con los donuts ya encima, el cubo no da más
    {"MirarElCuboConDonuts", kConDonuts, "MIRAR EN EL CUBO DE LA BASURA", LaRegla("mirar la basura otra vez"), kConDonuts},
    {"VerElCuboConDonuts", kConDonuts, "VER EL CUBO", LaRegla("mirar la basura otra vez"), kConDonuts},
    {"EscarbarEnLaBasuraConDonuts", kConDonuts, "escarbar en la basura", LaRegla("escarbar la basura otra vez"), kConDonuts},
    {"CogerElCuboConDonuts", kConDonuts, "COGER EL CUBO", LaRegla("coger la basura otra vez"), kConDonuts},
    // el cubo da los donuts
    {"MirarEnElCubo", Callejon{}, "MIRAR EN EL CUBO DE LA BASURA", LaRegla("mirar la basura"), kConDonuts},
    {"VerLaBasura", Callejon{}, "ver la basura", LaRegla("mirar la basura"), kConDonuts},
    {"ObservarElCuboConLosDonutsComidos", Callejon{.donuts = kYaNoLoTiene}, "observar el cubo", LaRegla("mirar la basura"), kConDonuts},
    {"EscarbarEnLaBasura", Callejon{}, "ESCARBAR EN LA BASURA", LaRegla("escarbar la basura"), kConDonuts},
    {"EscarbarEnElCubo", Callejon{}, "escarbar en el cubo", LaRegla("escarbar la basura"), kConDonuts},
    {"CogerElCubo", Callejon{}, "COGER EL CUBO", LaRegla("coger la basura"), kConDonuts},
    {"CogerLaBasura", Callejon{}, "coger la basura", LaRegla("coger la basura"), kConDonuts},
    // la bajada, sólo con la tapa abierta
    {"EntrarEnLaAlcantarillaAbierta", kAbierto, "ENTRAR EN LA ALCANTARILLA", LaRegla("entrar en la alcantarilla"),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"AbrirLaAlcantarillaAbierta", kAbierto, "ABRIR LA ALCANTARILLA", LaRegla("entrar en la alcantarilla"),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"UsarLaAlcantarillaAbierta", kAbierto, "usar la alcantarilla", LaRegla("entrar en la alcantarilla"),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    {"EntrarYMirarLaAlcantarillaAbierta", kAbierto, "ENTRAR Y MIRAR ALCANTARILLA", LaRegla("entrar en la alcantarilla"),
     Callejon{.dinero = kLoLleva, .tapa = kAbierta, .pantalla = kAlcantarilla}},
    // mirar la alcantarilla
    {"MirarLaAlcantarillaAbierta", kAbierto, "MIRAR LA ALCANTARILLA", LaRegla("mirar la alcantarilla abierta"), kAbierto},
    {"MirarLaAlcantarillaCerrada", kConDinero, "MIRAR LA ALCANTARILLA", LaRegla("mirar la alcantarilla cerrada"), kConDinero},
    {"VerLaAlcantarillaCerrada", Callejon{}, "ver la alcantarilla", LaRegla("mirar la alcantarilla cerrada"), Callejon{}},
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

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // RETRO
    Pasa("volver a la calle"),
    // el dinero en la ranura
    Dice("dinero en la ranura", {
        "¡Anda la leche! Así que la ranura era para meter dinero ...",
        "¡Mierda, se ha tragado 20 €! Menos mal que no he metido más.",
        "Un momento ... ¡la alcantarilla se ha abierto! Pero mis 20 € ... ¡maldita sea!",
    }),
    // el panel
    Dice("el panel", {"Vaya panel más grande ... Tiene una ranura, ¿para qué servira?"}),
    // la ranura
    Dice("la ranura", {"Una ranura larga, supongo que servirá para meter algo, pero ... ¿que?"}),
    // mirar el cubo con los donuts encima
    Dice("mirar la basura otra vez", kNoVuelvoAEscarbar),
    // escarbar con los donuts encima
    Dice("escarbar la basura otra vez", kNoVuelvoAEscarbar),
    // coger el cubo con los donuts encima
    Dice("coger la basura otra vez", kNoVuelvoAEscarbar),
    // mirar el cubo: los donuts
    Dice("mirar la basura", kDonuts),
    // escarbar: los donuts
    Dice("escarbar la basura", kDonuts),
    // coger el cubo: los donuts
    Dice("coger la basura", kDonuts),
    // la bajada, con la tapa abierta
    Pasa("entrar en la alcantarilla"),
    // mirar la alcantarilla abierta
    Dice("mirar la alcantarilla abierta", {"La alcantarilla está abierta. ¡Manda huevos, los 20 € que me ha costado!"}),
    // mirar la alcantarilla cerrada
    Dice("mirar la alcantarilla cerrada", {"Una alcantarilla cualquiera ... "}),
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
