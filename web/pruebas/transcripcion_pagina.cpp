// Las partidas de tests/transcripciones, jugadas por el C++ de la página
// (pagina.cpp, con la sesión y el almacén del navegador) sobre un DOM de
// mentira: tiene que escribir en List1 lo mismo que el motor, línea a línea,
// y su transcripción, la de debajo del juego, tiene que ser la partida misma.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dom_de_mentira.h"
#include "pagina.h"
#include "sesion/botones.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;
using web::pruebas::Dom;

class JugadorDeLaPagina : public Jugador {
public:
    // La página en esa lengua, con el catálogo que bajaría el navegador
    // (aquí, el que lleva dentro el programa de pruebas).
    explicit JugadorDeLaPagina(const idioma::Lengua& lengua) {
        web::pruebas::Limpiar();
        pagina_ = std::make_unique<web::Pagina>([] { return kHoraFija; });
        if (!lengua.mo.empty()) pagina_->ElegirIdioma(lengua.codigo, std::string(lengua.mo));
        pagina_->Arrancar();
    }

    std::vector<std::string>& Lista() override { return Dom().lista; }
    void Jugar(const Paso& paso) override {
        switch (paso.tipo) {
            case Paso::Tipo::Boton:
                pagina_->Pulsar(paso.boton);
                return;
            case Paso::Tipo::Deshacer:
                pagina_->Deshacer();
                return;
            case Paso::Tipo::Orden:
                break;
        }
        Dom().orden = paso.orden;
        sesion::Tecla intro;
        intro.nombre = sesion::Tecla::Nombre::Intro;
        pagina_->Tecla(intro);
    }
    std::optional<Final> FinalAbierto() override {
        if (Dom().dialogosAbiertos.contains("Form2")) return Final::Victoria;
        if (Dom().dialogosAbiertos.contains("Form3")) return Final::Derrota;
        return std::nullopt;
    }
    bool Terminado() override { return Dom().acabada || pagina_->sesion().terminada(); }

private:
    std::unique_ptr<web::Pagina> pagina_;
};

class TranscripcionDeLaPagina : public testing::TestWithParam<fs::path> {};

TEST_P(TranscripcionDeLaPagina, LaPaginaEscribeLoMismoLineaALinea) {
    const fs::path& fichero = GetParam();
    const EnLengua lengua(LenguaDe(fichero));
    const Guion guion = LeerGuion(fichero, lengua);
    ASSERT_FALSE(guion.pasos.empty()) << fichero;
    JugadorDeLaPagina pagina(LenguaDe(fichero));
    EXPECT_TRUE(Dom().usable);
    EXPECT_FALSE(pagina.Terminado());
    const std::string transcrita = Transcribir(guion, pagina, lengua);
    EXPECT_EQ(transcrita, Contenido(fichero)) << fichero;
    // La transcripción que la página enseña debajo del juego es la misma
    // partida, sin los comentarios del principio.
    std::string debajo;
    for (const auto& c : guion.comentarios) debajo += c + "\n";
    for (const auto& linea : Dom().transcripcion) debajo += linea + "\n";
    EXPECT_EQ(debajo, Contenido(fichero)) << fichero;
}

INSTANTIATE_TEST_SUITE_P(Partidas, TranscripcionDeLaPagina,
                         testing::ValuesIn(Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones")),
                         [](const testing::TestParamInfo<fs::path>& info) { return NombreDePrueba(info.param); });

INSTANTIATE_TEST_SUITE_P(
    EnIngles, TranscripcionDeLaPagina,
    testing::ValuesIn(Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones" / "en")),
    [](const testing::TestParamInfo<fs::path>& info) { return NombreDePrueba(info.param); });

}  // namespace
}  // namespace zarpon::pruebas
