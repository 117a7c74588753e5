#include "ventanas/form1.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

#include <optional>
#include <utility>

#include "mundo/comun.h"
#include "ui_Form1.h"
#include "ventanas/accesibilidad.h"
#include "ventanas/finales.h"
#include "ventanas/recursos.h"

namespace zarpon::ventanas {

namespace {

constexpr int kIntro = 13;
constexpr int kEscape = 27;
constexpr int kArriba = 38;
constexpr int kAbajo = 40;

QString Cadena(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// La letra de cada control. Va puesta aquí y no en una hoja de estilo: con
// una hoja de estilo todos los controles de la ventana pasan por
// QStyleSheetStyle, que cuesta al abrirla y no cambia nada más de lo que se ve.
struct LetraDeControl {
    const char* control;
    const char* familia;
    double puntos;
    bool negrita;
    bool cursiva;
};

constexpr LetraDeControl kLetras[] = {
    {"Command3", "MS Sans Serif", 13.5, true, false}, {"Command1", "MS Sans Serif", 13.5, true, false},
    {"Command2", "MS Sans Serif", 13.5, true, false}, {"Command4", "Arial", 9.75, false, true},
    {"Guardar", "Arial", 9.75, false, true},          {"Cargar", "Arial", 9.75, false, true},
    {"Acercade", "Arial", 9.75, false, true},         {"List1", "Arial", 8.25, false, false},
    {"Text1", "Arial", 9.75, true, false},
};

void PonerLetras(QWidget& ventana) {
    for (const LetraDeControl& l : kLetras) {
        QFont letra(QString::fromLatin1(l.familia));
        letra.setPointSizeF(l.puntos);
        letra.setBold(l.negrita);
        letra.setItalic(l.cursiva);
        ventana.findChild<QWidget*>(QString::fromLatin1(l.control))->setFont(letra);
    }
}

}  // namespace

Form1::Form1(Salir salir, Reloj reloj, std::filesystem::path partida, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::Form1>()),
      salir_(std::move(salir)),
      partida_(std::move(partida)),
      juego_(*this, partida_, std::move(reloj)) {
    PrepararTiposDeLetra();
    PrepararAccesibilidad();
    ui_->setupUi(this);
    PonerLetras(*this);
    setWindowIcon(IconoDelJuego());

    // El fondo se pinta una vez, desde la esquina y a su tamaño. Al abrirse
    // la ventana sólo se ve el cartel del título: el retrato y la ayuda se
    // leen la primera vez que salen (MostrarImagen), no antes de pintar.
    fondo_ = Dibujo(QStringLiteral("fondo.bmp"));
    PonerDibujo(Imagen::Titulo);
    // Quien no ve el dibujo de la ayuda la oye entera.
    ui_->Image3->setAccessibleDescription(TextoDeLaAyuda());
    anuncio_ = new Anuncio(this);

    connect(ui_->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(ui_->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(ui_->Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(ui_->Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(ui_->Guardar, &QPushButton::clicked, this, &Form1::Guardar_Click);
    connect(ui_->Cargar, &QPushButton::clicked, this, &Form1::Cargar_Click);
    connect(ui_->Acercade, &QPushButton::clicked, this, &Form1::Acercade_Click);
    ui_->Text1->installEventFilter(this);

    // Form_Load: la sala 1 en la lista. El cartel del título ya está a la
    // vista y el foco empieza en OBJETOS, el primero en el orden de tabulación.
    juego_.Form_Load();
    ui_->Command3->setFocus();
    // La sala 1 no se anuncia: al abrirse la ventana el lector de pantalla
    // lee la ventana y el botón con el foco, y se comería el anuncio.
    nuevas_.clear();
}

Form1::~Form1() = default;

void Form1::Command1_Click() {
    juego_.Command1_Click();
    AnunciarRespuesta();
}

void Form1::Command2_Click() {
    juego_.Command2_Click();
    AnunciarRespuesta();
}

void Form1::Command3_Click() {
    juego_.Command3_Click();
    AnunciarRespuesta();
}

void Form1::Command4_Click() { juego_.Command4_Click(); }

void Form1::Guardar_Click() {
    juego_.Guardar_Click();
    AnunciarRespuesta();
}

void Form1::Cargar_Click() {
    juego_.Cargar_Click();
    AnunciarRespuesta();
}

// La ayuda no toca la lista: no hay nada que anunciar.
void Form1::Acercade_Click() { juego_.Acercade_Click(); }

void Form1::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(QPointF(0, 0), fondo_);
}

void Form1::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    evento->accept();
}

void Form1::Form_Unload() { juego_.Terminar(); }

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui_->Text1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        switch (tecla->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return Text1_KeyPress(kIntro);
            case Qt::Key_Escape:
                return Text1_KeyPress(kEscape);
            case Qt::Key_Up:
            case Qt::Key_Down:
                // Con Mayúsculas, Control o Alt la flecha no es del historial.
                if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
                return Text1_KeyDown(tecla->key() == Qt::Key_Up ? kArriba : kAbajo);
            default:
                break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool Form1::Text1_KeyPress(int KeyAscii) {
    if (juego_.terminado()) return true;
    if (KeyAscii == kIntro) {
        // Se apunta antes del turno, que suele vaciar la caja.
        historial_.Apuntar(Orden());
        juego_.PulsarIntro();
        AnunciarRespuesta();
    }
    if (KeyAscii == kEscape) {
        QMessageBox despedida(QMessageBox::Warning, Cadena(comun::kTituloDespedida),
                              Cadena(comun::kDespedida), QMessageBox::Ok, this);
        despedida.exec();
        juego_.Terminar();
    }
    return true;
}

bool Form1::Text1_KeyDown(int KeyCode) {
    if (juego_.terminado()) return true;
    const std::optional<std::string> texto =
        KeyCode == kArriba ? historial_.Anterior(Orden()) : historial_.Siguiente();
    if (texto) ui_->Text1->setText(Cadena(*texto));
    return true;
}

std::string Form1::Orden() const { return ui_->Text1->text().toStdString(); }

void Form1::VaciarOrden() {
    ui_->Text1->setText(QString());
    historial_.Soltar();
}

void Form1::BorrarLista() {
    ui_->List1->clear();
    nuevas_.clear();
}

void Form1::AnadirLinea(std::string_view linea) {
    ui_->List1->addItem(Cadena(linea));
    nuevas_ << Cadena(linea);
}

void Form1::AnunciarRespuesta() {
    if (nuevas_.isEmpty()) return;
    anuncio_->Anunciar(nuevas_.join(QLatin1Char('\n')));
    nuevas_.clear();
}

QLabel* Form1::Etiqueta(Imagen imagen) const {
    switch (imagen) {
        case Imagen::Retrato:
            return ui_->Image1;
        case Imagen::Titulo:
            return ui_->Image2;
        case Imagen::Ayuda:
            break;
    }
    return ui_->Image3;
}

void Form1::PonerDibujo(Imagen imagen) {
    QLabel* etiqueta = Etiqueta(imagen);
    if (!etiqueta->pixmap().isNull()) return;
    switch (imagen) {
        case Imagen::Retrato:
            etiqueta->setPixmap(Dibujo(QStringLiteral("retrato.png")));
            break;
        case Imagen::Titulo:
            etiqueta->setPixmap(Dibujo(QStringLiteral("titulo.bmp")));
            break;
        case Imagen::Ayuda:
            etiqueta->setPixmap(Dibujo(QStringLiteral("ayuda.png")));
            break;
    }
}

void Form1::MostrarImagen(Imagen imagen) {
    // Primero se esconden los otros dos y luego se enseña el elegido, ya
    // leído: nunca sale un marco vacío.
    for (const Imagen otra : {Imagen::Retrato, Imagen::Titulo, Imagen::Ayuda})
        if (otra != imagen) Etiqueta(otra)->hide();
    PonerDibujo(imagen);
    Etiqueta(imagen)->show();
}

void Form1::AbrirFinal(Final final) {
    // Form2 o Form3, modal y sin dueño: la ventana del juego se queda como
    // está, detrás y bloqueada, y de la del final sólo se sale acabando.
    // Lo escrito antes de abrirla se anuncia ya: el turno no sigue hasta
    // que se sale de ella.
    AnunciarRespuesta();
    auto acabar = [this] { juego_.Terminar(); };
    QDialog* ventana = nullptr;
    if (final == Final::Victoria) {
        if (!form2_) form2_ = std::make_unique<Form2>(acabar);
        ventana = form2_.get();
    } else {
        if (!form3_) form3_ = std::make_unique<Form3>(acabar);
        ventana = form3_.get();
    }
    ventana->exec();
}

void Form1::Terminar() { salir_(); }

}  // namespace zarpon::ventanas
