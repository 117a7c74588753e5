// La partida de pruebas: el juego sobre la vista de mentira, con su reloj.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "juego/el_zarpon.h"
#include "mentira/vista_de_mentira.h"
#include "motor/frontal.h"
#include "mundo/mundo.h"
#include "mundo/traduccion.h"
#include "partida/partida.h"

namespace zarpon::pruebas {

// Un reloj que marca lo que le digan.
struct RelojFijo {
    double segundos = 0.0;
    double operator()() const { return segundos; }
};

// Una hora a la que el sorteo entre n (2 o 4) sale k. Las horas se sacaron a
// mano del generador (Azar.LasHorasDeLasPruebasSacanLoQueDicen lo comprueba);
// la de sacar 0 es la misma entre dos y entre cuatro.
double HoraQueSaca(int k, int n);

// El juego con su frontal y su reloj de pruebas, ya arrancado en la sala 1,
// con el mundo de esa edición (que vive más que la partida).
struct Partida {
    explicit Partida(std::string fichero = "partida.dat", const mundo::Edicion& edicion = mundo::EdicionOriginal());

    // Escribe la orden y pulsa Intro.
    const std::vector<std::string>& Orden(std::string_view orden);
    // Sigue la partida con este estado, sin pasar por el juego: la lista y la
    // caja de órdenes se quedan como estaban.
    void Poner(const Estado& estado);
    const Estado& estado() const { return juego.estado(); }

    VistaDeMentira frontal;
    double hora = 0.0;
    partida::Fichero fichero;

private:
    const mundo::Edicion& edicion_;
    std::optional<ElZarpon> juego_;

public:
    // El juego de esta partida; Poner lo vuelve a montar en el mismo sitio.
    ElZarpon& juego;
};

}  // namespace zarpon::pruebas
