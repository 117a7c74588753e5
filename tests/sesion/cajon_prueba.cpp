// La sesión en una carpeta del disco: cada fichero entero de una vez, o una
// línea más al final.
#include "sesion/cajon.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "carpeta.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

TEST(CajonEnCarpeta, EscribeAnadeLeeYBorra) {
    CarpetaTemporal carpeta;
    sesion::CajonEnCarpeta cajon(carpeta / "estado" / "zarpon");
    EXPECT_FALSE(cajon.Leer("sesion"));
    // Sin nada que continuar, añadir no crea nada: hay que escribirlo entero.
    EXPECT_FALSE(cajon.Anadir("sesion", "b\n"));
    EXPECT_FALSE(fs::exists(carpeta / "estado" / "zarpon" / "sesion"));

    ASSERT_TRUE(cajon.Escribir("sesion", "a\n"));
    ASSERT_TRUE(cajon.Anadir("sesion", "b\n"));
    EXPECT_EQ(cajon.Leer("sesion"), "a\nb\n");
    ASSERT_TRUE(cajon.Escribir("sesion", "c\n"));
    EXPECT_EQ(cajon.Leer("sesion"), "c\n");

    // La carpeta y sus ficheros, sólo de su dueño; ningún temporal a la vista.
    struct stat datos {};
    ASSERT_EQ(::stat((carpeta / "estado" / "zarpon").c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((carpeta / "estado" / "zarpon" / "sesion").c_str(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    int ficheros = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(carpeta / "estado" / "zarpon")) ++ficheros;
    EXPECT_EQ(ficheros, 1);

    cajon.Borrar("sesion");
    EXPECT_FALSE(cajon.Leer("sesion"));
}

TEST(CajonEnCarpeta, NombresQueSalenDeLaCarpetaNoValen) {
    CarpetaTemporal carpeta;
    sesion::CajonEnCarpeta cajon(carpeta / "zarpon");
    for (const char* nombre : {"../fuera", ".oculto", "", "a/b"}) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(cajon.Escribir(nombre, "x"));
        EXPECT_FALSE(cajon.Leer(nombre));
    }
    EXPECT_FALSE(fs::exists(carpeta / "fuera"));
}

}  // namespace
}  // namespace zarpon::pruebas
