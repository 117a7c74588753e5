// Rehace las transcripciones de la carpeta con lo que escribe hoy el juego.
// No es una prueba: tras cambiar un texto a propósito, se rehacen con
// «cmake --build build --target regenerar-transcripciones» y se lee el
// git diff.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "carpeta.h"
#include "transcripciones/guion.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace zarpon::pruebas;
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARPETA_DE_TRANSCRIPCIONES\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> ficheros = Transcripciones(argv[1]);
    for (const fs::path& fichero : Transcripciones(fs::path(argv[1]) / "en")) ficheros.push_back(fichero);
    for (const fs::path& fichero : ficheros) {
        const CarpetaTemporal carpeta;
        const EnLengua lengua(LenguaDe(fichero));
        const std::string nueva = TranscribirConElMotor(LeerGuion(fichero, lengua), carpeta / "partida.dat", lengua);
        std::ofstream(fichero) << nueva;
        std::printf("rehecha: %s\n", fichero.c_str());
    }
    return 0;
}
