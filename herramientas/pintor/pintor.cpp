// El pintor de las imágenes de El Zarpón.
//
// Pinta con QPainter, sin ventanas, todas las imágenes que enseña el juego y
// las escribe en la carpeta que se le dé (el formato de cada una, en Guardar):
//
//   fondo.bmp      552 × 514  el fondo azul ondulado de la ventana principal:
//                             la esquina que se ve de un agua de 900 × 900
//   icono.png       32 × 32   «EZ» en rojo sobre negro, 16 colores
//   icono-256.png  256 × 256  el mismo icono, grande, para los menús (y en
//   icono-256.bmp             BMP para el icono de la ventana)
//   icono.svg                 el mismo icono, en vectores
//   retrato.png    300 × 379  El Zarpón en persona
//   titulo.bmp     300 × 379  la portada con los créditos
//   ayuda.png      300 × 379  las instrucciones, con el texto de la ayuda
//
// La portada y la ayuda llevan letras: se pintan una vez por lengua, con los
// textos de su catálogo (los de po/, los mismos que lleva el juego). Los de
// castellano van sin más; los de otra lengua llevan tras el nombre el sufijo
// de su fila en la tabla de las lenguas (titulo-en.bmp, ayuda-en.png).
//
// Cada dibujo va también al doble de tamaño (nombre@2x) para pantallas de
// alta densidad; se pinta otra vez al doble, no se amplía. Todo lo que parece
// azar sale de un generador con semilla fija: pintar dos veces da los mismos
// ficheros.
//
// Uso: pintar-imagenes CARPETA [CARPETA_DE_PRUEBAS]   (con
// QT_QPA_PLATFORM=offscreen si no hay pantalla; si no está puesta, el pintor
// la pone). En CARPETA_DE_PRUEBAS deja lo que hay detrás del texto de la ayuda
// y del pie de la portada (nombre-detras.png), para medir su contraste.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "mundo/mundo.h"
#include "portada.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Azar con semilla fija (splitmix64): el mismo en todas las máquinas, a
// diferencia de las distribuciones de la biblioteca estándar.

class Azar {
public:
    explicit Azar(std::uint64_t semilla) : estado_(semilla) {}

    std::uint64_t Siguiente() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniforme en [0, 1).
    double Uno() { return static_cast<double>(Siguiente() >> 11) * (1.0 / 9007199254740992.0); }
    double Entre(double a, double b) { return a + (b - a) * Uno(); }

private:
    std::uint64_t estado_;
};

// Ruido de valor suave en el plano, para ondas y manchas que no parezcan
// hechas con regla.
double Picadillo(int x, int y, int semilla) {
    std::uint64_t h = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) * 0x8DA6B343ull ^
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) * 0xD8163841ull ^
                      static_cast<std::uint64_t>(semilla) * 0xCB1AB31Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / 16777216.0;
}

double Suave(double t) { return t * t * (3.0 - 2.0 * t); }

double Ruido(double x, double y, int semilla) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = Suave(x - fx), ty = Suave(y - fy);
    const double a = Picadillo(ix, iy, semilla), b = Picadillo(ix + 1, iy, semilla);
    const double c = Picadillo(ix, iy + 1, semilla), d = Picadillo(ix + 1, iy + 1, semilla);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Ruido en varias escalas, entre 0 y 1.
double RuidoFractal(double x, double y, int semilla, int octavas = 4) {
    double suma = 0, peso = 1, total = 0;
    for (int i = 0; i < octavas; ++i) {
        suma += peso * Ruido(x, y, semilla + 17 * i);
        total += peso;
        x *= 2.03;
        y *= 2.03;
        peso *= 0.5;
    }
    return suma / total;
}

double Limitar(double v, double a = 0.0, double b = 1.0) { return std::clamp(v, a, b); }

QColor Mezcla(const QColor& a, const QColor& b, double t) {
    t = Limitar(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor ConAlfa(QColor c, double alfa) {
    c.setAlphaF(static_cast<float>(alfa));
    return c;
}

// ---------------------------------------------------------------------------
// Letras. Sólo tipos libres que trae el sistema: Liberation y DejaVu.

// El tamaño va en píxeles del dibujo (a 1×); al doble, el pintor escala.
QFont Letra(const QString& familia, int px, bool negrita = false, bool cursiva = false) {
    QFont f(familia);
    f.setPixelSize(px);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setKerning(true);
    return f;
}

// Un texto de la portada, en la lengua de esa edición.
QString Tr(const zarpon::mundo::Edicion& edicion, std::string_view texto) {
    const std::string_view t = edicion.Tr(texto);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
QString Tr(const zarpon::mundo::Edicion& edicion, std::string_view contexto, std::string_view texto) {
    const std::string_view t = edicion.catalogo().Traducir(contexto, texto);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Texto convertido en trazo, para rellenarlo y perfilarlo.
QPainterPath TextoComoCamino(const QString& texto, const QFont& letra, QPointF base) {
    QPainterPath camino;
    camino.addText(base, letra, texto);
    return camino;
}

double AnchoTexto(const QString& texto, const QFont& letra) {
    return TextoComoCamino(texto, letra, {0, 0}).boundingRect().width();
}

// Un texto con relleno, perfil y, si se pide, sombra.
void TextoDeTebeo(QPainter& p, const QPainterPath& camino, const QBrush& relleno, const QColor& perfil,
                  double grosor, QPointF sombra = {}, const QColor& colorSombra = Qt::transparent) {
    if (!sombra.isNull()) {
        const QPainterPath s = camino.translated(sombra);
        p.strokePath(s, QPen(colorSombra, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(s, colorSombra);
    }
    p.strokePath(camino, QPen(perfil, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(camino, relleno);
}

// ---------------------------------------------------------------------------
// Desenfoque: tres pasadas de caja en cada dirección, que se parecen mucho a
// una campana de Gauss. Trabaja en ARGB32 premultiplicado.

void DesenfocarLinea(const QRgb* origen, QRgb* destino, int n, int paso, int radio) {
    const int ventana = 2 * radio + 1;
    std::array<int, 4> suma{};
    auto canal = [](QRgb c, int i) {
        switch (i) {
            case 0: return qAlpha(c);
            case 1: return qRed(c);
            case 2: return qGreen(c);
            default: return qBlue(c);
        }
    };
    auto en = [&](int i) { return origen[static_cast<std::ptrdiff_t>(std::clamp(i, 0, n - 1)) * paso]; };
    for (int i = -radio; i <= radio; ++i)
        for (int k = 0; k < 4; ++k) suma[k] += canal(en(i), k);
    for (int i = 0; i < n; ++i) {
        destino[i] =
            qRgba((suma[1] + radio) / ventana, (suma[2] + radio) / ventana, (suma[3] + radio) / ventana,
                  (suma[0] + radio) / ventana);
        const QRgb sale = en(i - radio), entra = en(i + radio + 1);
        for (int k = 0; k < 4; ++k) suma[k] += canal(entra, k) - canal(sale, k);
    }
}

void Desenfocar(QImage& imagen, double radio) {
    imagen = imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = imagen.width(), h = imagen.height();
    // Tres cajas de radio r dan una campana de desviación ~ r.
    const int r = std::max(1, static_cast<int>(std::lround(radio)));
    std::vector<QRgb> tmp(static_cast<std::size_t>(std::max(w, h)));
    for (int pasada = 0; pasada < 3; ++pasada) {
        for (int y = 0; y < h; ++y) {
            auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
            DesenfocarLinea(fila, tmp.data(), w, 1, r);
            std::copy(tmp.begin(), tmp.begin() + w, fila);
        }
        auto* base = reinterpret_cast<QRgb*>(imagen.bits());
        const int paso = static_cast<int>(imagen.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x) {
            DesenfocarLinea(base + x, tmp.data(), h, paso, r);
            for (int y = 0; y < h; ++y) base[static_cast<std::ptrdiff_t>(y) * paso + x] = tmp[static_cast<std::size_t>(y)];
        }
    }
}

// ---------------------------------------------------------------------------
// Piezas de dibujo animado: relleno plano, una sombra en el lado de abajo a la
// derecha, un brillo arriba a la izquierda y el perfil oscuro.

const QColor kTinta("#0d0b1a");

// Las tintas del texto que hay que leer: el de la ayuda, su encabezado y el
// pie de la portada. Las pruebas de contraste las buscan por su color.
constexpr const char* kTintaDeLaAyuda = "#24120a";
constexpr const char* kTintaDelEncabezado = "#850a11";
constexpr const char* kTintaDeLaVersion = "#ecdcc4";

void Pieza(QPainter& p, const QPainterPath& forma, const QColor& color, double grosor = 2.2,
           QPointF sombra = {5, 3}, double brillo = 0.0) {
    p.fillPath(forma, color);
    if (!sombra.isNull()) {
        p.fillPath(forma.subtracted(forma.translated(-sombra)), color.darker(145));
    }
    if (brillo > 0.0) {
        const QPointF b(-sombra.x() * brillo, -sombra.y() * brillo);
        p.fillPath(forma.subtracted(forma.translated(-b)), color.lighter(130));
    }
    if (grosor > 0.0) p.strokePath(forma, QPen(kTinta, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Un brazo o una pierna: una línea quebrada con grosor.
QPainterPath Miembro(std::initializer_list<QPointF> puntos, double ancho) {
    QPainterPath linea;
    bool primero = true;
    for (const QPointF& q : puntos) {
        if (primero) linea.moveTo(q);
        else linea.lineTo(q);
        primero = false;
    }
    QPainterPathStroker trazo;
    trazo.setWidth(ancho);
    trazo.setCapStyle(Qt::RoundCap);
    trazo.setJoinStyle(Qt::RoundJoin);
    return trazo.createStroke(linea).simplified();
}

QPainterPath Elipse(QPointF centro, double rx, double ry) {
    QPainterPath c;
    c.addEllipse(centro, rx, ry);
    return c;
}

QPainterPath Poligono(std::initializer_list<QPointF> puntos) {
    QPainterPath c;
    c.addPolygon(QPolygonF(puntos));
    c.closeSubpath();
    return c;
}

// ---------------------------------------------------------------------------
// El emblema del héroe: un rombo amarillo con una Z roja. Se usa en el pecho
// del retrato y en la portada.

QPainterPath LaZ(QPointF c, double w, double h) {
    // Una Z con la diagonal gruesa y las puntas cortadas en bisel.
    const double x0 = c.x() - w / 2, x1 = c.x() + w / 2, y0 = c.y() - h / 2, y1 = c.y() + h / 2;
    const double g = h * 0.22;  // grosor de las barras
    return Poligono({{x0 + w * 0.06, y0},
                     {x1, y0},
                     {x1, y0 + g},
                     {x0 + w * 0.38, y1 - g},
                     {x1 - w * 0.02, y1 - g},
                     {x1 - w * 0.1, y1},
                     {x0, y1},
                     {x0, y1 - g},
                     {x1 - w * 0.38, y0 + g},
                     {x0 + w * 0.0, y0 + g}});
}

void Emblema(QPainter& p, QPointF c, double w, double h, double grosor) {
    const QPainterPath rombo = Poligono({{c.x(), c.y() - h / 2},
                                         {c.x() + w / 2, c.y() - h * 0.08},
                                         {c.x(), c.y() + h / 2},
                                         {c.x() - w / 2, c.y() - h * 0.08}});
    QLinearGradient oro(c.x() - w / 2, c.y() - h / 2, c.x() + w / 2, c.y() + h / 2);
    oro.setColorAt(0, QColor("#fff27a"));
    oro.setColorAt(0.55, QColor("#ffc928"));
    oro.setColorAt(1, QColor("#e08a10"));
    p.fillPath(rombo, oro);
    p.strokePath(rombo, QPen(kTinta, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPainterPath z = LaZ({c.x(), c.y() - h * 0.03}, w * 0.42, h * 0.44);
    p.fillPath(z, QColor("#d3141e"));
    p.strokePath(z, QPen(kTinta, grosor * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// ---------------------------------------------------------------------------
// fondo.bmp: agua azul con ondas, más clara hacia el centro. El agua se piensa
// de 900 × 900, pero la ventana sólo enseña la esquina de arriba a la izquierda
// (552 × 514), donde están la lista, la caja de órdenes y los botones: sólo esa
// esquina se pinta y se guarda, que es lo que el juego tiene que leer al
// arrancar. El centro claro cae detrás de los botones, para que las líneas
// negras que los enmarcan se vean bien.

constexpr int kLadoDelAgua = 900;
constexpr int kAnchoVisible = 552, kAltoVisible = 514;
static_assert(kAnchoVisible <= kLadoDelAgua && kAltoVisible <= kLadoDelAgua);

double AlturaDelAgua(double x, double y) {
    // Se tuerce el plano con ruido para que las ondas no salgan de compás.
    const double tx = x + 34.0 * (RuidoFractal(x / 170.0, y / 170.0, 11, 3) - 0.5) * 2.0;
    const double ty = y + 34.0 * (RuidoFractal(x / 170.0, y / 170.0, 23, 3) - 0.5) * 2.0;
    // Dos gotas: una grande hacia el centro y otra arriba a la izquierda.
    const double r1 = std::hypot(tx - 440.0, ty - 420.0);
    const double r2 = std::hypot(tx - 110.0, ty - 90.0);
    // En el mismo centro de la gota el agua se alisa, sin pico.
    const double liso = 1.0 - std::exp(-(r1 * r1) / (30.0 * 30.0));
    double h = std::sin(r1 / 7.0) * (0.45 + 0.55 * std::exp(-r1 / 380.0)) * liso;
    h += std::sin(r2 / 5.5 + 1.3) * 0.7 * std::exp(-r2 / 230.0);
    // Oleaje cruzado, fino.
    h += 0.13 * std::sin((tx * 0.83 + ty * 0.56) / 5.0);
    h += 0.06 * std::sin((tx * -0.42 + ty * 0.91) / 3.6 + 2.0);
    return h;
}

QImage PintarFondo(int escala) {
    const int ancho = kAnchoVisible * escala, alto = kAltoVisible * escala;
    // 256 tonos de azul, de la marina de los bordes al celeste del centro.
    const std::array<QColor, 5> tramos{QColor("#050f3a"), QColor("#0d2a78"), QColor("#2a5fc0"),
                                       QColor("#7fb0ee"), QColor("#dcecff")};
    QList<QRgb> paleta;
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0 * (tramos.size() - 1);
        const int k = std::min(static_cast<int>(t), static_cast<int>(tramos.size()) - 2);
        paleta.push_back(Mezcla(tramos[static_cast<std::size_t>(k)], tramos[static_cast<std::size_t>(k + 1)], t - k).rgb());
    }
    // Tramado ordenado de 4 × 4 para que los 256 tonos no hagan escalones.
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

    QImage imagen(ancho, alto, QImage::Format_Indexed8);
    imagen.setColorTable(paleta);
    const double e = 0.35;  // paso para la pendiente, en píxeles del dibujo
    for (int py = 0; py < alto; ++py) {
        uchar* fila = imagen.scanLine(py);
        for (int px = 0; px < ancho; ++px) {
            const double x = (px + 0.5) / escala, y = (py + 0.5) / escala;
            const double dx = (AlturaDelAgua(x + e, y) - AlturaDelAgua(x - e, y)) / (2 * e);
            const double dy = (AlturaDelAgua(x, y + e) - AlturaDelAgua(x, y - e)) / (2 * e);
            // La normal de la superficie y una luz desde arriba a la izquierda:
            // difusa para el modelado y especular para los brillos de las crestas.
            const double k = 3.2;
            const double nx = -dx * k, ny = -dy * k, nz = 1.0;
            const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double lx = -0.45, ly = -0.55, lz = 0.70;
            const double difusa = (nx * lx + ny * ly + nz * lz) / n - lz;
            // Medio vector entre la luz y quien mira (que mira de frente).
            const double hx = lx, hy = ly, hz = lz + 1.0;
            const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
            const double especular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / (n * hn)), 40.0);
            const double r = std::hypot(x - 440.0, y - 420.0) / 560.0;
            const double base = 0.72 - 0.52 * std::pow(Limitar(r, 0.0, 1.3), 1.1);
            const double cerca = 1.0 - 0.5 * Limitar(r);
            const double v = base + 0.16 * difusa + 0.22 * especular * cerca +
                             0.04 * (RuidoFractal(x / 60.0, y / 60.0, 5, 3) - 0.5);
            const double umbral = (kBayer[py & 3][px & 3] + 0.5) / 16.0;
            const int indice = static_cast<int>(std::floor(Limitar(v) * 255.0 + umbral));
            fila[px] = static_cast<uchar>(std::clamp(indice, 0, 255));
        }
    }
    return imagen;
}

// ---------------------------------------------------------------------------
// El icono: «EZ» en rojo sobre negro. El dibujo está pensado en una rejilla de
// 32 × 32 y se escala.

QPainterPath LetrasDelIcono() {
    // Las letras van dibujadas a mano sobre la rejilla, con las barras
    // horizontales en píxeles enteros para que a 32 × 32 salgan nítidas.
    QPainterPath letras;
    letras.addPolygon(QPolygonF({QPointF(4, 8), {15, 8}, {15, 11}, {7, 11}, {7, 14}, {13, 14}, {13, 17},
                                 {7, 17}, {7, 21}, {15, 21}, {15, 24}, {4, 24}}));
    letras.closeSubpath();
    letras.addPolygon(QPolygonF({QPointF(17, 8), {28, 8}, {28, 11}, {21, 21}, {28, 21}, {28, 24}, {17, 24},
                                 {17, 21}, {24, 11}, {17, 11}}));
    letras.closeSubpath();
    // Inclinadas hacia delante, como quien sale volando.
    QTransform t;
    t.translate(0, 16);
    t.shear(-0.15, 0);
    t.translate(0, -16);
    return t.map(letras);
}

void PintarIcono(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), Qt::black);
    // Un marco rojo oscuro, fino.
    p.setPen(QPen(QColor("#6e0000"), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 29, 29));
    const QPainterPath letras = LetrasDelIcono();
    // De arriba abajo de las letras, igual que en el SVG.
    QLinearGradient rojo(0, 8, 0, 24);
    rojo.setColorAt(0.0, QColor("#ff5a3c"));
    rojo.setColorAt(0.45, QColor("#f01010"));
    rojo.setColorAt(1.0, QColor("#a00000"));
    p.fillPath(letras, rojo);
}

QImage PintarIconoPequeno(int lado) {
    QImage color(lado, lado, QImage::Format_RGB32);
    {
        QPainter p(&color);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lado / 32.0, lado / 32.0);
        PintarIcono(p);
    }
    // Dieciséis colores: el negro y una escala de rojos, del más oscuro al
    // anaranjado de los brillos.
    const std::array<QColor, 4> tramos{QColor("#000000"), QColor("#7a0000"), QColor("#f01010"),
                                       QColor("#ff6a48")};
    QList<QRgb> paleta;
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0 * (tramos.size() - 1);
        const int k = std::min(static_cast<int>(t), static_cast<int>(tramos.size()) - 2);
        paleta.push_back(Mezcla(tramos[static_cast<std::size_t>(k)], tramos[static_cast<std::size_t>(k + 1)], t - k).rgb());
    }
    // Cada píxel al color de la paleta más cercano (sin tramar: a 32 × 32 el
    // tramado sólo ensucia).
    QImage indexada(lado, lado, QImage::Format_Indexed8);
    indexada.setColorTable(paleta);
    for (int y = 0; y < lado; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(color.constScanLine(y));
        uchar* destino = indexada.scanLine(y);
        for (int x = 0; x < lado; ++x) {
            int mejor = 0;
            long menor = -1;
            for (int i = 0; i < paleta.size(); ++i) {
                const long dr = qRed(origen[x]) - qRed(paleta[i]);
                const long dg = qGreen(origen[x]) - qGreen(paleta[i]);
                const long db = qBlue(origen[x]) - qBlue(paleta[i]);
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (menor < 0 || d < menor) {
                    menor = d;
                    mejor = i;
                }
            }
            destino[x] = static_cast<uchar>(mejor);
        }
    }
    return indexada;
}

QImage PintarIconoGrande(int lado) {
    QImage imagen(lado, lado, QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 32.0, lado / 32.0);
    PintarIcono(p);
    return imagen;
}

// El mismo icono en SVG, con las letras ya convertidas en trazos para que no
// dependa de los tipos instalados.
QString CaminoSvg(const QPainterPath& camino) {
    QString d;
    QTextStream s(&d);
    s.setRealNumberPrecision(4);
    s.setRealNumberNotation(QTextStream::FixedNotation);
    auto num = [](double v) {
        QString t = QString::number(v, 'f', 3);
        while (t.contains('.') && (t.endsWith('0') || t.endsWith('.'))) t.chop(1);
        return t == "-0" ? QString("0") : t;
    };
    for (int i = 0; i < camino.elementCount(); ++i) {
        const QPainterPath::Element e = camino.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) s << "Z";
            s << "M" << num(e.x) << " " << num(e.y);
        } else if (e.isLineTo()) {
            s << "L" << num(e.x) << " " << num(e.y);
        } else if (e.isCurveTo()) {
            const auto c2 = camino.elementAt(i + 1), fin = camino.elementAt(i + 2);
            s << "C" << num(e.x) << " " << num(e.y) << " " << num(c2.x) << " " << num(c2.y) << " "
              << num(fin.x) << " " << num(fin.y);
            i += 2;
        }
    }
    if (camino.elementCount() > 0) s << "Z";
    return d;
}

QByteArray IconoSvg() {
    QString svg;
    QTextStream s(&svg);
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- El Zarpón: «EZ» en rojo sobre negro. Hecho por herramientas/pintor. -->\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"rojo\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      << "      <stop offset=\"0\" stop-color=\"#ff5a3c\"/>\n"
      << "      <stop offset=\"0.45\" stop-color=\"#f01010\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"#a00000\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n"
      << "  <rect width=\"32\" height=\"32\" fill=\"#000000\"/>\n"
      << "  <rect x=\"1.5\" y=\"1.5\" width=\"29\" height=\"29\" fill=\"none\" stroke=\"#6e0000\" stroke-width=\"1\"/>\n"
      << "  <path fill=\"url(#rojo)\" fill-rule=\"nonzero\" d=\"" << CaminoSvg(LetrasDelIcono()) << "\"/>\n"
      << "</svg>\n";
    return svg.toUtf8();
}

// ---------------------------------------------------------------------------
// retrato.png: El Zarpón, flaco y con capa, de pie en una azotea por la noche,
// con un churro en alto. El título va arriba a la izquierda.

void PintarCiudad(QPainter& p, Azar& azar) {
    // Dos filas de edificios: la de atrás más clara y más baja.
    struct Fila {
        QColor color;
        double suelo, minimo, maximo;
        double luces;
    };
    const Fila filas[] = {{QColor("#17275e"), 330, 40, 95, 0.18}, {QColor("#0c1842"), 350, 30, 80, 0.28}};
    for (const Fila& f : filas) {
        double x = -6;
        while (x < 306) {
            const double ancho = azar.Entre(22, 48);
            const double alto = azar.Entre(f.minimo, f.maximo);
            const QRectF edificio(x, f.suelo - alto, ancho, alto + 40);
            p.fillRect(edificio, f.color);
            if (azar.Uno() < 0.3) {  // una antena o un depósito de agua
                p.fillRect(QRectF(x + ancho * 0.3, f.suelo - alto - 8, 2, 8), f.color);
            }
            for (double wy = f.suelo - alto + 6; wy < f.suelo + 20; wy += 9) {
                for (double wx = x + 4; wx < x + ancho - 6; wx += 8) {
                    if (azar.Uno() < f.luces) {
                        p.fillRect(QRectF(wx, wy, 4, 5), ConAlfa(QColor("#ffd66b"), azar.Entre(0.45, 0.9)));
                    }
                }
            }
            x += ancho + azar.Entre(0, 4);
        }
    }
}

// Un puño enguantado: el guante con su vuelta acampanada hacia el codo y los
// dedos cerrados. «hacia» es la dirección del antebrazo, del codo a la mano.
void Puno(QPainter& p, QPointF centro, QPointF hacia, const QColor& color) {
    p.save();
    p.translate(centro);
    p.rotate(std::atan2(hacia.y(), hacia.x()) * 180.0 / kPi);
    p.scale(1.15, 1.15);
    const QPainterPath vuelta = Poligono({{-6, -6}, {-15, -8.5}, {-15, 8.5}, {-6, 6}});
    Pieza(p, vuelta, color.darker(115), 2.0, {0, 0});
    QPainterPath puno;
    puno.addRoundedRect(QRectF(-8, -8, 16, 16), 6, 6);
    Pieza(p, puno, color, 2.2, {0, 2.5}, 0.6);
    p.setPen(QPen(kTinta, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-3.0, 1.0, 5.0}) p.drawLine(QPointF(x, 1.5), QPointF(x, 7.5));
    p.restore();
}

void PintarRetrato(QPainter& p) {
    Azar azar(19840501);
    // El cielo.
    QRadialGradient cielo(QPointF(175, 150), 320);
    cielo.setColorAt(0.0, QColor("#2a4aa0"));
    cielo.setColorAt(0.45, QColor("#132868"));
    cielo.setColorAt(1.0, QColor("#050b2a"));
    p.fillRect(QRectF(0, 0, 300, 379), cielo);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(azar.Entre(0, 300), azar.Entre(0, 290));
        const double r = azar.Entre(0.35, 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(ConAlfa(QColor("#f4f1ff"), azar.Entre(0.4, 1.0)));
        p.drawEllipse(c, r, r);
    }
    // La luna, menguante.
    {
        const QPainterPath luna = Elipse({262, 92}, 17, 17).subtracted(Elipse({270, 86}, 15, 15));
        p.fillPath(luna, QColor("#fff4c2"));
    }
    PintarCiudad(p, azar);
    // La azotea donde posa.
    {
        QLinearGradient muro(0, 340, 0, 379);
        muro.setColorAt(0, QColor("#3a4470"));
        muro.setColorAt(1, QColor("#1a2046"));
        p.fillRect(QRectF(0, 344, 300, 40), muro);
        p.fillRect(QRectF(0, 340, 300, 6), QColor("#58639a"));
        p.setPen(QPen(kTinta, 1.5));
        p.drawLine(QPointF(0, 340), QPointF(300, 340));
        p.setPen(QPen(ConAlfa(kTinta, 0.5), 1.0));
        for (double x = 18; x < 300; x += 44) p.drawLine(QPointF(x, 346), QPointF(x, 379));
        p.drawLine(QPointF(0, 362), QPointF(300, 362));
    }

    const QColor azul("#2f6bd6"), rojo("#d8232c"), rojoOscuro("#8a1018"), piel("#f5c39b"),
        amarillo("#ffcf2e");

    // La capa, detrás de todo, ondeando hacia la derecha.
    {
        QPainterPath capa;
        capa.moveTo(140, 124);
        capa.cubicTo(120, 170, 108, 250, 104, 318);
        capa.cubicTo(126, 308, 142, 326, 162, 314);
        capa.cubicTo(184, 326, 206, 300, 226, 306);
        capa.cubicTo(244, 290, 262, 292, 284, 280);
        capa.cubicTo(262, 240, 238, 180, 196, 124);
        capa.closeSubpath();
        Pieza(p, capa, rojo, 2.4, {-7, 2});
        // El forro se ve por el borde de abajo.
        QPainterPath forro;
        forro.moveTo(104, 318);
        forro.cubicTo(126, 308, 142, 326, 162, 314);
        forro.cubicTo(184, 326, 206, 300, 226, 306);
        forro.cubicTo(244, 290, 262, 292, 284, 280);
        forro.cubicTo(256, 286, 236, 282, 222, 296);
        forro.cubicTo(204, 290, 184, 312, 162, 304);
        forro.cubicTo(142, 314, 124, 300, 104, 318);
        p.fillPath(forro, rojoOscuro);
        p.strokePath(forro, QPen(kTinta, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Pliegues.
        p.setPen(QPen(ConAlfa(rojoOscuro, 0.9), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath pliegues;
        pliegues.moveTo(204, 140);
        pliegues.cubicTo(220, 190, 236, 240, 250, 286);
        pliegues.moveTo(130, 200);
        pliegues.cubicTo(124, 240, 120, 280, 122, 306);
        p.drawPath(pliegues);
    }

    // Las piernas, largas como un día sin pan.
    const QPainterPath piernaIzq = Miembro({{154, 222}, {146, 280}, {140, 330}}, 14);
    const QPainterPath piernaDer = Miembro({{178, 222}, {186, 280}, {192, 330}}, 14);
    Pieza(p, piernaIzq, azul, 2.2, {4, 0});
    Pieza(p, piernaDer, azul, 2.2, {4, 0});
    // Las botas.
    {
        QPainterPath botaIzq;
        botaIzq.moveTo(132, 304);
        botaIzq.lineTo(149, 304);
        botaIzq.cubicTo(150, 318, 150, 330, 150, 340);
        botaIzq.lineTo(114, 341);
        botaIzq.cubicTo(112, 334, 122, 329, 132, 326);
        botaIzq.closeSubpath();
        QPainterPath botaDer;
        botaDer.moveTo(183, 304);
        botaDer.lineTo(200, 304);
        botaDer.cubicTo(200, 316, 201, 322, 202, 326);
        botaDer.cubicTo(214, 329, 222, 334, 220, 341);
        botaDer.lineTo(183, 340);
        botaDer.cubicTo(183, 330, 183, 318, 183, 304);
        botaDer.closeSubpath();
        Pieza(p, botaIzq, rojo, 2.2, {3, 2}, 0.5);
        Pieza(p, botaDer, rojo, 2.2, {3, 2}, 0.5);
        // Vuelta de la caña.
        p.fillPath(Poligono({{130, 302}, {151, 302}, {151, 309}, {130, 309}}), rojoOscuro);
        p.fillPath(Poligono({{182, 302}, {202, 302}, {202, 309}, {182, 309}}), rojoOscuro);
        p.strokePath(Poligono({{130, 302}, {151, 302}, {151, 309}, {130, 309}}), QPen(kTinta, 1.6));
        p.strokePath(Poligono({{182, 302}, {202, 302}, {202, 309}, {182, 309}}), QPen(kTinta, 1.6));
    }

    // El cuello, largo y flaco.
    Pieza(p, Miembro({{166, 88}, {167, 126}}, 12), piel, 2.2, {3, 0});

    // El tronco: hombros anchos para lo flaco que es, y cintura de avispa.
    QPainterPath tronco;
    tronco.moveTo(141, 122);
    tronco.cubicTo(154, 116, 180, 116, 193, 122);
    tronco.cubicTo(200, 134, 198, 160, 188, 180);
    tronco.cubicTo(183, 192, 182, 204, 183, 214);
    tronco.lineTo(150, 214);
    tronco.cubicTo(151, 204, 149, 192, 145, 180);
    tronco.cubicTo(134, 160, 133, 134, 141, 122);
    tronco.closeSubpath();
    Pieza(p, tronco, azul, 2.2, {6, 2}, 0.6);
    // El calzón rojo por fuera, como mandan los cánones.
    {
        QPainterPath calzon;
        calzon.moveTo(149, 210);
        calzon.lineTo(184, 210);
        calzon.cubicTo(186, 220, 188, 228, 188, 236);
        calzon.cubicTo(180, 232, 172, 230, 166, 238);
        calzon.cubicTo(160, 230, 152, 232, 145, 236);
        calzon.cubicTo(145, 228, 147, 220, 149, 210);
        calzon.closeSubpath();
        Pieza(p, calzon, rojo, 2.2, {4, 2});
    }
    // El cinturón, con hebilla.
    {
        const QPainterPath cinto = Poligono({{148, 204}, {185, 204}, {186, 212}, {147, 212}});
        Pieza(p, cinto, amarillo, 2.0, {3, 1});
        const QPainterPath hebilla = Poligono({{161, 202}, {172, 202}, {172, 214}, {161, 214}});
        Pieza(p, hebilla, QColor("#ffe680"), 1.8, {0, 0});
    }
    // La Z en el pecho.
    Emblema(p, {167, 152}, 40, 38, 2.0);

    // Brazo izquierdo: en jarras, el puño en la cadera.
    Pieza(p, Miembro({{143, 128}, {118, 160}, {112, 178}, {142, 200}}, 11), azul, 2.2, {3, 3});
    Puno(p, {141, 199}, {30, 22}, rojo);

    // Brazo derecho: en alto, con el churro.
    Pieza(p, Miembro({{191, 128}, {220, 110}, {230, 80}}, 11), azul, 2.2, {3, 3});
    // El churro: largo, gordo, dorado, con sus estrías y su azúcar.
    {
        const std::vector<QPointF> eje{{224, 90}, {231, 64}, {242, 40}, {256, 22}, {270, 10}};
        QPainterPath linea(eje.front());
        for (std::size_t i = 1; i < eje.size(); ++i) linea.lineTo(eje[i]);
        QPainterPathStroker trazo;
        trazo.setWidth(12);
        trazo.setCapStyle(Qt::RoundCap);
        trazo.setJoinStyle(Qt::RoundJoin);
        const QPainterPath churro = trazo.createStroke(linea).simplified();
        QLinearGradient dorado(218, 40, 232, 48);
        dorado.setColorAt(0, QColor("#f6c56a"));
        dorado.setColorAt(1, QColor("#c07a2a"));
        p.fillPath(churro, dorado);
        p.save();
        p.setClipPath(churro);
        // Las estrías: líneas paralelas al eje.
        p.setBrush(Qt::NoBrush);
        for (double d : {-3.2, 0.0, 3.2}) {
            QPainterPath estria;
            for (std::size_t i = 0; i < eje.size(); ++i) {
                const QPointF antes = eje[i == 0 ? 0 : i - 1], despues = eje[std::min(i + 1, eje.size() - 1)];
                QPointF dir = despues - antes;
                dir /= std::hypot(dir.x(), dir.y());
                const QPointF q = eje[i] + QPointF(-dir.y(), dir.x()) * d;
                if (i == 0) estria.moveTo(q);
                else estria.lineTo(q);
            }
            p.setPen(QPen(QColor("#8e5216"), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(estria);
            p.setPen(QPen(QColor(255, 236, 180, 160), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(estria.translated(-1.0, -0.6));
        }
        // Azúcar.
        Azar azucar(7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#fffaf0"));
        for (int i = 0; i < 55; ++i) {
            const double t = azucar.Uno();
            const std::size_t k = std::min(static_cast<std::size_t>(t * (eje.size() - 1)), eje.size() - 2);
            const double f = t * (eje.size() - 1) - static_cast<double>(k);
            const QPointF c = eje[k] + (eje[k + 1] - eje[k]) * f + QPointF(azucar.Entre(-5, 5), azucar.Entre(-5, 5));
            p.drawEllipse(c, 0.75, 0.75);
        }
        p.restore();
        p.strokePath(churro, QPen(kTinta, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    Puno(p, {229, 80}, {10, -30}, rojo);

    // La cabeza: alargada, con barbilla de héroe y nariz de sobra.
    QPainterPath cabeza;
    cabeza.moveTo(150, 60);
    cabeza.cubicTo(150, 40, 182, 36, 186, 56);
    cabeza.cubicTo(188, 64, 188, 70, 186, 76);
    cabeza.cubicTo(186, 86, 182, 98, 170, 100);
    cabeza.cubicTo(160, 101, 152, 94, 151, 84);
    cabeza.cubicTo(148, 76, 149, 68, 150, 60);
    cabeza.closeSubpath();
    // Las orejas.
    Pieza(p, Elipse({150, 70}, 4.5, 7), piel, 2.0, {2, 1});
    Pieza(p, cabeza, piel, 2.2, {5, 2});
    // El tupé, negro azulado, con un rizo.
    {
        QPainterPath pelo;
        pelo.moveTo(148, 66);
        pelo.cubicTo(142, 50, 152, 34, 170, 33);
        pelo.cubicTo(182, 30, 194, 38, 190, 52);
        pelo.cubicTo(184, 46, 176, 46, 170, 50);
        pelo.cubicTo(164, 46, 158, 50, 155, 58);
        pelo.cubicTo(153, 60, 151, 64, 148, 66);
        pelo.closeSubpath();
        Pieza(p, pelo, QColor("#1c2440"), 2.0, {0, 0});
        p.setPen(QPen(QColor("#4a5a90"), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath brillo;
        brillo.moveTo(156, 44);
        brillo.cubicTo(162, 38, 172, 37, 180, 39);
        p.drawPath(brillo);
        QPainterPath rizo;
        rizo.moveTo(172, 34);
        rizo.cubicTo(168, 26, 176, 22, 180, 27);
        p.setPen(QPen(kTinta, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(rizo);
    }
    // El antifaz.
    {
        QPainterPath antifaz;
        antifaz.moveTo(149, 62);
        antifaz.cubicTo(160, 58, 176, 58, 189, 61);
        antifaz.lineTo(192, 57);
        antifaz.lineTo(190, 67);
        antifaz.cubicTo(188, 72, 182, 74, 176, 73);
        antifaz.cubicTo(172, 71, 170, 70, 168, 72);
        antifaz.cubicTo(164, 75, 154, 74, 150, 70);
        antifaz.closeSubpath();
        Pieza(p, antifaz, QColor("#16204a"), 1.8, {0, 0});
        // Los ojos, blancos, de mirada decidida.
        const QPainterPath ojoI = Poligono({{155, 65}, {164, 64}, {162, 69}, {156, 68.5}});
        const QPainterPath ojoD = Poligono({{173, 64}, {184, 64}, {181, 69}, {174, 68.5}});
        p.fillPath(ojoI, Qt::white);
        p.fillPath(ojoD, Qt::white);
    }
    // La nariz, la sonrisa y la barbilla partida.
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kTinta, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath nariz;
        nariz.moveTo(172, 72);
        nariz.cubicTo(180, 78, 186, 82, 180, 85);
        nariz.cubicTo(178, 86, 175, 85, 174, 84);
        p.drawPath(nariz);
        QPainterPath boca;
        boca.moveTo(162, 89);
        boca.cubicTo(168, 93, 176, 93, 182, 87);
        boca.cubicTo(178, 95, 166, 96, 162, 89);
        boca.closeSubpath();
        p.fillPath(boca, Qt::white);
        p.drawPath(boca);
        p.setPen(QPen(kTinta, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(166, 97.5), QPointF(168, 99.5));
    }

    // El título, arriba a la izquierda.
    {
        const QFont letra = Letra("Liberation Serif", 34, true, true);
        const QPainterPath titulo = TextoComoCamino(QString::fromUtf8("El Zarpón"), letra, {12, 40});
        QLinearGradient oro(0, 14, 0, 42);
        oro.setColorAt(0, QColor("#fff6a0"));
        oro.setColorAt(0.5, QColor("#ffd23a"));
        oro.setColorAt(1, QColor("#f08c12"));
        TextoDeTebeo(p, titulo, oro, QColor("#7a0a10"), 4.0, {2.5, 2.5}, QColor(0, 0, 0, 150));
    }
}

// ---------------------------------------------------------------------------
// titulo.bmp: la portada, con el emblema, el título y los créditos.

// Con «conVersion» en falso se pinta todo menos el pie «Versión 1.0»: lo que
// queda detrás de él, para medir su contraste en las pruebas.
void PintarPortada(QPainter& p, const zarpon::mundo::Edicion& edicion, bool conVersion = true) {
    // Fondo rojo oscuro con rayos de tebeo que salen de detrás del emblema.
    const QPointF foco(150, 92);
    QRadialGradient fondo(foco, 360);
    fondo.setColorAt(0.0, QColor("#8e1820"));
    fondo.setColorAt(0.5, QColor("#4c0a12"));
    fondo.setColorAt(1.0, QColor("#1a0308"));
    p.fillRect(QRectF(0, 0, 300, 379), fondo);
    {
        QPainterPath rayos;
        const int n = 28;
        for (int i = 0; i < n; i += 2) {
            const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
            rayos.moveTo(foco);
            rayos.lineTo(foco + QPointF(std::cos(a0), std::sin(a0)) * 600);
            rayos.lineTo(foco + QPointF(std::cos(a1), std::sin(a1)) * 600);
            rayos.closeSubpath();
        }
        QRadialGradient brillo(foco, 300);
        brillo.setColorAt(0, QColor(255, 190, 90, 70));
        brillo.setColorAt(1, QColor(255, 120, 60, 0));
        p.fillPath(rayos, brillo);
    }
    // Un halo detrás del emblema.
    {
        QRadialGradient halo(foco, 70);
        halo.setColorAt(0, QColor(255, 220, 120, 150));
        halo.setColorAt(1, QColor(255, 160, 60, 0));
        p.fillRect(QRectF(0, 0, 300, 200), halo);
    }
    // El emblema, con sombra.
    {
        p.save();
        p.translate(4, 5);
        const QPainterPath sombra = Poligono({{150, 42}, {200, 86}, {150, 144}, {100, 86}});
        p.fillPath(sombra, QColor(0, 0, 0, 110));
        p.restore();
        Emblema(p, {150, 92}, 100, 102, 3.0);
    }
    // «EL» y «ZARPÓN».
    {
        const QFont chica = Letra("Liberation Sans", 20, true);
        const QString el = "EL";
        const double anchoEl = AnchoTexto(el, chica);
        const QPainterPath caminoEl = TextoComoCamino(el, chica, {150 - anchoEl / 2 - 1, 172});
        TextoDeTebeo(p, caminoEl, QColor("#fff2c0"), kTinta, 3.5, {2, 2}, QColor(0, 0, 0, 140));

        QFont grande = Letra("Liberation Sans", 50, true);
        grande.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        const QString zarpon = QString::fromUtf8("ZARPÓN");
        QPainterPath camino = TextoComoCamino(zarpon, grande, {0, 0});
        const QRectF caja = camino.boundingRect();
        // Un poco más estrecho de lo que sale, para que quepa con holgura.
        const double ancho = std::min(caja.width(), 262.0);
        QTransform t;
        t.translate(150 - ancho / 2, 222);
        t.scale(ancho / caja.width(), 1.0);
        t.translate(-caja.left(), 0);
        camino = t.map(camino);
        QLinearGradient oro(0, 186, 0, 222);
        oro.setColorAt(0, QColor("#fff8b0"));
        oro.setColorAt(0.45, QColor("#ffd12e"));
        oro.setColorAt(1, QColor("#f07a10"));
        TextoDeTebeo(p, camino, QColor("#000000"), kTinta, 9, {4, 4}, QColor(0, 0, 0, 150));
        TextoDeTebeo(p, camino, oro, QColor("#a00c14"), 4.5);
    }
    // El subtítulo.
    {
        const QFont letra = Letra("Liberation Serif", 17, false, true);
        // En la portada, el subtítulo; con otras palabras, es también la
        // categoría del juego en el escritorio.
        const QString texto = Tr(edicion, zarpon::pintor::kContextoPortada, zarpon::pintor::kSubtitulo);
        const double ancho = AnchoTexto(texto, letra);
        const QPainterPath camino = TextoComoCamino(texto, letra, {150 - ancho / 2, 248});
        p.fillPath(camino.translated(1, 1), QColor(0, 0, 0, 160));
        p.fillPath(camino, QColor("#fde9c8"));
    }
    // Una raya con un rombo en medio.
    {
        p.setPen(QPen(QColor("#e8b040"), 1.0));
        p.drawLine(QPointF(62, 262), QPointF(142, 262));
        p.drawLine(QPointF(158, 262), QPointF(238, 262));
        p.fillPath(Poligono({{150, 258}, {154, 262}, {150, 266}, {146, 262}}), QColor("#e8b040"));
    }
    // Los créditos, en una banda oscura.
    {
        QLinearGradient banda(0, 250, 0, 379);
        banda.setColorAt(0, QColor(10, 0, 4, 0));
        banda.setColorAt(0.3, QColor(10, 0, 4, 140));
        banda.setColorAt(1, QColor(10, 0, 4, 210));
        p.fillRect(QRectF(0, 250, 300, 129), banda);

        QFont oficio = Letra("Liberation Sans", 9, true);
        oficio.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        const QFont quien = Letra("Liberation Serif", 13, false, true);
        double y = 290;
        for (const auto& c : zarpon::pintor::kCreditos) {
            const QString o = Tr(edicion, c.oficio), q = Tr(edicion, c.quien);
            const QFontMetricsF mo(oficio), mq(quien);
            p.setPen(QColor("#e8b040"));
            p.setFont(oficio);
            p.drawText(QPointF(150 - mo.horizontalAdvance(o) / 2, y), o);
            p.setPen(QColor("#fff4e0"));
            p.setFont(quien);
            p.drawText(QPointF(150 - mq.horizontalAdvance(q) / 2, y + 15), q);
            y += 30;
        }
        // El pie, pequeño pero de un crema opaco: sobre la banda casi negra
        // queda muy por encima de 4,5 : 1.
        if (conVersion) {
            const QFont pie = Letra("Liberation Sans", 9, true);
            p.setFont(pie);
            p.setPen(QColor(kTintaDeLaVersion));
            const QString version = Tr(edicion, zarpon::pintor::kVersion);
            p.drawText(QPointF(300 - 8 - QFontMetricsF(pie).horizontalAdvance(version), 373), version);
        }
    }
}

// ---------------------------------------------------------------------------
// ayuda.png: el texto de la ayuda del juego sobre una foto desenfocada en
// tonos cálidos (una churrería por la tarde, vista sin gafas).

QImage PintarFotoDesenfocada(int escala) {
    const int w = 300 * escala, h = 379 * escala;
    QImage foto(w, h, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&foto);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        Azar azar(1977);
        // La pared y el suelo.
        QLinearGradient luz(0, 0, 0, 379);
        luz.setColorAt(0.0, QColor("#7a3a10"));
        luz.setColorAt(0.35, QColor("#e08a30"));
        luz.setColorAt(0.6, QColor("#b8621e"));
        luz.setColorAt(1.0, QColor("#4a200a"));
        p.fillRect(QRectF(0, 0, 300, 379), luz);
        // Un ventanal que da a la calle, muy claro.
        p.fillRect(QRectF(180, 36, 130, 130), QColor("#ffcf7a"));
        p.fillRect(QRectF(194, 46, 96, 110), QColor("#ffeab0"));
        p.fillRect(QRectF(238, 36, 8, 130), QColor("#b06a28"));
        // Lámparas colgando.
        for (double x : {40.0, 120.0}) {
            p.fillRect(QRectF(x - 1, 0, 2, 44), QColor("#3a1a08"));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor("#ffe3a0"));
            p.drawEllipse(QPointF(x, 52), 18, 12);
        }
        // El mostrador.
        p.fillRect(QRectF(0, 230, 300, 24), QColor("#9a4c12"));
        p.fillRect(QRectF(0, 254, 300, 125), QColor("#63300c"));
        // Gente: bultos oscuros.
        for (int i = 0; i < 4; ++i) {
            const double x = azar.Entre(20, 280);
            p.setBrush(QColor(80, 32, 8, 190));
            p.drawEllipse(QPointF(x, 170), 14, 16);
            p.drawRoundedRect(QRectF(x - 26, 186, 52, 120), 20, 20);
        }
        // Tazas y platos en el mostrador.
        for (int i = 0; i < 5; ++i) {
            const double x = azar.Entre(10, 290);
            p.setBrush(QColor("#f4e4cc"));
            p.drawEllipse(QPointF(x, 232), 16, 5);
            p.drawRect(QRectF(x - 7, 214, 14, 16));
        }
        // Luces desenfocadas: los circulitos de las fotos de noche.
        const QColor tonos[] = {QColor("#ffcf70"), QColor("#ff9a3c"), QColor("#ffe9b0"), QColor("#ff7040"),
                                QColor("#ffd890")};
        for (int i = 0; i < 34; ++i) {
            const QPointF c(azar.Entre(-10, 310), azar.Entre(-10, 300));
            const double r = azar.Entre(6, 26);
            QColor color = tonos[static_cast<std::size_t>(azar.Uno() * 5) % 5];
            color.setAlphaF(static_cast<float>(azar.Entre(0.25, 0.6)));
            p.setBrush(color);
            p.drawEllipse(c, r, r);
        }
    }
    Desenfocar(foto, 7.0 * escala);
    // Viñeteado y un poco de grano, como una foto de verdad.
    {
        QPainter p(&foto);
        p.scale(escala, escala);
        QRadialGradient vineta(QPointF(150, 180), 260);
        vineta.setColorAt(0.5, QColor(0, 0, 0, 0));
        vineta.setColorAt(1.0, QColor(20, 6, 0, 150));
        p.fillRect(QRectF(0, 0, 300, 379), vineta);
    }
    Azar grano(424242);
    for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int d = static_cast<int>(std::lround(grano.Entre(-2.5, 2.5)));
            fila[x] = qRgb(std::clamp(qRed(fila[x]) + d, 0, 255), std::clamp(qGreen(fila[x]) + d, 0, 255),
                           std::clamp(qBlue(fila[x]) + d, 0, 255));
        }
    }
    return foto;
}

// El texto de la ayuda viene del juego partido en líneas de terminal; aquí se
// vuelven a juntar en párrafos y se parten a la medida del dibujo.
struct Palabra {
    QString texto;
    bool negrita = false;
    bool cursiva = false;
};

struct Parrafo {
    std::vector<Palabra> palabras;
    bool punto = false;  // empieza con «- » y se sangra como una lista
};

bool CierraParrafo(const QString& linea) {
    const QString t = linea.trimmed();
    return t.endsWith('.') || t.endsWith('!') || t.endsWith('?') || t.endsWith(':');
}

std::vector<Parrafo> JuntarParrafos(zarpon::Texto lineas, bool esLista) {
    std::vector<QString> textos;
    QString actual;
    for (const std::string_view l : lineas) {
        const QString linea = QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size())).trimmed();
        if (esLista && linea.startsWith("- ") && !actual.isEmpty()) {
            textos.push_back(actual);
            actual.clear();
        }
        actual = actual.isEmpty() ? linea : actual + ' ' + linea;
        if (!esLista && CierraParrafo(linea)) {
            textos.push_back(actual);
            actual.clear();
        }
    }
    if (!actual.isEmpty()) textos.push_back(actual);

    std::vector<Parrafo> parrafos;
    for (QString t : textos) {
        Parrafo par;
        if (esLista && t.startsWith("- ")) {
            par.punto = true;
            t = t.mid(2);
        }
        bool enComillas = false;
        for (const QString& w : t.split(' ', Qt::SkipEmptyParts)) {
            Palabra pal{w};
            if (w.startsWith('\'')) enComillas = true;
            pal.cursiva = enComillas;
            if (enComillas && w.indexOf('\'', 1) >= 0) enComillas = false;
            // Los nombres de los botones, en negrita.
            int letras = 0;
            bool mayusculas = true;
            for (const QChar c : w) {
                if (c.isLetter()) {
                    ++letras;
                    if (!c.isUpper()) mayusculas = false;
                }
            }
            pal.negrita = mayusculas && letras >= 3;
            par.palabras.push_back(pal);
        }
        parrafos.push_back(par);
    }
    return parrafos;
}

struct Trozo {
    QPointF pos;
    QString texto;
    QFont letra;
};

// Coloca los párrafos en el ancho dado; devuelve la altura usada.
double Componer(const std::vector<Parrafo>& parrafos, double x0, double y0, double ancho, int px,
                double interlinea, double entreParrafos, std::vector<Trozo>* salida) {
    const QFont normal = Letra("Liberation Sans", px);
    const QFont negrita = Letra("Liberation Sans", px, true);
    const QFont cursiva = Letra("Liberation Sans", px, false, true);
    const QFont ambas = Letra("Liberation Sans", px, true, true);
    const double espacio = QFontMetricsF(normal).horizontalAdvance(' ');
    const double salto = px * interlinea;
    const double ascenso = QFontMetricsF(normal).ascent();
    double y = y0;
    bool primero = true;
    for (const Parrafo& par : parrafos) {
        if (!primero) y += entreParrafos;
        primero = false;
        const QString guion = QString::fromUtf8("–");
        const double sangria = par.punto ? QFontMetricsF(negrita).horizontalAdvance(guion) + espacio * 1.5 : 0.0;
        if (par.punto && salida) salida->push_back({{x0, y + ascenso}, guion, negrita});
        double x = x0 + sangria;
        bool lineaVacia = true;
        for (const Palabra& w : par.palabras) {
            const QFont& f = w.negrita ? (w.cursiva ? ambas : negrita) : (w.cursiva ? cursiva : normal);
            const double a = QFontMetricsF(f).horizontalAdvance(w.texto);
            if (!lineaVacia && x + espacio + a > x0 + ancho) {
                y += salto;
                x = x0 + sangria;
                lineaVacia = true;
            }
            if (!lineaVacia) x += espacio;
            if (salida) salida->push_back({{x, y + ascenso}, w.texto, f});
            x += a;
            lineaVacia = false;
        }
        y += salto;
    }
    return y - y0;
}

// Con «conLetras» en falso se pinta sólo lo que hay detrás del texto (la foto
// y el velo): es contra lo que las pruebas miden el contraste de cada letra.
void PintarAyuda(QPainter& p, const zarpon::mundo::Edicion& edicion, const QImage& foto, bool conLetras = true) {
    p.drawImage(QRectF(0, 0, 300, 379), foto);

    const auto& ayuda = edicion.Ayuda();
    const std::vector<Parrafo> intro = JuntarParrafos(ayuda.introduccion, false);
    const std::vector<Parrafo> puntos = JuntarParrafos(ayuda.puntos, true);
    const QString encabezado =
        QString::fromUtf8(ayuda.encabezado.data(), static_cast<qsizetype>(ayuda.encabezado.size()));

    // La caja del texto.
    const QRectF velo(8, 8, 284, 363);
    const double margen = 10;
    const double x0 = velo.left() + margen, ancho = velo.width() - 2 * margen;

    // El tamaño de letra más grande con el que todo cabe.
    const double alturaTitulo = 30;
    int px = 14;
    for (; px > 9; --px) {
        const double alto = Componer(intro, 0, 0, ancho, px, 1.3, px * 0.55, nullptr) + alturaTitulo +
                            Componer(puntos, 0, 0, ancho, px, 1.3, px * 0.35, nullptr);
        if (alto <= velo.height() - 2 * margen - 4) break;
    }
    std::vector<Trozo> trozos;
    const double altoIntro = Componer(intro, 0, 0, ancho, px, 1.3, px * 0.55, nullptr);
    const double altoPuntos = Componer(puntos, 0, 0, ancho, px, 1.3, px * 0.35, nullptr);
    const double total = altoIntro + alturaTitulo + altoPuntos;
    const double y0 = velo.top() + (velo.height() - total) / 2;
    Componer(intro, x0, y0, ancho, px, 1.3, px * 0.55, &trozos);
    const double yTitulo = y0 + altoIntro;
    Componer(puntos, x0, yTitulo + alturaTitulo, ancho, px, 1.3, px * 0.35, &trozos);

    // Un velo crema sobre la foto, como un cristal esmerilado: casi opaco
    // detrás de todo el texto, para que cada palabra pase de 4,5 : 1 contra lo
    // que tiene detrás aunque debajo haya una mancha oscura, y más fino hacia
    // los bordes, donde la foto se sigue viendo. Sin halos alrededor de las
    // letras: el contraste lo da el velo.
    {
        const double escala = p.deviceTransform().m11();
        QImage capa(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
        capa.fill(Qt::transparent);
        {
            QPainter v(&capa);
            v.setRenderHint(QPainter::Antialiasing);
            v.scale(escala, escala);
            v.setPen(Qt::NoPen);
            v.setBrush(QColor(255, 243, 222, 220));
            v.drawRoundedRect(QRectF(9, 12, 282, 355), 12, 12);
        }
        Desenfocar(capa, 4.0 * escala);
        p.save();
        p.resetTransform();
        p.drawImage(QPointF(0, 0), capa);
        p.restore();
        QRadialGradient bruma(QPointF(150, 190), 240);
        bruma.setColorAt(0.6, QColor(255, 238, 204, 0));
        bruma.setColorAt(1.0, QColor(255, 232, 196, 60));
        p.fillRect(QRectF(0, 0, 300, 379), bruma);
    }
    if (!conLetras) return;
    p.setPen(QColor(kTintaDeLaAyuda));
    for (const Trozo& t : trozos) {
        p.setFont(t.letra);
        p.drawText(t.pos, t.texto);
    }
    // «AYUDA», en rojo y subrayado, centrado. Un rojo oscuro, de lacre: el rojo
    // vivo de antes no llegaba a 4,5 : 1 ni sobre el crema.
    {
        const QFont letra = Letra("Liberation Sans", px + 5, true);
        const QFontMetricsF m(letra);
        const double a = m.horizontalAdvance(encabezado);
        const double base = yTitulo + alturaTitulo * 0.5 + m.ascent() * 0.5 - 2;
        p.setFont(letra);
        p.setPen(QColor(kTintaDelEncabezado));
        p.drawText(QPointF(150 - a / 2, base), encabezado);
        p.fillRect(QRectF(150 - a / 2, base + 3, a, 1.8), QColor(kTintaDelEncabezado));
    }
}

// ---------------------------------------------------------------------------

// Cada dibujo se guarda en el formato que menos cuesta leer donde se lee. Los
// que salen en el primer cuadro de la ventana (el fondo y el cartel) van en BMP
// sin comprimir: leerlos es copiar filas, sin inflar ni desfiltrar, y el
// programa arranca antes. Los demás, que se leen más tarde o se instalan (el
// retrato, la ayuda, los iconos), en PNG, que ocupa mucho menos; el icono
// grande, que también se lee al abrir, va en los dos.
bool Guardar(const QImage& imagen, const QString& ruta) {
    const bool bmp = ruta.endsWith(QLatin1String(".bmp"));
    if (!(bmp ? imagen.save(ruta, "BMP") : imagen.save(ruta, "PNG", 9))) {
        std::fprintf(stderr, "pintar-imagenes: no se pudo escribir %s\n", qPrintable(ruta));
        return false;
    }
    std::printf("%s (%d × %d)\n", qPrintable(QDir::current().relativeFilePath(ruta)), imagen.width(),
                imagen.height());
    return true;
}

QImage Lienzo(int w, int h, int escala, const std::function<void(QPainter&)>& pintar) {
    QImage imagen(w * escala, h * escala, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(escala, escala);
    pintar(p);
    p.end();
    return imagen;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "uso: pintar-imagenes CARPETA [CARPETA_DE_PRUEBAS]\n");
        return 2;
    }
    const QStringList familias = QFontDatabase::families();
    for (const char* f : {"Liberation Sans", "Liberation Serif"}) {
        if (!familias.contains(QString::fromLatin1(f))) {
            std::fprintf(stderr, "pintar-imagenes: falta el tipo de letra %s (paquete fonts-liberation)\n", f);
            return 1;
        }
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    if (!carpeta.exists()) {
        std::fprintf(stderr, "pintar-imagenes: no existe la carpeta %s\n", argv[1]);
        return 1;
    }
    auto ruta = [&](const char* nombre, int escala, const char* extension = ".png") {
        QString n = QString::fromLatin1(nombre);
        return carpeta.filePath((escala == 1 ? n : n + "@2x") + QString::fromLatin1(extension));
    };

    bool bien = true;
    // Los dibujos sin letras, una vez.
    for (int escala : {1, 2}) {
        bien &= Guardar(PintarFondo(escala), ruta("fondo", escala, ".bmp"));
        bien &= Guardar(PintarIconoPequeno(32 * escala), ruta("icono", escala));
        bien &= Guardar(Lienzo(300, 379, escala, PintarRetrato), ruta("retrato", escala));
    }
    // Los de letras, en cada lengua de la tabla que tiene los suyos: con su
    // edición, el texto de la ayuda y el de la portada salen en ella.
    for (const zarpon::idioma::Lengua& lengua : zarpon::idioma::LenguasDelPrograma()) {
        if (&lengua != &zarpon::idioma::LenguasDelPrograma().front() && lengua.sufijo.empty()) continue;
        const zarpon::mundo::Edicion edicion(zarpon::idioma::CatalogoIncluido(lengua), &lengua);
        const std::string sufijo(lengua.sufijo);
        const std::string titulo = "titulo" + sufijo, ayuda = "ayuda" + sufijo;
        for (int escala : {1, 2}) {
            bien &= Guardar(Lienzo(300, 379, escala, [&](QPainter& p) { PintarPortada(p, edicion); }),
                            ruta(titulo.c_str(), escala, ".bmp"));
            const QImage foto = PintarFotoDesenfocada(escala);
            bien &= Guardar(Lienzo(300, 379, escala, [&](QPainter& p) { PintarAyuda(p, edicion, foto); }),
                            ruta(ayuda.c_str(), escala));
            // Lo que queda detrás del texto de la ayuda y del pie de la
            // portada, para las pruebas de contraste.
            if (argc == 3) {
                const QDir pruebas(QString::fromLocal8Bit(argv[2]));
                auto detras = [&](const std::string& nombre) {
                    const QString n = QString::fromStdString(nombre) + "-detras";
                    return pruebas.filePath((escala == 1 ? n : n + "@2x") + ".png");
                };
                bien &= Guardar(Lienzo(300, 379, escala, [&](QPainter& p) { PintarAyuda(p, edicion, foto, false); }),
                                detras(ayuda));
                bien &= Guardar(Lienzo(300, 379, escala, [&](QPainter& p) { PintarPortada(p, edicion, false); }),
                                detras(titulo));
            }
        }
    }
    // El grande va en PNG para el tema de iconos del escritorio, y en BMP para
    // el icono de la ventana, que el juego lee al arrancar.
    const QImage grande = PintarIconoGrande(256);
    bien &= Guardar(grande, carpeta.filePath("icono-256.png"));
    bien &= Guardar(grande, carpeta.filePath("icono-256.bmp"));
    QFile svg(carpeta.filePath("icono.svg"));
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate) && svg.write(IconoSvg()) >= 0) {
        std::printf("%s\n", qPrintable(QDir::current().relativeFilePath(svg.fileName())));
    } else {
        std::fprintf(stderr, "pintar-imagenes: no se pudo escribir %s\n", qPrintable(svg.fileName()));
        bien = false;
    }
    return bien ? 0 : 1;
}
