// Las pruebas de las ventanas se pasan sin pantalla, con la plataforma
// offscreen de Qt, salvo que quien las lance diga otra cosa. Con
// ZARPON_ESCALA, Qt escala todas las ventanas por ese factor.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef ZARPON_ESCALA
    qputenv("QT_SCALE_FACTOR", ZARPON_ESCALA);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
