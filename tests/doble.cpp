/*
 * Builds the test game. A Partida owns the fake front end, a clock value tests set directly and
 * the save file. It keeps the game in an optional so Poner can rebuild it in place with another
 * state.
 */
#include "doble.h"

#include <stdexcept>

namespace zarpon::pruebas {

double HoraQueSaca(int k, int n) {
    constexpr double kEntreDos[] = {43200.25, 36000.0};
    constexpr double kEntreCuatro[] = {43200.25, 36000.001, 36000.0, 36000.002};
    // Only the pairs listed in the tables exist. Any other n or k throws.
    if (n == 2 && k >= 0 && k < 2) return kEntreDos[k];
    if (n == 4 && k >= 0 && k < 4) return kEntreCuatro[k];
    throw std::invalid_argument("no hay hora apuntada para ese sorteo");
}

Partida::Partida(std::string ruta, const mundo::Edicion& edicion)
    : fichero(std::move(ruta)),
      edicion_(edicion),
      juego_(std::in_place, frontal, fichero, [this] { return hora; }, Estado{}, edicion_.aventura()),
      juego(*juego_) {
    juego.Arrancar();
}

void Partida::Poner(const Estado& estado) {
    // emplace reuses the optional's storage, so the juego reference still points at the new game.
    juego_.emplace(frontal, fichero, [this] { return hora; }, estado, edicion_.aventura());
}

const std::vector<std::string>& Partida::Orden(std::string_view orden) {
    // Como en la ventana: lo escrito está en la caja al pulsar Intro.
    frontal.orden = std::string(orden);
    juego.Jugar(orden);
    return frontal.lista;
}

}  // namespace zarpon::pruebas
