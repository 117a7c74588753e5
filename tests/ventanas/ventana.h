// Lo que comparten las pruebas de las ventanas: Form1 de verdad, con un reloj
// que marca lo que diga la prueba y un final del programa que sólo se apunta.
#pragma once

#include <QDir>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/frontal.h"
#include "ventanas/form1.h"

namespace zarpon::pruebas {

using Lineas = std::vector<std::string>;

// Form1 tal cual, salvo el final del programa: en vez de salir, cuenta las
// veces y esconde todas las ventanas (así también vuelve el exec() de una
// ventana modal, como pasa en el programa de verdad).
// Con la edición que se le da (la original si no), que vive más que ella.
struct Ventana {
    explicit Ventana(const mundo::Edicion& edicion = mundo::EdicionOriginal());

    template <typename T = QWidget>
    T* Control(const char* nombre) {
        T* control = form.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    // La enseña y espera a que esté en pantalla y activa.
    void Mostrar();

    Lineas Lista();
    std::string Orden();
    // El dibujo visible del panel, si sólo hay uno.
    std::optional<Imagen> DibujoVisible();

    // Un clic en el centro de un control, por la ventana, como llegaría del
    // sistema (una ventana modal abierta lo bloquea).
    void Pulsar(const char* nombre);
    // Escribe en Text1 y pulsa una tecla por la ventana.
    void Escribir(const std::string& texto);
    void Tecla(Qt::Key tecla);

    int salidas = 0;
    double hora = 36000.0;
    // La sesión de cada ventana de prueba va en una carpeta suya: ninguna
    // retoma la de otra.
    QTemporaryDir sesion;
    ventanas::Form1 form;
};

// Cada texto que se lee o se oye en las cuatro ventanas: Form1 tal como
// esté, su transcripción (que abre) y las dos del final; los títulos, los
// nombres y descripciones accesibles, las ayudas emergentes, los textos de
// los botones y las etiquetas, las acciones y las líneas de las listas. A
// cada uno, dónde está («Form1.Command3 (nombre)»). Devuelve cuántos
// controles ha mirado.
using MirarTexto = std::function<void(const QString& texto, const std::string& donde)>;
int CadaTextoDeLasVentanas(Ventana& v, const MirarTexto& mirar);

// Cada prueba trabaja en una carpeta vacía suya: la partida guardada va a
// parar allí y nunca a la carpeta de compilación.
class EnCarpetaVacia : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool HayPartida() const;
    // Los valores de partida.dat, separados por blancos.
    std::vector<int> LeerPartida() const;

    QTemporaryDir carpeta_;
    QString anterior_;
};

// Guarda una captura en la carpeta de compilación de estas pruebas.
void Capturar(QWidget& ventana, const char* nombre);

// El punto de un control en coordenadas de su ventana.
QPoint CentroEnVentana(const QWidget& control);

}  // namespace zarpon::pruebas
