/*
 * Both end dialogs build on VentanaFinal: each constructor sets up its form, translates it with
 * the session's catalogue, then hands Rellenar its own Final value and widgets. Rellenar takes the
 * title and paragraph from the session, names each label after its text, wires the Fin button and
 * focuses it. Clicking Fin or closing the window both run the stored acabar callback.
 */
#include "ventanas/finales.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "sesion/sesion.h"
#include "ui_Form2.h"
#include "ui_Form3.h"
#include "ventanas/lengua.h"
#include "ventanas/recursos.h"

namespace zarpon::ventanas {

namespace {

// The explicit size means the view needs no terminating null.
QString Cadena(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace

VentanaFinal::VentanaFinal(Acabar acabar) : acabar_(std::move(acabar)) {
    PrepararTiposDeLetra();
}

void VentanaFinal::Rellenar(const sesion::Sesion& sesion, Final final, QPushButton* fin, QLabel* titular,
                            QLabel* parrafo) {
    setWindowIcon(IconoDelJuego());
    const sesion::TextoFinal texto = sesion.TextoDelFinal(final);
    titular->setText(Cadena(texto.titular));
    parrafo->setText(Cadena(texto.parrafo));
    // Para el lector de pantalla, cada etiqueta se llama lo que dice.
    titular->setAccessibleName(titular->text());
    parrafo->setAccessibleName(parrafo->text());
    connect(fin, &QPushButton::clicked, this, &VentanaFinal::Command1_Click);
    fin->setFocus();
}

void VentanaFinal::Command1_Click() { acabar_(); }

// Closing runs the callback through Form_Unload, then accepts so the window still closes.
void VentanaFinal::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    evento->accept();
}

void VentanaFinal::Form_Unload() { acabar_(); }

Form2::Form2(const sesion::Sesion& sesion, Acabar acabar)
    : VentanaFinal(std::move(acabar)), ui_(std::make_unique<Ui::Form2>()) {
    // setupUi must come first: the widgets handed to Rellenar exist only after it.
    ui_->setupUi(this);
    TraducirFormulario(*this, sesion.edicion().catalogo());
    Rellenar(sesion, Final::Victoria, ui_->Command1, ui_->Label1, ui_->Label2);
}

Form2::~Form2() = default;

Form3::Form3(const sesion::Sesion& sesion, Acabar acabar)
    : VentanaFinal(std::move(acabar)), ui_(std::make_unique<Ui::Form3>()) {
    ui_->setupUi(this);
    TraducirFormulario(*this, sesion.edicion().catalogo());
    Rellenar(sesion, Final::Derrota, ui_->Command1, ui_->Label1, ui_->Label2);
}

Form3::~Form3() = default;

}  // namespace zarpon::ventanas
