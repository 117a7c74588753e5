/*
 * Builds a shell environment prefix that puts HOME and every XDG folder inside a given folder, and
 * runs a shell command through popen, collecting all it prints on standard output together with
 * how it ended.
 */
#include "programa.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace zarpon::pruebas {

std::string EntornoEn(const std::filesystem::path& casa) {
    const std::string c = "'" + casa.string();
    return "HOME=" + c + "' XDG_CONFIG_HOME=" + c + "/config' XDG_DATA_HOME=" + c + "/datos' XDG_STATE_HOME=" + c +
           "/estado' XDG_CACHE_HOME=" + c + "/cache' XDG_RUNTIME_DIR=" + c + "'";
}

Salida Correr(const std::string& orden) {
    Salida salida;
    FILE* tubo = popen(orden.c_str(), "r");
    if (tubo == nullptr) return salida;
    std::array<char, 4096> trozo{};
    std::size_t n;
    while ((n = std::fread(trozo.data(), 1, trozo.size(), tubo)) > 0) salida.texto.append(trozo.data(), n);
    const int estado = pclose(tubo);
    // Any status that is not a normal exit, such as death by a signal, leaves -1.
    salida.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return salida;
}

}  // namespace zarpon::pruebas
