// Form1, la ventana del juego: la lista, la caja de órdenes, el panel de
// dibujos y los siete botones. Es el frontal del motor: el juego escribe en
// ella y cada evento suyo es un evento del juego.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "motor/azar.h"
#include "motor/frontal.h"
#include "juego/el_zarpon.h"
#include "motor/juego.h"
#include "partida/partida.h"
#include "ventanas/historial.h"

class QLabel;

namespace Ui {
class Form1;
}

namespace zarpon::ventanas {

class Anuncio;
class Form2;
class Form3;

// Acabar el programa: en el juego de verdad cierra las ventanas y sale de
// los bucles de eventos; en las pruebas, lo que la prueba quiera observar.
using Salir = std::function<void()>;

class Form1 : public QWidget, private Frontal {
    Q_OBJECT

public:
    explicit Form1(Salir salir, Reloj reloj = SegundosDesdeMedianoche,
                   std::filesystem::path partida = kFicheroPartida, QWidget* parent = nullptr);
    ~Form1() override;

    Juego& juego() { return juego_; }
    const Juego& juego() const { return juego_; }

public slots:
    void Command1_Click();  // DESCRIPCIÓN
    void Command2_Click();  // SALIDAS
    void Command3_Click();  // OBJETOS
    void Command4_Click();  // Fin del juego
    void Guardar_Click();
    void Cargar_Click();
    void Acercade_Click();  // Ayuda

protected:
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Cada tecla que llega a Text1, con su código: 13 Intro, 27 Escape.
    // Devuelve si la tecla era suya.
    bool Text1_KeyPress(int KeyAscii);
    // Las flechas en Text1, con su código de tecla: 38 arriba, 40 abajo.
    // Recorren las órdenes ya jugadas.
    bool Text1_KeyDown(int KeyCode);
    void Form_Unload();

    // Lo que el motor pide a la ventana.
    std::string Orden() const override;
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen imagen) override;
    void AbrirFinal(Final final) override;
    void Terminar() override;

    // El QLabel del panel que enseña cada dibujo.
    QLabel* Etiqueta(Imagen imagen) const;
    // Lee el dibujo y lo pone en su QLabel, si no estaba ya.
    void PonerDibujo(Imagen imagen);

    // Al acabar cada evento del jugador: las líneas que ha escrito en la
    // lista, todas de una vez, al lector de pantalla.
    void AnunciarRespuesta();

    std::unique_ptr<Ui::Form1> ui_;
    QPixmap fondo_;
    Salir salir_;
    partida::Fichero partida_;
    ElZarpon juego_;
    Historial historial_;
    Anuncio* anuncio_ = nullptr;
    // Las líneas nuevas de este evento que siguen en la lista.
    QStringList nuevas_;
    // Las ventanas del final se crean la primera vez que hacen falta.
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
};

}  // namespace zarpon::ventanas
