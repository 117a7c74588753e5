// Cargar una partida.dat que no es lo que debería: vacía, binaria, una
// carpeta, sin permiso de lectura, un enlace, una tubería con nombre, cien
// megas de cifras o nueve valores con basura detrás. Nunca se cae ni se queda
// colgado, nunca lee el fichero entero si no le hace falta, y asigna justo lo
// que dice la referencia.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "doble.h"
#include "entorno.h"
#include "fuzz/comun/referencia.h"
#include "mundo/mundo.h"

namespace zarpon::hostil {
namespace {

using hostil::operator<<;

namespace ref = zarpon::referencia;
using pruebas::Partida;
using namespace std::string_view_literals;

constexpr std::size_t kMega = std::size_t{1} << 20;
constexpr std::size_t kCienMegas = 100 * kMega;

// Un estado del que se nota cualquier valor que cambie.
constexpr Estado kAntes{1, 2, 1, 2, kCallejon, 2, 1, 1, 1};

// Un principio, cien megas de un mismo byte (escritos a trozos de un mega, sin
// tenerlos nunca enteros en memoria) y un final.
void EscribirMuchos(const fs::path& fichero, char byte, std::size_t cuantos, std::string_view principio = {},
                    std::string_view final = {}) {
    const std::string trozo(kMega, byte);
    std::FILE* f = std::fopen(fichero.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // fwrite no admite un puntero nulo ni con tamaño cero: los vacíos no se escriben.
    if (!principio.empty()) {
        ASSERT_EQ(std::fwrite(principio.data(), 1, principio.size(), f), principio.size());
    }
    for (std::size_t escrito = 0; escrito < cuantos; escrito += trozo.size())
        ASSERT_EQ(std::fwrite(trozo.data(), 1, trozo.size(), f), trozo.size());
    if (!final.empty()) {
        ASSERT_EQ(std::fwrite(final.data(), 1, final.size(), f), final.size());
    }
    ASSERT_EQ(std::fclose(f), 0);
}

// Un fichero disperso: el principio dado y un agujero hasta los cien megas.
void EscribirDisperso(const fs::path& fichero, std::string_view principio) {
    ASSERT_TRUE(EscribirFichero(fichero, principio));
    ASSERT_EQ(::truncate(fichero.c_str(), static_cast<off_t>(kCienMegas)), 0);
}

// Cada caso prepara partida.dat y devuelve un contenido corto que la
// referencia lee igual que el lector del juego debería leer el de verdad.
struct CasoDeCarga {
    const char* nombre;
    std::function<std::string(const fs::path& fichero, const fs::path& carpeta)> preparar;
    bool necesitaNoSerRoot = false;
};

const std::string kNueve = " 1  2  0  1  5  1  0  2  0 \r\n";

const CasoDeCarga kCasos[] = {
    {"no_existe", [](const fs::path&, const fs::path&) { return std::string(); }},
    {"vacio",
     [](const fs::path& f, const fs::path&) {
         EscribirFichero(f, "");
         return std::string();
     }},
    {"binario",
     [](const fs::path& f, const fs::path&) {
         std::string bytes;
         for (int i = 0; i < 256; ++i) bytes += static_cast<char>(255 - i);
         EscribirFichero(f, bytes);
         return bytes;
     }},
    {"nueve_valores_y_basura_binaria_detras",
     [](const fs::path& f, const fs::path&) {
         std::string basura(10000, '\0');
         for (std::size_t i = 0; i < basura.size(); ++i) basura[i] = static_cast<char>(i * 7);
         EscribirFichero(f, kNueve + basura);
         return kNueve;
     }},
    {"nueve_valores_y_basura_pegada",
     [](const fs::path& f, const fs::path&) {
         const std::string contenido = "1 2 0 1 5 1 0 2 0basura";
         EscribirFichero(f, contenido);
         return contenido;
     }},
    {"nueve_valores_y_cien_megas_de_basura",
     [](const fs::path& f, const fs::path&) {
         EscribirMuchos(f, 'x', kCienMegas, kNueve);
         return kNueve;
     }},
    {"una_carpeta",
     [](const fs::path& f, const fs::path&) {
         fs::create_directory(f);
         EscribirFichero(f / "dentro", kNueve);
         return std::string();
     }},
    {"sin_permiso_de_lectura",
     [](const fs::path& f, const fs::path&) {
         EscribirFichero(f, kNueve);
         fs::permissions(f, fs::perms::none);
         return std::string();
     },
     true},
    {"enlace_a_una_partida_buena",
     [](const fs::path& f, const fs::path& carpeta) {
         EscribirFichero(carpeta / "de_verdad.dat", kNueve);
         fs::create_symlink("de_verdad.dat", f);
         return kNueve;
     }},
    {"enlace_roto",
     [](const fs::path& f, const fs::path&) {
         fs::create_symlink("no_existe.dat", f);
         return std::string();
     }},
    {"enlace_a_si_mismo",
     [](const fs::path& f, const fs::path&) {
         fs::create_symlink(f.filename(), f);
         return std::string();
     }},
    {"enlace_a_dev_zero",
     [](const fs::path& f, const fs::path&) {
         fs::create_symlink("/dev/zero", f);
         return std::string("\0"sv);
     }},
    {"enlace_a_dev_urandom",
     [](const fs::path& f, const fs::path&) {
         fs::create_symlink("/dev/urandom", f);
         return std::string();
     }},
    {"cien_megas_de_nueves",
     [](const fs::path& f, const fs::path&) {
         EscribirMuchos(f, '9', kCienMegas);
         return std::string("999999");
     }},
    {"cien_megas_de_ceros",
     [](const fs::path& f, const fs::path&) {
         EscribirMuchos(f, '0', kCienMegas);
         return std::string(ref::kMaximoDeBytesLeidos + 1, '0');
     }},
    {"cien_megas_de_blancos",
     [](const fs::path& f, const fs::path&) {
         EscribirMuchos(f, ' ', kCienMegas);
         return std::string(ref::kMaximoDeBytesLeidos + 1, ' ');
     }},
    {"cien_megas_de_saltos_y_un_valor",
     [](const fs::path& f, const fs::path&) {
         EscribirMuchos(f, '\n', kCienMegas, {}, kNueve);
         return std::string(ref::kMaximoDeBytesLeidos + 1, '\n');
     }},
    {"disperso_con_nueve_valores_delante",
     [](const fs::path& f, const fs::path&) {
         EscribirDisperso(f, kNueve);
         return kNueve + std::string("\0"sv);
     }},
    {"disperso_entero",
     [](const fs::path& f, const fs::path&) {
         EscribirDisperso(f, "");
         return std::string("\0"sv);
     }},
};

class CargarPartidaHostil : public ::testing::TestWithParam<CasoDeCarga> {};

TEST_P(CargarPartidaHostil, FallaOCargaComoLaReferenciaSinLeerDeMas) {
    const CasoDeCarga& caso = GetParam();
    if (caso.necesitaNoSerRoot && ::geteuid() == 0)
        GTEST_SKIP() << "las pruebas corren como root, y root lee los ficheros aunque no tengan "
                        "permiso de lectura: así no se puede preparar un fichero que no se pueda leer";

    CarpetaTemporal carpeta;
    const fs::path fichero = carpeta / "partida.dat";
    const std::string equivalente = caso.preparar(fichero, carpeta.ruta());
    if (HasFatalFailure()) return;

    const ref::Lectura esperada = ref::LeerPartida(equivalente);
    Estado previsto = kAntes;
    ref::Aplicar(esperada, previsto);

    Partida p(fichero.string());
    p.Poner(kAntes);
    const std::optional<std::uint64_t> leidosAntes = BytesLeidos();
    p.juego.Pulsar(Boton::Cargar);
    const std::optional<std::uint64_t> leidosDespues = BytesLeidos();

    EXPECT_EQ(p.estado(), previsto) << ref::Describir(p.estado());
    if (esperada.completa) {
        ASSERT_FALSE(p.frontal.lista.empty());
        EXPECT_NE(p.frontal.lista.front(), "No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.");
    } else {
        EXPECT_EQ(p.frontal.lista, std::vector<std::string>{std::string("No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.")});
    }
    if (leidosAntes && leidosDespues) {
        EXPECT_LT(*leidosDespues - *leidosAntes, kMega) << "para cargar nueve números lee demasiado";
    }

    // Tras una carga fallida se puede seguir guardando y cargando.
    Partida otra((carpeta / "otra.dat").string());
    otra.Poner(p.estado());
    otra.juego.Pulsar(Boton::Guardar);
    otra.Poner(kAntes);
    otra.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(otra.estado(), p.estado());
}

INSTANTIATE_TEST_SUITE_P(Casos, CargarPartidaHostil, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Una tubería con nombre no tiene quien escriba: abrirla para leer sin más se
// queda esperando para siempre. Se prueba en un proceso hijo con diez segundos
// de plazo, para que un fallo no cuelgue las pruebas.
TEST(CargarPartidaHostil, UnaTuberiaConNombreNoLoCuelga) {
    CarpetaTemporal carpeta;
    const fs::path fichero = carpeta / "partida.dat";
    ASSERT_EQ(::mkfifo(fichero.c_str(), 0600), 0);

    const int estado = EnHijo(
        [&] {
            Partida p(fichero.string());
            p.Poner(kAntes);
            p.juego.Pulsar(Boton::Cargar);
            const bool bien = p.estado() == kAntes &&
                              p.frontal.lista == std::vector<std::string>{std::string("No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero.")};
            return bien ? 0 : 1;
        },
        10);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0)
        << "cargar de una tubería con nombre " << Explicar(estado)
        << " (1: no dice que no se puede cargar, o cambia el estado)";
}

}  // namespace
}  // namespace zarpon::hostil
