// Lo que comparten las pruebas de las salas: contar caracteres, reunir todo lo
// que una sala puede escribir, lo que sacan DESCRIPCIÓN y SALIDAS, el estado en
// claro, y las filas de las tablas que comparten varias salas.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "doble.h"
#include "mundo/comun.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {

using Lineas = std::vector<std::string>;

// Caracteres, no bytes: las tildes y las eñes ocupan dos bytes en UTF-8.
inline std::size_t Caracteres(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(
        texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Todas las líneas que puede escribir la sala: descripción, salidas y reglas.
inline std::vector<std::string_view> TodasLasLineas(const DatosSala& sala) {
    std::vector<std::string_view> todas;
    for (const auto& v : sala.descripcion) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& v : sala.salidas) todas.insert(todas.end(), v.lineas.begin(), v.lineas.end());
    for (const auto& r : sala.reglas) todas.insert(todas.end(), r.efecto.lineas.begin(), r.efecto.lineas.end());
    return todas;
}

// Lo que escribe DESCRIPCIÓN con ese estado.
inline Lineas DescripcionDe(const Estado& estado) {
    Partida p;
    p.Poner(estado);
    p.juego.Command1_Click();
    return p.frontal.lista;
}

// Lo que escribe SALIDAS con ese estado.
inline Lineas SalidasDe(const Estado& estado) {
    Partida p;
    p.Poner(estado);
    p.juego.Command2_Click();
    return p.frontal.lista;
}

// El estado en claro, para que un fallo diga qué variable cambió.
inline std::string EstadoEnClaro(const Estado& e) {
    std::string s;
    const char* nombres[] = {"Biblia", "DarRevista", "AlcantarillaAbierta", "Donuts", "pantalla",
                             "churro", "Dinero", "Revista", "Alicates"};
    for (std::size_t i = 0; i < kVariablesEnOrden.size(); ++i)
        s += std::string(nombres[i]) + "=" + std::to_string(e.*kVariablesEnOrden[i]) + " ";
    return s;
}

// --- Filas que dicen qué regla contesta -------------------------------------

// Quién contesta: una regla de la sala (por su número, desde 1) o la cola común.
struct Respuesta {
    enum class De { Sala, NoEntiendo, MirarGenerico };
    De de;
    int regla = 0;
};
constexpr Respuesta LaRegla(int n) { return {Respuesta::De::Sala, n}; }
inline constexpr Respuesta kNoEntiendo{Respuesta::De::NoEntiendo};
inline constexpr Respuesta kMirarGenerico{Respuesta::De::MirarGenerico};

// La lista que deja esa respuesta. Con el reloj en HoraQueSaca(0, 4) el sorteo
// sale por debajo de un cuarto, así que la cola común saca siempre su primera
// respuesta, sea entre dos o entre cuatro.
inline Lineas Esperadas(const DatosSala& sala, Respuesta r, const Estado& despues) {
    switch (r.de) {
        case Respuesta::De::NoEntiendo:
            return {std::string(comun::kNoEntiendo[0])};
        case Respuesta::De::MirarGenerico:
            return Lineas(comun::kMirarGenerico[0].begin(), comun::kMirarGenerico[0].end());
        case Respuesta::De::Sala:
            break;
    }
    // Las propias líneas de la regla y, si lleva a otra sala, su descripción.
    const Efecto& efecto = sala.reglas.at(static_cast<std::size_t>(r.regla - 1)).efecto;
    Lineas lineas(efecto.lineas.begin(), efecto.lineas.end());
    if (efecto.movimiento != Efecto::Movimiento::Ninguno) {
        const Lineas destino = DescripcionDe(despues);
        lineas.insert(lineas.end(), destino.begin(), destino.end());
    }
    return lineas;
}

// Una orden con un estado de partida, quién la contesta y el estado después.
struct CasoRegla {
    const char* nombre;
    Estado antes;
    const char* orden;
    Respuesta respuesta;
    Estado despues;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
inline void PrintTo(const CasoRegla& c, std::ostream* os) { *os << c.nombre; }

// --- Filas que dicen lo que escribe una regla ------------------------------

// Los textos de las reglas que escriben algo: cuántas líneas, la primera si
// es fija, y algo que tiene que decir.
struct CasoLoQueDice {
    const char* nombre;
    int regla;
    std::size_t lineas;
    std::string_view primera;
    std::string_view dice;
};

// Para que gtest nombre el caso y no vuelque sus bytes.
inline void PrintTo(const CasoLoQueDice& c, std::ostream* os) { *os << c.nombre; }

// Mira las líneas de esa regla de la sala: cuántas son, la primera, que digan
// lo que tienen que decir y que ninguna vaya en blanco.
inline void ComprobarLoQueDice(const DatosSala& sala, const CasoLoQueDice& c) {
    const Texto texto = sala.reglas.at(static_cast<std::size_t>(c.regla - 1)).efecto.lineas;
    const Lineas lineas(texto.begin(), texto.end());
    ASSERT_EQ(lineas.size(), c.lineas);
    if (!c.primera.empty()) {
        EXPECT_EQ(lineas[0], c.primera);
    }
    std::string todo;
    for (const auto& linea : lineas) todo += linea + " ";
    EXPECT_NE(todo.find(c.dice), std::string::npos) << todo;
    for (const auto& linea : lineas) EXPECT_FALSE(linea.empty());
}

// --- Filas que dicen cómo queda la pantalla ---------------------------------

// Una orden escrita (o un botón pulsado) con un estado de partida: cuántas
// líneas quedan, cuál es la primera, otra línea que mirar y el estado después.
struct CasoPantalla {
    const char* nombre;
    Estado antes;
    const char* orden = nullptr;
    void (Juego::*boton)() = nullptr;
    std::size_t lineas = 0;
    std::string_view primera;
    Estado despues;
    std::size_t en = 0;
    std::string_view dice = {};  // sin valor: no se mira ninguna otra línea
};

// Para que gtest nombre el caso y no vuelque sus bytes.
inline void PrintTo(const CasoPantalla& c, std::ostream* os) { *os << c.nombre; }

// Juega la fila y mira la lista, el estado y que la orden quede borrada.
inline void ComprobarPantalla(const CasoPantalla& c) {
    Partida p;
    p.hora = HoraQueSaca(0, 4);  // la cola común saca siempre su primera respuesta
    p.Poner(c.antes);
    if (c.boton != nullptr) {
        (p.juego.*c.boton)();
    } else {
        p.Orden(c.orden);
    }
    const auto& lista = p.frontal.lista;
    ASSERT_EQ(lista.size(), c.lineas);
    EXPECT_EQ(lista.front(), c.primera);
    if (c.dice.data() != nullptr) {
        ASSERT_LT(c.en, lista.size());
        EXPECT_EQ(lista[c.en], c.dice);
    }
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(c.despues));
    EXPECT_EQ(p.frontal.orden, "");
}

}  // namespace zarpon::pruebas
