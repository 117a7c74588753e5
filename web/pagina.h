// Form1 en la página: el frontal del motor escribe en los elementos de
// index.html (los que llevan los nombres de la ventana: Text1, List1,
// Image1 ...) y cada evento de la página es un evento del juego.
//
// Un programa en una pestaña no puede cerrarla: donde la ventana acaba el
// programa, la página acaba el juego. Form1 se queda como estaba, con la
// lista a la vista y sus controles desactivados; no se guarda nada, y debajo
// una línea ofrece volver a jugar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "almacen_navegador.h"
#include "juego_web.h"
#include "motor/frontal.h"
#include "ventanas/historial.h"

namespace zarpon::web {

// Las teclas de la caja de órdenes, con los códigos de la ventana.
inline constexpr int kIntro = 13;
inline constexpr int kEscape = 27;
inline constexpr int kArriba = 38;
inline constexpr int kAbajo = 40;

// Las ventanas que se abren sobre Form1.
enum class Dialogo { Form2, Form3, Salir };

class Pagina : private Frontal {
public:
    Pagina();

    // Form_Load: la sala 1 en la lista, Form1 ya usable y el foco en OBJETOS.
    void Arrancar();

    // Una tecla en Text1, como en la ventana: 13 juega el turno, 27 abre la
    // despedida, 38 y 40 recorren las órdenes ya jugadas. Devuelve si la
    // tecla era suya (y el navegador no debe hacer nada más con ella).
    bool Tecla(int codigo);

    void Command1_Click();  // DESCRIPCIÓN
    void Command2_Click();  // SALIDAS
    void Command3_Click();  // OBJETOS
    void Command4_Click();  // Fin del juego
    void Guardar_Click();
    void Cargar_Click();
    void Acercade_Click();  // Ayuda

    // Se ha pulsado el botón de una ventana («Fin» u OK) o se ha cerrado.
    void Cerrar(Dialogo dialogo);

    // Fuera de Form1: bajar la partida guardada y abrir una del disco.
    void Descargar();
    void Abrir(std::string_view contenido);

    bool acabada() const { return acabada_; }

private:
    std::string Orden() const override;
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen imagen) override;
    void AbrirFinal(Final final) override;
    void Terminar() override;

    // Al acabar cada evento: las líneas nuevas, de una vez, a la región viva.
    void AnunciarRespuesta();

    AlmacenNavegador almacen_;
    ventanas::Historial historial_;
    // Las líneas que ha escrito este evento y siguen en la lista.
    std::vector<std::string> nuevas_;
    bool acabada_ = false;
    JuegoWeb juego_;
};

// Lo que dice el panel de ayuda, de corrido: el texto alternativo de Image3.
std::string TextoDeLaAyuda();

}  // namespace zarpon::web
