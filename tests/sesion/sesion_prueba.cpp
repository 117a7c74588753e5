// La sesión: deshacer, retomar tras una interrupción, la transcripción, la
// partida nueva y las salidas que la acaban, con El Zarpón de verdad detrás.
#include "sesion/sesion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "carpeta.h"
#include "doble.h"
#include "partida/partida.h"
#include "mentira/vista_de_mentira.h"
#include "textos_esperados.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

const Lineas kCogerChurro = {"Vale, he cogido un churro"};
const Lineas kObjetosConChurro = {"- Llaves del coche", "- Churro"};
const Lineas kGuardada = {"Partida guardada"};

Lineas Juntas(std::initializer_list<Lineas> partes) {
    Lineas todas;
    for (const Lineas& p : partes) todas.insert(todas.end(), p.begin(), p.end());
    return todas;
}

// Un juego con su sesión, su partida guardada en una carpeta suya y un reloj
// con el que el dibujo al azar sale siempre el retrato.
struct Mesa {
    explicit Mesa(CajonDeMentira& cajon_)
        : cajon(cajon_), partida(carpeta.Fichero()), sesion(std::make_unique<sesion::Sesion>(vista, partida, cajon, reloj)) {}

    // Escribe y pulsa Intro.
    void Orden(const std::string& orden) {
        vista.orden = orden;
        sesion->Intro(orden);
    }
    // El juego se interrumpe (un kill, una pestaña cerrada) y se vuelve a abrir.
    bool Reabrir(const mundo::Edicion& edicion = mundo::EdicionOriginal()) {
        vista = VistaDeMentira();
        sesion = std::make_unique<sesion::Sesion>(vista, partida, cajon, reloj, edicion);
        return sesion->Empezar();
    }
    bool HayPartida() const { return std::filesystem::exists(carpeta / "partida.dat"); }

    CajonDeMentira& cajon;
    CarpetaTemporal carpeta;
    partida::Fichero partida;
    RelojFijo reloj{HoraQueSaca(0, 2)};
    VistaDeMentira vista;
    std::unique_ptr<sesion::Sesion> sesion;
};

Estado EstadoCon(Valor pantalla, Valor churro) {
    Estado e;
    e.pantalla = pantalla;
    e.churro = churro;
    return e;
}

// Otra lengua a media partida (el enlace de la página): el estado sigue, lo
// dicho se queda como se dijo y lo nuevo sale en la lengua nueva, con sus
// órdenes; la transcripción guarda las dos.
TEST(Lengua, CambiarAMediaPartidaSigueElEstado) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    ASSERT_EQ(m.vista.lista, kCogerChurro);

    const EnLengua ingles(LaLengua("en"));
    m.sesion->CambiarLengua(ingles);
    EXPECT_EQ(m.vista.lista, kCogerChurro);
    m.sesion->Pulsar(Boton::Objetos);
    const Lineas objetos = m.vista.lista;
    m.Orden("door");
    const Lineas calle = m.vista.lista;

    EXPECT_EQ(objetos, (Lineas{"- Car keys", "- Churro"}));
    ASSERT_FALSE(calle.empty());
    EXPECT_EQ(calle.front(), "- IN THE STREET.");
    EXPECT_EQ(m.sesion->estado().pantalla, 2);
    const Lineas t = m.sesion->Transcripcion();
    EXPECT_NE(std::find(t.begin(), t.end(), "Vale, he cogido un churro"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "- IN THE STREET."), t.end());
}

// Tras cambiar de lengua, la pantalla pasa a ella en el acto: la lista
// describe otra vez la sala, como DESCRIPCIÓN, pero sin ser un turno (ni
// registro, ni transcripción, ni paso que deshacer, ni estado, ni dibujo, ni
// caja nuevos), y se anuncia.
TEST(Lengua, DescribirDeNuevoNoEsUnTurno) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.sesion->Pulsar(Boton::Objetos);
    m.vista.orden = "mirar a";
    const Estado estado = m.sesion->estado();
    const Imagen imagen = m.vista.imagen;
    const std::size_t eventos = m.sesion->registro().eventos().size();
    const Lineas transcripcion = m.sesion->Transcripcion();
    const std::size_t transcritas = m.vista.transcritas.size();

    const EnLengua ingles(LaLengua("en"));
    m.sesion->CambiarLengua(ingles);
    m.sesion->DescribirDeNuevo();
    ASSERT_FALSE(m.vista.lista.empty());
    EXPECT_EQ(m.vista.lista.front(), "- THE CHURRO SHOP.");
    ASSERT_FALSE(m.vista.anuncios.empty());
    EXPECT_EQ(m.vista.anuncios.back().substr(0, 19), "- THE CHURRO SHOP.\n");
    EXPECT_EQ(m.sesion->estado(), estado);
    EXPECT_EQ(m.vista.imagen, imagen);
    EXPECT_EQ(m.vista.orden, "mirar a");
    EXPECT_EQ(m.sesion->registro().eventos().size(), eventos);
    EXPECT_EQ(m.sesion->Transcripcion(), transcripcion);
    EXPECT_EQ(m.vista.transcritas.size(), transcritas);
    m.sesion->Pulsar(Boton::Objetos);
    EXPECT_EQ(m.vista.lista, (Lineas{"- Car keys", "- Churro"}));
    m.sesion->CambiarLengua(mundo::EdicionOriginal());
}

// La ayuda es un dibujo: se anuncia su texto, cada vez que se pide. Deshacer
// hasta un momento con la ayuda a la vista no la vuelve a leer.
TEST(Sesion, LaAyudaSeAnunciaConSuTexto) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.sesion->Pulsar(Boton::Ayuda);
    ASSERT_EQ(m.vista.anuncios.size(), 1u);
    EXPECT_TRUE(m.vista.anuncios[0].starts_with("Esto es una aventura conversacional: tú escribes las órdenes"))
        << m.vista.anuncios[0];
    EXPECT_EQ(m.vista.anuncios[0], m.sesion->TextoDeLaAyuda());
    m.Orden("coger churro");
    m.sesion->Pulsar(Boton::Ayuda);
    ASSERT_EQ(m.vista.anuncios.size(), 3u);
    EXPECT_EQ(m.vista.anuncios[1], "Vale, he cogido un churro");
    EXPECT_EQ(m.vista.anuncios[2], m.vista.anuncios[0]);
    m.Orden("mirar");
    const std::size_t antes = m.vista.anuncios.size();
    m.sesion->Deshacer();
    ASSERT_EQ(m.vista.anuncios.size(), antes + 1);
    EXPECT_NE(m.vista.anuncios.back(), m.vista.anuncios[0]);
}

// Con la partida acabada (la ventana del final abierta) también se cambia de
// lengua: el juego pasa a la edición nueva, y sigue acabado.
TEST(Lengua, CambiarConLaPartidaAcabadaLaDejaAcabada) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    for (const std::string& orden : CaminoGanador()) m.Orden(orden);
    ASSERT_TRUE(m.sesion->terminada());
    const Estado alAcabar = m.sesion->estado();
    const Lineas lista = m.vista.lista;
    {
        const EnLengua ingles(LaLengua("en"));
        m.sesion->CambiarLengua(ingles);
        EXPECT_TRUE(m.sesion->terminada());
        EXPECT_EQ(&m.sesion->edicion(), &ingles.edicion());
        m.Orden("take the churro");
        EXPECT_EQ(m.vista.lista, lista);
        // Y de vuelta, antes de que la inglesa deje de existir.
        m.sesion->CambiarLengua(mundo::EdicionOriginal());
    }
    EXPECT_TRUE(m.sesion->terminada());
    EXPECT_EQ(m.sesion->estado(), alAcabar);
    EXPECT_EQ(&m.sesion->edicion(), &mundo::EdicionOriginal());
}

// La orden llega con el Intro: la sesión la apunta y el motor la juega sin
// que nadie vuelva a mirar la caja. Sólo Cargar Partida mira qué hay en ella.
TEST(Sesion, IntroJuegaLaOrdenQueLeDanSinLeerLaCaja) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.vista.orden = "coger churro";
    m.vista.lecturasDeOrden = 0;
    m.sesion->Intro("coger churro");
    EXPECT_EQ(m.vista.lecturasDeOrden, 0);
    EXPECT_EQ(m.vista.lista, kCogerChurro);
    EXPECT_EQ(m.sesion->historial().ordenes(), Lineas{"coger churro"});
    m.sesion->Pulsar(Boton::Objetos);
    EXPECT_EQ(m.vista.lecturasDeOrden, 0);
    m.sesion->Pulsar(Boton::Cargar);
    EXPECT_EQ(m.vista.lecturasDeOrden, 1);
}

TEST(Deshacer, VuelvePasoAPasoAlPrincipioCruzandoUnaSalaYUnaCarga) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.Orden("puerta");
    m.sesion->Pulsar(Boton::Objetos);
    m.sesion->Pulsar(Boton::Guardar);
    m.vista.orden = "a medias";
    m.sesion->Pulsar(Boton::Cargar);
    ASSERT_EQ(m.vista.lista, esperado::descripcion::kCalleVigilada);

    // Cada deshacer: la lista, el estado, el dibujo y la caja de antes del paso.
    struct Paso {
        const char* nombre;
        Lineas lista;
        Estado estado;
        Imagen imagen;
        std::string caja;
    };
    const Paso pasos[] = {
        {"antes_de_cargar", kGuardada, EstadoCon(kCalle, kLoLleva), Imagen::Retrato, "a medias"},
        {"antes_de_salir_por_la_puerta", kCogerChurro, EstadoCon(kChurreria, kLoLleva), Imagen::Retrato, "puerta"},
        {"antes_de_coger_el_churro", esperado::descripcion::kChurreria, EstadoCon(kChurreria, kNoLoTiene),
         Imagen::Titulo, "coger churro"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        m.sesion->Deshacer();
        EXPECT_EQ(m.vista.lista, p.lista);
        EXPECT_EQ(m.sesion->estado(), p.estado);
        EXPECT_EQ(m.vista.imagen, p.imagen);
        EXPECT_EQ(m.vista.orden, p.caja);
    }
    EXPECT_TRUE(m.vista.avisos.empty());

    // Ya no queda nada: nada cambia, y un aviso fuera de la lista lo dice.
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
    EXPECT_EQ(m.vista.avisos, Lineas{"No hay nada que deshacer."});

    // La partida guardada sigue como se guardó.
    Estado guardada;
    ASSERT_TRUE(partida::Cargar(guardada, m.carpeta.Fichero()).completa);
    EXPECT_EQ(guardada, EstadoCon(kCalle, kLoLleva));
}

TEST(Deshacer, LosBotonesQueNoSonPasosNoCuentan) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    for (const Boton b : {Boton::Objetos, Boton::Descripcion, Boton::Salidas, Boton::Ayuda, Boton::Guardar})
        m.sesion->Pulsar(b);
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado().churro, kNoLoTiene);
    EXPECT_EQ(m.vista.imagen, Imagen::Titulo);
}

TEST(Deshacer, UnaOrdenDeshechaYOtraNueva) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.Orden("puerta");
    m.sesion->Deshacer();
    m.Orden("mirar churro");
    EXPECT_EQ(m.vista.lista, esperado::kMirarElChurroQueLleva);
    // Se deshace la última (mirar churro) y después coger churro, no puerta.
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, kCogerChurro);
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
}

TEST(Retomar, UnaSesionInterrumpidaSigueTalComoEstaba) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    EXPECT_FALSE(m.sesion->Empezar());
    m.Orden("coger churro");
    m.Orden("puerta");
    m.sesion->Pulsar(Boton::Objetos);
    const Lineas transcripcion = m.sesion->Transcripcion();

    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, kObjetosConChurro);
    EXPECT_EQ(m.vista.imagen, Imagen::Retrato);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kCalle, kLoLleva));
    EXPECT_EQ(m.sesion->Transcripcion(), transcripcion);
    EXPECT_TRUE(m.vista.avisos.empty());
    // Al abrir no se anuncia nada ni se transcribe otra vez lo de antes.
    EXPECT_TRUE(m.vista.anuncios.empty());
    EXPECT_TRUE(m.vista.transcritas.empty());
    // El historial de las flechas.
    m.sesion->Anterior();
    EXPECT_EQ(m.vista.orden, "puerta");
    m.sesion->Anterior();
    EXPECT_EQ(m.vista.orden, "coger churro");
    // Y los pasos.
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, kCogerChurro);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kLoLleva));
    // La partida guardada no se ha tocado.
    EXPECT_FALSE(m.HayPartida());
}

TEST(Retomar, UnaSesionLargaPasaPorVariosTrozos) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    for (int i = 0; i < 200; ++i) m.sesion->Pulsar(i % 2 == 0 ? Boton::Objetos : Boton::Descripcion);
    m.Orden("puerta");
    EXPECT_TRUE(cajon.textos.contains("sesion.3"));
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kCalleVigilada);
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kLoLleva));
}

// Las salidas del juego acaban también la sesión: la próxima vez, sala 1.
struct Salida {
    const char* nombre;
    std::function<void(Mesa&)> salir;
};

void Ganar(Mesa& m) {
    for (const std::string& orden : CaminoGanador()) m.Orden(orden);
}

const Salida kSalidas[] = {
    {"orden_con_fin", [](Mesa& m) { m.Orden("afinar la guitarra"); }},
    {"boton_fin_del_juego", [](Mesa& m) { m.sesion->Pulsar(Boton::Fin); }},
    // Escape tras su aviso, cerrar la ventana.
    {"escape_o_cerrar_la_ventana", [](Mesa& m) { m.sesion->Acabar(); }},
    {"ventana_del_final_abierta", [](Mesa& m) { Ganar(m); }},
    {"fin_de_la_ventana_del_final",
     [](Mesa& m) {
         Ganar(m);
         m.sesion->Acabar();
     }},
};

class Salidas : public testing::TestWithParam<Salida> {};

TEST_P(Salidas, LaProximaVezEmpiezaEnLaSalaUno) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    GetParam().salir(m);
    EXPECT_TRUE(m.sesion->terminada());
    EXPECT_FALSE(cajon.textos.contains("sesion"));

    EXPECT_FALSE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
    EXPECT_TRUE(m.vista.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(Sesion, Salidas, testing::ValuesIn(kSalidas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Transcripcion, UnaPartidaCortaLineaALinea) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.sesion->Pulsar(Boton::Objetos);
    m.sesion->Pulsar(Boton::Ayuda);
    m.sesion->Deshacer();
    m.Orden("fin");
    const Lineas esperada = Juntas({
        esperado::descripcion::kChurreria,
        {"> coger churro", "Vale, he cogido un churro", "> [OBJETOS ]", "- Llaves del coche", "- Churro",
         "> [Ayuda]", "> [Deshacer]"},
        esperado::descripcion::kChurreria,
        {"> fin"},
    });
    EXPECT_EQ(m.sesion->Transcripcion(), esperada);
    // La vista la ha ido recibiendo según se jugaba.
    EXPECT_EQ(m.vista.transcritas, esperada);
}

TEST(Transcripcion, AcabaConLosTextosDeLaVentanaDelFinal) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    Ganar(m);
    ASSERT_EQ(m.vista.final, Final::Victoria);
    const Lineas t = m.sesion->Transcripcion();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[t.size() - 3], "> SALTAR");
    EXPECT_EQ(t[t.size() - 2], "¡Enhorabuena, te has pasado el juego!");
    EXPECT_TRUE(t.back().starts_with("Lo primero que se te pasa por la cabeza es saltar")) << t.back();
}

// Lo que la página apunta para pintar al recargar es lo que pinta la sesión
// al retomarse: la lista y el dibujo tras el último evento. Con el juego
// acabado no hay nada que retomar.
TEST(PantallaAlRetomar, EsLaQuePintaLaSesionAlRetomarse) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.sesion->Pulsar(Boton::Objetos);
    const auto pantalla = m.sesion->PantallaAlRetomar();
    ASSERT_TRUE(pantalla.has_value());
    EXPECT_EQ(pantalla->lista, (Lineas{"- Llaves del coche", "- Churro"}));
    EXPECT_EQ(pantalla->imagen, Imagen::Retrato);
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, pantalla->lista);
    EXPECT_EQ(m.vista.imagen, pantalla->imagen);

    CajonDeMentira otro;
    Mesa ganada(otro);
    ganada.sesion->Empezar();
    Ganar(ganada);
    EXPECT_FALSE(ganada.sesion->PantallaAlRetomar().has_value());
}

// La edición inglesa, montada una vez para todas las pruebas.
const mundo::Edicion& Ingles() {
    static const EnLengua ingles(LaLengua("en"));
    return ingles;
}

// Un cajón con poco sitio: la sesión se recorta enseguida.
struct CajonPequeno : CajonDeMentira {
    std::size_t tope() const override { return 3000; }
};

// La transcripción dice lo que se dijo, en la lengua en que se dijo: cambiar
// de lengua no cambia lo ya transcrito, ni los rótulos, ni el aviso del
// recorte, ni los textos del final.
struct Dicho {
    const char* nombre;
    std::function<void(Mesa&)> jugar;
    // Lo que la transcripción cita en castellano, y en inglés sería otra cosa.
    Lineas citas;
};

const Dicho kDichos[] = {
    {"botones_y_deshacer",
     [](Mesa& m) {
         m.Orden("coger churro");
         m.sesion->Pulsar(Boton::Objetos);
         m.sesion->Pulsar(Boton::Ayuda);
         m.sesion->Deshacer();
     },
     {"> [OBJETOS ]", "> [Ayuda]", "> [Deshacer]"}},
    {"recortada",
     [](Mesa& m) {
         for (int i = 0; i < 300; ++i) m.Orden(i % 2 == 0 ? "coger churro" : "mirar");
     },
     {"(Las primeras líneas de esta sesión ya no caben en la transcripción.)"}},
    {"retomada",
     [](Mesa& m) {
         m.Orden("coger churro");
         m.sesion->Pulsar(Boton::Objetos);
         m.sesion->Deshacer();
         ASSERT_TRUE(m.Reabrir());
     },
     {"> [OBJETOS ]", "> [Deshacer]"}},
    {"ganada", [](Mesa& m) { Ganar(m); }, {"¡Enhorabuena, te has pasado el juego!"}},
};

class Dichos : public testing::TestWithParam<Dicho> {};

TEST_P(Dichos, LaTranscripcionSeLeeIgualTrasCambiarDeLengua) {
    CajonPequeno cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    GetParam().jugar(m);
    const Lineas antes = m.sesion->Transcripcion();
    for (const std::string& cita : GetParam().citas)
        EXPECT_NE(std::find(antes.begin(), antes.end(), cita), antes.end()) << cita;
    m.sesion->CambiarLengua(Ingles());
    EXPECT_EQ(m.sesion->Transcripcion(), antes);
}

INSTANTIATE_TEST_SUITE_P(Lengua, Dichos, testing::ValuesIn(kDichos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Lo que se dice después del cambio, en la lengua nueva, detrás de lo de antes.
TEST(Lengua, LoNuevoSeTranscribeEnLaLenguaNueva) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.sesion->Pulsar(Boton::Objetos);
    m.sesion->CambiarLengua(Ingles());
    m.sesion->Pulsar(Boton::Objetos);
    const Lineas esperada = Juntas({
        esperado::descripcion::kChurreria,
        {"> [OBJETOS ]", "- Llaves del coche", "> [INVENTORY]", "- Car keys"},
    });
    EXPECT_EQ(m.sesion->Transcripcion(), esperada);
    EXPECT_EQ(m.vista.transcritas, esperada);
}

// El registro guardado no lleva los rótulos: lo que se retoma los dice en la
// lengua con la que se abre el juego.
TEST(Lengua, LoRetomadoSeDiceEnLaLenguaConQueSeAbre) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.sesion->Pulsar(Boton::Objetos);
    ASSERT_TRUE(m.Reabrir(Ingles()));
    EXPECT_EQ(m.sesion->Transcripcion(), Juntas({esperado::descripcion::kChurreria, {"> [INVENTORY]", "- Llaves del coche"}}));
}

TEST(NuevaPartida, LaSalaUnoConSesionYTranscripcionNuevas) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.Orden("puerta");
    m.sesion->NuevaPartida();
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.vista.imagen, Imagen::Titulo);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
    EXPECT_EQ(m.sesion->Transcripcion(), esperado::descripcion::kChurreria);
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.avisos, Lineas{"No hay nada que deshacer."});
    m.sesion->Anterior();
    EXPECT_EQ(m.vista.orden, "");
    // Y es la que se retoma.
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->Transcripcion(), esperado::descripcion::kChurreria);
}

TEST(Guardar, SinSitioParaLaSesionSeJuegaIgualYSeAvisaUnaVez) {
    CajonDeMentira cajon;
    cajon.lleno = true;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.Orden("puerta");
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kCalleVigilada);
    EXPECT_EQ(m.vista.avisos,
              Lineas{"No se puede guardar la sesión: si se cierra el juego, no se podrá seguir por aquí."});
    EXPECT_GE(cajon.escrituras, 3);
    // Deshacer no necesita el cajón.
    m.sesion->Deshacer();
    EXPECT_EQ(m.vista.lista, kCogerChurro);
}

// La ventana retiene lo que la sesión guarda al abrir y lo escribe tras el
// primer dibujo: si entonces el disco falla, lo que la sesión dio por
// guardado no está, y se escribe otra vez entero.
TEST(Guardar, LoQueSeDioPorGuardadoYNoLlegoSeEscribeEntero) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    m.Orden("puerta");
    cajon.textos.clear();
    m.sesion->GuardarEntero();
    EXPECT_TRUE(m.vista.avisos.empty());
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kCalleVigilada);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kCalle, kLoLleva));
}

// Y si tampoco se puede, se avisa, como en cualquier turno.
TEST(Guardar, SiTampocoSePuedeEscribirEnteroSeAvisa) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    cajon.lleno = true;
    m.sesion->GuardarEntero();
    EXPECT_EQ(m.vista.avisos,
              Lineas{"No se puede guardar la sesión: si se cierra el juego, no se podrá seguir por aquí."});
}

TEST(Guardar, UnaSesionQueSePasaDelTopeSeRecortaYSeRetoma) {
    CajonDeMentira cajon;
    Mesa m(cajon);
    m.sesion->Empezar();
    const std::string larga(2000, 'x');
    for (int i = 0; i < 700; ++i) m.Orden(larga);
    m.Orden("coger churro");
    EXPECT_LE(m.sesion->trozos().bytesGuardados(), sesion::Trozos::kTope);

    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, kCogerChurro);
    const Lineas t = m.sesion->Transcripcion();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "(Las primeras líneas de esta sesión ya no caben en la transcripción.)");
    EXPECT_EQ(t[t.size() - 2], "> coger churro");
    m.sesion->Deshacer();
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
}

// Una sesión guardada estropeada: se sigue desde el último evento entero
// que se puede leer, con un aviso; sólo si no se puede leer ninguno se
// empieza de nuevo, y lo que había se aparta sin borrarlo.
using Textos = decltype(sesion::CajonEnMemoria::textos);

struct Estropicio {
    const char* nombre;
    std::function<void(Textos&)> estropear;
    // Dónde se sigue: tras la última orden (la calle), o al final del
    // primer trozo sellado (la churrería, con el churro y la lista de OBJETOS).
    bool enLaCalle;
};

void CambiarEnVivo(Textos& t, const std::string& de, const std::string& a) {
    std::string& vivo = t["sesion"];
    const std::size_t i = vivo.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    vivo.replace(i, de.size(), a);
}

const Estropicio kEstropicios[] = {
    {"vacia", [](auto& t) { t["sesion"] = ""; }, false},
    {"ajena", [](auto& t) { t["sesion"] = "[partida]\nsala=3\n"; }, false},
    {"de_una_version_futura", [](auto& t) { CambiarEnVivo(t, "zarpon-sesion 2", "zarpon-sesion 3"); }, false},
    {"sin_el_vivo", [](auto& t) { t.erase("sesion"); }, false},
    {"trozos_sin_fin", [](auto& t) { CambiarEnVivo(t, "trozos 1 ", "trozos 99999999999999999999 "); }, false},
    {"sin_el_ultimo_salto", [](auto& t) { t["sesion"].pop_back(); }, false},
    {"con_ceros_al_final", [](auto& t) { t["sesion"] += std::string(512, '\0'); }, true},
    {"media_linea_al_final", [](auto& t) { t["sesion"] += "T\tnecesita un poco de dinero de vez en c"; }, true},
    {"falta_el_trozo", [](auto& t) { t.erase("sesion.1"); }, true},
    {"el_trozo_vacio", [](auto& t) { t["sesion.1"] = ""; }, true},
    {"el_trozo_cortado", [](auto& t) { t["sesion.1"].resize(t["sesion.1"].size() / 2); }, true},
    {"un_trozo_cambiado", [](auto& t) { t["sesion.1"][40] ^= 1; }, true},
    {"dice_mas_trozos_de_los_que_hay", [](auto& t) {
         CambiarEnVivo(t, "trozos 1 ", "trozos 2 ");
         std::string& vivo = t["sesion"];
         vivo.insert(vivo.find('\n', vivo.find("trozos 2")), " 9:0000000000000000");
     }, true},
    {"una_linea_que_no_existe", [](auto& t) { t["sesion"] += "E\tO\t-\t0\tx\t1\t=\t1\t-\t99999\n"; }, true},
    {"un_valor_fuera_de_rango", [](auto& t) { t["sesion"] += "E\tO\t-\t0\tx\t1\t0,0,0,0,1,70000,0,0,0\t1\t-\t\n"; }, true},
    {"un_boton_que_no_hay", [](auto& t) { t["sesion"] += "E\tB\tnueve\t0\t\t1\t=\t1\t-\t\n"; }, true},
    {"un_dibujo_que_no_hay", [](auto& t) { t["sesion"] += "E\tO\t-\t0\tx\t4\t=\t1\t-\t\n"; }, true},
    {"un_escape_roto", [](auto& t) { t["sesion"] += "E\tO\t-\t0\tx\\q\t1\t=\t1\t-\t\n"; }, true},
    {"dos_inicios", [](auto& t) { t["sesion"] += "E\tI\t-\t0\t\t2\t=\t1\t-\t\n"; }, true},
    {"un_final", [](auto& t) { t["sesion"] += "E\tO\t-\t0\tsaltar\t1\t=\t1\tV\t\n"; }, true},
};

// La sesión de las pruebas de estropicios: un trozo sellado y unos pocos
// eventos en el vivo.
void JugarConUnTrozoSellado(CajonDeMentira& cajon) {
    Mesa m(cajon);
    m.sesion->Empezar();
    m.Orden("coger churro");
    for (int i = 0; i < 70; ++i) m.sesion->Pulsar(Boton::Objetos);
    m.Orden("puerta");
    ASSERT_TRUE(cajon.textos.contains("sesion.1"));
}

class SesionRota : public testing::TestWithParam<Estropicio> {};

TEST_P(SesionRota, SigueDesdeElUltimoEventoEnteroConUnAviso) {
    CajonDeMentira cajon;
    JugarConUnTrozoSellado(cajon);
    GetParam().estropear(cajon.textos);
    Mesa m(cajon);
    ASSERT_TRUE(m.sesion->Empezar());
    if (GetParam().enLaCalle) {
        EXPECT_EQ(m.vista.lista, esperado::descripcion::kCalleVigilada);
        EXPECT_EQ(m.sesion->estado(), EstadoCon(kCalle, kLoLleva));
        // Deshacer llega hasta donde llegan los eventos que quedan.
        m.sesion->Deshacer();
        EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kLoLleva));
    } else {
        EXPECT_EQ(m.vista.lista, kObjetosConChurro);
        EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kLoLleva));
    }
    EXPECT_EQ(m.vista.avisos,
              Lineas{"Una parte de la partida anterior se ha perdido: sigue desde lo último que se pudo leer."});
    // Lo que se leyó queda guardado de nuevo, entero: la próxima vez se
    // sigue sin aviso.
    m.Orden("coger churro");
    const Lineas lista = m.vista.lista;
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, lista);
    EXPECT_TRUE(m.vista.avisos.empty());
}

INSTANTIATE_TEST_SUITE_P(Sesion, SesionRota, testing::ValuesIn(kEstropicios),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Un deshacer sin ningún paso que deshacer no lo ha escrito el juego: ahí se
// deja de leer.
TEST(SesionRota, DeshacerSinPasosSeQuedaFuera) {
    CajonDeMentira cajon;
    {
        Mesa m(cajon);
        m.sesion->Empezar();
    }
    cajon.textos["sesion"] += "E\tD\t-\t0\t\t2\t=\t1\t-\t\n";
    Mesa m(cajon);
    ASSERT_TRUE(m.sesion->Empezar());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.vista.avisos,
              Lineas{"Una parte de la partida anterior se ha perdido: sigue desde lo último que se pudo leer."});
    EXPECT_EQ(m.sesion->registro().eventos().size(), 1u);
}

// Sin ningún evento que leer: la sala 1, un aviso, y lo que había, apartado.
struct Ilegible {
    const char* nombre;
    std::function<void(Textos&)> estropear;
};

const Ilegible kIlegibles[] = {
    {"vacia", [](auto& t) { t = {{"sesion", ""}}; }},
    {"ajena", [](auto& t) { t = {{"sesion", "[partida]\nsala=3\n"}}; }},
    {"sin_eventos", [](auto& t) { t = {{"sesion", "zarpon-sesion 2\ntrozos 0\n"}}; }},
    {"sin_vivo_y_el_trozo_roto", [](auto& t) { t = {{"sesion.1", "zarpon-sesion-trozo 2\nE\tZ\n"}}; }},
    {"de_la_version_1_rota", [](auto& t) { t = {{"sesion", "zarpon-sesion 1\ntrozos 0\nE\tO\tx\n"}}; }},
};

class SesionIlegible : public testing::TestWithParam<Ilegible> {};

TEST_P(SesionIlegible, EmpiezaEnLaSalaUnoYApartaLoQueHabia) {
    CajonDeMentira cajon;
    GetParam().estropear(cajon.textos);
    const Textos antes = cajon.textos;
    Mesa m(cajon);
    EXPECT_FALSE(m.sesion->Empezar());
    EXPECT_EQ(m.vista.lista, esperado::descripcion::kChurreria);
    EXPECT_EQ(m.sesion->estado(), EstadoCon(kChurreria, kNoLoTiene));
    EXPECT_EQ(m.vista.avisos, Lineas{"No se ha podido retomar la partida anterior: empieza una nueva."});
    for (const auto& [nombre, texto] : antes) {
        ASSERT_TRUE(cajon.textos.contains("rota." + nombre)) << nombre;
        EXPECT_EQ(cajon.textos.at("rota." + nombre), texto) << nombre;
    }
    // Y la sesión nueva queda guardada en su lugar.
    m.Orden("coger churro");
    ASSERT_TRUE(m.Reabrir());
    EXPECT_EQ(m.vista.lista, kCogerChurro);
}

INSTANTIATE_TEST_SUITE_P(Sesion, SesionIlegible, testing::ValuesIn(kIlegibles),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zarpon::pruebas
