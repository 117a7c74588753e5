#include "ventanas/lengua.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "idioma/elegido.h"
#include "idioma/incluidos.h"

namespace zarpon::ventanas {

bool ElegirLengua(int argc, char** argv, const idioma::Entorno& entorno, std::string& error) {
    // Primero la lengua, para que el porqué de una opción mala ya salga en
    // la del entorno.
    std::string catalogo;
    idioma::ElegirLenguaDelPrograma(argc, argv, entorno, &catalogo);
    if (!catalogo.empty()) std::fprintf(stderr, "zarpon: %s\n", catalogo.c_str());
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view valor;
        if (arg == "--idioma") {
            if (i + 1 < argc) valor = argv[++i];
        } else if (arg.starts_with("--idioma=")) {
            valor = arg.substr(std::strlen("--idioma="));
        } else {
            continue;
        }
        std::string porque;
        if (!idioma::IdiomaDeLaOpcion(valor, porque)) {
            error = "zarpon: " + porque + "\n";
            return false;
        }
    }
    return true;
}

QString Tr(std::string_view texto) {
    const std::string_view traducido = idioma::Tr(texto);
    return QString::fromUtf8(traducido.data(), static_cast<qsizetype>(traducido.size()));
}

namespace {

// El texto en la lengua elegida; uno vacío se queda vacío (en un catálogo,
// el texto vacío es la cabecera).
QString Traducido(const QString& texto) {
    if (texto.isEmpty()) return texto;
    const QByteArray bytes = texto.toUtf8();
    return Tr(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TraducirControl(QWidget& control) {
    control.setAccessibleName(Traducido(control.accessibleName()));
    control.setAccessibleDescription(Traducido(control.accessibleDescription()));
    if (auto* boton = qobject_cast<QAbstractButton*>(&control)) boton->setText(Traducido(boton->text()));
    if (auto* etiqueta = qobject_cast<QLabel*>(&control)) {
        if (!etiqueta->text().isEmpty()) etiqueta->setText(Traducido(etiqueta->text()));
    }
}

}  // namespace

void TraducirFormulario(QWidget& formulario) {
    // En castellano (sin catálogo) los textos ya son los suyos: ni se miran.
    if (idioma::CatalogoElegido().Tamano() == 0) return;
    formulario.setWindowTitle(Traducido(formulario.windowTitle()));
    TraducirControl(formulario);
    for (QWidget* control : formulario.findChildren<QWidget*>()) TraducirControl(*control);
}

}  // namespace zarpon::ventanas
