// Lo que oye un lector de pantalla en cada turno: con la accesibilidad de
// Qt encendida de verdad (con_lector.sh abre un servidor X y el bus de
// AT-SPI), se escuchan los eventos que manda la ventana y se comprueba que
// cada evento que rehace la lista hace aparecer el aviso una sola vez, con
// todas las líneas nuevas dentro, y que lo demás no anuncia nada.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ventana.h"

namespace zarpon::pruebas {
namespace {

// Una notificación que ha aparecido, tal como la leería el lector.
struct Oido {
    std::string texto;  // lo que dice la etiqueta que lleva dentro
    bool aLaVista;      // si se la daba por visible al aparecer
};

std::vector<Oido>* oidos = nullptr;

void Escuchar(QAccessibleEvent* evento) {
    if (oidos == nullptr || evento->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* i = evento->accessibleInterface();
    if (i == nullptr || i->role() != QAccessible::Notification) return;
    Oido oido{"(la notificación no lleva una etiqueta dentro)", !i->state().invisible};
    if (i->childCount() == 1 && i->child(0)->role() == QAccessible::StaticText) {
        QAccessibleInterface* etiqueta = i->child(0);
        const QString dice = etiqueta->text(QAccessible::Name);
        // Orca se salta la etiqueta que dice lo mismo que la notificación.
        oido.texto = i->text(QAccessible::Name).contains(dice) ? "(la notificación se llama igual)"
                                                               : dice.toStdString();
        oido.aLaVista = oido.aLaVista && !etiqueta->state().invisible;
    }
    oidos->push_back(oido);
}

// Mientras vive, los eventos de accesibilidad pasan por Escuchar().
class Oyente {
public:
    Oyente() : anterior_(QAccessible::installUpdateHandler(Escuchar)) { oidos = &lista_; }
    ~Oyente() {
        QAccessible::installUpdateHandler(anterior_);
        oidos = nullptr;
    }
    Oyente(const Oyente&) = delete;
    Oyente& operator=(const Oyente&) = delete;

    std::vector<Oido>& lista() { return lista_; }

private:
    QAccessible::UpdateHandler anterior_;
    std::vector<Oido> lista_;
};

std::string Juntas(const Lineas& lineas) {
    std::string todo;
    for (std::size_t n = 0; n < lineas.size(); ++n) todo += (n == 0 ? "" : "\n") + lineas[n];
    return todo;
}

class Anuncios : public EnCarpetaVacia {
protected:
    void SetUp() override {
        EnCarpetaVacia::SetUp();
        // El puente con AT-SPI se enciende al conectar con el bus, poco
        // después de arrancar la aplicación.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "la accesibilidad de Qt no se enciende: ¿falta el bus de AT-SPI?";
    }
};

struct EventoDelJugador {
    const char* nombre;
    void (*hacer)(Ventana&);
    bool reescribeLaLista;
};

void Jugar(Ventana& v, const char* orden) {
    v.Escribir(orden);
    v.Tecla(Qt::Key_Return);
}

const EventoDelJugador kEventos[] = {
    {"intro_con_una_orden", [](Ventana& v) { Jugar(v, "coger churro"); }, true},
    {"intro_que_cambia_de_sala_y_describe_la_nueva", [](Ventana& v) { Jugar(v, "puerta"); }, true},
    {"intro_con_la_caja_vacia", [](Ventana& v) { Jugar(v, ""); }, true},
    {"objetos", [](Ventana& v) { v.Pulsar("Command3"); }, true},
    {"descripcion_de_muchas_lineas", [](Ventana& v) { v.Pulsar("Command1"); }, true},
    {"salidas", [](Ventana& v) { v.Pulsar("Command2"); }, true},
    {"guardar", [](Ventana& v) { v.Pulsar("Guardar"); }, true},
    {"cargar_sin_partida", [](Ventana& v) { v.Pulsar("Cargar"); }, true},
    {"flechas_del_historial",
     [](Ventana& v) {
         v.Escribir("mirar");
         v.Tecla(Qt::Key_Up);
         v.Tecla(Qt::Key_Down);
     },
     false},
};

TEST_F(Anuncios, CadaEventoQueRehaceLaListaSeAnunciaUnaVezConTodasSusLineas) {
    for (const EventoDelJugador& e : kEventos) {
        SCOPED_TRACE(e.nombre);
        Ventana v;
        Oyente oyente;
        v.Mostrar();
        ASSERT_TRUE(oyente.lista().empty()) << "al abrir la ventana no se anuncia nada";
        e.hacer(v);
        if (!e.reescribeLaLista) {
            EXPECT_TRUE(oyente.lista().empty()) << oyente.lista().front().texto;
            continue;
        }
        ASSERT_EQ(oyente.lista().size(), 1u);
        EXPECT_EQ(oyente.lista()[0].texto, Juntas(v.Lista()));
        EXPECT_TRUE(oyente.lista()[0].aLaVista);
        EXPECT_EQ(v.salidas, 0);
    }
}

// Varios turnos seguidos: uno por turno, con lo de ese turno y en su orden.
// El primero hace aparecer el aviso y los siguientes lo repiten.
TEST_F(Anuncios, UnAnuncioPorTurnoConLoDeEseTurno) {
    Ventana v;
    Oyente oyente;
    v.Mostrar();
    std::vector<std::string> esperado;
    for (const char* orden : {"mirar", "coger churro", "coger churro", "puerta"}) {
        Jugar(v, orden);
        esperado.push_back(Juntas(v.Lista()));
    }
    v.Pulsar("Command3");
    esperado.push_back(Juntas(v.Lista()));

    std::vector<std::string> oido;
    for (const Oido& o : oyente.lista()) {
        oido.push_back(o.texto);
        EXPECT_TRUE(o.aLaVista);
    }
    EXPECT_EQ(oido, esperado);
}

// La ayuda no rehace la lista, pero se oye: un anuncio con su texto entero,
// el que describe su dibujo.
TEST_F(Anuncios, LaAyudaSeAnunciaUnaVezConSuTexto) {
    Ventana v;
    Oyente oyente;
    v.Mostrar();
    v.Pulsar("Acercade");
    ASSERT_EQ(oyente.lista().size(), 1u);
    EXPECT_EQ(oyente.lista()[0].texto, v.Control("Image3")->accessibleDescription().toStdString());
    EXPECT_TRUE(oyente.lista()[0].texto.starts_with("Esto es una aventura conversacional:")) << oyente.lista()[0].texto;
    EXPECT_TRUE(oyente.lista()[0].aLaVista);
}

}  // namespace
}  // namespace zarpon::pruebas
