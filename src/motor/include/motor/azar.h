// El azar del juego: cada sorteo vuelve a sembrar el generador con la hora
// del día, así que dos sorteos en el mismo instante dan lo mismo.
#pragma once

#include <functional>

namespace zarpon {

// Segundos desde la medianoche, con su fracción.
using Reloj = std::function<double()>;

double SegundosDesdeMedianoche();

// Número uniforme en [0, 1) a partir de la semilla.
double Aleatorio(double semilla);

// k = parte entera de r × n, con r sembrado por la hora dada.
int Sortear(double segundos, int n);

}  // namespace zarpon
