// Un turno: la prueba de FIN, la pregunta por el churro, la cadena de la sala
// y la cola común, con el reloj del azar fijado.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doble.h"
#include "motor/textos_comunes.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

Lineas Copia(Texto texto) { return Lineas(texto.begin(), texto.end()); }

constexpr int kDosRespuestas = 2;
constexpr int kCuatroMiradas = 4;

TEST(Turno, FinAcabaAntesQueNadaYNoEscribe) {
    for (const char* orden : {"fin", "mirar el final", "afinar", "saltar al final", "Fin."}) {
        Partida p;
        p.Poner({.pantalla = kActoFinal, .churro = kLoLleva});
        const Lineas antes = p.frontal.lista;
        p.Orden(orden);
        EXPECT_EQ(p.frontal.terminaciones, 1) << orden;
        EXPECT_TRUE(p.juego.terminado());
        EXPECT_FALSE(p.frontal.final.has_value()) << orden;
        EXPECT_EQ(p.frontal.lista, antes) << orden;
    }
}

TEST(Turno, TrasTerminarNoSeAtiendeNada) {
    Partida p;
    p.Orden("fin");
    p.Orden("coger churro");
    p.juego.Command3_Click();
    p.juego.Guardar_Click();
    EXPECT_EQ(p.frontal.terminaciones, 1);
    EXPECT_EQ(p.estado().churro, kNoLoTiene);
}

TEST(Turno, MirarChurroConElChurroLoContestaLaPreguntaPrevia) {
    Partida p;
    p.Poner({.pantalla = kChurreria, .churro = kLoLleva});
    EXPECT_EQ(p.Orden("mirar el churro"), Lineas{"Está calentito y tiene sustansia ..."});
    p.Poner({.pantalla = kChurreria, .churro = kNoLoTiene});
    ASSERT_EQ(p.Orden("mirar el churro").size(), 1u);
    EXPECT_NE(p.frontal.lista[0], "Está calentito y tiene sustansia ...");
}

struct CasoCola {
    const char* nombre;
    Estado estado;
    const char* orden;
    Lineas esperadas;
};

TEST(Turno, ColaComun) {
    const auto& t1 = comun::ColaComun()[0].efecto.lineas;
    const auto& t2 = comun::ColaComun()[1].efecto.lineas;
    const CasoCola casos[] = {
        {"MirarDineroQueLleva", {.pantalla = kChurreria, .Dinero = kLoLleva}, "mirar dinero", Copia(t1)},
        {"VerDineroQueLleva", {.pantalla = kTioPenas, .Dinero = kLoLleva}, "ver el dinero", Copia(t1)},
        {"LeerRevistaQueLleva", {.pantalla = kChurreria, .Revista = kLoLleva}, "leer la revista", Copia(t2)},
        {"MirarRevistaQueLleva", {.pantalla = kChurreria, .Revista = kLoLleva}, "mirar revista", Copia(t2)},
        {"MirarDineroRequisadoEsMirarSinMas", {.pantalla = kChurreria, .Dinero = kYaNoLoTiene},
         "mirar dinero", Copia(comun::kMirarGenerico[0])},
        {"LeerRevistaSinRevista", {.pantalla = kChurreria}, "leer revista", Lineas{std::string(comun::kNoEntiendo[0])}},
        {"OrdenVacia", {.pantalla = kChurreria}, "", Lineas{std::string(comun::kNoEntiendo[0])}},
        {"SalirSinNombrarLaPuerta", {.pantalla = kChurreria}, "salir", Lineas{std::string(comun::kNoEntiendo[0])}},
    };
    for (const auto& c : casos) {
        Partida p;
        p.hora = HoraQueSaca(0, kCuatroMiradas);
        // La misma hora saca 0 también entre dos si hace falta: se busca una que valga para ambas.
        for (double h = p.hora;; h += 0.001) {
            if (Sortear(h, kCuatroMiradas) == 0 && Sortear(h, kDosRespuestas) == 0) {
                p.hora = h;
                break;
            }
        }
        p.Poner(c.estado);
        EXPECT_EQ(p.Orden(c.orden), c.esperadas) << c.nombre;
        EXPECT_EQ(p.estado(), c.estado) << c.nombre;
    }
}

TEST(Turno, NoEntiendoSaleDeLasDosRespuestasSegunElReloj) {
    for (int k = 0; k < kDosRespuestas; ++k) {
        Partida p;
        p.hora = HoraQueSaca(k, kDosRespuestas);
        p.frontal.orden = "bailar";
        p.juego.Interpretar();
        EXPECT_EQ(p.frontal.lista, Lineas{std::string(comun::kNoEntiendo[k])}) << k;
        EXPECT_EQ(p.frontal.orden, "") << "la caja de órdenes se vacía";
    }
}

TEST(Turno, MirarGenericoSaleDeLasCuatroRespuestasSegunElReloj) {
    const std::size_t lineas[] = {1, 1, 2, 1};
    for (int k = 0; k < kCuatroMiradas; ++k) {
        Partida p;
        p.hora = HoraQueSaca(k, kCuatroMiradas);
        p.frontal.orden = "mirar";
        p.juego.Interpretar();
        EXPECT_EQ(p.frontal.lista, Copia(comun::kMirarGenerico[k])) << k;
        EXPECT_EQ(p.frontal.lista.size(), lineas[k]) << k;
    }
    EXPECT_EQ(comun::kMirarGenerico[0][0], "¡Guauu!, que rematadamente bonito ...");
    EXPECT_EQ(comun::kMirarGenerico[1][0], "Me parece muy bonito, ¿¿y ahora que hago??");
}

TEST(Turno, IntroCambiaElDibujoAntesDelTurno) {
    const Imagen esperada[] = {Imagen::Retrato, Imagen::Titulo};
    for (int k = 0; k < 2; ++k) {
        Partida p;
        p.juego.Acercade_Click();
        ASSERT_EQ(p.frontal.imagen, Imagen::Ayuda);
        p.hora = HoraQueSaca(k, 2);
        p.Orden("bailar");
        EXPECT_EQ(p.frontal.imagen, esperada[k]) << k;
    }
}

TEST(Turno, ConPantallaFueraDeSitioSoloQuedanFinPreguntaYCola) {
    for (const Valor pantalla : {Valor{0}, Valor{13}, Valor{-1}, Valor{32767}}) {
        Partida p;
        p.hora = HoraQueSaca(0, kDosRespuestas);
        p.Poner({.pantalla = pantalla, .churro = kLoLleva});
        EXPECT_EQ(p.Orden("puerta"), Lineas{std::string(comun::kNoEntiendo[0])}) << pantalla;
        EXPECT_EQ(p.Orden("mirar churro"), Lineas{"Está calentito y tiene sustansia ..."});
        p.juego.Command2_Click();  // SALIDAS no toca la lista
        EXPECT_EQ(p.frontal.lista, Lineas{"Está calentito y tiene sustansia ..."});
        p.juego.Command1_Click();  // DESCRIPCIÓN la deja vacía
        EXPECT_TRUE(p.frontal.lista.empty());
        EXPECT_EQ(p.estado().pantalla, pantalla);
    }
}

TEST(Botones, DescripcionLimpiaDescribeYCambiaElDibujo) {
    Partida p;
    p.frontal.orden = "a medio escribir";
    p.frontal.lista = {"basura"};
    p.juego.Acercade_Click();
    p.frontal.orden = "a medio escribir";
    p.juego.Command1_Click();
    EXPECT_EQ(p.frontal.orden, "");
    ASSERT_EQ(p.frontal.lista.size(), 14u);
    EXPECT_EQ(p.frontal.lista[0], "- LA CHURRERÍA.");
    EXPECT_NE(p.frontal.imagen, Imagen::Ayuda);
}

TEST(Botones, SalidasDeLaChurreria) {
    Partida p;
    p.juego.Command2_Click();
    EXPECT_EQ(p.frontal.lista, Lineas{"La única salida es la PUERTA, que da a la calle."});
}

TEST(Botones, AyudaVaciaLaCajaYDejaLaLista) {
    Partida p;
    const Lineas antes = p.frontal.lista;
    p.frontal.orden = "coger";
    p.juego.Acercade_Click();
    EXPECT_EQ(p.frontal.orden, "");
    EXPECT_EQ(p.frontal.lista, antes);
    EXPECT_EQ(p.frontal.imagen, Imagen::Ayuda);
    EXPECT_EQ(p.estado(), (Estado{.pantalla = kChurreria}));
}

TEST(Botones, FinDelJuegoTermina) {
    Partida p;
    p.juego.Command4_Click();
    EXPECT_EQ(p.frontal.terminaciones, 1);
    EXPECT_TRUE(p.juego.terminado());
}

struct CasoObjetos {
    const char* nombre;
    Estado estado;
    Lineas lista;
};

TEST(Botones, Objetos) {
    const CasoObjetos casos[] = {
        {"AlEmpezar", {}, {"- Llaves del coche"}},
        {"ChurroYDinero", {.churro = 1, .Dinero = 1}, {"- Llaves del coche", "- Churro", "- Dinero"}},
        {"ChurroDado", {.churro = 2, .Dinero = 1}, {"- Llaves del coche", "- Dinero"}},
        {"TodoEnSuOrden",
         {.Biblia = 1, .Donuts = 1, .churro = 1, .Dinero = 1, .Revista = 1, .Alicates = 1},
         {"- Llaves del coche", "- Churro", "- Dinero", "- Donuts", "- Alicates", "- Revista", "- Biblia"}},
        {"ValoresRarosNoSalen",
         {.Biblia = 3, .Donuts = -1, .churro = 2, .Dinero = 0, .Revista = 32767, .Alicates = -32768},
         {"- Llaves del coche"}},
    };
    for (const auto& c : casos) {
        Partida p;
        p.Poner(c.estado);
        p.frontal.orden = "algo";
        p.juego.Command3_Click();
        EXPECT_EQ(p.frontal.lista, c.lista) << c.nombre;
        EXPECT_EQ(p.frontal.orden, "") << c.nombre;
        EXPECT_EQ(p.estado(), c.estado) << c.nombre;
        EXPECT_EQ(p.frontal.imagenes.size(), 1u) << "OBJETOS cambia el dibujo una vez";
    }
}

TEST(Azar, CadaSorteoVuelveASembrarConLaHora) {
    for (double hora : {0.0, 1.5, 43200.25, 86399.999}) {
        EXPECT_EQ(Sortear(hora, 4), Sortear(hora, 4));
        const double r = Aleatorio(hora);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

TEST(Azar, LasOpcionesSalenMasOMenosPorIgual) {
    int cuentas[4] = {};
    constexpr int kSorteos = 8000;
    for (int i = 0; i < kSorteos; ++i) ++cuentas[Sortear(30000.0 + i * 0.01, 4)];
    for (int k = 0; k < 4; ++k) {
        EXPECT_GT(cuentas[k], kSorteos / 4 - kSorteos / 20) << k;
        EXPECT_LT(cuentas[k], kSorteos / 4 + kSorteos / 20) << k;
    }
}

}  // namespace
}  // namespace zarpon::pruebas
