// Las líneas con las que empieza una partida nueva, una por renglón. Se
// compila para Node y se corre al hacer el sitio: index.html las lleva ya
// escritas, y la página las pinta sin esperar al motor la primera vez que
// se juega (primer_pintado.py). Cuando llega el motor, escribe las suyas,
// que son estas.
#include <cstdio>
#include <string_view>

#include "juego/el_zarpon.h"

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

int main() {
    Apunte apunte;
    SinPartida sinPartida;
    zarpon::ElZarpon juego(apunte, sinPartida, [] { return 0.0; });
    juego.Arrancar();
    return 0;
}
