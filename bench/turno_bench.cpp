// Cuánto tarda un turno, una comparación y un turno con una orden enorme.
#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "juego/el_zarpon.h"
#include "mentira/vista_de_mentira.h"
#include "motor/coincide.h"
#include "mundo/mundo.h"

namespace zarpon {
namespace {

// El doble de siempre, sin apuntar lo que ya pasó: sólo se mide el motor.
pruebas::VistaDeMentira FrontalMudo() {
    pruebas::VistaDeMentira frontal;
    frontal.apuntarLoPasado = false;
    return frontal;
}

// Ni guarda ni carga: los turnos que se miden no tocan la partida.
class SinPartida : public Almacen {
public:
    bool Guardar(const Estado&) override { return false; }
    bool Cargar(Estado&) override { return false; }
};

double HoraFija() { return 40000.0; }

struct Turno {
    Valor sala;
    const char* orden;
};

// Lo que se suele escribir en cada sala, acierte o no.
constexpr std::array<Turno, 12> kMezcla = {{
    {kChurreria, "coger el churro"},
    {kCalle, "hablar con el policía"},
    {kBanco, "coger el dinero de la caja fuerte"},
    {kCallejon, "mirar en el cubo de la basura"},
    {kAlcantarilla, "dar los donuts a la rata"},
    {kCaminoAlcantarilla, "abrir la alcantarilla"},
    {kDeNuevoEnLaCalle, "ir al sur"},
    {kTioPenas, "sobornar al tío penas"},
    {kGaraje, "mirar la mesa"},
    {kEncarcelado, "hablar con el vigilante"},
    {kCuartel, "mirar la cama"},
    {kChurreria, "bailar una jota"},
}};

void BM_TurnoTipico(benchmark::State& state) {
    pruebas::VistaDeMentira frontal = FrontalMudo();
    SinPartida almacen;
    std::optional<ElZarpon> juego;
    std::size_t i = 0;
    for (auto _ : state) {
        const Turno& t = kMezcla[i++ % kMezcla.size()];
        juego.emplace(frontal, almacen, HoraFija, Estado{.pantalla = t.sala});
        juego->Interpretar(t.orden);
        benchmark::DoNotOptimize(frontal.lista.size());
    }
}
BENCHMARK(BM_TurnoTipico);

void BM_Coincide(benchmark::State& state) {
    const std::string orden = "Dar el churro al policía, por favor.";
    for (auto _ : state) benchmark::DoNotOptimize(Coincide("DAR CHURRO POLICIA", orden, mundo::ElMundoOriginal().sustituciones));
}
BENCHMARK(BM_Coincide);

// Una orden de 64 KiB pegada de una vez, en la sala con más reglas.
void BM_TurnoOrdenEnorme(benchmark::State& state) {
    pruebas::VistaDeMentira frontal = FrontalMudo();
    SinPartida almacen;
    std::optional<ElZarpon> juego;
    std::string orden;
    while (orden.size() < 64 * 1024) orden += "vamos a ver, conversar con el picoleto sobre el tío ";
    orden.resize(64 * 1024);
    for (auto _ : state) {
        juego.emplace(frontal, almacen, HoraFija, Estado{.pantalla = kCallejon});
        juego->Interpretar(orden);
        benchmark::DoNotOptimize(frontal.lista.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(orden.size()));
}
BENCHMARK(BM_TurnoOrdenEnorme)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarpon
