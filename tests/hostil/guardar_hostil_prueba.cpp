// Guardar cuando no se puede: la carpeta es de sólo lectura, el disco está
// lleno, partida.dat es una carpeta. La partida que hubiera guardada sigue
// intacta, no queda ningún temporal a medias, el jugador lo sabe y el juego
// sigue: se puede cargar la partida vieja y, cuando vuelve a haber sitio,
// guardar de nuevo.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "doble.h"
#include "entorno.h"
#include "fuzz/comun/referencia.h"
#include "partida/partida.h"

namespace zarpon::hostil {
namespace {

using hostil::operator<<;

namespace ref = zarpon::referencia;
using pruebas::Partida;

constexpr Estado kVieja{0, 0, 1, 1, kCallejon, 2, 1, 0, 0};
constexpr Estado kNueva{1, 2, 1, 2, kCuartel, 2, 2, 2, 2};

// Las quejas de una escena, una por línea.
class Quejas {
public:
    void Si(bool mal, const std::string& queja) {
        if (mal) texto_ << queja << '\n';
    }
    std::string str() const { return texto_.str(); }

private:
    std::ostringstream texto_;
};

std::string Unir(const std::vector<std::string>& cosas) {
    std::string texto;
    for (const auto& cosa : cosas) texto += "«" + cosa + "» ";
    return texto;
}

// Guardar tiene que fallar: se dice, la partida vieja sigue, en la carpeta no
// aparece nada nuevo y la partida vieja se puede cargar.
std::string GuardarQueFalla(const fs::path& carpeta) {
    Quejas quejas;
    const fs::path fichero = carpeta / "partida.dat";
    const std::vector<std::string> antes = Contenido(carpeta);

    Partida p(fichero.string());
    p.Poner(kNueva);
    p.juego.Pulsar(Boton::Guardar);
    quejas.Si(p.frontal.lista != std::vector<std::string>{std::string("No se ha podido guardar la partida: si había otra guardada, sigue intacta.")},
              "no dice que no se ha podido guardar: " + Unir(p.frontal.lista));
    quejas.Si(p.estado() != kNueva, "guardar cambia el estado");
    quejas.Si(LeerFichero(fichero) != partida::Linea(kVieja), "la partida vieja no sigue igual");
    quejas.Si(Contenido(carpeta) != antes, "la carpeta cambia: " + Unir(Contenido(carpeta)));

    p.juego.Pulsar(Boton::Cargar);
    quejas.Si(p.estado() != kVieja, "la partida vieja no se puede cargar: " + ref::Describir(p.estado()));
    return quejas.str();
}

// Y cuando vuelve a haber sitio, se guarda y se carga como siempre.
std::string GuardarQueFunciona(const fs::path& carpeta) {
    Quejas quejas;
    Partida p((carpeta / "partida.dat").string());
    p.Poner(kNueva);
    p.juego.Pulsar(Boton::Guardar);
    quejas.Si(p.frontal.lista != std::vector<std::string>{std::string("Partida guardada")},
              "no guarda aunque ya hay sitio: " + Unir(p.frontal.lista));
    p.Poner(kVieja);
    p.juego.Pulsar(Boton::Cargar);
    quejas.Si(p.estado() != kNueva, "no carga lo que acaba de guardar: " + ref::Describir(p.estado()));
    return quejas.str();
}

TEST(GuardarHostil, EnUnaCarpetaDeSoloLectura) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "las pruebas corren como root, y root escribe en una carpeta aunque no tenga "
                        "permiso de escritura; el caso con un montaje de sólo lectura sí se prueba";
    CarpetaTemporal carpeta;
    ASSERT_TRUE(EscribirFichero(carpeta / "partida.dat", partida::Linea(kVieja)));
    fs::permissions(carpeta.ruta(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(GuardarQueFalla(carpeta.ruta()), "");
    fs::permissions(carpeta.ruta(), fs::perms::owner_all);
    EXPECT_EQ(GuardarQueFunciona(carpeta.ruta()), "");
}

TEST(GuardarHostil, EnUnMontajeDeSoloLectura) {
    std::string porque;
    const auto quejas = EnMontajePropio(
        "size=64k",
        [](const fs::path& carpeta) {
            if (!EscribirFichero(carpeta / "partida.dat", partida::Linea(kVieja))) return std::string("no se prepara");
            if (::mount("tmpfs", carpeta.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0)
                return std::string("no se puede volver a montar de sólo lectura: ") + std::strerror(errno);
            std::string todo = GuardarQueFalla(carpeta);
            if (::mount("tmpfs", carpeta.c_str(), "tmpfs", MS_REMOUNT, "size=64k") != 0)
                return todo + "no se puede volver a montar para escribir: " + std::strerror(errno);
            return todo + GuardarQueFunciona(carpeta);
        },
        &porque);
    if (!quejas) GTEST_SKIP() << "sin un sistema de ficheros propio no hay montaje de sólo lectura: " << porque;
    EXPECT_EQ(*quejas, "");
}

// Llenar un tmpfs pequeño: de bloques (un fichero que crece hasta que no
// cabe más) o de nodos (ficheros vacíos hasta que no se puede crear otro).
struct CasoLleno {
    const char* nombre;
    const char* opciones;
    std::function<bool(const fs::path& carpeta)> llenar;  // falso si no se llegó a llenar
    std::function<void(const fs::path& carpeta)> vaciar;
};

bool LlenarDeBloques(const fs::path& carpeta) {
    std::FILE* f = std::fopen((carpeta / "relleno").c_str(), "wb");
    if (f == nullptr) return false;
    std::setvbuf(f, nullptr, _IONBF, 0);
    const std::string trozo(4096, 'x');
    for (int i = 0; i < 100000; ++i) {
        if (std::fwrite(trozo.data(), 1, trozo.size(), f) != trozo.size()) {
            const bool lleno = errno == ENOSPC;
            std::fclose(f);
            return lleno;
        }
    }
    std::fclose(f);
    return false;
}

bool LlenarDeNodos(const fs::path& carpeta) {
    fs::create_directory(carpeta / "relleno");
    for (int i = 0; i < 100000; ++i) {
        std::FILE* f = std::fopen((carpeta / "relleno" / std::to_string(i)).c_str(), "wb");
        if (f == nullptr) return errno == ENOSPC;
        std::fclose(f);
    }
    return false;
}

void Vaciar(const fs::path& carpeta) { fs::remove_all(carpeta / "relleno"); }

const CasoLleno kLlenos[] = {
    {"sin_sitio", "size=64k", LlenarDeBloques, Vaciar},
    {"sin_nodos", "size=1m,nr_inodes=16", LlenarDeNodos, Vaciar},
};

class GuardarEnDiscoLleno : public ::testing::TestWithParam<CasoLleno> {};

TEST_P(GuardarEnDiscoLleno, DejaLaViejaYLoDice) {
    const CasoLleno& caso = GetParam();
    std::string porque;
    const auto quejas = EnMontajePropio(
        caso.opciones,
        [&caso](const fs::path& carpeta) {
            if (!EscribirFichero(carpeta / "partida.dat", partida::Linea(kVieja))) return std::string("no se prepara");
            if (!caso.llenar(carpeta)) return std::string("no se llega a llenar el disco");
            std::string todo = GuardarQueFalla(carpeta);
            caso.vaciar(carpeta);
            return todo + GuardarQueFunciona(carpeta);
        },
        &porque);
    if (!quejas)
        GTEST_SKIP() << "no se puede montar un sistema de ficheros pequeño para llenarlo (ni como root ni en "
                        "un espacio de usuarios propio): "
                     << porque;
    EXPECT_EQ(*quejas, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, GuardarEnDiscoLleno, ::testing::ValuesIn(kLlenos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// partida.dat es una carpeta con algo dentro: no se puede poner un fichero en
// su sitio, y la carpeta se queda como estaba.
TEST(GuardarHostil, CuandoPartidaDatEsUnaCarpeta) {
    CarpetaTemporal carpeta;
    const fs::path fichero = carpeta / "partida.dat";
    fs::create_directory(fichero);
    ASSERT_TRUE(EscribirFichero(fichero / "dentro", "algo"));

    Partida p(fichero.string());
    p.Poner(kNueva);
    p.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(p.frontal.lista, std::vector<std::string>{std::string("No se ha podido guardar la partida: si había otra guardada, sigue intacta.")});
    EXPECT_EQ(Contenido(carpeta.ruta()), std::vector<std::string>{"partida.dat"});
    EXPECT_EQ(LeerFichero(fichero / "dentro"), "algo");
}

// partida.dat es un enlace: se guarda y lo guardado se vuelve a cargar.
TEST(GuardarHostil, CuandoPartidaDatEsUnEnlace) {
    CarpetaTemporal carpeta;
    ASSERT_TRUE(EscribirFichero(carpeta / "de_verdad.dat", partida::Linea(kVieja)));
    fs::create_symlink("de_verdad.dat", carpeta / "partida.dat");
    EXPECT_EQ(GuardarQueFunciona(carpeta.ruta()), "");
    EXPECT_EQ(Contenido(carpeta.ruta()), (std::vector<std::string>{"de_verdad.dat", "partida.dat"}));
}

}  // namespace
}  // namespace zarpon::hostil
