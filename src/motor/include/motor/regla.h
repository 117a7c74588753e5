// La forma en que cada sala escribe su comportamiento: textos como listas de
// líneas y una cadena de reglas en orden. La primera regla que se cumple
// dispara y acaba el turno; si no se cumple ninguna, sigue la cola común.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "motor/estado.h"
#include "motor/frontal.h"

namespace zarpon {

// Un texto ya partido en líneas: cada línea es una entrada de la lista.
using Texto = std::span<const std::string_view>;

// variable = valor
struct Prueba {
    Variable variable;
    Valor valor;

    bool SeCumple(const Estado& estado) const { return estado.*variable == valor; }
};

// Un cambio del estado: poner una constante, o sumar uno al contador.
struct Cambio {
    enum class Tipo { Poner, SumarUno };
    Variable variable;
    Valor valor = 0;
    Tipo tipo = Tipo::Poner;

    void Aplicar(Estado& estado) const;
};

inline Cambio Poner(Variable variable, Valor valor) { return {variable, valor, Cambio::Tipo::Poner}; }
// Sube de uno en uno sin pasar nunca de 32767: el contador no da la vuelta.
inline Cambio SumarUno(Variable variable) { return {variable, 0, Cambio::Tipo::SumarUno}; }

// Qué hace una regla cuando dispara, en este orden: limpiar, escribir sus
// líneas, cambiar el estado, moverse de sala y, en el acto final, abrir una
// ventana de final.
struct Efecto {
    enum class Movimiento {
        Ninguno,
        IrAPantalla,      // limpia, cambia de sala y la describe
        DescribirDebajo,  // cambia de sala y escribe su descripción bajo las líneas
    };

    bool limpiar = true;
    Texto lineas = {};
    std::vector<Cambio> cambios = {};
    Movimiento movimiento = Movimiento::Ninguno;
    Valor destino = 0;
    std::optional<Final> final = std::nullopt;
};

// Limpiar y escribir unas líneas, con sus cambios de estado.
inline Efecto Responder(Texto lineas, std::vector<Cambio> cambios = {}) {
    return {.lineas = lineas, .cambios = std::move(cambios)};
}

// IrAPantalla(n): limpiar, pantalla := n, Describir.
inline Efecto IrA(Valor destino) {
    return {.limpiar = false, .movimiento = Efecto::Movimiento::IrAPantalla, .destino = destino};
}

// Limpiar, escribir las líneas propias, cambiar el estado, y la descripción de
// la sala nueva debajo, sin volver a limpiar.
inline Efecto ResponderYSeguir(Texto lineas, std::vector<Cambio> cambios, Valor destino) {
    return {.lineas = lineas,
            .cambios = std::move(cambios),
            .movimiento = Efecto::Movimiento::DescribirDebajo,
            .destino = destino};
}

// Ni limpia ni escribe: abre la ventana del final.
inline Efecto AbrirFinal(Final final) { return {.limpiar = false, .final = final}; }

// Se cumple cuando la orden casa con alguno de los patrones (o con cualquier
// orden, si así se dice) y además se cumplen todas las pruebas.
struct Regla {
    // Cómo la llama quien escribe la sala («coger el churro»), para las
    // pruebas y los mensajes; el motor no lo mira. Puede quedar sin nombre.
    std::string_view nombre = {};
    std::vector<std::string_view> patrones = {};
    std::vector<Prueba> pruebas = {};
    Efecto efecto = {};
    bool cualquierOrden = false;
};

// Una descripción o un texto de salidas que depende del estado: vale la
// primera variante cuyas pruebas se cumplen (la última no lleva ninguna).
struct Variante {
    std::vector<Prueba> pruebas = {};
    Texto lineas = {};
};

struct DatosSala {
    Valor numero = 0;
    std::vector<Variante> descripcion = {};
    std::vector<Cambio> alDescribir = {};  // lo que cambia cada vez que se describe
    std::vector<Variante> salidas = {};
    std::vector<Regla> reglas = {};
};

}  // namespace zarpon
