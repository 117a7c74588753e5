// El juego en un terminal: la lista se escribe entera tras cada evento.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "idioma/catalogo.h"
#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "sesion/vista.h"

namespace zarpon::texto {

// La vista del terminal: guarda lo que la sesión enseña (la lista, la caja de
// órdenes, el final, los avisos) para escribirlo tras cada evento.
class VistaTerminal : public sesion::Vista {
public:
    void PonerOrden(std::string orden) { orden_ = std::move(orden); }

    std::string Orden() const override { return orden_; }
    void VaciarOrden() override { orden_.clear(); }
    void BorrarLista() override {
        lista_.clear();
        tocoLaLista_ = true;
    }
    void AnadirLinea(std::string_view linea) override {
        lista_.emplace_back(linea);
        tocoLaLista_ = true;
    }
    void MostrarImagen(Imagen imagen) override {
        imagen_ = imagen;
        if (imagen == Imagen::Ayuda) ensenoLaAyuda_ = true;
    }
    void AbrirFinal(Final final) override { final_ = final; }
    void Terminar() override { terminado_ = true; }
    void PonerOrden(std::string_view texto) override { orden_ = texto; }
    void Anunciar(std::string_view) override {}
    void Avisar(std::string_view aviso) override { avisos_.emplace_back(aviso); }
    // Con --transcripcion, cada evento se añade al fichero según se juega.
    void Transcribir(const std::vector<std::string>& lineas) override;

    void TranscribirEn(std::FILE* fichero) { transcripcion_ = fichero; }
    // Los avisos pendientes de escribir, y se olvidan.
    std::vector<std::string> SacarAvisos() { return std::exchange(avisos_, {}); }

    // Empieza lo que hace una línea: SoloLaAyuda dirá si sólo enseñó la ayuda
    // (el botón Ayuda, o una orden que lo pulsa), sin tocar la lista. Lo que
    // la toca, como deshacer hasta donde estaba la ayuda, escribe la lista.
    void EmpezarEvento() { ensenoLaAyuda_ = tocoLaLista_ = false; }
    bool SoloLaAyuda() const { return ensenoLaAyuda_ && !tocoLaLista_; }

    const std::vector<std::string>& lista() const { return lista_; }
    Imagen imagen() const { return imagen_; }
    std::optional<Final> final() const { return final_; }
    bool terminado() const { return terminado_; }

private:
    std::string orden_;
    std::vector<std::string> lista_;
    Imagen imagen_ = Imagen::Titulo;
    std::optional<Final> final_;
    bool terminado_ = false;
    bool ensenoLaAyuda_ = false;
    bool tocoLaLista_ = false;
    std::vector<std::string> avisos_;
    std::FILE* transcripcion_ = nullptr;
};

struct Opciones {
    // --continuar (--continue): la sesión de la ventana, retomada y guardada.
    bool continuar = false;
    // --transcripcion (--transcript) FICHERO: la transcripción se añade a
    // ese fichero.
    std::optional<std::string> transcripcion;
    // --idioma X (o --language X): la lengua de la tabla, en vez de la del
    // entorno (nada: sin la opción).
    const idioma::Lengua* idioma = nullptr;
};

// Una línea de la lista partida en renglones de `ancho` columnas, por los
// blancos entre palabras (que se quitan donde se parte); sólo una palabra
// más ancha que eso se parte por dentro. El primer renglón empieza en
// `columna` (tras el indicador, si lo hay). Con ancho 0, la línea entera.
std::vector<std::string> PartirEnRenglones(std::string_view linea, std::size_t ancho, std::size_t columna = 0);

// Lee las opciones de la línea de órdenes; --idioma, entre esas lenguas.
// Nada si no valen o se pide la ayuda; entonces `mensaje` dice qué escribir
// (en la lengua del catálogo) y `codigo` con qué salir.
std::optional<Opciones> LeerOpciones(int argc, char** argv, idioma::Lenguas lenguas, const idioma::Catalogo& catalogo,
                                     std::string& mensaje, int& codigo);

// Lee órdenes y botones de la entrada hasta que el juego acaba o se acaba la
// entrada, jugando el mundo de esa edición (que vive más que la partida).
// Los avisos de la sesión van a `errores`. Devuelve el código de salida del
// programa.
int Jugar(std::FILE* entrada, std::FILE* salida, const Opciones& opciones = {}, std::FILE* errores = stderr,
          const mundo::Edicion& edicion = mundo::EdicionOriginal());

}  // namespace zarpon::texto
