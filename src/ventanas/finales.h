// Form2 y Form3, las dos ventanas con que acaba el juego: un titular, el
// párrafo que cierra la historia y el botón "Fin". Los textos se los da la
// sesión. Salir de ellas, con el botón o cerrándolas, acaba el programa.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "motor/frontal.h"
#include "mundo/traduccion.h"

class QLabel;
class QPushButton;

namespace Ui {
class Form2;
class Form3;
}  // namespace Ui

namespace zarpon::sesion {
class Sesion;
}  // namespace zarpon::sesion

namespace zarpon::ventanas {

class VentanaFinal : public QDialog {
    Q_OBJECT

public:
    using Acabar = std::function<void()>;

public slots:
    void Command1_Click();  // Fin

protected:
    explicit VentanaFinal(Acabar acabar);

    // Pone los textos del final en las etiquetas y el foco en "Fin".
    void Rellenar(const sesion::Sesion& sesion, Final final, QPushButton* fin, QLabel* titular, QLabel* parrafo);

    void closeEvent(QCloseEvent* evento) override;
    // Escape no cierra estas ventanas: sólo "Fin" y el cierre de la ventana.
    void reject() override {}

private:
    void Form_Unload();

    Acabar acabar_;
};

// Misión cumplida.
class Form2 : public VentanaFinal {
    Q_OBJECT

public:
    Form2(const sesion::Sesion& sesion, Acabar acabar);
    ~Form2() override;

private:
    std::unique_ptr<Ui::Form2> ui_;
};

// Misión fallida.
class Form3 : public VentanaFinal {
    Q_OBJECT

public:
    Form3(const sesion::Sesion& sesion, Acabar acabar);
    ~Form3() override;

private:
    std::unique_ptr<Ui::Form3> ui_;
};

}  // namespace zarpon::ventanas
