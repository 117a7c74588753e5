// El lector del registro de la sesión con cualquier contenido. Los bytes son
// el trozo vivo («sesion»); lo que vaya detrás de una línea «====» es el
// primer trozo sellado («sesion.1»). Nada se cae; o se retoma una sesión
// (con un aviso como mucho) que, guardada otra vez y releída, da lo mismo,
// o se empieza en la sala 1 con un solo aviso; y después se puede seguir
// jugando y deshaciendo. Luego se sigue jugando sobre un cajón que para el
// programa en una de sus operaciones, que sale de los bytes: lo que se lee
// después es como estaba todo antes del paso a medias o después.

#include <cstdint>
#include <optional>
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

// El programa se para aquí.
struct Parada {};

// Un cajón en memoria que para el programa en su operación número `fallo`:
// lo añadido queda a medias, lo escrito entero deja su temporal y no llega
// a su sitio, lo borrado sigue ahí.
struct CajonQueSePara : zarpon::sesion::CajonEnMemoria {
    bool Escribir(std::string_view nombre, std::string_view texto) override {
        if (Toca()) {
            textos[std::string(nombre) + ".q1w2e3"] = std::string(texto);
            throw Parada{};
        }
        return CajonEnMemoria::Escribir(nombre, texto);
    }
    bool Anadir(std::string_view nombre, std::string_view texto) override {
        const auto i = textos.find(nombre);
        if (i == textos.end()) return false;
        if (Toca()) {
            i->second += texto.substr(0, texto.size() / 2);
            throw Parada{};
        }
        i->second += texto;
        return true;
    }
    void Borrar(std::string_view nombre) override {
        if (Toca()) throw Parada{};
        CajonEnMemoria::Borrar(nombre);
    }
    bool Renombrar(std::string_view de, std::string_view a) override {
        if (Toca()) throw Parada{};
        return CajonEnMemoria::Renombrar(de, a);
    }
    std::size_t tope() const override { return 3000; }
    bool Toca() { return ++operaciones == fallo; }

    int fallo = 0;
    int operaciones = 0;
};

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
        ZARPON_EXIGE(vista.avisos.size() <= 1, donde + ": se retoma con " + std::to_string(vista.avisos.size()) + " avisos");
        // Guardado otra vez y releído, da lo mismo.
        zarpon::sesion::CajonEnMemoria copia;
        zarpon::sesion::Registro registro = sesion.registro();
        zarpon::sesion::Trozos trozos;  // lo que se sabe del cajón de antes no vale para este
        ZARPON_EXIGE(trozos.Guardar(registro, copia), donde + ": no se vuelve a guardar");
        Vista otra;
        zarpon::sesion::Sesion releida(otra, partida, copia, HoraFija);
        ZARPON_EXIGE(releida.Empezar(), donde + ": guardada otra vez no se retoma");
        ZARPON_EXIGE(otra.avisos.empty(), donde + ": guardada otra vez, se retoma con un aviso");
        ZARPON_EXIGE(otra.lista == vista.lista, donde + ": releída, otra lista");
        ZARPON_EXIGE(releida.estado() == sesion.estado(), donde + ": releída, otro estado");
        ZARPON_EXIGE(releida.Transcripcion() == sesion.Transcripcion(), donde + ": releída, otra transcripción");
    }
    // Se sigue jugando.
    vista.orden = "mirar";
    sesion.Intro("mirar");
    sesion.Pulsar(zarpon::Boton::Objetos);
    for (int i = 0; i < 3; ++i) sesion.Deshacer();

    // Y sobre un cajón que se para: lo que haya quedado guardado, y unos
    // cuantos pasos más que sellan y recortan.
    CajonQueSePara parado;
    parado.textos = cajon.textos;
    std::uint32_t h = 2166136261u;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    parado.fallo = static_cast<int>(h % 400) + 1;
    Vista primera;
    std::optional<zarpon::sesion::Sesion> otra;
    otra.emplace(primera, partida, parado, HoraFija);
    zarpon::Estado antes;
    zarpon::Estado despues;
    bool parada = false;
    bool empezado = false;
    try {
        otra->Empezar();
        empezado = true;
        antes = despues = otra->estado();
        static const char* const kOrdenes[] = {"coger churro", "puerta", "norte", "mirar", "sur"};
        for (int i = 0; i < 150; ++i) {
            antes = otra->estado();
            primera.orden = kOrdenes[i % 5];
            if (i % 7 == 6) {
                otra->Deshacer();
            } else if (i % 3 == 2) {
                otra->Pulsar(zarpon::Boton::Objetos);
            } else {
                otra->Intro(primera.orden);
            }
            despues = otra->estado();
        }
    } catch (const Parada&) {
        parada = true;
    }
    otra.reset();
    if (parada) {
        const std::string donde2 = donde + ": tras pararse en la operación " + std::to_string(parado.fallo);
        parado.fallo = 0;
        Vista segunda;
        zarpon::sesion::Sesion tras(segunda, partida, parado, HoraFija);
        const bool sigue = tras.Empezar();
        // Si se paró en el primer Empezar, puede que no hubiera nada que leer.
        if (sigue || !segunda.avisos.empty()) {
            ZARPON_EXIGE(sigue, donde2 + " no se retoma");
            ZARPON_EXIGE(!empezado || tras.estado() == antes || tras.estado() == despues,
                         donde2 + ", ni el estado de antes del paso ni el de después");
        }
    }
    return 0;
}
