/*
 * Helpers for the hostile-input tests: file utilities, a wording of wait statuses and three ways
 * of running code in a forked child. EnHijo runs a function under an alarm. EnMontajePropio runs a
 * scene in a private mount namespace with its own tmpfs and gets its report through a pipe.
 * Ejecutar and EjecutarEnTerminal run a program with its descriptors redirected to files or to a
 * pseudoterminal. Each parent waits for its child with Esperar, and each child ends through _exit
 * or exec, so it never returns into the test runner.
 */
#include "entorno.h"

#include "fuzz/comun/referencia.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace zarpon {
void PrintTo(const Estado& estado, std::ostream* salida) { *salida << referencia::Describir(estado); }
}  // namespace zarpon

namespace zarpon::hostil {

bool EscribirFichero(const fs::path& fichero, std::string_view contenido) {
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    f.close();
    // An error while opening or writing is still visible in fail() after close, so one check
    // covers every step.
    return !f.fail();
}

std::optional<std::string> LeerFichero(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return std::nullopt;
    // Reaching end of file is expected, so only bad() counts as a read error.
    std::string contenido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::nullopt;
    return contenido;
}

std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    std::error_code error;
    // A missing or unreadable folder gives an end iterator through error, so the result is an
    // empty list.
    for (const auto& entrada : fs::directory_iterator(carpeta, error)) nombres.push_back(entrada.path().filename());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

std::optional<std::uint64_t> BytesLeidos() {
    std::ifstream io("/proc/self/io");
    std::string clave;
    std::uint64_t valor = 0;
    // Reads key and number pairs until rchar:. For example, "rchar: 1234" gives 1234.
    while (io >> clave >> valor)
        if (clave == "rchar:") return valor;
    return std::nullopt;
}

std::string Explicar(int estado) {
    if (WIFEXITED(estado)) return "sale con " + std::to_string(WEXITSTATUS(estado));
    if (WIFSIGNALED(estado)) {
        const int senal = WTERMSIG(estado);
        return "muere por la señal " + std::to_string(senal) + " (" + ::strsignal(senal) + ")" +
               (senal == SIGALRM ? ": se quedó colgado" : "");
    }
    return "acaba de una forma rara (" + std::to_string(estado) + ")";
}

namespace {

int Esperar(pid_t hijo) {
    int estado = 0;
    // An interrupted wait is retried, and any other error throws.
    while (::waitpid(hijo, &estado, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    return estado;
}

void EscribirTodo(int fd, std::string_view datos) {
    while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        // A zero or failed write ends the loop and leaves the rest unwritten.
        if (n <= 0) return;
        datos.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string LeerTodo(int fd) {
    std::string datos;
    char trozo[4096];
    for (;;) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR) continue;
        // Zero means every writer has closed. An error also ends the loop, and what was read so
        // far is returned.
        if (n <= 0) return datos;
        datos.append(trozo, static_cast<std::size_t>(n));
    }
}

bool EscribirEn(const char* fichero, const std::string& texto) {
    const int fd = ::open(fichero, O_WRONLY);
    if (fd < 0) return false;
    // A single write, counted as success only when every byte went out.
    const bool bien = ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    ::close(fd);
    return bien;
}

// Un espacio de montajes propio: como root basta con separarlo; si no, hace
// falta además un espacio de usuarios en el que seguimos siendo quienes somos.
bool SepararMontajes(std::string& porque) {
    // As root, a new mount namespace is enough. Otherwise, or if that fails, a user namespace is
    // tried as well.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0) return true;
    // The ids are read before unshare, while they still mean the outer user.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        porque = std::string("no se puede separar el espacio de montajes: ") + std::strerror(errno);
        return false;
    }
    EscribirEn("/proc/self/setgroups", "deny");
    // Maps the outer id to the same number inside, one id each. For example, uid 1000 gives "1000
    // 1000 1\n".
    if (!EscribirEn("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1\n") ||
        !EscribirEn("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1\n")) {
        porque = "no se puede escribir el mapa de usuarios del espacio nuevo";
        return false;
    }
    return true;
}

}  // namespace

int EnHijo(const std::function<int()>& funcion, unsigned segundos) {
    // Flushing before fork stops buffered output from being written by both processes.
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (hijo == 0) {
        ::alarm(segundos);
        int codigo = 99;
        try {
            codigo = funcion();
        } catch (...) {
            // 98 marks an exception that escaped the function. _exit skips destructors and atexit
            // handlers, so the child runs no test-framework cleanup.
            codigo = 98;
        }
        ::_exit(codigo);
    }
    return Esperar(hijo);
}

std::optional<std::string> EnMontajePropio(const std::string& opciones,
                                           const std::function<std::string(const fs::path&)>& escena,
                                           std::string* porque) {
    // The folder belongs to the parent and is removed there. The child leaves through _exit, so
    // its copy never runs the destructor.
    CarpetaTemporal carpeta;
    int tubo[2];
    if (::pipe(tubo) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (hijo == 0) {
        ::close(tubo[0]);
        ::alarm(60);
        std::string motivo;
        if (!SepararMontajes(motivo)) {
            // The first byte tags the message: N means the setup failed and a reason follows, S
            // means the scene ran and its complaints follow. Both exit with 0.
            EscribirTodo(tubo[1], "N" + motivo);
            ::_exit(0);
        }
        // Que nada de lo que se monte aquí se vea fuera.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", carpeta.ruta().c_str(), "tmpfs", 0, opciones.c_str()) != 0) {
            EscribirTodo(tubo[1], std::string("Nno se puede montar un tmpfs: ") + std::strerror(errno));
            ::_exit(0);
        }
        std::string quejas;
        try {
            // An exception becomes a complaint, so it travels back through the pipe.
            quejas = escena(carpeta.ruta());
        } catch (const std::exception& e) {
            quejas = std::string("excepción: ") + e.what();
        }
        EscribirTodo(tubo[1], "S" + quejas);
        ::umount2(carpeta.ruta().c_str(), MNT_DETACH);
        ::_exit(0);
    }
    ::close(tubo[1]);
    // The parent has closed its write end, so this read ends when the child's end closes. Reading
    // before waiting keeps a child blocked on a full pipe from never exiting.
    const std::string recibido = LeerTodo(tubo[0]);
    ::close(tubo[0]);
    const int estado = Esperar(hijo);
    // A signal, such as SIGALRM after 60 seconds, or a nonzero exit is returned as a complaint,
    // together with any message after the tag byte.
    if (!(WIFEXITED(estado) && WEXITSTATUS(estado) == 0))
        return "la escena " + Explicar(estado) + (recibido.empty() ? "" : ": " + recibido.substr(1));
    // The child exited with 0 without writing a tag.
    if (recibido.empty()) return "la escena no dijo nada";
    if (recibido[0] == 'N') {
        if (porque != nullptr) *porque = recibido.substr(1);
        return std::nullopt;
    }
    // After the S tag, an empty string means the scene found nothing wrong.
    return recibido.substr(1);
}

Ejecucion Ejecutar(const fs::path& programa, const Preparacion& preparacion) {
    // The output files sit in a folder of the parent, removed on return after they have been read.
    CarpetaTemporal salidas;
    const fs::path salida = salidas / "salida";
    const fs::path errores = salidas / "errores";
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (hijo == 0) {
        // Lo que el programa haga con SIGPIPE es cosa suya, no herencia nuestra.
        std::signal(SIGPIPE, SIG_DFL);
        const int err = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Each setup step has its own exit code: 120 stderr, 121 pipe, 122 stdout, 123 stdin, 124
        // chdir and 127 exec.
        if (err < 0 || ::dup2(err, 2) < 0) ::_exit(120);
        int out = -1;
        switch (preparacion.salida) {
            case Preparacion::Salida::Fichero:
                out = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                break;
            case Preparacion::Salida::Llena:
                // Every write to /dev/full fails with no space left.
                out = ::open("/dev/full", O_WRONLY);
                break;
            case Preparacion::Salida::TuberiaRota: {
                int tubo[2];
                if (::pipe(tubo) != 0) ::_exit(121);
                ::close(tubo[0]);
                out = tubo[1];
                break;
            }
            case Preparacion::Salida::Cerrada:
                break;
        }
        if (out >= 0 && ::dup2(out, 1) < 0) ::_exit(122);
        int in = -1;
        if (preparacion.entrada) {
            in = ::open(preparacion.entrada->c_str(), O_RDONLY);
            if (in < 0 || ::dup2(in, 0) < 0) ::_exit(123);
        }
        // Descriptors 0 to 2 are skipped because an open may have returned one of them while it
        // was free, and it is now a standard descriptor.
        for (const int fd : {err, out, in})
            if (fd > 2) ::close(fd);
        // These closes come after every dup2, so the descriptors stay closed when the program
        // starts.
        if (preparacion.salida == Preparacion::Salida::Cerrada) ::close(1);
        if (preparacion.cerrarEntrada) ::close(0);
        if (!preparacion.carpeta.empty() && ::chdir(preparacion.carpeta.c_str()) != 0) ::_exit(124);
        // En castellano, lo tenga quien lo tenga quien pasa las pruebas.
        ::setenv("LANGUAGE", "es", 1);
        ::alarm(preparacion.segundos);
        ::execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Ejecucion ejecucion;
    ejecucion.estado = Esperar(hijo);
    ejecucion.salida = LeerFichero(salida).value_or("");
    ejecucion.errores = LeerFichero(errores).value_or("");
    return ejecucion;
}

std::optional<Ejecucion> EjecutarEnTerminal(const fs::path& programa, const std::vector<std::string>& lineas,
                                            const fs::path& carpeta, unsigned segundos) {
    const int amo = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The pseudoterminal side cannot be opened until grantpt and unlockpt succeed. O_NOCTTY keeps
    // the parent from taking it as its terminal.
    if (amo < 0 || ::grantpt(amo) != 0 || ::unlockpt(amo) != 0) {
        if (amo >= 0) ::close(amo);
        return std::nullopt;
    }
    const std::string esclavo = ::ptsname(amo);
    CarpetaTemporal salidas;
    const fs::path errores = salidas / "errores";
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (hijo == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        // Una sesión nueva, con el pseudoterminal como terminal de control.
        ::setsid();
        // Opened after setsid without O_NOCTTY, so it becomes the controlling terminal of the new
        // session.
        const int fd = ::open(esclavo.c_str(), O_RDWR);
        const int err = ::open(errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || err < 0 || ::dup2(fd, 0) < 0 || ::dup2(fd, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
        if (fd > 2) ::close(fd);
        if (err > 2) ::close(err);
        if (::chdir(carpeta.c_str()) != 0) ::_exit(124);
        ::setenv("TERM", "xterm", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("LANGUAGE", "es", 1);
        ::setenv("INPUTRC", "/dev/null", 1);
        ::alarm(segundos);
        ::execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }

    // Se lee todo lo que escribe; cuando acaba en el indicador, está
    // esperando: entonces va la línea siguiente (y al final, Control-D).
    Ejecucion ejecucion;
    std::size_t siguiente = 0;
    bool acabado = false;
    while (true) {
        const bool esperando = ejecucion.salida.size() >= 2 &&
                               ejecucion.salida.compare(ejecucion.salida.size() - 2, 2, "> ") == 0;
        if (esperando && !acabado) {
            // Enter on a terminal is "\r". With two lines, the first prompt gets lines[0], the
            // second lines[1] and the third Control-D.
            const std::string linea = siguiente < lineas.size() ? lineas[siguiente] + "\r" : std::string("\x04");
            // After Control-D, no later prompt gets an answer.
            acabado = siguiente == lineas.size();
            ++siguiente;
            EscribirTodo(amo, linea);
            ejecucion.salida += "\n";  // para no volver a ver el mismo indicador
        }
        pollfd espera{amo, POLLIN, 0};
        // Waits at most 1000 ms for output.
        const int listo = ::poll(&espera, 1, 1000);
        if (listo < 0 && errno == EINTR) continue;
        if (listo == 0) {
            // Nada en un segundo: ¿sigue vivo?
            int estado = 0;
            // WNOHANG returns the pid only once the child has ended. Any output still unread at
            // that point is not collected.
            if (::waitpid(hijo, &estado, WNOHANG) == hijo) {
                ejecucion.estado = estado;
                ::close(amo);
                ejecucion.errores = LeerFichero(errores).value_or("");
                return ejecucion;
            }
            continue;
        }
        char trozo[65536];
        const ssize_t n = ::read(amo, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // EIO: el otro lado ya no está
        ejecucion.salida.append(trozo, static_cast<std::size_t>(n));
    }
    ::close(amo);
    // After end of file, this blocks until the child ends.
    ejecucion.estado = Esperar(hijo);
    ejecucion.errores = LeerFichero(errores).value_or("");
    return ejecucion;
}

}  // namespace zarpon::hostil
