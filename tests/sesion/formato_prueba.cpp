// El formato del registro de la sesión, sólo con textos: sin cajón, sin
// lengua y sin juego. Lo que se escribe se lee igual, un trozo se lee solo,
// un renglón a medias al final se salta y los trozos de la versión 1 se
// siguen leyendo.
#include "sesion/formato.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sesion/registro.h"

namespace zarpon::pruebas {
namespace {

using sesion::Evento;
using sesion::Registro;
namespace formato = sesion::formato;
using Lineas = std::vector<std::string>;

Estado EstadoCon(Valor pantalla, Valor churro) {
    Estado e;
    e.pantalla = pantalla;
    e.churro = churro;
    return e;
}

Evento Nuevo(Evento::Tipo tipo, std::string texto, Imagen imagen, Estado estado, bool borro) {
    Evento e;
    e.tipo = tipo;
    e.texto = std::move(texto);
    e.imagen = imagen;
    e.estado = estado;
    e.borro = borro;
    return e;
}

// Los textos de la lista de cada evento, en vez de sus números.
std::vector<Lineas> Textos(const Registro& r) {
    std::vector<Lineas> textos;
    for (const Evento& e : r.eventos()) {
        Lineas t;
        for (const std::uint32_t id : e.lineas) t.push_back(r.Linea(id));
        textos.push_back(t);
    }
    return textos;
}

// Lo que el formato guarda de cada evento, para compararlo.
struct Guardado {
    Evento::Tipo tipo;
    Boton boton;
    bool recorte;
    std::string texto;
    Imagen imagen;
    Estado estado;
    bool borro;
    bool operator==(const Guardado&) const = default;
};

std::vector<Guardado> Guardados(const Registro& r) {
    std::vector<Guardado> g;
    for (const Evento& e : r.eventos())
        g.push_back({e.tipo, e.tipo == Evento::Tipo::Boton ? e.boton : Boton::Objetos, e.recorte, e.texto, e.imagen,
                     e.estado, e.borro});
    return g;
}

// Una partida nueva con una orden: lo que se escribe, renglón a renglón.
TEST(Formato, UnaPartidaNuevaConUnaOrdenSeEscribeAsi) {
    Registro r;
    Evento inicio = Nuevo(Evento::Tipo::Inicio, "", Imagen::Titulo, EstadoCon(1, kNoLoTiene), true);
    inicio.lineas = {r.Id("Estás en la churrería ...")};
    r.Anadir(inicio);
    Evento orden = Nuevo(Evento::Tipo::Orden, "coger churro", Imagen::Retrato, EstadoCon(1, kLoLleva), true);
    orden.lineas = {r.Id("Vale, he cogido un churro")};
    r.Anadir(orden);

    formato::Locales locales;
    std::string cuerpo;
    formato::EscribirCuerpo(r, 0, 2, 0, locales, cuerpo);
    EXPECT_EQ(formato::CabeceraViva({}) + cuerpo,
              "zarpon-sesion 2\n"
              "trozos 0\n"
              "T\tEstás en la churrería ...\n"
              "E\tI\t-\t0\t\t2\t0,0,0,0,1,0,0,0,0\t1\t-\t0\n"
              "T\tVale, he cogido un churro\n"
              "E\tO\t-\t0\tcoger churro\t1\t0,0,0,0,1,1,0,0,0\t1\t-\t1\n");
    EXPECT_EQ(formato::CabeceraViva({{3, "00000000000000ab"}, {7, "ffffffffffffffff"}}),
              "zarpon-sesion 2\ntrozos 2 3:00000000000000ab 7:ffffffffffffffff\n");
    EXPECT_EQ(formato::Sellado("E\tx\n"), "zarpon-sesion-trozo 2\nE\tx\n");
}

// Una sesión con todo lo que el formato sabe guardar: botones por su nombre,
// una carga con lo que había en la caja, deshacer, órdenes con tabuladores,
// barras y saltos de línea, líneas repetidas, el estado que no cambia y un
// evento que no vacía la lista.
Registro UnaSesion() {
    Registro r;
    Evento inicio = Nuevo(Evento::Tipo::Inicio, "", Imagen::Titulo, EstadoCon(1, kNoLoTiene), true);
    inicio.lineas = {r.Id("Estás en la churrería"), r.Id("Hay un churro")};
    r.Anadir(inicio);
    Evento orden = Nuevo(Evento::Tipo::Orden, "coger\tchurro\\ya\nahora\r", Imagen::Retrato, EstadoCon(1, kLoLleva),
                         true);
    orden.lineas = {r.Id("Vale,\the cogido\\un churro")};
    r.Anadir(orden);
    Evento objetos = Nuevo(Evento::Tipo::Boton, "", Imagen::Retrato, EstadoCon(1, kLoLleva), false);
    objetos.boton = Boton::Objetos;
    objetos.lineas = {r.Id("- Churro"), r.Id("Hay un churro")};
    r.Anadir(objetos);
    Evento cargar = Nuevo(Evento::Tipo::Boton, "lo que había", Imagen::Ayuda, EstadoCon(2, kYaNoLoTiene), true);
    cargar.boton = Boton::Cargar;
    cargar.lineas = {r.Id("Estás en la churrería")};
    r.Anadir(cargar);
    r.Anadir(Nuevo(Evento::Tipo::Deshacer, "", Imagen::Retrato, EstadoCon(1, kLoLleva), true));
    return r;
}

TEST(Formato, LoEscritoSeLeeIgualYSeVuelveAEscribirIgual) {
    const Registro r = UnaSesion();
    formato::Locales locales;
    std::string cuerpo;
    formato::EscribirCuerpo(r, 0, r.eventos().size(), 0, locales, cuerpo);
    // Cada línea se define una vez en el trozo, con sus escapes.
    EXPECT_NE(cuerpo.find("\nT\tVale,\\the cogido\\\\un churro\n"), std::string::npos) << cuerpo;
    EXPECT_NE(cuerpo.find("\tcoger\\tchurro\\\\ya\\nahora\\r\t"), std::string::npos) << cuerpo;
    EXPECT_NE(cuerpo.find("\nE\tB\tcargar\t0\tlo que había\t3\t"), std::string::npos) << cuerpo;

    Registro leido;
    formato::Locales leidas;
    ASSERT_EQ(formato::LeerCuerpo(cuerpo, false, leido, leidas), formato::Trozo::Entero);
    EXPECT_EQ(Guardados(leido), Guardados(r));
    EXPECT_EQ(Textos(leido), Textos(r));
    EXPECT_EQ(Textos(leido)[2], (Lineas{"- Churro", "Hay un churro"}));
    EXPECT_EQ(leido.pasos(), std::vector<std::size_t>{1});
    formato::Locales otra;
    std::string otraVez;
    formato::EscribirCuerpo(leido, 0, leido.eventos().size(), 0, otra, otraVez);
    EXPECT_EQ(otraVez, cuerpo);
}

// Un trozo que no empieza en el inicio dice cómo estaba todo antes (su P) y
// se lee solo, tras un hueco: empieza en un inicio recortado con esa lista.
TEST(Formato, UnTrozoDeEnMedioSeLeeSolo) {
    const Registro r = UnaSesion();
    formato::Locales locales;
    std::string cuerpo;
    formato::EscribirCuerpo(r, 3, r.eventos().size(), 3, locales, cuerpo);
    EXPECT_TRUE(cuerpo.starts_with("T\tVale,\\the cogido\\\\un churro\nT\t- Churro\nT\tHay un churro\n"
                                   "P\t1\t0,0,0,0,1,1,0,0,0\t0 1 2\n"
                                   "T\tEstás en la churrería\nE\tB\tcargar\t"))
        << cuerpo;

    Registro leido;
    formato::Locales leidas;
    ASSERT_EQ(formato::LeerCuerpo(cuerpo, true, leido, leidas), formato::Trozo::Entero);
    ASSERT_EQ(leido.eventos().size(), 3u);
    EXPECT_TRUE(leido.eventos()[0].recorte);
    EXPECT_EQ(leido.eventos()[0].estado, EstadoCon(1, kLoLleva));
    EXPECT_EQ(Textos(leido)[0], (Lineas{"Vale,\the cogido\\un churro", "- Churro", "Hay un churro"}));
    EXPECT_EQ(leido.eventos()[1].boton, Boton::Cargar);
    EXPECT_EQ(leido.eventos()[2].tipo, Evento::Tipo::Deshacer);
    // Sin hueco, sigue a lo leído del trozo de antes: la P no hace falta.
    formato::Locales primeras;
    std::string principio;
    formato::EscribirCuerpo(r, 0, 3, 0, primeras, principio);
    Registro seguido;
    formato::Locales leidas1;
    formato::Locales leidas2;
    ASSERT_EQ(formato::LeerCuerpo(principio, false, seguido, leidas1), formato::Trozo::Entero);
    ASSERT_EQ(formato::LeerCuerpo(cuerpo, false, seguido, leidas2), formato::Trozo::Entero);
    EXPECT_EQ(Guardados(seguido), Guardados(r));
    EXPECT_EQ(Textos(seguido), Textos(r));
}

// Un programa matado a media escritura deja el último renglón a medias: se
// lee hasta el último evento entero.
struct Corte {
    const char* nombre;
    // Cuántos bytes se quitan del final del cuerpo.
    std::size_t quitados;
    formato::Trozo trozo;
    std::size_t eventos;
};

const Corte kCortes[] = {
    {"entero", 0, formato::Trozo::Entero, 5},
    {"sin_el_ultimo_salto", 1, formato::Trozo::Cortado, 4},
    {"a_media_linea", 12, formato::Trozo::Cortado, 4},
    {"solo_su_primera_letra", 33, formato::Trozo::Cortado, 4},
    // Sin el último renglón entero no hay nada a medias: lo que queda se
    // lee entero.
    {"sin_el_ultimo_renglon", 34, formato::Trozo::Entero, 4},
};

class Cortes : public testing::TestWithParam<Corte> {};

TEST_P(Cortes, UnRenglonAMediasAlFinalSeSalta) {
    const Registro r = UnaSesion();
    formato::Locales locales;
    std::string cuerpo;
    formato::EscribirCuerpo(r, 0, r.eventos().size(), 0, locales, cuerpo);
    // El último renglón, el deshacer: 34 bytes con su salto.
    ASSERT_TRUE(cuerpo.ends_with("\nE\tD\t-\t0\t\t1\t0,0,0,0,1,1,0,0,0\t1\t-\t\n")) << cuerpo;
    cuerpo.resize(cuerpo.size() - GetParam().quitados);
    Registro leido;
    formato::Locales leidas;
    EXPECT_EQ(formato::LeerCuerpo(cuerpo, false, leido, leidas), GetParam().trozo);
    EXPECT_EQ(leido.eventos().size(), GetParam().eventos);
    // Lo leído es lo que había.
    const std::vector<Guardado> todos = Guardados(r);
    EXPECT_EQ(Guardados(leido), std::vector<Guardado>(todos.begin(), todos.begin() + GetParam().eventos));
}

INSTANTIATE_TEST_SUITE_P(Formato, Cortes, testing::ValuesIn(kCortes),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Formato, LaCabeceraDelVivo) {
    const auto vivo = formato::LeerVivo("zarpon-sesion 2\ntrozos 2 3:00000000000000ab 7:ff\nE\tx\n");
    ASSERT_TRUE(vivo);
    ASSERT_EQ(vivo->sellados.size(), 2u);
    EXPECT_EQ(vivo->sellados[0].numero, 3u);
    EXPECT_EQ(vivo->sellados[0].huella, "00000000000000ab");
    EXPECT_EQ(vivo->sellados[1].numero, 7u);
    EXPECT_EQ(vivo->sellados[1].huella, "ff");
    EXPECT_EQ(vivo->cuerpo, "E\tx\n");
    for (const char* roto : {"zarpon-sesion 2\ntrozos 2 7:a 3:b\n", "zarpon-sesion 2\ntrozos 1\n",
                             "zarpon-sesion 2\ntrozos 0", "zarpon-sesion 3\ntrozos 0\n", "zarpon-sesion 2\ntrozos 1 0:a\n",
                             "zarpon-sesion 1\ntrozos 0\n"})
        EXPECT_FALSE(formato::LeerVivo(roto)) << roto;
    EXPECT_EQ(formato::CuerpoSellado("zarpon-sesion-trozo 2\nE\tx\n"), "E\tx\n");
    EXPECT_FALSE(formato::CuerpoSellado("zarpon-sesion-trozo 1\nE\tx\n"));
    EXPECT_FALSE(formato::CuerpoSellado("zarpon-sesion-trozo 2"));
}

// La huella de un sellado: la de los registros ya guardados, que no cambia.
TEST(Formato, LaHuellaEsLaDeSiempre) {
    EXPECT_EQ(formato::Huella(""), "14650fb0739d0383");
    EXPECT_EQ(formato::Huella("a"), "44bd8ad473cd9906");
}

// Un registro de la versión 1: un sellado y el vivo, con los números de las
// líneas comunes a los dos, los botones por su posición y el recorte como «R».
TEST(Formato, UnRegistroDeLaVersionUnoSeLee) {
    const std::string sellado =
        "zarpon-sesion-trozo 1\n"
        "T\tEstás en la churrería\n"
        "T\tVale, he cogido un churro\n"
        "E\tI\t\t2\t0,0,0,0,1,0,0,0,0\t1\t-\t0\n"
        "E\tO\tcoger churro\t1\t0,0,0,0,1,1,0,0,0\t1\t-\t1\n";
    const std::string vivo =
        "zarpon-sesion 1\n"
        "trozos 1 6a9d0037326d2f9a\n"
        "T\t- Llaves del coche\n"
        "T\t- Churro\n"
        "E\tB0\t\t1\t0,0,0,0,1,1,0,0,0\t1\t-\t2 3\n"
        "E\tD\t\t2\t0,0,0,0,1,0,0,0,0\t1\t-\t0\n";
    ASSERT_TRUE(formato::EsVersionUno(vivo));
    EXPECT_FALSE(formato::EsVersionUno("zarpon-sesion 2\ntrozos 0\n"));
    const auto huellas = formato::SelladosV1(vivo);
    ASSERT_TRUE(huellas);
    EXPECT_EQ(*huellas, std::vector<std::string_view>{"6a9d0037326d2f9a"});
    EXPECT_EQ(formato::Huella(sellado), "6a9d0037326d2f9a");

    Registro r;
    ASSERT_TRUE(formato::LeerSelladoV1(sellado, r));
    ASSERT_TRUE(formato::LeerVivoV1(vivo, r));
    EXPECT_EQ(Guardados(r), (std::vector<Guardado>{
                                {Evento::Tipo::Inicio, Boton::Objetos, false, "", Imagen::Titulo,
                                 EstadoCon(1, kNoLoTiene), true},
                                {Evento::Tipo::Orden, Boton::Objetos, false, "coger churro", Imagen::Retrato,
                                 EstadoCon(1, kLoLleva), true},
                                {Evento::Tipo::Boton, Boton::Objetos, false, "", Imagen::Retrato,
                                 EstadoCon(1, kLoLleva), true},
                                {Evento::Tipo::Deshacer, Boton::Objetos, false, "", Imagen::Titulo,
                                 EstadoCon(1, kNoLoTiene), true},
                            }));
    EXPECT_EQ(Textos(r), (std::vector<Lineas>{{"Estás en la churrería"},
                                              {"Vale, he cogido un churro"},
                                              {"- Llaves del coche", "- Churro"},
                                              {"Estás en la churrería"}}));
    EXPECT_TRUE(r.pasos().empty());

    // El recorte era el texto «R» del inicio; el sexto botón, la ayuda.
    Registro recortado;
    ASSERT_TRUE(formato::LeerVivoV1("zarpon-sesion 1\ntrozos 0\nT\tx\nE\tI\tR\t1\t0,0,0,0,2,1,0,0,0\t1\t-\t0\n"
                                    "E\tB5\t\t3\t=\t0\t-\t\n",
                                    recortado));
    ASSERT_EQ(recortado.eventos().size(), 2u);
    EXPECT_TRUE(recortado.eventos()[0].recorte);
    EXPECT_EQ(recortado.eventos()[0].estado, EstadoCon(2, kLoLleva));
    EXPECT_EQ(recortado.eventos()[1].boton, Boton::Ayuda);
    // Se lee entero o nada: un renglón a medias lo deja todo fuera.
    Registro cortado;
    EXPECT_FALSE(formato::LeerVivoV1("zarpon-sesion 1\ntrozos 0\nT\tx\nE\tI\t\t1\t0,0,0,0,2,1,0,0,0\t1\t-\t0\nE\tB",
                                     cortado));
}

}  // namespace
}  // namespace zarpon::pruebas
