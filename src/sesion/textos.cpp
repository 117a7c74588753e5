// Los textos que la sesión da a los frontales. Salen de la edición que se
// juega: los frontales no miran el mundo, y así el terminal, la ventana y la
// página dicen lo mismo.
#include "sesion/textos.h"

#include "mundo/traduccion.h"
#include "sesion/sesion.h"

namespace zarpon::sesion {

TextoFinal Sesion::TextoDelFinal(Final final) const {
    const mundo::TextoFinal& texto = edicion_->Final(final);
    return {.titular = std::string(texto.titular), .parrafo = std::string(texto.parrafo)};
}

std::vector<std::string> Sesion::LineasDeLaAyuda(std::span<const std::string_view> puntos) const {
    const mundo::TextoAyuda& ayuda = edicion_->Ayuda();
    std::vector<std::string> lineas(ayuda.introduccion.begin(), ayuda.introduccion.end());
    lineas.emplace_back();
    lineas.emplace_back(ayuda.encabezado);
    for (const std::string_view punto : puntos) lineas.emplace_back(edicion_->Tr(punto));
    return lineas;
}

std::string Sesion::TextoDeLaAyuda() const {
    const mundo::TextoAyuda& ayuda = edicion_->Ayuda();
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
