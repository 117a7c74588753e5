// zarpon: El Zarpón en su ventana.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <string>

#include "idioma/eleccion.h"
#include "idioma/lenguas.h"
#include "mundo/traduccion.h"
#include "ventanas/form1.h"
#include "ventanas/lengua.h"
#include "ventanas/recursos.h"

int main(int argc, char* argv[]) {
    zarpon::ventanas::LetrasDelSistema letras(zarpon::ventanas::AdelantarLetras);
    // La lengua, antes que nada (y antes de buscar la pantalla): las
    // ventanas se crean ya en ella, con la edición que vive aquí lo que dura
    // el programa. Las demás opciones no se miran, pero un --idioma que no
    // vale se dice y se acaba, como en el terminal.
    std::string error;
    const zarpon::idioma::Lengua& lengua = zarpon::ventanas::ElegirLengua(
        argc, argv, zarpon::idioma::EntornoDelProceso(), zarpon::idioma::LenguasDelPrograma(), error);
    if (!error.empty()) {
        std::fputs(error.c_str(), stderr);
        return 2;
    }
    std::string catalogo;
    const zarpon::mundo::Edicion edicion(zarpon::idioma::CatalogoDelPrograma(lengua, &catalogo), &lengua);
    if (!catalogo.empty()) std::fprintf(stderr, "zarpon: %s\n", catalogo.c_str());
    // Lo que se ve al abrir: el fondo y el cartel del título en la lengua.
    zarpon::ventanas::DibujosAdelantados dibujos(
        {QStringLiteral("fondo.bmp"),
         QStringLiteral("titulo") + QString::fromUtf8(edicion.sufijo().data(), static_cast<qsizetype>(edicion.sufijo().size())) +
             QStringLiteral(".bmp")});
    QApplication aplicacion(argc, argv);
    letras.AplicacionHecha();

    // Se acaba en el acto: fuera las ventanas, también la modal que esté
    // abierta, y se sale de todos los bucles de eventos con 0.
    zarpon::ventanas::Form1 ventana(
        [] {
            for (QWidget* v : QApplication::topLevelWidgets()) v->hide();
            QCoreApplication::exit(0);
        },
        zarpon::SegundosDesdeMedianoche, zarpon::kFicheroPartida, zarpon::sesion::CarpetaDeEstado(), edicion);
    ventana.show();
    const int salida = QApplication::exec();
    letras.Acabar();
    return salida;
}
