// Sala 10, encarcelado: la descripción que requisa alicates y dinero, y las
// tres ofertas de la revista al vigilante, con la trampa de USAR sin revista.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

constexpr Valor kTope = 32767;

// Lo que dice cada oferta de la revista, copiado a mano.
const Lineas kPrimeraOferta = {
    "ZARPÓN: Toma, échale un vistazo a esta revista.",
    "VIGILANTE: ¡Anda! ¡Si es la revista porno que perdí la semana pasada!",
    "ZARPÓN: Pues es tuya si me dejas salir de aquí.",
    "VIGILANTE: Es tentador ... pero no, yo no acepto sobornos.",
    "ZARPÓN: Vale, pues entonces me la quedo yo.",
};
const Lineas kSegundaOferta = {
    "ZARPÓN: Mira qué revista tengo, llenita de tías en pelotas.",
    "VIGILANTE: Mmm ... ¡No! Ya te he dicho que yo no acepto sobornos.",
    "ZARPÓN: Es toda tuya si me dejas salir de aquí.",
    "VIGILANTE: N-n-no, q-que no acepto s-sobornos ...",
    "ZARPÓN: ¡Rediós, qué tío más terco!",
};
// La tercera acaba en una línea en blanco, y debajo va el cuartel.
const Lineas kTerceraOferta = {
    "ZARPÓN: Venga, hombre, no te hagas de rogar, que estás deseando verla.",
    "VIGILANTE: Está bien, tú ganas. Dame la revista y lárgate ahora mismo.",
    "ZARPÓN: Tienes un gusto exquisito para las guarrerías, chaval.",
    "VIGILANTE: Pensándolo bien, podría quedarme la revista y dejarte aquí encerrado ...",
    "ZARPÓN: ¡Uy, qué tarde es! Me voy pitando.",
    "",
};
const Lineas kHablarVigilante = {
    "ZARPÓN: Oye, vigilante, quería comentarte una cosa ...",
    "VIGILANTE: Como no te calles, te parto la cara.",
    "ZARPÓN: Vale, vale, ya me callo.",
};
const Lineas kVigilante = {"El vigilante me está mirando fijamente con cara de muy mala leche."};

// En la celda, ya sin alicates ni dinero.
constexpr Estado EnLaCelda(Valor revista, Valor veces) {
    return {.DarRevista = veces, .pantalla = kEncarcelado, .Dinero = kYaNoLoTiene, .Revista = revista,
            .Alicates = kYaNoLoTiene};
}
// El vigilante acepta: la revista se va y el héroe sale al cuartel.
constexpr Estado EnElCuartel() {
    return {.DarRevista = 2, .pantalla = kCuartel, .Dinero = kYaNoLoTiene, .Revista = kYaNoLoTiene,
            .Alicates = kYaNoLoTiene};
}

const CasoRegla kCasos[] = {
    // la tercera oferta, con la revista encima; el vigilante cede
    {"DarTerceraOfertaSaleAlCuartel", EnLaCelda(kLoLleva, 2), "DAR REVISTA VIGILANTE", LaRegla("tercera oferta"), EnElCuartel()},
    {"DarLaRevistaAlVigilanteEnMinusculas", EnLaCelda(kLoLleva, 2), "dar la revista al vigilante", LaRegla("tercera oferta"),
     EnElCuartel()},
    {"UsarTerceraOfertaSaleAlCuartel", EnLaCelda(kLoLleva, 2), "USAR REVISTA VIGILANTE", LaRegla("tercera oferta"), EnElCuartel()},
    // la segunda oferta
    {"DarSegundaOferta", EnLaCelda(kLoLleva, 1), "DAR REVISTA VIGILANTE", LaRegla("segunda oferta"), EnLaCelda(kLoLleva, 2)},
    {"UsarSegundaOferta", EnLaCelda(kLoLleva, 1), "USAR REVISTA VIGILANTE", LaRegla("segunda oferta"), EnLaCelda(kLoLleva, 2)},
    // la primera oferta dando la revista que se lleva
    {"DarPrimeraOferta", EnLaCelda(kLoLleva, 0), "DAR REVISTA VIGILANTE", LaRegla("primera oferta dando la revista"), EnLaCelda(kLoLleva, 1)},
    {"ConElContadorPasadoVuelveALaPrimera", EnLaCelda(kLoLleva, 3), "DAR REVISTA VIGILANTE", LaRegla("primera oferta dando la revista"),
     EnLaCelda(kLoLleva, 4)},
    {"ElContadorSeQuedaEnElTopeConLaRevista", EnLaCelda(kLoLleva, kTope), "DAR REVISTA VIGILANTE", LaRegla("primera oferta dando la revista"),
     EnLaCelda(kLoLleva, kTope)},
    // la primera oferta usando la revista, se lleve o no
    {"UsarPrimeraOferta", EnLaCelda(kLoLleva, 0), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"), EnLaCelda(kLoLleva, 1)},
    {"UsarSinRevistaCuentaIgual", EnLaCelda(kNoLoTiene, 0), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"),
     EnLaCelda(kNoLoTiene, 1)},
    {"UsarSinRevistaEnUnoNoEsLaSegunda", EnLaCelda(kNoLoTiene, 1), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"),
     EnLaCelda(kNoLoTiene, 2)},
    {"UsarSinRevistaEnDosNoSale", EnLaCelda(kNoLoTiene, 2), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"),
     EnLaCelda(kNoLoTiene, 3)},
    // El contador no da la vuelta.
    {"ElContadorLlegaAlTope", EnLaCelda(kNoLoTiene, kTope - 1), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"),
     EnLaCelda(kNoLoTiene, kTope)},
    {"ElContadorSeQuedaEnElTope", EnLaCelda(kNoLoTiene, kTope), "USAR REVISTA VIGILANTE", LaRegla("primera oferta usando la revista"),
     EnLaCelda(kNoLoTiene, kTope)},
    // hablar con el vigilante
    {"HablarVigilante", EnLaCelda(kLoLleva, 0), "HABLAR VIGILANTE", LaRegla("hablar con el vigilante"), EnLaCelda(kLoLleva, 0)},
    {"CharlarConElVigilante", EnLaCelda(kLoLleva, 0), "charlar con el vigilante", LaRegla("hablar con el vigilante"), EnLaCelda(kLoLleva, 0)},
    // el vigilante a secas; sin la revista, DAR no ofrece nada
    {"MirarVigilante", EnLaCelda(kLoLleva, 0), "MIRAR VIGILANTE", LaRegla("el vigilante"), EnLaCelda(kLoLleva, 0)},
    {"DarSinRevistaSoloMiraAlVigilante", EnLaCelda(kNoLoTiene, 0), "DAR REVISTA VIGILANTE", LaRegla("el vigilante"),
     EnLaCelda(kNoLoTiene, 0)},
    {"DarConLaRevistaEntregadaSoloMiraAlVigilante", EnLaCelda(kYaNoLoTiene, 2), "DAR REVISTA VIGILANTE", LaRegla("el vigilante"),
     EnLaCelda(kYaNoLoTiene, 2)},
    // DAR tiene que ir seguido de un espacio.
    {"DarleLaRevistaNoEsDarla", EnLaCelda(kLoLleva, 0), "DARLE LA REVISTA AL VIGILANTE", LaRegla("el vigilante"),
     EnLaCelda(kLoLleva, 0)},
    // La cola común
    {"MirarSinMasVaALaColaComun", EnLaCelda(kLoLleva, 0), "MIRAR", kMirarGenerico, EnLaCelda(kLoLleva, 0)},
    {"MirarElDineroRequisadoEsUnMirarCualquiera", EnLaCelda(kLoLleva, 0), "MIRAR DINERO", kMirarGenerico,
     EnLaCelda(kLoLleva, 0)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    DiceYPasa("tercera oferta", kTerceraOferta),  // y debajo el cuartel
    Dice("segunda oferta", kSegundaOferta),
    Dice("primera oferta dando la revista", kPrimeraOferta),
    Dice("primera oferta usando la revista", kPrimeraOferta),
    Dice("hablar con el vigilante", kHablarVigilante),
    Dice("el vigilante", kVigilante),
};

class Sala10Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala10Reglas, ContestaQuienTocaYDejaElEstado) {
    ComprobarRegla(GetParam(), kLoQueEscriben);
}

INSTANTIATE_TEST_SUITE_P(Encarcelado, Sala10Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// DESCRIPCIÓN vuelve a quitarle los alicates y el dinero, lleve lo que lleve;
// SALIDAS no toca nada.
TEST(Sala10, DescripcionQuitaAlicatesYDineroYSalidasNo) {
    for (const Valor lleva : {kNoLoTiene, kLoLleva}) {
        const Estado antes{.DarRevista = 1, .pantalla = kEncarcelado, .Dinero = lleva, .Revista = kLoLleva,
                           .Alicates = lleva};
        Partida p;
        p.Poner(antes);
        p.juego.Pulsar(Boton::Descripcion);
        EXPECT_EQ(p.frontal.lista, esperado::descripcion::kEncarcelado) << lleva;
        EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnLaCelda(kLoLleva, 1))) << lleva;
        Partida q;
        q.Poner(antes);
        q.juego.Pulsar(Boton::Salidas);
        EXPECT_EQ(q.frontal.lista, Lineas{"No hay salidas, te han encarcelado."}) << lleva;
        EXPECT_EQ(EstadoEnClaro(q.estado()), EstadoEnClaro(antes)) << lleva;
    }
}

// Varias órdenes seguidas: la primera línea tras cada una y cómo acaba todo.
struct Serie {
    const char* nombre;
    Estado antes;
    std::vector<const char*> ordenes;
    std::vector<std::string_view> primeras;
    Estado despues;
};

void PrintTo(const Serie& s, std::ostream* os) { *os << s.nombre; }

const Serie kSeries[] = {
    {"DarTresVeces", EnLaCelda(kLoLleva, 0),
     {"DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE"},
     {kPrimeraOferta[0], kSegundaOferta[0], kTerceraOferta[0]}, EnElCuartel()},
    {"UsarTresVeces", EnLaCelda(kLoLleva, 0),
     {"USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
     {kPrimeraOferta[0], kSegundaOferta[0], kTerceraOferta[0]}, EnElCuartel()},
    {"DarUsarDar", EnLaCelda(kLoLleva, 0),
     {"DAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE"},
     {kPrimeraOferta[0], kSegundaOferta[0], kTerceraOferta[0]}, EnElCuartel()},
    {"HablarEntreOfertasNoCuenta", EnLaCelda(kLoLleva, 0),
     {"DAR REVISTA VIGILANTE", "HABLAR VIGILANTE", "DAR REVISTA VIGILANTE", "MIRAR VIGILANTE"},
     {kPrimeraOferta[0], kHablarVigilante[0], kSegundaOferta[0], kVigilante[0]}, EnLaCelda(kLoLleva, 2)},
    {"UsarSinRevistaNuncaSale", EnLaCelda(kNoLoTiene, 0),
     {"USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
     {kPrimeraOferta[0], kPrimeraOferta[0], kPrimeraOferta[0], kPrimeraOferta[0]}, EnLaCelda(kNoLoTiene, 4)},
    {"DarSinRevistaNoCuenta", EnLaCelda(kNoLoTiene, 0),
     {"DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE"},
     {kVigilante[0], kVigilante[0], kVigilante[0]}, EnLaCelda(kNoLoTiene, 0)},
};

class Sala10Series : public ::testing::TestWithParam<Serie> {};

TEST_P(Sala10Series, CadaOrdenContestaLoSuyo) {
    const Serie& s = GetParam();
    ASSERT_EQ(s.ordenes.size(), s.primeras.size());
    Partida p;
    p.Poner(s.antes);
    for (std::size_t i = 0; i < s.ordenes.size(); ++i) {
        const auto& lista = p.Orden(s.ordenes[i]);
        ASSERT_FALSE(lista.empty()) << i;
        EXPECT_EQ(lista.front(), s.primeras[i]) << "orden " << i << ": " << s.ordenes[i];
    }
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(s.despues));
}

INSTANTIATE_TEST_SUITE_P(Ofertas, Sala10Series, ::testing::ValuesIn(kSeries),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Al cruzar la puerta del garaje le quitan los alicates y el dinero: OBJETOS
// ya sólo enseña lo que le queda.
TEST(Sala10Partida, AlEntrarLeQuitanAlicatesYDinero) {
    Partida p;
    p.Poner({.pantalla = kGaraje, .Dinero = kLoLleva, .Revista = kLoLleva, .Alicates = kLoLleva});
    p.Orden("PUERTA");
    EXPECT_EQ(p.estado().Alicates, kYaNoLoTiene);
    EXPECT_EQ(p.estado().Dinero, kYaNoLoTiene);
    p.juego.Pulsar(Boton::Objetos);
    EXPECT_EQ(p.frontal.lista, (std::vector<std::string>{"- Llaves del coche", "- Revista"}));
}

// Una partida guardada en la celda con los alicates y el dinero (la escribió
// otro programa, o se tocó a mano) los pierde al cargarse.
TEST(Sala10Partida, AlCargarLeQuitanAlicatesYDinero) {
    const CarpetaTemporal carpeta;
    {
        Partida guardar(carpeta.Fichero());
        guardar.Poner({.DarRevista = 1, .pantalla = kEncarcelado, .Dinero = kLoLleva, .Revista = kLoLleva,
                       .Alicates = kLoLleva});
        guardar.juego.Pulsar(Boton::Guardar);
    }
    Partida p(carpeta.Fichero());
    p.juego.Pulsar(Boton::Cargar);
    ASSERT_EQ(p.frontal.lista.size(), 13u);
    EXPECT_EQ(p.frontal.lista.front(), "- ENCARCELADO");
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnLaCelda(kLoLleva, 1)));
}

TEST(Sala10Textos, LaDescripcionYLosDialogosLlevanSusVoces) {
    Partida p;
    p.Poner({.pantalla = kEncarcelado});
    p.juego.Pulsar(Boton::Descripcion);
    const auto& d = p.frontal.lista;
    ASSERT_EQ(d.size(), 13u);
    for (const std::size_t blanca : {1u, 3u, 6u}) EXPECT_EQ(d[blanca], "") << blanca;
    EXPECT_TRUE(d[4].starts_with("LADRONES: "));
    EXPECT_TRUE(d[5].starts_with("ZARPÓN: "));
    // Las tres ofertas: héroe, vigilante, héroe, vigilante, héroe.
    for (const Valor veces : {0, 1, 2}) {
        Partida q;
        q.Poner(EnLaCelda(kLoLleva, veces));
        const auto& lista = q.Orden("DAR REVISTA VIGILANTE");
        ASSERT_GE(lista.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_TRUE(lista[i].starts_with(i % 2 == 0 ? "ZARPÓN: " : "VIGILANTE: ")) << veces << " " << i;
    }
}

}  // namespace
}  // namespace zarpon::pruebas
