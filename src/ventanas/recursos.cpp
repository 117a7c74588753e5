#include "ventanas/recursos.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace zarpon::ventanas {

namespace {

constexpr qreal kDensidadDoble = 2.0;

QString Ruta(const QString& nombre, const QString& sufijo) {
    return QStringLiteral(":/imagenes/") + nombre + sufijo + QStringLiteral(".png");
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
    // addFile recoge también icono@2x.png.
    icono.addFile(Ruta(QStringLiteral("icono"), {}));
    icono.addFile(Ruta(QStringLiteral("icono-256"), {}));
    return icono;
}

QPixmap Dibujo(const QString& nombre) {
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0) {
        QPixmap doble(Ruta(nombre, QStringLiteral("@2x")));
        if (!doble.isNull()) {
            doble.setDevicePixelRatio(kDensidadDoble);
            return doble;
        }
    }
    return QPixmap(Ruta(nombre, {}));
}

}  // namespace zarpon::ventanas
