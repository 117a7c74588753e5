// Las ventanas en inglés: con el catálogo inglés elegido, como las abre
// «zarpon --idioma en», Form1, los finales, la despedida, la transcripción y
// la pregunta de partida nueva hablan inglés, con sus dibujos; y cómo elige
// la ventana su lengua (--idioma y el entorno). Las demás pruebas de las
// ventanas no eligen nada: son las del castellano.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "idioma/lenguas.h"
#include "motor/aventura.h"
#include "mundo/mundo.h"
#include "mundo/traduccion.h"
#include "sesion/textos.h"
#include "ventana.h"
#include "ventanas/finales.h"
#include "ventanas/lengua.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

// Cada prueba abre las ventanas con la edición inglesa, como las abre
// «zarpon --idioma en»; las demás pruebas del mismo proceso abren la
// original.
class EnIngles : public EnCarpetaVacia {
protected:
    // The English language is chosen for as long as the fixture lives, and each Ventana of the
    // test is built with it.
    const EnLengua ingles_{LaLengua("en")};
};

// Both this and Fichero convert to RGB32, so that the on-screen picture and the resource file are
// compared pixel by pixel whatever format each was stored in.
QImage Imagen(const QLabel& etiqueta) { return etiqueta.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// ruta is a Qt resource path (":/…"), read in Latin-1.
QImage Fichero(const char* ruta) { return QImage(QString::fromLatin1(ruta)).convertToFormat(QImage::Format_RGB32); }

// One Form1 control: its button caption, its accessible name, and a piece that its accessible
// description must contain.
struct RotuloIngles {
    const char* control;
    const char* texto;  // el del botón; nullptr si no es un botón
    const char* nombre;
    const char* pista;  // algo que dice su descripción
};

const RotuloIngles kRotulosIngleses[] = {
    {"Command3", "INVENTORY", "INVENTORY", "what you're carrying"},
    {"Command1", "DESCRIPTION", "DESCRIPTION", "Describes the screen you're on again."},
    {"Command2", "EXITS", "EXITS", "where you can go from here"},
    {"Guardar", "Save Game", "Save Game", "Saves the game in partida.dat"},
    {"Cargar", "Load Game", "Load Game", "Goes back to the game saved in partida.dat"},
    {"Acercade", "Help", "Help", "Shows the game's instructions"},
    {"Command4", "Quit Game", "Quit Game", "without saving"},
    {"List1", nullptr, "The hero's replies", "arrow keys"},
    {"Text1", nullptr, "Command", "press Enter"},
    {"Image1", nullptr, "Portrait of El Zarpón", "lanky hero"},
    {"Image2", nullptr, "Title card", "A text adventure"},
    {"Image3", nullptr, "Game instructions", "Start with a verb"},
};

// The window title is the same in both languages. For each button, the English caption must be
// exact and must fit its width with 12 pixels to spare in the button's own font. Every control
// must then give the expected accessible name and a description containing its pista.
TEST_F(EnIngles, CadaControlDeForm1TieneRotuloNombreYDescripcionEnIngles) {
    Ventana v(ingles_);
    EXPECT_EQ(v.form.windowTitle().toStdString(), "El Zarpón");
    for (const RotuloIngles& r : kRotulosIngleses) {
        SCOPED_TRACE(r.control);
        QWidget* control = v.Control(r.control);
        ASSERT_NE(control, nullptr);
        if (r.texto != nullptr) {
            auto* boton = qobject_cast<QPushButton*>(control);
            ASSERT_NE(boton, nullptr);
            EXPECT_EQ(boton->text().toStdString(), r.texto);
            // El rótulo inglés cabe en su botón, con su letra.
            EXPECT_LE(QFontMetrics(boton->font()).horizontalAdvance(boton->text()), boton->width() - 12);
        }
        // The name and description are read through the accessibility interface, which is what a
        // screen reader gets.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), r.nombre);
        const std::string descripcion = i->text(QAccessible::Description).toStdString();
        EXPECT_NE(descripcion.find(r.pista), std::string::npos) << descripcion;
    }
}

// Checks the opening room's heading, its first story line and its last line, and that the title
// card is on show. The card must equal the English file and differ from the Spanish one, so the
// test also fails if the two resources were the same picture.
TEST_F(EnIngles, AlEmpezarLaSalaUnoEnInglesBajoElCartelIngles) {
    Ventana v(ingles_);
    v.Mostrar();
    const Lineas lista = v.Lista();
    ASSERT_GE(lista.size(), 3u);
    EXPECT_EQ(lista[0], "- THE CHURRO SHOP.");
    EXPECT_EQ(lista[2], "A villain with the airs of a tin-pot dictator has robbed a bank again, and you caught the");
    EXPECT_EQ(lista.back(), "you'll have to go out through it.");
    EXPECT_EQ(v.DibujoVisible(), zarpon::Imagen::Titulo);
    // El cartel es el inglés, que no es el castellano.
    const QImage cartel = Imagen(*v.Control<QLabel>("Image2"));
    EXPECT_EQ(cartel, Fichero(":/imagenes/titulo-en.bmp"));
    EXPECT_NE(cartel, Fichero(":/imagenes/titulo.bmp"));
    Capturar(v.form, "ingles-arranque.png");
}

// Half-typed text is cleared when Help is pressed. The help picture must be the English one, and
// the description read aloud must match the session's help text word for word and contain the
// three English pieces.
TEST_F(EnIngles, LaAyudaEnseñaElDibujoInglesYSeOyeEnIngles) {
    Ventana v(ingles_);
    v.Mostrar();
    v.Escribir("take the");
    v.Pulsar("Acercade");
    EXPECT_EQ(v.Orden(), "");
    ASSERT_EQ(v.DibujoVisible(), zarpon::Imagen::Ayuda);
    const QImage ayuda = Imagen(*v.Control<QLabel>("Image3"));
    EXPECT_EQ(ayuda, Fichero(":/imagenes/ayuda-en.png"));
    EXPECT_NE(ayuda, Fichero(":/imagenes/ayuda.png"));
    const std::string oida = v.Control("Image3")->accessibleDescription().toStdString();
    EXPECT_EQ(oida, v.form.sesion().TextoDeLaAyuda());
    for (const char* trozo : {"This is a text adventure: you tell El Zarpón what to do, and he does it",
                              "\nHELP\n", "\nThe EXITS button shows you where you can go."})
        EXPECT_NE(oida.find(trozo), std::string::npos) << trozo;
    Capturar(v.form, "ingles-ayuda.png");
}

// Escape opens a modal message and blocks until it closes. The zero-delay timer, queued
// beforehand, runs inside that modal loop, checks the English farewell and presses OK. If no modal
// box comes up, habiaAviso stays false and the test fails after Escape returns. salidas must then
// be 1.
TEST_F(EnIngles, EscapeDespideEnIngles) {
    Ventana v(ingles_);
    v.Mostrar();
    bool habiaAviso = false;
    QTimer::singleShot(0, &v.form, [&] {
        auto* aviso = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        habiaAviso = aviso != nullptr;
        if (aviso == nullptr) return;
        EXPECT_EQ(aviso->text().toStdString(), "Thanks for playing! Come back soon");
        EXPECT_EQ(aviso->windowTitle().toStdString(), "Quit");
        Capturar(*aviso, "ingles-despedida.png");
        aviso->button(QMessageBox::Ok)->click();
    });
    v.Escribir("go");
    v.Tecla(Qt::Key_Escape);
    EXPECT_TRUE(habiaAviso);
    EXPECT_EQ(v.salidas, 1);
}

// The shortcut actions are found by object name and must carry English captions. The transcript
// dialog is opened directly and hidden afterwards.
TEST_F(EnIngles, LosAtajosLaTranscripcionYLaPartidaNuevaEnIngles) {
    Ventana v(ingles_);
    v.Mostrar();
    const struct {
        const char* accion;
        const char* texto;
    } atajos[] = {{"Deshacer", "Undo"}, {"VerTranscripcion", "Transcript"}, {"NuevaPartida", "New game"}};
    for (const auto& a : atajos) {
        SCOPED_TRACE(a.accion);
        auto* accion = v.form.findChild<QAction*>(QString::fromLatin1(a.accion));
        ASSERT_NE(accion, nullptr);
        EXPECT_EQ(accion->text().toStdString(), a.texto);
    }

    v.form.Transcripcion_Triggered();
    auto* transcripcion = v.form.findChild<QDialog*>(QStringLiteral("Transcripcion"));
    ASSERT_NE(transcripcion, nullptr);
    EXPECT_EQ(transcripcion->windowTitle().toStdString(), "Transcript");
    EXPECT_EQ(transcripcion->findChild<QPushButton*>(QStringLiteral("GuardarTranscripcion"))->text().toStdString(),
              "Save…");
    EXPECT_EQ(transcripcion->findChild<QPlainTextEdit*>(QStringLiteral("TextoTranscripcion"))
                  ->accessibleName()
                  .toStdString(),
              "Transcript");
    transcripcion->hide();

    // The same timer trick as with Escape: the new-game question is checked while it is open, then
    // rejected, so the game is not restarted.
    bool habiaPregunta = false;
    QTimer::singleShot(0, &v.form, [&] {
        auto* pregunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        habiaPregunta = pregunta != nullptr;
        if (pregunta == nullptr) return;
        EXPECT_EQ(pregunta->windowTitle().toStdString(), "New game");
        EXPECT_EQ(pregunta->text().toStdString(), "Start a new game? Anything not saved will be lost.");
        std::set<std::string> botones;
        for (QAbstractButton* b : pregunta->buttons()) botones.insert(b->text().toStdString());
        EXPECT_EQ(botones, (std::set<std::string>{"Yes", "No"}));
        pregunta->reject();
    });
    v.form.NuevaPartida_Triggered();
    EXPECT_TRUE(habiaPregunta);
}

// Los finales, abiertos por el acto final con la orden inglesa.
struct FinalIngles {
    const char* nombre;
    const char* orden;
    Final final;
    const char* titular;
    const char* principio;  // cómo empieza el párrafo
    const char* captura;
};

const FinalIngles kFinalesIngleses[] = {
    {"victoria", "jump", Final::Victoria, "Congratulations, you've beaten the game!",
     "The first thing that pops into your head is to jump", "ingles-final-victoria.png"},
    {"derrota", "run to the car", Final::Derrota, "Sorry, you've failed the mission.",
     "Your nerves got the better of you.", "ingles-final-derrota.png"},
};

// Lets gtest print the case's name instead of the bytes of the struct.
void PrintTo(const FinalIngles& f, std::ostream* salida) { *salida << f.nombre; }

class FinalesEnIngles : public EnIngles, public ::testing::WithParamInterface<FinalIngles> {};

// A saved game is written and then loaded so that the session starts in the final act. Return
// plays the order and opens the ending's modal dialog, which the timer inspects and closes.
TEST_P(FinalesEnIngles, LaVentanaDelFinalDiceElSuyoYTodoCabe) {
    const FinalIngles& f = GetParam();
    Ventana v(ingles_);
    v.Mostrar();
    // The relative path puts the file in the working directory, which is where Cargar reads
    // partida.dat from, as the save rule in kRotulosIngleses describes. Its contents are checked
    // only by the kActoFinal assertion below.
    std::ofstream("partida.dat", std::ios::binary) << " 0  0  0  0  12  0  0  0  0\r\n";
    v.Pulsar("Cargar");
    ASSERT_EQ(v.form.sesion().estado().pantalla, kActoFinal);
    v.Escribir(f.orden);

    QDialog* abierta = nullptr;
    QTimer::singleShot(0, &v.form, [&] {
        abierta = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (abierta == nullptr) return;
        auto* fin = abierta->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* titular = abierta->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* parrafo = abierta->findChild<QLabel*>(QStringLiteral("Label2"));
        if (fin && titular && parrafo) {
            EXPECT_EQ(abierta->windowTitle().toStdString(), "El Zarpón");
            EXPECT_EQ(fin->text().toStdString(), "End");
            EXPECT_EQ(fin->accessibleName().toStdString(), "End");
            EXPECT_EQ(fin->accessibleDescription().toStdString(), "Ends the game and closes the window.");
            EXPECT_EQ(titular->text().toStdString(), f.titular);
            EXPECT_EQ(titular->accessibleDescription().toStdString(), "The ending's headline.");
            EXPECT_EQ(parrafo->accessibleDescription().toStdString(), "How the story ends.");
            EXPECT_TRUE(parrafo->text().startsWith(QString::fromUtf8(f.principio))) << parrafo->text().toStdString();
            EXPECT_EQ(parrafo->text().toStdString(), ingles_.edicion().Final(f.final).parrafo);
            // Nada se corta: el titular en una línea y el párrafo, partido
            // por palabras, en su sitio.
            EXPECT_LE(titular->sizeHint().width(), titular->width());
            EXPECT_LE(parrafo->heightForWidth(parrafo->width()), parrafo->height());
        } else {
            ADD_FAILURE() << "a la ventana del final le faltan controles";
        }
        Capturar(*abierta, f.captura);
        // Closing the dialog lets the Return that opened it come back, so that the assertion after
        // it runs.
        abierta->done(0);
    });
    v.Tecla(Qt::Key_Return);
    ASSERT_NE(abierta, nullptr) << "no se abrió ninguna ventana del final";
}

// The parameterised tests are named after each ending's nombre.
INSTANTIATE_TEST_SUITE_P(Ventanas, FinalesEnIngles, ::testing::ValuesIn(kFinalesIngleses),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Ningún texto de las cuatro ventanas se queda en castellano: ninguno es un
// texto del catálogo con otra traducción. Un control nuevo en un .ui, o un
// texto puesto en el código sin pasar por el catálogo, no pasa.
TEST_F(EnIngles, NingunTextoDeLasVentanasSeQuedaEnCastellano) {
    // An empty catalogue would find no translation for anything and make the test pass without
    // checking, hence the size check first.
    const idioma::Catalogo& ingles = ingles_.edicion().catalogo();
    ASSERT_GT(ingles.Tamano(), 0u);
    // A text is flagged only when the catalogue, looked up with an empty first argument, gives it
    // a different translation. Texts with no entry pass, and so do texts whose translation is
    // identical.
    auto revisar = [&](const QString& texto, const std::string& donde) {
        if (texto.isEmpty()) return;
        const std::string t = texto.toStdString();
        const std::optional<std::string_view> traduccion = ingles.Buscar({}, t);
        EXPECT_TRUE(!traduccion || *traduccion == t) << donde << ": «" << t << "» sigue en castellano";
    };
    Ventana v(ingles_);
    // Requiring more than 40 texts keeps the test from passing because nothing was visited.
    EXPECT_GT(CadaTextoDeLasVentanas(v, revisar), 40);
}

// Cada línea que puede escribir el mundo inglés en la lista cabe en ella:
// las descripciones y salidas de las doce salas, en todas sus variantes,
// las respuestas de sus reglas y las comunes. Una traducción más ancha que
// la lista se cortaría (o sacaría una barra para leerla de lado).
TEST_F(EnIngles, CadaLineaDelMundoInglesCabeEnLaLista) {
    Ventana v(ingles_);
    auto* lista = v.Control<QListWidget>("List1");
    ASSERT_NE(lista, nullptr);
    v.Mostrar();
    const QFontMetrics medida(lista->font());
    // El hueco del texto de una fila: el de la lista menos el margen del
    // texto a cada lado.
    const int hueco = lista->viewport()->width() - 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);

    // The views point into the English world, which ingles_ keeps alive for the whole test.
    std::vector<std::string_view> lineas;
    auto anadir = [&](Texto texto) { lineas.insert(lineas.end(), texto.begin(), texto.end()); };
    auto anadirReglas = [&](const std::vector<Regla>& reglas) {
        for (const Regla& r : reglas) anadir(r.efecto.lineas);
    };
    const Aventura& mundo = ingles_.edicion().aventura();
    // Rooms 1 to 12 must all exist. Every description and exits variant is added, along with the
    // lines of each rule's effect.
    for (Valor n = 1; n <= 12; ++n) {
        const DatosSala* sala = mundo.sala(n);
        ASSERT_NE(sala, nullptr) << n;
        for (const Variante& d : sala->descripcion) anadir(d.lineas);
        for (const Variante& s : sala->salidas) anadir(s.lineas);
        anadirReglas(sala->reglas);
    }
    anadir(mundo.reglaPrevia.efecto.lineas);
    anadirReglas(mundo.colaComun);
    for (const Texto& t : mundo.mirarGenerico) anadir(t);
    lineas.insert(lineas.end(), mundo.noEntiendo.begin(), mundo.noEntiendo.end());
    lineas.push_back(mundo.siempreEnObjetos);
    for (const LineaDeObjeto& o : mundo.objetos) lineas.push_back(o.linea);
    for (std::string_view l : {mundo.partidaGuardada, mundo.noSePuedeGuardar, mundo.noSePuedeCargar}) lineas.push_back(l);

    // Over 200 lines, with the English heading of the first room first, shows that the lines come
    // from the English world and not from a partial or Spanish one.
    ASSERT_GT(lineas.size(), 200u);
    ASSERT_EQ(lineas.front(), "- THE CHURRO SHOP.") << "el mundo no es el inglés";
    for (std::string_view l : lineas) {
        // The length is passed explicitly because a string_view need not end in a null.
        const QString linea = QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size()));
        EXPECT_LE(medida.horizontalAdvance(linea), hueco) << linea.toStdString();
    }
}

}  // namespace

// Cómo elige la ventana su lengua, antes de abrir nada.
namespace {

// One way of starting the program: its options after the program name, its environment, whether
// the choice is accepted, the language it must end in, and the exact error text.
struct CasoDeLengua {
    const char* nombre;
    std::vector<const char*> opciones;  // tras el nombre del programa
    idioma::Entorno entorno;
    bool vale;
    std::string_view lengua;
    const char* error;  // lo que dice si no vale
};

// Examples: in opcion_mala_dice_por_que_en_la_lengua_del_entorno, "--idioma=EN" is rejected
// because the match is case-sensitive, and the error is in English, taken from LANGUAGE. In
// una_buena_y_una_mala, "en" is taken first, so the error about "de" comes out in English.
const CasoDeLengua kCasosDeLengua[] = {
    {"sin_nada_castellano", {}, {}, true, "es", ""},
    {"language_en", {}, {.language = "en"}, true, "en", ""},
    {"lang_en_gb", {}, {.lang = "en_GB.UTF-8"}, true, "en", ""},
    {"lang_fr_castellano", {}, {.lang = "fr_FR.UTF-8"}, true, "es", ""},
    {"opcion_es_gana_a_language_en", {"--idioma", "es"}, {.language = "en", .lang = "en_US.UTF-8"}, true,
     "es", ""},
    {"opcion_en_gana_a_lang_es", {"--idioma=en"}, {.lang = "es_ES.UTF-8"}, true, "en", ""},
    {"entre_opciones_de_qt", {"-platform", "offscreen", "--idioma", "en", "-style", "fusion"}, {}, true,
     "en", ""},
    {"opcion_mala_dice_por_que_en_castellano", {"--idioma", "fr"}, {.lang = "es_ES.UTF-8"}, false,
     "es",
     "zarpon: --idioma: no hay idioma «fr»; los del juego son es (castellano) y en (inglés)\n"},
    {"opcion_mala_dice_por_que_en_la_lengua_del_entorno", {"--idioma=EN"}, {.language = "en"}, false,
     "en", "zarpon: --idioma: there is no language “EN”; the game speaks es (Spanish) and en (English)\n"},
    {"opcion_sin_valor", {"--idioma"}, {}, false, "es",
     "zarpon: --idioma: no hay idioma «»; los del juego son es (castellano) y en (inglés)\n"},
    {"una_buena_y_una_mala", {"--idioma", "en", "--idioma", "de"}, {}, false, "en",
     "zarpon: --idioma: there is no language “de”; the game speaks es (Spanish) and en (English)\n"},
};

void PrintTo(const CasoDeLengua& c, std::ostream* salida) { *salida << c.nombre; }

class LenguaDeLaVentana : public ::testing::TestWithParam<CasoDeLengua> {};

// Builds argv the way main receives it: the program name first, then the options, then a null.
// argc counts the strings but not the null.
TEST_P(LenguaDeLaVentana, LaOpcionGanaAlEntornoYUnaMalaSeDice) {
    const CasoDeLengua& c = GetParam();
    std::vector<std::string> textos{"zarpon"};
    for (const char* o : c.opciones) textos.emplace_back(o);
    std::vector<char*> argv;
    // The pointers are taken only after textos is complete, so no later growth of the vector can
    // move the strings they point to.
    for (std::string& t : textos) argv.push_back(t.data());
    argv.push_back(nullptr);
    std::string error;
    const idioma::Lengua& lengua = ventanas::ElegirLengua(static_cast<int>(textos.size()), argv.data(), c.entorno,
                                                          idioma::LenguasDelPrograma(), error);
    // The choice must fail exactly when the case is invalid, and the chosen code must match. The
    // embedded catalogue must be non-empty for "en" and empty for "es".
    EXPECT_EQ(error.empty(), c.vale);
    EXPECT_EQ(lengua.codigo, c.lengua);
    EXPECT_EQ(idioma::CatalogoIncluido(lengua).Tamano() > 0, c.lengua == "en");
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, LenguaDeLaVentana, ::testing::ValuesIn(kCasosDeLengua),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::pruebas
