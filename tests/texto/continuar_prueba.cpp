// zarpon-texto y la sesión: --continuar retoma la de la ventana, sin la
// opción no se toca nada, :deshacer y :nueva, y --transcripcion.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "carpeta.h"
#include "programa.h"
#include "textos_esperados.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;


std::string Leer(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Texto(const esperado::Lineas& lineas) {
    std::string t;
    for (const std::string& l : lineas) t += l + "\n";
    return t;
}

// El programa en una carpeta suya, con su casa y sus carpetas XDG.
class Continuar : public testing::Test {
protected:
    // Con la lengua del entorno fijada en castellano, salvo que se diga otra:
    // quien pasa las pruebas puede tener la suya.
    Salida Ejecutar(const std::string& opciones, const std::string& entrada,
                    const std::string& lengua = "LANGUAGE=es") const {
        std::ofstream(carpeta_ / "entrada.txt", std::ios::binary) << entrada;
        const std::string c = "'" + carpeta_.ruta().string() + "'";
        const std::string orden = "cd " + c + " && env " + lengua + " HOME=" + c + "/casa XDG_STATE_HOME=" + c +
                                  "/estado XDG_CONFIG_HOME=" + c + "/config XDG_DATA_HOME=" + c +
                                  "/datos '" ZARPON_TEXTO "' " + opciones + " < entrada.txt 2> errores.txt";
        Salida salida = Correr(orden);
        salida.errores = Leer(carpeta_ / "errores.txt");
        return salida;
    }
    fs::path Estado() const { return carpeta_ / "estado" / "zarpon"; }

    CarpetaTemporal carpeta_;
};

TEST_F(Continuar, SinLaOpcionNoSeLeeNiSeEscribeNingunaSesion) {
    const Salida a = Ejecutar("", "coger churro\npuerta\n");
    EXPECT_EQ(a.estado, 0);
    EXPECT_FALSE(fs::exists(carpeta_ / "estado"));
    EXPECT_FALSE(fs::exists(carpeta_ / "casa"));
    // Otra vez, en la sala 1; y deshacer funciona igual, en memoria.
    const Salida b = Ejecutar("", "coger churro\n:deshacer\n");
    EXPECT_EQ(b.texto, Texto(esperado::descripcion::kChurreria) + "> Vale, he cogido un churro\n> " +
                           Texto(esperado::descripcion::kChurreria) + "> ");
    EXPECT_FALSE(fs::exists(carpeta_ / "estado"));
    EXPECT_FALSE(fs::exists(carpeta_ / "partida.dat"));
}

TEST_F(Continuar, LaSesionPasaDeUnaEjecucionALaSiguiente) {
    const Salida a = Ejecutar("--continuar", "coger churro\npuerta\n");
    EXPECT_EQ(a.estado, 0);
    ASSERT_TRUE(fs::exists(Estado() / "sesion"));
    EXPECT_EQ((fs::status(Estado()).permissions() & fs::perms::group_all), fs::perms::none);

    const Salida b = Ejecutar("--continuar", ":objetos\n:deshacer\n:deshacer\n:deshacer\n");
    EXPECT_EQ(b.texto, Texto(esperado::descripcion::kCalleVigilada) +
                           "> - Llaves del coche\n- Churro\n"
                           "> Vale, he cogido un churro\n> " +
                           Texto(esperado::descripcion::kChurreria) + "> > ");
    EXPECT_EQ(b.errores, "No hay nada que deshacer.\n");
    EXPECT_FALSE(fs::exists(carpeta_ / "partida.dat"));
}

// Dos copias a la vez: la primera se queda la sesión; la segunda juega en
// memoria, lo avisa, y no toca lo de la primera.
TEST_F(Continuar, DosCopiasALaVezNoSeMezclan) {
    const std::string c = "'" + carpeta_.ruta().string() + "'";
    const std::string orden = "cd " + c + " && env LANGUAGE=es HOME=" + c + "/casa XDG_STATE_HOME=" + c +
                              "/estado XDG_CONFIG_HOME=" + c + "/config XDG_DATA_HOME=" + c +
                              "/datos '" ZARPON_TEXTO "' --continuar > primera.txt 2> primera-errores.txt";
    FILE* primera = popen(orden.c_str(), "w");
    ASSERT_NE(primera, nullptr);
    std::fputs("coger churro\n", primera);
    std::fflush(primera);
    // Se espera a que la primera tenga el cerrojo: entonces no se deja tomar.
    bool tomado = false;
    for (int intento = 0; intento < 6000 && !tomado; ++intento) {
        const int fd = ::open((Estado() / "cerrojo").c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            tomado = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        }
        if (!tomado) ::usleep(10000);
    }
    ASSERT_TRUE(tomado);

    const Salida segunda = Ejecutar("--continuar", "puerta\n:nueva\nmirar\n");
    EXPECT_EQ(segunda.estado, 0);
    EXPECT_EQ(segunda.errores, "El juego ya está abierto en otra parte: esta partida no se podrá retomar si se cierra.\n");
    EXPECT_TRUE(segunda.texto.starts_with(Texto(esperado::descripcion::kChurreria)));

    std::fputs("puerta\n", primera);
    EXPECT_EQ(WEXITSTATUS(pclose(primera)), 0);
    EXPECT_EQ(Leer(carpeta_ / "primera-errores.txt"), "");

    // La sesión es la de la primera, entera.
    const Salida tercera = Ejecutar("--continuar", ":objetos\n");
    EXPECT_EQ(tercera.errores, "");
    EXPECT_EQ(tercera.texto, Texto(esperado::descripcion::kCalleVigilada) + "> - Llaves del coche\n- Churro\n> ");
}

TEST_F(Continuar, UnaSalidaDelJuegoAcabaLaSesion) {
    struct Caso {
        const char* nombre;
        const char* entrada;
    };
    const Caso casos[] = {{"orden_con_fin", "coger churro\nmirar el final\n"}, {"boton_fin", "coger churro\n:fin\n"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ejecutar("--continuar", c.entrada);
        EXPECT_FALSE(fs::exists(Estado() / "sesion"));
        const Salida b = Ejecutar("--continuar", ":objetos\n");
        EXPECT_EQ(b.texto, Texto(esperado::descripcion::kChurreria) + "> - Llaves del coche\n> ");
        Ejecutar("--continuar", ":fin\n");
    }
}

TEST_F(Continuar, NuevaEmpiezaOtraPartidaSinPreguntar) {
    const Salida a = Ejecutar("--continuar", "coger churro\n:nueva\n:objetos\n");
    EXPECT_EQ(a.texto, Texto(esperado::descripcion::kChurreria) + "> Vale, he cogido un churro\n> " +
                           Texto(esperado::descripcion::kChurreria) + "> - Llaves del coche\n> ");
}

TEST_F(Continuar, LaTranscripcionSeAnadeAlFicheroSegunSeJuega) {
    const fs::path fichero = carpeta_ / "partida.txt";
    Ejecutar("--continuar --transcripcion partida.txt", "coger churro\n:objetos\n");
    const std::string primera = Texto(esperado::descripcion::kChurreria) +
                                "> coger churro\nVale, he cogido un churro\n"
                                "> [OBJETOS ]\n- Llaves del coche\n- Churro\n";
    EXPECT_EQ(Leer(fichero), primera);
    // Al retomar, sólo lo nuevo.
    Ejecutar("--continuar --transcripcion=partida.txt", "mirar churro\nfin\n");
    EXPECT_EQ(Leer(fichero), primera + "> mirar churro\nEstá calentito y tiene sustansia ...\n> fin\n");
}

TEST_F(Continuar, OpcionesYAyuda) {
    const Salida ayuda = Ejecutar("--help", "");
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_TRUE(ayuda.texto.starts_with("Uso: zarpon-texto [--continuar] [--transcripcion FICHERO] [--idioma es|en]\n"));
    EXPECT_NE(ayuda.texto.find(":deshacer"), std::string::npos);
    const Salida mala = Ejecutar("--seguir", "");
    EXPECT_EQ(mala.estado, 2);
    EXPECT_TRUE(mala.errores.starts_with("zarpon-texto: no entiendo «--seguir»\n"));
    EXPECT_EQ(mala.texto, "");
    const Salida sinFichero = Ejecutar("--transcripcion no/hay/tal/carpeta.txt", "");
    EXPECT_EQ(sinFichero.estado, 1);
    EXPECT_EQ(sinFichero.texto, "");
}

// Cada opción tiene su nombre castellano y el inglés, con el valor detrás o
// tras un igual, y hacen lo mismo en cualquier lengua.
TEST_F(Continuar, LasOpcionesTienenSuNombreIngles) {
    const struct {
        const char* nombre;
        const char* opciones;
    } parejas[][2] = {
        {{"seguir", "--continuar --transcripcion t.txt --idioma es"},
         {"continue", "--continue --transcript t.txt --language es"}},
        {{"con igual", "--continuar --transcripcion=t.txt --idioma=es"},
         {"with equals", "--continue --transcript=t.txt --language=es"}},
        {{"mezcladas", "--continue --transcripcion t.txt --language es"},
         {"mixed", "--continuar --transcript=t.txt --idioma=es"}},
    };
    for (const auto& pareja : parejas) {
        std::string transcripciones[2];
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(pareja[i].nombre);
            fs::remove_all(Estado());
            fs::remove(carpeta_ / "t.txt");
            const Salida a = Ejecutar(pareja[i].opciones, "coger churro\n", "LANGUAGE=en");
            EXPECT_EQ(a.estado, 0);
            EXPECT_EQ(a.texto, Texto(esperado::descripcion::kChurreria) + "> Vale, he cogido un churro\n> ");
            // La sesión quedó guardada: se sigue donde se dejó.
            const Salida b = Ejecutar(pareja[i].opciones, ":objetos\n", "LANGUAGE=en");
            EXPECT_EQ(b.texto, "Vale, he cogido un churro\n> - Llaves del coche\n- Churro\n> ");
            transcripciones[i] = Leer(carpeta_ / "t.txt");
        }
        EXPECT_EQ(transcripciones[0], transcripciones[1]);
        EXPECT_EQ(transcripciones[0], Texto(esperado::descripcion::kChurreria) +
                                          "> coger churro\nVale, he cogido un churro\n"
                                          "> [OBJETOS ]\n- Llaves del coche\n- Churro\n");
    }
    const Salida ingles = Ejecutar("--language en", "fin\n");
    EXPECT_TRUE(ingles.texto.starts_with("- THE CHURRO SHOP.\n")) << ingles.texto.substr(0, 40);
    const Salida sinValor = Ejecutar("--transcript", "");
    EXPECT_EQ(sinValor.estado, 2);
    EXPECT_TRUE(sinValor.errores.starts_with("zarpon-texto: no entiendo «--transcript»\n")) << sinValor.errores;
    const Salida malValor = Ejecutar("--language fr", "");
    EXPECT_EQ(malValor.estado, 2);
    EXPECT_TRUE(malValor.errores.starts_with("zarpon-texto: --idioma: no hay idioma «fr»")) << malValor.errores;
}

// La ayuda de --help cuenta las líneas y las opciones de las dos lenguas, las
// de la suya primero.
TEST_F(Continuar, LaAyudaCuentaLosDosNombres) {
    const struct {
        const char* lengua;
        std::vector<const char*> en_orden;
    } casos[] = {
        {"LANGUAGE=es", {":objetos", ":deshacer", ":nueva", "AYUDA", "DESHACER", "--continuar", ":inventory",
                         ":restart", "--continue", "--transcript", "--language"}},
        {"LANGUAGE=en", {"Usage: zarpon-texto [--continue] [--transcript FILE] [--language CODE]\n", ":inventory", ":look", ":exits",
                         ":save", ":restore", ":help", ":quit", ":undo", ":restart", "HELP, UNDO, RESTART and AGAIN",
                         "--continue", "--transcript FILE", "--language es|en", ":objetos", ":nueva", "--continuar",
                         "--transcripcion", "--idioma."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lengua);
        const Salida ayuda = Ejecutar("--help", "", c.lengua);
        EXPECT_EQ(ayuda.estado, 0);
        std::size_t desde = 0;
        for (const char* texto : c.en_orden) {
            const std::size_t donde = ayuda.texto.find(texto, desde);
            EXPECT_NE(donde, std::string::npos) << texto << "\n" << ayuda.texto;
            if (donde != std::string::npos) desde = donde;
        }
    }
}

// La lengua: la opción manda; si no, las variables en el orden de gettext,
// sin mirar qué locales tiene el sistema; y si ninguna es inglés ni
// castellano, castellano.
struct Lengua {
    const char* nombre;
    const char* entorno;
    const char* opciones;
    const char* primeraLinea;
};

constexpr const char* kSinNada = "LANGUAGE= LC_ALL= LC_MESSAGES= ";

TEST_F(Continuar, LaLenguaLaDicenLaOpcionOElEntorno) {
    const std::string ingles = "- THE CHURRO SHOP.\n";
    const std::string castellano = "- LA CHURRERÍA.\n";
    const Lengua casos[] = {
        {"LANGUAGE en inglés", "LANGUAGE=en", "", "en"},
        {"LANG sin locale generado", "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8", "", "en"},
        {"LC_MESSAGES antes que LANG", "LANGUAGE= LC_ALL= LC_MESSAGES=en_US.UTF-8 LANG=es_ES.UTF-8", "", "en"},
        {"la primera del juego en LANGUAGE", "LANGUAGE=fr:en:es LANG=C.UTF-8", "", "en"},
        {"ninguna del juego", "LANGUAGE=fr LC_ALL= LANG=de_DE.UTF-8", "", "es"},
        {"LANG en francés", "LANG=fr_FR.UTF-8", "", "es"},
        {"LANG=C", "LANG=C", "", "es"},
        {"LANGUAGE con las dos", "LANGUAGE=en:es LANG=es_ES.UTF-8", "", "en"},
        {"LC_ALL=C pide el original", "LANGUAGE=en LC_ALL=C", "", "es"},
        {"la opción antes que el entorno", "LANGUAGE=en", "--idioma es", "es"},
        {"la opción con igual", "LANGUAGE=es", "--idioma=en", "en"},
    };
    for (const Lengua& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Salida salida = Ejecutar(caso.opciones, "fin\n", std::string(kSinNada) + caso.entorno);
        EXPECT_EQ(salida.estado, 0);
        EXPECT_TRUE(salida.texto.starts_with(std::string(caso.primeraLinea) == "en" ? ingles : castellano))
            << salida.texto.substr(0, 40);
    }
}

// La partida guardada no lleva lengua: la de una se carga en la otra. Y la
// sesión tampoco: se sigue en otra lengua donde se dejó; lo ya dicho se
// queda como se dijo, y lo nuevo sale en la lengua nueva.
TEST_F(Continuar, LaPartidaYLaSesionPasanDeUnaLenguaAOtra) {
    Ejecutar("--idioma es", "coger churro\n:guardar\nfin\n");
    const Salida cargada = Ejecutar("--idioma en", ":cargar\n:objetos\n");
    EXPECT_NE(cargada.texto.find("> - THE CHURRO SHOP.\n"), std::string::npos) << cargada.texto;
    EXPECT_NE(cargada.texto.find("> - Car keys\n- Churro\n"), std::string::npos) << cargada.texto;

    Ejecutar("--continuar --idioma es", "coger churro\npuerta\n");
    const Salida seguida = Ejecutar("--continuar --idioma en", ":objetos\n");
    EXPECT_EQ(seguida.errores, "");
    EXPECT_EQ(seguida.texto, Texto(esperado::descripcion::kCalleVigilada) + "> - Car keys\n- Churro\n> ");
    // Y otra vez en castellano, con lo que se dijo en inglés tal cual.
    const Salida vuelta = Ejecutar("--continuar --idioma es --transcripcion t.txt", "mirar churro\n");
    EXPECT_EQ(vuelta.texto, "- Car keys\n- Churro\n> Está calentito y tiene sustansia ...\n> ");
}

// La seudolengua de las pruebas pone cada línea de cada texto entre ⟦ y ⟧:
// una línea que el jugador lee sin las marcas no ha pasado por el catálogo.
// Los patrones no se marcan, así que se juega con órdenes castellanas.
std::vector<std::string> SinMarcas(const std::string& salida) {
    std::vector<std::string> sin;
    std::istringstream lineas(salida);
    std::string linea;
    while (std::getline(lineas, linea)) {
        // El indicador del terminal va delante de lo que se escribe.
        while (linea.starts_with("> ")) linea.erase(0, 2);
        if (linea.empty() || linea == ">") continue;
        if (!linea.starts_with("⟦") || !linea.ends_with("⟧")) sin.push_back(linea);
    }
    return sin;
}

// Lo que se juega además del camino ganador para que salgan los textos que
// el camino no escribe: los botones, deshacer, lo que no se entiende y mirar
// lo que se lleva en la mano, mientras se lleva. Cada fila va tras esa orden
// del camino; la primera, antes de empezarlo.
struct DeMas {
    const char* tras;
    const char* lineas;
};
constexpr DeMas kDeMas[] = {
    {"", ":objetos\n:salidas\n:descripcion\n:ayuda\n:deshacer\nbailar\nmirar\n"},
    {"COGER CHURRO", "mirar churro\n:guardar\n:cargar\n:deshacer\n"},
    {"COGER DINERO", "mirar dinero\n"},
    {"COGER REVISTA", "leer revista\n"},
};

// Las órdenes de la transcripción 01, hasta la ventana de la victoria, con
// lo de más entre medias.
std::string CaminoConTodo() {
    std::string partida = kDeMas[0].lineas;
    std::size_t puestas = 1;
    for (const std::string& orden : CaminoGanador()) {
        partida += orden + "\n";
        for (const DeMas& d : kDeMas)
            if (orden == d.tras) {
                partida += d.lineas;
                ++puestas;
            }
    }
    EXPECT_EQ(puestas, std::size(kDeMas)) << "alguna orden de kDeMas ya no está en el camino ganador";
    return partida;
}

TEST_F(Continuar, EnLaSeudolenguaTodoLoQueSeLeeVieneDelCatalogo) {
    const std::string seudo = "LANGUAGE=es ZARPON_CATALOGO=" ZARPON_SEUDOLENGUA;
    const std::string partida = CaminoConTodo();
    const Salida jugada = Ejecutar("--continuar --transcripcion t.txt", partida, seudo);
    EXPECT_EQ(jugada.estado, 0);
    EXPECT_NE(jugada.texto.find("⟦¡Enhorabuena, te has pasado el juego!⟧"), std::string::npos) << jugada.texto;
    EXPECT_EQ(SinMarcas(jugada.texto), std::vector<std::string>{});
    EXPECT_EQ(SinMarcas(jugada.errores), std::vector<std::string>{}) << jugada.errores;
    EXPECT_NE(jugada.errores.find("⟦No hay nada que deshacer.⟧"), std::string::npos) << jugada.errores;
    // La transcripción: los rótulos y el deshacer, también.
    const std::string transcripcion = Leer(carpeta_ / "t.txt");
    EXPECT_NE(transcripcion.find("> [⟦OBJETOS ⟧]\n"), std::string::npos) << transcripcion;
    EXPECT_NE(transcripcion.find("> [⟦Deshacer⟧]\n"), std::string::npos) << transcripcion;

    const Salida ayuda = Ejecutar("--help", "", seudo);
    EXPECT_EQ(SinMarcas(ayuda.texto), std::vector<std::string>{});
    const Salida mala = Ejecutar("--seguir", "", seudo);
    EXPECT_EQ(SinMarcas(mala.errores), std::vector<std::string>{});
    EXPECT_TRUE(mala.errores.starts_with("⟦zarpon-texto: no entiendo «--seguir»⟧\n")) << mala.errores;
}

TEST_F(Continuar, LaAyudaYLosErroresVanEnLaLenguaElegida) {
    const Salida ayuda = Ejecutar("--idioma en --help", "");
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_TRUE(ayuda.texto.starts_with("Usage: zarpon-texto [--continue] [--transcript FILE] [--language CODE]\n"))
        << ayuda.texto;
    const Salida mala = Ejecutar("--seguir", "", "LANGUAGE=en");
    EXPECT_EQ(mala.estado, 2);
    EXPECT_TRUE(mala.errores.starts_with("zarpon-texto: I don't understand “--seguir”\nUsage:")) << mala.errores;
    const Salida sinLengua = Ejecutar("--idioma fr", "");
    EXPECT_EQ(sinLengua.estado, 2);
    EXPECT_TRUE(sinLengua.errores.starts_with(
        "zarpon-texto: --idioma: no hay idioma «fr»; los del juego son es (castellano) y en (inglés)\nUso:"))
        << sinLengua.errores;
    const Salida sinLenguaEnIngles = Ejecutar("--idioma", "", "LANGUAGE=en");
    EXPECT_EQ(sinLenguaEnIngles.estado, 2);
    EXPECT_TRUE(sinLenguaEnIngles.errores.starts_with(
        "zarpon-texto: --idioma: there is no language “”; the game speaks es (Spanish) and en (English)\n"))
        << sinLenguaEnIngles.errores;
}

}  // namespace
}  // namespace zarpon::pruebas
