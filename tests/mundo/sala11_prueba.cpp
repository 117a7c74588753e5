// Sala 11, el cuartel: el Tío Penas de compañero de celda, la biblia de la
// cama y la huida al acto final.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr Estado EnElCuartel(Valor biblia) {
    return {.Biblia = biblia, .DarRevista = 2, .pantalla = kCuartel, .Revista = kYaNoLoTiene};
}
// Tras la huida, ya en el acto final y sin la biblia.
constexpr Estado EnElActoFinal() {
    return {.Biblia = kYaNoLoTiene, .DarRevista = 2, .pantalla = kActoFinal, .Revista = kYaNoLoTiene};
}

const CasoRegla kCasos[] = {
    // 1: hablar con el compañero de celda, que va antes que nombrarlo
    {"HablarTioPenas", EnElCuartel(kNoLoTiene), "HABLAR TIO PENAS", LaRegla(1), EnElCuartel(kNoLoTiene)},
    {"CharlarConElTioConTildeEsHablar", EnElCuartel(kLoLleva), "Charlar con el Tío Penas", LaRegla(1),
     EnElCuartel(kLoLleva)},
    // 2: nombrarlo
    {"MirarAlTioPenas", EnElCuartel(kNoLoTiene), "MIRAR AL TIO PENAS", LaRegla(2), EnElCuartel(kNoLoTiene)},
    // HABLAR tiene que ir seguido de un espacio.
    {"HablarleNoEsHablar", EnElCuartel(kNoLoTiene), "HABLARLE AL TIO PENAS", LaRegla(2), EnElCuartel(kNoLoTiene)},
    // 3: el váter, que va antes que la cama
    {"Vater", EnElCuartel(kNoLoTiene), "USAR EL VATER", LaRegla(3), EnElCuartel(kNoLoTiene)},
    {"Water", EnElCuartel(kNoLoTiene), "water", LaRegla(3), EnElCuartel(kNoLoTiene)},
    {"ElVaterVaAntesQueLaCama", EnElCuartel(kNoLoTiene), "MIRAR CAMA Y VATER", LaRegla(3), EnElCuartel(kNoLoTiene)},
    // 4: mirar la cama da la biblia, la tuviera o no
    {"MirarCamaDaLaBiblia", EnElCuartel(kNoLoTiene), "MIRAR CAMA", LaRegla(4), EnElCuartel(kLoLleva)},
    {"VerLaCamaEsMirarla", EnElCuartel(kNoLoTiene), "ver la cama", LaRegla(4), EnElCuartel(kLoLleva)},
    {"MirarCamaOtraVez", EnElCuartel(kLoLleva), "MIRAR CAMA", LaRegla(4), EnElCuartel(kLoLleva)},
    {"MirarCamaNoMiraLoQueHabia", EnElCuartel(kYaNoLoTiene), "MIRAR CAMA", LaRegla(4), EnElCuartel(kLoLleva)},
    // 5: la cama sin mirarla
    {"CamaSinMirar", EnElCuartel(kNoLoTiene), "TUMBARSE EN LA CAMA", LaRegla(5), EnElCuartel(kNoLoTiene)},
    // 6: leer la biblia que se lleva
    {"MirarBibliaConBiblia", EnElCuartel(kLoLleva), "MIRAR BIBLIA", LaRegla(6), EnElCuartel(kLoLleva)},
    {"LeerBibliaConBiblia", EnElCuartel(kLoLleva), "LEER BIBLIA", LaRegla(6), EnElCuartel(kLoLleva)},
    // 7: la huida
    {"LanzarBibliaSaleAlActoFinal", EnElCuartel(kLoLleva), "LANZAR BIBLIA", LaRegla(7), EnElActoFinal()},
    {"TirarLaBibliaEsLanzarla", EnElCuartel(kLoLleva), "tirar la biblia", LaRegla(7), EnElActoFinal()},
    // La cola común
    {"HablarPenasSinTioNoSeEntiende", EnElCuartel(kNoLoTiene), "HABLAR PENAS", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"MirarBibliaSinBibliaEsUnMirarCualquiera", EnElCuartel(kNoLoTiene), "MIRAR BIBLIA", kMirarGenerico,
     EnElCuartel(kNoLoTiene)},
    {"LeerBibliaSinBiblia", EnElCuartel(kNoLoTiene), "LEER BIBLIA", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"LanzarBibliaSinBiblia", EnElCuartel(kNoLoTiene), "LANZAR BIBLIA", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"TirarBibliaYaLanzada", EnElCuartel(kYaNoLoTiene), "TIRAR BIBLIA", kNoEntiendo, EnElCuartel(kYaNoLoTiene)},
};

// Lo que escribe cada regla de la sala, en su orden, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // 1: hablar con el Tío Penas
    Dice({
        "ZARPÓN: ¿Cómo sabías que nos volveríamos a ver?",
        "TÍO PENAS: Es el marketing del propio juego, chaval.",
        "ZARPÓN: ¿Qué juego?",
        "TÍO PENAS: Tú preocúpate sólo de salir de aquí.",
        "ZARPÓN: ¿Y cómo salgo?",
        "TÍO PENAS: Es la cosa más sencilla del mundo, pero es algo en lo que mucha gente",
        "no piensa nunca.",
        "ZARPÓN: ¡Pues dímelo de una puñetera vez, coño!",
        "TÍO PENAS: Si te lo digo, te destripo el juego.",
        "ZARPÓN: ¡A la mierda el juego!",
        "TÍO PENAS: Pues ahora no te digo nada.",
        "ZARPÓN: ¡Me cago en todo lo que se menea!",
    }),
    // 2: nombrarlo
    Dice({
        "Supongo que le llaman el Tío Penas porque siempre está deprimido.",
        "Y no para de mirarme; me está poniendo nervioso.",
    }),
    // 3: el váter
    Dice({"No pienso acercarme a ese váter, está hecho una mierda."}),
    // 4: mirar la cama
    Dice({"Aquí hay una biblia, la cogeré ..."}),
    // 5: la cama
    Dice({"La cama parece muy incómoda."}),
    // 6: leer la biblia
    Dice({"¿Leer eso? Ni de coña, es un libro gordísimo."}),
    // 7: la huida, con una línea en blanco y debajo el acto final
    DiceYPasa({
        "Lanzas la biblia al aire y, por pura casualidad, le da en toda la cabeza al picoleto",
        "que estaba de guardia. Se cae al suelo y suelta las llaves que tenía en la mano (sí, ya",
        "sabemos que es poco probable, pero así ha sido).",
        "Coges las llaves y sales de la celda.",
        "",
    }),
};

class Sala11Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala11Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

INSTANTIATE_TEST_SUITE_P(Cuartel, Sala11Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala11, DescripcionYSalidasNoCambianConLaBiblia) {
    for (const Valor biblia : {kNoLoTiene, kLoLleva}) {
        EXPECT_EQ(DescripcionDe(EnElCuartel(biblia)), esperado::descripcion::kCuartel) << biblia;
        EXPECT_EQ(SalidasDe(EnElCuartel(biblia)), Lineas{"Aquí no hay salidas, estás encarcelado."}) << biblia;
    }
}

// La biblia sale en OBJETOS mientras se lleva, y deja de salir al lanzarla.
TEST(Sala11Partida, LaBibliaEntraYSaleDeObjetos) {
    Partida p;
    p.Poner(EnElCuartel(kNoLoTiene));
    p.Orden("MIRAR CAMA");
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Biblia"}));
    p.Orden("LANZAR BIBLIA");
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche"}));
    EXPECT_EQ(p.estado().pantalla, kActoFinal);
}

// Quién habla en cada línea; sin voz, la línea sigue a la anterior o es
// narración.
TEST(Sala11Textos, CadaLineaLlevaSuVoz) {
    struct Voces {
        const char* nombre;
        const char* orden;  // nullptr: la descripción
        std::vector<const char*> voces;
    };
    const char* const z = "ZARPÓN: ";
    const char* const t = "TÍO PENAS: ";
    const char* const g = "PICOLETOS: ";
    const char* const blanco = "";
    const char* const sigue = nullptr;  // sin voz
    const Voces tabla[] = {
        {"Descripcion", nullptr,
         {sigue, blanco, sigue, sigue, sigue, sigue, blanco, z, g, z, g, z, g, sigue, sigue, z, blanco, sigue,
          blanco, g, sigue, blanco, sigue, sigue, sigue}},
        {"HablarTioPenas", "HABLAR TIO PENAS", {z, t, z, t, z, t, sigue, z, t, z, t, z}},
    };
    for (const auto& caso : tabla) {
        Partida p;
        p.Poner(EnElCuartel(kNoLoTiene));
        if (caso.orden == nullptr) {
            p.juego.Pulsar(Boton::Descripcion);
        } else {
            p.Orden(caso.orden);
        }
        const auto& lista = p.frontal.lista;
        ASSERT_EQ(lista.size(), caso.voces.size()) << caso.nombre;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const char* voz = caso.voces[i];
            if (voz == nullptr) {
                EXPECT_FALSE(lista[i].empty()) << caso.nombre << " " << i;
                for (const char* v : {z, t, g}) EXPECT_FALSE(lista[i].starts_with(v)) << caso.nombre << " " << i;
            } else if (*voz == '\0') {
                EXPECT_EQ(lista[i], "") << caso.nombre << " " << i;
            } else {
                EXPECT_TRUE(lista[i].starts_with(voz)) << caso.nombre << " " << i << ": " << lista[i];
            }
        }
    }
}

}  // namespace
}  // namespace zarpon::pruebas
