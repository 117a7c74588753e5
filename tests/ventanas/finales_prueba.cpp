// Las dos ventanas del final, abiertas por la sala 12 desde Form1: lo que
// dicen, que son modales y dejan la ventana del juego como estaba, y que
// salir de ellas, por el botón o cerrándolas, acaba el programa.
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "mundo/mundo.h"
#include "ventana.h"

namespace zarpon::pruebas {
namespace {

enum class Salida { BotonFin, CerrarVentana };

struct CasoFinal {
    const char* nombre;
    const char* orden;
    Final final;
    const char* ventana;
    QSize tamano;
    const char* titular;
    QRect rectTitular;
    QRect rectParrafo;
    qreal puntosParrafo;
    Salida salida;
    const char* captura;  // nullptr: sin captura
};

const CasoFinal kFinales[] = {
    {"saltar_y_fin", "saltar", Final::Victoria, "Form2", {403, 275}, "¡Enhorabuena, te has pasado el juego!",
     {8, 8, 361, 25}, {8, 40, 393, 185}, 9.75, Salida::BotonFin, "final-victoria.png"},
    {"salto_y_cerrar", "pegar un salto", Final::Victoria, "Form2", {403, 275},
     "¡Enhorabuena, te has pasado el juego!", {8, 8, 361, 25}, {8, 40, 393, 185}, 9.75, Salida::CerrarVentana,
     nullptr},
    {"mirar_y_fin", "mirar", Final::Derrota, "Form3", {404, 273}, "Lo siento, has fallado en la misión",
     {8, 8, 329, 25}, {8, 48, 385, 145}, 12, Salida::BotonFin, "final-derrota.png"},
    {"caja_vacia_y_cerrar", "", Final::Derrota, "Form3", {404, 273}, "Lo siento, has fallado en la misión",
     {8, 8, 329, 25}, {8, 48, 385, 145}, 12, Salida::CerrarVentana, nullptr},
};

void PrintTo(const CasoFinal& c, std::ostream* salida) { *salida << c.nombre; }

// Al acto final por donde llegaría un jugador con una partida guardada allí:
// Cargar Partida en la carpeta de la prueba. Después se borra, para ver que
// el final no guarda nada.
void LlevarAlActoFinal(Ventana& v) {
    std::ofstream("partida.dat", std::ios::binary) << " 0  0  0  0  12  0  0  0  0\r\n";
    v.Pulsar("Cargar");
    ASSERT_EQ(v.form.sesion().estado().pantalla, kActoFinal);
    std::filesystem::remove("partida.dat");
}

class Finales : public EnCarpetaVacia, public ::testing::WithParamInterface<CasoFinal> {};

// Lo que se ve de la ventana del final mientras está abierta.
void RevisarVentanaFinal(const CasoFinal& c, QDialog& final) {
    EXPECT_EQ(final.objectName().toStdString(), c.ventana);
    EXPECT_EQ(final.windowTitle().toStdString(), "El Zarpón");
    EXPECT_FALSE(final.windowIcon().isNull());
    EXPECT_EQ(final.parentWidget(), nullptr) << "sin dueño";
    EXPECT_TRUE(final.isModal());
    EXPECT_EQ(final.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(final.size(), c.tamano);
    EXPECT_EQ(final.minimumSize(), c.tamano);
    EXPECT_EQ(final.maximumSize(), c.tamano);

    auto* fin = final.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* titular = final.findChild<QLabel*>(QStringLiteral("Label1"));
    auto* parrafo = final.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(fin && titular && parrafo);

    EXPECT_EQ(fin->text().toStdString(), "Fin");
    EXPECT_EQ(fin->geometry(), QRect(280, 240, 113, 25));
    EXPECT_EQ(fin->font().family().toStdString(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(fin->font().pointSizeF(), 8.25);
    EXPECT_FALSE(fin->font().bold());
    EXPECT_EQ(final.focusWidget(), fin);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&final));
    EXPECT_EQ(QApplication::focusWidget(), fin);

    const mundo::TextoFinal& texto = mundo::FinalOriginal(c.final);
    EXPECT_EQ(texto.titular, c.titular);
    EXPECT_EQ(titular->text().toStdString(), c.titular);
    EXPECT_EQ(titular->geometry(), c.rectTitular);
    EXPECT_EQ(titular->font().family().toStdString(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(titular->font().pointSizeF(), 12);
    EXPECT_TRUE(titular->font().bold());
    EXPECT_TRUE(titular->font().underline());
    EXPECT_EQ(titular->focusPolicy(), Qt::NoFocus);
    EXPECT_LE(titular->sizeHint().width(), titular->width()) << "el titular cabe en una línea";

    EXPECT_EQ(parrafo->text().toStdString(), texto.parrafo);
    EXPECT_EQ(parrafo->geometry(), c.rectParrafo);
    EXPECT_TRUE(parrafo->wordWrap());
    EXPECT_EQ(parrafo->font().family().toStdString(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(parrafo->font().pointSizeF(), c.puntosParrafo);
    EXPECT_FALSE(parrafo->font().bold());
    EXPECT_EQ(parrafo->focusPolicy(), Qt::NoFocus);
    // El párrafo, partido por palabras, cabe en su sitio.
    EXPECT_LE(parrafo->heightForWidth(parrafo->width()), parrafo->height());
    EXPECT_EQ(parrafo->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
}

TEST_P(Finales, ModalDejaElJuegoComoEstabaYSalirAcaba) {
    const CasoFinal& c = GetParam();
    Ventana v;
    v.Mostrar();
    LlevarAlActoFinal(v);
    v.Pulsar("Command1");  // la descripción del acto final
    v.Escribir(c.orden);
    const Lineas antes = v.Lista();
    const std::optional<Imagen> dibujo = v.DibujoVisible();

    QDialog* abierta = nullptr;
    QTimer::singleShot(0, &v.form, [&] {
        abierta = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (abierta == nullptr) return;
        RevisarVentanaFinal(c, *abierta);

        // Detrás, la ventana del juego sigue igual y no atiende a nada.
        EXPECT_TRUE(v.form.isVisible());
        EXPECT_EQ(v.Lista(), antes);
        EXPECT_EQ(v.Orden(), c.orden);
        v.Pulsar("Command3");
        v.Tecla(Qt::Key_Return);
        EXPECT_EQ(v.Lista(), antes);
        EXPECT_EQ(v.Orden(), c.orden);
        EXPECT_EQ(v.DibujoVisible(), dibujo);
        EXPECT_EQ(QApplication::activeModalWidget(), abierta);
        EXPECT_EQ(v.salidas, 0);
        if (c.captura) Capturar(*abierta, c.captura);

        switch (c.salida) {
            case Salida::BotonFin: {
                auto* fin = abierta->findChild<QPushButton*>(QStringLiteral("Command1"));
                QTest::mouseClick(abierta->windowHandle(), Qt::LeftButton, {}, CentroEnVentana(*fin));
                break;
            }
            case Salida::CerrarVentana:
                abierta->windowHandle()->close();
                break;
        }
        // Si la salida no la cerró, se cierra aquí para no colgar la prueba;
        // las comprobaciones de después dirán que algo falló.
        if (abierta->isVisible()) abierta->done(0);
    });
    v.Tecla(Qt::Key_Return);

    ASSERT_NE(abierta, nullptr) << "no se abrió ninguna ventana modal";
    EXPECT_EQ(v.salidas, 1);
    EXPECT_TRUE(v.form.sesion().terminada());
    EXPECT_FALSE(abierta->isVisible());
    EXPECT_FALSE(HayPartida());
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Finales, ::testing::ValuesIn(kFinales),
                         [](const auto& info) { return std::string(info.param.nombre); });

class VentanaDelFinal : public EnCarpetaVacia {};

TEST_F(VentanaDelFinal, EscapeNoLaCierra) {
    Ventana v;
    v.Mostrar();
    LlevarAlActoFinal(v);
    v.Escribir("saltar");

    bool seguiaAbierta = false;
    QTimer::singleShot(0, &v.form, [&] {
        QWidget* abierta = QApplication::activeModalWidget();
        if (abierta == nullptr) return;
        QTest::keyClick(abierta->windowHandle(), Qt::Key_Escape);
        seguiaAbierta = abierta->isVisible() && v.salidas == 0;
        abierta->windowHandle()->close();
    });
    v.Tecla(Qt::Key_Return);
    EXPECT_TRUE(seguiaAbierta);
    EXPECT_EQ(v.salidas, 1);
}

}  // namespace
}  // namespace zarpon::pruebas
