// Sala 6, caminando por la alcantarilla: la tapa de la salida sólo se abre a
// golpes, y todo lo demás que se le haga a la alcantarilla no sirve de nada.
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

// Aquí las líneas son algo más cortas que en el resto del juego.
constexpr std::size_t kAnchoMaximo = 88;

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

// Llegó dando los donuts a la rata.
constexpr Estado Camino(Valor pantalla = kCaminoAlcantarilla) {
    return {.AlcantarillaAbierta = kAbierta, .Donuts = kYaNoLoTiene, .pantalla = pantalla, .churro = kYaNoLoTiene,
            .Dinero = kLoLleva};
}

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
    // 1: a golpes sí
    {"GolpearAlcantarilla", Camino(), "GOLPEAR ALCANTARILLA", LaRegla(1), Camino(kDeNuevoEnLaCalle)},
    {"EmpujarLaAlcantarilla", Camino(), "EMPUJAR LA ALCANTARILLA", LaRegla(1), Camino(kDeNuevoEnLaCalle)},
    {"PegarALaAlcantarilla", Camino(), "pegar a la alcantarilla", LaRegla(1), Camino(kDeNuevoEnLaCalle)},
    // 2: a buenas no
    {"AbrirAlcantarilla", Camino(), "ABRIR ALCANTARILLA", LaRegla(2), Camino()},
    {"AbrirLaAlcantarillaComoDicenLasSalidas", Camino(), "abrir la alcantarilla.", LaRegla(2), Camino()},
    {"MirarAlcantarilla", Camino(), "MIRAR ALCANTARILLA", LaRegla(2), Camino()},
    {"AlcantarillaGolpearAlFinal", Camino(), "ALCANTARILLA GOLPEAR", LaRegla(2), Camino()},
    // La cola común
    {"GolpearTapa", Camino(), "GOLPEAR TAPA", kNoEntiendo, Camino()},
    {"VolverAtras", Camino(), "volver atrás", kMirarGenerico, Camino()},
};

class Sala06Reglas : public ::testing::TestWithParam<Caso> {};

TEST_P(Sala06Reglas, ContestaQuienTocaYDejaElEstado) {
    const Caso& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(mundo::CaminoAlcantarilla(), c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla;
}

INSTANTIATE_TEST_SUITE_P(Camino, Sala06Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala06, ElGolpetazoDejaSuLineaUnBlancoYLaCalleDebajo) {
    Partida p;
    p.Poner(Camino());
    const Lineas lista = p.Orden("golpear la alcantarilla");
    const Lineas calle = DescripcionDe(Camino(kDeNuevoEnLaCalle));
    ASSERT_EQ(lista.size(), 2 + calle.size());
    EXPECT_EQ(lista[0], "Mira que sabía yo que de un golpetazo la abriría ...");
    EXPECT_EQ(lista[1], "");
    EXPECT_EQ(Lineas(lista.begin() + 2, lista.end()), calle);
}

TEST(Sala06, ABuenasNoSeAbre) {
    Partida p;
    p.Poner(Camino());
    EXPECT_EQ(p.Orden("abrir alcantarilla"), Lineas{"Parece que a buenas no voy a poder abrir la alcantarilla."});
}

TEST(Sala06, DescripcionYSalidas) {
    const Lineas descripcion = DescripcionDe(Camino());
    ASSERT_EQ(descripcion.size(), 6u);
    EXPECT_EQ(descripcion[0], "- CAMINANDO POR LA ALCANTARILLA");
    EXPECT_EQ(descripcion[1], "");
    for (std::size_t i = 2; i < descripcion.size(); ++i) EXPECT_FALSE(descripcion[i].empty()) << i;
    EXPECT_EQ(SalidasDe(Camino()), Lineas{"La única salida es ABRIR LA ALCANTARILLA."});
}

TEST(Sala06, NingunaLineaPasaDeOchentaYOchoCaracteres) {
    for (const std::string_view linea : TodasLasLineas(mundo::CaminoAlcantarilla()))
        EXPECT_LE(Caracteres(linea), kAnchoMaximo) << linea;
}

// De una partida nueva hasta salir de la alcantarilla, orden a orden, por el
// camino que lleva a ganar.
struct Paso {
    const char* orden;
    Valor pantalla;
};

TEST(Sala06, DesdeLaChurreriaHastaSalirDeLaAlcantarilla) {
    const Paso pasos[] = {
        {"COGER CHURRO", kChurreria},
        {"PUERTA", kCalle},
        {"DAR CHURRO POLICIA", kBanco},
        {"COGER DINERO", kBanco},
        {"PUERTA", kCalle},
        {"NORTE", kCallejon},
        {"MIRAR BASURA", kCallejon},
        {"DINERO RANURA", kCallejon},
        {"ENTRAR ALCANTARILLA", kAlcantarilla},
        {"DONUTS RATA", kCaminoAlcantarilla},
        {"GOLPEAR ALCANTARILLA", kDeNuevoEnLaCalle},
    };
    Partida p;
    for (const Paso& paso : pasos) {
        p.Orden(paso.orden);
        ASSERT_EQ(p.estado().pantalla, paso.pantalla) << paso.orden;
    }
    EXPECT_EQ(p.estado(), Camino(kDeNuevoEnLaCalle));
}

}  // namespace
}  // namespace zarpon::pruebas
