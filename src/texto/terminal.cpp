#include "texto/terminal.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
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
#include "sesion/ordenes.h"
#include "sesion/sesion.h"
#include "texto/textos.h"

namespace zarpon::texto {

namespace {

constexpr std::string_view kPrompt = "> ";

// Las columnas que ocupa un texto en UTF-8: una por carácter (los del juego
// son todos de una: letras con tilde, «», €, …).
std::size_t Columnas(std::string_view texto) {
    std::size_t n = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Los bytes de los primeros `columnas` caracteres del texto.
std::size_t BytesDe(std::string_view texto, std::size_t columnas) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < texto.size(); ++i) {
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && n++ == columnas) break;
    }
    return i;
}

// Las líneas del terminal que empiezan por dos puntos, exactas. Las de los
// botones en castellano son las de su tabla (sesion/botones.h); aquí van sus
// nombres ingleses y las dos de la sesión en las dos lenguas. Todas valen
// juegue quien juegue en la lengua que juegue.
struct LineaDelTerminal {
    enum class Hace { Pulsar, Deshacer, Nueva };
    std::string_view linea;
    Hace hace;
    Boton boton = Boton::Objetos;  // sólo con Pulsar
};

constexpr LineaDelTerminal kLineas[] = {
    {":inventory", LineaDelTerminal::Hace::Pulsar, Boton::Objetos},
    {":look", LineaDelTerminal::Hace::Pulsar, Boton::Descripcion},
    {":exits", LineaDelTerminal::Hace::Pulsar, Boton::Salidas},
    {":save", LineaDelTerminal::Hace::Pulsar, Boton::Guardar},
    {":restore", LineaDelTerminal::Hace::Pulsar, Boton::Cargar},
    {":help", LineaDelTerminal::Hace::Pulsar, Boton::Ayuda},
    {":quit", LineaDelTerminal::Hace::Pulsar, Boton::Fin},
    {":deshacer", LineaDelTerminal::Hace::Deshacer},
    {":undo", LineaDelTerminal::Hace::Deshacer},
    {":nueva", LineaDelTerminal::Hace::Nueva},
    {":restart", LineaDelTerminal::Hace::Nueva},
};

std::optional<LineaDelTerminal> LineaDe(std::string_view linea) {
    if (const std::optional<Boton> boton = sesion::BotonDeOrden(linea))
        return LineaDelTerminal{linea, LineaDelTerminal::Hace::Pulsar, *boton};
    for (const LineaDelTerminal& l : kLineas)
        if (l.linea == linea) return l;
    return std::nullopt;
}

// Escribe y comprueba: si la salida se ha cerrado, el programa acaba callado.
// Si la salida es un terminal, cada línea se parte en renglones de su ancho,
// que se mira cada vez (así sigue al terminal si cambia de tamaño); por una
// tubería, cada línea sale entera.
class Escritor {
public:
    explicit Escritor(std::FILE* salida) : salida_(salida), terminal_(::isatty(::fileno(salida)) == 1) {}

    void Linea(std::string_view texto) {
        const std::size_t ancho = Ancho();
        if (ancho == 0) {
            Poner(texto);
            Poner("\n");
            return;
        }
        for (const std::string& renglon : PartirEnRenglones(texto, ancho, columna_)) {
            Poner(renglon);
            Poner("\n");
        }
    }
    void Poner(std::string_view texto) {
        if (roto_) return;
        if (std::fwrite(texto.data(), 1, texto.size(), salida_) != texto.size()) roto_ = true;
        const std::size_t salto = texto.rfind('\n');
        columna_ = salto == std::string_view::npos ? columna_ + Columnas(texto) : Columnas(texto.substr(salto + 1));
    }
    void Vaciar() {
        if (!roto_ && std::fflush(salida_) != 0) roto_ = true;
    }
    // Otro ha escrito una línea entera (readline, con el Intro de quien juega).
    void AlPrincipioDeLinea() { columna_ = 0; }
    bool roto() const { return roto_; }

private:
    // Las columnas del terminal, o 0 si la salida no es uno.
    std::size_t Ancho() const {
        if (!terminal_) return 0;
        winsize tamano{};
        if (::ioctl(::fileno(salida_), TIOCGWINSZ, &tamano) != 0) return 0;
        return tamano.ws_col;
    }

    std::FILE* salida_;
    bool terminal_;
    bool roto_ = false;
    // Dónde está el cursor: tras el indicador, la respuesta empieza en su línea.
    std::size_t columna_ = 0;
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
        out_.AlPrincipioDeLinea();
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

std::vector<std::string> PartirEnRenglones(std::string_view linea, std::size_t ancho, std::size_t columna) {
    if (ancho == 0) return {std::string(linea)};
    if (columna >= ancho) columna = 0;
    std::vector<std::string> renglones;
    std::string renglon;
    // Lo ocupado del renglón, y si lleva ya alguna palabra de la línea.
    std::size_t ocupado = columna;
    bool conPalabra = false;
    const auto blancosAlPrincipio = [](std::string_view& resto) {
        const std::size_t n = std::min(resto.find_first_not_of(' '), resto.size());
        const std::string_view blancos = resto.substr(0, n);
        resto.remove_prefix(n);
        return blancos;
    };
    std::string_view resto = linea;
    // Los blancos que van delante de la palabra que viene: se quedan si cabe
    // en el renglón, y donde se parte se quitan.
    std::string_view blancos = blancosAlPrincipio(resto);
    while (!resto.empty()) {
        std::string_view palabra = resto.substr(0, resto.find(' '));
        resto.remove_prefix(palabra.size());
        const std::size_t columnas = Columnas(blancos) + Columnas(palabra);
        if (ocupado + columnas <= ancho) {
            renglon.append(blancos).append(palabra);
            ocupado += columnas;
        } else {
            if (conPalabra || ocupado > 0) renglones.push_back(std::exchange(renglon, {}));
            // Sólo una palabra más ancha que el terminal se parte por dentro.
            while (Columnas(palabra) > ancho) {
                const std::size_t corte = BytesDe(palabra, ancho);
                renglones.emplace_back(palabra.substr(0, corte));
                palabra.remove_prefix(corte);
            }
            renglon = palabra;
            ocupado = Columnas(palabra);
        }
        conPalabra = true;
        blancos = blancosAlPrincipio(resto);
    }
    if (ocupado + Columnas(blancos) <= ancho) renglon.append(blancos);
    renglones.push_back(std::move(renglon));
    return renglones;
}

void VistaTerminal::Transcribir(const std::vector<std::string>& lineas) {
    if (transcripcion_ == nullptr) return;
    for (const std::string& l : lineas) {
        std::fwrite(l.data(), 1, l.size(), transcripcion_);
        std::fputc('\n', transcripcion_);
    }
    std::fflush(transcripcion_);
}

namespace {

// Una opción con valor, por cualquiera de sus nombres: «--nombre VALOR» o
// «--nombre=VALOR». Falso si el argumento no es esa opción.
bool LeerValor(std::initializer_list<std::string_view> nombres, int argc, char** argv, int& i,
               std::optional<std::string_view>& valor) {
    const std::string_view arg = argv[i];
    for (const std::string_view nombre : nombres) {
        if (arg == nombre) {
            valor = i + 1 < argc ? std::optional<std::string_view>(argv[++i]) : std::nullopt;
            return true;
        }
        if (arg.starts_with(nombre) && arg.substr(nombre.size()).starts_with('=')) {
            valor = arg.substr(nombre.size() + 1);
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Opciones> LeerOpciones(int argc, char** argv, idioma::Lenguas lenguas, const idioma::Catalogo& catalogo,
                                     std::string& mensaje, int& codigo) {
    Opciones opciones;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> valor;
        if (arg == "--help" || arg == "-h") {
            mensaje = catalogo.Traducir(kUso);
            codigo = 0;
            return std::nullopt;
        }
        // Cada opción tiene su nombre castellano y el inglés.
        if (arg == "--continuar" || arg == "--continue") {
            opciones.continuar = true;
        } else if (LeerValor({"--transcripcion", "--transcript"}, argc, argv, i, valor) && valor) {
            opciones.transcripcion = std::string(*valor);
        } else if (const std::optional<std::string_view> idioma = idioma::OpcionIdioma(argc, argv, i)) {
            std::string error;
            opciones.idioma = idioma::LenguaDeLaOpcion(*idioma, lenguas, error, catalogo);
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

        const std::optional<LineaDelTerminal> propia = LineaDe(linea);
        using Hace = LineaDelTerminal::Hace;
        // Deshacer sin nada que deshacer no cambia nada: sólo el aviso. Lo
        // mismo si se escribe la orden (DESHACER, UNDO), que va por la caja.
        const bool deshace = propia ? propia->hace == Hace::Deshacer
                                    : sesion::OrdenDeSesionDe(linea) == sesion::OrdenDeSesion::Deshacer;
        if (deshace && !sesion.HayQueDeshacer()) {
            sesion.Deshacer();
            EscribirAvisos(vista, errores);
            continue;
        }
        vista.EmpezarEvento();
        if (!propia) {
            // La línea es lo que se ha escrito en la caja.
            vista.PonerOrden(linea);
            sesion.Intro(linea);
        } else if (propia->hace == Hace::Pulsar) {
            sesion.Pulsar(propia->boton);
        } else if (propia->hace == Hace::Deshacer) {
            sesion.Deshacer();
        } else {
            sesion.NuevaPartida();
        }
        EscribirAvisos(vista, errores);

        if (vista.final()) {
            const sesion::TextoFinal texto = sesion.TextoDelFinal(*vista.final());
            out.Linea(texto.titular);
            out.Linea(texto.parrafo);
            break;
        }
        if (vista.terminado()) break;

        // La ayuda no toca la lista: se escribe su texto, se pidiera con su
        // línea, con la orden o con una que la lengua toma por ella («help»).
        if (vista.SoloLaAyuda()) {
            for (const std::string& l : sesion.LineasDeLaAyuda(kPuntosDeLaAyuda)) out.Linea(l);
        } else {
            for (const auto& l : vista.lista()) out.Linea(l);
        }
    }
    out.Vaciar();
    return 0;
}

}  // namespace zarpon::texto
