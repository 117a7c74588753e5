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

void PrintTo(const OrdenInglesa& o, std::ostream* os) { *os << "sala " << o.sala << ": " << o.ingles; }

// El estado con que el camino ganador deja la sala por última vez: con lo
// que se lleva encima y lo que se ha abierto, las reglas del camino se
// cumplen.
Estado AlEntrarEn(Valor sala) {
    Partida p;
    for (const std::string& orden : CaminoGanador()) {
        if (p.estado().pantalla == sala) return p.estado();
        p.Orden(orden);
    }
    ADD_FAILURE() << "el camino ganador no pasa por la sala " << sala;
    return Estado{.pantalla = sala};
}

Estado AlSalirDe(Valor sala) {
    Partida p;
    std::optional<Estado> ultimo;
    for (const std::string& orden : CaminoGanador()) {
        if (p.estado().pantalla == sala) ultimo = p.estado();
        p.Orden(orden);
    }
    EXPECT_TRUE(ultimo.has_value()) << "el camino ganador no pasa por la sala " << sala;
    return ultimo.value_or(Estado{.pantalla = sala});
}

struct Resultado {
    Estado estado;
    std::vector<std::string> lista;
    Imagen imagen;
    std::optional<Final> final;
    int terminaciones;
};

Resultado Jugar(const idioma::Lengua& lengua, const Estado& estado, const std::string& linea) {
    const EnLengua enLengua(lengua);
    Partida p("partida.dat", enLengua);
    p.Poner(estado);
    p.frontal.lista.clear();
    p.hora = HoraQueSaca(0, 4);
    const Paso paso = LeerPaso(linea, enLengua);
    if (paso.tipo == Paso::Tipo::Boton) {
        p.juego.Pulsar(paso.boton);
    } else {
        p.Orden(linea);
    }
    return {p.estado(), p.frontal.lista, p.frontal.imagen, p.frontal.final, p.frontal.terminaciones};
}

class OrdenesInglesas : public testing::TestWithParam<OrdenInglesa> {};

TEST_P(OrdenesInglesas, DanLoMismoQueLaOrdenCastellana) {
    const OrdenInglesa& o = GetParam();
    const Estado al = o.alEntrar ? AlEntrarEn(o.sala) : AlSalirDe(o.sala);
    const Resultado es = Jugar(LaLengua("es"), al, o.castellano);
    const Resultado en = Jugar(LaLengua("en"), al, o.ingles);
    EXPECT_EQ(en.estado, es.estado);
    EXPECT_EQ(en.imagen, es.imagen);
    EXPECT_EQ(en.final, es.final);
    EXPECT_EQ(en.terminaciones, es.terminaciones);
    const std::string primera = en.lista.empty() ? std::string() : en.lista.front();
    EXPECT_EQ(primera, o.primeraLinea);
}

const OrdenInglesa kOrdenes[] = {
    {1, "take the churro", "COGER CHURRO",
     "Righto, I've grabbed a churro"},
    {1, "get churro", "COGER CHURRO",
     "Righto, I've grabbed a churro"},
    {1, "pick up a churro", "COGER CHURRO",
     "Righto, I've grabbed a churro"},
    {1, "grab churros", "COGER CHURRO",
     "Righto, I've grabbed a churro"},
    {1, "x churro", "MIRAR CHURRO",
     "It's lovely and warm and it's got some proper substanse to it, innit ..."},
    {1, "examine the churros", "MIRAR CHURRO",
     "It's lovely and warm and it's got some proper substanse to it, innit ..."},
    {1, "eat churro", "COMER CHURRO",
     "I'm not hungry right now, maybe later."},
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
     "Wooow! That's bloody gorgeous, that is ..."},
    {1, "dance", "BAILAR",
     "I can't do that, think of something else ..."},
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
     "ZARPÓN: Here's the churro, you clown, now shove it where the sun don't shine.", true},
    {2, "offer churro to cop", "USAR CHURRO POLICIA",
     "ZARPÓN: Here's the churro, you clown, now shove it where the sun don't shine.", true},
    {2, "go north", "NORTE",
     "- DEAD-END ALLEY"},
    {2, "n", "NORTE",
     "- DEAD-END ALLEY"},
    {2, "north", "NORTE",
     "- DEAD-END ALLEY"},
    {2, "enter the bank", "BANCO",
     "- INSIDE THE BANK."},
    {2, "go into the churro shop", "CHURRERIA",
     "I'd rather not go back into the churro shop: in there I'd have to order something,"},
    {3, "take the money", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice ..."},
    {3, "steal cash", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice ..."},
    {3, "get the dosh", "COGER DINERO",
     "I've nicked enough already; if I take any more they'll notice ..."},
    {3, "x money", "DINERO",
     "There's a massive pile of money in here."},
    {3, "look at the safe", "CAJA FUERTE",
     "Holy shit! The safe is wide open, and there's LOADS of money inside."},
    {3, "go out", "PUERTA",
     "- IN THE STREET."},
    {4, "back", "RETRO",
     "- IN THE STREET."},
    {4, "s", "RETRO",
     "- IN THE STREET."},
    {4, "put money in the slot", "DINERO RANURA",
     "Well, blow me! So the slot was for putting money in ..."},
    {4, "insert a coin into the slot", "DINERO RANURA",
     "Well, blow me! So the slot was for putting money in ..."},
    {4, "look at the panel", "PANEL",
     "What a whopping great panel ... It's got a slot in it. What could that be for?"},
    {4, "x slot", "RANURA",
     "A long slot. I suppose it's for putting something in, but ... what?"},
    {4, "look in the bin", "MIRAR BASURA",
     "I'd rather not go rummaging in there again ..."},
    {4, "search the rubbish", "ESCARBAR BASURA",
     "I'd rather not go rummaging in there again ..."},
    {4, "get the bin", "COGER BASURA",
     "I'd rather not go rummaging in there again ..."},
    {4, "enter the sewer", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER"},
    {4, "go down", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER"},
    {4, "d", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER"},
    {4, "examine manhole", "MIRAR ALCANTARILLA",
     "The manhole is open. Bloody hell, the €20 that cost me!"},
    {5, "give the donuts to the rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the donuts."},
    {5, "feed the doughnuts to the rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the donuts."},
    {5, "feed rat", "DONUTS RATA",
     "Blimey! The rat was absolutely starving and has wolfed down the donuts."},
    {5, "look at the rat", "RATA",
     "That thing running over my foot must be a rat."},
    {6, "kick the manhole cover", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it ..."},
    {6, "push the lid", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it ..."},
    {6, "open the manhole", "ALCANTARILLA",
     "Looks like I'm not going to get this manhole open the nice way."},
    {7, "cut the padlock with the pliers", "ALICATES GARAJE",
     "A good pair of iron pliers never lets you down when it comes to padlocks."},
    {7, "open the garage", "GARAJE",
     "This garage is locked up tight; I'll have to find some way of opening it."},
    {7, "south", "SUR",
     "- OLD MISERY"},
    {7, "s", "SUR",
     "- OLD MISERY"},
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
     "- BACK IN THE STREET"},
    {8, "go back", "RETRO",
     "- BACK IN THE STREET"},
    {9, "look at the door", "MIRAR PUERTA",
     "It's a very nice door, to be fair."},
    {9, "go through the door", "PUERTA",
     "- LOCKED UP"},
    {9, "go left", "PUERTA",
     "- LOCKED UP"},
    {9, "examine the table", "MESA",
     "There's a fair bit of stuff on the table, but the only thing that might interest me is"},
    {9, "take the magazine", "COGER REVISTA",
     "I've got the magazine ..."},
    {9, "get the mag", "COGER REVISTA",
     "I've got the magazine ..."},
    {10, "give the magazine to the guard", "DAR REVISTA VIGILANTE",
     "ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {10, "show the porn to the guard", "DAR REVISTA VIGILANTE",
     "ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {10, "talk to the guard", "HABLAR VIGILANTE",
     "ZARPÓN: Hey, guard, there's something I wanted to run past you ..."},
    {10, "x guard", "VIGILANTE",
     "The guard is staring at me with a really nasty look on his face."},
    {11, "talk to misery", "HABLAR TIO PENAS",
     "ZARPÓN: How did you know we'd meet again?"},
    {11, "look at the toilet", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {11, "search the bed", "MIRAR CAMA",
     "There's a bible here, I'll take it ..."},
    {11, "look under the bed", "MIRAR CAMA",
     "There's a bible here, I'll take it ..."},
    {11, "sit on the bed", "CAMA",
     "The bed looks very uncomfortable."},
    {11, "read the bible", "MIRAR BIBLIA",
     "Read that? No bloody way, it's a massive fat book."},
    {11, "throw the bible at the guard", "LANZAR BIBLIA",
     "You fling the bible into the air and, by pure chance, it smacks the copper on guard"},
    {11, "chuck the book", "LANZAR BIBLIA",
     "You fling the bible into the air and, by pure chance, it smacks the copper on guard"},
    {12, "jump", "SALTAR",
     ""},
    {12, "leap", "SALTAR",
     ""},
    {11, "look at the loo", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {4, "retreat", "RETRO",
     "- IN THE STREET."},
    {8, "return", "RETRO",
     "- BACK IN THE STREET"},
    {11, "examine the lavatory", "VATER",
     "I'm not going anywhere near that toilet, it's a total shithole."},
    {2, "go back to the churro shop", "CHURRERIA",
     "I'd rather not go back into the churro shop: in there I'd have to order something,"},
    {7, "use the pliers on the garage", "ALICATES GARAJE",
     "A good pair of iron pliers never lets you down when it comes to padlocks."},
    {10, "use the magazine on the guard", "DAR REVISTA VIGILANTE",
     "ZARPÓN: Come on, mate, don't play hard to get, you're dying to have a look."},
    {6, "bash the sewer lid", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it ..."},
    {3, "look around", "[DESCRIPCIÓN]",
     "- INSIDE THE BANK."},
    {3, "exits", "[SALIDAS ]",
     "The only way out is the DOOR, onto the street."},
    {11, "search the mattress", "MIRAR CAMA",
     "There's a bible here, I'll take it ..."},
    {4, "look down the manhole", "MIRAR ALCANTARILLA",
     "The manhole is open. Bloody hell, the €20 that cost me!"},
    {4, "climb down into the sewer", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER"},
    {4, "down", "USAR ALCANTARILLA",
     "- INSIDE THE SEWER"},
    {8, "ask the man for the pliers", "HABLAR TIO PENAS",
     "I'd better leave this man in peace."},
    {9, "look at the door on the left", "MIRAR PUERTA",
     "It's a very nice door, to be fair."},
    {6, "force the cover", "GOLPEAR ALCANTARILLA",
     "I just knew one good whack would open it ..."},
};

INSTANTIATE_TEST_SUITE_P(Tabla, OrdenesInglesas, testing::ValuesIn(kOrdenes),
                         [](const testing::TestParamInfo<OrdenInglesa>& info) {
                             std::string nombre = "sala" + std::to_string(info.param.sala) + "_";
                             for (const char* c = info.param.ingles; *c != '\0'; ++c)
                                 nombre += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nombre + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace zarpon::pruebas
