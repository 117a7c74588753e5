#include "ventanas/lengua.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string_view>


namespace zarpon::ventanas {

const idioma::Lengua& ElegirLengua(int argc, char** argv, const idioma::Entorno& entorno, idioma::Lenguas lenguas,
                                   std::string& error) {
    // Primero la lengua, para que el porqué de una opción mala ya salga en
    // ella.
    const idioma::LenguaPedida pedida = idioma::LenguaDelPrograma(argc, argv, entorno, lenguas);
    error.clear();
    if (pedida.mala) {
        std::string porque;
        idioma::LenguaDeLaOpcion(*pedida.mala, lenguas, porque, idioma::CatalogoIncluido(*pedida.lengua));
        error = "zarpon: " + porque + "\n";
    }
    return *pedida.lengua;
}

QString Tr(const idioma::Catalogo& catalogo, std::string_view texto) {
    const std::string_view traducido = catalogo.Traducir(texto);
    return QString::fromUtf8(traducido.data(), static_cast<qsizetype>(traducido.size()));
}

namespace {

// El texto en la lengua del catálogo; uno vacío se queda vacío (en un catálogo,
// el texto vacío es la cabecera).
QString Traducido(const idioma::Catalogo& catalogo, const QString& texto) {
    if (texto.isEmpty()) return texto;
    const QByteArray bytes = texto.toUtf8();
    return Tr(catalogo, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TraducirControl(QWidget& control, const idioma::Catalogo& catalogo) {
    control.setAccessibleName(Traducido(catalogo, control.accessibleName()));
    control.setAccessibleDescription(Traducido(catalogo, control.accessibleDescription()));
    if (auto* boton = qobject_cast<QAbstractButton*>(&control)) boton->setText(Traducido(catalogo, boton->text()));
    if (auto* etiqueta = qobject_cast<QLabel*>(&control)) {
        if (!etiqueta->text().isEmpty()) etiqueta->setText(Traducido(catalogo, etiqueta->text()));
    }
}

}  // namespace

void TraducirFormulario(QWidget& formulario, const idioma::Catalogo& catalogo) {
    // En castellano (sin catálogo) los textos ya son los suyos: ni se miran.
    if (catalogo.Tamano() == 0) return;
    formulario.setWindowTitle(Traducido(catalogo, formulario.windowTitle()));
    TraducirControl(formulario, catalogo);
    for (QWidget* control : formulario.findChildren<QWidget*>()) TraducirControl(*control, catalogo);
}

}  // namespace zarpon::ventanas
