// Dos pestañas de la página comparten el almacén del navegador, y sólo la
// que tiene el cerrojo del registro de la sesión lo escribe. Aquí, el C++ de
// la página sobre el DOM de mentira, cuyo almacén hace de localStorage común
// a las dos; las dos pestañas de verdad, en Chromium, están en navegador.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dom_de_mentira.h"
#include "pagina.h"

namespace zarpon::web::pruebas {
namespace {

constexpr const char* kSala1 = "- LA CHURRERÍA.";
constexpr const char* kSala2 = "- EN LA CALLE.";

// Las claves de la sesión en el almacén, con lo que guardan.
std::map<std::string, std::string> Registro() {
    std::map<std::string, std::string> registro;
    for (const auto& [clave, texto] : Dom().almacen)
        if (clave.starts_with("zarpon.")) registro[clave] = texto;
    return registro;
}

void Orden(Pagina& pagina, const std::string& orden) {
    Dom().orden = orden;
    sesion::Tecla intro;
    intro.nombre = sesion::Tecla::Nombre::Intro;
    pagina.Tecla(intro);
}

// El texto de la barra de la otra pestaña, o nada si está escondida (en
// index.html empieza escondida y sin texto).
std::optional<std::string> Barra() {
    const std::string& texto = Dom().textos["OtraPestanaTexto"];
    if (Dom().escondidos.contains("OtraPestana") || texto.empty()) return std::nullopt;
    return texto;
}

Reloj HoraFija() {
    return [] { return 36000.0; };
}

TEST(Pestanas, LaQueNoTieneElRegistroJuegaSinTocarlo) {
    Limpiar();
    Pagina primera(HoraFija());
    primera.Arrancar();
    Orden(primera, "coger churro");
    const auto guardado = Registro();
    ASSERT_FALSE(guardado.empty());

    Pagina segunda(HoraFija());
    segunda.Arrancar(false);
    EXPECT_FALSE(segunda.registroPropio());
    ASSERT_FALSE(Dom().lista.empty());
    EXPECT_EQ(Dom().lista[0], kSala1);
    EXPECT_EQ(Barra(), std::string(kRegistroDeOtra));
    Orden(segunda, "coger churro");
    Orden(segunda, "puerta");
    EXPECT_EQ(Dom().lista[0], kSala2);
    segunda.Deshacer();
    EXPECT_EQ(Dom().lista, std::vector<std::string>{"Vale, he cogido un churro"});
    EXPECT_EQ(Registro(), guardado);
    // Pedir el registro es cosa del navegador: lo que se pide y cómo.
    EXPECT_EQ(Dom().registroPedido, "");
    segunda.SeguirAqui();
    EXPECT_EQ(Dom().registroPedido, "zarpon.sesion");
    EXPECT_TRUE(Dom().registroQuitado);
    EXPECT_EQ(Registro(), guardado);
}

TEST(Pestanas, LaQuePierdeElRegistroDejaDeEscribirloYSigueJugando) {
    Limpiar();
    Pagina primera(HoraFija());
    primera.Arrancar();
    EXPECT_EQ(Barra(), std::nullopt);
    Orden(primera, "coger churro");
    primera.RegistroPerdido();
    const auto guardado = Registro();
    EXPECT_FALSE(primera.registroPropio());
    EXPECT_EQ(Barra(), std::string(kRegistroPerdido));
    Orden(primera, "puerta");
    EXPECT_EQ(Dom().lista[0], kSala2);
    primera.Pulsar(Boton::Objetos);
    EXPECT_EQ(Dom().lista, (std::vector<std::string>{"- Llaves del coche", "- Churro"}));
    EXPECT_EQ(Registro(), guardado);
    // En memoria se guarda siempre: ningún aviso de que la sesión no se guarda.
    EXPECT_EQ(Dom().textos["Aviso"], "");
    primera.Deshacer();
    EXPECT_EQ(Dom().lista[0], "Vale, he cogido un churro");
}

TEST(Pestanas, LaQueTomaElRegistroSigueLaPartidaDeLaOtraYLaEscribe) {
    Limpiar();
    Pagina primera(HoraFija());
    primera.Arrancar();
    Orden(primera, "coger churro");
    Orden(primera, "puerta");
    Pagina segunda(HoraFija());
    segunda.Arrancar(false);
    Orden(segunda, "mirar");
    const auto guardado = Registro();

    segunda.SeguirAqui();
    primera.RegistroPerdido();
    segunda.RegistroTomado();
    EXPECT_TRUE(segunda.registroPropio());
    EXPECT_EQ(Barra(), std::nullopt);
    EXPECT_EQ(Dom().lista[0], kSala2);
    // Con su transcripción, la de la primera: la sala 1 y sus dos órdenes.
    ASSERT_GE(Dom().transcripcion.size(), 3u);
    EXPECT_EQ(Dom().transcripcion[0], kSala1);
    EXPECT_EQ(std::count(Dom().transcripcion.begin(), Dom().transcripcion.end(), "> mirar"), 0);
    EXPECT_EQ(std::count(Dom().transcripcion.begin(), Dom().transcripcion.end(), "> puerta"), 1);
    EXPECT_EQ(Registro(), guardado);
    segunda.Pulsar(Boton::Objetos);
    EXPECT_NE(Registro(), guardado);

    // Lo que escribe se retoma al recargar.
    Pagina recargada(HoraFija());
    recargada.Arrancar();
    EXPECT_EQ(Dom().lista, (std::vector<std::string>{"- Llaves del coche", "- Churro"}));
}

TEST(Pestanas, AcabadoElJuegoLaBarraSeVa) {
    Limpiar();
    Pagina pagina(HoraFija());
    pagina.Arrancar(false);
    EXPECT_EQ(Barra(), std::string(kRegistroDeOtra));
    pagina.Pulsar(Boton::Fin);
    EXPECT_TRUE(Dom().acabada);
    EXPECT_EQ(Barra(), std::nullopt);
    // Y ya no se pide nada.
    pagina.SeguirAqui();
    EXPECT_EQ(Dom().registroPedido, "");
}

}  // namespace
}  // namespace zarpon::web::pruebas
