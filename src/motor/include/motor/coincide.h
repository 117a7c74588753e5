// El comparador de órdenes: no hay analizador, sólo esta prueba.
//
// Una orden coincide con un patrón cuando cada palabra del patrón aparece en
// algún sitio de la orden normalizada. Las palabras del patrón llevan pegado el
// espacio que las termina, así que todas menos la última tienen que ir seguidas
// de un espacio en la orden.
#pragma once

#include <string>
#include <string_view>

namespace zarpon {

// Mayúsculas (también las letras latinas acentuadas), y después la tabla de
// sustituciones en su orden: comas y puntos fuera, acentos fuera, sinónimos.
std::string NormalizarOrden(std::string_view orden);

// Mayúsculas, sin tocar nada más.
std::string Mayusculas(std::string_view texto);

// ¿Aparecen todas las palabras del patrón en la orden ya normalizada?
bool CoincideNormalizada(std::string_view patron, std::string_view normalizada);

// Coincide(patrón, orden), tal como la usan las reglas.
bool Coincide(std::string_view patron, std::string_view orden);

}  // namespace zarpon
