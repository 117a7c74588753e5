/* ventana: cuánto tarda un programa de X en enseñar su primera ventana y en
 * pintarla, sin sondear: escucha los eventos del servidor.
 *
 *   ventana [-t SEGUNDOS] -- ORDEN [ARG...]
 *
 * Se conecta a $DISPLAY antes de nada, escucha en la ventana raíz los
 * MapNotify de las ventanas de primer nivel y, con la extensión DAMAGE,
 * cualquier dibujo en la pantalla. Luego arranca ORDEN (fork+exec, en su propio
 * grupo de procesos) y escribe una línea:
 *
 *   startup_ms=  desde justo antes del fork() hasta el primer MapNotify de una
 *                ventana de primer nivel (la ventana ya está puesta)
 *   rss_kb=      suma de VmHWM del árbol de procesos en ese momento
 *   paint_ms=    hasta el primer dibujo en pantalla después de ponerla (para
 *                Qt, el primer volcado de su memoria de dibujo); NA si no
 *                llega en 5 s
 *   paint_rss_kb= la misma suma en ese momento
 *   cpu_ms=      CPU gastada por todos los hilos del árbol hasta el dibujo
 *   espera_ms=   tiempo que esos hilos pasaron listos esperando una CPU libre
 *   procs=, max_proc_kb=  procesos del árbol y el VmHWM del mayor
 *
 * Después mata el grupo (TERM y, al segundo, KILL). Pensada para un servidor X
 * propio donde nadie más pinta. Compilar:
 *   cc -O2 -o ventana ventana.c -lX11 -lXdamage -lXfixes
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "comun.h"

int main(int argc, char **argv) {
    double limite_s = 20;
    int i = 1;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "-t") && i + 1 < argc) limite_s = atof(argv[++i]);
        else if (!strcmp(argv[i], "--")) { ++i; break; }
        else break;
    }
    if (i >= argc) { fprintf(stderr, "uso: ventana [-t SEGUNDOS] -- ORDEN [ARG...]\n"); return 2; }

    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "ventana: no se puede abrir la pantalla\n"); return 2; }
    Window raiz = DefaultRootWindow(d);
    int ev_dano = 0, err_dano = 0;
    const int hay_dano = XDamageQueryExtension(d, &ev_dano, &err_dano);
    if (hay_dano) {
        int ma, mi;
        XDamageQueryVersion(d, &ma, &mi);
        XDamageCreate(d, raiz, XDamageReportRawRectangles);
    }
    XSelectInput(d, raiz, SubstructureNotifyMask);
    XSync(d, True); /* fuera el primer aviso de daño, que es la pantalla entera */

    /* Los huérfanos de ORDEN vuelven a nosotros para recogerlos. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const double t0 = ahora_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        close(ConnectionNumber(d));
        execvp(argv[i], argv + i);
        fprintf(stderr, "ventana: no se puede ejecutar %s: %s\n", argv[i], strerror(errno));
        _exit(127);
    }
    setpgid(pid, pid);

    double t_puesta = -1, t_dibujo = -1;
    struct Gasto en_puesta = {0}, en_dibujo = {0};
    int estado = 0, acabado = 0;
    const int fd = ConnectionNumber(d);
    for (;;) {
        const double t = ahora_ms();
        if (t_puesta >= 0 && (!hay_dano || t - t_puesta > 5000 || t_dibujo >= 0)) break;
        if (t - t0 > limite_s * 1000) break;
        if (waitpid(pid, &estado, WNOHANG) == pid) { acabado = 1; break; }
        if (!XPending(d)) {
            struct pollfd p = {fd, POLLIN, 0};
            poll(&p, 1, 50);
            if (!XPending(d)) continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        const double te = ahora_ms();
        const int es_dano = hay_dano && e.type == ev_dano + XDamageNotify;
        if (e.type == MapNotify && e.xmap.event == raiz && !e.xmap.override_redirect) {
            if (t_puesta < 0) { t_puesta = te; gasto_del_arbol(pid, &en_puesta); }
        } else if (es_dano && t_puesta >= 0 && t_dibujo < 0) {
            t_dibujo = te;
            gasto_del_arbol(pid, &en_dibujo);
        }
    }

    if (!acabado) {
        kill(-pid, SIGTERM);
        for (int k = 0; k < 100 && waitpid(pid, &estado, WNOHANG) != pid; ++k) usleep(10000);
        if (kill(pid, 0) == 0) { kill(-pid, SIGKILL); waitpid(pid, &estado, 0); }
        kill(-pid, SIGKILL);
    }
    for (int k = 0; k < 200; ++k) {
        const pid_t r = waitpid(-1, NULL, WNOHANG);
        if (r < 0) break;
        if (r == 0) usleep(10000);
    }
    XCloseDisplay(d);

    if (t_puesta < 0) {
        printf("startup_ms=NA rss_kb=NA error=%s\n", acabado ? "exited-before-map" : "timeout");
        return 1;
    }
    printf("startup_ms=%.1f rss_kb=%ld", t_puesta - t0, en_puesta.pico_kb);
    if (t_dibujo >= 0)
        printf(" paint_ms=%.1f paint_rss_kb=%ld cpu_ms=%.1f espera_ms=%.1f", t_dibujo - t0,
               en_dibujo.pico_kb, en_dibujo.cpu_ms, en_dibujo.espera_ms);
    else
        printf(" paint_ms=NA paint_rss_kb=NA");
    printf(" procs=%d max_proc_kb=%ld\n", en_puesta.procesos,
           t_dibujo >= 0 ? en_dibujo.mayor_kb : en_puesta.mayor_kb);
    return 0;
}
