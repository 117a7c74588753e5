// Form1 de verdad, sin pantalla: la disposición de la ventana, el arranque,
// los turnos, los botones, la ayuda, las formas de salir y la partida
// guardada.
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disposicion.h"
#include "sesion/botones.h"
#include "doble.h"
#include "ventana.h"
#include "ventanas/recursos.h"

namespace zarpon::pruebas {
namespace {

// Drives the real Form1 through the Ventana harness and checks it against the shared tables in
// disposicion.h: layout, fonts, tab order, frame lines, stacked pictures, background, startup,
// turns, buttons, help, quitting and saved games. Most behaviour tests run a Ventana and a Partida
// side by side, give both the same hora so their random picks agree, then compare list, order box,
// picture and session state. Modal dialogs are inspected from a zero-delay QTimer queued before
// the action that opens them, because that action does not return until the dialog is closed.
// Tests that read or write partida.dat use the EnCarpetaVacia fixture.
TEST(Form1, ControlesEnSuSitioConSuTextoYSuLetra) {
    Ventana v;
    for (const Control& c : kControles) {
        SCOPED_TRACE(c.nombre);
        QWidget* w = v.Control(c.nombre);
        ASSERT_NE(w, nullptr);
        // Polishing applies the style before geometry and font are read, so the values checked are
        // the ones the widget will actually be painted with.
        w->ensurePolished();
        EXPECT_TRUE(w->inherits(c.clase));
        EXPECT_EQ(w->parentWidget(), &v.form);
        EXPECT_EQ(w->geometry(), c.rect);
        if (auto* boton = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(boton->text().toStdString(), c.texto);
        }
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(caja->text().toStdString(), c.texto);
            // 1 << 20 is 1048576 characters, far above QLineEdit's default limit of 32767, so this
            // passes only if the window raised the limit.
            EXPECT_GE(caja->maxLength(), 1 << 20) << "la caja no tiene límite";
        }
        if (auto* lista = qobject_cast<QListWidget*>(w)) {
            EXPECT_FALSE(lista->isSortingEnabled());
        }

        // font() reports the font that was requested; the QFontInfo below reports the one the
        // system resolved, which may be Liberation Sans standing in for Arial or MS Sans Serif.
        const QFont letra = w->font();
        EXPECT_EQ(letra.family().toStdString(), c.familia);
        EXPECT_DOUBLE_EQ(letra.pointSizeF(), c.puntos);
        EXPECT_EQ(letra.bold(), c.negrita);
        EXPECT_EQ(letra.italic(), c.cursiva);
        EXPECT_FALSE(letra.underline());
        const QFontInfo pintada(letra);
        EXPECT_TRUE(EsDePaloSecoParecida(pintada.family())) << pintada.family().toStdString();
        // At 96 dpi, 13.5 pt gives 18 px, 9.75 pt gives 13 px and 8.25 pt gives 11 px.
        EXPECT_EQ(pintada.pixelSize(), PixelesDe(c.puntos));
    }
}

TEST(Form1, OrdenDeTabulacion) {
    Ventana v;
    v.Mostrar();
    std::vector<std::string> recorrido;
    // The loop records one entry more than there are controls: the first is where focus sits after
    // showing, and the last is where it lands after tabbing past the final control, which must be
    // Command3 again.
    for (std::size_t i = 0; i <= std::size(kControles); ++i) {
        // An empty focus is recorded as "(nadie)" so the comparison fails with a readable list
        // instead of dereferencing null.
        recorrido.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                        : "(nadie)");
        v.Tecla(Qt::Key_Tab);
    }
    std::vector<std::string> esperado;
    for (const Control& c : kControles) esperado.push_back(c.nombre);
    esperado.push_back(kControles[0].nombre);  // y vuelta a empezar
    EXPECT_EQ(recorrido, esperado);
}

TEST(Form1, LineasDeLosMarcosSePintanEnSuSitio) {
    Ventana v;
    const QImage captura = v.form.grab().toImage();
    // Every line must be painted in the palette's WindowText colour.
    const QRgb tinta = v.form.palette().color(QPalette::WindowText).rgb();
    for (const Linea& l : kLineas) {
        SCOPED_TRACE(l.nombre);
        auto* linea = v.Control<QFrame>(l.nombre);
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(linea->geometry(), l.rect);
        EXPECT_EQ(linea->frameShadow(), QFrame::Plain);
        // The line width is the thinner side of the rect: 2 for Line1 (226×2), 1 for Line9
        // (225×1).
        EXPECT_EQ(linea->lineWidth(), std::min(l.rect.width(), l.rect.height()));
        EXPECT_EQ(linea->focusPolicy(), Qt::NoFocus);
        // Todo el grueso, en el centro de la línea, lleva la tinta.
        const QPoint centro = l.rect.center();
        // Orientation comes from the rect itself: Line2 is 2×146, so it is vertical and columns
        // 544 and 545 are sampled at its centre height.
        const bool horizontal = l.rect.height() < l.rect.width();
        for (int g = 0; g < std::min(l.rect.width(), l.rect.height()); ++g) {
            const QPoint p = horizontal ? QPoint(centro.x(), l.rect.top() + g) : QPoint(l.rect.left() + g, centro.y());
            EXPECT_EQ(captura.pixel(p), tinta) << p.x() << "," << p.y();
        }
    }
}

// Los tres dibujos en el mismo hueco, a su tamaño y con su marco. Antes del
// primer cuadro sólo se ha leído el cartel, que es lo único que se ve; el
// retrato y la ayuda se leen la primera vez que salen, y entonces son los de
// su fichero, píxel a píxel.
TEST(Form1, DibujosApiladosConMarcoHundidoYSinEscalar) {
    Ventana v;
    v.hora = HoraQueSaca(0, 2);  // el primer sorteo saca el retrato
    for (const Dibujo& d : kDibujos) {
        SCOPED_TRACE(d.nombre);
        auto* dibujo = v.Control<QLabel>(d.nombre);
        ASSERT_NE(dibujo, nullptr);
        // All three labels share one rect; 304×383 is the 300×379 picture plus a 2-px frame on
        // every side, which is exactly the contentsRect checked below.
        EXPECT_EQ(dibujo->geometry(), QRect(8, 120, 304, 383));
        EXPECT_EQ(dibujo->frameShape(), QFrame::Panel);
        EXPECT_EQ(dibujo->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(dibujo->frameWidth(), 2);
        EXPECT_EQ(dibujo->contentsRect(), QRect(2, 2, 300, 379));
        EXPECT_FALSE(dibujo->hasScaledContents());
        // isVisibleTo works before the window is shown; of the three, only Image2 is marked
        // visible at start.
        EXPECT_EQ(dibujo->isVisibleTo(&v.form), d.alEmpezar);
        EXPECT_EQ(dibujo->pixmap().isNull(), !d.alEmpezar) << "sólo se lee antes lo que se ve al abrir";
    }
    v.Mostrar();
    // Ayuda and then DESCRIPCIÓN with the fixed hora bring out the help and the portrait, so by
    // the second loop every label has been shown once and has loaded its pixmap.
    v.Pulsar("Acercade");
    ASSERT_EQ(v.DibujoVisible(), Imagen::Ayuda);
    v.Pulsar("Command1");
    ASSERT_EQ(v.DibujoVisible(), Imagen::Retrato);
    for (const Dibujo& d : kDibujos) {
        SCOPED_TRACE(d.nombre);
        const QPixmap cuadro = v.Control<QLabel>(d.nombre)->pixmap();
        EXPECT_EQ(cuadro.deviceIndependentSize(), QSizeF(300, 379));
        const QImage fichero(QString::fromLatin1(d.fichero));
        ASSERT_EQ(fichero.size(), QSize(300, 379));
        // Both sides are converted to one format so the comparison is between pixels, not between
        // the formats each image was decoded into.
        EXPECT_EQ(cuadro.toImage().convertToFormat(QImage::Format_ARGB32),
                  fichero.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(Form1, VentanaFijaConTituloIconoYFondoDesdeLaEsquina) {
    Ventana v;
    EXPECT_EQ(v.form.windowTitle().toStdString(), "El Zarpón");
    EXPECT_EQ(v.form.size(), QSize(552, 514));
    EXPECT_EQ(v.form.minimumSize(), QSize(552, 514));
    EXPECT_EQ(v.form.maximumSize(), QSize(552, 514));
    // El icono llega en cuanto la ventana se ha dibujado una vez.
    v.Mostrar();
    // QTRY_VERIFY keeps processing events and retrying until the icon appears or the timeout
    // expires.
    QTRY_VERIFY(!v.form.windowIcon().isNull());
    EXPECT_TRUE(v.form.windowIcon().availableSizes().contains(QSize(32, 32)));
    // El grande de la ventana es el mismo que se instala en el tema de iconos.
    ASSERT_TRUE(v.form.windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(v.form.windowIcon().pixmap(QSize(256, 256)).toImage().convertToFormat(QImage::Format_RGB32),
              QImage(QStringLiteral(ZARPON_IMAGENES "/icono-256.png")).convertToFormat(QImage::Format_RGB32));

    // Donde no hay controles se ve el fondo tal cual, píxel a píxel: ni
    // estirado a la ventana ni movido. Del agua sólo se guarda la esquina que
    // cabe en la ventana.
    const QImage fondo = QImage(QStringLiteral(":/imagenes/fondo.bmp")).convertToFormat(QImage::Format_RGB32);
    // The bitmap is exactly the window's size, so a background painted unscaled from the corner
    // puts each sample at the same coordinates.
    ASSERT_EQ(fondo.size(), QSize(552, 514));
    const QImage captura = v.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(captura.size(), QSize(552, 514));
    // The samples are corners and gaps between controls: (316,300) falls between the picture
    // panel, which ends at x 311, and the button frames at x 320; (551,513) is the bottom-right
    // pixel.
    for (const QPoint p : {QPoint(1, 1), QPoint(550, 2), QPoint(4, 300), QPoint(316, 300), QPoint(150, 510),
                           QPoint(551, 513), QPoint(330, 150), QPoint(548, 400)}) {
        EXPECT_EQ(captura.pixel(p), fondo.pixel(p)) << p.x() << "," << p.y();
    }
}

// Los dibujos del primer cuadro los lee la ventana por su cuenta, sin el
// lector de BMP de Qt: salen píxel a píxel como los lee él.
TEST(Form1, LosDibujosDelArranqueSonLosDeSuFicheroPixelAPixel) {
    struct Caso {
        const char* fichero;
        QSize tamano;
    };
    const Caso casos[] = {
        {"fondo.bmp", QSize(552, 514)},      // 8 bits, con su paleta
        {"titulo.bmp", QSize(300, 379)},     // 24 bits
        {"titulo-en.bmp", QSize(300, 379)},  // 24 bits, el de la otra lengua
    };
    Ventana v;  // con la aplicación en marcha
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const QString fichero = QString::fromLatin1(c.fichero);
        const QImage suyo =
            QImage(QStringLiteral(":/imagenes/") + fichero).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(suyo.size(), c.tamano);
        // suyo comes from Qt's decoder reading the resource, leido from the window's own reader,
        // so equality means the two decoders agree pixel for pixel.
        const QImage leido = ventanas::Dibujo(fichero).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(leido, suyo);
        // Y los leídos de antemano, en otro hilo, lo mismo.
        ventanas::DibujosAdelantados adelantados({fichero});
        // Dibujo is called again now that the preloader exists, so this time it should hand back
        // the preloaded copy; that is why Tomar then finds nothing left to take.
        const QImage adelantado = ventanas::Dibujo(fichero).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(adelantado, suyo);
        EXPECT_FALSE(adelantados.Tomar(fichero)) << "ya lo tomó Dibujo";
    }
}

TEST(Form1, AlEmpezarLaSalaUnoElCartelYElFocoEnObjetos) {
    // A fresh Partida is the model of a new game; its frontal.lista is the list the window must
    // show on opening.
    Partida referencia;
    Ventana v;
    EXPECT_EQ(v.Lista(), referencia.frontal.lista);
    EXPECT_EQ(v.Lista().front(), "- LA CHURRERÍA.");
    EXPECT_EQ(v.Orden(), "");
    EXPECT_EQ(v.DibujoVisible(), Imagen::Titulo);
    // Before showing, focusWidget is the widget that will receive focus; after Mostrar the
    // application's focus must be that same button.
    EXPECT_EQ(v.form.focusWidget(), v.Control("Command3"));
    v.Mostrar();
    EXPECT_EQ(QApplication::focusWidget(), v.Control("Command3"));
    Capturar(v.form, "arranque.png");
}

struct CasoIntro {
    const char* nombre;
    Qt::Key tecla;
    const char* orden;
    int sorteo;  // 0 retrato, 1 cartel
    Imagen dibujo;
};

const CasoIntro kIntros[] = {
    {"intro_retrato", Qt::Key_Return, "coger churro", 0, Imagen::Retrato},
    {"intro_del_teclado_numerico_cartel", Qt::Key_Enter, "mirar al hombre", 1, Imagen::Titulo},
    {"caja_vacia_retrato", Qt::Key_Return, "", 0, Imagen::Retrato},
};

TEST(Form1, IntroJuegaUnTurnoYCambiaElDibujo) {
    for (const CasoIntro& c : kIntros) {
        SCOPED_TRACE(c.nombre);
        Partida referencia;
        Ventana v;
        // Window and reference get the same hora so both draws agree; per kIntros, sorteo 0 gives
        // the portrait and 1 the title card.
        v.hora = referencia.hora = HoraQueSaca(c.sorteo, 2);
        v.Mostrar();
        v.Pulsar("Acercade");  // la ayuda no sobrevive a un turno
        v.Escribir(c.orden);
        // Key_Enter is the keypad key, and it must play the turn exactly like Return.
        v.Tecla(c.tecla);
        referencia.Orden(c.orden);
        EXPECT_EQ(v.Lista(), referencia.frontal.lista);
        EXPECT_EQ(v.Orden(), referencia.frontal.orden);
        EXPECT_EQ(v.form.sesion().estado(), referencia.estado());
        EXPECT_EQ(v.DibujoVisible(), c.dibujo);
        EXPECT_EQ(v.salidas, 0);
        // The capture is taken only for the first case, since the empty-box case also shows the
        // portrait but fails the non-empty order check.
        if (c.dibujo == Imagen::Retrato && *c.orden != '\0') Capturar(v.form, "retrato.png");
    }
}

struct CasoBoton {
    const char* nombre;
    Boton enElJuego;
    int sorteo;
};

// Command3 is listed twice, with sorteo 0 and 1, so the same button is checked against both
// picture outcomes.
const CasoBoton kBotones[] = {
    {"Command3", Boton::Objetos, 0},
    {"Command1", Boton::Descripcion, 1},
    {"Command2", Boton::Salidas, 0},
    {"Command3", Boton::Objetos, 1},
};

TEST(Form1, LosBotonesDeInformacionEscribenYCambianElDibujo) {
    for (const CasoBoton& c : kBotones) {
        SCOPED_TRACE(c.nombre);
        Partida referencia;
        Ventana v;
        v.hora = referencia.hora = HoraQueSaca(c.sorteo, 2);
        v.Mostrar();
        v.Escribir("coger churro");
        // Escribir only typed into the box without playing a turn, so the reference just receives
        // the same text in its order field.
        referencia.frontal.orden = "coger churro";
        v.Pulsar(c.nombre);
        referencia.juego.Pulsar(c.enElJuego);
        EXPECT_EQ(v.Lista(), referencia.frontal.lista);
        EXPECT_EQ(v.Orden(), referencia.frontal.orden);
        EXPECT_EQ(v.DibujoVisible(), referencia.frontal.imagen);
        EXPECT_EQ(v.form.sesion().estado(), referencia.estado());
    }
}

TEST(Form1, AyudaVaciaLaCajaYEnseñaLasInstruccionesSinTocarLaLista) {
    Ventana v;
    v.hora = HoraQueSaca(1, 2);
    v.Mostrar();
    const Lineas antes = v.Lista();
    v.Escribir("algo a medias");
    v.Pulsar("Acercade");
    EXPECT_EQ(v.Orden(), "");
    EXPECT_EQ(v.DibujoVisible(), Imagen::Ayuda);
    EXPECT_EQ(v.Lista(), antes);
    Capturar(v.form, "ayuda.png");

    // With sorteo 1 fixed, the next draw shows the title card, which proves the help panel gives
    // way to the next button.
    v.Pulsar("Command1");
    EXPECT_EQ(v.DibujoVisible(), Imagen::Titulo);
}

// Intro en un botón con el foco lo pulsa, como Espacio; también en OBJETOS,
// que tiene el foco al abrir.
struct CasoTeclaEnBoton {
    const char* nombre;
    const char* boton;
    Qt::Key tecla;
    Boton enElJuego;
};

const CasoTeclaEnBoton kTeclasEnBotones[] = {
    {"intro_en_objetos", "Command3", Qt::Key_Return, Boton::Objetos},
    {"intro_del_teclado_numerico_en_salidas", "Command2", Qt::Key_Enter, Boton::Salidas},
    {"intro_en_descripcion", "Command1", Qt::Key_Return, Boton::Descripcion},
    {"espacio_en_descripcion", "Command1", Qt::Key_Space, Boton::Descripcion},
    {"intro_en_la_ayuda", "Acercade", Qt::Key_Return, Boton::Ayuda},
};

TEST(Form1, IntroYEspacioPulsanElBotonConElFoco) {
    for (const CasoTeclaEnBoton& c : kTeclasEnBotones) {
        SCOPED_TRACE(c.nombre);
        Partida referencia;
        Ventana v;
        v.hora = referencia.hora = HoraQueSaca(0, 2);
        v.Mostrar();
        v.Escribir("coger churro");
        // One turn is played first so the key acts on a state past startup; the reference plays
        // the same turn.
        v.Tecla(Qt::Key_Return);
        referencia.Orden("coger churro");
        QWidget* boton = v.Control(c.boton);
        boton->setFocus();
        // The assertion guards the rest: without focus on the button, the key would go elsewhere
        // and the comparison would test nothing.
        ASSERT_EQ(QApplication::focusWidget(), boton);
        v.Tecla(c.tecla);
        referencia.juego.Pulsar(c.enElJuego);
        EXPECT_EQ(v.Lista(), referencia.frontal.lista);
        EXPECT_EQ(v.DibujoVisible(), referencia.frontal.imagen);
        EXPECT_EQ(v.form.sesion().estado(), referencia.estado());
        // Pressing by keyboard must leave focus on the button.
        EXPECT_EQ(QApplication::focusWidget(), boton);
    }
}

// Quien se pone a escribir nada más abrir (con el foco en OBJETOS) no pierde
// nada: cada letra va a la caja, el foco con ella, y ningún botón se pulsa.
TEST(Form1, LoQueSeEscribeConElFocoEnUnBotonVaALaCaja) {
    // Command3 holds focus when the window opens; Cargar is a second button that would change the
    // list if it were pressed.
    for (const char* boton : {"Command3", "Cargar"}) {
        SCOPED_TRACE(boton);
        Partida referencia;
        Ventana v;
        v.hora = referencia.hora = HoraQueSaca(1, 2);
        v.Mostrar();
        v.Control(boton)->setFocus();
        const Lineas antes = v.Lista();
        for (const char letra : std::string("Mirar al hombre"))
            QTest::keyClick(v.form.windowHandle(), letra, letra == 'M' ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(v.Orden(), "Mirar al hombre");
        EXPECT_EQ(QApplication::focusWidget(), v.Control("Text1"));
        EXPECT_EQ(v.Lista(), antes);
        // The session log holds one event per action, so a single entry means no keystroke pressed
        // a button.
        EXPECT_EQ(v.form.sesion().registro().eventos().size(), 1u) << "sólo el inicio: no se ha pulsado nada";
        v.Tecla(Qt::Key_Return);
        referencia.Orden("Mirar al hombre");
        EXPECT_EQ(v.Lista(), referencia.frontal.lista);
        EXPECT_EQ(v.form.sesion().estado(), referencia.estado());
    }
}

class AcabarElPrograma : public EnCarpetaVacia {};

TEST_F(AcabarElPrograma, EscapeDespideConUnAvisoYLuegoAcaba) {
    Ventana v;
    v.Mostrar();
    v.Escribir("coger");
    const Lineas antes = v.Lista();

    bool habiaAviso = false;
    // The message box that Escape opens runs its own event loop; this zero-delay timer fires
    // inside it while Escape is still being handled.
    QTimer::singleShot(0, &v.form, [&] {
        auto* aviso = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        habiaAviso = aviso != nullptr;
        if (aviso == nullptr) return;
        EXPECT_EQ(aviso->text().toStdString(), "¡Gracias por jugar!, y vuelva pronto");
        EXPECT_EQ(aviso->windowTitle().toStdString(), "Salir");
        EXPECT_EQ(aviso->icon(), QMessageBox::Warning);
        EXPECT_EQ(aviso->standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(aviso->isModal());
        EXPECT_EQ(v.salidas, 0) << "el programa no acaba hasta cerrar el aviso";
        Capturar(*aviso, "despedida.png");
        // Only after Ok is clicked does the Escape call return, and salidas is then expected to be
        // 1.
        aviso->button(QMessageBox::Ok)->click();
    });
    v.Tecla(Qt::Key_Escape);

    EXPECT_TRUE(habiaAviso);
    EXPECT_EQ(v.salidas, 1);
    EXPECT_TRUE(v.form.sesion().terminada());
    // The half-typed "coger" must not be played as a turn on the way out.
    EXPECT_EQ(v.Lista(), antes);
    EXPECT_FALSE(HayPartida());
}

struct FormaDeSalir {
    const char* nombre;
    void (*hacer)(Ventana&);
};

const FormaDeSalir kFormasDeSalir[] = {
    {"boton_fin_del_juego", [](Ventana& v) { v.Pulsar("Command4"); }},
    {"orden_fin",
     [](Ventana& v) {
         v.Escribir("fin");
         v.Tecla(Qt::Key_Return);
     }},
    {"orden_que_contiene_fin",
     [](Ventana& v) {
         // The case shows that an order merely containing "fin" also quits.
         v.Escribir("mirar el final");
         v.Tecla(Qt::Key_Return);
     }},
    {"cerrar_la_ventana", [](Ventana& v) { v.form.windowHandle()->close(); }},
};

TEST_F(AcabarElPrograma, CadaFormaDeSalirAcabaEnElActoSinGuardarNiSeguir) {
    for (const FormaDeSalir& f : kFormasDeSalir) {
        SCOPED_TRACE(f.nombre);
        Ventana v;
        v.Mostrar();
        const Lineas antes = v.Lista();
        f.hacer(v);
        EXPECT_EQ(v.salidas, 1);
        EXPECT_TRUE(v.form.sesion().terminada());
        EXPECT_EQ(v.Lista(), antes);
        EXPECT_FALSE(v.form.isVisible());
        // Después ya no se atiende nada.
        v.form.Pulsar(Boton::Objetos);
        // Pulsar is called on the form itself after it has been hidden; both Objetos and Guardar
        // must be ignored, leaving the list, salidas and the absent partida.dat as they were.
        v.form.Pulsar(Boton::Guardar);
        EXPECT_EQ(v.Lista(), antes);
        EXPECT_EQ(v.salidas, 1);
        EXPECT_FALSE(HayPartida());
    }
}

class PartidaGuardada : public EnCarpetaVacia {};

TEST_F(PartidaGuardada, GuardarYCargarConSusBotones) {
    Partida nueva;
    Ventana v;
    v.Mostrar();

    v.Pulsar("Cargar");
    // Loading with no saved file replaces the whole list with this single message.
    EXPECT_EQ(v.Lista(), Lineas{std::string("No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.")});
    EXPECT_FALSE(HayPartida());

    v.Pulsar("Guardar");
    EXPECT_EQ(v.Lista(), Lineas{std::string("Partida guardada")});
    // Nine integers are written; the later save differs only in the sixth value, after the churro
    // has been taken.
    EXPECT_EQ(LeerPartida(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0}));

    v.Escribir("coger churro");
    v.Tecla(Qt::Key_Return);
    ASSERT_EQ(v.form.sesion().estado().churro, kLoLleva);
    const std::optional<Imagen> dibujo = v.DibujoVisible();

    // Loading restores the saved start state, so the churro is back to kNoLoTiene and the list
    // matches what a new Partida shows.
    v.Pulsar("Cargar");
    EXPECT_EQ(v.form.sesion().estado().churro, kNoLoTiene);
    EXPECT_EQ(v.Lista(), nueva.frontal.lista);
    EXPECT_EQ(v.DibujoVisible(), dibujo) << "cargar no cambia el dibujo";

    v.Escribir("coger churro");
    v.Tecla(Qt::Key_Return);
    v.Pulsar("Guardar");
    EXPECT_EQ(LeerPartida(), (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(v.DibujoVisible(), dibujo) << "guardar no cambia el dibujo";
}

}  // namespace
}  // namespace zarpon::pruebas

namespace zarpon::pruebas {
namespace {

// Los siete botones de Form1 salen de la tabla de botones: su rótulo, su
// nombre y su descripción para el lector de pantalla, y el botón que pulsan.
class BotonesDeLaVentana : public EnCarpetaVacia {};

TEST_F(BotonesDeLaVentana, CadaControlEsSuFilaDeLaTabla) {
    const struct {
        const char* control;
        const char* rotulo;
        const char* nombre;
        const char* descripcion;
        Boton boton;
    } casos[] = {
        {"Command3", "OBJETOS ", "OBJETOS", "Dice lo que llevas encima.", Boton::Objetos},
        {"Command1", "DESCRIPCIÓN", "DESCRIPCIÓN", "Vuelve a describir la pantalla en la que estás.",
         Boton::Descripcion},
        {"Command2", "SALIDAS ", "SALIDAS", "Dice por dónde puedes ir desde aquí.", Boton::Salidas},
        {"Guardar", "Guardar Partida", "Guardar Partida", "Guarda la partida en partida.dat, en esta carpeta.",
         Boton::Guardar},
        {"Cargar", "Cargar Partida", "Cargar Partida",
         "Vuelve a la partida guardada en partida.dat y describe la pantalla en la que se quedó.", Boton::Cargar},
        {"Acercade", "Ayuda", "Ayuda",
         "Enseña en el panel de dibujos las instrucciones del juego y vacía la caja de la orden.", Boton::Ayuda},
        {"Command4", "Fin del juego", "Fin del juego", "Acaba el juego en el acto, sin guardar la partida.",
         Boton::Fin},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.control);
        // The button table must name this exact control for the row's Boton, tying each table row
        // to its widget.
        EXPECT_STREQ(sesion::DatosDe(c.boton).control, c.control);
        // A fresh window for each row, because Fin ends the session and Cargar rewrites the list.
        Ventana v;
        v.Mostrar();
        auto* boton = v.Control<QPushButton>(c.control);
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->text().toStdString(), c.rotulo);
        // The accessible name drops the trailing space that the OBJETOS and SALIDAS labels carry.
        EXPECT_EQ(boton->accessibleName().toStdString(), c.nombre);
        EXPECT_EQ(boton->accessibleDescription().toStdString(), c.descripcion);
        v.Pulsar(c.control);
        // The last logged event is the one this click produced; it must be a button event for the
        // row's Boton.
        const sesion::Evento& ultimo = v.form.sesion().registro().eventos().back();
        EXPECT_EQ(ultimo.tipo, sesion::Evento::Tipo::Boton);
        EXPECT_EQ(ultimo.boton, c.boton);
    }
}

}  // namespace
}  // namespace zarpon::pruebas
