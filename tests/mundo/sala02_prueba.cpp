// Sala 2, la calle ante el banco: qué regla contesta a cada orden en cada fase
// (con el policía esperando el churro o ya con él), y la forma de sus textos.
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

constexpr Estado EnLaCalle(Valor churro) { return {.pantalla = kCalle, .churro = churro}; }

const CasoRegla kCasos[] = {
    // la churrería, cerrada para el héroe una vez dado el churro
    {"ChurreriaConElChurroDado", EnLaCalle(kYaNoLoTiene), "ENTRAR EN LA CHURRERIA", LaRegla("no vuelvo a la churrería"), EnLaCalle(kYaNoLoTiene)},
    {"ChurreriaConTildeYElChurroDado", EnLaCalle(kYaNoLoTiene), "volver a la churrería", LaRegla("no vuelvo a la churrería"), EnLaCalle(kYaNoLoTiene)},
    {"DeLaChurreriaAlBancoYaAbiertoSeQuedaFuera", EnLaCalle(kYaNoLoTiene), "ir de la churreria al banco", LaRegla("no vuelvo a la churrería"),
     EnLaCalle(kYaNoLoTiene)},
    // el policía ya se fue con el churro
    {"HablarConElPoliciaConElChurroDado", EnLaCalle(kYaNoLoTiene), "HABLAR CON EL POLICIA", LaRegla("se fue con el churro"), EnLaCalle(kYaNoLoTiene)},
    {"CharlarConElPicoletoConElChurroDado", EnLaCalle(kYaNoLoTiene), "charlar con el picoleto", LaRegla("se fue con el churro"),
     EnLaCalle(kYaNoLoTiene)},
    // la conversación con el policía que vigila
    {"HablarConElPoliciaSinChurro", EnLaCalle(kNoLoTiene), "HABLAR CON EL POLICIA", LaRegla("hablar con el policía"), EnLaCalle(kNoLoTiene)},
    {"HablarConElPoliciaConElChurro", EnLaCalle(kLoLleva), "hablar con el policía", LaRegla("hablar con el policía"), EnLaCalle(kLoLleva)},
    {"HablarConElGuardia", EnLaCalle(kLoLleva), "hablar con el guardia", LaRegla("hablar con el policía"), EnLaCalle(kLoLleva)},
    {"HablarYDarElChurroSoloHabla", EnLaCalle(kLoLleva), "HABLAR Y DAR EL CHURRO AL POLICIA", LaRegla("hablar con el policía"), EnLaCalle(kLoLleva)},
    // el banco, sólo con el churro dado
    {"EntrarEnElBancoAbierto", EnLaCalle(kYaNoLoTiene), "ENTRAR EN EL BANCO", LaRegla("al banco"),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    // de vuelta a la churrería mientras el policía vigila
    {"ChurreriaConElChurro", EnLaCalle(kLoLleva), "CHURRERIA", LaRegla("a la churrería"), {.pantalla = kChurreria, .churro = kLoLleva}},
    {"ChurreriaConTildeSinChurro", EnLaCalle(kNoLoTiene), "Churrería", LaRegla("a la churrería"), {.pantalla = kChurreria}},
    {"DarElChurroAlPoliciaDeLaChurreriaVaALaChurreria", EnLaCalle(kLoLleva), "DAR EL CHURRO AL POLICIA DE LA CHURRERIA",
     LaRegla("a la churrería"), {.pantalla = kChurreria, .churro = kLoLleva}},
    // la entrega del churro
    {"DarElChurroAlPolicia", EnLaCalle(kLoLleva), "DAR EL CHURRO AL POLICIA", LaRegla("dar el churro al policía"),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    {"UsarElChurroConElPolicia", EnLaCalle(kLoLleva), "usar el churro con el policía", LaRegla("dar el churro al policía"),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    {"DarElChurroAlGuardia", EnLaCalle(kLoLleva), "dar churro guardia", LaRegla("dar el churro al policía"), {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    // al norte, en las dos fases
    {"NorteSinChurro", EnLaCalle(kNoLoTiene), "IR AL NORTE", LaRegla("al norte"), {.pantalla = kCallejon}},
    {"NorteConElChurroDado", EnLaCalle(kYaNoLoTiene), "norte", LaRegla("al norte"), {.pantalla = kCallejon, .churro = kYaNoLoTiene}},
    // La cola común
    {"BancoVigiladoNoDejaPasar", EnLaCalle(kLoLleva), "ENTRAR EN EL BANCO", kNoEntiendo, EnLaCalle(kLoLleva)},
    {"DarElChurroSinTenerlo", EnLaCalle(kNoLoTiene), "DAR EL CHURRO AL POLICIA", kNoEntiendo, EnLaCalle(kNoLoTiene)},
    {"DarElChurroYaDado", EnLaCalle(kYaNoLoTiene), "DAR EL CHURRO AL POLICIA", kNoEntiendo, EnLaCalle(kYaNoLoTiene)},
    {"ChurroAlFinalDeLaOrdenNoSeEntrega", EnLaCalle(kLoLleva), "DAR AL POLICIA EL CHURRO", kNoEntiendo, EnLaCalle(kLoLleva)},
    {"ConversarSeQuedaEnMirar", EnLaCalle(kNoLoTiene), "CONVERSAR CON EL POLICIA", kMirarGenerico, EnLaCalle(kNoLoTiene)},
    {"ConversarConElChurroDado", EnLaCalle(kYaNoLoTiene), "conversar con el policia", kMirarGenerico,
     EnLaCalle(kYaNoLoTiene)},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // la churrería, cerrada una vez dado el churro
    Dice("no vuelvo a la churrería", {
        "Prefiero no volver a entrar en la churrería: ahí dentro tendría que pedir algo,",
        "y no pienso gastarme ni un céntimo.",
    }),
    // el policía ya se fue con el churro
    Dice("se fue con el churro", {
        "El muy guarro se ha pirado con mi churro; no quiero ni saber qué estará haciendo con él.",
    }),
    // la conversación con el policía que vigila
    Dice("hablar con el policía", {
        "ZARPÓN: Soy El Zarpón, y he venido a resolver el robo del banco.",
        "POLICÍA: Hola, macizo ... Llegas tarde, pero si quieres te hago un favorcito en el furgón.",
        "ZARPÓN: ¡Quita, degenerado! Lo que yo necesito es pasar.",
        "POLICÍA: Lo siento, cariño, pero mi jefe ha ordenado que no pase NADIE.",
        "ZARPÓN: Tengo que pasar para investigar y atrapar al culpable.",
        "POLICÍA: Te dejaré pasar si me das una alegría ... algo que me guste, ya me entiendes.",
        "ZARPÓN: ¡Joder, lo que hay que aguantar!",
    }),
    // al banco, ya abierto
    Pasa("al banco"),
    // de vuelta a la churrería
    Pasa("a la churrería"),
    // la entrega del churro, con el banco debajo
    DiceYPasa("dar el churro al policía", {
        "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.",
        "POLICÍA: ¡Gracias, bombón! Ya puedes pasar. Y este churro tan largo y calentito",
        "               me lo voy a comer despacito, a mordisquitos ...",
        "ZARPÓN: ¡Cerdo asqueroso!",
        "POLICÍA: Ay, tesoro, no digas esas cosas tan feas.",
        "ZARPÓN: Anda, piérdete un rato y deja de tocarme los cojones.",
        "POLICÍA: Lo que tú digas, guapo.",
        "",
    }),
    // al norte
    Pasa("al norte"),
};

class Sala02Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala02Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla << ", churro " << p.estado().churro;
}

INSTANTIATE_TEST_SUITE_P(Calle, Sala02Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala02, LaEntregaDejaQuinceLineasYElBancoDebajo) {
    Partida p;
    p.Poner(EnLaCalle(kLoLleva));
    const Lineas& lista = p.Orden("dar el churro al policía");
    ASSERT_EQ(lista.size(), 15u);
    EXPECT_EQ(lista[7], "");
    EXPECT_EQ(lista[8], "- DENTRO DEL BANCO.");
    EXPECT_EQ(p.estado().pantalla, kBanco);
    EXPECT_EQ(p.estado().churro, kYaNoLoTiene);
}

TEST(Sala02, DesdeLaChurreriaConElChurroLlegaLaCalleVigilada) {
    Partida p;
    p.Orden("COGER CHURRO");
    EXPECT_EQ(p.Orden("PUERTA"), esperado::descripcion::kCalleVigilada);
    EXPECT_EQ(p.estado().pantalla, kCalle);
}

// Descripción y salidas según tenga o no el policía el churro.
struct CasoFase {
    const char* nombre;
    Valor churro;
    Lineas descripcion;
    Lineas salidas;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
void PrintTo(const CasoFase& c, std::ostream* os) { *os << c.nombre; }

const Lineas kSalidasVigilada = {
    "La policía lo ha cortado las calles.",
    "La única calle que hay libre es la del NORTE.",
    "También puedes volver a entrar a la CHURRERÍA.",
};

const CasoFase kFases[] = {
    {"SinChurro", kNoLoTiene, esperado::descripcion::kCalleVigilada, kSalidasVigilada},
    {"ConElChurro", kLoLleva, esperado::descripcion::kCalleVigilada, kSalidasVigilada},
    {"ConElChurroDado", kYaNoLoTiene, esperado::descripcion::kCalleAbierta, {"Puedes entrar en el BANCO, o ir al NORTE."}},
};

class Sala02Fases : public ::testing::TestWithParam<CasoFase> {};

TEST_P(Sala02Fases, DescripcionYSalidas) {
    const CasoFase& c = GetParam();
    EXPECT_EQ(DescripcionDe(EnLaCalle(c.churro)), c.descripcion);
    EXPECT_EQ(SalidasDe(EnLaCalle(c.churro)), c.salidas);
}

INSTANTIATE_TEST_SUITE_P(Calle, Sala02Fases, ::testing::ValuesIn(kFases),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Los textos de las reglas que escriben algo: cuántas líneas, y quién habla en
// cada una ("" es una línea sin nombre delante).
struct CasoTexto {
    const char* nombre;
    std::string_view regla;
    std::vector<std::string_view> quienHabla;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

constexpr std::string_view kZarpon = "ZARPÓN: ";
constexpr std::string_view kPolicia = "POLICÍA: ";

const CasoTexto kTextos[] = {
    {"NoVuelveALaChurreria", "no vuelvo a la churrería", {"", ""}},
    {"ElPoliciaSeFueConElChurro", "se fue con el churro", {""}},
    {"Conversacion", "hablar con el policía", {kZarpon, kPolicia, kZarpon, kPolicia, kZarpon, kPolicia, kZarpon}},
    {"Entrega", "dar el churro al policía", {kZarpon, kPolicia, "", kZarpon, kPolicia, kZarpon, kPolicia, ""}},
};

class Sala02Textos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Sala02Textos, LineasYQuienHabla) {
    const CasoTexto& c = GetParam();
    const Regla* regla = ReglaLlamada(mundo::Calle(), c.regla);
    ASSERT_NE(regla, nullptr);
    const Texto lineas = regla->efecto.lineas;
    ASSERT_EQ(lineas.size(), c.quienHabla.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string_view linea = lineas[i];
        if (c.quienHabla[i].empty()) {
            EXPECT_FALSE(linea.starts_with(kZarpon) || linea.starts_with(kPolicia)) << linea;
        } else {
            EXPECT_TRUE(linea.starts_with(c.quienHabla[i])) << linea;
            EXPECT_GT(linea.size(), c.quienHabla[i].size()) << "sin nada que decir: " << linea;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Calle, Sala02Textos, ::testing::ValuesIn(kTextos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala02, LaEntregaSigueLaFraseDelPoliciaSangradaQuinceBlancosYAcabaEnBlanco) {
    const Regla* regla = ReglaLlamada(mundo::Calle(), "dar el churro al policía");
    ASSERT_NE(regla, nullptr);
    const Texto entrega = regla->efecto.lineas;
    ASSERT_EQ(entrega.size(), 8u);
    const std::string_view continuacion = entrega[2];
    EXPECT_EQ(continuacion.find_first_not_of(' '), 15u) << continuacion;
    EXPECT_EQ(entrega[7], "");
}

}  // namespace
}  // namespace zarpon::pruebas
