// La seudolengua de las pruebas pone cada línea de cada texto entre ⟦ y ⟧
// (po/seudo.py): en la ventana, todo lo que se lee o se oye tiene que salir
// con las marcas; lo que sale sin ellas no ha pasado por el catálogo.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "transcripciones/guion.h"
#include "ventana.h"
#include "ventanas/finales.h"
#include "ventanas/lengua.h"

namespace zarpon::pruebas {
namespace {

// La ventana con la edición de la seudolengua, leída del .mo que hace po/.
class EnSeudolengua : public EnCarpetaVacia {
protected:
    void SetUp() override {
        EnCarpetaVacia::SetUp();
        std::string error;
        std::optional<idioma::Catalogo> seudo = idioma::Catalogo::Cargar(ZARPON_SEUDOLENGUA, &error);
        ASSERT_TRUE(seudo.has_value()) << error;
        seudo_.emplace(std::move(*seudo));
    }

    std::optional<mundo::Edicion> seudo_;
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
    Ventana v(*seudo_);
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

// Una lengua nueva es su catálogo y una fila en la tabla de las lenguas: las
// pruebas llevan la seudolengua como tercera (tests/lenguas-de-prueba.txt),
// y la ventana la elige con --idioma y se gana la partida en ella, sin que
// nada más sepa que existe.
class TerceraLenguaEnLaVentana : public EnCarpetaVacia {};

TEST_F(TerceraLenguaEnLaVentana, LaVentanaLaEligeYSeJuegaEnElla) {
    std::vector<std::string> textos{"zarpon", "--idioma", "seudo"};
    std::vector<char*> argv;
    for (std::string& t : textos) argv.push_back(t.data());
    argv.push_back(nullptr);
    std::string error;
    const idioma::Lengua& lengua =
        ventanas::ElegirLengua(3, argv.data(), {.lang = "en_GB.UTF-8"}, idioma::LenguasDelPrograma(), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(lengua.codigo, "seudo");
    const mundo::Edicion edicion(idioma::CatalogoIncluido(lengua), &lengua);

    Ventana v(edicion);
    v.Mostrar();
    ASSERT_FALSE(v.Lista().empty());
    EXPECT_EQ(v.Lista().front(), "⟦- LA CHURRERÍA.⟧");
    EXPECT_EQ(v.Control<QPushButton>("Command3")->text().toStdString(), "⟦OBJETOS ⟧");

    // El camino ganador, con las órdenes castellanas (la seudolengua no
    // traduce los patrones); la última abre la ventana de la victoria.
    const std::vector<std::string> camino = CaminoGanador();
    for (std::size_t i = 0; i + 1 < camino.size(); ++i) {
        v.Escribir(camino[i]);
        v.Tecla(Qt::Key_Return);
    }
    v.Escribir(camino.back());
    std::string titular;
    QTimer::singleShot(0, &v.form, [&] {
        auto* abierta = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (abierta == nullptr) return;
        if (auto* etiqueta = abierta->findChild<QLabel*>(QStringLiteral("Label1")))
            titular = etiqueta->text().toStdString();
        abierta->done(0);
    });
    v.Tecla(Qt::Key_Return);
    EXPECT_EQ(titular, "⟦¡Enhorabuena, te has pasado el juego!⟧");
    EXPECT_TRUE(v.form.sesion().terminada());
}

}  // namespace
}  // namespace zarpon::pruebas
