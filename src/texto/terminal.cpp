#include "texto/terminal.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "idioma/eleccion.h"
#include "juego/el_zarpon.h"
#include "mundo/traduccion.h"
#include "partida/partida.h"
#include "sesion/botones.h"
#include "sesion/cajon.h"
#include "sesion/sesion.h"
#include "texto/textos.h"

namespace zarpon::texto {

namespace {

constexpr std::string_view kPrompt = "> ";

// Además de los botones de la tabla, dos líneas de la sesión.
constexpr std::string_view kDeshacer = ":deshacer";
constexpr std::string_view kNueva = ":nueva";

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

// El texto en la lengua del catálogo con su %s cambiado por valor.
std::string ConValor(const idioma::Catalogo& catalogo, std::string_view mensaje, std::string_view valor) {
    std::string texto(catalogo.Traducir(mensaje));
    if (const std::size_t donde = texto.find("%s"); donde != std::string::npos) texto.replace(donde, 2, valor);
    return texto;
}

void EscribirAvisos(VistaTerminal& vista, std::FILE* errores) {
    for (const std::string& aviso : vista.SacarAvisos()) {
        std::fwrite(aviso.data(), 1, aviso.size(), errores);
        std::fputc('\n', errores);
    }
    std::fflush(errores);
}

}  // namespace

void VistaTerminal::Transcribir(const std::vector<std::string>& lineas) {
    if (transcripcion_ == nullptr) return;
    for (const std::string& l : lineas) {
        std::fwrite(l.data(), 1, l.size(), transcripcion_);
        std::fputc('\n', transcripcion_);
    }
    std::fflush(transcripcion_);
}

std::optional<Opciones> LeerOpciones(int argc, char** argv, idioma::Lenguas lenguas, const idioma::Catalogo& catalogo,
                                     std::string& mensaje, int& codigo) {
    Opciones opciones;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            mensaje = catalogo.Traducir(kUso);
            codigo = 0;
            return std::nullopt;
        }
        if (arg == "--continuar") {
            opciones.continuar = true;
        } else if (arg == "--transcripcion" && i + 1 < argc) {
            opciones.transcripcion = argv[++i];
        } else if (arg.starts_with("--transcripcion=")) {
            opciones.transcripcion = std::string(arg.substr(std::strlen("--transcripcion=")));
        } else if (const std::optional<std::string_view> valor = idioma::OpcionIdioma(argc, argv, i)) {
            std::string error;
            opciones.idioma = idioma::LenguaDeLaOpcion(*valor, lenguas, error, catalogo);
            if (opciones.idioma == nullptr) {
                mensaje = "zarpon-texto: " + error + "\n" + std::string(catalogo.Traducir(kUso));
                codigo = 2;
                return std::nullopt;
            }
        } else {
            mensaje = ConValor(catalogo, kNoEntiendoLaOpcion, arg) + std::string(catalogo.Traducir(kUso));
            codigo = 2;
            return std::nullopt;
        }
    }
    return opciones;
}

int Jugar(std::FILE* entrada, std::FILE* salida, const Opciones& opciones, std::FILE* errores,
          const mundo::Edicion& edicion) {
    VistaTerminal vista;
    partida::Fichero partida(kFicheroPartida);
    // Sin --continuar no se lee ni se escribe ninguna sesión.
    std::unique_ptr<sesion::Cajon> cajon;
    if (opciones.continuar) {
        cajon = std::make_unique<sesion::CajonEnCarpeta>(sesion::CarpetaDeEstado());
    } else {
        cajon = std::make_unique<sesion::CajonVacio>();
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> transcripcion(nullptr, std::fclose);
    if (opciones.transcripcion) {
        transcripcion.reset(std::fopen(opciones.transcripcion->c_str(), "a"));
        if (!transcripcion) {
            const std::string error = ConValor(edicion.catalogo(), kNoSePuedeEscribir, *opciones.transcripcion);
            std::fwrite(error.data(), 1, error.size(), errores);
            return 1;
        }
        vista.TranscribirEn(transcripcion.get());
    }
    sesion::Sesion sesion(vista, partida, *cajon, SegundosDesdeMedianoche, edicion);
    Escritor out(salida);
    Teclado teclado(entrada, salida, out);

    sesion.Empezar();
    EscribirAvisos(vista, errores);
    for (const auto& linea : vista.lista()) out.Linea(linea);

    std::string linea;
    while (!out.roto()) {
        if (!teclado.Pedir(linea)) break;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();

        const std::optional<Boton> boton = sesion::BotonDeOrden(linea);
        if (boton) {
            sesion.Pulsar(*boton);
        } else if (linea == kDeshacer) {
            const bool hayPasos = sesion.HayQueDeshacer();
            sesion.Deshacer();
            // Sin nada que deshacer no cambia nada: sólo el aviso.
            if (!hayPasos) {
                EscribirAvisos(vista, errores);
                continue;
            }
        } else if (linea == kNueva) {
            sesion.NuevaPartida();
        } else {
            // La línea es lo que se ha escrito en la caja.
            vista.PonerOrden(linea);
            sesion.Intro(linea);
        }
        EscribirAvisos(vista, errores);

        if (vista.final()) {
            const sesion::TextoFinal texto = sesion.TextoDelFinal(*vista.final());
            out.Linea(texto.titular);
            out.Linea(texto.parrafo);
            break;
        }
        if (vista.terminado()) break;

        if (boton == Boton::Ayuda) {
            for (const std::string& l : sesion.LineasDeLaAyuda()) out.Linea(l);
        } else {
            for (const auto& l : vista.lista()) out.Linea(l);
        }
    }
    out.Vaciar();
    return 0;
}

}  // namespace zarpon::texto
