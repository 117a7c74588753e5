// Sala 3, dentro del banco: la puerta primero, coger el dinero una sola vez,
// mirarlo, la caja fuerte, y la forma de sus textos.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "doble.h"
#include "motor/textos_comunes.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

constexpr std::size_t kAnchoMaximo = 90;

// Caracteres, no bytes: las tildes y las eñes ocupan dos bytes en UTF-8.
std::size_t Caracteres(std::string_view linea) {
    return static_cast<std::size_t>(
        std::count_if(linea.begin(), linea.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Todo lo que la sala puede llegar a escribir.
std::vector<std::string_view> TodasLasLineas(const DatosSala& sala) {
    std::vector<std::string_view> todas;
    for (const auto& v : sala.descripcion) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& v : sala.salidas) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& r : sala.reglas) todas.insert(todas.end(), r.efecto.lineas.begin(), r.efecto.lineas.end());
    return todas;
}

// Lo que escribe DESCRIPCIÓN con ese estado.
Lineas DescripcionDe(const Estado& estado) {
    Partida p;
    p.Poner(estado);
    p.juego.Command1_Click();
    return p.frontal.lista;
}

Lineas SalidasDe(const Estado& estado) {
    Partida p;
    p.Poner(estado);
    p.juego.Command2_Click();
    return p.frontal.lista;
}

// Quién contesta: una regla de la sala (por su número, desde 1) o la cola común.
struct Respuesta {
    enum class De { Sala, NoEntiendo, MirarGenerico };
    De de;
    int regla = 0;
};
constexpr Respuesta LaRegla(int n) { return {Respuesta::De::Sala, n}; }
constexpr Respuesta kNoEntiendo{Respuesta::De::NoEntiendo};
constexpr Respuesta kMirarGenerico{Respuesta::De::MirarGenerico};

// La lista que deja esa respuesta. Con el reloj en HoraQueSaca(0, 4) el sorteo
// sale por debajo de un cuarto, así que la cola común saca siempre su primera
// respuesta, sea entre dos o entre cuatro.
Lineas Esperadas(const DatosSala& sala, Respuesta r, const Estado& despues) {
    switch (r.de) {
        case Respuesta::De::NoEntiendo:
            return {std::string(comun::kNoEntiendo[0])};
        case Respuesta::De::MirarGenerico:
            return Lineas(comun::kMirarGenerico[0].begin(), comun::kMirarGenerico[0].end());
        case Respuesta::De::Sala:
            break;
    }
    // Las propias líneas de la regla y, si lleva a otra sala, su descripción.
    const Efecto& efecto = sala.reglas.at(static_cast<std::size_t>(r.regla - 1)).efecto;
    Lineas lineas(efecto.lineas.begin(), efecto.lineas.end());
    if (efecto.movimiento != Efecto::Movimiento::Ninguno) {
        const Lineas destino = DescripcionDe(despues);
        lineas.insert(lineas.end(), destino.begin(), destino.end());
    }
    return lineas;
}

// Se llega al banco después de dar el churro.
constexpr Estado EnElBanco(Valor dinero) { return {.pantalla = kBanco, .churro = kYaNoLoTiene, .Dinero = dinero}; }
constexpr Estado EnLaCalle(Valor dinero) { return {.pantalla = kCalle, .churro = kYaNoLoTiene, .Dinero = dinero}; }

struct Caso {
    const char* nombre;
    Estado antes;
    const char* orden;
    Respuesta respuesta;
    Estado despues;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const Caso kCasos[] = {
    // 1: la puerta, antes que nada
    {"SalirPorLaPuerta", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA", LaRegla(1), EnLaCalle(kNoLoTiene)},
    {"SalirPorLaPuertaConElDineroNoLoCoge", EnElBanco(kNoLoTiene), "SALIR POR LA PUERTA CON EL DINERO", LaRegla(1),
     EnLaCalle(kNoLoTiene)},
    {"CogerDineroYSalirPorLaPuerta", EnElBanco(kNoLoTiene), "coger dinero y salir por la puerta", LaRegla(1),
     EnLaCalle(kNoLoTiene)},
    {"SalirConElDineroEnElBolsillo", EnElBanco(kLoLleva), "puerta", LaRegla(1), EnLaCalle(kLoLleva)},
    // 2: ya lleva el dinero
    {"CogerElDineroOtraVez", EnElBanco(kLoLleva), "COGER EL DINERO", LaRegla(2), EnElBanco(kLoLleva)},
    {"RobarDineroOtraVez", EnElBanco(kLoLleva), "robar dinero", LaRegla(2), EnElBanco(kLoLleva)},
    {"GuardarElDineroOtraVez", EnElBanco(kLoLleva), "GUARDAR EL DINERO", LaRegla(2), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerteOtraVez", EnElBanco(kLoLleva), "COGER DINERO DE LA CAJA FUERTE", LaRegla(2),
     EnElBanco(kLoLleva)},
    // 3: coger el dinero
    {"CogerElDinero", EnElBanco(kNoLoTiene), "COGER EL DINERO", LaRegla(3), EnElBanco(kLoLleva)},
    {"RobarDinero", EnElBanco(kNoLoTiene), "Robar dinero.", LaRegla(3), EnElBanco(kLoLleva)},
    {"GuardarElDinero", EnElBanco(kNoLoTiene), "guardar el dinero", LaRegla(3), EnElBanco(kLoLleva)},
    {"RecogerElDinero", EnElBanco(kNoLoTiene), "recoger el dinero", LaRegla(3), EnElBanco(kLoLleva)},
    {"CogerDineroDeLaCajaFuerte", EnElBanco(kNoLoTiene), "COGER DINERO DE LA CAJA FUERTE", LaRegla(3), EnElBanco(kLoLleva)},
    {"CogerDineroTrasRequisarlo", EnElBanco(kYaNoLoTiene), "COGER DINERO", LaRegla(3), EnElBanco(kLoLleva)},
    // 4: el dinero sin más
    {"MirarElDinero", EnElBanco(kNoLoTiene), "MIRAR EL DINERO", LaRegla(4), EnElBanco(kNoLoTiene)},
    {"MirarElDineroQueLleva", EnElBanco(kLoLleva), "MIRAR EL DINERO", LaRegla(4), EnElBanco(kLoLleva)},
    {"VerElDinero", EnElBanco(kNoLoTiene), "ver el dinero", LaRegla(4), EnElBanco(kNoLoTiene)},
    {"DineroCogerNoLoCoge", EnElBanco(kNoLoTiene), "DINERO COGER", LaRegla(4), EnElBanco(kNoLoTiene)},
    // 5: la caja fuerte
    {"MirarLaCajaFuerte", EnElBanco(kNoLoTiene), "MIRAR LA CAJA FUERTE", LaRegla(5), EnElBanco(kNoLoTiene)},
    {"AbrirLaCajaFuerte", EnElBanco(kLoLleva), "abrir la caja fuerte.", LaRegla(5), EnElBanco(kLoLleva)},
    // La cola común: la policía pasa del héroe
    {"HablarConElPolicia", EnElBanco(kNoLoTiene), "HABLAR CON EL POLICIA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"FuerteCajaNoEsLaCaja", EnElBanco(kNoLoTiene), "FUERTE CAJA", kNoEntiendo, EnElBanco(kNoLoTiene)},
    {"MirarElTecho", EnElBanco(kNoLoTiene), "mirar el techo", kMirarGenerico, EnElBanco(kNoLoTiene)},
};

class Sala03Reglas : public ::testing::TestWithParam<Caso> {};

TEST_P(Sala03Reglas, ContestaQuienTocaYDejaElEstado) {
    const Caso& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(mundo::Banco(), c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla << ", Dinero " << p.estado().Dinero;
}

INSTANTIATE_TEST_SUITE_P(Banco, Sala03Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala03, CogerDosVecesDaElDineroUnaSolaVez) {
    Partida p;
    p.Poner(EnElBanco(kNoLoTiene));
    EXPECT_EQ(p.Orden("COGER EL DINERO").size(), 3u);
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
    EXPECT_EQ(p.Orden("COGER EL DINERO"), Lineas{"Ya he robado suficiente, si cojo más se darán cuenta ..."});
    EXPECT_EQ(p.estado().Dinero, kLoLleva);
}

TEST(Sala03, DescripcionYSalidas) {
    const Lineas descripcion = DescripcionDe(EnElBanco(kNoLoTiene));
    ASSERT_EQ(descripcion.size(), 7u);
    EXPECT_EQ(descripcion[0], "- DENTRO DEL BANCO.");
    EXPECT_EQ(descripcion[1], "");
    EXPECT_EQ(DescripcionDe(EnElBanco(kLoLleva)), descripcion);
    EXPECT_EQ(SalidasDe(EnElBanco(kNoLoTiene)), Lineas{"La única salida es la PUERTA, que da a la calle."});
}

// Los textos de las reglas que escriben algo: cuántas líneas, la primera si
// es fija, y algo que tiene que decir.
struct CasoTexto {
    const char* nombre;
    int regla;
    std::size_t lineas;
    std::string_view primera;
    std::string_view dice;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

const CasoTexto kTextos[] = {
    {"YaHaRobadoSuficiente", 2, 1, "Ya he robado suficiente, si cojo más se darán cuenta ...", ""},
    {"CogeUnosMillones", 3, 3, "", "millones"},
    {"MuchoDinero", 4, 2, "", "dinero"},
    {"CajaFuerteConMuchoDinero", 5, 1, "", "MUCHO"},
};

class Sala03Textos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Sala03Textos, LineasYLoQueDice) {
    const CasoTexto& c = GetParam();
    const Texto texto = mundo::Banco().reglas.at(static_cast<std::size_t>(c.regla - 1)).efecto.lineas;
    const Lineas lineas(texto.begin(), texto.end());
    ASSERT_EQ(lineas.size(), c.lineas);
    if (!c.primera.empty()) {
        EXPECT_EQ(lineas[0], c.primera);
    }
    std::string todo;
    for (const auto& linea : lineas) todo += linea + " ";
    EXPECT_NE(todo.find(c.dice), std::string::npos) << todo;
    for (const auto& linea : lineas) EXPECT_FALSE(linea.empty());
}

INSTANTIATE_TEST_SUITE_P(Banco, Sala03Textos, ::testing::ValuesIn(kTextos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala03, NingunaLineaPasaDeNoventaCaracteres) {
    for (const std::string_view linea : TodasLasLineas(mundo::Banco())) EXPECT_LE(Caracteres(linea), kAnchoMaximo) << linea;
}

}  // namespace
}  // namespace zarpon::pruebas
