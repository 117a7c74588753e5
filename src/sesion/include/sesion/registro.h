// El registro de una sesión: cada evento del jugador con lo que dejó en
// pantalla. De él salen deshacer, el historial de las flechas y la
// transcripción; guardado en el cajón (trozos.h), retomar la partida tras
// una interrupción.
//
// Cada línea distinta que escribe el juego se guarda una vez y los eventos
// la citan por su número. Cómo se escribe en texto, en formato.h; cómo se
// reparte en el cajón, en trozos.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "motor/boton.h"
#include "motor/estado.h"
#include "motor/frontal.h"

namespace zarpon::sesion {

struct Evento {
    enum class Tipo : char {
        Inicio = 'I',    // la sala 1 de una partida nueva, o el recorte
        Orden = 'O',     // Intro con una orden
        Boton = 'B',     // uno de los siete botones
        Deshacer = 'D',  // vuelta a como estaba antes del último paso
    };
    Tipo tipo = Tipo::Inicio;
    Boton boton = Boton::Objetos;  // sólo con Tipo::Boton
    // Sólo con Tipo::Inicio: lo de antes de aquí ya no está.
    bool recorte = false;
    // La orden; con Cargar Partida, lo que había en la caja.
    std::string texto;
    Estado estado;                   // el estado al acabar el evento
    Imagen imagen = Imagen::Titulo;  // el dibujo a la vista al acabar
    bool borro = false;              // el evento vació la lista
    std::vector<std::uint32_t> lineas;  // las escritas desde el último vaciado
    std::optional<Final> final;      // el evento abrió una ventana del final

    // Lo que la transcripción cita del evento además de su orden y sus
    // líneas, tal como se dijo: en la lengua de cuando se cerró, aunque la
    // lengua cambie después. Lo pone la sesión al cerrar el evento. El
    // registro guardado no lo lleva: a lo que se lee de él se lo pone la
    // sesión al retomarlo, en la lengua con la que se abre.
    struct Dicho {
        // El rótulo del botón, «Deshacer» o el aviso de la sesión recortada;
        // con una orden o una partida nueva, nada.
        std::string rotulo;
        // Con final, el titular y el párrafo de su ventana.
        std::string titular;
        std::string parrafo;
    };
    std::optional<Dicho> dicho;

    // Un paso es lo que se puede deshacer: una orden o una carga.
    bool EsPaso() const {
        return tipo == Tipo::Orden || (tipo == Tipo::Boton && boton == Boton::Cargar);
    }
};

class Registro {
public:
    // El número de una línea de texto; la primera vez se le da uno nuevo.
    std::uint32_t Id(std::string_view linea);
    const std::string& Linea(std::uint32_t id) const { return lineas_[id]; }
    std::size_t lineas() const { return lineas_.size(); }
    bool Tiene(std::string_view linea) const { return ids_.contains(std::string(linea)); }

    void Anadir(Evento evento);
    const std::vector<Evento>& eventos() const { return eventos_; }
    bool vacio() const { return eventos_.empty(); }
    // Le pone al evento i lo que se dijo (Evento::dicho); nada más cambia.
    void Decir(std::size_t i, Evento::Dicho dicho) { eventos_[i].dicho = std::move(dicho); }

    // Las líneas que había en la lista al acabar el evento i.
    std::vector<std::uint32_t> ListaTras(std::size_t i) const;
    // Los pasos que se pueden deshacer, del más antiguo al más reciente.
    const std::vector<std::size_t>& pasos() const { return pasos_; }
    // Las órdenes jugadas, en orden, para el historial de las flechas.
    std::vector<std::string> Ordenes() const;
    // Si hubo un recorte: tras él, un deshacer puede ir a un paso que ya no
    // está.
    bool HayRecorte() const;

    // Las líneas de la transcripción del evento i, con lo que se dijo al
    // cerrarlo. Sin ello (un evento hecho a mano), con los textos originales.
    std::vector<std::string> Transcribir(std::size_t i) const;

    // Un inicio recortado que pone la pantalla, el dibujo y el estado de
    // como estaba todo al acabar el evento i.
    Evento Situacion(std::size_t i) const;
    // Olvida los k primeros eventos: lo que queda empieza en un inicio
    // recortado con como estaba todo tras el último olvidado.
    void Recortar(std::size_t k);

private:
    void RehacerPasos();

    std::vector<std::string> lineas_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<Evento> eventos_;
    std::vector<std::size_t> pasos_;
};

}  // namespace zarpon::sesion
