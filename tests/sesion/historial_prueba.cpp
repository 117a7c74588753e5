// El historial de órdenes de las flechas, la clase sola: cada secuencia de
// pasos y lo que tiene que dejar en la caja.
#include "sesion/historial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zarpon::pruebas {
namespace {

using sesion::Historial;

// Un paso sobre la clase y lo que tiene que devolver (nullptr: nada).
struct PasoDeHistorial {
    // Apuntar and Soltar only change the history; Anterior and Siguiente return a value, and only
    // those two steps are checked against espera.
    enum Que { Apuntar, Anterior, Siguiente, Soltar } que;
    const char* texto;   // la orden de Apuntar, o la caja de Anterior
    // nullptr means the call must return nothing, while "" means it must return an empty string;
    // the cases tell these apart, since Siguiente back to an empty box gives "".
    const char* espera;  // sólo para Anterior y Siguiente
};

// Each case runs on a fresh Historial, so no state carries from one case to the next.
struct CasoDeHistorial {
    const char* nombre;
    std::vector<PasoDeHistorial> pasos;
};

using P = PasoDeHistorial;

// Trace of una_orden_arriba_y_abajo: after Apuntar "mirar", Anterior gives "mirar", a second
// Anterior gives nothing at the oldest entry, Siguiente gives back the empty box "", and one more
// Siguiente gives nothing.
const CasoDeHistorial kCasosDeHistorial[] = {
    {"vacio_no_devuelve_nada", {{P::Anterior, "a medias", nullptr}, {P::Siguiente, "", nullptr}}},
    {"una_orden_arriba_y_abajo",
     {{P::Apuntar, "mirar", nullptr},
      {P::Anterior, "", "mirar"},
      {P::Anterior, "", nullptr},
      {P::Siguiente, "", ""},
      {P::Siguiente, "", nullptr}}},
    {"abajo_del_todo_vuelve_lo_que_habia_a_medias",
     {{P::Apuntar, "mirar", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Anterior, "coger chu", "norte"},
      {P::Anterior, "lo que sea", "mirar"},
      {P::Siguiente, "", "norte"},
      {P::Siguiente, "", "coger chu"},
      {P::Siguiente, "", nullptr}}},
    {"en_la_mas_antigua_no_se_pierde_lo_de_a_medias",
     {{P::Apuntar, "mirar", nullptr},
      {P::Anterior, "coger", "mirar"},
      {P::Anterior, "otra cosa", nullptr},
      {P::Siguiente, "", "coger"}}},
    {"vacias_y_blancos_no_se_apuntan",
     {{P::Apuntar, "", nullptr}, {P::Apuntar, " \t ", nullptr}, {P::Anterior, "x", nullptr}}},
    {"repetida_seguida_se_apunta_una_vez",
     {{P::Apuntar, "mirar", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Anterior, "", "norte"},
      {P::Anterior, "", "mirar"},
      {P::Anterior, "", nullptr}}},
    {"repetida_no_seguida_se_apunta_otra_vez",
     {{P::Apuntar, "mirar", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Apuntar, "mirar", nullptr},
      {P::Anterior, "", "mirar"},
      {P::Anterior, "", "norte"},
      {P::Anterior, "", "mirar"},
      {P::Anterior, "", nullptr}}},
    {"soltar_vuelve_abajo_y_olvida_lo_de_a_medias",
     {{P::Apuntar, "mirar", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Anterior, "coger", "norte"},
      {P::Anterior, "", "mirar"},
      {P::Soltar, "", nullptr},
      {P::Siguiente, "", nullptr},
      {P::Anterior, "", "norte"},
      {P::Siguiente, "", ""}}},
    {"apuntar_mientras_se_recorre_vuelve_abajo",
     {{P::Apuntar, "mirar", nullptr},
      {P::Apuntar, "norte", nullptr},
      {P::Anterior, "coger", "norte"},
      {P::Anterior, "", "mirar"},
      {P::Apuntar, "mirar", nullptr},
      {P::Anterior, "", "mirar"},
      {P::Anterior, "", "norte"},
      {P::Siguiente, "", "mirar"},
      {P::Siguiente, "", ""}}},
};

// Wraps a present value in guillemets and prints a missing one as "(nada)", so failure messages
// tell «» apart from no value.
std::string Mostrar(const std::optional<std::string>& s) { return s ? "«" + *s + "»" : "(nada)"; }

TEST(Historial, CadaSecuenciaDevuelveLoQueToca) {
    for (const CasoDeHistorial& c : kCasosDeHistorial) {
        // All cases share one TEST, so this trace names the case that failed.
        SCOPED_TRACE(c.nombre);
        Historial h;
        int n = 0;
        for (const PasoDeHistorial& p : c.pasos) {
            // Pre-increment numbers the steps from 1.
            SCOPED_TRACE("paso " + std::to_string(++n));
            std::optional<std::string> sale;
            switch (p.que) {
                case P::Apuntar:
                    h.Apuntar(p.texto);
                    // continue skips the comparison below, because these steps return nothing to
                    // check.
                    continue;
                case P::Soltar:
                    h.Soltar();
                    continue;
                case P::Anterior:
                    sale = h.Anterior(p.texto);
                    break;
                case P::Siguiente:
                    sale = h.Siguiente();
                    break;
            }
            // Turns the nullptr convention into nullopt so both sides are optionals.
            const std::optional<std::string> espera =
                p.espera ? std::optional<std::string>(p.espera) : std::nullopt;
            // Compares the rendered strings so a mismatch prints readable values.
            EXPECT_EQ(Mostrar(sale), Mostrar(espera));
        }
    }
}

}  // namespace
}  // namespace zarpon::pruebas
