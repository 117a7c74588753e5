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

// Un BMP sin comprimir (como el fondo, de 8 bits con su paleta, y el cartel
// del título, de 24) guardado sin comprimir dentro del programa, leído
// directamente de ahí a la forma en que lo pinta la ventana (RGB32), sin
// pasar por el lector de BMP de Qt ni por una conversión más. Nada si el
// dibujo es de otra clase, está comprimido o su paleta no alcanza a algún
// píxel: entonces lo lee Qt.
std::optional<QImage> BmpEnMemoria(const QString& ruta) {
    const QResource recurso(ruta);
    if (!recurso.isValid() || recurso.compressionAlgorithm() != QResource::NoCompression) return std::nullopt;
    const uchar* datos = recurso.data();
    const qint64 largo = recurso.size();
    constexpr qint64 kCabecera = 54;
    if (datos == nullptr || largo < kCabecera || datos[0] != 'B' || datos[1] != 'M') return std::nullopt;
    const auto numero = [datos](qint64 donde, int bytes) {
        quint32 n = 0;
        for (int i = bytes - 1; i >= 0; --i) n = (n << 8) | datos[donde + i];
        return n;
    };
    const qint64 inicio = numero(10, 4);
    const auto ancho = static_cast<qint32>(numero(18, 4));
    const auto alto = static_cast<qint32>(numero(22, 4));
    const quint32 bits = numero(28, 2);
    constexpr quint32 kConPaleta = 8;
    constexpr quint32 kSinPaleta = 24;
    constexpr quint32 kSinComprimir = 0;
    if ((bits != kConPaleta && bits != kSinPaleta) || numero(30, 4) != kSinComprimir || ancho <= 0 || alto == 0)
        return std::nullopt;
    // Cada fila, de un byte por píxel (su color en la paleta) o de tres
    // (azul, verde, rojo), ocupa un múltiplo de cuatro; van de abajo arriba
    // si el alto es positivo.
    const qsizetype fila = (static_cast<qsizetype>(ancho) * (bits / 8) + 3) & ~qsizetype{3};
    const qint32 filas = alto > 0 ? alto : -alto;
    if (inicio < kCabecera || inicio + fila * filas > largo) return std::nullopt;
    // La paleta va tras la cabecera, de cuatro bytes por color (azul, verde,
    // rojo y uno que no cuenta); cero colores dichos son todos los que caben.
    QRgb paleta[256] = {};
    quint32 colores = 0;
    if (bits == kConPaleta) {
        const qint64 desde = 14 + static_cast<qint64>(numero(14, 4));
        colores = numero(46, 4);
        if (colores == 0) colores = 256;
        if (colores > 256 || desde + 4 * static_cast<qint64>(colores) > inicio) return std::nullopt;
        for (quint32 c = 0; c < colores; ++c) {
            const uchar* color = datos + desde + 4 * c;
            paleta[c] = qRgb(color[2], color[1], color[0]);
        }
    }
    QImage imagen(ancho, filas, QImage::Format_RGB32);
    for (qint32 y = 0; y < filas; ++y) {
        const uchar* origen = datos + inicio + fila * (alto > 0 ? filas - 1 - y : y);
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        if (bits == kConPaleta) {
            for (qint32 x = 0; x < ancho; ++x) {
                if (origen[x] >= colores) return std::nullopt;
                destino[x] = paleta[origen[x]];
            }
        } else {
            for (qint32 x = 0; x < ancho; ++x, origen += 3) destino[x] = qRgb(origen[2], origen[1], origen[0]);
        }
    }
    return imagen;
}

// Los dibujos adelantados del programa, mientras viven.
DibujosAdelantados* adelantados = nullptr;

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

LetrasDelSistema::LetrasDelSistema(std::function<void()> adelantar)
    : hilo_([this, adelantar = std::move(adelantar)](std::stop_token parar) {
          FcInit();
          std::unique_lock<std::mutex> bloqueo(cerrojo_);
          leida_ = true;
          aviso_.notify_all();
          // Sin aplicación (una opción que no vale, por ejemplo) no se busca nada.
          if (!aviso_.wait(bloqueo, parar, [this] { return hecha_; })) return;
          bloqueo.unlock();
          adelantar();
      }) {}

LetrasDelSistema::~LetrasDelSistema() { Acabar(); }

void LetrasDelSistema::AplicacionHecha() {
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    aviso_.wait(bloqueo, [this] { return leida_; });
    hecha_ = true;
    aviso_.notify_all();
}

void LetrasDelSistema::Acabar() {
    if (!hilo_.joinable()) return;
    hilo_.request_stop();
    hilo_.join();
}

DibujosAdelantados::DibujosAdelantados(QStringList ficheros)
    : hilo_([this, ficheros = std::move(ficheros)] {
          for (const QString& fichero : ficheros)
              if (std::optional<QImage> bmp = BmpEnMemoria(Ruta(fichero, {}))) leidos_.emplace(fichero, std::move(*bmp));
      }) {
    adelantados = this;
}

DibujosAdelantados::~DibujosAdelantados() {
    if (adelantados == this) adelantados = nullptr;
}

std::optional<QImage> DibujosAdelantados::Tomar(const QString& fichero) {
    if (hilo_.joinable()) hilo_.join();
    const auto leido = leidos_.find(fichero);
    if (leido == leidos_.end()) return std::nullopt;
    QImage imagen = std::move(leido->second);
    leidos_.erase(leido);
    return imagen;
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
    if (adelantados != nullptr) {
        if (std::optional<QImage> leido = adelantados->Tomar(fichero)) return QPixmap::fromImage(std::move(*leido));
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
