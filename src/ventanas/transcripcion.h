// La transcripción de la sesión en una ventana aparte, no modal: todo lo
// jugado, orden a orden, para leerlo, copiarlo o guardarlo en un fichero de
// texto. Se va llenando mientras se juega.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class Transcripcion;
}

namespace zarpon::ventanas {

class Transcripcion : public QDialog {
    Q_OBJECT

public:
    explicit Transcripcion(QWidget* parent);
    ~Transcripcion() override;

    void Anadir(const std::vector<std::string>& lineas);
    void Vaciar();
    QString texto() const;

    // Escribe la transcripción en UTF-8. Falso si no se pudo.
    bool GuardarEn(const QString& fichero) const;

public slots:
    void GuardarTranscripcion_Click();

private:
    std::unique_ptr<Ui::Transcripcion> ui_;
};

}  // namespace zarpon::ventanas
