// Lo que un lector de pantalla sabe de las tres ventanas, preguntado por las
// interfaces de accesibilidad de Qt: el papel, el nombre y la descripción de
// cada control y dibujo, las líneas como adorno, la ayuda leída entera y el
// aviso con la respuesta de cada turno.
#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "disposicion.h"
#include "mundo/mundo.h"
#include "ventana.h"
#include "ventanas/accesibilidad.h"
#include "ventanas/finales.h"

namespace zarpon::pruebas {
namespace {

QAccessibleInterface* Interfaz(QObject* objeto) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objeto);
    EXPECT_NE(i, nullptr) << objeto->objectName().toStdString();
    return i;
}

std::string Texto(QAccessibleInterface* i, QAccessible::Text cual) { return i->text(cual).toStdString(); }

// Las tres ventanas a la vez; las del final, sin abrir.
struct Ventanas {
    Ventana juego;
    ventanas::Form2 form2{juego.form.sesion(), [] {}};
    ventanas::Form3 form3{juego.form.sesion(), [] {}};

    QWidget& Por(std::string_view nombre) {
        if (nombre == "Form2") return form2;
        if (nombre == "Form3") return form3;
        return juego.form;
    }
};

struct Rotulo {
    const char* ventana;
    const char* control;
    QAccessible::Role rol;
    const char* nombre;  // nullptr: el texto que enseña la etiqueta
    const char* pista;   // algo que tiene que decir su descripción
};

const Rotulo kRotulos[] = {
    {"Form1", "Command3", QAccessible::Button, "OBJETOS", "llevas encima"},
    {"Form1", "Command1", QAccessible::Button, "DESCRIPCIÓN", "describir la pantalla"},
    {"Form1", "Command2", QAccessible::Button, "SALIDAS", "por dónde"},
    {"Form1", "Command4", QAccessible::Button, "Fin del juego", "sin guardar"},
    {"Form1", "List1", QAccessible::List, "Respuestas del héroe", "contesta"},
    {"Form1", "Guardar", QAccessible::Button, "Guardar Partida", "Guarda la partida"},
    {"Form1", "Cargar", QAccessible::Button, "Cargar Partida", "partida guardada"},
    {"Form1", "Acercade", QAccessible::Button, "Ayuda", "instrucciones"},
    {"Form1", "Text1", QAccessible::EditableText, "Orden", "pulsa Intro"},
    {"Form1", "Image1", QAccessible::Graphic, "Retrato de El Zarpón", "capa"},
    {"Form1", "Image2", QAccessible::Graphic, "Cartel del título", "créditos"},
    {"Form1", "Image3", QAccessible::Graphic, "Instrucciones del juego", "infinitivo"},
    {"Form2", "Command1", QAccessible::Button, "Fin", "Acaba el juego"},
    {"Form2", "Label1", QAccessible::StaticText, nullptr, "titular"},
    {"Form2", "Label2", QAccessible::StaticText, nullptr, "acaba la historia"},
    {"Form3", "Command1", QAccessible::Button, "Fin", "Acaba el juego"},
    {"Form3", "Label1", QAccessible::StaticText, nullptr, "titular"},
    {"Form3", "Label2", QAccessible::StaticText, nullptr, "acaba la historia"},
};

TEST(Accesibilidad, CadaControlYDibujoTienePapelNombreYDescripcion) {
    Ventanas v;
    for (const Rotulo& r : kRotulos) {
        SCOPED_TRACE(std::string(r.ventana) + "." + r.control);
        auto* control = v.Por(r.ventana).findChild<QWidget*>(QString::fromLatin1(r.control));
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* i = Interfaz(control);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), r.rol);
        if (r.nombre != nullptr) {
            EXPECT_EQ(Texto(i, QAccessible::Name), r.nombre);
        } else {
            const auto* etiqueta = qobject_cast<QLabel*>(control);
            ASSERT_NE(etiqueta, nullptr);
            EXPECT_FALSE(etiqueta->text().isEmpty());
            EXPECT_EQ(i->text(QAccessible::Name), etiqueta->text());
        }
        EXPECT_NE(Texto(i, QAccessible::Description).find(r.pista), std::string::npos)
            << Texto(i, QAccessible::Description);
        // Los dibujos son imágenes de su tamaño, también los que aún no se han
        // leído porque no han salido.
        if (r.rol == QAccessible::Graphic) {
            ASSERT_NE(i->imageInterface(), nullptr);
            EXPECT_EQ(i->imageInterface()->imageSize(), QSize(300, 379));
        }
    }
}

// Lo que cuelga de cada ventana en el árbol de accesibilidad, salvo el
// adorno y el aviso, tiene nombre y descripción: un control nuevo sin ellos
// no pasa.
TEST(Accesibilidad, NadaDeLasVentanasSeQuedaSinNombreNiDescripcion) {
    Ventanas v;
    for (const char* ventana : {"Form1", "Form2", "Form3"}) {
        QAccessibleInterface* raiz = Interfaz(&v.Por(ventana));
        ASSERT_NE(raiz, nullptr);
        ASSERT_GT(raiz->childCount(), 0);
        for (int n = 0; n < raiz->childCount(); ++n) {
            QAccessibleInterface* hijo = raiz->child(n);
            ASSERT_NE(hijo, nullptr);
            SCOPED_TRACE(std::string(ventana) + "." + hijo->object()->objectName().toStdString());
            if (hijo->role() == QAccessible::Separator || hijo->role() == QAccessible::Notification) continue;
            EXPECT_FALSE(hijo->text(QAccessible::Name).trimmed().isEmpty());
            EXPECT_FALSE(hijo->text(QAccessible::Description).trimmed().isEmpty());
        }
    }
}

TEST(Accesibilidad, LasLineasDeLosMarcosSonAdorno) {
    Ventana v;
    for (const Linea& l : kLineas) {
        SCOPED_TRACE(l.nombre);
        QAccessibleInterface* i = Interfaz(v.Control(l.nombre));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::Separator);
        EXPECT_EQ(Texto(i, QAccessible::Name), "");
        EXPECT_FALSE(i->state().focusable);
    }
}

// La descripción del dibujo de la ayuda dice lo mismo que el dibujo, en su
// orden: la introducción, el encabezado y los tres puntos.
TEST(Accesibilidad, ElDibujoDeLaAyudaSeOyeEntero) {
    Ventana v;
    QAccessibleInterface* i = Interfaz(v.Control("Image3"));
    ASSERT_NE(i, nullptr);
    const std::string dice = Texto(i, QAccessible::Description);
    const mundo::TextoAyuda& ayuda = mundo::AyudaOriginal();
    std::vector<std::string> trozos;
    for (const auto linea : ayuda.introduccion) trozos.emplace_back(linea);
    trozos.emplace_back(ayuda.encabezado);
    for (const auto punto : ayuda.puntos) {
        std::string_view sin_guion = punto;
        if (sin_guion.substr(0, 2) == "- ") sin_guion.remove_prefix(2);
        trozos.emplace_back(sin_guion);
    }
    ASSERT_EQ(trozos.size(), 5u + 1u + 3u);
    std::size_t desde = 0;
    for (const std::string& trozo : trozos) {
        const std::size_t donde = dice.find(trozo, desde);
        ASSERT_NE(donde, std::string::npos) << "falta, o va fuera de su sitio: " << trozo << "\nen: " << dice;
        desde = donde + trozo.size();
    }
}

ventanas::Anuncio* ElAviso(Ventana& v) {
    auto* aviso = v.form.findChild<ventanas::Anuncio*>();
    EXPECT_NE(aviso, nullptr);
    return aviso;
}

// Lo que leería Orca del aviso: el texto de la etiqueta que lleva dentro.
std::string LoQueDiceElAviso(ventanas::Anuncio& aviso) {
    QAccessibleInterface* i = Interfaz(&aviso);
    if (i == nullptr || i->childCount() != 1) return "(el aviso no tiene una etiqueta dentro)";
    QAccessibleInterface* etiqueta = i->child(0);
    if (etiqueta->role() != QAccessible::StaticText) return "(lo de dentro no es una etiqueta)";
    const QString dice = etiqueta->text(QAccessible::Name);
    // Orca se salta la etiqueta que dice lo mismo que la notificación.
    if (!dice.isEmpty() && i->text(QAccessible::Name).contains(dice)) return "(la notificación se llama igual)";
    return dice.toStdString();
}

// Las líneas de la lista como las anuncia el aviso: una por renglón.
std::string Juntas(const Lineas& lineas) {
    std::string todo;
    for (std::size_t n = 0; n < lineas.size(); ++n) todo += (n == 0 ? "" : "\n") + lineas[n];
    return todo;
}

TEST(Accesibilidad, ElAvisoEsUnaNotificacionQueNoSeVeNiCogeElFoco) {
    Ventana v;
    v.Mostrar();
    ventanas::Anuncio* aviso = ElAviso(v);
    ASSERT_NE(aviso, nullptr);
    QAccessibleInterface* i = Interfaz(aviso);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Notification);
    // Sin nombre propio: Orca se salta las etiquetas que dicen lo mismo
    // que la notificación que las lleva.
    EXPECT_EQ(Texto(i, QAccessible::Name), "");
    EXPECT_TRUE(aviso->geometry().isEmpty());
    EXPECT_EQ(aviso->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(i->state().focusable);
    // La sala 1 no se anuncia al arrancar: el aviso sigue escondido.
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_EQ(LoQueDiceElAviso(*aviso), "");
}

struct EventoDelJugador {
    const char* nombre;
    void (*hacer)(Ventana&);
    bool reescribeLaLista;
};

const EventoDelJugador kEventos[] = {
    {"intro_con_una_orden",
     [](Ventana& v) {
         v.Escribir("coger churro");
         v.Tecla(Qt::Key_Return);
     },
     true},
    {"intro_que_cambia_de_sala",
     [](Ventana& v) {
         v.Escribir("puerta");
         v.Tecla(Qt::Key_Return);
     },
     true},
    {"intro_con_la_caja_vacia",
     [](Ventana& v) {
         v.Escribir("");
         v.Tecla(Qt::Key_Return);
     },
     true},
    {"objetos", [](Ventana& v) { v.Pulsar("Command3"); }, true},
    {"descripcion", [](Ventana& v) { v.Pulsar("Command1"); }, true},
    {"salidas", [](Ventana& v) { v.Pulsar("Command2"); }, true},
    {"guardar", [](Ventana& v) { v.Pulsar("Guardar"); }, true},
    {"cargar_sin_partida", [](Ventana& v) { v.Pulsar("Cargar"); }, true},
    {"flecha_arriba",
     [](Ventana& v) {
         v.Escribir("mirar");
         v.Tecla(Qt::Key_Up);
     },
     false},
};

class AccesibilidadDelAviso : public EnCarpetaVacia {};

TEST_F(AccesibilidadDelAviso, CadaEventoDejaEnElAvisoLasLineasDeLaLista) {
    for (const EventoDelJugador& e : kEventos) {
        SCOPED_TRACE(e.nombre);
        Ventana v;
        v.Mostrar();
        ventanas::Anuncio* aviso = ElAviso(v);
        ASSERT_NE(aviso, nullptr);
        e.hacer(v);
        if (e.reescribeLaLista) {
            EXPECT_TRUE(aviso->isVisible());
            EXPECT_EQ(LoQueDiceElAviso(*aviso), Juntas(v.Lista()));
            EXPECT_FALSE(v.Lista().empty());
        } else {
            EXPECT_FALSE(aviso->isVisible());
            EXPECT_EQ(LoQueDiceElAviso(*aviso), "");
        }
    }
}

// La ayuda no escribe en la lista: se anuncia su texto entero, el mismo que
// describe el dibujo, como una respuesta. Y cada vez que se pulsa.
TEST_F(AccesibilidadDelAviso, AyudaAnunciaSuTexto) {
    Ventana v;
    v.Mostrar();
    ventanas::Anuncio* aviso = ElAviso(v);
    ASSERT_NE(aviso, nullptr);
    for (int vez = 0; vez < 2; ++vez) {
        const Lineas lista = v.Lista();
        v.Pulsar("Acercade");
        EXPECT_TRUE(aviso->isVisible());
        const std::string dice = LoQueDiceElAviso(*aviso);
        EXPECT_TRUE(dice.starts_with("Esto es una aventura conversacional: tú escribes las órdenes que El Zarpón"))
            << dice;
        EXPECT_EQ(dice, v.Control("Image3")->accessibleDescription().toStdString());
        EXPECT_EQ(v.Lista(), lista);
        v.Pulsar("Command2");
        EXPECT_EQ(LoQueDiceElAviso(*aviso), Juntas(v.Lista()));
    }
}

}  // namespace
}  // namespace zarpon::pruebas
