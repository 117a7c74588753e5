// El suelo de Qt para medir el arranque de la ventana: un QWidget de 552 × 514
// con una QListWidget, una QLineEdit y siete QPushButton donde los tiene
// Form1. Ni juego ni ficheros de dibujos. Con --pixmaps lleva además un fondo
// de 900 × 900 y tres dibujos de 300 × 379 hechos en memoria, sin descodificar
// nada: lo que cuesta Qt solo con controles y dibujos de nuestros tamaños.
// bench/arranque.sh compara zarpon con él en la misma tanda.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool dibujos = false;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--pixmaps")) dibujos = true;

    QWidget w;
    w.setWindowTitle("suelo-qt");
    w.setFixedSize(552, 514);
    if (dibujos) {
        QPixmap fondo(900, 900);
        fondo.fill(QColor(40, 60, 160));
        auto* detras = new QLabel(&w);
        detras->setPixmap(fondo);
        detras->setGeometry(0, 0, 552, 514);
        detras->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (int i = 0; i < 3; ++i) {
            QPixmap p(300, 379);
            p.fill(QColor(200, 50 * i, 80));
            auto* cuadro = new QLabel(&w);
            cuadro->setPixmap(p);
            cuadro->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            cuadro->setLineWidth(2);
            cuadro->setGeometry(8, 120, 304, 383);
            cuadro->setVisible(i == 1);
        }
    }
    auto* lista = new QListWidget(&w);
    lista->setGeometry(8, 8, 537, 102);
    lista->addItem("- SUELO");
    auto* caja = new QLineEdit(&w);
    caja->setGeometry(320, 120, 225, 27);
    const char* rotulos[7] = {"OBJETOS ",       "DESCRIPCI\xC3\x93N", "SALIDAS ", "Cargar Partida",
                              "Guardar Partida", "Ayuda",              "Fin del juego"};
    const int arriba[7] = {168, 216, 264, 320, 368, 416, 464};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(rotulos[i]), &w);
        b->setGeometry(336, arriba[i], 193, 33);
    }
    w.show();
    return app.exec();
}
