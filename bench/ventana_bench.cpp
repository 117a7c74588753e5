// Un turno en la ventana, como lo espera el jugador: Intro en la caja, el
// turno y la ventana pintada otra vez. Con la sesión escrita en una carpeta
// de verdad y con la sesión sin guardar en ninguna parte (lo que costaba un
// turno antes de que hubiera sesión, más lo que apunta en memoria).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <filesystem>

#include "ventanas/form1.h"

namespace {

constexpr std::array<const char*, 8> kOrdenes = {
    "coger el churro", "mirar el churro", "bailar una jota", "puerta",
    "hablar con el policía", "mirar", "coger churro", "ir al norte",
};

void Turnos(benchmark::State& state, const std::filesystem::path& carpeta) {
    QTemporaryDir partidas;
    zarpon::ventanas::Form1 ventana([] {}, [] { return 40000.0; },
                                    std::filesystem::path(partidas.path().toStdString()) / "partida.dat", carpeta);
    ventana.show();
    QApplication::processEvents();
    auto* caja = ventana.findChild<QLineEdit*>(QStringLiteral("Text1"));
    std::size_t i = 0;
    for (auto _ : state) {
        caja->setText(QString::fromUtf8(kOrdenes[i++ % kOrdenes.size()]));
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(caja, &intro);
        ventana.repaint();
    }
}

void BM_TurnoEnLaVentanaSinGuardarSesion(benchmark::State& state) { Turnos(state, {}); }
BENCHMARK(BM_TurnoEnLaVentanaSinGuardarSesion)->Unit(benchmark::kMicrosecond);

void BM_TurnoEnLaVentanaConLaSesionEnDisco(benchmark::State& state) {
    QTemporaryDir estado;
    Turnos(state, estado.path().toStdString());
}
BENCHMARK(BM_TurnoEnLaVentanaConLaSesionEnDisco)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
