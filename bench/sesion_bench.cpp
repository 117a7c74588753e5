// Lo que cuesta la sesión: un turno con su registro escrito en el disco,
// junto al mismo turno sin sesión, y una sesión de diez mil órdenes: lo que
// ocupa guardada, lo que tarda en retomarse y lo que tarda un deshacer.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "juego/el_zarpon.h"
#include "mentira/vista_de_mentira.h"
#include "sesion/sesion.h"

namespace zarpon {
namespace {

// El doble de siempre, sin apuntar lo que ya pasó: se juega sin fin.
pruebas::VistaDeMentira VistaMuda() {
    pruebas::VistaDeMentira vista;
    vista.apuntarLoPasado = false;
    return vista;
}

class SinPartida : public Almacen {
public:
    bool Guardar(const Estado&) override { return false; }
    bool Cargar(Estado&) override { return false; }
};

std::size_t Bytes(const sesion::CajonEnMemoria& cajon) {
    std::size_t total = 0;
    for (const auto& [n, t] : cajon.textos) total += t.size();
    return total;
}

double HoraFija() { return 40000.0; }

// Órdenes de las primeras salas, acierten o no: el juego nunca acaba.
constexpr std::array<const char*, 8> kOrdenes = {
    "coger el churro", "mirar el churro", "bailar una jota", "puerta",
    "hablar con el policía", "mirar", "coger churro", "ir al norte",
};

// Hoy: el turno del motor con su frontal, sin sesión.
void BM_TurnoSinSesion(benchmark::State& state) {
    pruebas::VistaDeMentira vista = VistaMuda();
    SinPartida partida;
    ElZarpon juego(vista, partida, HoraFija);
    juego.Arrancar();
    std::size_t i = 0;
    for (auto _ : state) {
        juego.Jugar(kOrdenes[i++ % kOrdenes.size()]);
        benchmark::DoNotOptimize(vista.lista.size());
    }
}
BENCHMARK(BM_TurnoSinSesion);

// El mismo turno por la sesión, con el registro escrito en un cajón.
template <typename HacerCajon>
void TurnoConSesion(benchmark::State& state, HacerCajon hacer) {
    pruebas::VistaDeMentira vista = VistaMuda();
    SinPartida partida;
    auto cajon = hacer();
    sesion::Sesion sesion(vista, partida, *cajon, HoraFija);
    sesion.Empezar();
    std::size_t i = 0;
    for (auto _ : state) {
        sesion.Intro(kOrdenes[i++ % kOrdenes.size()]);
        benchmark::DoNotOptimize(vista.lista.size());
    }
}

void BM_TurnoConSesionEnMemoria(benchmark::State& state) {
    TurnoConSesion(state, [] { return std::make_unique<sesion::CajonEnMemoria>(); });
}
BENCHMARK(BM_TurnoConSesionEnMemoria);

// Con la carpeta de estado de verdad: temporal, escrito y renombrado.
void BM_TurnoConSesionEnDisco(benchmark::State& state) {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zarpon-medida-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) {
        state.SkipWithError("sin carpeta temporal");
        return;
    }
    TurnoConSesion(state, [&] { return std::make_unique<sesion::CajonEnCarpeta>(plantilla); });
    std::filesystem::remove_all(plantilla);
}
BENCHMARK(BM_TurnoConSesionEnDisco);

// Turnos en el tope, en el disco: cada trozo que se sella olvida el más
// antiguo. Lo que importa es el peor turno (el que sella y recorta), que no
// puede reescribir la sesión entera: va en «peor_ms».
void BM_TurnoConSesionEnDiscoEnElTope(benchmark::State& state) {
    std::string plantilla = (std::filesystem::temp_directory_path() / "zarpon-medida-XXXXXX").string();
    if (::mkdtemp(plantilla.data()) == nullptr) {
        state.SkipWithError("sin carpeta temporal");
        return;
    }
    {
        pruebas::VistaDeMentira vista = VistaMuda();
        SinPartida partida;
        sesion::CajonEnCarpeta cajon(plantilla);
        sesion::Sesion sesion(vista, partida, cajon, HoraFija);
        sesion.Empezar();
        const std::string larga(200, 'x');
        std::size_t i = 0;
        // Hasta que se olvida el primer trozo sellado (el registro empieza
        // entonces en un recorte). Lo guardado no se queda en el tope sino
        // justo por debajo, al olvidar un trozo cada vez que lo pasa:
        // esperar a llegar a él no acababa nunca.
        while (!sesion.registro().eventos().front().recorte) {
            sesion.Intro(larga + std::to_string(i++));
        }
        double peor = 0;
        for (auto _ : state) {
            const std::string orden = larga + std::to_string(i++);
            const auto antes = std::chrono::steady_clock::now();
            sesion.Intro(orden);
            const std::chrono::duration<double, std::milli> duro = std::chrono::steady_clock::now() - antes;
            peor = std::max(peor, duro.count());
        }
        state.counters["peor_ms"] = peor;
    }
    std::filesystem::remove_all(plantilla);
}
BENCHMARK(BM_TurnoConSesionEnDiscoEnElTope)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Una sesión de diez mil órdenes, guardada en memoria.
sesion::CajonEnMemoria& SesionLarga() {
    static sesion::CajonEnMemoria cajon = [] {
        sesion::CajonEnMemoria c;
        pruebas::VistaDeMentira vista = VistaMuda();
        SinPartida partida;
        sesion::Sesion sesion(vista, partida, c, HoraFija);
        sesion.Empezar();
        for (int i = 0; i < 10000; ++i) sesion.Intro(kOrdenes[static_cast<std::size_t>(i) % kOrdenes.size()]);
        return c;
    }();
    return cajon;
}

void BM_Retomar10000Ordenes(benchmark::State& state) {
    sesion::CajonEnMemoria& cajon = SesionLarga();
    for (auto _ : state) {
        pruebas::VistaDeMentira vista = VistaMuda();
        SinPartida partida;
        sesion::Sesion sesion(vista, partida, cajon, HoraFija);
        if (!sesion.Empezar()) state.SkipWithError("no se retoma");
        benchmark::DoNotOptimize(vista.lista.size());
    }
    state.counters["bytes_guardados"] = static_cast<double>(Bytes(cajon));
}
BENCHMARK(BM_Retomar10000Ordenes)->Unit(benchmark::kMillisecond);

void BM_Deshacer10000Ordenes(benchmark::State& state) {
    sesion::CajonEnMemoria cajon = SesionLarga();
    pruebas::VistaDeMentira vista = VistaMuda();
    SinPartida partida;
    sesion::Sesion sesion(vista, partida, cajon, HoraFija);
    sesion.Empezar();
    for (auto _ : state) {
        sesion.Deshacer();
        state.PauseTiming();
        // Otra orden, para que siempre haya algo que deshacer.
        sesion.Intro("coger churro");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Deshacer10000Ordenes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarpon
