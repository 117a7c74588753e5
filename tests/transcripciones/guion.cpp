/*
 * Turns transcript files into scripts of player events, replays them and writes the transcript
 * back, so tests can compare the output with the file byte for byte. LeerGuion keeps "# " lines as
 * comments and turns each "> " line into a Paso through LeerPaso. Linea is the reverse and writes
 * a Paso back as an event line. Transcribir plays the steps through any Jugador and writes the
 * comments, the starting list, and then, for each event, its line and the list lines it produced.
 * JugadorDelMotor drives a Partida with the clock fixed.
 */
#include "transcripciones/guion.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "doble.h"
#include "mundo/mundo.h"
#include "sesion/botones.h"
#include "sesion/textos.h"

namespace zarpon::pruebas {

namespace fs = std::filesystem;

namespace {

// LeerGuion skips lines that start with neither prefix, because those are game output that
// Transcribir regenerates.
constexpr std::string_view kOrden = "> ";
constexpr std::string_view kComentario = "# ";
// Una línea que el juego no escribe nunca: marca dónde acababa la lista.
constexpr std::string_view kMarca = "\x01 aquí acababa la lista \x01";


std::string EntreCorchetes(std::string_view rotulo) { return "[" + std::string(rotulo) + "]"; }

}  // namespace

std::string Linea(const Paso& paso, const mundo::Edicion& edicion) {
    switch (paso.tipo) {
        case Paso::Tipo::Orden: return paso.orden;
        case Paso::Tipo::Boton: return EntreCorchetes(sesion::Rotulo(paso.boton, edicion.catalogo()));
        case Paso::Tipo::Deshacer: break;
    }
    // Deshacer leaves the switch and lands here, with its caption translated through the edition.
    return EntreCorchetes(edicion.Tr(sesion::kCaptionDeshacer));
}

// The first exact match in kBotones wins. Anything else is an order, so "[OBJETOS]" without the
// trailing space is read as the typed order "[OBJETOS]".
Paso LeerPaso(const std::string& linea, const mundo::Edicion& edicion) {
    // El rótulo castellano o el de la lengua en que se juega: una
    // transcripción se escribe en la lengua en que se jugó.
    for (const sesion::DatosBoton& datos : sesion::kBotones)
        if (linea == EntreCorchetes(datos.rotulo) ||
            linea == EntreCorchetes(sesion::Rotulo(datos.boton, edicion.catalogo())))
            return {.tipo = Paso::Tipo::Boton, .boton = datos.boton};
    if (linea == EntreCorchetes(sesion::kCaptionDeshacer) ||
        linea == EntreCorchetes(edicion.Tr(sesion::kCaptionDeshacer)))
        return {.tipo = Paso::Tipo::Deshacer};
    return {.tipo = Paso::Tipo::Orden, .orden = linea};
}

Guion LeerGuion(const fs::path& fichero, const mundo::Edicion& edicion) {
    // If the file cannot be opened, getline fails at once and an empty Guion comes back.
    std::ifstream f(fichero);
    Guion guion;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.starts_with(kComentario)) guion.comentarios.push_back(linea);
        else if (linea.starts_with(kOrden)) guion.pasos.push_back(LeerPaso(linea.substr(kOrden.size()), edicion));
    }
    return guion;
}

std::string Contenido(const fs::path& fichero) {
    std::ifstream f(fichero);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<fs::path> Transcripciones(const fs::path& carpeta) {
    std::vector<fs::path> ficheros;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().extension() == ".txt") ficheros.push_back(e.path());
    // directory_iterator gives no fixed order, so the paths are sorted to keep test names and
    // regeneration stable.
    std::sort(ficheros.begin(), ficheros.end());
    return ficheros;
}

std::string NombreDePrueba(const fs::path& fichero) {
    std::string nombre = fichero.stem().string();
    for (char& c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nombre;
}

const idioma::Lengua& LenguaDe(const fs::path& fichero) {
    const idioma::Lenguas lenguas = idioma::LenguasDelPrograma();
    // The folder name is taken as the code, so ".../en/x.txt" gives "en". A file directly in the
    // transcript folder finds no code and gets the first language.
    const idioma::Lengua* lengua = idioma::LenguaDeCodigo(lenguas, fichero.parent_path().filename().string());
    return lengua != nullptr ? *lengua : lenguas.front();
}

const idioma::Lengua& LaLengua(std::string_view codigo) {
    const idioma::Lengua* lengua = idioma::LenguaDeCodigo(idioma::LenguasDelPrograma(), codigo);
    if (lengua == nullptr) throw std::invalid_argument("la tabla de las pruebas no tiene la lengua " + std::string(codigo));
    return *lengua;
}

EnLengua::EnLengua(const idioma::Lengua& lengua) : edicion_(idioma::CatalogoIncluido(lengua), &lengua) {}

std::vector<std::string> CaminoGanador() {
    std::vector<std::string> camino;
    const fs::path fichero = fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones" / "01_camino_ganador.txt";
    for (const Paso& paso : LeerGuion(fichero).pasos)
        if (paso.tipo == Paso::Tipo::Orden) camino.push_back(paso.orden);
    return camino;
}

std::string Transcribir(const Guion& guion, Jugador& jugador, const mundo::Edicion& edicion) {
    std::ostringstream out;
    for (const auto& c : guion.comentarios) out << c << "\n";
    for (const auto& l : jugador.Lista()) out << l << "\n";
    for (const auto& paso : guion.pasos) {
        // Once the game has ended, the remaining steps are neither played nor written.
        if (jugador.Terminado()) break;
        out << kOrden << Linea(paso, edicion) << "\n";
        // The marker is appended before the event runs. If the event clears the list, the marker
        // disappears with everything else.
        jugador.Lista().emplace_back(kMarca);
        jugador.Jugar(paso);
        // Lo que escribió el evento: todo, si vació la lista; si no, lo de
        // detrás de la marca, que se quita.
        std::vector<std::string>& lista = jugador.Lista();
        auto desde = std::find(lista.begin(), lista.end(), kMarca);
        // erase returns the position just after the marker, which is the first line the event
        // added. Without the marker, the whole list is new.
        if (desde != lista.end()) desde = lista.erase(desde);
        else desde = lista.begin();
        for (auto l = desde; l != lista.end(); ++l) out << *l << "\n";
        // An ending window adds its title and paragraph after the list lines, in the edition's
        // language.
        if (const std::optional<Final> final = jugador.FinalAbierto()) {
            const auto& texto = edicion.Final(*final);
            out << texto.titular << "\n" << texto.parrafo << "\n";
        }
    }
    return out.str();
}

JugadorDelMotor::JugadorDelMotor(const fs::path& partida, const mundo::Edicion& edicion)
    : p_(partida.string(), edicion) {
    // Random replies are seeded from this clock, so fixing it makes every replay write the same
    // text.
    p_.hora = kHoraFija;
}

void JugadorDelMotor::Jugar(const Paso& paso) {
    switch (paso.tipo) {
        case Paso::Tipo::Orden:
            p_.Orden(paso.orden);
            return;
        case Paso::Tipo::Deshacer:
            // Only the session can undo, so a script containing "> [Deshacer]" cannot be replayed
            // by the engine alone.
            throw std::invalid_argument("el motor solo no deshace: este guion lo juega la sesión");
        case Paso::Tipo::Boton:
            p_.juego.Pulsar(paso.boton);
            return;
    }
}

std::string TranscribirConElMotor(const Guion& guion, const fs::path& partida, const mundo::Edicion& edicion) {
    JugadorDelMotor jugador(partida, edicion);
    return Transcribir(guion, jugador, edicion);
}

}  // namespace zarpon::pruebas
