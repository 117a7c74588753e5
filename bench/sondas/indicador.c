/* indicador: cuánto tarda un programa de terminal en pedir su primera orden,
 * en un pseudoterminal de 80 × 24 con TERM=xterm, y su pico de memoria.
 *
 *   indicador [-p CARÁCTER] [-t SEGUNDOS] [-u USUARIO] -- ORDEN [ARG...]
 *
 * El indicador está a la vista cuando el último carácter visible que el
 * programa ha escrito (sin secuencias de escape, blancos ni caracteres de
 * control) es CARÁCTER ('>' si no se dice) al acabar una lectura: lo ha
 * escrito y ha dejado de escribir. Escribe una línea:
 *   startup_ms=  desde justo antes de forkpty() hasta esa lectura
 *   rss_kb=      suma de VmHWM del árbol de procesos en ese momento
 *   cpu_ms=, espera_ms=  CPU gastada y tiempo esperando CPU, como «ventana»
 * y luego manda TERM a la sesión (KILL al segundo). Con -u, el programa
 * corre como ese usuario, con la carpeta de trabajo por casa: el frotz de
 * curses no quiere correr como root. Compilar:
 *   cc -O2 -o indicador indicador.c -lutil
 */
#define _GNU_SOURCE
#include <errno.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "comun.h"

int main(int argc, char **argv) {
    int indicador = '>';
    double limite_s = 20;
    const char *usuario = NULL;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "-p") && i + 1 < argc) indicador = (unsigned char)argv[++i][0];
        else if (!strcmp(argv[i], "-t") && i + 1 < argc) limite_s = atof(argv[++i]);
        else if (!strcmp(argv[i], "-u") && i + 1 < argc) usuario = argv[++i];
        else if (!strcmp(argv[i], "--")) { ++i; break; }
        else break;
    }
    if (i >= argc) {
        fprintf(stderr, "uso: indicador [-p CARÁCTER] [-t SEGUNDOS] [-u USUARIO] -- ORDEN [ARG...]\n");
        return 2;
    }
    const struct passwd *pw = NULL;
    if (usuario && !(pw = getpwnam(usuario))) { fprintf(stderr, "indicador: no hay usuario %s\n", usuario); return 2; }
    char casa[4096] = "";
    if (pw && !getcwd(casa, sizeof casa)) { perror("indicador: getcwd"); return 2; }

    struct winsize ws = {24, 80, 0, 0};
    int maestro;
    const double t0 = ahora_ms();
    const pid_t pid = forkpty(&maestro, NULL, NULL, &ws);
    if (pid < 0) { perror("indicador: forkpty"); return 2; }
    if (pid == 0) {
        setenv("TERM", "xterm", 1);
        if (pw) {
            if (setgroups(0, NULL) || setgid(pw->pw_gid) || setuid(pw->pw_uid)) _exit(126);
            setenv("HOME", casa, 1);
        }
        execvp(argv[i], argv + i);
        fprintf(stderr, "indicador: no se puede ejecutar %s: %s\n", argv[i], strerror(errno));
        _exit(127);
    }

    /* escape: 0 texto, 1 tras ESC, 2 en CSI, 3 en una cadena OSC/DCS, 4 un byte más */
    int escape = 0, ultimo = 0, visto = 0;
    double t1 = 0;
    char buf[65536];
    while (!visto && ahora_ms() - t0 < limite_s * 1000) {
        struct pollfd p = {maestro, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(maestro, buf, sizeof buf);
        if (n <= 0) break; /* EIO: el programa ha cerrado el terminal */
        for (ssize_t k = 0; k < n; ++k) {
            const unsigned char c = buf[k];
            switch (escape) {
            case 1:
                if (c == '[') escape = 2;
                else if (c == ']' || c == 'P') escape = 3;
                else if (c == '(' || c == ')' || c == '#') escape = 4;
                else escape = 0;
                continue;
            case 2: if (c >= 0x40 && c <= 0x7e) escape = 0; continue;
            case 3: if (c == 7) escape = 0; else if (c == 0x1b) escape = 4; continue;
            case 4: escape = 0; continue;
            }
            if (c == 0x1b) { escape = 1; continue; }
            if (c <= ' ' || c == 0x7f) continue;
            ultimo = c;
        }
        if (ultimo == indicador && escape == 0) { visto = 1; t1 = ahora_ms(); }
    }
    struct Gasto g = {0};
    if (visto) gasto_del_arbol(pid, &g);
    kill(-pid, SIGTERM); /* forkpty lo ha hecho jefe de sesión y de grupo */
    int estado, k;
    for (k = 0; k < 100 && waitpid(pid, &estado, WNOHANG) != pid; ++k) usleep(10000);
    if (k == 100) { kill(-pid, SIGKILL); waitpid(pid, &estado, 0); }
    close(maestro);
    if (!visto) { printf("startup_ms=NA rss_kb=NA error=no-prompt\n"); return 1; }
    printf("startup_ms=%.1f rss_kb=%ld cpu_ms=%.1f espera_ms=%.1f procs=%d\n", t1 - t0, g.pico_kb, g.cpu_ms,
           g.espera_ms, g.procesos);
    return 0;
}
