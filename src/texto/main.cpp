// zarpon-texto: El Zarpón en un terminal.
#include <csignal>
#include <cstdio>
#include <string>

#include "idioma/eleccion.h"
#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "texto/terminal.h"

int main(int argc, char** argv) {
    // La lengua, antes que nada: la ayuda y los errores de las opciones ya
    // salen en ella. Su edición vive aquí, lo que dura el programa.
    const zarpon::idioma::Lenguas lenguas = zarpon::idioma::LenguasDelPrograma();
    const zarpon::idioma::Lengua& lengua =
        *zarpon::idioma::LenguaDelPrograma(argc, argv, zarpon::idioma::EntornoDelProceso(), lenguas).lengua;
    std::string error;
    const zarpon::mundo::Edicion edicion(zarpon::idioma::CatalogoDelPrograma(lengua, &error), &lengua);
    if (!error.empty()) std::fprintf(stderr, "zarpon-texto: %s\n", error.c_str());
    std::string mensaje;
    int codigo = 0;
    const auto opciones = zarpon::texto::LeerOpciones(argc, argv, lenguas, edicion.catalogo(), mensaje, codigo);
    if (!opciones) {
        std::fputs(mensaje.c_str(), codigo == 0 ? stdout : stderr);
        return codigo;
    }
    // Si quien lee se va, se acaba sin ruido en vez de morir por la señal.
    std::signal(SIGPIPE, SIG_IGN);
    return zarpon::texto::Jugar(stdin, stdout, *opciones, stderr, edicion);
}
