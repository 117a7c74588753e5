/*
 * Provides the game's clock and a generator with no state: each draw hashes the time of day, so
 * the same seed always yields the same number.
 */
#include "motor/azar.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace zarpon {

namespace {

constexpr double kSegundosPorDia = 86400.0;
constexpr double kMicrosegundosPorSegundo = 1e6;

// splitmix64: pocas líneas, y cualquier bit de la semilla se nota en todos
// los del resultado.
std::uint64_t Mezclar(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

constexpr int kBitsDeMantisa = 53;

}  // namespace

double SegundosDesdeMedianoche() {
    using namespace std::chrono;
    const auto ahora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&t, &local);
    // The broken-down local time keeps whole seconds only, so the fraction comes from the epoch
    // count; 13:05:07.25 gives 47107.25.
    const double fraccion =
        duration<double>(ahora.time_since_epoch()).count() - std::floor(duration<double>(ahora.time_since_epoch()).count());
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraccion;
}

double Aleatorio(double semilla) {
    // NaN and infinities count as 0. The sign is then dropped and whole days wrap, so 86401.5 and
    // -1.5 both become 1.5, that is 1500000 microseconds.
    if (!std::isfinite(semilla)) semilla = 0.0;
    const double acotada = std::fmod(std::fabs(semilla), kSegundosPorDia);
    const auto micro = static_cast<std::uint64_t>(std::llround(acotada * kMicrosegundosPorSegundo));
    // Keeps the top 53 bits and scales them by 2^-53, so the result is an exact double in [0, 1).
    return static_cast<double>(Mezclar(micro) >> (64 - kBitsDeMantisa)) *
           std::ldexp(1.0, -kBitsDeMantisa);
}

int Sortear(double segundos, int n) {
    const int k = static_cast<int>(Aleatorio(segundos) * n);
    // Guards against rounding in the product reaching n, so the last option absorbs that case; r =
    // 0.5 with n = 3 gives 1.
    return k < n ? k : n - 1;
}

}  // namespace zarpon
