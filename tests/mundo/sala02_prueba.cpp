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
    // 1: la churrería, cerrada para el héroe una vez dado el churro
    {"ChurreriaConElChurroDado", EnLaCalle(kYaNoLoTiene), "ENTRAR EN LA CHURRERIA", LaRegla(1), EnLaCalle(kYaNoLoTiene)},
    {"ChurreriaConTildeYElChurroDado", EnLaCalle(kYaNoLoTiene), "volver a la churrería", LaRegla(1), EnLaCalle(kYaNoLoTiene)},
    {"DeLaChurreriaAlBancoYaAbiertoSeQuedaFuera", EnLaCalle(kYaNoLoTiene), "ir de la churreria al banco", LaRegla(1),
     EnLaCalle(kYaNoLoTiene)},
    // 2: el policía ya se fue con el churro
    {"HablarConElPoliciaConElChurroDado", EnLaCalle(kYaNoLoTiene), "HABLAR CON EL POLICIA", LaRegla(2), EnLaCalle(kYaNoLoTiene)},
    {"CharlarConElPicoletoConElChurroDado", EnLaCalle(kYaNoLoTiene), "charlar con el picoleto", LaRegla(2),
     EnLaCalle(kYaNoLoTiene)},
    // 3: la conversación con el policía que vigila
    {"HablarConElPoliciaSinChurro", EnLaCalle(kNoLoTiene), "HABLAR CON EL POLICIA", LaRegla(3), EnLaCalle(kNoLoTiene)},
    {"HablarConElPoliciaConElChurro", EnLaCalle(kLoLleva), "hablar con el policía", LaRegla(3), EnLaCalle(kLoLleva)},
    {"HablarConElGuardia", EnLaCalle(kLoLleva), "hablar con el guardia", LaRegla(3), EnLaCalle(kLoLleva)},
    {"HablarYDarElChurroSoloHabla", EnLaCalle(kLoLleva), "HABLAR Y DAR EL CHURRO AL POLICIA", LaRegla(3), EnLaCalle(kLoLleva)},
    // 4: el banco, sólo con el churro dado
    {"EntrarEnElBancoAbierto", EnLaCalle(kYaNoLoTiene), "ENTRAR EN EL BANCO", LaRegla(4),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    // 5: de vuelta a la churrería mientras el policía vigila
    {"ChurreriaConElChurro", EnLaCalle(kLoLleva), "CHURRERIA", LaRegla(5), {.pantalla = kChurreria, .churro = kLoLleva}},
    {"ChurreriaConTildeSinChurro", EnLaCalle(kNoLoTiene), "Churrería", LaRegla(5), {.pantalla = kChurreria}},
    {"DarElChurroAlPoliciaDeLaChurreriaVaALaChurreria", EnLaCalle(kLoLleva), "DAR EL CHURRO AL POLICIA DE LA CHURRERIA",
     LaRegla(5), {.pantalla = kChurreria, .churro = kLoLleva}},
    // 6: la entrega del churro
    {"DarElChurroAlPolicia", EnLaCalle(kLoLleva), "DAR EL CHURRO AL POLICIA", LaRegla(6),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    {"UsarElChurroConElPolicia", EnLaCalle(kLoLleva), "usar el churro con el policía", LaRegla(6),
     {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    {"DarElChurroAlGuardia", EnLaCalle(kLoLleva), "dar churro guardia", LaRegla(6), {.pantalla = kBanco, .churro = kYaNoLoTiene}},
    // 7: al norte, en las dos fases
    {"NorteSinChurro", EnLaCalle(kNoLoTiene), "IR AL NORTE", LaRegla(7), {.pantalla = kCallejon}},
    {"NorteConElChurroDado", EnLaCalle(kYaNoLoTiene), "norte", LaRegla(7), {.pantalla = kCallejon, .churro = kYaNoLoTiene}},
    // La cola común
    {"BancoVigiladoNoDejaPasar", EnLaCalle(kLoLleva), "ENTRAR EN EL BANCO", kNoEntiendo, EnLaCalle(kLoLleva)},
    {"DarElChurroSinTenerlo", EnLaCalle(kNoLoTiene), "DAR EL CHURRO AL POLICIA", kNoEntiendo, EnLaCalle(kNoLoTiene)},
    {"DarElChurroYaDado", EnLaCalle(kYaNoLoTiene), "DAR EL CHURRO AL POLICIA", kNoEntiendo, EnLaCalle(kYaNoLoTiene)},
    {"ChurroAlFinalDeLaOrdenNoSeEntrega", EnLaCalle(kLoLleva), "DAR AL POLICIA EL CHURRO", kNoEntiendo, EnLaCalle(kLoLleva)},
    {"ConversarSeQuedaEnMirar", EnLaCalle(kNoLoTiene), "CONVERSAR CON EL POLICIA", kMirarGenerico, EnLaCalle(kNoLoTiene)},
    {"ConversarConElChurroDado", EnLaCalle(kYaNoLoTiene), "conversar con el policia", kMirarGenerico,
     EnLaCalle(kYaNoLoTiene)},
};

// Lo que escribe cada regla de la sala, en su orden, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // 1: la churrería, cerrada una vez dado el churro
    Dice({
        "Prefiero no volver a entrar en la churrería: ahí dentro tendría que pedir algo,",
        "y no pienso gastarme ni un céntimo.",
    }),
    // 2: el policía ya se fue con el churro
    Dice({
        "El muy guarro se ha pirado con mi churro; no quiero ni saber qué estará haciendo con él.",
    }),
    // 3: la conversación con el policía que vigila
    Dice({
        "ZARPÓN: Soy El Zarpón, y he venido a resolver el robo del banco.",
        "POLICÍA: Hola, macizo ... Llegas tarde, pero si quieres te hago un favorcito en el furgón.",
        "ZARPÓN: ¡Quita, degenerado! Lo que yo necesito es pasar.",
        "POLICÍA: Lo siento, cariño, pero mi jefe ha ordenado que no pase NADIE.",
        "ZARPÓN: Tengo que pasar para investigar y atrapar al culpable.",
        "POLICÍA: Te dejaré pasar si me das una alegría ... algo que me guste, ya me entiendes.",
        "ZARPÓN: ¡Joder, lo que hay que aguantar!",
    }),
    // 4: al banco, ya abierto
    Pasa(),
    // 5: de vuelta a la churrería
    Pasa(),
    // 6: la entrega del churro, con el banco debajo
    DiceYPasa({
        "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.",
        "POLICÍA: ¡Gracias, bombón! Ya puedes pasar. Y este churro tan largo y calentito",
        "               me lo voy a comer despacito, a mordisquitos ...",
        "ZARPÓN: ¡Cerdo asqueroso!",
        "POLICÍA: Ay, tesoro, no digas esas cosas tan feas.",
        "ZARPÓN: Anda, piérdete un rato y deja de tocarme los cojones.",
        "POLICÍA: Lo que tú digas, guapo.",
        "",
    }),
    // 7: al norte
    Pasa(),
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
    int regla;
    std::vector<std::string_view> quienHabla;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

constexpr std::string_view kZarpon = "ZARPÓN: ";
constexpr std::string_view kPolicia = "POLICÍA: ";

const CasoTexto kTextos[] = {
    {"NoVuelveALaChurreria", 1, {"", ""}},
    {"ElPoliciaSeFueConElChurro", 2, {""}},
    {"Conversacion", 3, {kZarpon, kPolicia, kZarpon, kPolicia, kZarpon, kPolicia, kZarpon}},
    {"Entrega", 6, {kZarpon, kPolicia, "", kZarpon, kPolicia, kZarpon, kPolicia, ""}},
};

class Sala02Textos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Sala02Textos, LineasYQuienHabla) {
    const CasoTexto& c = GetParam();
    const Texto lineas = mundo::Calle().reglas.at(static_cast<std::size_t>(c.regla - 1)).efecto.lineas;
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
    const Texto entrega = mundo::Calle().reglas.at(5).efecto.lineas;
    ASSERT_EQ(entrega.size(), 8u);
    const std::string_view continuacion = entrega[2];
    EXPECT_EQ(continuacion.find_first_not_of(' '), 15u) << continuacion;
    EXPECT_EQ(entrega[7], "");
}

}  // namespace
}  // namespace zarpon::pruebas
