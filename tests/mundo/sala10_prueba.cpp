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

constexpr std::string_view kPrimeraOferta = "ZARPÓN: Toma, échale un vistazo a esta revista.";
constexpr std::string_view kSegundaOferta = "ZARPÓN: Mira qué revista tengo, llenita de tías en pelotas.";
constexpr std::string_view kTerceraOferta =
    "ZARPÓN: Venga, hombre, no te hagas de rogar, que estás deseando verla.";
constexpr std::string_view kHablarVigilante = "ZARPÓN: Oye, vigilante, quería comentarte una cosa ...";
constexpr std::string_view kVigilante = "El vigilante me está mirando fijamente con cara de muy mala leche.";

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

const CasoPantalla kCasos[] = {
    // Las tres ofertas con la revista encima, con DAR y con USAR.
    {.nombre = "DarPrimeraOferta",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kLoLleva, 1)},
    {.nombre = "DarSegundaOferta",
     .antes = EnLaCelda(kLoLleva, 1), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kSegundaOferta, .despues = EnLaCelda(kLoLleva, 2)},
    {.nombre = "DarTerceraOfertaSaleAlCuartel",
     .antes = EnLaCelda(kLoLleva, 2), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 31, .primera = kTerceraOferta, .despues = EnElCuartel(),
     .en = 6, .dice = "- EN BUSCA DE LA 'JUSTICIA'"},
    {.nombre = "TrasLaTerceraOfertaVaUnaLineaEnBlanco",
     .antes = EnLaCelda(kLoLleva, 2), .orden = "dar la revista al vigilante",
     .lineas = 31, .primera = kTerceraOferta, .despues = EnElCuartel(), .en = 5, .dice = ""},
    {.nombre = "UsarPrimeraOferta",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kLoLleva, 1)},
    {.nombre = "UsarSegundaOferta",
     .antes = EnLaCelda(kLoLleva, 1), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kSegundaOferta, .despues = EnLaCelda(kLoLleva, 2)},
    {.nombre = "UsarTerceraOfertaSaleAlCuartel",
     .antes = EnLaCelda(kLoLleva, 2), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 31, .primera = kTerceraOferta, .despues = EnElCuartel(),
     .en = 6, .dice = "- EN BUSCA DE LA 'JUSTICIA'"},
    {.nombre = "ConElContadorPasadoVuelveALaPrimera",
     .antes = EnLaCelda(kLoLleva, 3), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kLoLleva, 4)},
    // Sin la revista, DAR no ofrece nada y USAR ofrece lo que no tiene.
    {.nombre = "DarSinRevistaSoloMiraAlVigilante",
     .antes = EnLaCelda(kNoLoTiene, 0), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 1, .primera = kVigilante, .despues = EnLaCelda(kNoLoTiene, 0)},
    {.nombre = "DarConLaRevistaEntregadaSoloMiraAlVigilante",
     .antes = EnLaCelda(kYaNoLoTiene, 2), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 1, .primera = kVigilante, .despues = EnLaCelda(kYaNoLoTiene, 2)},
    {.nombre = "UsarSinRevistaCuentaIgual",
     .antes = EnLaCelda(kNoLoTiene, 0), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kNoLoTiene, 1)},
    {.nombre = "UsarSinRevistaEnUnoNoEsLaSegunda",
     .antes = EnLaCelda(kNoLoTiene, 1), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kNoLoTiene, 2)},
    {.nombre = "UsarSinRevistaEnDosNoSale",
     .antes = EnLaCelda(kNoLoTiene, 2), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kNoLoTiene, 3)},
    // El contador no da la vuelta.
    {.nombre = "ElContadorLlegaAlTope",
     .antes = EnLaCelda(kNoLoTiene, kTope - 1), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kNoLoTiene, kTope)},
    {.nombre = "ElContadorSeQuedaEnElTope",
     .antes = EnLaCelda(kNoLoTiene, kTope), .orden = "USAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kNoLoTiene, kTope)},
    {.nombre = "ElContadorSeQuedaEnElTopeConLaRevista",
     .antes = EnLaCelda(kLoLleva, kTope), .orden = "DAR REVISTA VIGILANTE",
     .lineas = 5, .primera = kPrimeraOferta, .despues = EnLaCelda(kLoLleva, kTope)},
    // DAR tiene que ir seguido de un espacio.
    {.nombre = "DarleLaRevistaNoEsDarla",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "DARLE LA REVISTA AL VIGILANTE",
     .lineas = 1, .primera = kVigilante, .despues = EnLaCelda(kLoLleva, 0)},
    // Hablar, y el vigilante a secas.
    {.nombre = "HablarVigilante",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "HABLAR VIGILANTE",
     .lineas = 3, .primera = kHablarVigilante, .despues = EnLaCelda(kLoLleva, 0),
     .en = 1, .dice = "VIGILANTE: Como no te calles, te parto la cara."},
    {.nombre = "CharlarConElVigilante",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "charlar con el vigilante",
     .lineas = 3, .primera = kHablarVigilante, .despues = EnLaCelda(kLoLleva, 0)},
    {.nombre = "MirarVigilante",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "MIRAR VIGILANTE",
     .lineas = 1, .primera = kVigilante, .despues = EnLaCelda(kLoLleva, 0)},
    {.nombre = "MirarSinMasVaALaColaComun",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "MIRAR",
     .lineas = 1, .primera = esperado::kMirarGenerico[0],
     .despues = EnLaCelda(kLoLleva, 0)},
    {.nombre = "MirarElDineroRequisadoEsUnMirarCualquiera",
     .antes = EnLaCelda(kLoLleva, 0), .orden = "MIRAR DINERO",
     .lineas = 1, .primera = esperado::kMirarGenerico[0],
     .despues = EnLaCelda(kLoLleva, 0)},
    // La descripción vuelve a quitarle los alicates y el dinero.
    {.nombre = "DescripcionQuitaAlicatesYDinero",
     .antes = {.DarRevista = 1, .pantalla = kEncarcelado, .Dinero = kLoLleva, .Revista = kLoLleva,
               .Alicates = kLoLleva},
     .boton = &Juego::Command1_Click,
     .lineas = 13, .primera = "- ENCARCELADO", .despues = EnLaCelda(kLoLleva, 1),
     .en = 12, .dice = "También te han quitado los alicates y todo el dinero."},
    {.nombre = "DescripcionConNadaQueQuitarLoDejaEnDos",
     .antes = {.pantalla = kEncarcelado}, .boton = &Juego::Command1_Click,
     .lineas = 13, .primera = "- ENCARCELADO", .despues = EnLaCelda(kNoLoTiene, 0)},
    {.nombre = "Salidas",
     .antes = {.pantalla = kEncarcelado, .Dinero = kLoLleva, .Alicates = kLoLleva},
     .boton = &Juego::Command2_Click,
     .lineas = 1, .primera = "No hay salidas, te han encarcelado.",
     .despues = {.pantalla = kEncarcelado, .Dinero = kLoLleva, .Alicates = kLoLleva}},
};

class Sala10 : public ::testing::TestWithParam<CasoPantalla> {};

TEST_P(Sala10, ContestaYDejaElEstado) {
    ComprobarPantalla(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Reglas, Sala10, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });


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
     {kPrimeraOferta, kSegundaOferta, kTerceraOferta}, EnElCuartel()},
    {"UsarTresVeces", EnLaCelda(kLoLleva, 0),
     {"USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
     {kPrimeraOferta, kSegundaOferta, kTerceraOferta}, EnElCuartel()},
    {"DarUsarDar", EnLaCelda(kLoLleva, 0),
     {"DAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE"},
     {kPrimeraOferta, kSegundaOferta, kTerceraOferta}, EnElCuartel()},
    {"HablarEntreOfertasNoCuenta", EnLaCelda(kLoLleva, 0),
     {"DAR REVISTA VIGILANTE", "HABLAR VIGILANTE", "DAR REVISTA VIGILANTE", "MIRAR VIGILANTE"},
     {kPrimeraOferta, kHablarVigilante, kSegundaOferta, kVigilante}, EnLaCelda(kLoLleva, 2)},
    {"UsarSinRevistaNuncaSale", EnLaCelda(kNoLoTiene, 0),
     {"USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE", "USAR REVISTA VIGILANTE"},
     {kPrimeraOferta, kPrimeraOferta, kPrimeraOferta, kPrimeraOferta}, EnLaCelda(kNoLoTiene, 4)},
    {"DarSinRevistaNoCuenta", EnLaCelda(kNoLoTiene, 0),
     {"DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE", "DAR REVISTA VIGILANTE"},
     {kVigilante, kVigilante, kVigilante}, EnLaCelda(kNoLoTiene, 0)},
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
    p.juego.Command3_Click();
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
        guardar.juego.Guardar_Click();
    }
    Partida p(carpeta.Fichero());
    p.juego.Cargar_Click();
    ASSERT_EQ(p.frontal.lista.size(), 13u);
    EXPECT_EQ(p.frontal.lista.front(), "- ENCARCELADO");
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnLaCelda(kLoLleva, 1)));
}

TEST(Sala10Textos, LaDescripcionYLosDialogosLlevanSusVoces) {
    Partida p;
    p.Poner({.pantalla = kEncarcelado});
    p.juego.Command1_Click();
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
