// Partidas enteras con cualquier secuencia de órdenes y botones, desde una
// partida nueva o desde una cargada con nueve valores cualesquiera (la
// pantalla también fuera de 1…12).
//
// Cómo se leen los bytes:
//   byte 0: par, partida nueva; impar, se carga una partida con los nueve
//           valores de 16 bits (little endian) que vienen detrás;
//   después, eventos hasta que se acaben los bytes o se acabe el juego. Cada
//   evento es un byte (módulo 14):
//     0-3  una orden: un byte de largo y esos bytes; se pulsa Intro
//     4    DESCRIPCIÓN        5  SALIDAS           6  OBJETOS
//     7    Guardar Partida    8  Cargar Partida    9  Ayuda
//     10   Fin del juego
//     11   escribir partida.dat: un byte de largo y esos bytes
//     12   cambiar la hora del reloj: cuatro bytes, en milésimas de segundo
//     13   borrar partida.dat
//
// Lo que se comprueba, en cada paso:
//   - nada se cae (con los sanitizadores, nada se sale de su memoria);
//   - toda línea que el juego pone en la lista es uno de sus textos;
//   - cada variable tiene un valor que el juego puede dar, salvo que lo haya
//     puesto una partida cargada;
//   - después del final (ventana o fin del juego) no se toca el frontal;
//   - el juego sólo enseña los tres dibujos y abre los dos finales;
//   - cada botón hace lo suyo: OBJETOS lista lo que se lleva, Guardar escribe
//     la línea de la partida, Cargar asigna lo que dice la referencia, etc.;
//   - una orden con FIN acaba el juego sin escribir nada.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/comun/exigir.h"
#include "fuzz/comun/lineas_dichas.h"
#include "fuzz/comun/referencia.h"
#include "juego/el_zarpon.h"
#include "mentira/vista_de_mentira.h"
#include "partida/partida.h"
#include "mundo/comun.h"
#include "mundo/mundo.h"

namespace {

using namespace zarpon;
using zarpon::fuzz::Escapar;
namespace ref = zarpon::referencia;

std::filesystem::path g_fichero;


// Los bytes de la entrada, de uno en uno.
class Lector {
public:
    Lector(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}
    bool Quedan() const { return pos_ < tamano_; }
    std::uint8_t Byte() { return Quedan() ? datos_[pos_++] : 0; }
    std::string Trozo(std::size_t largo) {
        largo = std::min(largo, tamano_ - pos_);
        std::string trozo(reinterpret_cast<const char*>(datos_ + pos_), largo);
        pos_ += largo;
        return trozo;
    }
    std::uint32_t Cuatro() {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return n;
    }

private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t pos_ = 0;
};

// La línea que tiene que quedar en partida.dat: cada valor con un espacio
// delante si no es negativo, separados por un espacio, y CR LF.
std::string LineaEsperada(const Estado& estado) {
    std::string linea;
    for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i) {
        const Valor v = estado.*kVariablesEnOrden[i];
        if (i > 0) linea += ' ';
        linea += (v < 0 ? "" : " ") + std::to_string(v);
    }
    return linea + "\r\n";
}

// Las líneas de la primera variante que vale con este estado.
std::vector<std::string> Variante(const std::vector<zarpon::Variante>& variantes, const Estado& e) {
    for (const auto& variante : variantes) {
        bool vale = true;
        for (const auto& prueba : variante.pruebas) vale = vale && e.*prueba.variable == prueba.valor;
        if (vale) return {variante.lineas.begin(), variante.lineas.end()};
    }
    return {};
}

// Lo que cambia al describir una sala, hecho a mano.
void AlDescribir(const DatosSala& sala, Estado& e) {
    for (const auto& cambio : sala.alDescribir) {
        Valor& v = e.*cambio.variable;
        if (cambio.tipo == Cambio::Tipo::Poner) {
            v = cambio.valor;
        } else if (v < std::numeric_limits<Valor>::max()) {
            ++v;
        }
    }
}

std::optional<std::string> LeerFichero() {
    std::ifstream f(g_fichero, std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void EscribirFichero(std::string_view contenido) {
    std::ofstream f(g_fichero, std::ios::binary | std::ios::trunc);
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    ZARPON_EXIGE(f.good(), "no se pudo escribir " + g_fichero.string());
}

class Partida {
public:
    Partida() : fichero_(g_fichero), juego_(frontal_, fichero_, [this] { return hora_; }) {}

    void Arrancar() {
        juego_.Arrancar();
        Vigilar("el arranque");
        ComprobarEstado("arranque");
        ZARPON_EXIGE(juego_.estado().pantalla == kPrimeraSala, "no arranca en la sala 1");
    }

    // Carga una partida con estos nueve valores, escrita a mano.
    void ArrancarCargando(const std::array<Valor, 9>& valores) {
        Arrancar();
        std::string linea;
        for (const Valor v : valores) linea += std::to_string(v) + ' ';
        EscribirFichero(linea);
        Cargar();
    }

    bool Acabado() const { return frontal_.Cerrada(); }

    void Evento(Lector& bytes) {
        const std::uint8_t evento = bytes.Byte() % 14;
        switch (evento) {
            case 0: case 1: case 2: case 3: Orden(bytes.Trozo(bytes.Byte())); break;
            case 4: Descripcion(); break;
            case 5: Salidas(); break;
            case 6: Objetos(); break;
            case 7: Guardar(); break;
            case 8: Cargar(); break;
            case 9: Ayuda(); break;
            case 10: Fin(); break;
            case 11: EscribirFichero(bytes.Trozo(bytes.Byte())); break;
            case 12: hora_ = bytes.Cuatro() / 1000.0; break;
            case 13: {
                std::error_code error;
                std::filesystem::remove(g_fichero, error);
                break;
            }
        }
        Vigilar("el evento " + std::to_string(evento));
    }

private:
    // Lo que el frontal ha apuntado en el último evento: toda línea es del
    // juego, todo dibujo y todo final es uno de los que hay, y tras cerrarse
    // no se le ha pedido nada.
    void Vigilar(const std::string& que) {
        for (const std::string& linea : frontal_.escritas) {
            ZARPON_EXIGE(ref::TextosDelJuego().count(linea) == 1,
                         "el juego escribe una línea que no es suya: \"" + Escapar(linea) + "\"");
            zarpon::fuzz::ApuntarLinea(linea);
        }
        frontal_.escritas.clear();
        for (const Imagen i : frontal_.imagenes)
            ZARPON_EXIGE(i == Imagen::Retrato || i == Imagen::Titulo || i == Imagen::Ayuda, "dibujo desconocido");
        cambiosDeImagen_ += static_cast<int>(frontal_.imagenes.size());
        frontal_.imagenes.clear();
        if (frontal_.final)
            ZARPON_EXIGE(*frontal_.final == Final::Victoria || *frontal_.final == Final::Derrota, "final desconocido");
        ZARPON_EXIGE(frontal_.trasCerrarse.empty(),
                     "tras " + que + ", el juego llama a " + frontal_.trasCerrarse.front() + " después de acabar");
    }

    bool Terminado() const { return frontal_.terminaciones > 0; }

    void Orden(const std::string& orden) {
        const Estado antes = juego_.estado();
        const std::vector<std::string> listaAntes = frontal_.lista;
        const int imagenesAntes = cambiosDeImagen_;
        frontal_.orden = orden;
        juego_.Jugar(orden);
        Vigilar("la orden");
        const std::string que = "la orden \"" + Escapar(orden) + "\"";

        ZARPON_EXIGE(cambiosDeImagen_ > imagenesAntes, que + " no cambia el dibujo");
        if (ref::Coincide("FIN", orden)) {
            ZARPON_EXIGE(Terminado() && juego_.terminado(), que + " lleva FIN y no acaba el juego");
            ZARPON_EXIGE(frontal_.lista == listaAntes, que + " acaba el juego pero escribe");
            ZARPON_EXIGE(juego_.estado() == antes, que + " acaba el juego pero cambia el estado");
            return;
        }
        ZARPON_EXIGE(!Terminado(), que + " acaba el juego sin llevar FIN");
        ZARPON_EXIGE(frontal_.final.has_value() == juego_.terminado(),
                     que + ": la ventana del final y el juego no están de acuerdo");
        if (!frontal_.final) {
            ZARPON_EXIGE(!frontal_.lista.empty(), que + " deja la lista vacía");
        }
        ComprobarEstado(que);
    }

    void Descripcion() {
        Estado esperado = juego_.estado();
        std::vector<std::string> lineas;
        if (const DatosSala* sala = mundo::BuscarSala(esperado.pantalla)) {
            lineas = Variante(sala->descripcion, esperado);
            AlDescribir(*sala, esperado);
        }
        const int imagenesAntes = cambiosDeImagen_;
        juego_.Pulsar(Boton::Descripcion);
        Vigilar("DESCRIPCIÓN");
        ZARPON_EXIGE(frontal_.lista == lineas, "DESCRIPCIÓN no escribe la descripción de la sala");
        ZARPON_EXIGE(juego_.estado() == esperado, "DESCRIPCIÓN cambia lo que no debe");
        ZARPON_EXIGE(cambiosDeImagen_ > imagenesAntes, "DESCRIPCIÓN no cambia el dibujo");
        ComprobarEstado("DESCRIPCIÓN");
    }

    void Salidas() {
        const Estado antes = juego_.estado();
        std::vector<std::string> lineas = frontal_.lista;
        if (const DatosSala* sala = mundo::BuscarSala(antes.pantalla)) lineas = Variante(sala->salidas, antes);
        juego_.Pulsar(Boton::Salidas);
        ZARPON_EXIGE(frontal_.lista == lineas, "SALIDAS no escribe las salidas de la sala");
        ZARPON_EXIGE(juego_.estado() == antes, "SALIDAS cambia el estado");
    }

    void Objetos() {
        const Estado antes = juego_.estado();
        std::vector<std::string> lineas{std::string(comun::kLlavesDelCoche)};
        const std::pair<Valor, const char*> objetos[] = {
            {antes.churro, "- Churro"},     {antes.Dinero, "- Dinero"},   {antes.Donuts, "- Donuts"},
            {antes.Alicates, "- Alicates"}, {antes.Revista, "- Revista"}, {antes.Biblia, "- Biblia"},
        };
        for (const auto& [valor, linea] : objetos)
            if (valor == 1) lineas.emplace_back(linea);
        juego_.Pulsar(Boton::Objetos);
        ZARPON_EXIGE(frontal_.lista == lineas, "OBJETOS no lista lo que se lleva; estado " + ref::Describir(antes));
        ZARPON_EXIGE(juego_.estado() == antes, "OBJETOS cambia el estado");
        ZARPON_EXIGE(frontal_.orden.empty(), "OBJETOS no vacía la caja de la orden");
    }

    void Guardar() {
        const Estado antes = juego_.estado();
        juego_.Pulsar(Boton::Guardar);
        ZARPON_EXIGE(juego_.estado() == antes, "Guardar cambia el estado");
        ZARPON_EXIGE(frontal_.lista == std::vector<std::string>{std::string(comun::kPartidaGuardada)},
                     "Guardar no dice «Partida guardada»");
        const std::optional<std::string> contenido = LeerFichero();
        ZARPON_EXIGE(contenido == LineaEsperada(antes),
                     "partida.dat queda con \"" + Escapar(contenido.value_or("(nada)")) + "\" en vez de \"" +
                         Escapar(LineaEsperada(antes)) + "\"");
        for (const auto& entrada : std::filesystem::directory_iterator(g_fichero.parent_path()))
            ZARPON_EXIGE(entrada.path() == g_fichero, "Guardar deja atrás " + entrada.path().string());
    }

    void Cargar() {
        const Estado antes = juego_.estado();
        const std::optional<std::string> contenido = LeerFichero();
        Estado esperado = antes;
        std::vector<std::string> lineas;
        bool completa = false;
        if (contenido) {
            const ref::Lectura lectura = ref::LeerPartida(*contenido);
            ref::Aplicar(lectura, esperado);
            completa = lectura.completa;
            for (std::size_t i = 0; i < lectura.valores.size(); ++i) cargados_[i].insert(lectura.valores[i]);
        }
        if (!completa) {
            lineas = {std::string(comun::kNoSePuedeCargar)};
        } else if (const DatosSala* sala = mundo::BuscarSala(esperado.pantalla)) {
            lineas = Variante(sala->descripcion, esperado);
            AlDescribir(*sala, esperado);
        }
        juego_.Pulsar(Boton::Cargar);
        Vigilar("Cargar");
        const std::string que = "Cargar con \"" + Escapar(contenido.value_or("(sin fichero)")) + "\"";
        ZARPON_EXIGE(juego_.estado() == esperado, que + ":\n  queda    " + ref::Describir(juego_.estado()) +
                                                      "\n  esperado " + ref::Describir(esperado));
        ZARPON_EXIGE(frontal_.lista == lineas, que + ": no escribe lo que debe");
        ZARPON_EXIGE(frontal_.orden.empty(), que + ": no vacía la caja de la orden");
        ComprobarEstado(que);
    }

    void Ayuda() {
        const Estado antes = juego_.estado();
        const std::vector<std::string> lista = frontal_.lista;
        juego_.Pulsar(Boton::Ayuda);
        ZARPON_EXIGE(frontal_.imagen == Imagen::Ayuda, "Ayuda no enseña la ayuda");
        ZARPON_EXIGE(frontal_.lista == lista && juego_.estado() == antes, "Ayuda toca la lista o el estado");
    }

    void Fin() {
        const Estado antes = juego_.estado();
        juego_.Pulsar(Boton::Fin);
        ZARPON_EXIGE(Terminado() && juego_.terminado(), "Fin del juego no acaba el juego");
        ZARPON_EXIGE(juego_.estado() == antes, "Fin del juego cambia el estado");
    }

    // Cada variable, con un valor que el juego puede dar o que puso un
    // fichero cargado. El contador de la revista sube de uno en uno: desde un
    // valor cargado puede llegar a cualquiera por encima.
    void ComprobarEstado(const std::string& que) {
        const Estado& e = juego_.estado();
        for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i) {
            const Variable variable = kVariablesEnOrden[i];
            const Valor v = e.*variable;
            bool vale = ref::ValorPosible(variable, v) || cargados_[i].count(v) > 0;
            if (variable == &Estado::DarRevista && !cargados_[i].empty()) vale = vale || v >= *cargados_[i].begin();
            ZARPON_EXIGE(vale, "tras " + que + ", " + std::string(ref::Nombre(variable)) + " = " +
                                   std::to_string(v) + ", que el juego no puede dar");
        }
    }

    pruebas::VistaDeMentira frontal_;
    int cambiosDeImagen_ = 0;
    double hora_ = 0.0;
    partida::Fichero fichero_;
    ElZarpon juego_;
    std::array<std::set<Valor>, 9> cargados_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string plantilla =
        (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string()) +
        "/zarpon-fuzz-juego-XXXXXX";
    if (::mkdtemp(plantilla.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_fichero = std::filesystem::path(plantilla) / "partida.dat";
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(g_fichero.parent_path(), error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    std::error_code error;
    std::filesystem::remove(g_fichero, error);

    Lector bytes(datos, tamano);
    Partida partida;
    if (bytes.Byte() % 2 == 0) {
        partida.Arrancar();
    } else {
        std::array<Valor, 9> valores{};
        for (auto& v : valores) {
            const auto bajo = bytes.Byte();
            const auto alto = bytes.Byte();
            v = static_cast<Valor>(static_cast<std::uint16_t>(bajo | (alto << 8)));
        }
        partida.ArrancarCargando(valores);
    }
    while (bytes.Quedan() && !partida.Acabado()) partida.Evento(bytes);
    return 0;
}
