// Form1, la ventana del juego: la lista, la caja de órdenes, el panel de
// dibujos y los siete botones. Es la pantalla de la sesión: el juego escribe
// en ella y cada evento suyo es un evento del juego. Además de lo de
// siempre, Control+Z deshace, Control+T abre la transcripción y Control+N
// empieza una partida nueva (también con el menú de la lista).
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "juego/el_zarpon.h"
#include "motor/azar.h"
#include "partida/partida.h"
#include "sesion/cajon.h"
#include "sesion/sesion.h"
#include "sesion/vista.h"

class QAction;
class QLabel;
class QPushButton;

namespace Ui {
class Form1;
}

namespace zarpon::ventanas {

class Anuncio;
class Form2;
class Form3;
class Transcripcion;

// Acabar el programa: en el juego de verdad cierra las ventanas y sale de
// los bucles de eventos; en las pruebas, lo que la prueba quiera observar.
using Salir = std::function<void()>;

// Busca en el sistema las letras con que Form1 pinta sus controles, sin
// ventana: en otro hilo, mientras la ventana se monta (LetrasDelSistema).
void AdelantarLetras();

class Form1 : public QWidget, private sesion::Vista {
    Q_OBJECT

public:
    // La sesión se guarda en `carpetaSesion` (la de estado del usuario); con
    // una ruta vacía no se guarda en ninguna parte.
    explicit Form1(Salir salir, Reloj reloj = SegundosDesdeMedianoche,
                   std::filesystem::path partida = kFicheroPartida,
                   std::filesystem::path carpetaSesion = sesion::CarpetaDeEstado(),
                   const mundo::Edicion& edicion = mundo::EdicionOriginal(), QWidget* parent = nullptr);
    ~Form1() override;

    const sesion::Sesion& sesion() const { return sesion_; }
    // El último aviso de la sesión (nada que deshacer ...).
    const QString& aviso() const { return aviso_; }

public slots:
    // Se ha pulsado uno de los siete botones (Command1 ... Acercade; cuál es
    // cuál lo dice la tabla de botones).
    void Pulsar(Boton boton);

    // Lo que no está en la ventana de siempre: Control+Z, Control+T y
    // Control+N, y el menú de la lista.
    void Deshacer_Triggered();
    void Transcripcion_Triggered();
    void NuevaPartida_Triggered();

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Cada tecla que llega a uno de los siete botones con el foco. Devuelve
    // si la tecla era del juego (Intro, o una letra que va a la caja).
    bool Boton_KeyPress(QPushButton& boton, const QKeyEvent& tecla);
    // Cada tecla que llega a Text1. Devuelve si la tecla era del juego.
    bool Text1_KeyPress(const QKeyEvent& tecla);
    void Form_Unload();

    // Lo que la sesión pide a la ventana.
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

    // Un texto en la lengua de la edición que se juega.
    QString Tr(std::string_view texto) const;

    // El QLabel del panel que enseña cada dibujo.
    QLabel* Etiqueta(Imagen imagen) const;
    // Lee el dibujo y lo pone en su QLabel, si no estaba ya.
    void PonerDibujo(Imagen imagen);

    std::unique_ptr<Ui::Form1> ui_;
    QPixmap fondo_;
    // El icono se pone, y la sesión del arranque se guarda, tras el primer
    // dibujo: ni leerlo ni esperar al disco retrasan la ventana.
    bool conIcono_ = false;
    // Las letras de los controles se cargan al ponerse la ventana, mientras
    // se espera al servidor.
    bool letrasCargadas_ = false;
    Salir salir_;
    partida::Fichero partida_;
    // Con carpeta, retenido hasta el primer dibujo (CajonRetenido).
    std::unique_ptr<sesion::Cajon> cajon_;
    sesion::Sesion sesion_;
    Anuncio* anuncio_ = nullptr;
    QString aviso_;
    // Se crea la primera vez que se pide; no es modal.
    Transcripcion* transcripcion_ = nullptr;
    // Las ventanas del final se crean la primera vez que hacen falta.
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
};

}  // namespace zarpon::ventanas
