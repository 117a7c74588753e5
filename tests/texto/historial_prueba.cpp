// Con un terminal delante, zarpon-texto recuerda las órdenes de la partida:
// la flecha arriba trae la anterior, como en una consola.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "carpeta.h"

namespace zarpon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kFlechaArriba = "\x1b[A";
constexpr auto kPlazo = 10s;  // sólo para no colgarse si algo va mal

class EnUnTerminal : public testing::Test {
protected:
    void SetUp() override {
        // HOME y las carpetas XDG, dentro de la carpeta de la prueba: así se ve
        // también que el historial no se guarda en ninguna de ellas.
        const std::string carpeta = carpeta_.ruta().string();
        const std::string xdg[][2] = {{"XDG_CONFIG_HOME", carpeta + "/config"},
                                      {"XDG_DATA_HOME", carpeta + "/datos"},
                                      {"XDG_STATE_HOME", carpeta + "/estado"},
                                      {"XDG_CACHE_HOME", carpeta + "/cache"},
                                      {"XDG_RUNTIME_DIR", carpeta}};
        hijo_ = forkpty(&maestro_, nullptr, nullptr, nullptr);
        ASSERT_GE(hijo_, 0);
        if (hijo_ == 0) {
            if (::chdir(carpeta.c_str()) != 0) _exit(127);
            ::setenv("HOME", carpeta.c_str(), 1);
            for (const auto& [nombre, valor] : xdg) ::setenv(nombre.c_str(), valor.c_str(), 1);
            ::setenv("TERM", "xterm", 1);
            ::execl(ZARPON_TEXTO, ZARPON_TEXTO, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    void TearDown() override {
        if (hijo_ > 0 && !esperado_) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
        if (maestro_ >= 0) ::close(maestro_);
    }

    void Teclear(const std::string& teclas) {
        ASSERT_EQ(::write(maestro_, teclas.data(), teclas.size()), static_cast<ssize_t>(teclas.size()));
    }

    // Lee lo que escriba el juego hasta que aparezca el texto buscado.
    bool Esperar(const std::string& buscado) {
        const auto limite = std::chrono::steady_clock::now() + kPlazo;
        while (pantalla_.find(buscado, visto_) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limite) return false;
            pollfd p{maestro_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char trozo[4096];
            const ssize_t n = ::read(maestro_, trozo, sizeof trozo);
            if (n <= 0) return false;
            pantalla_.append(trozo, static_cast<std::size_t>(n));
        }
        visto_ = pantalla_.find(buscado, visto_) + buscado.size();
        return true;
    }

    int EsperarFin() {
        int estado = 0;
        ::waitpid(hijo_, &estado, 0);
        esperado_ = true;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    pruebas::CarpetaTemporal carpeta_;
    int maestro_ = -1;
    pid_t hijo_ = -1;
    bool esperado_ = false;
    std::string pantalla_;
    std::size_t visto_ = 0;
};

TEST_F(EnUnTerminal, FlechaArribaRepiteLaOrdenAnterior) {
    ASSERT_TRUE(Esperar("> "));
    Teclear("coger churro\r");
    ASSERT_TRUE(Esperar("Vale, he cogido un churro"));
    Teclear(":salidas\r");
    ASSERT_TRUE(Esperar("La única salida es la PUERTA"));
    // Dos veces arriba: «:salidas» y después «coger churro».
    Teclear(std::string(kFlechaArriba) + kFlechaArriba + "\r");
    EXPECT_TRUE(Esperar("Vale, he cogido un churro")) << pantalla_;
    Teclear(":fin\r");
    EXPECT_EQ(EsperarFin(), 0);
    // El historial no se guarda en ninguna parte.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_.ruta()), fs::directory_iterator()), 0);
}

}  // namespace
}  // namespace zarpon
