#include "transcripciones/guion.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "doble.h"
#include "mundo/mundo.h"
#include "sesion/botones.h"

namespace zarpon::pruebas {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOrden = "> ";
constexpr std::string_view kComentario = "# ";

class JugadorDelMotor : public Jugador {
public:
    explicit JugadorDelMotor(const fs::path& partida) : p_(partida.string()) { p_.hora = kHoraFija; }

    std::vector<std::string> Lista() override { return p_.frontal.lista; }
    void Jugar(const std::string& orden) override {
        if (const std::optional<Boton> boton = sesion::BotonDeOrden(orden)) {
            p_.juego.Pulsar(*boton);
        } else {
            p_.Orden(orden);
        }
    }
    std::optional<Final> FinalAbierto() override { return p_.frontal.final; }
    bool Terminado() override { return p_.juego.terminado(); }

private:
    Partida p_;
};

}  // namespace

Guion LeerGuion(const fs::path& fichero) {
    std::ifstream f(fichero);
    Guion guion;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.starts_with(kComentario)) guion.comentarios.push_back(linea);
        else if (linea.starts_with(kOrden)) guion.ordenes.push_back(linea.substr(kOrden.size()));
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
    std::sort(ficheros.begin(), ficheros.end());
    return ficheros;
}

std::string NombreDePrueba(const fs::path& fichero) {
    std::string nombre = fichero.stem().string();
    for (char& c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nombre;
}

std::string Transcribir(const Guion& guion, Jugador& jugador) {
    std::ostringstream out;
    for (const auto& c : guion.comentarios) out << c << "\n";
    auto escribirLista = [&] {
        for (const auto& l : jugador.Lista()) out << l << "\n";
    };
    escribirLista();
    for (const auto& orden : guion.ordenes) {
        if (jugador.Terminado()) break;
        out << kOrden << orden << "\n";
        jugador.Jugar(orden);
        if (const std::optional<Final> final = jugador.FinalAbierto()) {
            const auto& texto = mundo::TextoDelFinal(*final);
            out << "[ventana del final]\n" << texto.titular << "\n" << texto.parrafo << "\n";
        } else if (jugador.Terminado()) {
            out << "[fin del programa]\n";
        } else {
            escribirLista();
        }
    }
    return out.str();
}

std::string TranscribirConElMotor(const Guion& guion, const fs::path& partida) {
    JugadorDelMotor jugador(partida);
    return Transcribir(guion, jugador);
}

}  // namespace zarpon::pruebas
