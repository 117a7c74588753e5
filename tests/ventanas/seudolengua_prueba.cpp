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
    const auto mirar = [](const QString& texto, const std::string& donde) {
        // El título de las ventanas es el nombre del héroe, que no se traduce.
        if (texto == QStringLiteral("El Zarpón")) return;
        EXPECT_TRUE(Marcado(texto)) << donde << ": «" << texto.toStdString() << "»";
    };
    EXPECT_GT(CadaTextoDeLasVentanas(v, mirar), 40);
    EXPECT_EQ(v.Lista().front(), "⟦- Llaves del coche⟧");
}

}  // namespace
}  // namespace zarpon::pruebas
