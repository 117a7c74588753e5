// El comparador de órdenes: no hay analizador, sólo esta prueba.
//
// Una orden coincide con un patrón cuando cada palabra del patrón aparece en
// algún sitio de la orden normalizada. Las palabras del patrón llevan pegado el
// espacio que las termina, así que todas menos la última tienen que ir seguidas
// de un espacio en la orden.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarpon {

// Una entrada de la tabla de sustituciones: cada aparición de `busca` en la
// orden, también dentro de una palabra más larga, pasa a ser `pon`.
struct Sustitucion {
    std::string_view busca;
    std::string_view pon;
};

// El vocabulario de una aventura: las entradas se aplican una tras otra, cada
// una sobre lo que dejó la anterior. La tabla es del mundo, no del motor.
using Sustituciones = std::span<const Sustitucion>;

// Mayúsculas (también las letras latinas acentuadas), y después la tabla de
// sustituciones en su orden. A los patrones no se les aplica nunca.
std::string NormalizarOrden(std::string_view orden, Sustituciones tabla);

// Para las lenguas que cambian palabras enteras y no trozos: los espacios
// seguidos quedan en uno y los de los extremos se quitan.
std::string JuntarEspacios(std::string_view texto);

// Cada palabra entera de la orden ya normalizada que esté a la izquierda de
// la tabla pasa a ser la de su derecha (la primera entrada que la nombre; lo
// puesto no se vuelve a mirar). Sale con un espacio a cada lado, para que
// cada palabra, también la última, vaya seguida de un espacio.
std::string CambiarPalabras(std::string_view normalizada, Sustituciones palabras);

// Mayúsculas, sin tocar nada más.
std::string Mayusculas(std::string_view texto);

// Los trozos de texto entre separadores (el último puede ser vacío); las
// vistas apuntan dentro de texto. Lo usan las tablas en texto: los patrones
// de un catálogo, su vocabulario y el registro de la sesión.
std::vector<std::string_view> Partir(std::string_view texto, char separador);

// ¿Aparecen todas las palabras del patrón en la orden ya normalizada?
bool CoincideNormalizada(std::string_view patron, std::string_view normalizada);

// Coincide(patrón, orden) con la tabla de la aventura, tal como la usan las reglas.
bool Coincide(std::string_view patron, std::string_view orden, Sustituciones tabla);

}  // namespace zarpon
