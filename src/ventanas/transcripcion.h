// La transcripción de la sesión en una ventana aparte, no modal: todo lo
// jugado, orden a orden, para leerlo, copiarlo o guardarlo en un fichero de
// texto. Se va llenando mientras se juega.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "idioma/catalogo.h"

namespace Ui {
class Transcripcion;
}

namespace zarpon::ventanas {

class Transcripcion : public QDialog {
    Q_OBJECT

public:
    // Sus textos, en la lengua de ese catálogo, que vive más que ella.
    Transcripcion(QWidget* parent, const idioma::Catalogo& catalogo);
    ~Transcripcion() override;

    void Anadir(const std::vector<std::string>& lineas);
    void Vaciar();
    QString texto() const;

    // Escribe la transcripción en UTF-8. Falso si no se pudo.
    bool GuardarEn(const QString& fichero) const;

public slots:
    void GuardarTranscripcion_Click();

private:
    QString Tr(std::string_view texto) const;

    std::unique_ptr<Ui::Transcripcion> ui_;
    const idioma::Catalogo& catalogo_;
};

}  // namespace zarpon::ventanas
