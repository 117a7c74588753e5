// El contraste de los textos que van pintados dentro de los dibujos: el panel
// de ayuda entero y el pie «Versión 1.0» de la portada, a 1× y a 2×, en cada
// lengua, medido sobre los píxeles de los ficheros que lleva el juego.
//
// Cada píxel de letra se compara con el mismo píxel de lo que hay detrás del
// texto: el dibujo pintado sin sus letras, que el pintor deja en
// tests/ventanas/contraste/ (nombre-detras.png). Lo de detrás es la foto y el
// velo, nunca lo que se pinte alrededor de las letras: un halo claro no sube
// el contraste de una letra oscura sobre una mancha oscura.
//
// Un píxel es de letra si se explica como su tinta puesta sobre lo de detrás
// con una cobertura de al menos tres cuartos: los bordes suavizados de cada
// trazo no cuentan, como no cuentan en la regla de 4,5 : 1 para texto normal
// (luminancia relativa y contraste de WCAG 2).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zarpon::pruebas {
namespace {

double Lineal(int canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(QRgb c) {
    return 0.2126 * Lineal(qRed(c)) + 0.7152 * Lineal(qGreen(c)) + 0.0722 * Lineal(qBlue(c));
}

double Contraste(QRgb a, QRgb b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kCoberturaDeLetra = 0.75;
// Lo que la mezcla de tinta y fondo puede no explicar: el redondeo a 8 bits.
constexpr double kHolgura = 12.0;

struct Medida {
    long letras = 0;  // píxeles de letra medidos
    long flojos = 0;  // de ellos, por debajo del mínimo
    double peor = std::numeric_limits<double>::infinity();
    QPoint dondePeor;
};

// Mide en `zona` los píxeles de `dibujo` pintados con `tinta` sobre `detras`.
Medida Medir(const QImage& dibujo, const QImage& detras, QRgb tinta, QRect zona, double minimo) {
    Medida m;
    const QImage d = dibujo.convertToFormat(QImage::Format_RGB32);
    const QImage f = detras.convertToFormat(QImage::Format_RGB32);
    zona &= d.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QRgb p = d.pixel(x, y), b = f.pixel(x, y);
            // p ≈ b + a·(tinta − b): a por mínimos cuadrados en RGB.
            const double tr = qRed(tinta) - qRed(b), tg = qGreen(tinta) - qGreen(b), tb = qBlue(tinta) - qBlue(b);
            const double pr = qRed(p) - qRed(b), pg = qGreen(p) - qGreen(b), pb = qBlue(p) - qBlue(b);
            const double norma = tr * tr + tg * tg + tb * tb;
            if (norma < 1.0) continue;  // la tinta es lo de detrás: no hay letra que ver
            const double a = (pr * tr + pg * tg + pb * tb) / norma;
            if (a < kCoberturaDeLetra) continue;
            const double resto = std::hypot(pr - a * tr, pg - a * tg, pb - a * tb);
            if (resto > kHolgura) continue;
            ++m.letras;
            const double c = Contraste(p, b);
            if (c < minimo) ++m.flojos;
            if (c < m.peor) {
                m.peor = c;
                m.dondePeor = {x, y};
            }
        }
    }
    return m;
}

QImage Leer(const QString& ruta) {
    QImage imagen(ruta);
    EXPECT_FALSE(imagen.isNull()) << ruta.toStdString();
    return imagen;
}

QString Detras(const char* fichero) {
    return QStringLiteral(ZARPON_CONTRASTE "/") + QString::fromLatin1(fichero);
}

// ---------------------------------------------------------------------------
// Primero, que la medida sirve: con dibujos hechos aquí, pasa lo legible y no
// pasa lo ilegible, tampoco si lleva halo.

struct Sintetico {
    const char* nombre;
    QRgb detras;
    QRgb tinta;
    QRgb halo;  // 0: sin halo
    bool pasa;
};

const Sintetico kSinteticos[] = {
    {"oscuro_sobre_crema", qRgb(246, 234, 214), qRgb(0x24, 0x12, 0x0a), 0, true},
    {"blanco_sobre_negro", qRgb(10, 0, 4), qRgb(0xec, 0xdc, 0xc4), 0, true},
    {"oscuro_sobre_marron", qRgb(120, 62, 20), qRgb(0x24, 0x12, 0x0a), 0, false},
    {"oscuro_sobre_marron_con_halo_blanco", qRgb(120, 62, 20), qRgb(0x24, 0x12, 0x0a), qRgb(255, 246, 228), false},
    {"gris_sobre_negro", qRgb(30, 8, 12), qRgb(90, 80, 72), 0, false},
    {"rojo_vivo_sobre_crema", qRgb(240, 226, 200), qRgb(0xc8, 0x10, 0x1a), 0, false},
};

TEST(Contraste, LaMedidaDistingueLoLegibleYNoSeFiaDelHalo) {
    for (const Sintetico& s : kSinteticos) {
        SCOPED_TRACE(s.nombre);
        QImage detras(160, 40, QImage::Format_RGB32);
        detras.fill(s.detras);
        QImage dibujo = detras.copy();
        {
            QPainter p(&dibujo);
            p.setRenderHint(QPainter::Antialiasing);
            QFont letra(QStringLiteral("Liberation Sans"));
            letra.setPixelSize(18);
            QPainterPath camino;
            camino.addText(QPointF(6, 28), letra, QStringLiteral("Mirar la ventana"));
            if (s.halo != 0) p.strokePath(camino, QPen(QColor(s.halo), 4.0));
            p.fillPath(camino, QColor(s.tinta));
        }
        const Medida m = Medir(dibujo, detras, s.tinta, dibujo.rect(), 4.5);
        EXPECT_GT(m.letras, 100) << "la medida tiene que encontrar las letras";
        EXPECT_EQ(m.flojos == 0, s.pasa) << "peor contraste " << m.peor;
    }
}

// ---------------------------------------------------------------------------
// Y ahora los dibujos del juego.

struct Texto {
    const char* nombre;
    const char* dibujo;
    const char* detras;
    QRgb tinta;
    QRect zona;     // a 1×; a 2× se dobla
    int escala;
    long minimoDeLetras;  // para que la medida no pase sin mirar nada
};

constexpr QRgb kTintaDeLaAyuda = 0xff24120a;
constexpr QRgb kTintaDelEncabezado = 0xff850a11;
constexpr QRgb kTintaDeLaVersion = 0xffecdcc4;
const QRect kTodo(0, 0, 300, 379);
const QRect kPieDeLaPortada(200, 360, 100, 19);

const Texto kTextos[] = {
    {"ayuda", ":/imagenes/ayuda.png", "ayuda-detras.png", kTintaDeLaAyuda, kTodo, 1, 2500},
    {"ayuda_encabezado", ":/imagenes/ayuda.png", "ayuda-detras.png", kTintaDelEncabezado, kTodo, 1, 200},
    {"ayuda@2x", ":/imagenes/ayuda@2x.png", "ayuda-detras@2x.png", kTintaDeLaAyuda, kTodo, 2, 12000},
    {"ayuda_encabezado@2x", ":/imagenes/ayuda@2x.png", "ayuda-detras@2x.png", kTintaDelEncabezado, kTodo, 2, 800},
    {"version", ":/imagenes/titulo.bmp", "titulo-detras.png", kTintaDeLaVersion, kPieDeLaPortada, 1, 35},
    {"version@2x", ":/imagenes/titulo@2x.bmp", "titulo-detras@2x.png", kTintaDeLaVersion, kPieDeLaPortada, 2, 170},
    // Los mismos, pintados en inglés.
    {"ayuda_en", ":/imagenes/ayuda-en.png", "ayuda-en-detras.png", kTintaDeLaAyuda, kTodo, 1, 2500},
    {"ayuda_en_encabezado", ":/imagenes/ayuda-en.png", "ayuda-en-detras.png", kTintaDelEncabezado, kTodo, 1, 150},
    {"ayuda_en@2x", ":/imagenes/ayuda-en@2x.png", "ayuda-en-detras@2x.png", kTintaDeLaAyuda, kTodo, 2, 12000},
    {"ayuda_en_encabezado@2x", ":/imagenes/ayuda-en@2x.png", "ayuda-en-detras@2x.png", kTintaDelEncabezado, kTodo, 2,
     600},
    {"version_en", ":/imagenes/titulo-en.bmp", "titulo-en-detras.png", kTintaDeLaVersion, kPieDeLaPortada, 1, 35},
    {"version_en@2x", ":/imagenes/titulo-en@2x.bmp", "titulo-en-detras@2x.png", kTintaDeLaVersion, kPieDeLaPortada,
     2, 170},
};

TEST(Contraste, CadaLetraPintadaPasaDeCuatroYMedioAUnoContraLoQueTieneDetras) {
    for (const Texto& t : kTextos) {
        SCOPED_TRACE(t.nombre);
        const QImage dibujo = Leer(QString::fromLatin1(t.dibujo));
        const QImage detras = Leer(Detras(t.detras));
        ASSERT_EQ(dibujo.size(), QSize(300, 379) * t.escala);
        ASSERT_EQ(detras.size(), dibujo.size());
        const QRect zona(t.zona.topLeft() * t.escala, t.zona.size() * t.escala);
        const Medida m = Medir(dibujo, detras, t.tinta, zona, 4.5);
        EXPECT_GE(m.letras, t.minimoDeLetras);
        EXPECT_EQ(m.flojos, 0) << "el peor, " << m.peor << " : 1 en " << m.dondePeor.x() << "," << m.dondePeor.y();
    }
}

// Lo de detrás es de verdad el mismo dibujo sin las letras: fuera del texto
// coinciden píxel a píxel.
TEST(Contraste, LoDeDetrasEsElMismoDibujoSinLasLetras) {
    for (const Texto& t : kTextos) {
        SCOPED_TRACE(t.nombre);
        const QImage dibujo = Leer(QString::fromLatin1(t.dibujo)).convertToFormat(QImage::Format_RGB32);
        const QImage detras = Leer(Detras(t.detras)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(detras.size(), dibujo.size());
        long iguales = 0;
        for (int y = 0; y < dibujo.height(); ++y)
            for (int x = 0; x < dibujo.width(); ++x) iguales += dibujo.pixel(x, y) == detras.pixel(x, y);
        EXPECT_GT(iguales, 0.7 * dibujo.width() * dibujo.height());
    }
}

}  // namespace
}  // namespace zarpon::pruebas
