// Sala 8, el Tío Penas: hablar y sobornar contestan distinto antes y después
// de conseguir los alicates, y RETRO es la única salida.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayudas.h"
#include "doble.h"

namespace zarpon::pruebas {
namespace {

// Only pantalla, Dinero and Alicates are set, so every other field keeps its default. Money
// defaults to kLoLleva, which is why most cases only name the pliers.
constexpr Estado AnteElTioPenas(Valor alicates, Valor dinero = kLoLleva) {
    return {.pantalla = kTioPenas, .Dinero = dinero, .Alicates = alicates};
}

// Each case gives the state before, the order, the rule that must answer and the state after. Only
// the bribe without pliers changes anything: Alicates goes from kNoLoTiene (or from a starting
// kNoLoTiene with no money) to kLoLleva, and Dinero stays as it was. RETRO changes only the
// screen. kYaNoLoTiene counts as not having the pliers when talking. "HABLAR Y DAR DINERO" shows
// talking is checked before bribing, and DINERO after the name only names him.
const CasoRegla kCasos[] = {
    // hablar; con los alicates, dejarlo en paz; sin ellos, la negativa larga
    {"HablarConAlicatesLoDejaEnPaz", AnteElTioPenas(kLoLleva), "HABLAR TIO PENAS", LaRegla("hablar tras el soborno"),
     AnteElTioPenas(kLoLleva)},
    {"HablarSinAlicatesDaLaNegativa", AnteElTioPenas(kNoLoTiene), "HABLAR TIO PENAS", LaRegla("hablar con el tío Penas"),
     AnteElTioPenas(kNoLoTiene)},
    {"CharlarConElTioConTildeEsHablar", AnteElTioPenas(kNoLoTiene), "Charlar con el Tío Penas", LaRegla("hablar con el tío Penas"),
     AnteElTioPenas(kNoLoTiene)},
    {"HablarConLosAlicatesRequisadosVuelveALaNegativa", AnteElTioPenas(kYaNoLoTiene), "HABLAR TIO PENAS", LaRegla("hablar con el tío Penas"),
     AnteElTioPenas(kYaNoLoTiene)},
    // sobornar; el trato da los alicates, haya dinero o no, y el dinero se queda
    {"SobornarConAlicatesLoDejaTranquilo", AnteElTioPenas(kLoLleva), "SOBORNAR TIO PENAS", LaRegla("sobornar otra vez"),
     AnteElTioPenas(kLoLleva)},
    {"DarDineroConAlicatesLoDejaTranquilo", AnteElTioPenas(kLoLleva), "DAR DINERO AL TIO PENAS", LaRegla("sobornar otra vez"),
     AnteElTioPenas(kLoLleva)},
    {"SobornarDaLosAlicates", AnteElTioPenas(kNoLoTiene), "SOBORNAR AL TIO PENAS", LaRegla("sobornar al tío Penas"),
     AnteElTioPenas(kLoLleva)},
    {"SobornarSinDineroTambienSaleBien", AnteElTioPenas(kNoLoTiene, kNoLoTiene), "SOBORNAR TIO PENAS", LaRegla("sobornar al tío Penas"),
     AnteElTioPenas(kLoLleva, kNoLoTiene)},
    {"DarDineroAlTioPenas", AnteElTioPenas(kNoLoTiene), "dar dinero al tío penas", LaRegla("sobornar al tío Penas"),
     AnteElTioPenas(kLoLleva)},
    {"UsarDineroConElTioPenas", AnteElTioPenas(kNoLoTiene), "USAR DINERO CON EL TIO PENAS", LaRegla("sobornar al tío Penas"),
     AnteElTioPenas(kLoLleva)},
    // Hablar va antes que sobornar.
    {"HablarYDarDineroEsHablar", AnteElTioPenas(kNoLoTiene), "HABLAR Y DAR DINERO AL TIO PENAS", LaRegla("hablar con el tío Penas"),
     AnteElTioPenas(kNoLoTiene)},
    {"HablarYDarDineroConAlicatesEsHablar", AnteElTioPenas(kLoLleva), "HABLAR Y DAR DINERO AL TIO PENAS", LaRegla("hablar tras el soborno"),
     AnteElTioPenas(kLoLleva)},
    // el nombre a secas, y lo que sólo parece un soborno
    {"MirarAlTioPenas", AnteElTioPenas(kNoLoTiene), "MIRAR TIO PENAS", LaRegla("nombrar al tío Penas"), AnteElTioPenas(kNoLoTiene)},
    {"VerAlTioPenas", AnteElTioPenas(kLoLleva), "ver tio penas", LaRegla("nombrar al tío Penas"), AnteElTioPenas(kLoLleva)},
    {"DineroAlFinalDeLaOrdenNoEsSoborno", AnteElTioPenas(kNoLoTiene), "DAR AL TIO PENAS EL DINERO", LaRegla("nombrar al tío Penas"),
     AnteElTioPenas(kNoLoTiene)},
    {"DineroAlFinalConAlicatesTampoco", AnteElTioPenas(kLoLleva), "DAR AL TIO PENAS EL DINERO", LaRegla("nombrar al tío Penas"),
     AnteElTioPenas(kLoLleva)},
    // la única salida
    {"RetroVuelveALaCalle", AnteElTioPenas(kLoLleva), "RETRO", LaRegla("volver a la calle"),
     {.pantalla = kDeNuevoEnLaCalle, .Dinero = kLoLleva, .Alicates = kLoLleva}},
    // La cola común
    {"HablarPenasSinTio", AnteElTioPenas(kNoLoTiene), "HABLAR PENAS", kNoEntiendo, AnteElTioPenas(kNoLoTiene)},
    {"DarDineroSinNombrarlo", AnteElTioPenas(kNoLoTiene), "DAR DINERO", kNoEntiendo, AnteElTioPenas(kNoLoTiene)},
    {"AlSurNoSePasa", AnteElTioPenas(kNoLoTiene), "SUR", kNoEntiendo, AnteElTioPenas(kNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // hablar con los alicates ya en el bolsillo
    Dice("hablar tras el soborno", {"Será mejor que deje en paz a este hombre."}),
    // hablar sin ellos
    Dice("hablar con el tío Penas", {
        "ZARPÓN: ¿No tendrás por casualidad unos alicates de esos grandes, de hierro?",
        "TÍO PENAS: Tengo, pero los uso yo y nadie más.",
        "ZARPÓN: Venga, hombre, préstamelos, Penitas de mi vida.",
        "TÍO PENAS: ¡Ni hablar, leches! ¿Y si los pierdes? Los alicates cuestan dinero.",
        "ZARPÓN: Por dinero no te preocupes, que tengo un montón.",
        "TÍO PENAS: A mí no me vas a sobornar, chaval.",
        "ZARPÓN: ¿Estás seguro?",
        "TÍO PENAS: Déjame en paz.",
    }),
    // sobornarlo otra vez
    Dice("sobornar otra vez", {"Mejor dejo tranquilo a este tío, antes de que me suelte una galleta."}),
    // el soborno
    Dice("sobornar al tío Penas", {
        "ZARPÓN: Te doy 1000 € por esos alicates de hierro que tienes.",
        "TÍO PENAS: ¡Yo no me dejo sobornar! ... ¿Has dicho 1000 €? ¡Jodeeer!",
        "ZARPÓN: Con eso tienes para vino y putas durante un mes, por lo menos.",
        "TÍO PENAS: Vale, trato hecho. Pero no le digas a nadie que has sobornado al Tío Penas.",
        "ZARPÓN: ¿Nos volveremos a ver algún día?",
        "TÍO PENAS: Seguro que sí, cuando estés más avanzado en este juego.",
        "ZARPÓN: ¿Juego? ¿Qué juego?",
        "TÍO PENAS: Nada, nada. Vete y déjame solo con mis penas.",
    }),
    // el nombre a secas
    Dice("nombrar al tío Penas", {"El Tío Penas parece enfadado, tiene una cara de mala leche increíble."}),
    // de vuelta a la calle
    Pasa("volver a la calle"),
};

// Parameterised over kCasos; each instance receives one CasoRegla.
class Sala08Reglas : public ::testing::TestWithParam<CasoRegla> {};

// The case and this room's texts go to ComprobarRegla, so the expected lines are looked up by the
// rule name in c.respuesta.
TEST_P(Sala08Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

// The name lambda uses each case's nombre, so those names must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(TioPenas, Sala08Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The description and the single RETRO exit must come out the same whether or not he carries the
// pliers.
TEST(Sala08, DescripcionYSalidasNoCambianConLosAlicates) {
    for (const Valor alicates : {kNoLoTiene, kLoLleva}) {
        EXPECT_EQ(DescripcionDe(AnteElTioPenas(alicates)), esperado::descripcion::kTioPenas) << alicates;
        EXPECT_EQ(SalidasDe(AnteElTioPenas(alicates)), Lineas{"Puedes retroceder, escribiendo RETRO."}) << alicates;
    }
}

// Pressing Descripcion writes the room text into frontal.lista rather than returning it, so the
// test reads the fake front end. Of its 13 lines, 1, 5 and 9 are blank. After the blank at 5,
// three lines of dialogue alternate: 6 Tío Penas, 7 the hero, 8 Tío Penas.
TEST(Sala08Textos, LaDescripcionSeparaNarracionYDialogoConLineasEnBlanco) {
    Partida p;
    p.Poner(AnteElTioPenas(kNoLoTiene));
    p.juego.Pulsar(Boton::Descripcion);
    const auto& lista = p.frontal.lista;
    ASSERT_EQ(lista.size(), 13u);
    for (const std::size_t blanca : {1u, 5u, 9u}) EXPECT_EQ(lista[blanca], "") << blanca;
    EXPECT_TRUE(lista[6].starts_with("TÍO PENAS: "));
    EXPECT_TRUE(lista[7].starts_with("ZARPÓN: "));
    EXPECT_TRUE(lista[8].starts_with("TÍO PENAS: "));
}

// Los dos diálogos de ocho líneas: primero habla el héroe, y luego se turnan.
TEST(Sala08Textos, LosDialogosSeTurnanEmpezandoPorElHeroe) {
    for (const char* orden : {"HABLAR TIO PENAS", "SOBORNAR TIO PENAS"}) {
        Partida p;
        p.Poner(AnteElTioPenas(kNoLoTiene));
        // Held by reference to what Orden returns, so it is read before the Partida goes out of
        // scope at the end of this iteration.
        const auto& lista = p.Orden(orden);
        ASSERT_EQ(lista.size(), 8u) << orden;
        for (std::size_t i = 0; i < lista.size(); ++i)
            EXPECT_TRUE(lista[i].starts_with(i % 2 == 0 ? "ZARPÓN: " : "TÍO PENAS: ")) << orden << " " << i;
    }
}

// Tras el soborno, los alicates salen en OBJETOS y la charla cambia.
TEST(Sala08Partida, SobornarYLuegoHablar) {
    // The game starts with the default money and no pliers, so the bribe succeeds. The inventory
    // afterwards still lists the money before the new pliers, since the bribe leaves Dinero at
    // kLoLleva.
    Partida p;
    p.Poner(AnteElTioPenas(kNoLoTiene));
    p.Orden("SOBORNAR TIO PENAS");
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Dinero", "- Alicates"}));
    // Now that Alicates is kLoLleva, the same HABLAR order that gave the eight-line refusal gets
    // the one-line answer instead.
    EXPECT_EQ(p.Orden("HABLAR TIO PENAS"), Lineas{"Será mejor que deje en paz a este hombre."});
}

}  // namespace
}  // namespace zarpon::pruebas
