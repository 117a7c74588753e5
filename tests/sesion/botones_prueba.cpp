// Los siete botones salen de una sola tabla: cada frontal los toma de ella.
// Aquí, la tabla contra lo que tiene que decir, el registro y la página; la
// ventana y el terminal, en sus pruebas.
#include "sesion/botones.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sesion/registro.h"
#include "sesion/trozos.h"

namespace zarpon::pruebas {
namespace {

struct BotonEsperado {
    Boton boton;
    const char* rotulo;
    const char* nombreAccesible;
    const char* descripcion;
    const char* nombre;
    const char* orden;
    const char* control;
};

// En el orden de la tabla.
const BotonEsperado kEsperados[] = {
    {Boton::Objetos, "OBJETOS ", "OBJETOS", "Dice lo que llevas encima.", "objetos", ":objetos", "Command3"},
    {Boton::Descripcion, "DESCRIPCIÓN", "DESCRIPCIÓN", "Vuelve a describir la pantalla en la que estás.",
     "descripcion", ":descripcion", "Command1"},
    {Boton::Salidas, "SALIDAS ", "SALIDAS", "Dice por dónde puedes ir desde aquí.", "salidas", ":salidas",
     "Command2"},
    {Boton::Guardar, "Guardar Partida", "Guardar Partida", "Guarda la partida en partida.dat, en esta carpeta.",
     "guardar", ":guardar", "Guardar"},
    {Boton::Cargar, "Cargar Partida", "Cargar Partida",
     "Vuelve a la partida guardada en partida.dat y describe la pantalla en la que se quedó.", "cargar", ":cargar",
     "Cargar"},
    {Boton::Ayuda, "Ayuda", "Ayuda",
     "Enseña en el panel de dibujos las instrucciones del juego y vacía la caja de la orden.", "ayuda", ":ayuda",
     "Acercade"},
    {Boton::Fin, "Fin del juego", "Fin del juego", "Acaba el juego en el acto, sin guardar la partida.", "fin", ":fin",
     "Command4"},
};

TEST(TablaDeBotones, LaTablaDiceLoDeCadaBotonEnSuOrden) {
    ASSERT_EQ(sesion::kBotones.size(), std::size(kEsperados));
    for (std::size_t i = 0; i < std::size(kEsperados); ++i) {
        const BotonEsperado& e = kEsperados[i];
        const sesion::DatosBoton& fila = sesion::kBotones[i];
        SCOPED_TRACE(e.control);
        EXPECT_EQ(fila.boton, e.boton);
        EXPECT_EQ(fila.rotulo, e.rotulo);
        EXPECT_EQ(fila.descripcion, e.descripcion);
        EXPECT_EQ(NombreDe(e.boton), e.nombre);
        EXPECT_EQ(BotonLlamado(e.nombre), e.boton);
        EXPECT_EQ(fila.orden, e.orden);
        EXPECT_STREQ(fila.control, e.control);
        EXPECT_EQ(&sesion::DatosDe(e.boton), &fila);
        EXPECT_EQ(sesion::Rotulo(e.boton), e.rotulo);
        EXPECT_EQ(sesion::NombreAccesible(e.boton), e.nombreAccesible);
        EXPECT_EQ(sesion::BotonDeOrden(e.orden), e.boton);
    }
}

TEST(TablaDeBotones, SoloLasLineasExactasDeLaTablaPulsanUnBoton) {
    for (const char* linea : {"objetos", ":objetos ", ":OBJETOS", ":deshacer", ":nueva", "", ":"})
        EXPECT_EQ(sesion::BotonDeOrden(linea), std::nullopt) << linea;
}

// El registro guarda cada botón por el nombre de su fila, lo lee igual y lo
// transcribe por su rótulo.
TEST(TablaDeBotones, ElRegistroLosGuardaPorSuNombreYLosTranscribePorSuRotulo) {
    for (const BotonEsperado& e : kEsperados) {
        SCOPED_TRACE(e.control);
        sesion::Registro registro;
        registro.Anadir(sesion::Evento{});
        sesion::Evento pulsado;
        pulsado.tipo = sesion::Evento::Tipo::Boton;
        pulsado.boton = e.boton;
        registro.Anadir(pulsado);
        sesion::CajonEnMemoria cajon;
        sesion::Trozos trozos;
        ASSERT_TRUE(trozos.Guardar(registro, cajon));
        const std::string& guardado = cajon.textos["sesion"];
        EXPECT_NE(guardado.find(std::string("\nE\tB\t") + e.nombre + "\t"), std::string::npos) << guardado;
        EXPECT_EQ(registro.Transcribir(1), std::vector<std::string>{"> [" + std::string(e.rotulo) + "]"});

        const sesion::Trozos::Leido leido = sesion::Trozos::Leer(cajon);
        ASSERT_EQ(leido.lectura, sesion::Trozos::Lectura::Entera) << guardado;
        ASSERT_EQ(leido.registro->eventos().size(), 2u);
        EXPECT_EQ(leido.registro->eventos()[1].boton, e.boton);
    }
}

// La página: cada botón de Form1 en index.html lleva el id y el rótulo de su
// fila (main.cpp engancha cada id con su fila). El rótulo lo escribe la
// compilación, de la tabla: se mira la página tal como queda.
TEST(TablaDeBotones, LaPaginaTieneUnElementoPorFilaConSuIdYSuRotulo) {
    std::ifstream f(ZARPON_PAGINA);
    ASSERT_TRUE(f) << "no se encuentra index.html";
    std::stringstream s;
    s << f.rdbuf();
    const std::string html = s.str();
    for (const BotonEsperado& e : kEsperados) {
        SCOPED_TRACE(e.control);
        const std::size_t id = html.find(std::string("id=\"") + e.control + "\"");
        ASSERT_NE(id, std::string::npos);
        const std::size_t abre = html.rfind('<', id);
        EXPECT_EQ(html.compare(abre, 8, "<button "), 0) << "no es un botón";
        const std::size_t fin = html.find('>', id);
        EXPECT_EQ(html.compare(fin + 1, std::string(e.rotulo).size() + 9, std::string(e.rotulo) + "</button>"), 0)
            << html.substr(fin + 1, 40);
    }
}

}  // namespace
}  // namespace zarpon::pruebas
