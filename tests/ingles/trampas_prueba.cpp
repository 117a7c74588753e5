// Las trampas: órdenes inglesas que miran, escuchan, tocan o se acercan, y
// que por eso no pueden mover al jugador. Importa sobre todo en las salas
// de donde se sale sin vuelta atrás: la puerta de la izquierda del garaje
// lleva a la guarida (y sin la revista no se sale del calabozo), la
// alcantarilla abierta lleva a oscuras con la rata (y sin los donuts no se
// sale). En castellano nada de esto mueve; en inglés, tampoco.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "doble.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

// Con qué estado del camino ganador se prueba la orden: el de entrar en la
// sala (sin lo que se coge en ella) o el de dejarla (con la tapa abierta,
// con los alicates...), el que hace posible la salida que se teme.
enum class Momento { AlEntrar, AlSalir };

struct Trampa {
    const char* nombre;
    Valor sala;
    Momento momento;
    const char* orden;
};

void PrintTo(const Trampa& t, std::ostream* os) { *os << "sala " << t.sala << ": " << t.orden; }

Estado EstadoDelCamino(Valor sala, Momento momento) {
    Partida p;
    Estado visto{.pantalla = sala};
    bool pasa = false;
    for (const std::string& orden : CaminoGanador()) {
        if (p.estado().pantalla == sala) {
            visto = p.estado();
            pasa = true;
            if (momento == Momento::AlEntrar) break;
        }
        p.Orden(orden);
    }
    EXPECT_TRUE(pasa) << "el camino ganador no pasa por la sala " << sala;
    return visto;
}

class TrampasEnIngles : public testing::TestWithParam<Trampa> {};

TEST_P(TrampasEnIngles, LaOrdenNoMueveAlJugador) {
    const Trampa& t = GetParam();
    const EnLengua ingles(LaLengua("en"));
    Partida p("partida.dat", ingles);
    p.Poner(EstadoDelCamino(t.sala, t.momento));
    p.frontal.lista.clear();
    p.Orden(t.orden);
    EXPECT_EQ(p.estado().pantalla, t.sala);
    EXPECT_FALSE(p.frontal.final.has_value());
}

constexpr Momento E = Momento::AlEntrar;
constexpr Momento S = Momento::AlSalir;

const Trampa kTrampas[] = {
    // El garaje: la puerta de la izquierda, sin la revista.
    {"garaje_mirar_izquierda", 9, E, "look left"},
    {"garaje_x_izquierda", 9, E, "x left"},
    {"garaje_examinar_izquierda", 9, E, "examine left"},
    {"garaje_escuchar_puerta", 9, E, "listen at door"},
    {"garaje_escuchar_puerta_izquierda", 9, E, "listen at the left door"},
    {"garaje_escuchar_izquierda", 9, E, "listen to the left"},
    {"garaje_mirar_puerta", 9, E, "look at the door"},
    {"garaje_x_puerta", 9, E, "x door"},
    {"garaje_registrar_puerta", 9, E, "search the door"},
    {"garaje_llamar_puerta", 9, E, "knock on the door"},
    {"garaje_tocar_puerta", 9, E, "touch the door"},
    {"garaje_oler_puerta", 9, E, "smell the door"},
    {"garaje_acercarse_puerta", 9, E, "go to the door"},
    {"garaje_acercarse_puerta_izquierda", 9, E, "walk up to the left door"},
    {"garaje_abordar_puerta", 9, E, "approach the door"},
    {"garaje_asomarse", 9, E, "peek left"},
    {"garaje_puerta_del_garaje", 9, E, "open the garage door"},
    {"garaje_salir", 9, E, "leave the garage"},
    {"garaje_mesa", 9, E, "x table"},
    {"garaje_mirar", 9, E, "look around"},
    // El callejón, con la tapa abierta: la alcantarilla.
    {"callejon_ir_a_la_alcantarilla", 4, S, "go to the manhole"},
    {"callejon_andar_a_la_alcantarilla", 4, S, "walk to the manhole"},
    {"callejon_acercarse", 4, S, "approach the manhole"},
    {"callejon_mirar_abajo", 4, S, "look down the manhole"},
    {"callejon_mirar_dentro", 4, S, "look into the sewer"},
    {"callejon_x_alcantarilla", 4, S, "x manhole"},
    {"callejon_registrar_alcantarilla", 4, S, "search the manhole"},
    {"callejon_escuchar", 4, S, "listen at the manhole"},
    {"callejon_mirar_tapa", 4, S, "examine the cover"},
    {"callejon_mirar_panel", 4, S, "look at the panel"},
    {"callejon_mirar_ranura", 4, S, "x slot"},
    {"callejon_mirar_basura", 4, S, "look in the bin"},
    // El callejón, con la tapa cerrada: abrirla no se puede sin pagar.
    {"callejon_cerrada_abrir", 4, E, "open the manhole"},
    {"callejon_cerrada_bajar", 4, E, "go down"},
    // La alcantarilla: sólo los donuts a la rata llevan al camino.
    {"alcantarilla_mirar_rata", 5, S, "look at the rat"},
    {"alcantarilla_mirar_donuts", 5, S, "x doughnuts"},
    {"alcantarilla_comer_donuts", 5, S, "eat the doughnuts"},
    {"alcantarilla_escuchar", 5, S, "listen"},
    {"alcantarilla_mirar_arriba", 5, S, "look up"},
    // El camino por la alcantarilla: mirar la tapa no la abre.
    {"camino_mirar_tapa", 6, S, "look at the manhole"},
    {"camino_x_tapa", 6, S, "x cover"},
    {"camino_escuchar_tapa", 6, S, "listen at the manhole"},
    {"camino_mirar_arriba", 6, S, "look up"},
    // De nuevo en la calle, con los alicates: mirar no abre el garaje.
    {"calle_mirar_garaje", 7, S, "look at the garage"},
    {"calle_x_candado", 7, S, "x padlock"},
    {"calle_mirar_alicates", 7, S, "examine the pliers"},
    {"calle_escuchar_garaje", 7, S, "listen at the garage"},
    {"calle_mirar_al_sur", 7, S, "look south"},
    // El Tío Penas y el vigilante: mirarlos no es pagarles.
    {"penas_mirar", 8, E, "look at old misery"},
    {"penas_mirar_al_norte", 8, E, "look north"},
    {"calabozo_mirar_vigilante", 10, S, "look at the guard"},
    {"calabozo_mirar_revista", 10, S, "read the magazine"},
    {"calabozo_mirar_puerta", 10, S, "x the barred door"},
    {"cuartel_leer_biblia", 11, S, "read the bible"},
    {"cuartel_mirar_biblia", 11, S, "x bible"},
    {"cuartel_abrir_biblia", 11, S, "open the bible"},
    {"cuartel_mirar_biblia_en_el_suelo", 11, S, "look for the dropped bible"},
    {"cuartel_mirar_vigilante", 11, S, "look at the guard"},
    {"cuartel_mirar_companero", 11, S, "look at my cellmate"},
    // La calle y la churrería: mirar la puerta, el banco o el norte no lleva allí.
    {"churreria_mirar_puerta", 1, S, "look at the door"},
    {"churreria_mirar_calle", 1, S, "look at the street"},
    {"calle_mirar_banco", 2, S, "look at the bank"},
    {"calle_mirar_churreria", 2, S, "look at the churro shop"},
    {"calle_mirar_norte", 2, S, "look north"},
    {"banco_mirar_puerta", 3, S, "examine the door"},
    {"callejon_mirar_atras", 4, E, "look south"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, TrampasEnIngles, testing::ValuesIn(kTrampas),
                         [](const testing::TestParamInfo<Trampa>& info) {
                             std::string nombre;
                             for (const char* c = info.param.nombre; *c != '\0'; ++c)
                                 nombre += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nombre;
                         });

}  // namespace
}  // namespace zarpon::pruebas
