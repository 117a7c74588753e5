/*
 * Shows the session transcript in its own window. Anadir appends lines to the plain-text box and
 * Vaciar empties it. The save button asks for a file name and writes the box's text through
 * GuardarEn. Every text of its own is translated with the catalogue given at construction.
 */
#include "ventanas/transcripcion.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

#include "ui_Transcripcion.h"
#include "ventanas/lengua.h"
#include "ventanas/textos.h"

namespace zarpon::ventanas {

Transcripcion::Transcripcion(QWidget* parent, const idioma::Catalogo& catalogo)
    : QDialog(parent), ui_(std::make_unique<Ui::Transcripcion>()), catalogo_(catalogo) {
    ui_->setupUi(this);
    // Runs after setupUi, so the form's widgets already exist when they are translated.
    TraducirFormulario(*this, catalogo_);
    // Una ventana suelta, no una hoja pegada a la del juego.
    setWindowFlag(Qt::Window);
    connect(ui_->GuardarTranscripcion, &QPushButton::clicked, this, &Transcripcion::GuardarTranscripcion_Click);
}

Transcripcion::~Transcripcion() = default;

QString Transcripcion::Tr(std::string_view texto) const { return ventanas::Tr(catalogo_, texto); }

void Transcripcion::Anadir(const std::vector<std::string>& lineas) {
    for (const std::string& linea : lineas)
        ui_->TextoTranscripcion->appendPlainText(
            QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size())));
}

void Transcripcion::Vaciar() { ui_->TextoTranscripcion->clear(); }

QString Transcripcion::texto() const { return ui_->TextoTranscripcion->toPlainText(); }

bool Transcripcion::GuardarEn(const QString& fichero) const {
    QSaveFile salida(fichero);
    if (!salida.open(QIODevice::WriteOnly)) return false;
    QByteArray datos = texto().toUtf8();
    // toPlainText carries no final newline, so one is added. An empty transcript gives an empty
    // file.
    if (!datos.isEmpty()) datos += '\n';
    salida.write(datos);
    // QSaveFile writes to a temporary file and replaces the target only on commit, which reports
    // whether the save worked.
    return salida.commit();
}

void Transcripcion::GuardarTranscripcion_Click() {
    const QString fichero = QFileDialog::getSaveFileName(this, Tr(kGuardarLaTranscripcion),
                                                         Tr(kFicheroTranscripcion), Tr(kFiltroTexto));
    // An empty name means the dialog was cancelled.
    if (fichero.isEmpty()) return;
    if (!GuardarEn(fichero))
        QMessageBox::warning(this, Tr(kAtajoTranscripcion), Tr(kNoSeGuardoLaTranscripcion));
}

}  // namespace zarpon::ventanas
