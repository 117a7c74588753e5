// Lo que el motor juega: las salas y lo que no es de ninguna sala. Quien
// monta el juego se lo da hecho; el motor no conoce otra aventura que ésta.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "motor/boton.h"
#include "motor/coincide.h"
#include "motor/estado.h"
#include "motor/regla.h"

namespace zarpon {

// Un objeto que sale en OBJETOS mientras se lleva encima.
struct LineaDeObjeto {
    Variable variable;
    std::string_view linea;
};

// Una orden que una lengua entiende sólo entera, como la escriben sus
// jugadores por costumbre («I», «L»): o pulsa un botón, o se juega como otra
// orden. Se compara con la orden en mayúsculas, pasada por las sustituciones
// y con los espacios juntados.
struct OrdenEntera {
    std::string_view orden;
    std::optional<Boton> boton = std::nullopt;
    std::string_view cambia = {};  // si no pulsa ningún botón
};

struct Aventura {
    // Donde empieza la partida.
    Valor primeraSala = 0;
    // La sala con ese número, o nada si la pantalla no es ninguna sala (y
    // entonces no hay ni descripción, ni salidas, ni reglas propias). Se piden
    // de una en una: sólo se monta la sala que se juega.
    std::function<const DatosSala*(Valor numero)> sala = nullptr;

    // El vocabulario: lo que se cambia en cada orden, en este orden, antes de
    // compararla con ningún patrón. Sin tabla, sólo se pasa a mayúsculas.
    Sustituciones sustituciones = {};
    // Después, en las lenguas que lo piden: primero las órdenes enteras, y
    // luego las palabras enteras que se cambian (CambiarPalabras). Si hay
    // alguna de las dos, los espacios de la orden se juntan antes.
    std::span<const OrdenEntera> ordenesEnteras = {};
    Sustituciones palabras = {};

    // Cualquier orden que lo contenga acaba el programa antes que nada.
    std::string_view patronFin = {};
    // Antes de la cadena de la sala.
    Regla reglaPrevia = {};
    // Después de la cadena de la sala, en orden.
    std::vector<Regla> colaComun = {};
    // Si nada ha contestado y la orden lo contiene, una de estas respuestas al azar.
    std::string_view patronMirar = {};
    std::vector<Texto> mirarGenerico = {};
    // Y si tampoco, una de estas líneas al azar.
    std::vector<std::string_view> noEntiendo = {};

    // OBJETOS: la primera línea sale siempre; las demás, lo que se lleve, en este orden.
    std::string_view siempreEnObjetos = {};
    std::vector<LineaDeObjeto> objetos = {};

    // Lo que contestan Guardar Partida y Cargar Partida.
    std::string_view partidaGuardada = {};
    std::string_view noSePuedeGuardar = {};
    std::string_view noSePuedeCargar = {};
};

}  // namespace zarpon
