// Una lengua nueva es su catálogo y una fila en la tabla de las lenguas:
// este programa de pruebas lleva la tabla de los programas con la
// seudolengua (tests/lenguas-de-prueba.txt) y su catálogo dentro, como el
// navegador lo bajaría. La página la ofrece en la barra, se pasa a ella a
// media partida y se gana en ella, sin que nada más sepa que existe.
#include <gtest/gtest.h>

#include <string>

#include "dom_de_mentira.h"
#include "idioma/lenguas.h"
#include "pagina.h"
#include "transcripciones/guion.h"

namespace zarpon::web::pruebas {
namespace {

void Orden(Pagina& pagina, const std::string& orden) {
    Dom().orden = orden;
    sesion::Tecla intro;
    intro.nombre = sesion::Tecla::Nombre::Intro;
    pagina.Tecla(intro);
}

TEST(TerceraLenguaEnLaPagina, LaOfreceSePasaAEllaYSeGana) {
    Limpiar();
    const idioma::Lengua* seudo = idioma::LenguaDeCodigo(idioma::LenguasDelPrograma(), "seudo");
    ASSERT_NE(seudo, nullptr);
    Pagina pagina([] { return zarpon::pruebas::kHoraFija; });
    ASSERT_TRUE(pagina.ElegirIdioma("es", std::nullopt));
    pagina.Arrancar();
    EXPECT_EQ(Dom().enlaceIdioma, "en English | seudo ⟦Seudo⟧");

    const std::vector<std::string> camino = zarpon::pruebas::CaminoGanador();
    Orden(pagina, camino.front());
    pagina.CambiarIdioma("seudo", std::string(seudo->mo));
    EXPECT_EQ(Dom().lengua, "seudo");
    EXPECT_EQ(Dom().almacen["idioma"], "seudo");
    EXPECT_EQ(Dom().enlaceIdioma, "es Español | en English");
    EXPECT_EQ(Dom().textos["Command3"], "⟦OBJETOS ⟧");

    // Las órdenes castellanas: la seudolengua no traduce los patrones.
    for (std::size_t i = 1; i < camino.size(); ++i) Orden(pagina, camino[i]);
    EXPECT_TRUE(Dom().dialogosAbiertos.contains("Form2"));
    EXPECT_EQ(Dom().textos["Form2Label1"], "⟦¡Enhorabuena, te has pasado el juego!⟧");
    EXPECT_TRUE(pagina.sesion().terminada());
    EXPECT_EQ(Dom().transcripcion.back(), Dom().textos["Form2Label2"]);
}

}  // namespace
}  // namespace zarpon::web::pruebas
