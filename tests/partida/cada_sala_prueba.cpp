// Guardar y cargar en cada una de las doce salas, por el camino de la partida
// ganadora: vuelve el mismo estado y la descripción de esa sala, con lo que
// esa descripción haga (en la celda de los ladrones, quitar alicates y dinero).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "carpeta.h"
#include "doble.h"
#include "textos_esperados.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

TEST(PartidaGuardada, EnCadaSalaDelCaminoVuelveLoGuardado) {
    const CarpetaTemporal carpeta;
    Partida p((carpeta / "partida.dat").string());

    std::set<Valor> probadas;
    auto probarAqui = [&] {
        const Valor sala = p.estado().pantalla;
        if (!probadas.insert(sala).second) return;
        // DESCRIPCIÓN primero, para que la celda haga ya lo suyo con el estado.
        p.juego.Pulsar(Boton::Descripcion);
        const Estado guardado = p.estado();
        const auto& descripcion = esperado::Descripcion(guardado);
        ASSERT_EQ(p.frontal.lista, descripcion) << "sala " << sala;
        p.juego.Pulsar(Boton::Guardar);
        ASSERT_EQ(p.frontal.lista, std::vector<std::string>{"Partida guardada"}) << sala;

        p.Poner({.Biblia = 2, .DarRevista = 9, .pantalla = kChurreria, .churro = 2, .Alicates = 1});
        p.juego.Pulsar(Boton::Cargar);
        EXPECT_EQ(p.estado(), guardado) << "sala " << sala;
        EXPECT_EQ(p.frontal.lista, descripcion) << "sala " << sala;
    };

    // Por el camino ganador hasta el acto final, sin saltar.
    std::vector<std::string> camino = CaminoGanador();
    ASSERT_FALSE(camino.empty());
    camino.pop_back();
    probarAqui();
    for (const std::string& orden : camino) {
        p.Orden(orden);
        ASSERT_FALSE(p.juego.terminado()) << orden;
        probarAqui();
    }
    EXPECT_EQ(probadas.size(), 12u);
}

TEST(PartidaGuardada, CargarEnLaCeldaQuitaAlicatesYDinero) {
    const CarpetaTemporal carpeta;
    Partida p((carpeta / "partida.dat").string());
    p.Poner({.pantalla = kEncarcelado, .Dinero = kLoLleva, .Revista = kLoLleva, .Alicates = kLoLleva});
    p.juego.Pulsar(Boton::Guardar);
    p.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(p.estado(), (Estado{.pantalla = kEncarcelado, .Dinero = kYaNoLoTiene, .Revista = kLoLleva,
                                  .Alicates = kYaNoLoTiene}));
}

}  // namespace
}  // namespace zarpon::pruebas
