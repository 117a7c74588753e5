// zarpon-texto: El Zarpón en un terminal.
#include <csignal>
#include <cstdio>

#include "texto/terminal.h"

int main() {
    // Si quien lee se va, se acaba sin ruido en vez de morir por la señal.
    std::signal(SIGPIPE, SIG_IGN);
    return zarpon::texto::Jugar(stdin, stdout);
}
