#include "texto/terminal.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "juego/el_zarpon.h"
#include "mundo/mundo.h"
#include "partida/partida.h"

namespace zarpon::texto {

namespace {

constexpr std::string_view kPrompt = "> ";

// Las líneas que pulsan un botón en vez de dar una orden.
enum class Boton { Objetos, Descripcion, Salidas, Guardar, Cargar, Ayuda, Fin };
constexpr std::array<std::pair<std::string_view, Boton>, 7> kBotones = {{
    {":objetos", Boton::Objetos},
    {":descripcion", Boton::Descripcion},
    {":salidas", Boton::Salidas},
    {":guardar", Boton::Guardar},
    {":cargar", Boton::Cargar},
    {":ayuda", Boton::Ayuda},
    {":fin", Boton::Fin},
}};

std::optional<Boton> BuscarBoton(std::string_view linea) {
    for (const auto& [nombre, boton] : kBotones)
        if (linea == nombre) return boton;
    return std::nullopt;
}

void Pulsar(Juego& juego, Boton boton) {
    switch (boton) {
        case Boton::Objetos: juego.Command3_Click(); break;
        case Boton::Descripcion: juego.Command1_Click(); break;
        case Boton::Salidas: juego.Command2_Click(); break;
        case Boton::Guardar: juego.Guardar_Click(); break;
        case Boton::Cargar: juego.Cargar_Click(); break;
        case Boton::Ayuda: juego.Acercade_Click(); break;
        case Boton::Fin: juego.Command4_Click(); break;
    }
}

// Escribe y comprueba: si la salida se ha cerrado, el programa acaba callado.
class Escritor {
public:
    explicit Escritor(std::FILE* salida) : salida_(salida) {}

    void Linea(std::string_view texto) {
        Poner(texto);
        Poner("\n");
    }
    void Poner(std::string_view texto) {
        if (roto_) return;
        if (std::fwrite(texto.data(), 1, texto.size(), salida_) != texto.size()) roto_ = true;
    }
    void Vaciar() {
        if (!roto_ && std::fflush(salida_) != 0) roto_ = true;
    }
    bool roto() const { return roto_; }

private:
    std::FILE* salida_;
    bool roto_ = false;
};

void EscribirAyuda(Escritor& out) {
    const auto& ayuda = mundo::Ayuda();
    for (const auto linea : ayuda.introduccion) out.Linea(linea);
    out.Linea("");
    out.Linea(ayuda.encabezado);
    for (const auto linea : ayuda.puntos) out.Linea(linea);
}

// Lee una línea entera, sea cual sea su largo. Falso al final de la entrada.
bool LeerLinea(std::FILE* entrada, std::string& linea) {
    linea.clear();
    int c;
    bool algo = false;
    while ((c = std::fgetc(entrada)) != EOF) {
        algo = true;
        if (c == '\n') return true;
        linea.push_back(static_cast<char>(c));
    }
    return algo;
}

// Con una persona delante (la entrada es un terminal), readline da edición de
// línea e historial con las flechas; el historial es de esta partida y no se
// guarda en ningún fichero. Con una tubería, el protocolo de siempre.
class Teclado {
public:
    Teclado(std::FILE* entrada, std::FILE* salida, Escritor& out)
        : entrada_(entrada), out_(out), interactivo_(::isatty(::fileno(entrada)) == 1) {
        if (interactivo_) {
            rl_instream = entrada;
            rl_outstream = salida;
            using_history();
        }
    }

    // Pide la siguiente línea tras el indicador. Falso al final de la entrada.
    bool Pedir(std::string& linea) {
        if (!interactivo_) {
            out_.Poner(kPrompt);
            out_.Vaciar();
            return LeerLinea(entrada_, linea);
        }
        out_.Vaciar();
        char* leida = readline(std::string(kPrompt).c_str());
        if (leida == nullptr) return false;
        linea = leida;
        std::free(leida);
        if (!linea.empty()) add_history(linea.c_str());
        return true;
    }

private:
    std::FILE* entrada_;
    Escritor& out_;
    bool interactivo_;
};

}  // namespace

int Jugar(std::FILE* entrada, std::FILE* salida) {
    FrontalTerminal frontal;
    partida::Fichero partida(kFicheroPartida);
    ElZarpon juego(frontal, partida);
    Escritor out(salida);
    Teclado teclado(entrada, salida, out);

    juego.Form_Load();
    for (const auto& linea : frontal.lista()) out.Linea(linea);

    std::string linea;
    while (!out.roto()) {
        if (!teclado.Pedir(linea)) break;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();

        const std::optional<Boton> boton = BuscarBoton(linea);
        if (boton) {
            Pulsar(juego, *boton);
        } else {
            frontal.PonerOrden(linea);
            juego.PulsarIntro();
        }

        if (frontal.final()) {
            const auto& texto = mundo::TextoDelFinal(*frontal.final());
            out.Linea(texto.titular);
            out.Linea(texto.parrafo);
            break;
        }
        if (frontal.terminado()) break;

        if (boton == Boton::Ayuda) {
            EscribirAyuda(out);
        } else {
            for (const auto& l : frontal.lista()) out.Linea(l);
        }
    }
    out.Vaciar();
    return 0;
}

}  // namespace zarpon::texto
