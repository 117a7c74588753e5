// El motor con un mundo de juguete de dos salas, escrito aquí: la prueba de
// FIN, la regla previa, la cadena de la sala, la cola común, el azar, lo que
// hace cada efecto y cada botón, y la partida guardada a través del almacén.
// Los textos de El Zarpón tienen sus propias pruebas en tests/mundo.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "doble.h"
#include "motor/aventura.h"
#include "motor/azar.h"
#include "motor/juego.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

// --- El mundo de juguete ----------------------------------------------------
//
// Sala 1, el desván: una llave en el suelo y una trampilla que baja al
// sótano. Sala 2, el sótano: una puerta que se abre con la llave y acaba el
// juego. Biblia hace de llave, AlcantarillaAbierta de trampilla y DarRevista
// cuenta las veces que se llama a la puerta.
//
// MIRAR LLAVE lo contestan la regla previa (con la llave encima) y el desván;
// MIRAR DINERO, el sótano y la cola común (con el dinero encima). Así se ve
// quién va antes.

constexpr Valor kDesvan = 1;
constexpr Valor kSotano = 2;

constexpr std::string_view kDesvanConLlave[] = {"DESVÁN.", "Hay una llave en el suelo."};
constexpr std::string_view kDesvanSinLlave[] = {"DESVÁN."};
constexpr std::string_view kSalidasDesvan[] = {"Abajo, la trampilla."};
constexpr std::string_view kCogesLaLlave[] = {"Coges la llave."};
constexpr std::string_view kYaLaTienes[] = {"Ya la tienes."};
constexpr std::string_view kBajas[] = {"Bajas por la trampilla.", "Cruje."};
constexpr std::string_view kSotanoTexto[] = {"SÓTANO."};
constexpr std::string_view kLlamas[] = {"Toc, toc."};
constexpr std::string_view kLlaveEnElSuelo[] = {"Una llave vieja."};
constexpr std::string_view kSotanoOscuro[] = {"Está muy oscuro para contarlo."};

const DatosSala kSalaDesvan{
    .numero = kDesvan,
    .descripcion = {{.pruebas = {{&Estado::Biblia, kNoLoTiene}}, .lineas = kDesvanConLlave},
                    {.lineas = kDesvanSinLlave}},
    .salidas = {{.lineas = kSalidasDesvan}},
    .reglas =
        {
            // La primera que se cumple manda: con la llave ya cogida contesta la segunda.
            {.patrones = {"COGER LLAVE"},
             .pruebas = {{&Estado::Biblia, kNoLoTiene}},
             .efecto = Responder(kCogesLaLlave, {Poner(&Estado::Biblia, kLoLleva)})},
            {.patrones = {"COGER LLAVE"}, .efecto = Responder(kYaLaTienes)},
            {.patrones = {"BAJAR", "TRAMPILLA"}, .efecto = ResponderYSeguir(kBajas, {}, kSotano)},
            {.patrones = {"MIRAR LLAVE"}, .efecto = Responder(kLlaveEnElSuelo)},
        },
};

const DatosSala kSalaSotano{
    .numero = kSotano,
    .descripcion = {{.lineas = kSotanoTexto}},
    // Al describir el sótano la trampilla se cierra detrás.
    .alDescribir = {Poner(&Estado::AlcantarillaAbierta, 0)},
    .salidas = {},
    .reglas =
        {
            {.patrones = {"SUBIR"}, .efecto = IrA(kDesvan)},
            {.patrones = {"LLAMAR"}, .efecto = Responder(kLlamas, {SumarUno(&Estado::DarRevista)})},
            {.patrones = {"ABRIR PUERTA"},
             .pruebas = {{&Estado::Biblia, kLoLleva}},
             .efecto = AbrirFinal(Final::Victoria)},
            {.patrones = {"ABRIR PUERTA"}, .efecto = AbrirFinal(Final::Derrota)},
            {.patrones = {"MIRAR DINERO"}, .efecto = Responder(kSotanoOscuro)},
        },
};

constexpr std::string_view kPrevia[] = {"La llave brilla."};
constexpr std::string_view kMirarDinero[] = {"Dinero, dinero."};
constexpr std::string_view kMirarUno[] = {"Mirada uno."};
constexpr std::string_view kMirarDos[] = {"Mirada dos.", "Y su segunda línea."};
constexpr std::string_view kMirarTres[] = {"Mirada tres."};
constexpr std::string_view kMirarCuatro[] = {"Mirada cuatro."};

Aventura MundoDeJuguete() {
    return {
        .primeraSala = kDesvan,
        .sala = [](Valor n) -> const DatosSala* {
            if (n == kDesvan) return &kSalaDesvan;
            if (n == kSotano) return &kSalaSotano;
            return nullptr;
        },
        .patronFin = "FIN",
        .reglaPrevia = {.patrones = {"MIRAR LLAVE"},
                        .pruebas = {{&Estado::Biblia, kLoLleva}},
                        .efecto = Responder(kPrevia)},
        .colaComun = {{.patrones = {"MIRAR DINERO"},
                       .pruebas = {{&Estado::Dinero, kLoLleva}},
                       .efecto = Responder(kMirarDinero)}},
        .patronMirar = "MIRAR",
        .mirarGenerico = {kMirarUno, kMirarDos, kMirarTres, kMirarCuatro},
        .noEntiendo = {"¿Qué?", "¿Cómo?"},
        .siempreEnObjetos = "- Bolsillos",
        .objetos = {{&Estado::Dinero, "- Dinero"}, {&Estado::Biblia, "- Llave"}},
        .partidaGuardada = "Guardada.",
        .noSePuedeGuardar = "No se guardó.",
        .noSePuedeCargar = "No se cargó.",
    };
}

// Un almacén en memoria que cuenta lo que se le pide.
class AlmacenDeMentira : public Almacen {
public:
    bool Guardar(const Estado& estado) override {
        ++guardados;
        if (!admiteGuardar) return false;
        guardada = estado;
        return true;
    }
    bool Cargar(Estado& estado) override {
        ++cargados;
        if (!guardada) return false;
        // Una partida a medias: se ponen los primeros valores y falla.
        for (int i = 0; i < leibles; ++i) estado.*kVariablesEnOrden[i] = (*guardada).*kVariablesEnOrden[i];
        return leibles == 9;
    }

    std::optional<Estado> guardada;
    bool admiteGuardar = true;
    int leibles = 9;
    int guardados = 0;
    int cargados = 0;
};

// El juego de juguete, con su frontal, su almacén y su reloj: recién
// arrancado o, si se le da un estado, siguiendo una partida en ese estado
// (con la lista vacía).
struct Juguete {
    Juguete() : juego(mundo, frontal, almacen, [this] { return hora; }) { juego.Arrancar(); }
    explicit Juguete(const Estado& estado) : juego(mundo, frontal, almacen, [this] { return hora; }, estado) {}
    const Lineas& Orden(std::string_view orden) {
        frontal.orden = std::string(orden);
        juego.Jugar(orden);
        return frontal.lista;
    }

    Aventura mundo = MundoDeJuguete();
    VistaDeMentira frontal;
    AlmacenDeMentira almacen;
    double hora = HoraQueSaca(0, 4);
    Juego juego;
};

// --- El turno -----------------------------------------------------------------

TEST(Turno, ArrancaEnLaPrimeraSalaYLaDescribe) {
    Juguete j({.pantalla = kSotano, .Dinero = kLoLleva});
    j.juego.Arrancar();
    EXPECT_EQ(j.juego.estado(), (Estado{.pantalla = kDesvan, .Dinero = kLoLleva}));
    EXPECT_EQ(j.frontal.lista, (Lineas{"DESVÁN.", "Hay una llave en el suelo."}));
}

TEST(Turno, FinAcabaAntesQueNadaYNoEscribe) {
    for (const char* orden : {"fin", "coger la llave y fin", "afinar", "Fin."}) {
        Juguete j;
        j.frontal.orden = orden;
        j.juego.Interpretar(orden);
        EXPECT_EQ(j.frontal.terminaciones, 1) << orden;
        EXPECT_TRUE(j.juego.terminado()) << orden;
        EXPECT_EQ(j.frontal.lista, (Lineas{"DESVÁN.", "Hay una llave en el suelo."})) << orden;
        EXPECT_EQ(j.juego.estado().Biblia, kNoLoTiene) << orden;
    }
}

TEST(Turno, TrasTerminarNoSeAtiendeNada) {
    Juguete j;
    // Una partida guardada que Cargar Partida se traería si se le hiciera caso.
    j.almacen.guardada = Estado{.Biblia = kLoLleva, .pantalla = kSotano};
    j.Orden("fin");
    j.Orden("coger llave");
    j.juego.Pulsar(Boton::Descripcion);
    j.juego.Pulsar(Boton::Salidas);
    j.juego.Pulsar(Boton::Objetos);
    j.juego.Pulsar(Boton::Fin);
    j.juego.Pulsar(Boton::Guardar);
    j.juego.Pulsar(Boton::Cargar);
    j.juego.Pulsar(Boton::Ayuda);
    EXPECT_EQ(j.frontal.terminaciones, 1);
    EXPECT_EQ(j.juego.estado(), (Estado{.pantalla = kDesvan}));
    EXPECT_EQ(j.frontal.lista, (Lineas{"DESVÁN.", "Hay una llave en el suelo."}));
    EXPECT_EQ(j.frontal.orden, "coger llave");
    EXPECT_EQ(j.almacen.guardados, 0);
    EXPECT_EQ(j.almacen.cargados, 0);
    EXPECT_EQ(j.frontal.imagenes.size(), 1u) << "sólo el Intro de la primera orden cambia el dibujo";
}

struct CasoTurno {
    const char* nombre;
    Estado antes;
    const char* orden;
    Lineas lista;
    Estado despues;
};

TEST(Turno, QuienContesta) {
    const CasoTurno casos[] = {
        {"LaPrimeraReglaQueSeCumple", {.pantalla = kDesvan}, "coger la llave",
         {"Coges la llave."}, {.Biblia = kLoLleva, .pantalla = kDesvan}},
        {"SiLaPrimeraNoSeCumpleLaSiguiente", {.Biblia = kLoLleva, .pantalla = kDesvan}, "coger la llave",
         {"Ya la tienes."}, {.Biblia = kLoLleva, .pantalla = kDesvan}},
        {"LaReglaPreviaAntesQueLaSala", {.Biblia = kLoLleva, .pantalla = kDesvan}, "mirar la llave",
         {"La llave brilla."}, {.Biblia = kLoLleva, .pantalla = kDesvan}},
        {"SinLlaveLaPreviaNoCuentaYContestaLaSala", {.pantalla = kDesvan}, "mirar la llave",
         {"Una llave vieja."}, {.pantalla = kDesvan}},
        {"LaColaComunTrasLaSala", {.pantalla = kSotano, .Dinero = kLoLleva}, "mirar el dinero",
         {"Está muy oscuro para contarlo."}, {.pantalla = kSotano, .Dinero = kLoLleva}},
        {"SiLaSalaNoContestaLaColaComun", {.pantalla = kDesvan, .Dinero = kLoLleva}, "mirar el dinero",
         {"Dinero, dinero."}, {.pantalla = kDesvan, .Dinero = kLoLleva}},
        {"LaColaComunPideSusPruebasYSiNoEsMirarSinMas", {.pantalla = kDesvan, .Dinero = kYaNoLoTiene},
         "mirar el dinero", {"Mirada uno."}, {.pantalla = kDesvan, .Dinero = kYaNoLoTiene}},
        {"NadaContesta", {.pantalla = kDesvan}, "bailar", {"¿Qué?"}, {.pantalla = kDesvan}},
        {"OrdenVacia", {.pantalla = kDesvan}, "", {"¿Qué?"}, {.pantalla = kDesvan}},
        {"LasReglasDeOtraSalaNoCuentan", {.pantalla = kDesvan}, "llamar", {"¿Qué?"}, {.pantalla = kDesvan}},
        {"SumarUnoCuenta", {.DarRevista = 4, .pantalla = kSotano}, "llamar a la puerta",
         {"Toc, toc."}, {.DarRevista = 5, .pantalla = kSotano}},
        {"SumarUnoNoPasaDelMaximo", {.DarRevista = 32767, .pantalla = kSotano}, "llamar",
         {"Toc, toc."}, {.DarRevista = 32767, .pantalla = kSotano}},
        {"IrALimpiaCambiaDeSalaYDescribe", {.AlcantarillaAbierta = 1, .pantalla = kSotano}, "subir",
         {"DESVÁN.", "Hay una llave en el suelo."}, {.AlcantarillaAbierta = 1, .pantalla = kDesvan}},
        {"ResponderYSeguirDescribeDebajoYAplicaAlDescribir", {.AlcantarillaAbierta = 1, .pantalla = kDesvan},
         "bajar", {"Bajas por la trampilla.", "Cruje.", "SÓTANO."}, {.pantalla = kSotano}},
        {"FueraDeSalaSoloQuedanPreviaYCola", {.Biblia = kLoLleva, .pantalla = 13}, "coger llave",
         {"¿Qué?"}, {.Biblia = kLoLleva, .pantalla = 13}},
    };
    for (const auto& c : casos) {
        Juguete k(c.antes);
        k.frontal.lista = {"lo de antes"};
        k.frontal.orden = c.orden;
        k.juego.Interpretar(c.orden);
        EXPECT_EQ(k.frontal.lista, c.lista) << c.nombre;
        EXPECT_EQ(k.juego.estado(), c.despues) << c.nombre;
        EXPECT_EQ(k.frontal.orden, "") << c.nombre << ": la caja se vacía";
        EXPECT_FALSE(k.juego.terminado()) << c.nombre;
    }
}

// El juego dice qué regla contestó a cada evento, sin cambiar nada de lo que
// hace: la que se disparó, aunque otra después también casara, y ninguna si
// contestó un botón, FIN, mirar sin más o nadie.
TEST(Turno, DiceQueReglaContesto) {
    enum class Quien { Ninguna, Previa, Cola, Desvan0, Desvan1, Desvan2, Desvan3, Sotano1 };
    const struct {
        const char* nombre;
        Estado antes;
        const char* orden;  // o nada, y se pulsa Objetos
        Quien regla;
    } casos[] = {
        {"LaPrimeraDeLaSala", {.pantalla = kDesvan}, "coger la llave", Quien::Desvan0},
        {"LaSiguienteSiLaPrimeraNoSeCumple", {.Biblia = kLoLleva, .pantalla = kDesvan}, "coger la llave",
         Quien::Desvan1},
        {"LaQueCambiaDeSalaEsLaDeLaSalaDeAntes", {.pantalla = kDesvan}, "bajar", Quien::Desvan2},
        {"LaPreviaAunqueLaSalaTambienCase", {.Biblia = kLoLleva, .pantalla = kDesvan}, "mirar la llave",
         Quien::Previa},
        {"LaDeLaSalaSinLaPrevia", {.pantalla = kDesvan}, "mirar la llave", Quien::Desvan3},
        {"LaDeLaCola", {.pantalla = kDesvan, .Dinero = kLoLleva}, "mirar el dinero", Quien::Cola},
        {"LaDeOtraSala", {.pantalla = kSotano}, "llamar", Quien::Sotano1},
        {"NingunaSiMiraSinMas", {.pantalla = kDesvan}, "mirar", Quien::Ninguna},
        {"NingunaSiNadieEntiende", {.pantalla = kDesvan}, "bailar", Quien::Ninguna},
        {"NingunaConFin", {.pantalla = kDesvan}, "coger la llave y fin", Quien::Ninguna},
        {"NingunaConUnBoton", {.pantalla = kDesvan}, nullptr, Quien::Ninguna},
    };
    for (const auto& c : casos) {
        Juguete j(c.antes);
        // Antes, una regla que no cambia nada que importe: lo que diga después
        // es de este evento, no del anterior.
        j.juego.Interpretar(c.antes.pantalla == kDesvan ? "mirar la llave" : "llamar");
        ASSERT_NE(j.juego.reglaDelTurno(), nullptr) << c.nombre;
        if (c.orden != nullptr) j.Orden(c.orden);
        else j.juego.Pulsar(Boton::Objetos);
        const Regla* esperada = nullptr;
        switch (c.regla) {
            case Quien::Ninguna: break;
            case Quien::Previa: esperada = &j.mundo.reglaPrevia; break;
            case Quien::Cola: esperada = &j.mundo.colaComun[0]; break;
            case Quien::Desvan0: esperada = &kSalaDesvan.reglas[0]; break;
            case Quien::Desvan1: esperada = &kSalaDesvan.reglas[1]; break;
            case Quien::Desvan2: esperada = &kSalaDesvan.reglas[2]; break;
            case Quien::Desvan3: esperada = &kSalaDesvan.reglas[3]; break;
            case Quien::Sotano1: esperada = &kSalaSotano.reglas[1]; break;
        }
        EXPECT_EQ(j.juego.reglaDelTurno(), esperada) << c.nombre;
    }
}

// La orden pasa por el vocabulario que trae la aventura, y sólo por ése.
TEST(Turno, LaOrdenPasaPorElVocabularioDeLaAventura) {
    constexpr Sustitucion kVocabulario[] = {{"TOMAR", "COGER"}};
    Juguete sinVocabulario({.pantalla = kDesvan});
    EXPECT_EQ(sinVocabulario.Orden("tomar la llave"), Lineas{"¿Qué?"});
    Juguete conVocabulario({.pantalla = kDesvan});
    conVocabulario.mundo.sustituciones = kVocabulario;
    EXPECT_EQ(conVocabulario.Orden("tomar la llave"), Lineas{"Coges la llave."});
    EXPECT_EQ(conVocabulario.juego.estado().Biblia, kLoLleva);
}

// Una lengua que entiende órdenes enteras y cambia palabras enteras: la
// orden entera que es un botón hace lo de ese botón y nada más (ni el
// dibujo de Intro), la que es otra orden se juega como ésa, y las palabras
// sólo cambian enteras.
TEST(Turno, LasOrdenesEnterasYLasPalabrasEnterasDeUnaLengua) {
    constexpr OrdenEntera kEnteras[] = {
        {.orden = "I", .boton = Boton::Objetos},
        {.orden = "D", .cambia = "COGER LLAVE"},
    };
    constexpr Sustitucion kPalabras[] = {{"TOMAR", "COGER"}, {"K", "LLAVE"}};
    const auto conLengua = [&](Juguete& j) {
        j.mundo.ordenesEnteras = kEnteras;
        j.mundo.palabras = kPalabras;
    };
    {
        Juguete j({.pantalla = kDesvan, .Dinero = kLoLleva});
        conLengua(j);
        j.hora = 43200.25;  // Intro sacaría el retrato; Objetos también sortea
        EXPECT_EQ(j.Orden("  i "), (Lineas{"- Bolsillos", "- Dinero"}));
        EXPECT_EQ(j.frontal.imagenes.size(), 1u) << "sólo el dibujo del botón";
        EXPECT_EQ(j.frontal.orden, "");
    }
    const struct {
        const char* orden;
        Lineas lista;
    } casos[] = {
        {"d", {"Coges la llave."}},
        {"tomar  la  k", {"Coges la llave."}},
        {"i llave", {"¿Qué?"}},          // I sólo cuenta como orden entera
        {"retomar la llave", {"¿Qué?"}},  // TOMAR dentro de otra palabra no cambia
        {"coger kilos", {"¿Qué?"}},       // ni K al principio de una palabra
    };
    for (const auto& c : casos) {
        Juguete j({.pantalla = kDesvan});
        conLengua(j);
        EXPECT_EQ(j.Orden(c.orden), c.lista) << c.orden;
    }
}

TEST(Turno, ElAzarEligeLaRespuestaSegunElReloj) {
    // Entre dos: ⌊r × 2⌋; entre cuatro: ⌊r × 4⌋, con r sacado de la hora.
    const struct {
        double hora;
        Lineas mirar;
        Lineas noEntiendo;
    } casos[] = {
        {43200.25, {"Mirada uno."}, {"¿Qué?"}},
        {36000.001, {"Mirada dos.", "Y su segunda línea."}, {"¿Qué?"}},
        {36000.0, {"Mirada tres."}, {"¿Cómo?"}},
        {36000.002, {"Mirada cuatro."}, {"¿Cómo?"}},
    };
    for (const auto& c : casos) {
        Juguete j({.pantalla = kDesvan});
        j.hora = c.hora;
        j.frontal.orden = "mirar";
        j.juego.Interpretar("mirar");
        EXPECT_EQ(j.frontal.lista, c.mirar) << c.hora;
        j.frontal.orden = "bailar";
        j.juego.Interpretar("bailar");
        EXPECT_EQ(j.frontal.lista, c.noEntiendo) << c.hora;
    }
}

TEST(Turno, IntroCambiaElDibujoAntesDelTurno) {
    const struct {
        double hora;
        Imagen imagen;
    } casos[] = {{43200.25, Imagen::Retrato}, {36000.0, Imagen::Titulo}};
    for (const auto& c : casos) {
        Juguete j;
        j.juego.Pulsar(Boton::Ayuda);
        ASSERT_EQ(j.frontal.imagen, Imagen::Ayuda);
        j.hora = c.hora;
        j.Orden("abrir la puerta");
        EXPECT_EQ(j.frontal.imagenes, (std::vector<Imagen>{Imagen::Ayuda, c.imagen})) << c.hora;
    }
}

TEST(Turno, AbrirFinalNiLimpiaNiEscribeYElJuegoSeAcaba) {
    const struct {
        const char* nombre;
        Valor llave;
        Final final;
    } casos[] = {{"ConLlave", kLoLleva, Final::Victoria}, {"SinLlave", kNoLoTiene, Final::Derrota}};
    for (const auto& c : casos) {
        Juguete j({.Biblia = c.llave, .pantalla = kSotano});
        j.frontal.lista = {"SÓTANO."};
        j.Orden("abrir la puerta");
        EXPECT_EQ(j.frontal.final, c.final) << c.nombre;
        EXPECT_EQ(j.frontal.lista, Lineas{"SÓTANO."}) << c.nombre;
        EXPECT_EQ(j.frontal.orden, "abrir la puerta") << c.nombre;
        EXPECT_TRUE(j.juego.terminado()) << c.nombre;
        EXPECT_EQ(j.frontal.terminaciones, 0) << c.nombre << ": acaba la ventana del final, no el motor";
        j.Orden("subir");
        EXPECT_EQ(j.juego.estado().pantalla, kSotano) << c.nombre;
    }
}

// --- Los botones ----------------------------------------------------------------

TEST(Botones, DescripcionLimpiaDescribeYCambiaElDibujo) {
    Juguete j({.Biblia = kLoLleva, .pantalla = kDesvan});
    j.frontal.orden = "a medio escribir";
    j.frontal.lista = {"basura"};
    j.juego.Pulsar(Boton::Descripcion);
    EXPECT_EQ(j.frontal.orden, "");
    EXPECT_EQ(j.frontal.lista, Lineas{"DESVÁN."});
    EXPECT_EQ(j.frontal.imagenes, std::vector<Imagen>{Imagen::Retrato});
}

TEST(Botones, SalidasYFueraDeSala) {
    Juguete j({.pantalla = kDesvan});
    j.frontal.orden = "algo";
    j.juego.Pulsar(Boton::Salidas);
    EXPECT_EQ(j.frontal.lista, Lineas{"Abajo, la trampilla."});
    EXPECT_EQ(j.frontal.orden, "");
    EXPECT_EQ(j.frontal.imagenes.size(), 1u);

    // Sin sala ni DESCRIPCIÓN escribe nada ni SALIDAS toca la lista.
    Juguete fuera({.pantalla = 0});
    fuera.frontal.lista = {"lo de antes"};
    fuera.juego.Pulsar(Boton::Salidas);
    EXPECT_EQ(fuera.frontal.lista, Lineas{"lo de antes"});
    EXPECT_EQ(fuera.frontal.imagenes.size(), 1u);
    fuera.juego.Pulsar(Boton::Descripcion);
    EXPECT_TRUE(fuera.frontal.lista.empty());
}

TEST(Botones, ObjetosEnElOrdenDeLaAventura) {
    const struct {
        const char* nombre;
        Estado estado;
        Lineas lista;
    } casos[] = {
        {"NadaEncima", {}, {"- Bolsillos"}},
        {"TodoEnSuOrden", {.Biblia = kLoLleva, .Dinero = kLoLleva}, {"- Bolsillos", "- Dinero", "- Llave"}},
        {"LoDadoNoSale", {.Biblia = kYaNoLoTiene, .Dinero = kLoLleva}, {"- Bolsillos", "- Dinero"}},
        {"ValoresRarosNoSalen", {.Biblia = -1, .Dinero = 32767}, {"- Bolsillos"}},
    };
    for (const auto& c : casos) {
        Juguete j(c.estado);
        j.frontal.orden = "algo";
        j.juego.Pulsar(Boton::Objetos);
        EXPECT_EQ(j.frontal.lista, c.lista) << c.nombre;
        EXPECT_EQ(j.frontal.orden, "") << c.nombre;
        EXPECT_EQ(j.juego.estado(), c.estado) << c.nombre;
        EXPECT_EQ(j.frontal.imagenes.size(), 1u) << c.nombre;
    }
}

TEST(Botones, AyudaVaciaLaCajaYDejaLaLista) {
    Juguete j;
    j.frontal.orden = "coger";
    j.juego.Pulsar(Boton::Ayuda);
    EXPECT_EQ(j.frontal.orden, "");
    EXPECT_EQ(j.frontal.lista, (Lineas{"DESVÁN.", "Hay una llave en el suelo."}));
    EXPECT_EQ(j.frontal.imagen, Imagen::Ayuda);
}

TEST(Botones, FinDelJuegoTermina) {
    Juguete j;
    j.juego.Pulsar(Boton::Fin);
    EXPECT_EQ(j.frontal.terminaciones, 1);
    EXPECT_TRUE(j.juego.terminado());
    EXPECT_FALSE(j.frontal.final.has_value());
}

// --- La partida guardada, a través del almacén -----------------------------------

TEST(Partida, GuardarYCargar) {
    Juguete j;
    j.Orden("coger la llave");
    j.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(j.frontal.lista, Lineas{"Guardada."});
    EXPECT_EQ(j.almacen.guardada, (Estado{.Biblia = kLoLleva, .pantalla = kDesvan}));

    j.Orden("bajar");
    j.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(j.juego.estado(), (Estado{.Biblia = kLoLleva, .pantalla = kDesvan}));
    EXPECT_EQ(j.frontal.lista, Lineas{"DESVÁN."});
}

TEST(Partida, CargarDescribeYAplicaLoQueCambiaAlDescribir) {
    Juguete j;
    j.almacen.guardada = Estado{.AlcantarillaAbierta = 1, .pantalla = kSotano};
    j.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(j.frontal.lista, Lineas{"SÓTANO."});
    EXPECT_EQ(j.juego.estado(), (Estado{.pantalla = kSotano}));
}

TEST(Partida, LosFallosLoDicenYDejanLoQueSeLeyo) {
    Juguete j;
    j.almacen.admiteGuardar = false;
    j.frontal.orden = "a medias";
    j.juego.Pulsar(Boton::Guardar);
    EXPECT_EQ(j.frontal.lista, Lineas{"No se guardó."});
    EXPECT_EQ(j.frontal.orden, "");

    Juguete vacio;
    vacio.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(vacio.frontal.lista, Lineas{"No se cargó."});
    EXPECT_EQ(vacio.juego.estado(), (Estado{.pantalla = kDesvan}));

    // Se leen Biblia y DarRevista y falla: se quedan puestos y no se describe.
    Juguete medias;
    medias.almacen.guardada = Estado{.Biblia = kLoLleva, .DarRevista = 3, .pantalla = kSotano};
    medias.almacen.leibles = 2;
    medias.juego.Pulsar(Boton::Cargar);
    EXPECT_EQ(medias.frontal.lista, Lineas{"No se cargó."});
    EXPECT_EQ(medias.juego.estado(), (Estado{.Biblia = kLoLleva, .DarRevista = 3, .pantalla = kDesvan}));
}

TEST(Partida, UnaSalaQueNoExisteDejaLaListaVacia) {
    Juguete j;
    j.almacen.guardada = Estado{.pantalla = 13};
    j.juego.Pulsar(Boton::Cargar);
    EXPECT_TRUE(j.frontal.lista.empty());
    EXPECT_EQ(j.juego.estado().pantalla, 13);
}

// --- El azar --------------------------------------------------------------------

TEST(Azar, ElGeneradorDaLosValoresSacadosAMano) {
    // r = los 53 bits altos de splitmix64(microsegundos de la hora dentro del día) / 2^53,
    // y k = ⌊r × n⌋. Sacados a mano, fuera del juego.
    const struct {
        double hora;
        double r;
        int entreDos;
        int entreCuatro;
    } casos[] = {
        {0.0, 0.8833108082136426, 1, 3},
        {1.5, 0.5795888931668094, 1, 2},
        {36000.0, 0.613985476187232, 1, 2},
        {36000.001, 0.49931965689399516, 0, 1},
        {36000.002, 0.8897001929575213, 1, 3},
        {43200.25, 0.1540199482967075, 0, 0},
        {86399.999, 0.6873896409492166, 1, 2},
        {86400.0, 0.8833108082136426, 1, 3},  // la medianoche siguiente es la de hoy
        {-1.5, 0.5795888931668094, 1, 2},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(Aleatorio(c.hora), c.r) << c.hora;
        EXPECT_EQ(Sortear(c.hora, 2), c.entreDos) << c.hora;
        EXPECT_EQ(Sortear(c.hora, 4), c.entreCuatro) << c.hora;
    }
}

TEST(Azar, LasHorasDeLasPruebasSacanLoQueDicen) {
    for (int k = 0; k < 2; ++k) EXPECT_EQ(Sortear(HoraQueSaca(k, 2), 2), k) << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Sortear(HoraQueSaca(k, 4), 4), k) << k;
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
