// La lengua en que habla el programa. Se elige una vez, al arrancar (la
// ventana, el terminal o la página), y desde entonces todo lo que se enseña
// pasa por su catálogo. Sin elegir nada, castellano: el texto original.
#pragma once

#include <string_view>

#include "idioma/catalogo.h"
#include "idioma/eleccion.h"

namespace zarpon::idioma {

void Elegir(Idioma idioma, Catalogo catalogo);

Idioma Elegido();
const Catalogo& CatalogoElegido();

// El texto en la lengua elegida (el mismo texto si su catálogo no lo trae).
std::string_view Tr(std::string_view id);
std::string_view Tr(std::string_view contexto, std::string_view id);

}  // namespace zarpon::idioma
