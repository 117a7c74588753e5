// Lo que comparten las pruebas de las salas: contar caracteres, reunir todo lo
// que una sala puede escribir, lo que sacan DESCRIPCIÓN y SALIDAS, el estado en
// claro, una carpeta propia para cada prueba que guarda, y las filas de las
// tablas que comparten varias salas.
#pragma once

#include <gtest/gtest.h>


#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "carpeta.h"
#include "doble.h"
#include "motor/coincide.h"
#include "mundo/mundo.h"
#include "textos_esperados.h"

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
    p.juego.Pulsar(Boton::Descripcion);
    return p.frontal.lista;
}

// Lo que escribe SALIDAS con ese estado.
inline Lineas SalidasDe(const Estado& estado) {
    Partida p;
    p.Poner(estado);
    p.juego.Pulsar(Boton::Salidas);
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

// Quién contesta: una regla de la sala (por su nombre), la regla de antes de
// la sala o la cola común.
struct Respuesta {
    enum class De { Sala, ReglaPrevia, NoEntiendo, MirarGenerico };
    De de;
    std::string_view regla = {};
};
constexpr Respuesta LaRegla(std::string_view nombre) { return {Respuesta::De::Sala, nombre}; }
inline constexpr Respuesta kReglaPrevia{Respuesta::De::ReglaPrevia};
inline constexpr Respuesta kNoEntiendo{Respuesta::De::NoEntiendo};
inline constexpr Respuesta kMirarGenerico{Respuesta::De::MirarGenerico};

// Lo que escribe una regla de la sala, copiado a mano en la prueba de cada
// sala: su nombre, sus líneas y, si lleva a otra sala, la descripción de la
// sala nueva debajo.
struct LoQueEscribe {
    std::string_view regla;
    Lineas lineas;
    bool yLaSalaNueva = false;
};
inline LoQueEscribe Dice(std::string_view regla, Lineas lineas) { return {regla, std::move(lineas)}; }
inline LoQueEscribe DiceYPasa(std::string_view regla, Lineas lineas) { return {regla, std::move(lineas), true}; }
inline LoQueEscribe Pasa(std::string_view regla) { return {regla, {}, true}; }

// Lo que escriben las reglas de una sala, cada una por su nombre.
using TextosDeLaSala = std::vector<LoQueEscribe>;

// La regla de la sala que se llama así; la prueba falla si no hay ninguna.
inline const Regla* ReglaLlamada(const DatosSala& sala, std::string_view nombre) {
    for (const auto& regla : sala.reglas)
        if (regla.nombre == nombre) return &regla;
    ADD_FAILURE() << "la sala " << sala.numero << " no tiene ninguna regla «" << nombre << "»";
    return nullptr;
}

// Quién contesta la orden en la sala, mirado a mano: la primera regla de la
// cadena que casa con la orden (con el vocabulario del juego) y cuyas
// pruebas se cumplen. Su nombre, o "" si no contesta ninguna.
inline std::string_view QuienContesta(const DatosSala& sala, std::string_view orden, const Estado& estado) {
    const Sustituciones vocabulario = mundo::ElMundoOriginal().sustituciones;
    for (const auto& regla : sala.reglas) {
        bool casa = regla.cualquierOrden;
        for (const auto patron : regla.patrones) casa = casa || Coincide(patron, orden, vocabulario);
        bool cumple = casa;
        for (const auto& prueba : regla.pruebas) cumple = cumple && prueba.SeCumple(estado);
        if (cumple) return regla.nombre;
    }
    return {};
}

// La lista que deja esa respuesta. Con el reloj en HoraQueSaca(0, 4) el sorteo
// sale por debajo de un cuarto, así que la cola común saca siempre su primera
// respuesta, sea entre dos o entre cuatro.
inline Lineas Esperadas(const TextosDeLaSala& textos, Respuesta r, const Estado& despues) {
    switch (r.de) {
        case Respuesta::De::ReglaPrevia:
            return esperado::kMirarElChurroQueLleva;
        case Respuesta::De::NoEntiendo:
            return esperado::kNoEntiendo;
        case Respuesta::De::MirarGenerico:
            return esperado::kMirarGenerico;
        case Respuesta::De::Sala:
            break;
    }
    const auto escrita = std::find_if(textos.begin(), textos.end(),
                                      [&](const LoQueEscribe& t) { return t.regla == r.regla; });
    if (escrita == textos.end()) {
        ADD_FAILURE() << "la prueba no dice qué escribe la regla «" << r.regla << "»";
        return {};
    }
    const LoQueEscribe& regla = *escrita;
    Lineas lineas = regla.lineas;
    if (regla.yLaSalaNueva) {
        const Lineas& destino = esperado::Descripcion(despues);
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

// Juega la orden del caso con su estado y comprueba que la regla nombrada es
// la que contesta, la lista entera, el estado que queda y la caja vacía.
inline void ComprobarRegla(const CasoRegla& c, const TextosDeLaSala& textos) {
    if (c.respuesta.de == Respuesta::De::Sala) {
        const DatosSala* sala = mundo::BuscarSala(c.antes.pantalla);
        ASSERT_NE(sala, nullptr);
        ASSERT_NE(ReglaLlamada(*sala, c.respuesta.regla), nullptr);
        EXPECT_EQ(QuienContesta(*sala, c.orden, c.antes), c.respuesta.regla);
    }
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(textos, c.respuesta, c.despues));
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(c.despues));
    EXPECT_EQ(p.frontal.orden, "");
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
