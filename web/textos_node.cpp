// Los textos castellanos de la página, de sus tablas (la de los botones y
// textos_de_la_pagina.h), en JSON. Se compila para Node y se corre al hacer
// el sitio: textos.py los escribe en index.html, en arranque.js y en el
// manifiesto, y saca de ellos los de cada lengua. Así ningún texto de la
// página se escribe dos veces.
//
// Uso: textos_node [CATALOGO.mo]
//   con el catálogo de otra lengua, los elementos de index.html en ella, tal
//   como los pone la página al arrancar en esa lengua (Pagina::PonerTextos):
//   primer_pintado.py los lleva a index.html para pintarla antes de que
//   llegue el juego.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "idioma/catalogo.h"
#include "sesion/botones.h"
#include "textos_de_la_pagina.h"

namespace {

std::string Json(std::string_view texto) {
    std::string salida = "\"";
    for (const char c : texto) {
        switch (c) {
            case '"': salida += "\\\""; break;
            case '\\': salida += "\\\\"; break;
            case '\n': salida += "\\n"; break;
            case '\t': salida += "\\t"; break;
            default: salida.push_back(c);
        }
    }
    return salida + "\"";
}

std::string Elemento(std::string_view id, const char* atributo, std::string_view texto) {
    return "{\"id\":" + Json(id) + ",\"atributo\":" + (atributo ? Json(atributo) : std::string("null")) +
           ",\"texto\":" + Json(texto) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zarpon;
    idioma::Catalogo catalogo;
    if (argc > 1) {
        std::string error;
        std::optional<idioma::Catalogo> leido = idioma::Catalogo::Cargar(argv[1], &error);
        if (!leido) {
            std::fprintf(stderr, "textos_node: no se puede leer %s: %s\n", argv[1], error.c_str());
            return 1;
        }
        catalogo = std::move(*leido);
    }
    // Los elementos de index.html, en el orden en que los pone la página al
    // cambiar de lengua: si dos dicen lo mismo de un elemento, vale el último.
    std::string elementos;
    const auto anadir = [&](std::string_view id, const char* atributo, std::string_view texto) {
        elementos += (elementos.empty() ? "" : ",\n") + Elemento(id, atributo, texto);
    };
    for (const sesion::DatosBoton& b : sesion::kBotones) {
        anadir(b.control, nullptr, sesion::Rotulo(b.boton, catalogo));
        anadir(b.control, "aria-description", sesion::Descripcion(b.boton, catalogo));
        if (b.rotulo.ends_with(' ')) anadir(b.control, "aria-label", sesion::NombreAccesible(b.boton, catalogo));
    }
    for (const web::TextoDeLaPagina& t : web::kTextosDeLaPagina) anadir(t.id, t.atributo, catalogo.Traducir(t.texto));

    std::string avisos;
    for (const web::AvisoDeArranque& a : web::kAvisosDeArranque)
        avisos += (avisos.empty() ? "" : ",\n") + Json(a.clave) + ":" + Json(a.texto);

    const std::string salida = "{\"elementos\":[\n" + elementos + "\n],\n\"sinGuion\":" + Json(web::kSinGuion) +
                               ",\n\"avisos\":{\n" + avisos + "\n},\n\"manifiesto\":{\"name\":" +
                               Json(web::kNombreDelJuego) + ",\"short_name\":" + Json(web::kNombreDelJuego) +
                               ",\"description\":" + Json(web::kDescripcionDelJuego) + "}}\n";
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    return 0;
}
