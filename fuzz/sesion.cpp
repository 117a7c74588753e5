// El lector del registro de la sesión con cualquier contenido. Los bytes son
// el trozo vivo («sesion»); lo que vaya detrás de una línea «====» es el
// primer trozo sellado («sesion.1»). Nada se cae; o se retoma una sesión que,
// guardada otra vez y releída, da lo mismo, o se empieza en la sala 1 con un
// solo aviso; y después se puede seguir jugando y deshaciendo.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/comun/exigir.h"
#include "juego/el_zarpon.h"
#include "mentira/vista_de_mentira.h"
#include "sesion/sesion.h"

namespace {

using zarpon::fuzz::Escapar;

using Vista = zarpon::pruebas::VistaDeMentira;

// Ni guarda ni carga: la partida guardada no es cosa de la sesión.
struct SinPartida : zarpon::Almacen {
    bool Guardar(const zarpon::Estado&) override { return false; }
    bool Cargar(zarpon::Estado&) override { return false; }
};

double HoraFija() { return 40000.0; }

std::vector<std::string> SalaUno() {
    Vista p;
    zarpon::sesion::CajonEnMemoria c;
    SinPartida s;
    zarpon::sesion::Sesion sesion(p, s, c, HoraFija);
    sesion.Empezar();
    return p.lista;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    static const std::vector<std::string> kSalaUno = SalaUno();
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    zarpon::sesion::CajonEnMemoria cajon;
    const std::size_t corte = bytes.find("\n====\n");
    cajon.textos["sesion"] = std::string(bytes.substr(0, corte == std::string_view::npos ? bytes.size() : corte + 1));
    if (corte != std::string_view::npos) cajon.textos["sesion.1"] = std::string(bytes.substr(corte + 6));

    Vista vista;
    SinPartida partida;
    zarpon::sesion::Sesion sesion(vista, partida, cajon, HoraFija);
    const bool retomada = sesion.Empezar();
    const std::string donde = "registro \"" + Escapar(bytes) + "\"";
    if (!retomada) {
        ZARPON_EXIGE(vista.lista == kSalaUno, donde + ": no se retoma y no sale la sala 1");
        ZARPON_EXIGE(vista.avisos.size() == 1,
                     donde + ": no se retoma y hay " + std::to_string(vista.avisos.size()) + " avisos");
    } else {
        ZARPON_EXIGE(vista.avisos.empty(), donde + ": se retoma con un aviso");
        // Guardado otra vez y releído, da lo mismo.
        zarpon::sesion::CajonEnMemoria copia;
        zarpon::sesion::Registro registro = sesion.registro();
        registro.Olvidar(copia);  // lo que sabe del cajón de antes no vale para este
        ZARPON_EXIGE(registro.Guardar(copia), donde + ": no se vuelve a guardar");
        Vista otra;
        zarpon::sesion::Sesion releida(otra, partida, copia, HoraFija);
        ZARPON_EXIGE(releida.Empezar(), donde + ": guardada otra vez no se retoma");
        ZARPON_EXIGE(otra.lista == vista.lista, donde + ": releída, otra lista");
        ZARPON_EXIGE(releida.estado() == sesion.estado(), donde + ": releída, otro estado");
        ZARPON_EXIGE(releida.Transcripcion() == sesion.Transcripcion(), donde + ": releída, otra transcripción");
    }
    // Se sigue jugando.
    vista.orden = "mirar";
    sesion.Intro("mirar");
    sesion.Pulsar(zarpon::Boton::Objetos);
    for (int i = 0; i < 3; ++i) sesion.Deshacer();
    return 0;
}
