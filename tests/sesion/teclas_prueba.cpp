// Qué hace cada tecla en la caja de órdenes: lo mismo en la ventana y en la
// página, que sólo traducen sus teclas.
#include "sesion/teclas.h"

#include <gtest/gtest.h>

namespace zarpon::pruebas {
namespace {

using sesion::Accion;
using sesion::Tecla;
using N = Tecla::Nombre;

// One row of the table: a name for failure messages, the key pressed and the action it must give.
struct CasoDeTecla {
    const char* nombre;
    Tecla tecla;
    Accion accion;
};

// Builds a key with no letter and no modifiers unless given, so Con(N::Letra, 'z', true) is
// control+z and Con(N::Intro) is a bare Enter.
Tecla Con(N nombre, char letra = 0, bool control = false, bool mayusculas = false, bool alt = false) {
    Tecla t;
    t.nombre = nombre;
    t.letra = letra;
    t.control = control;
    t.mayusculas = mayusculas;
    t.alt = alt;
    return t;
}

// Control alone triggers the letter shortcuts; adding shift, or alt as in the altgr row, gives
// Ninguna. A bare letter, arrows with modifiers and control+a also stay Ninguna.
const CasoDeTecla kCasos[] = {
    {"intro", Con(N::Intro), Accion::Intro},
    {"intro_con_mayusculas", Con(N::Intro, 0, false, true), Accion::Intro},
    {"escape", Con(N::Escape), Accion::Escape},
    {"flecha_arriba", Con(N::Arriba), Accion::Anterior},
    {"flecha_abajo", Con(N::Abajo), Accion::Siguiente},
    {"flecha_arriba_con_mayusculas_selecciona", Con(N::Arriba, 0, false, true), Accion::Ninguna},
    {"flecha_abajo_con_control", Con(N::Abajo, 0, true), Accion::Ninguna},
    {"control_z_deshace", Con(N::Letra, 'z', true), Accion::Deshacer},
    {"control_t_transcripcion", Con(N::Letra, 't', true), Accion::Transcripcion},
    {"control_n_partida_nueva", Con(N::Letra, 'n', true), Accion::NuevaPartida},
    {"z_a_secas_se_escribe", Con(N::Letra, 'z'), Accion::Ninguna},
    {"control_mayusculas_z_no_es_deshacer", Con(N::Letra, 'z', true, true), Accion::Ninguna},
    {"altgr_z_no_es_deshacer", Con(N::Letra, 'z', true, false, true), Accion::Ninguna},
    {"control_a_es_de_la_caja", Con(N::Letra, 'a', true), Accion::Ninguna},
    {"otra_tecla", Con(N::Otra, 0, true), Accion::Ninguna},
};

TEST(Teclas, CadaTeclaHaceLoQueToca) {
    for (const CasoDeTecla& c : kCasos) {
        // Labels any failure with the case name; EXPECT_EQ does not stop the loop, so every
        // failing row is reported.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(sesion::AccionDeTecla(c.tecla), c.accion);
    }
}

}  // namespace
}  // namespace zarpon::pruebas
