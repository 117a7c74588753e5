// Las líneas con las que empieza una partida nueva, una por renglón. Se
// compila para Node y se corre al hacer el sitio: index.html las lleva ya
// escritas, y la página las pinta sin esperar al motor la primera vez que
// se juega (primer_pintado.py). Cuando llega el motor, escribe las suyas,
// que son estas.
//
// Uso: sala1_node [CATALOGO.mo]
//   sin catálogo, en castellano; con el de otra lengua (po/<código>.po
//   compilado), en ella, con el mundo de su edición, como la juega la
//   página.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "idioma/catalogo.h"
#include "juego/el_zarpon.h"
#include "mundo/traduccion.h"

namespace {

class Apunte : public zarpon::Frontal {
public:
    void AnadirLinea(std::string_view linea) override {
        std::fwrite(linea.data(), 1, linea.size(), stdout);
        std::fputc('\n', stdout);
    }
    void VaciarOrden() override {}
    void BorrarLista() override {}
    void MostrarImagen(zarpon::Imagen) override {}
    void AbrirFinal(zarpon::Final) override {}
    void Terminar() override {}
};

// La primera sala se describe sin mirar la partida guardada.
class SinPartida : public zarpon::Almacen {
public:
    bool Guardar(const zarpon::Estado&) override { return false; }
    bool Cargar(zarpon::Estado&) override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    zarpon::idioma::Catalogo catalogo;
    if (argc > 1) {
        std::string error;
        std::optional<zarpon::idioma::Catalogo> leido = zarpon::idioma::Catalogo::Cargar(argv[1], &error);
        if (!leido) {
            std::fprintf(stderr, "sala1_node: no se puede leer %s: %s\n", argv[1], error.c_str());
            return 1;
        }
        catalogo = std::move(*leido);
    }
    const zarpon::mundo::Edicion edicion(std::move(catalogo));
    Apunte apunte;
    SinPartida sinPartida;
    zarpon::ElZarpon juego(apunte, sinPartida, [] { return 0.0; }, {}, edicion.aventura());
    juego.Arrancar();
    return 0;
}
