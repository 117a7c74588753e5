// La edición inglesa es el mismo juego: las mismas salas, las mismas reglas
// en el mismo orden, con las mismas pruebas y los mismos efectos. Sólo
// cambian los textos y los patrones, y ningún texto se queda en castellano.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "idioma/lenguas.h"
#include "mundo/mundo.h"
#include "mundo/traduccion.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

// Compares two lists of tests pairwise by variable and value, so the same tests in a different
// order fail. The size ASSERT returns from this helper alone when the counts differ. That keeps
// the loop from indexing past the shorter list, and the caller goes on.
void MismasPruebas(const std::vector<Prueba>& a, const std::vector<Prueba>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].variable, b[i].variable);
        EXPECT_EQ(a[i].valor, b[i].valor);
    }
}

void MismaRegla(const Regla& es, const Regla& en) {
    // Every failure inside this rule's checks is tagged with the rule's name. A mismatch deep in
    // the effect changes still says which rule it came from.
    SCOPED_TRACE(std::string(es.nombre));
    EXPECT_EQ(en.nombre, es.nombre);
    EXPECT_EQ(en.cualquierOrden, es.cualquierOrden);
    // Patterns and effect lines are translated, so only whether each one is present has to match,
    // not what it says.
    EXPECT_EQ(en.patrones.empty(), es.patrones.empty());
    MismasPruebas(es.pruebas, en.pruebas);
    EXPECT_EQ(en.efecto.limpiar, es.efecto.limpiar);
    EXPECT_EQ(en.efecto.lineas.empty(), es.efecto.lineas.empty());
    EXPECT_EQ(en.efecto.movimiento, es.efecto.movimiento);
    EXPECT_EQ(en.efecto.destino, es.efecto.destino);
    EXPECT_EQ(en.efecto.final, es.efecto.final);
    // A count mismatch returns from MismaRegla here and skips the pairwise loop. Changes are
    // matched by position, so variable, value and kind must line up in the same order.
    ASSERT_EQ(en.efecto.cambios.size(), es.efecto.cambios.size());
    for (std::size_t i = 0; i < es.efecto.cambios.size(); ++i) {
        EXPECT_EQ(en.efecto.cambios[i].variable, es.efecto.cambios[i].variable);
        EXPECT_EQ(en.efecto.cambios[i].valor, es.efecto.cambios[i].valor);
        EXPECT_EQ(en.efecto.cambios[i].tipo, es.efecto.cambios[i].tipo);
    }
}

// Only the tests of each variant are compared; its lines are language text. The size ASSERT guards
// the indexing below.
void MismasVariantes(const std::vector<Variante>& es, const std::vector<Variante>& en) {
    ASSERT_EQ(en.size(), es.size());
    for (std::size_t i = 0; i < es.size(); ++i) MismasPruebas(es[i].pruebas, en[i].pruebas);
}

// Builds the English edition from the included catalogue for "en". Any build failures are printed,
// so a missing or broken entry is named in the report.
TEST(EdicionInglesa, LasMismasSalasConLasMismasReglasEnElMismoOrden) {
    const mundo::Edicion ingles(idioma::CatalogoIncluido(LaLengua("en")));
    EXPECT_TRUE(ingles.fallos().empty()) << testing::PrintToString(ingles.fallos());
    const Aventura& es = mundo::ElMundoOriginal();
    const Aventura& en = ingles.aventura();
    EXPECT_EQ(en.primeraSala, es.primeraSala);
    // Every number from kPrimeraSala to kUltimaSala inclusive must have a room in both editions,
    // because sala(n) is dereferenced without a check.
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        SCOPED_TRACE("sala " + std::to_string(n));
        const DatosSala& salaEs = *es.sala(n);
        const DatosSala& salaEn = *en.sala(n);
        EXPECT_EQ(salaEn.numero, salaEs.numero);
        MismasVariantes(salaEs.descripcion, salaEn.descripcion);
        MismasVariantes(salaEs.salidas, salaEn.salidas);
        // These ASSERTs sit in the test body itself. A count mismatch in one room ends the whole
        // test, and later rooms go unchecked. alDescribir is compared only by count.
        ASSERT_EQ(salaEn.alDescribir.size(), salaEs.alDescribir.size());
        ASSERT_EQ(salaEn.reglas.size(), salaEs.reglas.size());
        for (std::size_t i = 0; i < salaEs.reglas.size(); ++i) MismaRegla(salaEs.reglas[i], salaEn.reglas[i]);
    }
    // Just outside the range on both sides sala() must give null, so the room numbers are exactly
    // the closed range walked above.
    EXPECT_EQ(en.sala(0), nullptr);
    EXPECT_EQ(en.sala(kUltimaSala + 1), nullptr);
    MismaRegla(es.reglaPrevia, en.reglaPrevia);
    ASSERT_EQ(en.colaComun.size(), es.colaComun.size());
    for (std::size_t i = 0; i < es.colaComun.size(); ++i) MismaRegla(es.colaComun[i], en.colaComun[i]);
    EXPECT_EQ(en.mirarGenerico.size(), es.mirarGenerico.size());
    EXPECT_EQ(en.noEntiendo.size(), es.noEntiendo.size());
    ASSERT_EQ(en.objetos.size(), es.objetos.size());
    // Objects are matched by position on their variable only; their names are not compared.
    for (std::size_t i = 0; i < es.objetos.size(); ++i) EXPECT_EQ(en.objetos[i].variable, es.objetos[i].variable);
    // Su propio vocabulario, no el castellano.
    EXPECT_NE(en.sustituciones.data(), es.sustituciones.data());
    // Besides having its own substitutions, the English edition must bring a non-empty word list
    // and a non-empty whole-command list.
    EXPECT_FALSE(en.palabras.empty());
    EXPECT_FALSE(en.ordenesEnteras.empty());
}

// Todos los textos de las salas, en una lista.
std::vector<std::string> Textos(const Aventura& a) {
    std::vector<std::string> textos;
    // Each text becomes one string with a newline after every line, so lines "A" and "B" give
    // "A\nB\n". Rule effects with no lines are skipped below; otherwise two empty strings would
    // compare equal and fail the translation test.
    const auto junta = [&](Texto t) {
        std::string s;
        for (const std::string_view l : t) s.append(l).push_back('\n');
        textos.push_back(s);
    };
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n) {
        const DatosSala& sala = *a.sala(n);
        for (const Variante& v : sala.descripcion) junta(v.lineas);
        for (const Variante& v : sala.salidas) junta(v.lineas);
        for (const Regla& r : sala.reglas)
            if (!r.efecto.lineas.empty()) junta(r.efecto.lineas);
    }
    for (const Texto t : a.mirarGenerico) junta(t);
    // Each not-understood line becomes its own entry, and the four fixed messages follow as single
    // entries. The order must be the same for both worlds, because the caller compares entries by
    // position.
    for (const std::string_view l : a.noEntiendo) textos.emplace_back(l);
    textos.emplace_back(a.partidaGuardada);
    textos.emplace_back(a.noSePuedeGuardar);
    textos.emplace_back(a.noSePuedeCargar);
    textos.emplace_back(a.siempreEnObjetos);
    return textos;
}

// Texts are compared by index, so the equal-count ASSERT keeps the two lists aligned. Any entry
// left identical to its Spanish counterpart fails, whatever it contains. The last three checks pin
// exact English strings for the victory title, the help header and the quit pattern.
TEST(EdicionInglesa, NingunTextoSeQuedaEnCastellano) {
    const mundo::Edicion ingles(idioma::CatalogoIncluido(LaLengua("en")));
    const std::vector<std::string> es = Textos(mundo::ElMundoOriginal());
    const std::vector<std::string> en = Textos(ingles.aventura());
    ASSERT_EQ(en.size(), es.size());
    for (std::size_t i = 0; i < es.size(); ++i) EXPECT_NE(en[i], es[i]) << "sin traducir: " << es[i];
    EXPECT_EQ(ingles.Final(Final::Victoria).titular, "Congratulations, you've beaten the game!");
    EXPECT_EQ(ingles.Ayuda().encabezado, "HELP");
    EXPECT_EQ(ingles.aventura().patronFin, "QUIT");
}

// La edición castellana es el original de siempre, sin copia; la de otra
// lengua, el mundo, los finales y la ayuda en la suya. Cada una es la que se
// monta: ninguna cambia a la otra.
TEST(EdicionInglesa, CadaEdicionHablaLaSuya) {
    const EnLengua castellano(LaLengua("es"));
    const EnLengua ingles(LaLengua("en"));
    // Addresses are compared here. The Spanish edition hands out the original world object itself,
    // and the English one holds a different object. EdicionOriginal also gives back that same
    // original world.
    EXPECT_EQ(&castellano.edicion().aventura(), &mundo::ElMundoOriginal());
    EXPECT_EQ(castellano.edicion().Ayuda().encabezado, "AYUDA");
    EXPECT_EQ(castellano.edicion().Final(Final::Derrota).titular, "Lo siento, has fallado en la misión");
    EXPECT_NE(&ingles.edicion().aventura(), &mundo::ElMundoOriginal());
    EXPECT_EQ(ingles.edicion().Ayuda().encabezado, "HELP");
    EXPECT_EQ(ingles.edicion().Final(Final::Derrota).titular, "Sorry, you've failed the mission.");
    // The English edition must report the suffix "-en"; the Spanish edition's suffix is not
    // checked here.
    EXPECT_EQ(ingles.edicion().sufijo(), "-en");
    EXPECT_EQ(&mundo::EdicionOriginal().aventura(), &mundo::ElMundoOriginal());
}

}  // namespace
}  // namespace zarpon::pruebas
