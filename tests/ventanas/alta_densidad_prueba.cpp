// La ventana en una pantalla densa: este ejecutable arranca Qt escalando al
// doble, y Form1 tiene que crecer entera, con sus medidas de siempre en
// píxeles lógicos y los dibujos sacados de sus versiones @2x.
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include "disposicion.h"
#include "doble.h"
#include "ventana.h"

namespace zarpon::pruebas {
namespace {

constexpr qreal kDoble = 2.0;

TEST(AltaDensidad, LaVentanaSeEscalaEnteraConLosDibujosDobles) {
    Ventana v;
    ASSERT_DOUBLE_EQ(v.form.devicePixelRatioF(), kDoble);
    EXPECT_EQ(v.form.size(), QSize(552, 514));
    for (const Control& c : kControles) {
        QWidget* w = v.Control(c.nombre);
        w->ensurePolished();
        EXPECT_EQ(w->geometry(), c.rect) << c.nombre;
        EXPECT_EQ(QFontInfo(w->font()).pixelSize(), PixelesDe(c.puntos)) << c.nombre;
    }
    // El fondo doble, desde la esquina: cada píxel lógico son cuatro suyos.
    const QImage fondo = QImage(QStringLiteral(":/imagenes/fondo@2x.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fondo.size(), QSize(1104, 1028));
    const QPixmap captura = v.form.grab();
    EXPECT_EQ(captura.size(), QSize(1104, 1028));
    const QImage pintada = captura.toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(2, 2), QPoint(1101, 5), QPoint(8, 600), QPoint(633, 600), QPoint(300, 1021),
                           QPoint(1103, 1027), QPoint(661, 301), QPoint(1097, 801)}) {
        EXPECT_EQ(pintada.pixel(p), fondo.pixel(p)) << p.x() << "," << p.y();
    }
    Capturar(v.form, "arranque@2x.png");

    // Los tres dibujos, de sus ficheros dobles: el cartel ya al abrir, el
    // retrato y la ayuda cuando salen por primera vez.
    v.hora = HoraQueSaca(0, 2);
    v.Mostrar();
    v.Pulsar("Acercade");
    v.Pulsar("Command1");
    ASSERT_EQ(v.DibujoVisible(), Imagen::Retrato);
    for (const Dibujo& d : kDibujos) {
        SCOPED_TRACE(d.nombre);
        const QPixmap cuadro = v.Control<QLabel>(d.nombre)->pixmap();
        EXPECT_DOUBLE_EQ(cuadro.devicePixelRatio(), kDoble);
        EXPECT_EQ(cuadro.size(), QSize(600, 758));
        EXPECT_EQ(cuadro.deviceIndependentSize(), QSizeF(300, 379));
        const QImage fichero(QString::fromLatin1(d.fichero2x));
        ASSERT_EQ(fichero.size(), QSize(600, 758));
        EXPECT_EQ(cuadro.toImage().convertToFormat(QImage::Format_ARGB32),
                  fichero.convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace zarpon::pruebas
