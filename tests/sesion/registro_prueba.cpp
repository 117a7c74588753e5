// El registro guardado ante lo que le pasa a un disco de verdad: un programa
// que se para en cualquier escritura, escrituras que fallan, lo que queda en
// el cajón tras recortar, empezar de nuevo o acabar, ficheros que sobran,
// una carpeta donde iba un fichero, dos copias del juego a la vez y los
// registros de la versión 1.
#include "sesion/registro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "carpeta.h"
#include "doble.h"
#include "mentira/vista_de_mentira.h"
#include "partida/partida.h"
#include "sesion/sesion.h"
#include "textos_esperados.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;
using Lineas = std::vector<std::string>;

constexpr std::string_view kAvisoPerdida = "No se ha podido retomar la partida anterior: empieza una nueva.";
constexpr std::string_view kAvisoIncompleta =
    "Una parte de la partida anterior se ha perdido: sigue desde lo último que se pudo leer.";
constexpr std::string_view kAvisoOtraCopia =
    "El juego ya está abierto en otra parte: esta partida no se podrá retomar si se cierra.";

// El programa se para aquí: un kill, un corte de luz.
struct Parada {};

// Un cajón en memoria que, en su escritura, añadido, borrado o renombrado
// número `fallo`, falla (como un disco lleno: lo añadido queda a medias) o
// para el programa (lo añadido queda a medias; lo escrito entero deja su
// temporal y no llega a su sitio; lo borrado sigue ahí).
class CajonQueFalla : public sesion::CajonEnMemoria {
public:
    enum class Modo { Falla, Para };

    CajonQueFalla(std::size_t tope, int fallo, Modo modo) : tope_(tope), fallo_(fallo), modo_(modo) {}

    bool Escribir(std::string_view nombre, std::string_view texto) override {
        if (Toca()) {
            textos[std::string(nombre) + ".k3x9q2"] = std::string(texto);
            if (modo_ == Modo::Para) throw Parada{};
            return false;
        }
        return CajonEnMemoria::Escribir(nombre, texto);
    }
    bool Anadir(std::string_view nombre, std::string_view texto) override {
        const auto i = textos.find(nombre);
        if (i == textos.end()) return false;
        if (Toca()) {
            fueAnadir = true;
            i->second += texto.substr(0, texto.size() / 2);
            if (modo_ == Modo::Para) throw Parada{};
            return false;
        }
        i->second += texto;
        return true;
    }
    void Borrar(std::string_view nombre) override {
        if (Toca() && modo_ == Modo::Para) throw Parada{};
        borrados.emplace_back(nombre);
        CajonEnMemoria::Borrar(nombre);
    }
    bool Renombrar(std::string_view de, std::string_view a) override {
        if (Toca()) {
            if (modo_ == Modo::Para) throw Parada{};
            return false;
        }
        return CajonEnMemoria::Renombrar(de, a);
    }
    std::size_t tope() const override { return tope_; }

    void Curar() { fallo_ = 0; }
    int operaciones() const { return operaciones_; }

    std::vector<std::string> borrados;
    // La operación que falló o paró fue añadir al vivo.
    bool fueAnadir = false;

private:
    bool Toca() { return ++operaciones_ == fallo_; }

    std::size_t tope_;
    int fallo_;
    Modo modo_;
    int operaciones_ = 0;
};

// Una mesa de juego sobre un cajón cualquiera.
struct Mesa {
    explicit Mesa(sesion::Cajon& cajon_) : cajon(cajon_), partida(carpeta.Fichero()) { Nueva(); }
    void Nueva() {
        vista = VistaDeMentira();
        sesion = std::make_unique<sesion::Sesion>(vista, partida, cajon, reloj);
    }
    bool Reabrir() {
        Nueva();
        return sesion->Empezar();
    }
    void Orden(const std::string& orden) {
        vista.orden = orden;
        sesion->Intro(orden);
    }

    sesion::Cajon& cajon;
    CarpetaTemporal carpeta;
    partida::Fichero partida;
    RelojFijo reloj{HoraQueSaca(0, 2)};
    VistaDeMentira vista;
    std::unique_ptr<sesion::Sesion> sesion;
};

// El paso i de una sesión que pasa por varias salas, botones, cargas y
// deshaceres.
void Paso(Mesa& m, int i) {
    switch (i % 12) {
        case 0: m.Orden("coger churro"); break;
        case 1: m.Orden("puerta"); break;
        case 2: m.sesion->Pulsar(Boton::Objetos); break;
        case 3: m.sesion->Pulsar(Boton::Guardar); break;
        case 4: m.Orden("norte"); break;
        case 5: m.sesion->Deshacer(); break;
        case 6: m.sesion->Pulsar(Boton::Descripcion); break;
        case 7: m.Orden("mirar\ttodo\\ya"); break;
        case 8: m.sesion->Pulsar(Boton::Cargar); break;
        case 9: m.sesion->Pulsar(Boton::Salidas); break;
        case 10: m.sesion->Deshacer(); break;
        default: m.Orden("sur"); break;
    }
}

struct Foto {
    Estado estado;
    Lineas lista;
    bool operator==(const Foto&) const = default;
};

constexpr int kPasos = 200;
// Un tope pequeño para que la sesión de las pruebas se recorte.
constexpr std::size_t kTopePequeno = 6000;

// Cómo está todo antes del primer paso (tras Empezar) y tras cada uno.
std::vector<Foto> Referencia(CajonQueFalla& cajon) {
    Mesa m(cajon);
    m.sesion->Empezar();
    std::vector<Foto> fotos{{m.sesion->estado(), m.vista.lista}};
    for (int i = 0; i < kPasos; ++i) {
        Paso(m, i);
        fotos.push_back({m.sesion->estado(), m.vista.lista});
    }
    return fotos;
}

TEST(Choques, LaReferenciaSellaYRecorta) {
    CajonQueFalla cajon(kTopePequeno, 0, CajonQueFalla::Modo::Falla);
    Referencia(cajon);
    // Se sellaron varios trozos y se olvidó el primero.
    EXPECT_NE(std::find(cajon.borrados.begin(), cajon.borrados.end(), "sesion.1"), cajon.borrados.end());
    EXPECT_TRUE(cajon.textos.contains("sesion.3"));
    EXPECT_LE(cajon.textos.size(), 4u);
}

class Choques : public testing::TestWithParam<CajonQueFalla::Modo> {};

// Para cada escritura, añadido, borrado o renombrado de la sesión de
// referencia, el programa se para (o la operación falla) justo ahí. Lo que
// se lee después es cómo estaba todo antes del paso a medias o después, y
// nunca la sala 1 con el aviso de que no se pudo retomar.
TEST_P(Choques, EnCadaOperacionSeRetomaAntesODespuesDelPasoAMedias) {
    CajonQueFalla limpio(kTopePequeno, 0, GetParam());
    const std::vector<Foto> fotos = Referencia(limpio);
    const int operaciones = limpio.operaciones();
    ASSERT_GT(operaciones, kPasos);
    for (int fallo = 1; fallo <= operaciones; ++fallo) {
        SCOPED_TRACE("operación " + std::to_string(fallo));
        CajonQueFalla cajon(kTopePequeno, fallo, GetParam());
        Mesa m(cajon);
        int enVuelo = -1;  // el paso que se estaba dando; -1, Empezar
        try {
            m.sesion->Empezar();
            for (enVuelo = 0; enVuelo < kPasos; ++enVuelo) Paso(m, enVuelo);
        } catch (const Parada&) {
        }
        cajon.Curar();
        m.Reabrir();
        const Foto leida{m.sesion->estado(), m.vista.lista};
        for (const std::string& aviso : m.vista.avisos) ASSERT_NE(aviso, kAvisoPerdida);
        // Sólo una línea a medias al final del vivo se lleva algo que el
        // jugador tenga que saber; lo demás no pierde nada.
        if (GetParam() == CajonQueFalla::Modo::Falla || !cajon.fueAnadir) {
            ASSERT_TRUE(m.vista.avisos.empty());
        }
        if (GetParam() == CajonQueFalla::Modo::Para) {
            const Foto& antes = fotos[static_cast<std::size_t>(std::max(enVuelo, 0))];
            const Foto& despues = fotos[static_cast<std::size_t>(enVuelo + 1)];
            ASSERT_TRUE(leida == antes || leida == despues) << "paso " << enVuelo;
        } else {
            // Lo que falla una vez se vuelve a escribir en el paso siguiente.
            ASSERT_EQ(leida, fotos.back());
        }
        // Y lo retomado se sigue guardando bien.
        Paso(m, 0);
        const Foto tras{m.sesion->estado(), m.vista.lista};
        m.Reabrir();
        ASSERT_EQ((Foto{m.sesion->estado(), m.vista.lista}), tras);
        ASSERT_TRUE(m.vista.avisos.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Sesion, Choques, testing::Values(CajonQueFalla::Modo::Falla, CajonQueFalla::Modo::Para),
                         [](const auto& info) {
                             return std::string(info.param == CajonQueFalla::Modo::Falla ? "Falla" : "SeParaElPrograma");
                         });

// Los sellados que nombra el vivo, leídos de su segunda línea.
std::set<std::string> Nombrados(const std::string& vivo) {
    std::set<std::string> nombres{"sesion"};
    std::istringstream texto(vivo);
    std::string cabecera, palabra;
    std::getline(texto, cabecera);
    std::getline(texto, cabecera);
    std::istringstream trozos(cabecera);
    trozos >> palabra >> palabra;
    while (trozos >> palabra) nombres.insert("sesion." + palabra.substr(0, palabra.find(':')));
    return nombres;
}

std::set<std::string> Guardados(const sesion::CajonEnMemoria& cajon) {
    std::set<std::string> nombres;
    for (const auto& [nombre, texto] : cajon.textos) nombres.insert(nombre);
    return nombres;
}

TEST(Sobras, TrasCuarentaMilOrdenesSoloLosTrozosQueNombraElVivo) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    for (int i = 0; i < 40000; ++i) m.Orden(i % 2 == 0 ? "coger churro" : "mirar");
    EXPECT_EQ(Guardados(cajon), Nombrados(cajon.textos.at("sesion")));
    EXPECT_LE(m.sesion->trozos().bytesGuardados(), sesion::Trozos::kTope);
    EXPECT_GT(Guardados(cajon).size(), 10u);
    const Foto antes{m.sesion->estado(), m.vista.lista};
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ((Foto{m.sesion->estado(), m.vista.lista}), antes);
    EXPECT_TRUE(m.vista.avisos.empty());
}

struct Final {
    const char* nombre;
    std::function<void(Mesa&)> acabar;
    std::set<std::string> queda;
};

const Final kFinales[] = {
    {"partida_nueva", [](Mesa& m) { m.sesion->NuevaPartida(); }, {"sesion"}},
    {"orden_fin", [](Mesa& m) { m.Orden("fin"); }, {}},
    {"boton_fin", [](Mesa& m) { m.sesion->Pulsar(Boton::Fin); }, {}},
    {"cerrar", [](Mesa& m) { m.sesion->Acabar(); }, {}},
};

class Sobras : public testing::TestWithParam<Final> {};

TEST_P(Sobras, TrasAcabarOEmpezarDeNuevoNoQuedaNadaSinNombrar) {
    CarpetaTemporal carpeta;
    sesion::CajonEnCarpeta cajon(carpeta / "zarpon");
    Mesa m(cajon);
    m.sesion->Empezar();
    for (int i = 0; i < 150; ++i) Paso(m, i);
    ASSERT_TRUE(fs::exists(carpeta / "zarpon" / "sesion.2"));
    GetParam().acabar(m);
    std::set<std::string> hay;
    for (const auto& f : fs::directory_iterator(carpeta / "zarpon"))
        if (f.path().filename() != "cerrojo") hay.insert(f.path().filename().string());
    EXPECT_EQ(hay, GetParam().queda);
}

INSTANTIATE_TEST_SUITE_P(Sesion, Sobras, testing::ValuesIn(kFinales),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sobras, LosTemporalesYTrozosSueltosDeOtraVezSeQuitanAlEmpezar) {
    CarpetaTemporal carpeta;
    const fs::path estado = carpeta / "zarpon";
    Foto antes;
    {
        sesion::CajonEnCarpeta cajon(estado);
        Mesa m(cajon);
        m.sesion->Empezar();
        for (int i = 0; i < 100; ++i) Paso(m, i);
        antes = {m.sesion->estado(), m.vista.lista};
    }
    ASSERT_TRUE(fs::exists(estado / "sesion.1"));
    for (const char* suelto : {"sesion.Ab12cD", "sesion.1.x8Kq2z", "sesion.7", "sesion.31"})
        std::ofstream(estado / suelto) << "zarpon-sesion-trozo 1\n";
    std::ofstream(estado / "otra-cosa") << "no es de la sesión\n";
    sesion::CajonEnCarpeta cajon(estado);
    Mesa m(cajon);
    ASSERT_TRUE(m.sesion->Empezar());
    EXPECT_EQ((Foto{m.sesion->estado(), m.vista.lista}), antes);
    std::set<std::string> hay;
    for (const auto& f : fs::directory_iterator(estado)) hay.insert(f.path().filename().string());
    EXPECT_EQ(hay, (std::set<std::string>{"cerrojo", "otra-cosa", "sesion", "sesion.1"}));
}

TEST(Lectura, UnaCarpetaDondeIbaLaSesionNoParaElJuegoYSeAparta) {
    CarpetaTemporal carpeta;
    const fs::path estado = carpeta / "zarpon";
    fs::create_directories(estado / "sesion");
    std::ofstream(estado / "sesion" / "dentro") << "algo";
    sesion::CajonEnCarpeta cajon(estado);
    Mesa m(cajon);
    EXPECT_FALSE(m.sesion->Empezar());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.vista.avisos, Lineas{std::string(kAvisoPerdida)});
    EXPECT_TRUE(fs::exists(estado / "rota.sesion" / "dentro"));
    m.Orden("coger churro");
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, Lineas{"Vale, he cogido un churro"});
}

TEST(DosCopias, LaSegundaJuegaSinTocarLaSesionDeLaPrimeraYLoAvisa) {
    CarpetaTemporal carpeta;
    const fs::path estado = carpeta / "zarpon";
    sesion::CajonEnCarpeta primero(estado);
    Mesa a(primero);
    a.sesion->Empezar();
    a.Orden("coger churro");
    const auto vivo = [&] {
        std::ifstream f(estado / "sesion", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    const std::string antes = vivo();

    sesion::CajonEnCarpeta segundo(estado);
    Mesa b(segundo);
    EXPECT_FALSE(b.sesion->Empezar());
    EXPECT_EQ(b.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(b.vista.avisos, Lineas{std::string(kAvisoOtraCopia)});
    b.Orden("puerta");
    b.sesion->NuevaPartida();
    b.Orden("coger churro");
    b.sesion->Acabar();
    EXPECT_EQ(vivo(), antes);
    // La primera sigue guardando la suya.
    a.Orden("puerta");
    ASSERT_TRUE(a.Reabrir());
    EXPECT_EQ(a.vista.lista, esperado::descripcion::kCalleVigilada);
}

// Un registro escrito por la versión 1 del juego (tests/sesion/registro-de-hoy,
// jugado con las órdenes de ordenes.txt): se retoma, y pasa a la versión 2.
TEST(VersionUno, SeRetomaTalComoEstabaYSeReescribe) {
    CajonDeMentira cajon;
    for (const char* nombre : {"sesion", "sesion.1"}) {
        std::ifstream f(fs::path(ZARPON_DATOS_PRUEBAS) / "sesion" / "registro-de-hoy" / nombre, std::ios::binary);
        ASSERT_TRUE(f) << nombre;
        cajon.textos[nombre] = std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    Mesa m(cajon);
    ASSERT_TRUE(m.sesion->Empezar());
    EXPECT_TRUE(m.vista.avisos.empty());
    EXPECT_EQ(m.vista.lista, (Lineas{"- Llaves del coche", "- Churro"}));
    Estado esperado;
    esperado.pantalla = 4;
    esperado.churro = kLoLleva;
    EXPECT_EQ(m.sesion->estado(), esperado);
    EXPECT_EQ(m.sesion->registro().Ordenes().size(), 73u);
    m.sesion->Anterior();
    EXPECT_EQ(m.vista.orden, "sur");
    // Ya en la versión 2, sin el trozo de la versión 1.
    EXPECT_TRUE(cajon.textos.at("sesion").starts_with("zarpon-sesion 2\n"));
    EXPECT_EQ(Guardados(cajon), Nombrados(cajon.textos.at("sesion")));
    EXPECT_FALSE(cajon.textos.contains("sesion.1"));
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, (Lineas{"- Llaves del coche", "- Churro"}));
    EXPECT_EQ(m.sesion->estado(), esperado);
}

TEST(Botones, SeGuardanPorSuNombreYSeLeenIgual) {
    for (const Boton b : {Boton::Objetos, Boton::Descripcion, Boton::Salidas, Boton::Guardar, Boton::Cargar,
                          Boton::Ayuda, Boton::Fin})
        EXPECT_EQ(BotonLlamado(NombreDe(b)), b);
    EXPECT_EQ(NombreDe(Boton::Descripcion), "descripcion");
    EXPECT_EQ(BotonLlamado("Objetos"), std::nullopt);
    EXPECT_EQ(BotonLlamado("3"), std::nullopt);
}

}  // namespace
}  // namespace zarpon::pruebas
