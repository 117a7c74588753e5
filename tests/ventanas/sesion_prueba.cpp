// La sesión en la ventana: Control+Z, Control+T y Control+N (también en el
// menú de la lista), y seguir donde se estaba al volver a abrirla.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "doble.h"
#include "textos_esperados.h"
#include "ventana.h"
#include "ventanas/transcripcion.h"

namespace zarpon::pruebas {
namespace {

const Lineas kCogerChurro = {"Vale, he cogido un churro"};

// Concatenates the parts in order, so an expected transcript can be assembled from a scene
// description, the echoed order and its reply; an empty list of parts gives empty Lineas.
Lineas Juntas(std::initializer_list<Lineas> partes) {
    Lineas todas;
    for (const Lineas& p : partes) todas.insert(todas.end(), p.begin(), p.end());
    return todas;
}

// Splits on every '\n' and keeps empty pieces, so "a\nb\n" gives {"a", "b", ""}; a text ending in
// a newline therefore carries a trailing empty line into the comparison.
Lineas Renglones(const QString& texto) {
    Lineas lineas;
    for (const QString& l : texto.split(QLatin1Char('\n'))) lineas.push_back(l.toStdString());
    return lineas;
}

using esperado::Lineas;

// Each test runs with the working directory set to an empty folder, so HayPartida sees only a
// partida.dat written by this test.
class SesionEnLaVentana : public EnCarpetaVacia {};

// Two orders leave the game on the street; an undo from the text box and another with a button
// focused each step back one order, and a third undo with nothing left only sets a notice.
TEST_F(SesionEnLaVentana, ControlZDeshaceDesdeLaCajaYDesdeLaVentana) {
    Ventana v;
    v.Mostrar();
    v.Escribir("coger churro");
    v.Tecla(Qt::Key_Return);
    v.Escribir("puerta");
    v.Tecla(Qt::Key_Return);
    ASSERT_EQ(v.Lista(), esperado::descripcion::kCalleVigilada);

    // En la caja, Control+Z es deshacer del juego, no de lo escrito.
    v.Escribir("algo");
    // The key goes to the line edit while "algo" is pending in it; the expectations show it undoes
    // the last game order and puts "puerta" back in the box in place of "algo".
    QTest::keyClick(v.Control("Text1"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(v.Lista(), kCogerChurro);
    EXPECT_EQ(v.Orden(), "puerta");
    EXPECT_EQ(v.form.sesion().estado().pantalla, kChurreria);

    // Con el foco en un botón, el atajo de la ventana.
    v.Pulsar("Command3");
    // Focus is now on the clicked button, so the window's shortcut handles the key; the
    // expectations show the inventory click added no undo step, since this undo reaches the start
    // with the churro not taken.
    QTest::keyClick(v.Control("Command3"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(v.Lista(), esperado::descripcion::kChurreria);
    EXPECT_EQ(v.Orden(), "coger churro");
    EXPECT_EQ(v.form.sesion().estado().churro, kNoLoTiene);
    EXPECT_TRUE(v.form.aviso().isEmpty());

    QTest::keyClick(v.Control("Command3"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(v.Lista(), esperado::descripcion::kChurreria);
    EXPECT_EQ(v.form.aviso().toStdString(), "No hay nada que deshacer.");
    // salidas counts calls to the exit callback: an empty undo history neither ends the game nor
    // leaves a saved game in the folder.
    EXPECT_EQ(v.salidas, 0);
    EXPECT_FALSE(HayPartida());
}

// The transcript window is non-modal and read-only, echoes each order after "> ", keeps growing
// while play goes on, and saves exactly the lines it shows.
TEST_F(SesionEnLaVentana, ControlTAbreLaTranscripcionQueSeVaLlenandoYSeGuarda) {
    Ventana v;
    v.Mostrar();
    v.Escribir("coger churro");
    v.Tecla(Qt::Key_Return);
    QTest::keyClick(v.Control("Text1"), Qt::Key_T, Qt::ControlModifier);

    auto* ventana = v.form.findChild<ventanas::Transcripcion*>();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(ventana->isModal());
    EXPECT_EQ(ventana->windowTitle().toStdString(), "Transcripción");
    auto* texto = ventana->findChild<QPlainTextEdit*>(QStringLiteral("TextoTranscripcion"));
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_EQ(ventana->findChild<QPushButton*>(QStringLiteral("GuardarTranscripcion"))->text().toStdString(),
              "Guardar…");
    EXPECT_EQ(Renglones(texto->toPlainText()),
              Juntas({esperado::descripcion::kChurreria, {"> coger churro"}, kCogerChurro}));

    // Se sigue jugando con ella abierta.
    v.Pulsar("Command3");
    // The inventory button is recorded like a typed order, "> [OBJETOS ]", followed by the items
    // listed.
    const Lineas esperada = Juntas({esperado::descripcion::kChurreria, {"> coger churro"}, kCogerChurro,
                                    {"> [OBJETOS ]", "- Llaves del coche", "- Churro"}});
    EXPECT_EQ(Renglones(texto->toPlainText()), esperada);

    // The current directory is the fixture's empty folder, so the saved file is written there.
    const QString fichero = QDir::current().filePath(QStringLiteral("transcripcion.txt"));
    ASSERT_TRUE(ventana->GuardarEn(fichero));
    QFile guardado(fichero);
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    std::string esperadoEnDisco;
    // Every line, the last one included, is followed by "\n" in the saved file.
    for (const std::string& l : esperada) esperadoEnDisco += l + "\n";
    EXPECT_EQ(guardado.readAll().toStdString(), esperadoEnDisco);
}

// The loop first answers No, which keeps the reply to "coger churro", and then Sí, which restarts
// the game with the churro not taken and the title image showing.
TEST_F(SesionEnLaVentana, ControlNPreguntaYSiEmpiezaDeNuevo) {
    Ventana v;
    v.Mostrar();
    v.Escribir("coger churro");
    v.Tecla(Qt::Key_Return);

    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "Sí" : "No");
        bool pregunto = false;
        // The question box is modal, so keyClick below blocks in its event loop; this zero-delay
        // timer, queued first, runs inside that loop, takes the box as the active modal widget and
        // clicks the chosen button to close it. If no box is open when the timer fires, it only
        // leaves pregunto false.
        QTimer::singleShot(0, &v.form, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            pregunto = caja != nullptr;
            if (caja == nullptr) return;
            EXPECT_EQ(caja->windowTitle().toStdString(), "Nueva partida");
            ASSERT_EQ(caja->buttons().size(), 2);
            EXPECT_EQ(caja->defaultButton()->text().toStdString(), "Sí");
            for (QAbstractButton* b : caja->buttons())
                if (b->text() == (si ? QStringLiteral("Sí") : QStringLiteral("No"))) b->click();
        });
        QTest::keyClick(v.Control("Text1"), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(pregunto);
        EXPECT_EQ(v.Lista(), si ? esperado::descripcion::kChurreria : kCogerChurro);
    }
    EXPECT_EQ(v.form.sesion().estado().churro, kNoLoTiene);
    EXPECT_EQ(v.DibujoVisible(), Imagen::Titulo);
}

// The list's context menu is built from its actions: three, in this order, with these shortcuts;
// triggering the first on a fresh window gives the same notice as Control+Z with nothing to undo.
TEST_F(SesionEnLaVentana, ElMenuDeLaListaTieneLasTresAcciones) {
    Ventana v;
    auto* lista = v.Control<QListWidget>("List1");
    EXPECT_EQ(lista->contextMenuPolicy(), Qt::ActionsContextMenu);
    std::vector<std::pair<std::string, std::string>> acciones;
    for (QAction* a : lista->actions())
        acciones.emplace_back(a->text().toStdString(), a->shortcut().toString().toStdString());
    const std::vector<std::pair<std::string, std::string>> esperadas = {
        {"Deshacer", "Ctrl+Z"}, {"Transcripción", "Ctrl+T"}, {"Nueva partida", "Ctrl+N"}};
    EXPECT_EQ(acciones, esperadas);
    lista->actions().front()->trigger();
    EXPECT_EQ(v.form.aviso().toStdString(), "No hay nada que deshacer.");
}

// Una ventana que se abre sobre la carpeta de sesión de la prueba.
struct Abierta {
    // Exit callbacks are counted in salidas, the clock is fixed at 36000.0 and the session folder
    // is the caller's, so two instances over the same folder share one session. Unlike Ventana it
    // is never shown and hides nothing on exit.
    explicit Abierta(const QString& carpeta)
        : form([this] { ++salidas; }, [] { return 36000.0; }, kFicheroPartida, carpeta.toStdString()) {}
    Lineas Lista() {
        Lineas l;
        auto* lista = form.findChild<QListWidget*>(QStringLiteral("List1"));
        for (int i = 0; i < lista->count(); ++i) l.push_back(lista->item(i)->text().toStdString());
        return l;
    }
    // Sets the text and sends Return straight to the box, so it works on a window that has never
    // been shown or focused.
    void Orden(const char* texto) {
        auto* caja = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        caja->setText(QString::fromUtf8(texto));
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // Declared before form, so it is already zero when form's constructor runs and may call the
    // exit callback.
    int salidas = 0;
    ventanas::Form1 form;
};

// A window destroyed without going through an exit leaves a session that the next window resumes;
// closing that one counts as an exit and ends the session, so a third window starts fresh with no
// partida.dat.
TEST_F(SesionEnLaVentana, InterrumpidaSigueDondeEstabaYCerradaEmpiezaDeNuevo) {
    QTemporaryDir estado;
    {
        Abierta a(estado.path());
        a.Orden("coger churro");
        a.Orden("puerta");
        // Se acaba sin pasar por ninguna salida del juego, como si lo mataran.
    }
    {
        Abierta b(estado.path());
        EXPECT_EQ(b.Lista(), esperado::descripcion::kCalleVigilada);
        EXPECT_EQ(b.form.sesion().estado().pantalla, kCalle);
        EXPECT_EQ(b.form.sesion().estado().churro, kLoLleva);
        // close() goes through the game's exit: salidas becomes 1 and the saved session is ended.
        b.form.close();
        EXPECT_EQ(b.salidas, 1);
    }
    Abierta c(estado.path());
    EXPECT_EQ(c.Lista(), esperado::descripcion::kChurreria);
    EXPECT_EQ(c.form.sesion().estado().churro, kNoLoTiene);
    EXPECT_FALSE(HayPartida());
}

// Guardar la sesión del arranque espera al disco: se hace tras el primer
// dibujo, y lo que se juega antes no se pierde.
TEST_F(SesionEnLaVentana, LaSesionDelArranqueSeGuardaTrasElPrimerDibujo) {
    QTemporaryDir estado;
    const QString vivo = estado.filePath(QStringLiteral("sesion"));
    {
        Abierta a(estado.path());
        a.Orden("coger churro");
        // Before the first paint the live session file "sesion" is not on disk yet, although an
        // order has been played.
        EXPECT_FALSE(QFile::exists(vivo)) << "guardada antes de dibujarse";
        a.form.show();
        // QTRY_VERIFY keeps processing events until the file exists or its timeout passes, because
        // the write is queued after the first paint rather than done inside show().
        QTRY_VERIFY(QFile::exists(vivo));
        // Played after the first write, this order must still reach disk, since b reopens on the
        // street.
        a.Orden("puerta");
        // Se acaba sin pasar por ninguna salida del juego, como si lo mataran.
    }
    Abierta b(estado.path());
    EXPECT_EQ(b.Lista(), esperado::descripcion::kCalleVigilada);
    EXPECT_EQ(b.form.sesion().estado().churro, kLoLleva);
}

// A second window opened over the same folder while the first is open gets a notice and plays on
// its own: its three orders and its close leave the session untouched, and c resumes the first
// window's state after "puerta".
TEST_F(SesionEnLaVentana, DosVentanasALaVezLaSegundaNoTocaLaSesionYLoAvisa) {
    QTemporaryDir estado;
    {
        Abierta a(estado.path());
        a.Orden("coger churro");
        Abierta b(estado.path());
        EXPECT_EQ(b.form.aviso().toStdString(),
                  "El juego ya está abierto en otra parte: esta partida no se podrá retomar si se cierra.");
        EXPECT_EQ(b.Lista(), esperado::descripcion::kChurreria);
        b.Orden("coger churro");
        b.Orden("puerta");
        b.Orden("norte");
        b.form.close();
        // Closing the second window puts no notice on the first.
        EXPECT_TRUE(a.form.aviso().isEmpty());
        a.Orden("puerta");
        // La primera se acaba sin pasar por ninguna salida del juego.
    }
    Abierta c(estado.path());
    EXPECT_EQ(c.Lista(), esperado::descripcion::kCalleVigilada);
    // With the first window gone, the third holds the session alone, so it shows no notice.
    EXPECT_TRUE(c.form.aviso().isEmpty());
}

}  // namespace
}  // namespace zarpon::pruebas
