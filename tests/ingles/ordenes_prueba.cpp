// Las órdenes como las escribe quien juega en inglés: con artículos y
// preposiciones, con sinónimos, y las costumbres de siempre (N, X, L, I).
// Cada una tiene que dar lo mismo que la orden castellana del mismo acto
// (o el mismo botón): el mismo estado, el mismo dibujo y el mismo final; y
// la primera línea de la lista, la de esa respuesta en inglés, se escribe aquí.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "doble.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

// One row of the comparison table: the room whose winning-path state the turn starts from, the
// command typed in English, and what the Spanish run must match.
struct OrdenInglesa {
    Valor sala;
    const char* ingles;
    // La orden castellana del mismo acto, o el botón entre corchetes.
    const char* castellano;
    // La primera línea de la lista en inglés ("" si la lista queda vacía).
    const char* primeraLinea;
    // Con el estado con que el camino entra en la sala, no con el que la deja.
    bool alEntrar = false;
};

// gtest finds this overload when it prints a parameter in failure messages. A failing case then
// shows its room and English command instead of raw bytes.
void PrintTo(const OrdenInglesa& o, std::ostream* os) { *os << "sala " << o.sala << ": " << o.ingles; }

// El estado con que el camino ganador deja la sala por última vez: con lo
// que se lleva encima y lo que se ha abierto, las reglas del camino se
// cumplen.
Estado AlEntrarEn(Valor sala) {
    // Replays the winning path from a fresh game and returns the state before the first order
    // given while the screen is on this room, that is, the state on first arrival. For example, if
    // the path reaches room 2 after its third order, the state after that third order comes back
    // and the fourth is never applied.
    Partida p;
    for (const std::string& orden : CaminoGanador()) {
        // The screen is checked before each order, so the state after the path's final order is
        // never looked at. A room reached only by that final order counts as not visited.
        if (p.estado().pantalla == sala) return p.estado();
        p.Orden(orden);
    }
    // The failure is non-fatal. The caller carries on with a bare state that holds only the
    // screen, so the row still runs and reports its own mismatches.
    ADD_FAILURE() << "el camino ganador no pasa por la sala " << sala;
    return Estado{.pantalla = sala};
}

// Replays the whole path and overwrites the saved state every time the screen is on this room
// before an order. It ends with the state just before the last order issued there, the one that
// leaves the room for the last time. If the path passes through a room twice, the later visit
// wins.
Estado AlSalirDe(Valor sala) {
    Partida p;
    std::optional<Estado> ultimo;
    for (const std::string& orden : CaminoGanador()) {
        if (p.estado().pantalla == sala) ultimo = p.estado();
        p.Orden(orden);
    }
    // EXPECT rather than ASSERT, because the function must still return a value. value_or then
    // supplies the same bare fallback as AlEntrarEn.
    EXPECT_TRUE(ultimo.has_value()) << "el camino ganador no pasa por la sala " << sala;
    return ultimo.value_or(Estado{.pantalla = sala});
}

// Everything a turn produces that the two languages must agree on. The list's text differs by
// language and is checked only through its first line.
struct Resultado {
    Estado estado;
    std::vector<std::string> lista;
    Imagen imagen;
    std::optional<Final> final;
    int terminaciones;
};

// Plays one turn from a given state in a given language, in a fresh game, and collects what that
// turn produced.
Resultado Jugar(const idioma::Lengua& lengua, const Estado& estado, const std::string& linea) {
    const EnLengua enLengua(lengua);
    Partida p("partida.dat", enLengua);
    p.Poner(estado);
    // The list is emptied after the state is loaded, so afterwards it holds only this turn's
    // lines. Its front is then the first line of this answer.
    p.frontal.lista.clear();
    // Both language runs set the same hora, so nothing that depends on it can make them differ.
    p.hora = HoraQueSaca(0, 4);
    // The line is read in the same language. A button entry, such as the bracketed Spanish entries
    // in the table, is pressed; any other line is sent as an order.
    const Paso paso = LeerPaso(linea, enLengua);
    if (paso.tipo == Paso::Tipo::Boton) {
        p.juego.Pulsar(paso.boton);
    } else {
        p.Orden(linea);
    }
    return {p.estado(), p.frontal.lista, p.frontal.imagen, p.frontal.final, p.frontal.terminaciones};
}

// Parameterised over the rows of kOrdenes, instantiated below.
class OrdenesInglesas : public testing::TestWithParam<OrdenInglesa> {};

// Both runs start from the same winning-path state, chosen by alEntrar. They must end with equal
// state, image, ending and terminaciones, while the English list is checked on its first line
// alone.
TEST_P(OrdenesInglesas, DanLoMismoQueLaOrdenCastellana) {
    const OrdenInglesa& o = GetParam();
    const Estado al = o.alEntrar ? AlEntrarEn(o.sala) : AlSalirDe(o.sala);
    const Resultado es = Jugar(LaLengua("es"), al, o.castellano);
    const Resultado en = Jugar(LaLengua("en"), al, o.ingles);
    EXPECT_EQ(en.estado, es.estado);
    EXPECT_EQ(en.imagen, es.imagen);
    EXPECT_EQ(en.final, es.final);
    EXPECT_EQ(en.terminaciones, es.terminaciones);
    // An empty list maps to the empty string, so rows such as "quit" with "" expect the turn to
    // print nothing.
    const std::string primera = en.lista.empty() ? std::string() : en.lista.front();
    EXPECT_EQ(primera, o.primeraLinea);
}

// Rows group several English phrasings under one Spanish command or button. alEntrar defaults to
// false, so a row starts from the state on leaving its room unless it ends in true, as the two
// churro-giving rows in room 2 do. A row's position also sets the index in its test name.
const OrdenInglesa kOrdenes[] = {
    {1, "take the churro", "COGER CHURRO",
     "Righto, I've grabbed a churro."},
    {1, "get churro", "COGER CHURRO",
     "Righto, I've grabbed a churro."},
    {1, "pick up a churro", "COGER CHURRO",
     "Righto, I've grabbed a churro."},
    {1, "grab churros", "COGER CHURRO",
     "Righto, I've grabbed a churro."},
    {1, "x churro", "MIRAR CHURRO",
     "It's lovely and warm and it's got some proper substance to it, innit…"},
    {1, "examine the churros", "MIRAR CHURRO",
     "It's lovely and warm and it's got some proper substance to it, innit…"},
    {1, "eat churro", "COMER CHURRO",
     "I'm not hungry right now. Maybe later."},
    {1, "talk to the man", "HOMBRE",
     "He watches me while he eats a slice of toast. Doesn't look dangerous; I'll leave him be."},
    {1, "go out", "PUERTA",
     "- IN THE STREET."},
    {1, "leave", "PUERTA",
     "- IN THE STREET."},
    {1, "l", "[DESCRIPCIÓN]",
     "- THE CHURRO SHOP."},
    {1, "i", "[OBJETOS ]",
     "- Car keys"},
    {1, "inventory", "[OBJETOS ]",
     "- Car keys"},
    {1, "look at the sky", "MIRAR",
     "Cor! That's bloody gorgeous, that is…"},
    {1, "dance", "BAILAR",
     "I can't do that. Think of something else…"},
    {1, "quit", "FIN",
     ""},
    {1, "q", "FIN",
     ""},
    {2, "talk to the policeman", "HABLAR POLICIA",
     "The dirty sod's run off with my churro; I don't even want to know what he's doing with it."},
    {2, "speak to the cop", "HABLAR POLICIA",
     "The dirty sod's run off with my churro; I don't even want to know what he's doing with it."},
    {2, "chat with the officer", "HABLAR POLICIA",
     "The dirty sod's run off with my churro; I don't even want to know what he's doing with it."},
    {2, "give the churro to the policeman", "USAR CHURRO POLICIA",
     "EL ZARPÓN: Here's the churro, you clown, now shove it where the sun don't shine.", true},
    {2, "offer churro to cop", "USAR CHURRO POLICIA",
     "EL ZARPÓN: Here's the churro, you clown, now shove it where the sun don't shine.", true},
    {2, "go north", "NORTE",
     "- DEAD-END ALLEY."},
    {2, "n", "NORTE",
     "- DEAD-END ALLEY."},
    {2, "north", "NORTE",
     "- DEAD-END ALLEY."},
    {2, "enter the bank", "BANCO",
     "- INSIDE THE BANK."},
    {2, "go into the churro shop", "CHURRERIA",
     "I'd rather not go back into the churro shop: in there I'd have to order something,"},
    {3, "take the money", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice…"},
    {3, "steal cash", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice…"},
    {3, "get the dosh", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice…"},
    {3, "x money", "DINERO",
     "There's a massive pile of money in here."},
    {3, "look at the safe", "CAJA FUERTE",
     "Jesus wept! The safe is wide open, and there's LOADS of money inside."},
    {3, "go out", "PUERTA",
     "- IN THE STREET."},
    {4, "back", "RETRO",
     "- IN THE STREET."},
    {4, "s", "RETRO",
     "- IN THE STREET."},
    {4, "put money in the slot", "DINERO RANURA",
     "Well, blow me! So the slot was for putting money in…"},
    {4, "insert a coin into the slot", "DINERO RANURA",
     "Well, blow me! So the slot was for putting money in…"},
    {4, "look at the panel", "PANEL",
     "What a whopping great panel… It's got a slot in it. What could that be for?"},
    {4, "x slot", "RANURA",
     "A long slot. I suppose it's for putting something in, but… what?"},
    {4, "look in the bin", "MIRAR BASURA",
     "I'd rather not go rummaging in there again…"},
    {4, "search the rubbish", "ESCARBAR BASURA",
     "I'd rather not go rummaging in there again…"},
    {4, "get the bin", "COGER BASURA",
     "I'd rather not go rummaging in there again…"},
    {4, "enter the sewer", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER."},
    {4, "go down", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER."},
    {4, "d", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER."},
    {4, "examine manhole", "MIRAR ALCANTARILLA",
     "The manhole is open. Bloody hell, the €20 that cost me!"},
    {5, "give the donuts to the rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the doughnuts."},
    {5, "feed the doughnuts to the rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the doughnuts."},
    {5, "feed rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the doughnuts."},
    {5, "look at the rat", "RATA",
     "That thing running over my foot must be a rat."},
    {6, "kick the manhole cover", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it…"},
    {6, "push the lid", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it…"},
    {6, "open the manhole", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it…"},
    {6, "look at the manhole", "ALCANTARILLA",
     "Looks like this manhole won't open the nice way."},
    {7, "cut the padlock with the pliers", "ALICATES GARAJE",
     "A good pair of iron pliers never lets you down when it comes to padlocks."},
    {7, "open the garage", "GARAJE",
     "This garage is locked up tight; I'll have to find some way of opening it."},
    {7, "south", "SUR",
     "- OLD MISERY."},
    {7, "s", "SUR",
     "- OLD MISERY."},
    {8, "talk to old misery", "HABLAR TIO PENAS",
     "I'd better leave this man in peace."},
    {8, "bribe old misery", "DAR DINERO TIO PENAS",
     "Better leave this bloke alone before he lamps me one."},
    {8, "give the money to misery", "DAR DINERO TIO PENAS",
     "Better leave this bloke alone before he lamps me one."},
    {8, "buy the pliers", "DAR DINERO TIO PENAS",
     "Better leave this bloke alone before he lamps me one."},
    {8, "look at misery", "TIO PENAS",
     "Old Misery looks angry; he's got an unbelievably sour face on him."},
    {8, "n", "RETRO",
     "- BACK IN THE STREET."},
    {8, "go back", "RETRO",
     "- BACK IN THE STREET."},
    {9, "look at the door", "MIRAR PUERTA",
     "It's a very nice door, to be fair."},
    {9, "go through the door", "PUERTA",
     "- LOCKED UP."},
    {9, "go left", "PUERTA",
     "- LOCKED UP."},
    {9, "examine the table", "MESA",
     "There's a fair bit of stuff on the table, but the only thing that might interest me is"},
    {9, "take the magazine", "COGER REVISTA",
     "I've got the magazine…"},
    {9, "get the mag", "COGER REVISTA",
     "I've got the magazine…"},
    {10, "give the magazine to the guard", "DAR REVISTA VIGILANTE",
     "EL ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {10, "show the porn to the guard", "DAR REVISTA VIGILANTE",
     "EL ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {10, "talk to the guard", "HABLAR VIGILANTE",
     "EL ZARPÓN: Hey, guard, there's something I wanted to run past you…"},
    {10, "x guard", "VIGILANTE",
     "The guard is staring at me with a really nasty look on his face."},
    {11, "talk to misery", "HABLAR TIO PENAS",
     "EL ZARPÓN: How did you know we'd meet again?"},
    {11, "look at the toilet", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {11, "search the bed", "MIRAR CAMA",
     "There's a Bible in here. I'll take it…"},
    {11, "look under the bed", "MIRAR CAMA",
     "There's a Bible in here. I'll take it…"},
    {11, "sit on the bed", "CAMA",
     "The bed looks very uncomfortable."},
    {11, "read the bible", "MIRAR BIBLIA",
     "Read that? Not bloody likely, it's a right doorstop."},
    {11, "throw the bible at the guard", "LANZAR BIBLIA",
     "You fling the Bible into the air and, by pure chance, it smacks the copper on guard"},
    {11, "chuck the book", "LANZAR BIBLIA",
     "You fling the Bible into the air and, by pure chance, it smacks the copper on guard"},
    {12, "jump", "SALTAR",
     ""},
    {12, "leap", "SALTAR",
     ""},
    {11, "look at the loo", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {4, "retreat", "RETRO",
     "- IN THE STREET."},
    {8, "return", "RETRO",
     "- BACK IN THE STREET."},
    {11, "examine the lavatory", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {2, "go back to the churro shop", "CHURRERIA",
     "I'd rather not go back into the churro shop: in there I'd have to order something,"},
    {7, "use the pliers on the garage", "ALICATES GARAJE",
     "A good pair of iron pliers never lets you down when it comes to padlocks."},
    {10, "use the magazine on the guard", "DAR REVISTA VIGILANTE",
     "EL ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {6, "bash the sewer lid", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it…"},
    {3, "look around", "[DESCRIPCIÓN]",
     "- INSIDE THE BANK."},
    {3, "exits", "[SALIDAS ]",
     "The only way out is the DOOR, onto the street."},
    {11, "search the mattress", "MIRAR CAMA",
     "There's a Bible in here. I'll take it…"},
    {4, "look down the manhole", "MIRAR ALCANTARILLA",
     "The manhole is open. Bloody hell, the €20 that cost me!"},
    {4, "climb down into the sewer", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER."},
    {4, "down", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER."},
    {8, "ask the man for the pliers", "HABLAR TIO PENAS",
     "I'd better leave this man in peace."},
    {9, "look at the door on the left", "MIRAR PUERTA",
     "It's a very nice door, to be fair."},
    {6, "force the cover", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it…"},
};

// Names each case "sala", the room, "_", the English command with every non-alphanumeric character
// turned into '_', then "_" and the row index. For example, the row {1, "x churro"} at index 4
// becomes "sala1_x_churro_4". The index keeps names unique even if two rows in one room sanitise
// to the same text.
INSTANTIATE_TEST_SUITE_P(Tabla, OrdenesInglesas, testing::ValuesIn(kOrdenes),
                         [](const testing::TestParamInfo<OrdenInglesa>& info) {
                             std::string nombre = "sala" + std::to_string(info.param.sala) + "_";
                             for (const char* c = info.param.ingles; *c != '\0'; ++c)
                                 nombre += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nombre + "_" + std::to_string(info.index);
                         });

// Y cada orden, la regla a la que tiene que llegar: la de esa sala (o la de
// lo común) por su nombre castellano, con el estado del camino ganador al
// entrar en la sala (E) o al dejarla (S). Son las frases que escribe quien
// juega en inglés: los sinónimos de los verbos, los plurales y la jerga, la
// brújula y sus letras, OUT, LEAVE y EXIT.
enum class Momento { E, S };
// Short aliases, so each row of kReglas reads {room, E or S, command, rule}. E starts from
// AlEntrarEn and S from AlSalirDe.
constexpr Momento E = Momento::E;
constexpr Momento S = Momento::S;

// One row: the room, which winning-path state to start from, the English command, and the Spanish
// name of the rule that must answer it.
struct OrdenYRegla {
    Valor sala;
    Momento momento;
    const char* ingles;
    const char* regla;
};

// Same printing hook as for OrdenInglesa, so failures name the room and the English command.
void PrintTo(const OrdenYRegla& o, std::ostream* os) { *os << "sala " << o.sala << ": " << o.ingles; }

// Parameterised over the rows of kReglas, instantiated at the end.
class ReglasDeLasOrdenes : public testing::TestWithParam<OrdenYRegla> {};

// Checks routing rather than output. After one English order, the rule recorded for the turn must
// carry the expected name and belong to this room, the common queue or the preliminary rule.
TEST_P(ReglasDeLasOrdenes, LlegaALaReglaQueToca) {
    const OrdenYRegla& o = GetParam();
    const Estado al = o.momento == E ? AlEntrarEn(o.sala) : AlSalirDe(o.sala);
    const EnLengua ingles(LaLengua("en"));
    Partida p("partida.dat", ingles);
    p.Poner(al);
    // The turn runs under the same hora that Jugar sets, so both tables exercise the game with one
    // clock value.
    p.hora = HoraQueSaca(0, 4);
    p.Orden(o.ingles);
    // A null rule means nothing answered the order. ASSERT stops the test here, before the name is
    // read through the pointer.
    const Regla* regla = p.juego.reglaDelTurno();
    ASSERT_NE(regla, nullptr) << "ninguna regla contesta";
    EXPECT_EQ(regla->nombre, o.regla);
    // Y es la de esa sala o la de lo común, no otra del mismo nombre.
    const Aventura& mundo = ingles.edicion().aventura();
    bool deLaSala = false;
    // Addresses are compared, so the rule must be the very object stored in this edition's world.
    // Names repeat across rooms, for example "la puerta" in rooms 1, 3 and 9 and "volver a la
    // calle" in rooms 4 and 8. A match by name alone could therefore come from the wrong room. The
    // || keeps the flag true once any list has matched.
    for (const Regla& r : mundo.sala(o.sala)->reglas) deLaSala = deLaSala || &r == regla;
    for (const Regla& r : mundo.colaComun) deLaSala = deLaSala || &r == regla;
    deLaSala = deLaSala || &mundo.reglaPrevia == regla;
    EXPECT_TRUE(deLaSala);
}

// The same command can be meant to reach different rules at different moments. In room 3, "empty
// the safe" must hit "coger el dinero" at E and "coger el dinero otra vez" at S. In room 7, "break
// padlock" hits "el garaje cerrado" at E but "abrir el garaje con los alicates" at S. One word can
// also route by room: "out" goes to "la puerta" in rooms 1 and 3, "volver a la calle" in room 4
// and "golpear la tapa" in room 6.
const OrdenYRegla kReglas[] = {
    {1, S, "take the churro", "coger el churro"},
    {1, E, "pick up a churro", "coger el churro"},
    {1, E, "grab the churros", "coger el churro"},
    {1, E, "get churro", "coger el churro"},
    {1, E, "take a churro from the plate", "coger el churro"},
    {1, E, "look at the churros", "mirar los churros"},
    {1, E, "examine churro", "mirar los churros"},
    {1, E, "eat a churro", "comer el churro"},
    {1, E, "scoff the churros", "comer el churro"},
    {1, E, "talk to the ugly man", "el hombre"},
    {1, E, "look at the bloke", "el hombre"},
    {1, E, "x man", "el hombre"},
    {1, S, "out", "la puerta"},
    {1, S, "walk out", "la puerta"},
    {1, S, "go outside", "la puerta"},
    {1, S, "outside", "la puerta"},
    {1, S, "exit", "la puerta"},
    {1, S, "leave the shop", "la puerta"},
    {1, S, "get out", "la puerta"},
    {1, S, "open the door", "la puerta"},
    {1, S, "go through the door", "la puerta"},
    {1, S, "walk out the door", "la puerta"},
    {1, S, "go out to the street", "la puerta"},
    {1, S, "street", "la puerta"},
    {2, E, "give churro to the policemen", "dar el churro al policía"},
    {2, E, "bribe policeman with churro", "dar el churro al policía"},
    {2, E, "hand the churro to the officer", "dar el churro al policía"},
    {2, E, "give the churro to the coppers", "dar el churro al policía"},
    {2, E, "give the cops the churro", "dar el churro al policía"},
    {2, E, "offer the churro to the policeman", "dar el churro al policía"},
    {2, E, "pay the copper with the churro", "dar el churro al policía"},
    {2, E, "bribe the cop", "dar el churro al policía"},
    {2, E, "give churro", "dar el churro al policía"},
    {2, E, "throw the churro at the policeman", "dar el churro al policía"},
    {2, E, "talk to the policemen", "hablar con el policía"},
    {2, E, "ask the officer about the bank", "hablar con el policía"},
    {2, E, "chat to the coppers", "hablar con el policía"},
    {2, E, "go back to the churro shop", "a la churrería"},
    {2, E, "enter the shop", "a la churrería"},
    {2, E, "churro shop", "a la churrería"},
    {2, S, "talk to the cops", "se fue con el churro"},
    {2, S, "enter the churro shop", "no vuelvo a la churrería"},
    {2, S, "go into the cafe", "no vuelvo a la churrería"},
    {2, S, "bank", "al banco"},
    {2, S, "go in the bank", "al banco"},
    {2, S, "walk into the bank", "al banco"},
    {2, S, "return to the bank", "al banco"},
    {2, S, "go north", "al norte"},
    {2, S, "n", "al norte"},
    {2, S, "north", "al norte"},
    {2, S, "walk north", "al norte"},
    {2, S, "head north", "al norte"},
    {2, S, "go n", "al norte"},
    {2, S, "run north", "al norte"},
    {3, E, "empty the safe", "coger el dinero"},
    {3, E, "take money from the safe", "coger el dinero"},
    {3, E, "grab the cash", "coger el dinero"},
    {3, E, "take the euros", "coger el dinero"},
    {3, E, "pick up the money", "coger el dinero"},
    {3, E, "steal the money", "coger el dinero"},
    {3, E, "rob the safe", "coger el dinero"},
    {3, E, "loot the safe", "coger el dinero"},
    {3, E, "pocket the notes", "coger el dinero"},
    {3, E, "search the safe", "la caja fuerte"},
    {3, S, "empty the safe", "coger el dinero otra vez"},
    {3, S, "take more money", "coger el dinero otra vez"},
    {3, E, "x the cash", "mirar el dinero"},
    {3, E, "look at the euros", "mirar el dinero"},
    {3, E, "examine the vault", "la caja fuerte"},
    {3, E, "look in the safe", "la caja fuerte"},
    {3, S, "out", "la puerta"},
    {3, S, "leave", "la puerta"},
    {3, S, "exit the bank", "la puerta"},
    {3, S, "walk out", "la puerta"},
    {4, E, "look in the bin", "mirar la basura"},
    {4, E, "search the bin", "escarbar la basura"},
    {4, E, "x bin", "mirar la basura"},
    {4, E, "examine the rubbish", "mirar la basura"},
    {4, E, "rummage through the rubbish", "escarbar la basura"},
    {4, E, "take the bin", "coger la basura"},
    {4, E, "pick up the dustbin", "coger la basura"},
    {4, S, "take the bin", "coger la basura otra vez"},
    {4, E, "insert money", "dinero en la ranura"},
    {4, E, "put money in panel", "dinero en la ranura"},
    {4, E, "pay", "dinero en la ranura"},
    {4, E, "put the money in the slot", "dinero en la ranura"},
    {4, E, "insert euros into the slot", "dinero en la ranura"},
    {4, E, "put cash in the slot", "dinero en la ranura"},
    {4, E, "use money on the panel", "dinero en la ranura"},
    {4, E, "put a note in the slot", "dinero en la ranura"},
    {4, E, "use the slot", "dinero en la ranura"},
    {4, E, "x panel", "el panel"},
    {4, E, "look at the slot", "la ranura"},
    {4, E, "examine manhole", "mirar la alcantarilla cerrada"},
    {4, E, "go to the manhole", "mirar la alcantarilla cerrada"},
    {4, S, "look at the manhole", "mirar la alcantarilla abierta"},
    {4, S, "go to the manhole", "mirar la alcantarilla abierta"},
    {4, S, "open manhole", "entrar en la alcantarilla"},
    {4, S, "lift manhole", "entrar en la alcantarilla"},
    {4, S, "go down the manhole", "entrar en la alcantarilla"},
    {4, S, "climb down into the sewer", "entrar en la alcantarilla"},
    {4, S, "enter the manhole", "entrar en la alcantarilla"},
    {4, S, "go into the sewer", "entrar en la alcantarilla"},
    {4, S, "jump into the manhole", "entrar en la alcantarilla"},
    {4, S, "descend", "entrar en la alcantarilla"},
    {4, S, "d", "entrar en la alcantarilla"},
    {4, S, "down", "entrar en la alcantarilla"},
    {4, S, "climb into the drain", "entrar en la alcantarilla"},
    {4, S, "back", "volver a la calle"},
    {4, S, "s", "volver a la calle"},
    {4, S, "south", "volver a la calle"},
    {4, S, "go south", "volver a la calle"},
    {4, S, "out", "volver a la calle"},
    {4, S, "leave", "volver a la calle"},
    {4, S, "exit", "volver a la calle"},
    {4, S, "return", "volver a la calle"},
    {5, S, "give doughnuts to the rat", "donuts a la rata"},
    {5, S, "give the donuts to the rat", "donuts a la rata"},
    {5, S, "feed the rat", "donuts a la rata"},
    {5, S, "throw the doughnuts to the rat", "donuts a la rata"},
    {5, S, "offer the rat a doughnut", "donuts a la rata"},
    {5, S, "drop the doughnuts", "donuts a la rata"},
    {5, S, "throw doughnuts", "donuts a la rata"},
    {5, S, "use the doughnuts", "donuts a la rata"},
    {5, S, "x rat", "la rata"},
    {5, S, "kill the rat", "la rata"},
    {6, S, "open manhole", "golpear la tapa"},
    {6, S, "lift manhole", "golpear la tapa"},
    {6, S, "push the cover", "golpear la tapa"},
    {6, S, "hit the manhole", "golpear la tapa"},
    {6, S, "kick the lid", "golpear la tapa"},
    {6, S, "lift the lid", "golpear la tapa"},
    {6, S, "raise the cover", "golpear la tapa"},
    {6, S, "force the manhole", "golpear la tapa"},
    {6, S, "shove the grate", "golpear la tapa"},
    {6, S, "up", "golpear la tapa"},
    {6, S, "u", "golpear la tapa"},
    {6, S, "climb up", "golpear la tapa"},
    {6, S, "climb out", "golpear la tapa"},
    {6, S, "out", "golpear la tapa"},
    {6, S, "exit", "golpear la tapa"},
    {6, S, "x manhole", "la alcantarilla"},
    {7, S, "break padlock", "abrir el garaje con los alicates"},
    {7, S, "cut the padlock", "abrir el garaje con los alicates"},
    {7, S, "cut lock with pliers", "abrir el garaje con los alicates"},
    {7, S, "use pliers on padlock", "abrir el garaje con los alicates"},
    {7, S, "snip the padlock", "abrir el garaje con los alicates"},
    {7, S, "open the padlock with the pliers", "abrir el garaje con los alicates"},
    {7, S, "cut the chain", "abrir el garaje con los alicates"},
    {7, S, "break the lock", "abrir el garaje con los alicates"},
    {7, E, "break padlock", "el garaje cerrado"},
    {7, E, "open the garage", "el garaje cerrado"},
    {7, E, "x padlock", "el garaje cerrado"},
    {7, E, "go south", "al sur"},
    {7, E, "walk south", "al sur"},
    {7, E, "south", "al sur"},
    {8, E, "pay for the pliers", "sobornar al tío Penas"},
    {8, E, "pay", "sobornar al tío Penas"},
    {8, E, "bribe old misery", "sobornar al tío Penas"},
    {8, E, "pay misery", "sobornar al tío Penas"},
    {8, E, "give money to the man", "sobornar al tío Penas"},
    {8, E, "give cash to misery", "sobornar al tío Penas"},
    {8, E, "offer the euros to the bloke", "sobornar al tío Penas"},
    {8, E, "hand over the money", "sobornar al tío Penas"},
    {8, E, "buy the pliers", "sobornar al tío Penas"},
    {8, E, "bribe the man", "sobornar al tío Penas"},
    {8, S, "pay misery", "sobornar otra vez"},
    {8, E, "talk to misery", "hablar con el tío Penas"},
    {8, E, "ask old misery about the pliers", "hablar con el tío Penas"},
    {8, S, "talk to the man", "hablar tras el soborno"},
    {8, E, "x misery", "nombrar al tío Penas"},
    {8, E, "look at the old man", "nombrar al tío Penas"},
    {8, S, "n", "volver a la calle"},
    {8, S, "north", "volver a la calle"},
    {8, S, "go north", "volver a la calle"},
    {8, S, "back", "volver a la calle"},
    {8, S, "leave", "volver a la calle"},
    {9, E, "take the magazine from the table", "coger la revista"},
    {9, E, "take the magazine", "coger la revista"},
    {9, E, "pick up the mag", "coger la revista"},
    {9, E, "grab the porn", "coger la revista"},
    {9, E, "steal the magazine", "coger la revista"},
    {9, E, "look at the table", "la mesa"},
    {9, E, "search the table", "la mesa"},
    {9, E, "table", "la mesa"},
    {9, E, "x desk", "la mesa"},
    {9, E, "look left", "mirar la puerta"},
    {9, E, "listen at door", "mirar la puerta"},
    {9, E, "go to the door", "mirar la puerta"},
    {9, S, "left", "la puerta"},
    {9, S, "go left", "la puerta"},
    {9, S, "open the door", "la puerta"},
    {9, S, "go through the left door", "la puerta"},
    {9, S, "enter the door", "la puerta"},
    {9, S, "use the door", "la puerta"},
    {9, S, "walk through the door", "la puerta"},
    {10, E, "bribe guard with magazine", "primera oferta dando la revista"},
    {10, E, "show the guard the magazine", "primera oferta dando la revista"},
    {10, E, "offer the mag to the warden", "primera oferta dando la revista"},
    {10, E, "hand the porn to the guard", "primera oferta dando la revista"},
    {10, E, "use the magazine on the guard", "primera oferta usando la revista"},
    {10, S, "bribe guard with magazine", "tercera oferta"},
    {10, S, "give the guard the magazine", "tercera oferta"},
    {10, E, "talk to the guard", "hablar con el vigilante"},
    {10, E, "look at the guard", "el vigilante"},
    {11, E, "search the bed", "mirar la cama"},
    {11, E, "look under the mattress", "mirar la cama"},
    {11, E, "x bed", "mirar la cama"},
    {11, E, "lie on the bed", "la cama"},
    {11, S, "hit guard with bible", "lanzar la biblia"},
    {11, S, "throw the bible at the copper", "lanzar la biblia"},
    {11, S, "throw book at guard", "lanzar la biblia"},
    {11, S, "chuck the bible at the guard", "lanzar la biblia"},
    {11, S, "use the bible on the guard", "lanzar la biblia"},
    {11, S, "hurl the bible", "lanzar la biblia"},
    {11, S, "read the bible", "leer la biblia"},
    {11, S, "x bible", "leer la biblia"},
    {11, E, "talk to my cellmate", "hablar con el tío Penas"},
    {11, E, "talk to the prisoner", "hablar con el tío Penas"},
    {11, E, "x cellmate", "nombrar al tío Penas"},
    {11, E, "look at the toilet", "el váter"},
    {11, E, "x loo", "el váter"},
    {12, E, "jump", "saltar"},
    {12, E, "dive", "saltar"},
    {12, E, "dive out of the way", "saltar"},
    {12, E, "jump aside", "saltar"},
    {12, E, "leap out of the way", "saltar"},
    {12, E, "get out of the way", "saltar"},
    {12, E, "dodge the car", "saltar"},
    // Lo que la segunda partida de prueba echó en falta.
    {2, E, "give him the churro", "dar el churro al policía"},
    {2, E, "show the churro to the policeman", "dar el churro al policía"},
    {2, S, "go in", "al banco"},
    {2, S, "enter", "al banco"},
    {2, S, "go inside", "al banco"},
    {3, E, "take everything", "coger el dinero"},
    {9, E, "take all", "coger la revista"},
    {4, E, "put the money in the panel", "dinero en la ranura"},
    {8, E, "talk to the man with the tools", "hablar con el tío Penas"},
    // Lo que la tercera partida de prueba echó en falta: dejar caer la
    // biblia es tirarla (el castellano TIRAR es las dos cosas), abrirla es
    // leerla, y ante el coche apartarse de un salto se dice de muchas maneras.
    {2, S, "in", "al banco"},
    {2, S, "go to the bank", "al banco"},
    {11, S, "drop the bible", "lanzar la biblia"},
    {11, S, "drop bible", "lanzar la biblia"},
    {11, S, "open the bible", "leer la biblia"},
    {12, E, "sidestep", "saltar"},
    {12, E, "sidestep the car", "saltar"},
    {12, E, "step aside", "saltar"},
    {12, E, "swerve", "saltar"},
    {12, E, "roll", "saltar"},
    {12, E, "roll aside", "saltar"},
    {12, E, "throw myself aside", "saltar"},
};

// Same naming scheme as the first table, so the first row, {1, S, "take the churro"}, becomes
// "sala1_take_the_churro_0".
INSTANTIATE_TEST_SUITE_P(Tabla, ReglasDeLasOrdenes, testing::ValuesIn(kReglas),
                         [](const testing::TestParamInfo<OrdenYRegla>& info) {
                             std::string nombre = "sala" + std::to_string(info.param.sala) + "_";
                             for (const char* c = info.param.ingles; *c != '\0'; ++c)
                                 nombre += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nombre + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace zarpon::pruebas
