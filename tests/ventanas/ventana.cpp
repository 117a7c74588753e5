/*
 * Wraps a game window built on the test's own session folder and a clock the test controls, and
 * drives it with real key and mouse events sent to its native window, so Mostrar must come before
 * Pulsar or Tecla. Controls are found by object name and read back as plain lines or as the one
 * visible image. EnCarpetaVacia switches the working directory to an empty folder for each test
 * and restores it afterwards; the saved game is read from that folder. CadaTextoDeLasVentanas
 * walks every widget of the main window, both ending windows and the transcript, handing each text
 * to a callback.
 */
#include "ventana.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <sstream>

#include "ventanas/finales.h"

namespace zarpon::pruebas {

Ventana::Ventana(const mundo::Edicion& edicion)
    : form(
          [this] {
              ++salidas;
              // Hiding every top-level widget mimics the program closing, including dialogs left
              // open.
              for (QWidget* v : QApplication::topLevelWidgets()) v->hide();
          },
          [this] { return hora; }, kFicheroPartida, sesion.path().toStdString(), edicion) {}

void Ventana::Mostrar() {
    form.show();
    // A failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

Lineas Ventana::Lista() {
    Lineas lineas;
    auto* lista = Control<QListWidget>("List1");
    for (int i = 0; i < lista->count(); ++i) lineas.push_back(lista->item(i)->text().toStdString());
    return lineas;
}

std::string Ventana::Orden() { return Control<QLineEdit>("Text1")->text().toStdString(); }

// Gives an image only when exactly one of the three labels is visible: Image2 alone gives Titulo,
// while none or two give nullopt.
std::optional<Imagen> Ventana::DibujoVisible() {
    const std::pair<const char*, Imagen> dibujos[] = {
        {"Image1", Imagen::Retrato}, {"Image2", Imagen::Titulo}, {"Image3", Imagen::Ayuda}};
    std::optional<Imagen> visible;
    int cuantos = 0;
    for (const auto& [nombre, imagen] : dibujos) {
        if (Control<QLabel>(nombre)->isVisibleTo(&form)) {
            visible = imagen;
            ++cuantos;
        }
    }
    return cuantos == 1 ? visible : std::nullopt;
}

void Ventana::Pulsar(const char* nombre) {
    QWidget* control = Control(nombre);
    // The click goes to the native window at the control's centre, so Qt finds the target and
    // moves focus as it would for a real click.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, CentroEnVentana(*control));
}

void Ventana::Escribir(const std::string& texto) {
    auto* caja = Control<QLineEdit>("Text1");
    // Focus first, so keys later sent by Tecla to the window also land in the box.
    caja->setFocus();
    QTest::keyClicks(caja, QString::fromStdString(texto));
}

void Ventana::Tecla(Qt::Key tecla) { QTest::keyClick(form.windowHandle(), tecla); }

void EnCarpetaVacia::SetUp() {
    ASSERT_TRUE(carpeta_.isValid());
    anterior_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(carpeta_.path()));
}

void EnCarpetaVacia::TearDown() { QDir::setCurrent(anterior_); }

bool EnCarpetaVacia::HayPartida() const { return QFile::exists(carpeta_.filePath("partida.dat")); }

// Reads whitespace-separated integers, stopping at the first non-integer; a missing or unreadable
// file gives an empty vector.
std::vector<int> EnCarpetaVacia::LeerPartida() const {
    QFile fichero(carpeta_.filePath("partida.dat"));
    if (!fichero.open(QIODevice::ReadOnly)) return {};
    std::istringstream entrada(fichero.readAll().toStdString());
    std::vector<int> valores;
    for (int v; entrada >> v;) valores.push_back(v);
    return valores;
}

void Capturar(QWidget& ventana, const char* nombre) {
    const QString ruta = QStringLiteral(ZARPON_CAPTURAS "/") + QString::fromLatin1(nombre);
    EXPECT_TRUE(ventana.grab().save(ruta)) << ruta.toStdString();
}

QPoint CentroEnVentana(const QWidget& control) {
    // The control's centre in the coordinates of its top-level window, as Pulsar needs.
    return control.mapTo(control.window(), control.rect().center());
}

int CadaTextoDeLasVentanas(Ventana& v, const MirarTexto& mirar) {
    // Opens the transcript first so that its dialog exists to be found below; the two ending
    // windows are built only to read their texts, with no-op callbacks.
    v.form.Transcripcion_Triggered();
    // Las del final, en la lengua de la ventana.
    ventanas::Form2 form2{v.form.sesion(), [] {}};
    ventanas::Form3 form3{v.form.sesion(), [] {}};
    auto* transcripcion = v.form.findChild<QDialog*>(QStringLiteral("Transcripcion"));
    EXPECT_NE(transcripcion, nullptr);
    int vistos = 0;
    for (QWidget* ventana : {static_cast<QWidget*>(&v.form), static_cast<QWidget*>(&form2),
                             static_cast<QWidget*>(&form3), static_cast<QWidget*>(transcripcion)}) {
        // The transcript may be missing; that case is already recorded by the EXPECT_NE above.
        if (ventana == nullptr) continue;
        QList<QWidget*> controles = ventana->findChildren<QWidget*>();
        // Each window is checked as well as its children, which is how its own title is checked.
        controles.prepend(ventana);
        for (QWidget* w : controles) {
            const std::string donde = ventana->objectName().toStdString() + "." + w->objectName().toStdString();
            if (w->isWindow()) mirar(w->windowTitle(), donde + " (título)");
            mirar(w->accessibleName(), donde + " (nombre)");
            mirar(w->accessibleDescription(), donde + " (descripción)");
            mirar(w->toolTip(), donde + " (ayuda emergente)");
            if (auto* b = qobject_cast<QAbstractButton*>(w)) mirar(b->text(), donde);
            if (auto* e = qobject_cast<QLabel*>(w)) mirar(e->text(), donde);
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) mirar(l->item(i)->text(), donde + " (lista)");
            for (QAction* a : w->actions()) mirar(a->text(), donde + " (" + a->objectName().toStdString() + ")");
            ++vistos;
        }
    }
    // Counts every widget visited, not the texts passed to the callback.
    return vistos;
}

}  // namespace zarpon::pruebas
