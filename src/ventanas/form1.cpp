#include "ventanas/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <optional>
#include <utility>

#include "mundo/comun.h"
#include "ui_Form1.h"
#include "ventanas/accesibilidad.h"
#include "ventanas/finales.h"
#include "ventanas/lengua.h"
#include "ventanas/recursos.h"
#include "ventanas/retenido.h"
#include "ventanas/textos.h"
#include "sesion/botones.h"
#include "sesion/teclas.h"
#include "ventanas/transcripcion.h"

namespace zarpon::ventanas {

namespace {

using sesion::Accion;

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

QFont Letra(const LetraDeControl& l) {
    QFont letra(QString::fromLatin1(l.familia));
    letra.setPointSizeF(l.puntos);
    letra.setBold(l.negrita);
    letra.setItalic(l.cursiva);
    return letra;
}

void PonerLetras(QWidget& ventana) {
    for (const LetraDeControl& l : kLetras)
        ventana.findChild<QWidget*>(QString::fromLatin1(l.control))->setFont(Letra(l));
}

// La tecla de Qt, como la entiende la sesión.
sesion::Tecla TeclaDeQt(const QKeyEvent& evento) {
    sesion::Tecla tecla;
    using N = sesion::Tecla::Nombre;
    switch (evento.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: tecla.nombre = N::Intro; break;
        case Qt::Key_Escape: tecla.nombre = N::Escape; break;
        case Qt::Key_Up: tecla.nombre = N::Arriba; break;
        case Qt::Key_Down: tecla.nombre = N::Abajo; break;
        default:
            if (evento.key() >= Qt::Key_A && evento.key() <= Qt::Key_Z) {
                tecla.nombre = N::Letra;
                tecla.letra = static_cast<char>('a' + (evento.key() - Qt::Key_A));
            }
    }
    const Qt::KeyboardModifiers m = evento.modifiers();
    tecla.control = m.testFlag(Qt::ControlModifier);
    tecla.mayusculas = m.testFlag(Qt::ShiftModifier);
    tecla.alt = m.testFlag(Qt::AltModifier);
    tecla.meta = m.testFlag(Qt::MetaModifier);
    return tecla;
}

}  // namespace

void AdelantarLetras() {
    PrepararTiposDeLetra();
    // Pedir la altura basta para que Qt busque la letra que pinta cada una.
    // Lo que Qt recuerda para todos los hilos es qué letra pinta cada
    // familia, en redonda o en cursiva: el tamaño y la negrita no cuentan.
    for (std::size_t i = 0; i < std::size(kLetras); ++i) {
        const LetraDeControl& l = kLetras[i];
        bool vista = false;
        for (std::size_t j = 0; j < i; ++j)
            vista = vista || (std::string_view(kLetras[j].familia) == l.familia && kLetras[j].cursiva == l.cursiva);
        if (!vista) (void)QFontMetricsF(Letra(l)).height();
    }
}

Form1::Form1(Salir salir, Reloj reloj, std::filesystem::path partida, std::filesystem::path carpetaSesion,
             const mundo::Edicion& edicion, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::Form1>()),
      salir_(std::move(salir)),
      partida_(std::move(partida)),
      cajon_(carpetaSesion.empty() ? std::unique_ptr<sesion::Cajon>(std::make_unique<sesion::CajonVacio>())
                                   : std::make_unique<CajonRetenido>(
                                         std::make_unique<sesion::CajonEnCarpeta>(std::move(carpetaSesion)))),
      sesion_(*this, partida_, *cajon_, std::move(reloj), edicion) {
    // El fondo se pinta una vez, desde la esquina y a su tamaño. Se lee lo
    // primero, que no necesita letras: mientras, otro hilo puede estar
    // buscándolas (AdelantarLetras).
    fondo_ = Dibujo(QStringLiteral("fondo.bmp"));
    PrepararTiposDeLetra();
    PrepararAccesibilidad();
    ui_->setupUi(this);
    // Los textos del formulario, en la lengua de quien juega.
    TraducirFormulario(*this, edicion.catalogo());
    PonerLetras(*this);

    // Al abrirse la ventana sólo se ve el cartel del título: el retrato y la
    // ayuda se leen la primera vez que salen (MostrarImagen), no antes de
    // pintar.
    PonerDibujo(Imagen::Titulo);
    // Quien no ve el dibujo de la ayuda la oye entera.
    ui_->Image3->setAccessibleDescription(Cadena(sesion_.TextoDeLaAyuda()));
    anuncio_ = new Anuncio(this);

    // Cada botón, con su rótulo y su descripción de la tabla (en la lengua
    // elegida), pulsa el suyo.
    for (const sesion::DatosBoton& datos : sesion::kBotones) {
        auto* boton = findChild<QPushButton*>(QString::fromLatin1(datos.control));
        boton->setText(Cadena(sesion::Rotulo(datos.boton, edicion.catalogo())));
        boton->setAccessibleName(Cadena(sesion::NombreAccesible(datos.boton, edicion.catalogo())));
        boton->setAccessibleDescription(Cadena(sesion::Descripcion(datos.boton, edicion.catalogo())));
        connect(boton, &QPushButton::clicked, this, [this, cual = datos.boton] { Pulsar(cual); });
        boton->installEventFilter(this);
    }
    ui_->Text1->installEventFilter(this);

    // Los atajos de la sesión valen en toda la ventana, y están también en
    // el menú de la lista. No son controles: la disposición y el orden de
    // tabulación siguen como siempre.
    struct Atajo {
        const char* nombre;
        std::string_view texto;
        Qt::Key tecla;
        void (Form1::*slot)();
    };
    const Atajo atajos[] = {
        {"Deshacer", kAtajoDeshacer, Qt::Key_Z, &Form1::Deshacer_Triggered},
        {"VerTranscripcion", kAtajoTranscripcion, Qt::Key_T, &Form1::Transcripcion_Triggered},
        {"NuevaPartida", kAtajoNuevaPartida, Qt::Key_N, &Form1::NuevaPartida_Triggered},
    };
    for (const Atajo& a : atajos) {
        auto* accion = new QAction(Tr(a.texto), this);
        accion->setObjectName(QString::fromLatin1(a.nombre));
        accion->setShortcut(QKeySequence(Qt::CTRL | a.tecla));
        accion->setShortcutContext(Qt::WindowShortcut);
        connect(accion, &QAction::triggered, this, a.slot);
        addAction(accion);
        ui_->List1->addAction(accion);
    }
    ui_->List1->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Form_Load: la sala 1 en la lista, o la sesión que quedó a medias tal
    // como estaba. El foco empieza en OBJETOS, el primero en el orden de
    // tabulación. La lista de al abrir no se anuncia: el lector de pantalla
    // lee la ventana y el botón con el foco, y se comería el anuncio.
    sesion_.Empezar();
    ui_->Command3->setFocus();
}

Form1::~Form1() = default;

QString Form1::Tr(std::string_view texto) const { return ventanas::Tr(sesion_.edicion().catalogo(), texto); }

void Form1::Pulsar(Boton boton) { sesion_.Pulsar(boton); }

void Form1::Deshacer_Triggered() { sesion_.Deshacer(); }

void Form1::Transcripcion_Triggered() {
    if (transcripcion_ == nullptr) {
        transcripcion_ = new Transcripcion(this, sesion_.edicion().catalogo());
        std::vector<std::string> lineas = sesion_.Transcripcion();
        transcripcion_->Anadir(lineas);
    }
    transcripcion_->show();
    transcripcion_->raise();
    transcripcion_->activateWindow();
}

void Form1::NuevaPartida_Triggered() {
    if (sesion_.terminada()) return;
    QMessageBox pregunta(QMessageBox::Question, Tr(kAtajoNuevaPartida), Tr(kPreguntaNuevaPartida),
                         QMessageBox::NoButton, this);
    QPushButton* si = pregunta.addButton(Tr(kSi), QMessageBox::YesRole);
    pregunta.addButton(Tr(kNo), QMessageBox::NoRole);
    pregunta.setDefaultButton(si);
    pregunta.exec();
    if (pregunta.clickedButton() != si) return;
    if (transcripcion_ != nullptr) transcripcion_->Vaciar();
    sesion_.NuevaPartida();
    ui_->Command3->setFocus();
}

void Form1::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Entre poner la ventana y que el servidor pida dibujarla, el programa
    // espera: se aprovecha para cargar aquí las letras de los controles, que
    // el primer dibujo encuentra ya cargadas. Si el dibujo llega antes, esto
    // ya no cuesta nada.
    if (!letrasCargadas_) {
        letrasCargadas_ = true;
        QTimer::singleShot(0, this, [this] {
            for (const LetraDeControl& l : kLetras)
                (void)QFontMetricsF(findChild<QWidget*>(QString::fromLatin1(l.control))->font()).height();
        });
    }
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawPixmap(QPointF(0, 0), fondo_);
    // Lo primero es que se vea la ventana; la sesión del arranque va al
    // disco y el icono (que se lee entero, el grande también) se pone justo
    // después.
    if (!conIcono_) {
        conIcono_ = true;
        QTimer::singleShot(0, this, [this] {
            auto* retenido = dynamic_cast<CajonRetenido*>(cajon_.get());
            if (retenido && !retenido->Soltar()) sesion_.GuardarEntero();
            setWindowIcon(IconoDelJuego());
        });
    }
}

void Form1::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    evento->accept();
}

void Form1::Form_Unload() { sesion_.Acabar(); }

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
    if (auto* boton = qobject_cast<QPushButton*>(objeto); boton != nullptr && evento->type() == QEvent::KeyPress)
        if (Boton_KeyPress(*boton, *static_cast<QKeyEvent*>(evento))) return true;
    if (objeto == ui_->Text1 &&
        (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const Accion accion = sesion::AccionDeTecla(TeclaDeQt(*tecla));
        // Control+Z en la caja es deshacer del juego, no de la caja: se le
        // quita el atajo y la tecla llega aquí.
        if (evento->type() == QEvent::ShortcutOverride) {
            if (accion == Accion::Deshacer) {
                evento->accept();
                return true;
            }
            return QWidget::eventFilter(objeto, evento);
        }
        if (accion != Accion::Ninguna) return Text1_KeyPress(*tecla);
    }
    return QWidget::eventFilter(objeto, evento);
}

bool Form1::Boton_KeyPress(QPushButton& boton, const QKeyEvent& tecla) {
    // Intro pulsa el botón con el foco, como Espacio.
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        if (!tecla.isAutoRepeat()) boton.click();
        return true;
    }
    // Quien escribe con el foco en un botón (en OBJETOS al abrir) escribe
    // la orden: la letra va a la caja, y el foco con ella. Espacio sigue
    // pulsando el botón, y las teclas con Control, Alt o Meta siguen siendo
    // atajos.
    const QString texto = tecla.text();
    const Qt::KeyboardModifiers atajo = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (texto.isEmpty() || texto == QStringLiteral(" ") || (tecla.modifiers() & atajo) != 0 || sesion_.terminada())
        return false;
    for (const QChar letra : texto)
        if (!letra.isPrint()) return false;
    ui_->Text1->setFocus(Qt::OtherFocusReason);
    ui_->Text1->insert(texto);
    return true;
}

bool Form1::Text1_KeyPress(const QKeyEvent& tecla) {
    switch (sesion::AccionDeTecla(TeclaDeQt(tecla))) {
        case Accion::Intro:
            sesion_.Intro(ui_->Text1->text().toStdString());
            return true;
        case Accion::Escape:
            if (sesion_.terminada()) return true;
            {
                QMessageBox despedida(QMessageBox::Warning, Tr(comun::kTituloDespedida),
                                      Tr(comun::kDespedida), QMessageBox::Ok, this);
                despedida.exec();
            }
            sesion_.Acabar();
            return true;
        case Accion::Anterior:
            sesion_.Anterior();
            return true;
        case Accion::Siguiente:
            sesion_.Siguiente();
            return true;
        case Accion::Deshacer:
            sesion_.Deshacer();
            return true;
        case Accion::Transcripcion:
            Transcripcion_Triggered();
            return true;
        case Accion::NuevaPartida:
            NuevaPartida_Triggered();
            return true;
        case Accion::Ninguna:
            break;
    }
    return false;
}

std::string Form1::Orden() const { return ui_->Text1->text().toStdString(); }

void Form1::VaciarOrden() { ui_->Text1->setText(QString()); }

void Form1::PonerOrden(std::string_view texto) { ui_->Text1->setText(Cadena(texto)); }

void Form1::BorrarLista() { ui_->List1->clear(); }

void Form1::AnadirLinea(std::string_view linea) { ui_->List1->addItem(Cadena(linea)); }

void Form1::Anunciar(std::string_view texto) { anuncio_->Anunciar(Cadena(texto)); }

void Form1::Avisar(std::string_view aviso) {
    // Un aviso no es del juego: no entra en la lista. Sale un momento junto
    // a ella, y el lector de pantalla lo lee.
    aviso_ = Cadena(aviso);
    const QRect lista = ui_->List1->geometry();
    QToolTip::showText(mapToGlobal(lista.bottomLeft()), aviso_, this, {}, 4000);
    anuncio_->Anunciar(aviso_);
}

void Form1::Transcribir(const std::vector<std::string>& lineas) {
    if (transcripcion_ != nullptr) transcripcion_->Anadir(lineas);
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
            etiqueta->setPixmap(DibujoEnLaLengua(QStringLiteral("titulo.bmp"), sesion_.edicion().sufijo()));
            break;
        case Imagen::Ayuda:
            etiqueta->setPixmap(DibujoEnLaLengua(QStringLiteral("ayuda.png"), sesion_.edicion().sufijo()));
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
    auto acabar = [this] { sesion_.Acabar(); };
    QDialog* ventana = nullptr;
    if (final == Final::Victoria) {
        if (!form2_) form2_ = std::make_unique<Form2>(sesion_, acabar);
        ventana = form2_.get();
    } else {
        if (!form3_) form3_ = std::make_unique<Form3>(sesion_, acabar);
        ventana = form3_.get();
    }
    ventana->exec();
}

void Form1::Terminar() { salir_(); }

}  // namespace zarpon::ventanas
