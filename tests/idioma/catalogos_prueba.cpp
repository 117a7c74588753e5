// Los catálogos que compila la construcción (<compilación>/po): la
// seudolengua de las pruebas y el inglés se leen con el lector del juego.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "idioma/catalogo.h"

namespace zarpon::idioma {
namespace {

const std::filesystem::path kCatalogos = ZARPON_CATALOGOS;

Catalogo Cargar(const char* nombre) {
    std::string error;
    auto c = Catalogo::Cargar(kCatalogos / nombre, &error);
    EXPECT_TRUE(c) << error;
    return c ? *c : Catalogo{};
}

struct CasoSeudo {
    const char* nombre;
    const char* contexto;
    const char* id;
    const char* texto;
};
void PrintTo(const CasoSeudo& c, std::ostream* os) { *os << c.nombre; }

class Seudolengua : public testing::TestWithParam<CasoSeudo> {};

TEST_P(Seudolengua, MarcaCadaLineaQueSeLee) {
    const CasoSeudo& c = GetParam();
    const Catalogo seudo = Cargar("seudo.mo");
    const auto texto = seudo.Buscar(c.contexto, c.id);
    ASSERT_TRUE(texto) << "la seudolengua no trae «" << c.id << "»";
    EXPECT_EQ(*texto, c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Seudolengua,
    testing::Values(
        CasoSeudo{"UnaLinea", "", "Vale, he cogido un churro", "⟦Vale, he cogido un churro⟧"},
        CasoSeudo{"LineaEnBlancoSeQueda", "",
                  "- EN LA CALLE.\n\nEstás delante del banco, que sigue lleno de policías; la calle libre va hacia el norte.",
                  "⟦- EN LA CALLE.⟧\n\n⟦Estás delante del banco, que sigue lleno de policías; la calle libre va hacia "
                  "el norte.⟧"},
        CasoSeudo{"SaltoFinalSeQueda", "", "Mira que sabía yo que de un golpetazo la abriría ...\n",
                  "⟦Mira que sabía yo que de un golpetazo la abriría ...⟧\n"},
        CasoSeudo{"EspacioFinalDentro", "", "OBJETOS ", "⟦OBJETOS ⟧"},
        CasoSeudo{"PorcentajeSeQueda", "", "zarpon-texto: no entiendo «%s»\n", "⟦zarpon-texto: no entiendo «%s»⟧\n"},
        CasoSeudo{"FiltroSoloElNombre", "", "Texto (*.txt)", "⟦Texto⟧ (*.txt)"},
        CasoSeudo{"PatronesSinMarcas", "patrones", "COGER CHURRO", "COGER CHURRO"},
        CasoSeudo{"PatronesDeUnaSalaSinMarcas", "patrones|sala04", "RETRO", "RETRO"}),
    [](const testing::TestParamInfo<CasoSeudo>& i) { return i.param.nombre; });

// Cada línea no vacía de cada texto que no es un patrón, entre las marcas.
TEST(Seudolengua, NingunTextoSinMarcas) {
    const Catalogo seudo = Cargar("seudo.mo");
    ASSERT_GT(seudo.Tamano(), 200u);
    for (const auto& m : seudo.Mensajes()) {
        if (m.contexto.starts_with("patrones")) continue;
        std::string_view resto = m.texto;
        while (true) {
            const auto salto = resto.find('\n');
            const std::string_view linea = resto.substr(0, salto);
            if (!linea.empty()) {
                EXPECT_TRUE(linea.starts_with("⟦")) << linea;
                EXPECT_TRUE(linea.ends_with("⟧") || linea.ends_with("⟧ (*.txt)")) << linea;
            }
            if (salto == std::string_view::npos) break;
            resto.remove_prefix(salto + 1);
        }
    }
}

// El inglés trae todo lo que trae la plantilla (la seudolengua tiene cada
// mensaje de la plantilla menos el vocabulario, que no lleva: se juega con
// el castellano): si msgfmt se dejara alguno (fuzzy, sin traducir), ese
// texto saldría en castellano.
TEST(Ingles, TraeCadaMensajeDeLaPlantilla) {
    const Catalogo seudo = Cargar("seudo.mo");
    const Catalogo ingles = Cargar("en.mo");
    EXPECT_NE(ingles.Cabecera().find("Language: en\n"), std::string_view::npos) << ingles.Cabecera();
    EXPECT_EQ(ingles.Tamano(), seudo.Tamano() + 1);
    // El vocabulario, el único mensaje de su contexto (su msgid es la tabla
    // castellana en la forma de los catálogos).
    const auto traeVocabulario = [](const Catalogo& catalogo) {
        for (const auto& m : catalogo.Mensajes())
            if (m.contexto == "vocabulario") return true;
        return false;
    };
    EXPECT_TRUE(traeVocabulario(ingles));
    EXPECT_FALSE(traeVocabulario(seudo));
    for (const auto& m : seudo.Mensajes()) {
        EXPECT_TRUE(ingles.Buscar(m.contexto, m.id)) << "contexto «" << m.contexto << "», id «" << m.id << "»";
    }
    EXPECT_EQ(ingles.Traducir("Vale, he cogido un churro"), "Righto, I've grabbed a churro.");
}

}  // namespace
}  // namespace zarpon::idioma
