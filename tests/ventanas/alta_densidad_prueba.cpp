// La ventana en una pantalla densa: este ejecutable arranca Qt escalando al
// doble, y Form1 tiene que crecer entera, con sus medidas de siempre en
// píxeles lógicos y los dibujos sacados de sus versiones @2x.
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include "disposicion.h"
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
    for (const Dibujo& d : kDibujos) {
        const QPixmap cuadro = v.Control<QLabel>(d.nombre)->pixmap();
        EXPECT_DOUBLE_EQ(cuadro.devicePixelRatio(), kDoble) << d.nombre;
        EXPECT_EQ(cuadro.size(), QSize(600, 758)) << d.nombre;
        EXPECT_EQ(cuadro.deviceIndependentSize(), QSizeF(300, 379)) << d.nombre;
    }
    const QPixmap captura = v.form.grab();
    EXPECT_EQ(captura.size(), QSize(1104, 1028));
    Capturar(v.form, "arranque@2x.png");
}

}  // namespace
}  // namespace zarpon::pruebas
