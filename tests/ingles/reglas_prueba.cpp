// Las partidas inglesas de tests/transcripciones/en, entre todas, disparan
// cada regla de cada sala y las de lo común al menos una vez: ninguna regla
// se queda sin probar en inglés tal como se juega, con sus textos de verdad
// escritos línea a línea en las transcripciones.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "carpeta.h"
#include "idioma/eleccion.h"
#include "motor/aventura.h"
#include "mundo/mundo.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

namespace fs = std::filesystem;

// Una regla por su sala (0, las de lo común) y su nombre.
using NombreDeRegla = std::pair<Valor, std::string>;

// Las reglas que ninguna orden inglesa puede disparar, a propósito. En
// castellano, la tabla deja muertos cuatro patrones (los de VER y CONVERSAR;
// tests/mundo/vocabulario_prueba.cpp), pero cada una de sus reglas tiene
// otro patrón vivo, y en inglés sus patrones son otros: no queda ninguna.
const std::set<NombreDeRegla> kMuertasAProposito = {};

// El motor de las transcripciones, que apunta cada regla que contesta.
class JugadorQueApunta : public JugadorDelMotor {
public:
    JugadorQueApunta(const fs::path& partida, const mundo::Edicion& edicion, std::set<const Regla*>& disparadas)
        : JugadorDelMotor(partida, edicion), disparadas_(disparadas) {}

    void Jugar(const Paso& paso) override {
        JugadorDelMotor::Jugar(paso);
        if (const Regla* regla = juego().reglaDelTurno()) disparadas_.insert(regla);
    }

private:
    std::set<const Regla*>& disparadas_;
};

// Todas las reglas del mundo que se juega, con su nombre.
std::map<const Regla*, NombreDeRegla> TodasLasReglas(const Aventura& mundo) {
    std::map<const Regla*, NombreDeRegla> todas;
    for (Valor n = kPrimeraSala; n <= kUltimaSala; ++n)
        for (const Regla& regla : mundo.sala(n)->reglas) todas.emplace(&regla, NombreDeRegla{n, regla.nombre});
    todas.emplace(&mundo.reglaPrevia, NombreDeRegla{0, mundo.reglaPrevia.nombre});
    for (const Regla& regla : mundo.colaComun) todas.emplace(&regla, NombreDeRegla{0, regla.nombre});
    return todas;
}

TEST(ReglasEnIngles, LasTranscripcionesDisparanCadaReglaDeCadaSala) {
    const EnLengua ingles(LaLengua("en"));
    const std::map<const Regla*, NombreDeRegla> todas = TodasLasReglas(ingles.edicion().aventura());
    // Las doce salas (62 reglas) y lo común (la previa y las dos de la cola).
    ASSERT_EQ(todas.size(), 65u);

    std::set<const Regla*> disparadas;
    const auto transcripciones = Transcripciones(fs::path(ZARPON_DATOS_PRUEBAS) / "transcripciones" / "en");
    ASSERT_FALSE(transcripciones.empty());
    for (const fs::path& fichero : transcripciones) {
        const CarpetaTemporal carpeta;
        JugadorQueApunta jugador(carpeta / "partida.dat", ingles, disparadas);
        Transcribir(LeerGuion(fichero, ingles), jugador, ingles);
    }

    for (const Regla* regla : disparadas)
        EXPECT_TRUE(todas.contains(regla)) << "una regla que no es del mundo inglés: «" << regla->nombre << "»";
    std::set<NombreDeRegla> sinDisparar;
    for (const auto& [regla, nombre] : todas)
        if (!disparadas.contains(regla)) sinDisparar.insert(nombre);
    // Lo que falta, o lo que se dispara aunque se diga muerto, regla a regla.
    std::string diferencias;
    for (const auto& [sala, nombre] : sinDisparar)
        if (!kMuertasAProposito.contains({sala, nombre}))
            diferencias += "\n  no se dispara: sala " + std::to_string(sala) + ", «" + nombre + "»";
    for (const auto& [sala, nombre] : kMuertasAProposito)
        if (!sinDisparar.contains({sala, nombre}))
            diferencias += "\n  muerta a propósito y se dispara, o no existe: sala " + std::to_string(sala) + ", «" +
                           nombre + "»";
    EXPECT_TRUE(sinDisparar == kMuertasAProposito) << diferencias;
}

// Las reglas se conocen por su sala y su nombre: en cada sala, y en lo común,
// ningún nombre falta ni se repite, así que cada una se cuenta aparte.
TEST(ReglasEnIngles, CadaReglaTieneUnNombreSoloSuyo) {
    const EnLengua ingles(LaLengua("en"));
    const std::map<const Regla*, NombreDeRegla> todas = TodasLasReglas(ingles.edicion().aventura());
    std::set<NombreDeRegla> nombres;
    for (const auto& [regla, nombre] : todas) {
        EXPECT_FALSE(nombre.second.empty()) << "sala " << nombre.first;
        EXPECT_TRUE(nombres.insert(nombre).second) << "sala " << nombre.first << ": «" << nombre.second << "»";
    }
}

}  // namespace
}  // namespace zarpon::pruebas
