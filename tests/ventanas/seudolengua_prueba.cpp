// La seudolengua de las pruebas pone cada línea de cada texto entre ⟦ y ⟧
// (po/seudo.py): en la ventana, todo lo que se lee o se oye tiene que salir
// con las marcas; lo que sale sin ellas no ha pasado por el catálogo.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "idioma/elegido.h"
#include "idioma/incluidos.h"
#include "ventana.h"
#include "ventanas/finales.h"

namespace zarpon::pruebas {
namespace {

using idioma::Idioma;

class EnSeudolengua : public EnCarpetaVacia {
protected:
    void SetUp() override {
        EnCarpetaVacia::SetUp();
        std::string error;
        std::optional<idioma::Catalogo> seudo = idioma::Catalogo::Cargar(ZARPON_SEUDOLENGUA, &error);
        ASSERT_TRUE(seudo.has_value()) << error;
        idioma::Elegir(Idioma::Castellano, std::move(*seudo));
    }
    void TearDown() override {
        idioma::ElegirIncluido(Idioma::Castellano);
        EnCarpetaVacia::TearDown();
    }
};

// Cada línea no vacía, entre marcas. Los textos con formato se miran por lo
// que se lee de ellos.
bool Marcado(const QString& texto) {
    QString leido = texto;
    if (Qt::mightBeRichText(texto)) {
        QTextDocument documento;
        documento.setHtml(texto);
        leido = documento.toPlainText();
    }
    for (const QString& linea : leido.split(QLatin1Char('\n'))) {
        const QString limpia = linea.trimmed();
        if (!limpia.isEmpty() && !(limpia.startsWith(QStringLiteral("⟦")) && limpia.endsWith(QStringLiteral("⟧"))))
            return false;
    }
    return true;
}

TEST_F(EnSeudolengua, TodoLoQueLaVentanaEnsenaVieneDelCatalogo) {
    Ventana v;
    v.Mostrar();
    for (const char* orden : {"bailar", "coger churro", "mirar churro"}) {
        v.Escribir(orden);
        v.Tecla(Qt::Key_Return);
    }
    v.Pulsar("Command3");
    v.form.Transcripcion_Triggered();
    ventanas::Form2 form2{[] {}};
    ventanas::Form3 form3{[] {}};
    int vistos = 0;
    for (QWidget* ventana : std::initializer_list<QWidget*>{&v.form, &form2, &form3,
                                                            v.form.findChild<QDialog*>(QStringLiteral("Transcripcion"))}) {
        ASSERT_NE(ventana, nullptr);
        QList<QWidget*> controles = ventana->findChildren<QWidget*>();
        controles.prepend(ventana);
        for (QWidget* w : controles) {
            const std::string donde = ventana->objectName().toStdString() + "." + w->objectName().toStdString();
            const auto mirar = [&](const QString& texto, const char* que) {
                EXPECT_TRUE(Marcado(texto)) << donde << " (" << que << "): «" << texto.toStdString() << "»";
            };
            // El título de las ventanas es el nombre del héroe, que no se traduce.
            if (w->isWindow() && w->windowTitle() != QStringLiteral("El Zarpón")) mirar(w->windowTitle(), "título");
            mirar(w->accessibleName(), "nombre");
            mirar(w->accessibleDescription(), "descripción");
            mirar(w->toolTip(), "ayuda emergente");
            if (auto* b = qobject_cast<QAbstractButton*>(w)) mirar(b->text(), "texto");
            if (auto* e = qobject_cast<QLabel*>(w)) mirar(e->text(), "texto");
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) mirar(l->item(i)->text(), "lista");
            for (QAction* a : w->actions()) mirar(a->text(), "acción");
            ++vistos;
        }
    }
    EXPECT_GT(vistos, 40);
    EXPECT_EQ(v.Lista().front(), "⟦- Llaves del coche⟧");
}

}  // namespace
}  // namespace zarpon::pruebas
