// El juego en un terminal: la lista se escribe entera tras cada evento.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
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
    void BorrarLista() override { lista_.clear(); }
    void AnadirLinea(std::string_view linea) override { lista_.emplace_back(linea); }
    void MostrarImagen(Imagen imagen) override { imagen_ = imagen; }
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
    std::vector<std::string> avisos_;
    std::FILE* transcripcion_ = nullptr;
};

struct Opciones {
    // --continuar: la sesión de la ventana, retomada y guardada.
    bool continuar = false;
    // --transcripcion FICHERO: la transcripción se añade a ese fichero.
    std::optional<std::string> transcripcion;
    // --idioma X: la lengua de la tabla, en vez de la del entorno (nada: sin
    // la opción).
    const idioma::Lengua* idioma = nullptr;
};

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
