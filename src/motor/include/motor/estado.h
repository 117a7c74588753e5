// El estado de una partida: nueve enteros pequeños, y nada más.
#pragma once

#include <array>
#include <cstdint>

namespace zarpon {

using Valor = std::int16_t;

// El orden de declaración es también el orden de partida.dat: no lo cambies.
struct Estado {
    Valor Biblia = 0;
    Valor DarRevista = 0;           // veces que el vigilante ha rechazado la revista
    Valor AlcantarillaAbierta = 0;  // la tapa del callejón: 0 cerrada, 1 abierta
    Valor Donuts = 0;
    Valor pantalla = 0;             // la sala en la que está el héroe, 1 a 12
    Valor churro = 0;
    Valor Dinero = 0;
    Valor Revista = 0;
    Valor Alicates = 0;

    bool operator==(const Estado&) const = default;
};

// Una variable del estado, nombrada por su campo.
using Variable = Valor Estado::*;

inline constexpr std::array<Variable, 9> kVariablesEnOrden = {
    &Estado::Biblia, &Estado::DarRevista, &Estado::AlcantarillaAbierta,
    &Estado::Donuts, &Estado::pantalla,   &Estado::churro,
    &Estado::Dinero, &Estado::Revista,    &Estado::Alicates,
};

// Los seis objetos comparten convención.
inline constexpr Valor kNoLoTiene = 0;  // aún no lo ha tenido
inline constexpr Valor kLoLleva = 1;    // lo lleva encima (sólo entonces sale en OBJETOS)
inline constexpr Valor kYaNoLoTiene = 2;  // dado, usado o requisado

}  // namespace zarpon
