#include "ventanas/recursos.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

#include "idioma/elegido.h"

namespace zarpon::ventanas {

namespace {

constexpr qreal kDensidadDoble = 2.0;

// ":/imagenes/" + fichero, con el sufijo metido antes de la extensión.
QString Ruta(const QString& fichero, const QString& sufijo) {
    const qsizetype punto = fichero.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral(":/imagenes/") + fichero.left(punto) + sufijo + fichero.mid(punto);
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
        QPixmap doble(Ruta(fichero, QStringLiteral("@2x")));
        if (!doble.isNull()) {
            doble.setDevicePixelRatio(kDensidadDoble);
            return doble;
        }
    }
    return QPixmap(Ruta(fichero, {}));
}

QPixmap DibujoEnLaLengua(const QString& fichero) {
    const idioma::Idioma lengua = idioma::Elegido();
    if (lengua != idioma::Idioma::Castellano) {
        const std::string_view codigo = idioma::Codigo(lengua);
        const qsizetype punto = fichero.lastIndexOf(QLatin1Char('.'));
        const QString propio = fichero.left(punto) + QLatin1Char('-') +
                               QString::fromLatin1(codigo.data(), static_cast<qsizetype>(codigo.size())) +
                               fichero.mid(punto);
        QPixmap dibujo = Dibujo(propio);
        if (!dibujo.isNull()) return dibujo;
    }
    return Dibujo(fichero);
}

}  // namespace zarpon::ventanas
