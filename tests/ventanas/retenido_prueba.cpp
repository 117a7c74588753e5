// El cajón de la sesión retenido hasta el primer dibujo: mientras retiene,
// el de verdad no ve nada y quien lee lo ve ya hecho; al soltarlo, el de
// verdad queda como si se le hubiera hecho todo directamente.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sesion/cajon.h"
#include "ventanas/retenido.h"

namespace zarpon::pruebas {
namespace {

using Textos = std::map<std::string, std::string, std::less<>>;

// Lo que el cajón contesta a cada paso, para compararlo con el de verdad.
struct Respuestas {
    std::vector<bool> hechos;
    std::vector<std::optional<std::string>> leidos;
    std::vector<std::vector<std::string>> nombres;
    bool operator==(const Respuestas&) const = default;
};

// Lo que hace la sesión con su cajón, en pequeño: escribir el vivo, añadirle
// líneas, sellar un trozo, apartar y borrar.
Respuestas Usar(sesion::Cajon& cajon) {
    Respuestas r;
    r.hechos.push_back(cajon.AnadirAlVivo("nada\n"));  // no hay vivo: no se añade
    r.hechos.push_back(cajon.EscribirVivo("inicio\n"));
    r.hechos.push_back(cajon.AnadirAlVivo("turno 1\n"));
    r.leidos.push_back(cajon.LeerVivo());
    r.hechos.push_back(cajon.EscribirSellado(1, "sellado 1\n"));
    r.hechos.push_back(cajon.AnadirAlVivo("turno 2\n"));
    r.hechos.push_back(cajon.Renombrar("sesion.1", "rota.sesion.1"));
    r.hechos.push_back(cajon.Renombrar("sesion", "rota.sesion.1"));  // ya está: no
    r.nombres.push_back(cajon.Nombres());
    cajon.BorrarSellado(7);  // la de antes
    r.leidos.push_back(cajon.LeerSellado(1));
    r.leidos.push_back(cajon.Leer("rota.sesion.1"));
    r.leidos.push_back(cajon.LeerVivo());
    r.nombres.push_back(cajon.Nombres());
    return r;
}

// Un cajón que guarda en otro, que vive más que él.
struct HaciaOtro final : sesion::Cajon {
    explicit HaciaOtro(sesion::CajonEnMemoria& otro) : otro(otro) {}
    std::optional<std::string> Leer(std::string_view nombre) override { return otro.Leer(nombre); }
    bool Escribir(std::string_view nombre, std::string_view texto) override { return otro.Escribir(nombre, texto); }
    void Borrar(std::string_view nombre) override { otro.Borrar(nombre); }
    std::vector<std::string> Nombres() override { return otro.Nombres(); }
    sesion::CajonEnMemoria& otro;
};

TEST(CajonRetenido, RetieneHastaSoltarYLuegoQuedaComoSinRetener) {
    const Textos antes = {{"sesion.7", "de antes\n"}, {"cerrojo", ""}};
    sesion::CajonEnMemoria directo;
    directo.textos = antes;
    const Respuestas esperadas = Usar(directo);
    // Lo que queda, escrito a mano.
    const Textos despues = {{"cerrojo", ""},
                            {"rota.sesion.1", "sellado 1\n"},
                            {"sesion", "inicio\nturno 1\nturno 2\n"}};
    ASSERT_EQ(directo.textos, despues);

    sesion::CajonEnMemoria visto;
    visto.textos = antes;
    ventanas::CajonRetenido retenido(std::make_unique<HaciaOtro>(visto));
    EXPECT_TRUE(retenido.retenido());
    EXPECT_EQ(Usar(retenido), esperadas);
    EXPECT_EQ(visto.textos, antes) << "retenido, el de verdad no ve nada";
    retenido.Soltar();
    EXPECT_FALSE(retenido.retenido());
    EXPECT_EQ(visto.textos, despues);

    // Soltado, todo va directamente al de verdad.
    EXPECT_TRUE(retenido.AnadirAlVivo("turno 3\n"));
    EXPECT_EQ(visto.textos.at("sesion"), "inicio\nturno 1\nturno 2\nturno 3\n");
}

// Un cajón de verdad que deja de poder escribir a partir de un nombre.
struct QueFallaEn final : sesion::Cajon {
    QueFallaEn(sesion::CajonEnMemoria& otro, std::string falla) : otro(otro), falla(std::move(falla)) {}
    std::optional<std::string> Leer(std::string_view nombre) override { return otro.Leer(nombre); }
    bool Escribir(std::string_view nombre, std::string_view texto) override {
        if (nombre == falla) roto = true;
        return !roto && otro.Escribir(nombre, texto);
    }
    void Borrar(std::string_view nombre) override { otro.Borrar(nombre); }
    std::vector<std::string> Nombres() override { return otro.Nombres(); }
    sesion::CajonEnMemoria& otro;
    std::string falla;
    bool roto = false;
};

// Si el de verdad falla al soltar, lo que venía detrás no se le hace y se
// dice: la sesión tiene que escribirlo todo de nuevo.
TEST(CajonRetenido, SiAlSoltarFallaUnCambioNoSigueYLoDice) {
    sesion::CajonEnMemoria deVerdad;
    ventanas::CajonRetenido retenido(std::make_unique<QueFallaEn>(deVerdad, "sesion.1"));
    ASSERT_TRUE(retenido.EscribirVivo("inicio\n"));
    ASSERT_TRUE(retenido.EscribirSellado(1, "sellado 1\n"));
    ASSERT_TRUE(retenido.EscribirVivo("inicio que nombra el sellado 1\n"));
    EXPECT_FALSE(retenido.Soltar());
    EXPECT_EQ(deVerdad.textos, (Textos{{"sesion", "inicio\n"}}));
    EXPECT_TRUE(retenido.Soltar()) << "ya no retiene nada";
}

TEST(CajonRetenido, AlDestruirseSueltaLoQueQuede) {
    sesion::CajonEnMemoria deVerdad;
    {
        ventanas::CajonRetenido retenido(std::make_unique<HaciaOtro>(deVerdad));
        ASSERT_TRUE(retenido.EscribirVivo("inicio\n"));
        ASSERT_TRUE(retenido.AnadirAlVivo("turno 1\n"));
        EXPECT_TRUE(deVerdad.textos.empty());
    }
    EXPECT_EQ(deVerdad.textos, (Textos{{"sesion", "inicio\nturno 1\n"}}));
}

}  // namespace
}  // namespace zarpon::pruebas
