#include "ventanas/accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>

namespace zarpon::ventanas {

namespace {

// Las líneas de los marcos son QFrame a secas con forma de línea; un QLabel
// o una lista también son QFrame, pero de otra clase.
bool EsLineaDeAdorno(QObject* objeto) {
    if (objeto->metaObject() != &QFrame::staticMetaObject) return false;
    const auto* marco = static_cast<QFrame*>(objeto);
    return marco->frameShape() == QFrame::HLine || marco->frameShape() == QFrame::VLine;
}

// Los tres dibujos del panel (en Form1.ui llevan la propiedad
// «dibujoDelPanel»). Qt da un QLabel por imagen sólo mientras tiene el dibujo
// puesto, y el retrato y la ayuda no se leen hasta que salen por primera vez:
// para el lector de pantalla son imágenes desde el principio, con su nombre,
// su descripción y su tamaño.
class DibujoDelPanel final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit DibujoDelPanel(QLabel* etiqueta) : QAccessibleWidget(etiqueta, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString imageDescription() const override { return widget()->accessibleDescription(); }
    QSize imageSize() const override { return widget()->contentsRect().size(); }
    QPoint imagePosition() const override {
        const QRect dentro = widget()->contentsRect();
        return widget()->mapToGlobal(dentro.topLeft());
    }
};

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
    if (auto* anuncio = qobject_cast<Anuncio*>(objeto))
        return new QAccessibleWidget(anuncio, QAccessible::Notification);
    if (auto* etiqueta = qobject_cast<QLabel*>(objeto); etiqueta && etiqueta->property("dibujoDelPanel").toBool())
        return new DibujoDelPanel(etiqueta);
    // Sin esto Qt las da como «marco» (el mismo papel que una ventana).
    if (EsLineaDeAdorno(objeto)) return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Separator);
    return nullptr;
}

}  // namespace

void PrepararAccesibilidad() {
    static const bool hecho = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)hecho;
}

Anuncio::Anuncio(QWidget* parent) : QWidget(parent), etiqueta_(new QLabel(this)) {
    setObjectName(QStringLiteral("Anuncio"));
    setGeometry(0, 0, 0, 0);
    etiqueta_->setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Anuncio::Anunciar(const QString& texto) {
    etiqueta_->setText(texto);
    if (isHidden()) {
        // La primera vez aparece de verdad, y Qt ya avisa de ello.
        show();
        return;
    }
    QAccessibleEvent aparece(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&aparece);
}

QString Anuncio::texto() const { return etiqueta_->text(); }

}  // namespace zarpon::ventanas
