#include "ventanas/recursos.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <optional>
#include <utility>


namespace zarpon::ventanas {

namespace {

constexpr qreal kDensidadDoble = 2.0;

// ":/imagenes/" + fichero, con el sufijo metido antes de la extensión.
QString Ruta(const QString& fichero, const QString& sufijo) {
    const qsizetype punto = fichero.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral(":/imagenes/") + fichero.left(punto) + sufijo + fichero.mid(punto);
}

// Un BMP de 24 bits sin comprimir (como el fondo y el cartel del título)
// guardado sin comprimir dentro del programa, leído directamente de ahí a
// la forma en que lo pinta la ventana (RGB32), sin pasar por el lector de
// BMP de Qt ni por una conversión más. Nada si el dibujo es de otra clase o
// está comprimido: entonces lo lee Qt.
std::optional<QImage> BmpEnMemoria(const QString& ruta) {
    const QResource recurso(ruta);
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression) return std::nullopt;
    const uchar* datos = recurso.data();
    const qint64 largo = recurso.size();
    constexpr qint64 kCabecera = 54;
    if (datos == nullptr || largo < kCabecera || datos[0] != 'B' || datos[1] != 'M') return std::nullopt;
    const auto numero = [datos](int donde, int bytes) {
        quint32 n = 0;
        for (int i = bytes - 1; i >= 0; --i) n = (n << 8) | datos[donde + i];
        return n;
    };
    const qint64 inicio = numero(10, 4);
    const auto ancho = static_cast<qint32>(numero(18, 4));
    const auto alto = static_cast<qint32>(numero(22, 4));
    constexpr quint32 kBitsPorPixel = 24;
    constexpr quint32 kSinComprimir = 0;
    if (numero(28, 2) != kBitsPorPixel || numero(30, 4) != kSinComprimir || ancho <= 0 || alto == 0) return std::nullopt;
    // Cada fila, de tres bytes por píxel (azul, verde, rojo), ocupa un
    // múltiplo de cuatro; van de abajo arriba si el alto es positivo.
    const qsizetype fila = (static_cast<qsizetype>(ancho) * 3 + 3) & ~qsizetype{3};
    const qint32 filas = alto > 0 ? alto : -alto;
    if (inicio < kCabecera || inicio + fila * filas > largo) return std::nullopt;
    QImage imagen(ancho, filas, QImage::Format_RGB32);
    for (qint32 y = 0; y < filas; ++y) {
        const uchar* origen = datos + inicio + fila * (alto > 0 ? filas - 1 - y : y);
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (qint32 x = 0; x < ancho; ++x, origen += 3) destino[x] = qRgb(origen[2], origen[1], origen[0]);
    }
    return imagen;
}

QPixmap Leer(const QString& ruta) {
    if (ruta.endsWith(QLatin1String(".bmp"))) {
        if (std::optional<QImage> bmp = BmpEnMemoria(ruta)) return QPixmap::fromImage(std::move(*bmp));
    }
    return QPixmap(ruta);
}

}  // namespace

void PrepararTiposDeLetra() {
    static const bool hecho = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    (void)hecho;
}

std::jthread LeerLetrasDelSistema() {
    return std::jthread([] { FcInit(); });
}

QIcon IconoDelJuego() {
    QIcon icono;
    // addFile recoge también icono@2x.png. El grande se lee en BMP: en PNG
    // costaba más que todos los demás dibujos del arranque juntos.
    icono.addFile(Ruta(QStringLiteral("icono.png"), {}));
    icono.addFile(Ruta(QStringLiteral("icono-256.bmp"), {}));
    return icono;
}

QPixmap Dibujo(const QString& fichero) {
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap doble = Leer(Ruta(fichero, QStringLiteral("@2x")));
        if (!doble.isNull()) {
            doble.setDevicePixelRatio(kDensidadDoble);
            return doble;
        }
    }
    return Leer(Ruta(fichero, {}));
}

QPixmap DibujoEnLaLengua(const QString& fichero, std::string_view sufijo) {
    if (!sufijo.empty()) {
        const qsizetype punto = fichero.lastIndexOf(QLatin1Char('.'));
        const QString propio = fichero.left(punto) +
                               QString::fromUtf8(sufijo.data(), static_cast<qsizetype>(sufijo.size())) +
                               fichero.mid(punto);
        QPixmap dibujo = Dibujo(propio);
        if (!dibujo.isNull()) return dibujo;
    }
    return Dibujo(fichero);
}

}  // namespace zarpon::ventanas
