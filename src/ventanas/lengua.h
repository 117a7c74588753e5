// La lengua de las ventanas: se elige antes de crear ninguna, y todo lo que
// enseñan sale ya en ella.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "idioma/eleccion.h"

class QWidget;

namespace zarpon::ventanas {

// Elige la lengua del programa con su catálogo: la de --idioma (--idioma X o
// --idioma=X) y, sin ella, la del entorno. Las demás opciones no se miran,
// como siempre. Si un --idioma trae un valor que no vale, se queda la lengua
// del entorno y sale falso, con el porqué en esa lengua en `error` (una
// línea, con el nombre del programa delante).
bool ElegirLengua(int argc, char** argv, const idioma::Entorno& entorno, std::string& error);

// Pone en la lengua elegida los textos que trae dibujados un formulario (los
// de los .ui, que están en castellano): el título de la ventana y, en ella y
// en cada control, el texto, el nombre y la descripción para el lector de
// pantalla. En castellano no toca nada.
void TraducirFormulario(QWidget& formulario);

// El texto en la lengua elegida, para Qt.
QString Tr(std::string_view texto);

}  // namespace zarpon::ventanas
