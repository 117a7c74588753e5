#include "doble.h"

#include <stdexcept>

#include "motor/azar.h"

namespace zarpon::pruebas {

double HoraQueSaca(int k, int n) {
    for (int paso = 0; paso < 100000; ++paso) {
        const double hora = 36000.0 + paso * 0.001;
        if (Sortear(hora, n) == k) return hora;
    }
    throw std::runtime_error("ninguna hora saca ese valor");
}

Partida::Partida(std::string fichero) : juego(frontal, [this] { return hora; }, std::move(fichero)) {
    juego.Form_Load();
}

const std::vector<std::string>& Partida::Orden(std::string_view orden) {
    frontal.orden = std::string(orden);
    juego.PulsarIntro();
    return frontal.lista;
}

}  // namespace zarpon::pruebas
