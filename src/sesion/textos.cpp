#include "sesion/textos.h"

#include "mundo/mundo.h"

namespace zarpon::sesion {

std::string TextoDeLaAyuda(const mundo::TextoAyuda& ayuda) {
    // Los párrafos del dibujo van partidos en renglones: se leen de corrido.
    std::string texto;
    for (const auto linea : ayuda.introduccion) {
        if (!texto.empty()) texto += ' ';
        texto += linea;
    }
    texto += '\n';
    texto += ayuda.encabezado;
    // Los puntos empiezan con un guion, que no hace falta oír.
    for (auto punto : ayuda.puntos) {
        if (punto.starts_with("- ")) punto.remove_prefix(2);
        texto += '\n';
        texto += punto;
    }
    return texto;
}

}  // namespace zarpon::sesion
