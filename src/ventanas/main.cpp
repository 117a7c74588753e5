// zarpon: El Zarpón en su ventana.
#include <QApplication>
#include <QWidget>

#include "ventanas/form1.h"

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);

    // Se acaba en el acto: fuera las ventanas, también la modal que esté
    // abierta, y se sale de todos los bucles de eventos con 0.
    zarpon::ventanas::Form1 ventana([] {
        for (QWidget* v : QApplication::topLevelWidgets()) v->hide();
        QCoreApplication::exit(0);
    });
    ventana.show();
    return QApplication::exec();
}
