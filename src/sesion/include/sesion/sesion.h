// La sesión del jugador: el juego con todo lo que un frontal hace sin
// dibujar. Lleva el historial de las flechas, deshacer, la transcripción y
// el registro con el que el juego se retoma tras una interrupción (una
// pestaña cerrada, un programa matado, un corte de luz).
//
// Las seis salidas del juego (una orden con FIN, Escape, Fin del juego,
// cerrar la ventana y salir de una ventana del final) acaban también la
// sesión: la próxima vez se empieza en la sala 1. Cualquier otra cosa que
// pare el juego es una interrupción, y la próxima vez se sigue donde estaba.
//
// La partida guardada (partida.dat) no pasa nunca por aquí: sólo la tocan
// Guardar Partida y Cargar Partida, como siempre.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "juego/el_zarpon.h"
#include "motor/almacen.h"
#include "motor/azar.h"
#include "motor/estado.h"
#include "mundo/traduccion.h"
#include "sesion/cajon.h"
#include "sesion/historial.h"
#include "sesion/botones.h"
#include "sesion/registro.h"
#include "sesion/textos.h"
#include "sesion/trozos.h"
#include "sesion/vista.h"

namespace zarpon::sesion {

// El mundo que se juega, y los textos que la sesión dice, son los de la
// edición que se le da (mundo::Edicion): la monta el main del programa y
// vive más que la sesión. Sin dársela, el original castellano.
class Sesion : private Frontal {
public:
    Sesion(Vista& vista, Almacen& partida, Cajon& cajon, Reloj reloj = SegundosDesdeMedianoche,
           const mundo::Edicion& edicion = mundo::EdicionOriginal());
    Sesion(const Sesion&) = delete;
    Sesion& operator=(const Sesion&) = delete;

    // Al abrirse: la sesión que quedó a medias, tal como estaba (la lista, el
    // dibujo, el estado, el historial, los pasos y la transcripción), o la
    // sala 1. Si se perdió algo, se sigue desde lo último que se pudo leer y
    // se avisa; si no se puede leer nada, se aparta lo que hubiera, se
    // empieza de nuevo y se avisa. Si otra copia del juego tiene la sesión,
    // esta juega sin guardarla y lo avisa. Devuelve si se retomó una.
    bool Empezar();

    // Intro en la caja de órdenes con esta orden escrita: cambia el dibujo
    // y la juega. Si es una de las órdenes de la sesión (sesion/ordenes.h),
    // hace lo suyo sin pasar por las reglas.
    void Intro(std::string_view orden);
    void Pulsar(Boton boton);
    // Las flechas en la caja de órdenes.
    void Anterior();
    void Siguiente();

    // Vuelve a como estaba todo justo antes de la última orden o carga.
    void Deshacer();
    // El jugador pide una partida nueva: la sala 1 de nuevo, con sesión y
    // transcripción nuevas. Tras una de las salidas del juego, nada.
    void NuevaPartida();
    // Una de las salidas del juego que no pasa por el motor (Escape tras su
    // aviso, cerrar la ventana, salir de la ventana del final).
    void Acabar();

    // Se pasa a otra lengua a media partida (o con la partida ya acabada):
    // el juego sigue en el mismo estado, con el mundo de esa edición, que
    // tiene que vivir más que la sesión. Lo ya dicho, en la lista y en la
    // transcripción, se queda como se dijo.
    void CambiarLengua(const mundo::Edicion& edicion);
    // Tras cambiar de lengua, lo que se ve se pasa a ella en el acto: la
    // lista describe otra vez la sala en que se está, como DESCRIPCIÓN, pero
    // sin ser un turno. No se apunta en el registro ni en la transcripción,
    // no se deshace, no cambia el estado ni el dibujo, y la caja se queda con
    // lo escrito. Se anuncia, como una respuesta. Con el juego acabado, nada.
    void DescribirDeNuevo();
    // El cajón dio por guardado lo que al final no llegó a él (lo retenía
    // para escribirlo después y entonces falló): la sesión se escribe otra
    // vez entera, y si tampoco se puede, se avisa como en cualquier turno.
    void GuardarEntero();
    const mundo::Edicion& edicion() const { return *edicion_; }

    // La transcripción entera de la sesión, línea a línea.
    std::vector<std::string> Transcripcion() const;

    // Lo que los frontales enseñan y no escribe el juego en la lista, en la
    // lengua en que se juega: la ventana de cada final y el panel de ayuda.
    TextoFinal TextoDelFinal(Final final) const;
    // La ayuda renglón a renglón, como la escribe el terminal: los párrafos,
    // una línea vacía, el encabezado y, en vez de los puntos del panel, que
    // hablan de sus botones, estos (en castellano: se dicen en la lengua de
    // la edición).
    std::vector<std::string> LineasDeLaAyuda(std::span<const std::string_view> puntos) const;
    // La ayuda de corrido: párrafo a párrafo y sin los guiones de los
    // puntos, para leerla en voz alta a quien no ve el dibujo.
    std::string TextoDeLaAyuda() const;

    // Si deshacer puede algo: si no, Deshacer sólo avisa.
    bool HayQueDeshacer() const { return !registro_.pasos().empty(); }

    // Lo que Empezar pintaría al retomar la sesión tal como está ahora: el
    // dibujo y la lista tras el último evento. Nada si no hay nada que
    // retomar (sin eventos, o con el juego acabado: se empieza de nuevo).
    struct Pantalla {
        Imagen imagen;
        std::vector<std::string> lista;
    };
    std::optional<Pantalla> PantallaAlRetomar() const;

    bool terminada() const { return acabada_ || JuegoTerminado(); }
    const Estado& estado() const { return juego_->estado(); }
    const Historial& historial() const { return historial_; }
    const Registro& registro() const { return registro_; }
    const Trozos& trozos() const { return trozos_; }

private:
    // Lo que el motor pide: pasa a la vista y se apunta en el evento.
    void VaciarOrden() override;
    void BorrarLista() override;
    void AnadirLinea(std::string_view linea) override;
    void MostrarImagen(Imagen imagen) override;
    void AbrirFinal(Final final) override;
    void Terminar() override;

    void Abrir(Evento::Tipo tipo, std::string texto = {}, Boton boton = Boton::Objetos);
    // Cierra el evento abierto: lo apunta, lo guarda, lo anuncia y lo
    // transcribe.
    void Cerrar();
    // Apunta el evento abierto con lo que se ha dicho en él.
    void Apuntar();
    // Lo que la transcripción cita del evento, dicho en la lengua de ahora.
    Evento::Dicho LoDicho(const Evento& evento) const;
    // Al evento i, si no lo tiene (uno leído del cajón, o el inicio que deja
    // un recorte), lo que se dice de él.
    void DecirSiFalta(std::size_t i);
    void Guardar();
    // Olvida la sesión guardada y empieza en la sala 1, como al abrir el
    // juego por primera vez.
    void EmpezarDeCero();
    // Pone en la vista lo que había al acabar el evento i.
    void Pintar(std::size_t i);
    // El juego, de nuevo, en ese estado y con el mundo de la edición.
    void Montar(const Estado& estado = {});
    // El motor acabó (una ventana del final), en este juego o en el que
    // había antes de cambiar de lengua.
    bool JuegoTerminado() const { return juegoTerminado_ || juego_->terminado(); }

    Vista& vista_;
    Almacen& partida_;
    // El cajón de la sesión, o sinCajon_ si otra copia del juego lo tiene.
    Cajon* cajon_;
    CajonVacio sinCajon_;
    Reloj reloj_;
    const mundo::Edicion* edicion_;
    std::optional<ElZarpon> juego_;
    Registro registro_;
    // Cómo está guardado el registro en el cajón.
    Trozos trozos_;
    Historial historial_;
    std::optional<Evento> abierto_;
    // Lo escrito en la lista por el evento abierto, para el lector de pantalla.
    std::vector<std::string> nuevas_;
    // El evento abierto ha sacado el panel de ayuda: se anuncia su texto.
    bool ayudaALaVista_ = false;
    bool acabada_ = false;
    bool juegoTerminado_ = false;
    bool avisadoSinGuardar_ = false;
};

}  // namespace zarpon::sesion
