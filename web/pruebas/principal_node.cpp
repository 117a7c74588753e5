// El main de las pruebas del motor en WebAssembly, bajo Node.
#include <gtest/gtest.h>
#include <sys/stat.h>

int main(int argc, char** argv) {
    // Emscripten arranca con la máscara 0777: la partida guardada se quedaría
    // sin ningún permiso y sólo root podría volver a leerla. Un proceso de
    // verdad arranca con 022.
    ::umask(022);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
