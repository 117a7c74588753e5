// La página en otra lengua: el C++ de la página sobre el DOM de mentira, con
// el catálogo inglés que el navegador baja (aquí, el mismo .mo metido en el
// programa de pruebas). En Chromium, con la elección de la lengua y el
// enlace de la barra, en idiomas.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dom_de_mentira.h"
#include "idioma/lenguas.h"
#include "pagina.h"

namespace zarpon::web::pruebas {
namespace {

std::optional<std::string> MoIngles() {
    return std::string(idioma::LenguaDeCodigo(idioma::LenguasDelPrograma(), "en")->mo);
}

void Orden(Pagina& pagina, const std::string& orden) {
    Dom().orden = orden;
    sesion::Tecla intro;
    intro.nombre = sesion::Tecla::Nombre::Intro;
    pagina.Tecla(intro);
}

bool Contiene(const std::vector<std::string>& lineas, const std::string& linea) {
    return std::find(lineas.begin(), lineas.end(), linea) != lineas.end();
}

class IdiomaDeLaPagina : public ::testing::Test {
protected:
    void SetUp() override { Limpiar(); }
};

// Un texto de index.html, en inglés: el texto de un elemento (sin atributo)
// o uno de sus atributos.
struct TextoIngles {
    const char* nombre;
    const char* id;
    const char* atributo;
    const char* esperado;
};

const TextoIngles kTextosIngleses[] = {
    {"rotulo_de_objetos", "Command3", nullptr, "INVENTORY"},
    {"nombre_de_objetos", "Command3", "aria-label", "INVENTORY"},
    {"rotulo_de_descripcion", "Command1", nullptr, "DESCRIPTION"},
    {"descripcion_de_salidas", "Command2", "aria-description", "Tells you where you can go from here."},
    {"rotulo_de_fin", "Command4", nullptr, "Quit Game"},
    {"guardar_en_el_navegador", "Guardar", "aria-description", "Saves the game in this browser."},
    {"nombre_de_la_caja", "Text1", "aria-label", "Command"},
    {"nombre_de_la_lista", "List1", "aria-label", "The hero's replies"},
    {"enlace_deshacer", "Deshacer", nullptr, "undo"},
    {"texto_de_la_barra", "PartidasTexto", nullptr, "Game saved in this browser:"},
    {"titulo_de_la_transcripcion", "TranscripcionTitulo", nullptr, "Transcript"},
    {"boton_del_final", "Form2Command1", nullptr, "End"},
    {"cerrar_la_pregunta", "NuevaCerrar", "aria-label", "Close"},
    {"pregunta_nueva_partida", "NuevaTexto", nullptr, "Start a new game? Anything not saved will be lost."},
    {"si", "NuevaSi", nullptr, "Yes"},
    {"despedida", "SalirTexto", nullptr, "Thanks for playing! Come back soon"},
    {"titular_del_final_malo", "Form3Label1", nullptr, "Sorry, you've failed the mission."},
    {"volver_a_jugar", "VolverAJugar", nullptr, "Play again"},
    {"resumen_de_la_pagina", "Resumen", "content",
     "A text adventure: you are El Zarpón, a knock-off superhero investigating a bank robbery."},
};

class TextosEnIngles : public ::testing::TestWithParam<TextoIngles> {
protected:
    void SetUp() override { Limpiar(); }
};

TEST_P(TextosEnIngles, ElJuegoLosPoneDelCatalogo) {
    const TextoIngles& t = GetParam();
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("en", MoIngles()));
    pagina.Arrancar();
    const std::string obtenido =
        t.atributo == nullptr ? Dom().textos[t.id] : Dom().atributos[std::string(t.id) + " " + t.atributo];
    EXPECT_EQ(obtenido, t.esperado);
}

INSTANTIATE_TEST_SUITE_P(Pagina, TextosEnIngles, ::testing::ValuesIn(kTextosIngleses),
                         [](const auto& info) { return std::string(info.param.nombre); });

// La seudolengua pone cada línea de cada texto entre ⟦ y ⟧: lo que la
// página enseña sin las marcas no ha pasado por el catálogo.
bool Marcado(const std::string& texto) {
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        const std::string linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && !(linea.starts_with("⟦") && linea.ends_with("⟧"))) return false;
        inicio = fin + 1;
    }
    return true;
}

TEST(Seudolengua, TodoLoQueLaPaginaEnsenaVieneDelCatalogo) {
    Limpiar();
    std::ifstream f(ZARPON_SEUDOLENGUA, std::ios::binary);
    const std::string mo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(mo.empty());
    {
        Pagina pagina;
        ASSERT_TRUE(pagina.ElegirIdioma("en", mo));
        pagina.Arrancar();
        for (const char* orden : {"bailar", "coger churro", "mirar churro", "puerta"}) Orden(pagina, orden);
        EXPECT_EQ(Dom().lista.front(), "⟦- EN LA CALLE.⟧");
        for (const std::string& linea : Dom().lista) EXPECT_TRUE(Marcado(linea)) << linea;
        for (const auto& [id, texto] : Dom().textos) EXPECT_TRUE(Marcado(texto)) << id << ": " << texto;
        // Los atributos que se leen o se oyen.
        for (const auto& [clave, valor] : Dom().atributos) {
            const std::string atributo = clave.substr(clave.find(' ') + 1);
            if (atributo == "aria-label" || atributo == "aria-description" || atributo == "title" ||
                atributo == "content" || atributo == "placeholder" || atributo == "alt")
                EXPECT_TRUE(Marcado(valor)) << clave << ": " << valor;
        }
        for (const std::string& linea : Dom().transcripcion) {
            const std::string texto = linea.starts_with("> ") ? std::string() : linea;
            EXPECT_TRUE(Marcado(texto)) << linea;
        }
    }
}

TEST_F(IdiomaDeLaPagina, EnInglesLaSala1LaLengua_YElEnlaceAlCastellano) {
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("en", MoIngles()));
    pagina.Arrancar();
    ASSERT_FALSE(Dom().lista.empty());
    EXPECT_EQ(Dom().lista.front(), "- THE CHURRO SHOP.");
    EXPECT_EQ(Dom().lengua, "en");
    EXPECT_EQ(Dom().enlaceIdioma, "es Español");
    EXPECT_FALSE(Dom().lenguaElegida);
    // Elegida por arranque.js, no por el jugador: no se recuerda.
    EXPECT_EQ(Dom().almacen.count("idioma"), 0u);
}

TEST_F(IdiomaDeLaPagina, EnCastellanoLosTextosDeIndexHtml_YElEnlaceAlIngles) {
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("es", std::nullopt));
    pagina.Arrancar();
    EXPECT_EQ(Dom().lista.front(), "- LA CHURRERÍA.");
    EXPECT_EQ(Dom().textos["Command3"], "OBJETOS ");
    EXPECT_EQ(Dom().atributos["Command3 aria-label"], "OBJETOS");
    EXPECT_EQ(Dom().textos["PartidasTexto"], "Partida guardada en este navegador:");
    EXPECT_EQ(Dom().lengua, "es");
    EXPECT_EQ(Dom().enlaceIdioma, "en English");
}

// Sin catálogo (no llegó) o con uno que no es un .mo, se juega en castellano
// y la barra lo dice.
TEST_F(IdiomaDeLaPagina, SinCatalogoQueLeerSeJuegaEnCastellano) {
    for (const std::optional<std::string>& mo : {std::optional<std::string>(), std::optional<std::string>("<html>")}) {
        Limpiar();
        Pagina pagina;
        EXPECT_FALSE(pagina.ElegirIdioma("en", mo));
        pagina.Arrancar();
        EXPECT_EQ(pagina.Codigo(), "es");
        EXPECT_EQ(Dom().lengua, "es");
        EXPECT_EQ(Dom().lista.front(), "- LA CHURRERÍA.");
        EXPECT_EQ(Dom().textos["Command3"], "OBJETOS ");
        EXPECT_EQ(Dom().textos["Aviso"], "No se ha podido cargar el juego en inglés: sigue en castellano.");
    }
}

// A media partida: el estado sigue (el churro cogido deja pasar al banco),
// lo dicho se queda en castellano, lo nuevo sale en inglés, la transcripción
// guarda las dos, y al recargar se sigue en la sala 2, en inglés.
TEST_F(IdiomaDeLaPagina, CambiarDeLenguaAMediaPartidaSigueLaPartida) {
    {
        Pagina pagina;
        ASSERT_TRUE(pagina.ElegirIdioma("es", std::nullopt));
        pagina.Arrancar();
        Orden(pagina, "coger churro");
        ASSERT_EQ(Dom().lista.back(), "Vale, he cogido un churro");

        pagina.CambiarIdioma("en", MoIngles());
        EXPECT_EQ(Dom().lengua, "en");
        EXPECT_TRUE(Dom().lenguaElegida);
        EXPECT_EQ(Dom().almacen["idioma"], "en");
        EXPECT_EQ(Dom().textos["Command3"], "INVENTORY");
        // La lista pasa en el acto al inglés (la sala otra vez); lo dicho se
        // queda, en castellano, en la transcripción.
        EXPECT_EQ(Dom().lista.front(), "- THE CHURRO SHOP.");
        EXPECT_TRUE(Contiene(Dom().transcripcion, "Vale, he cogido un churro"));

        Orden(pagina, "door");
        ASSERT_FALSE(Dom().lista.empty());
        EXPECT_EQ(Dom().lista.front(), "- IN THE STREET.");
        EXPECT_EQ(pagina.sesion().estado().pantalla, 2);
        EXPECT_TRUE(Contiene(Dom().transcripcion, "Vale, he cogido un churro"));
        EXPECT_TRUE(Contiene(Dom().transcripcion, "> door"));
        EXPECT_TRUE(Contiene(Dom().transcripcion, "- IN THE STREET."));
    }
    // Al recargar, arranque.js elige la lengua recordada.
    Dom().transcripcion.clear();
    Dom().lista.clear();
    Pagina recargada;
    ASSERT_TRUE(recargada.ElegirIdioma("en", MoIngles()));
    recargada.Arrancar();
    EXPECT_EQ(recargada.sesion().estado().pantalla, 2);
    EXPECT_EQ(Dom().lista.front(), "- IN THE STREET.");
    EXPECT_TRUE(Contiene(Dom().transcripcion, "Vale, he cogido un churro"));
}

// Y de vuelta: el botón contesta otra vez en castellano.
TEST_F(IdiomaDeLaPagina, VolverAlCastellano) {
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("en", MoIngles()));
    pagina.Arrancar();
    pagina.CambiarIdioma("es", std::nullopt);
    EXPECT_EQ(Dom().almacen["idioma"], "es");
    EXPECT_EQ(Dom().lengua, "es");
    EXPECT_EQ(Dom().textos["Command3"], "OBJETOS ");
    pagina.Pulsar(Boton::Objetos);
    EXPECT_TRUE(Contiene(Dom().lista, "- Llaves del coche"));
}

// Un catálogo que no llega al cambiar: se sigue en la lengua de antes.
TEST_F(IdiomaDeLaPagina, CambiarSinCatalogoNoCambiaNada) {
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("es", std::nullopt));
    pagina.Arrancar();
    pagina.CambiarIdioma("en", std::nullopt);
    EXPECT_EQ(pagina.Codigo(), "es");
    EXPECT_EQ(Dom().lengua, "es");
    EXPECT_EQ(Dom().almacen.count("idioma"), 0u);
    EXPECT_EQ(Dom().textos["Aviso"], "No se ha podido cargar el juego en inglés: sigue en castellano.");
}

// El enlace de la lengua lo pasa todo a ella en el acto: los rótulos, el
// cartel y la lista, que describe otra vez la sala como DESCRIPCIÓN. No es
// un turno: ni cambia el estado ni el dibujo ni la caja, ni se deshace, ni
// entra en la transcripción, que se queda como estaba y con la lengua de
// cada línea. Lo nuevo se anuncia, como una respuesta.
TEST_F(IdiomaDeLaPagina, ElEnlaceRedibujaLaPantallaSinSerUnTurno) {
    Pagina pagina;
    ASSERT_TRUE(pagina.ElegirIdioma("es", std::nullopt));
    pagina.Arrancar();
    Orden(pagina, "coger churro");
    pagina.Pulsar(Boton::Objetos);
    ASSERT_EQ(Dom().lista, (std::vector<std::string>{"- Llaves del coche", "- Churro"}));
    Dom().orden = "mirar al";
    const Estado estado = pagina.sesion().estado();
    const int imagen = Dom().imagen;
    const std::size_t eventos = pagina.sesion().registro().eventos().size();
    const std::vector<std::string> transcripcion = Dom().transcripcion;
    const std::vector<std::string> leida = pagina.sesion().Transcripcion();
    ASSERT_EQ(Dom().lenguasTranscripcion, std::vector<std::string>(transcripcion.size(), "es"));

    pagina.CambiarIdioma("en", MoIngles());
    EXPECT_EQ(Dom().textos["Command3"], "INVENTORY");
    ASSERT_FALSE(Dom().lista.empty());
    EXPECT_EQ(Dom().lista.front(), "- THE CHURRO SHOP.");
    EXPECT_FALSE(Contiene(Dom().lista, "- Churro"));
    EXPECT_EQ(Dom().anuncio.substr(0, 19), "- THE CHURRO SHOP.\n");
    EXPECT_EQ(pagina.sesion().estado(), estado);
    EXPECT_EQ(Dom().imagen, imagen);
    EXPECT_EQ(Dom().orden, "mirar al");
    EXPECT_EQ(pagina.sesion().registro().eventos().size(), eventos);
    EXPECT_EQ(Dom().transcripcion, transcripcion);
    EXPECT_EQ(pagina.sesion().Transcripcion(), leida);
    EXPECT_EQ(Dom().lenguasTranscripcion, std::vector<std::string>(transcripcion.size(), "es"));

    // Lo que se dice después, en inglés y con su lengua; lo de antes, igual.
    pagina.Pulsar(Boton::Objetos);
    EXPECT_EQ(Dom().lista, (std::vector<std::string>{"- Car keys", "- Churro"}));
    ASSERT_GT(Dom().transcripcion.size(), transcripcion.size());
    EXPECT_TRUE(std::equal(transcripcion.begin(), transcripcion.end(), Dom().transcripcion.begin()));
    for (std::size_t i = 0; i < Dom().lenguasTranscripcion.size(); ++i)
        EXPECT_EQ(Dom().lenguasTranscripcion[i], i < transcripcion.size() ? "es" : "en") << Dom().transcripcion[i];
    // Deshacer vuelve a antes de la última orden, con lo que se dijo
    // entonces: el enlace no es un paso que deshacer.
    pagina.Deshacer();
    ASSERT_FALSE(Dom().lista.empty());
    EXPECT_EQ(Dom().lista.front(), "- LA CHURRERÍA.");
    EXPECT_EQ(pagina.sesion().registro().pasos().size(), 0u);
}

// La barra dice lo que hay: antes de guardar, que aún no hay ninguna partida
// (el enlace de bajarla, apagado); tras guardar, la partida guardada.
struct BarraEnSuLengua {
    const char* nombre;
    const char* codigo;
    const char* sinPartida;
    const char* conPartida;
};

const BarraEnSuLengua kBarras[] = {
    {"castellano", "es", "Aún no hay ninguna partida guardada en este navegador",
     "Partida guardada en este navegador:"},
    {"ingles", "en", "No game saved in this browser yet", "Game saved in this browser:"},
};

TEST_F(IdiomaDeLaPagina, LaBarraDiceSiHayPartidaGuardada) {
    for (const BarraEnSuLengua& b : kBarras) {
        SCOPED_TRACE(b.nombre);
        Limpiar();
        Pagina pagina;
        ASSERT_TRUE(pagina.ElegirIdioma(b.codigo, std::string(b.codigo) == "es" ? std::nullopt : MoIngles()));
        pagina.Arrancar();
        EXPECT_EQ(Dom().textos["SinPartidaTexto"], b.sinPartida);
        EXPECT_EQ(Dom().escondidos.count("SinPartida"), 0u);
        EXPECT_EQ(Dom().escondidos.count("PartidasTexto"), 1u);
        EXPECT_EQ(Dom().atributos["Descargar aria-disabled"], "true");
        pagina.Pulsar(Boton::Objetos);
        EXPECT_EQ(Dom().escondidos.count("PartidasTexto"), 1u);

        pagina.Pulsar(Boton::Guardar);
        EXPECT_EQ(Dom().textos["PartidasTexto"], b.conPartida);
        EXPECT_EQ(Dom().escondidos.count("PartidasTexto"), 0u);
        EXPECT_EQ(Dom().escondidos.count("SinPartida"), 1u);
        EXPECT_EQ(Dom().atributos["Descargar aria-disabled"], "false");
    }
    // Al recargar con una guardada, ya la dice.
    Pagina recargada;
    ASSERT_TRUE(recargada.ElegirIdioma("es", std::nullopt));
    recargada.Arrancar();
    EXPECT_EQ(Dom().escondidos.count("PartidasTexto"), 0u);
    EXPECT_EQ(Dom().escondidos.count("SinPartida"), 1u);
}

// Ayuda no escribe en la lista, pero se oye: la región viva lee su texto,
// el mismo que describe el dibujo, en la lengua en que se juega.
struct AyudaEnSuLengua {
    const char* nombre;
    const char* codigo;
    const char* principio;
};

const AyudaEnSuLengua kAyudas[] = {
    {"castellano", "es", "Esto es una aventura conversacional: tú escribes las órdenes que El Zarpón"},
    // La inglesa la dicen sus pruebas; aquí, que no es la castellana.
    {"ingles", "en", nullptr},
};

TEST_F(IdiomaDeLaPagina, AyudaSeAnunciaConSuTexto) {
    for (const AyudaEnSuLengua& a : kAyudas) {
        SCOPED_TRACE(a.nombre);
        Limpiar();
        Pagina pagina;
        ASSERT_TRUE(pagina.ElegirIdioma(a.codigo, std::string(a.codigo) == "es" ? std::nullopt : MoIngles()));
        pagina.Arrancar();
        const std::vector<std::string> lista = Dom().lista;
        pagina.Pulsar(Boton::Ayuda);
        EXPECT_EQ(Dom().imagen, 3);
        EXPECT_EQ(Dom().lista, lista);
        const std::string ayuda = Dom().anuncio;
        const std::string castellana = "Esto es una aventura conversacional:";
        if (a.principio != nullptr)
            EXPECT_TRUE(ayuda.starts_with(a.principio)) << ayuda;
        else
            EXPECT_FALSE(ayuda.starts_with(castellana)) << ayuda;
        EXPECT_GT(ayuda.size(), 300u);
        EXPECT_EQ(ayuda, Dom().atributos["Image3 alt"]);
        // Otra vez, tras otro botón: otra vez se oye.
        pagina.Pulsar(Boton::Salidas);
        EXPECT_NE(Dom().anuncio, ayuda);
        pagina.Pulsar(Boton::Ayuda);
        EXPECT_EQ(Dom().anuncio, ayuda);
    }
}

}  // namespace
}  // namespace zarpon::web::pruebas
