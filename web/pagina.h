// Form1 en la página: la pantalla de la sesión escribe en los elementos de
// index.html (los que llevan los nombres de la ventana: Text1, List1,
// Image1 ...) y cada evento de la página es un evento del juego, como en la
// ventana. Debajo del juego, la barra con la partida guardada, deshacer y
// la partida nueva, y la transcripción.
//
// Un programa en una pestaña no puede cerrarla: donde la ventana acaba el
// programa, la página acaba el juego. Form1 se queda como estaba, con la
// lista a la vista y sus controles desactivados; no se guarda nada, y debajo
// una línea ofrece volver a jugar.
// Recargar la página a media partida no la acaba: se sigue donde estaba.
#pragma once

#include <string_view>

#include "almacen_navegador.h"
#include "motor/azar.h"
#include "sesion/botones.h"
#include "sesion/sesion.h"
#include "sesion/teclas.h"
#include "sesion/textos.h"
#include "sesion/vista.h"

namespace zarpon::web {

class Pagina : private sesion::Vista {
public:
    explicit Pagina(Reloj reloj = SegundosDesdeMedianoche);

    // Form_Load: la sala 1 en la lista, o la sesión que quedó a medias;
    // Form1 ya usable y el foco en OBJETOS.
    void Arrancar();

    // Una tecla en Text1. Devuelve si era del juego (y el navegador no debe
    // hacer nada más con ella).
    bool Tecla(const sesion::Tecla& tecla);
    void Pulsar(Boton boton);

    // Se ha pulsado el botón de una de las ventanas que acaban el juego (la
    // de la victoria, la de la derrota o la despedida) o se ha cerrado.
    void Cerrar();

    // La barra de debajo del juego.
    void Deshacer();
    void PreguntarNuevaPartida();  // abre la pregunta
    void NuevaPartida();           // se ha contestado que sí
    void Descargar();              // la partida guardada, como partida.dat
    void Abrir(std::string_view contenido);  // una partida.dat del disco
    void DescargarTranscripcion();

    bool acabada() const { return acabada_; }
    const sesion::Sesion& sesion() const { return sesion_; }

private:
    std::string Orden() const override;
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen imagen) override;
    void AbrirFinal(Final final) override;
    void Terminar() override;
    void PonerOrden(std::string_view texto) override;
    void Anunciar(std::string_view texto) override;
    void Avisar(std::string_view aviso) override;
    void Transcribir(const std::vector<std::string>& lineas) override;

    AlmacenNavegador almacen_;
    CajonNavegador cajon_;
    sesion::Sesion sesion_;
    bool acabada_ = false;
};

}  // namespace zarpon::web
