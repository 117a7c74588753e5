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
    // hablar con el compañero de celda, que va antes que nombrarlo
    {"HablarTioPenas", EnElCuartel(kNoLoTiene), "HABLAR TIO PENAS", LaRegla("hablar con el tío Penas"), EnElCuartel(kNoLoTiene)},
    {"CharlarConElTioConTildeEsHablar", EnElCuartel(kLoLleva), "Charlar con el Tío Penas", LaRegla("hablar con el tío Penas"),
     EnElCuartel(kLoLleva)},
    // nombrarlo
    {"MirarAlTioPenas", EnElCuartel(kNoLoTiene), "MIRAR AL TIO PENAS", LaRegla("nombrar al tío Penas"), EnElCuartel(kNoLoTiene)},
    // HABLAR tiene que ir seguido de un espacio.
    {"HablarleNoEsHablar", EnElCuartel(kNoLoTiene), "HABLARLE AL TIO PENAS", LaRegla("nombrar al tío Penas"), EnElCuartel(kNoLoTiene)},
    // el váter, que va antes que la cama
    {"Vater", EnElCuartel(kNoLoTiene), "USAR EL VATER", LaRegla("el váter"), EnElCuartel(kNoLoTiene)},
    {"Water", EnElCuartel(kNoLoTiene), "water", LaRegla("el váter"), EnElCuartel(kNoLoTiene)},
    {"ElVaterVaAntesQueLaCama", EnElCuartel(kNoLoTiene), "MIRAR CAMA Y VATER", LaRegla("el váter"), EnElCuartel(kNoLoTiene)},
    // mirar la cama da la biblia, la tuviera o no
    {"MirarCamaDaLaBiblia", EnElCuartel(kNoLoTiene), "MIRAR CAMA", LaRegla("mirar la cama"), EnElCuartel(kLoLleva)},
    {"VerLaCamaEsMirarla", EnElCuartel(kNoLoTiene), "ver la cama", LaRegla("mirar la cama"), EnElCuartel(kLoLleva)},
    {"MirarCamaOtraVez", EnElCuartel(kLoLleva), "MIRAR CAMA", LaRegla("mirar la cama"), EnElCuartel(kLoLleva)},
    {"MirarCamaNoMiraLoQueHabia", EnElCuartel(kYaNoLoTiene), "MIRAR CAMA", LaRegla("mirar la cama"), EnElCuartel(kLoLleva)},
    // la cama sin mirarla
    {"CamaSinMirar", EnElCuartel(kNoLoTiene), "TUMBARSE EN LA CAMA", LaRegla("la cama"), EnElCuartel(kNoLoTiene)},
    // leer la biblia que se lleva
    {"MirarBibliaConBiblia", EnElCuartel(kLoLleva), "MIRAR BIBLIA", LaRegla("leer la biblia"), EnElCuartel(kLoLleva)},
    {"LeerBibliaConBiblia", EnElCuartel(kLoLleva), "LEER BIBLIA", LaRegla("leer la biblia"), EnElCuartel(kLoLleva)},
    // la huida
    {"LanzarBibliaSaleAlActoFinal", EnElCuartel(kLoLleva), "LANZAR BIBLIA", LaRegla("lanzar la biblia"), EnElActoFinal()},
    {"TirarLaBibliaEsLanzarla", EnElCuartel(kLoLleva), "tirar la biblia", LaRegla("lanzar la biblia"), EnElActoFinal()},
    // La cola común
    {"HablarPenasSinTioNoSeEntiende", EnElCuartel(kNoLoTiene), "HABLAR PENAS", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"MirarBibliaSinBibliaEsUnMirarCualquiera", EnElCuartel(kNoLoTiene), "MIRAR BIBLIA", kMirarGenerico,
     EnElCuartel(kNoLoTiene)},
    {"LeerBibliaSinBiblia", EnElCuartel(kNoLoTiene), "LEER BIBLIA", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"LanzarBibliaSinBiblia", EnElCuartel(kNoLoTiene), "LANZAR BIBLIA", kNoEntiendo, EnElCuartel(kNoLoTiene)},
    {"TirarBibliaYaLanzada", EnElCuartel(kYaNoLoTiene), "TIRAR BIBLIA", kNoEntiendo, EnElCuartel(kYaNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // hablar con el Tío Penas
    Dice("hablar con el tío Penas", {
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
    // nombrarlo
    Dice("nombrar al tío Penas", {
        "Supongo que le llaman el Tío Penas porque siempre está deprimido.",
        "Y no para de mirarme; me está poniendo nervioso.",
    }),
    // el váter
    Dice("el váter", {"No pienso acercarme a ese váter, está hecho una mierda."}),
    // mirar la cama
    Dice("mirar la cama", {"Aquí hay una biblia, la cogeré ..."}),
    // la cama
    Dice("la cama", {"La cama parece muy incómoda."}),
    // leer la biblia
    Dice("leer la biblia", {"¿Leer eso? Ni de coña, es un libro gordísimo."}),
    // la huida, con una línea en blanco y debajo el acto final
    DiceYPasa("lanzar la biblia", {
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
