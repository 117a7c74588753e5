// La lengua de las ventanas: se elige antes de crear ninguna, y todo lo que
// enseñan sale ya en ella.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "idioma/catalogo.h"
#include "idioma/eleccion.h"
#include "idioma/lenguas.h"

class QWidget;

namespace zarpon::ventanas {

// La lengua del programa, de esa tabla: la de --idioma (--idioma X o
// --idioma=X) y, sin ella, la del entorno. Las demás opciones no se miran,
// como siempre. Si un --idioma trae un valor que no vale, `error` dice el
// porqué en la lengua que queda (una línea, con el nombre del programa
// delante); si no, se queda vacío.
const idioma::Lengua& ElegirLengua(int argc, char** argv, const idioma::Entorno& entorno, idioma::Lenguas lenguas,
                                   std::string& error);

// Pone en la lengua del catálogo los textos que trae dibujados un formulario
// (los de los .ui, que están en castellano): el título de la ventana y, en
// ella y en cada control, el texto, el nombre y la descripción para el
// lector de pantalla. En castellano (sin catálogo) no toca nada.
void TraducirFormulario(QWidget& formulario, const idioma::Catalogo& catalogo);

// El texto en la lengua del catálogo, para Qt.
QString Tr(const idioma::Catalogo& catalogo, std::string_view texto);

}  // namespace zarpon::ventanas
