/* Lo que comparten las dos sondas: el reloj y lo que gasta un árbol de
 * procesos según /proc. */
#ifndef SONDAS_COMUN_H
#define SONDAS_COMUN_H

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

static double ahora_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Pico de memoria residente (VmHWM) de un proceso, en KiB. */
static long pico_kb(pid_t pid) {
    char ruta[64], linea[256];
    long kb = 0;
    snprintf(ruta, sizeof ruta, "/proc/%d/status", (int)pid);
    FILE *f = fopen(ruta, "r");
    if (!f) return 0;
    while (fgets(linea, sizeof linea, f))
        if (!strncmp(linea, "VmHWM:", 6)) { kb = strtol(linea + 6, NULL, 10); break; }
    fclose(f);
    return kb;
}

/* Lo que un árbol de procesos lleva gastado hasta ahora. */
struct Gasto {
    long pico_kb;       /* suma de VmHWM */
    long mayor_kb;      /* el VmHWM del proceso más grande */
    int procesos;
    double cpu_ms;      /* tiempo en la CPU, todos los hilos */
    double espera_ms;   /* tiempo listo para correr pero esperando CPU */
};

/* Suma /proc/PID/task/TID/schedstat de cada hilo y baja por los hijos. */
static void gasto_del_arbol(pid_t pid, struct Gasto *g) {
    const long kb = pico_kb(pid);
    g->pico_kb += kb;
    if (kb > g->mayor_kb) g->mayor_kb = kb;
    g->procesos++;
    char ruta[64];
    snprintf(ruta, sizeof ruta, "/proc/%d/task", (int)pid);
    DIR *dir = opendir(ruta);
    if (!dir) return;
    struct dirent *de;
    while ((de = readdir(dir))) {
        if (de->d_name[0] == '.') continue;
        char fichero[300];
        snprintf(fichero, sizeof fichero, "/proc/%d/task/%s/schedstat", (int)pid, de->d_name);
        FILE *f = fopen(fichero, "r");
        if (f) {
            unsigned long long en_cpu = 0, esperando = 0;
            if (fscanf(f, "%llu %llu", &en_cpu, &esperando) == 2) {
                g->cpu_ms += en_cpu / 1e6;
                g->espera_ms += esperando / 1e6;
            }
            fclose(f);
        }
        snprintf(fichero, sizeof fichero, "/proc/%d/task/%s/children", (int)pid, de->d_name);
        f = fopen(fichero, "r");
        if (!f) continue;
        int hijo;
        while (fscanf(f, "%d", &hijo) == 1) gasto_del_arbol(hijo, g);
        fclose(f);
    }
    closedir(dir);
}

#endif
